'use strict';
// The match operations, on both transports: match-making readiness, the
// game status (alone and in the batched poll reply), word submission, the
// end of the match, emoji, the tutorial matches' reading pauses and the
// power-ups of a match (the player's state, the use request, the opponent's
// uses; rules in power-ups.js). The socket pushes ("GameCreated", "EndGame",
// "CastEmoji", "OpponentUsedPowerUp") come from games.js and power-ups.js.
const { result, envelope } = require('../envelope');
const { parseBody } = require('../http-util');
const { END_GAME_AD_COINS } = require('./catalogue');

const STATUS_FOUND = 302;
const STATUS_BAD_REQUEST = 400;
const STATUS_UNKNOWN_PLAYER = 401;
const STATUS_NO_MATCH = 404;
const STATUS_CLAIMED = 409;
const STATUS_ENDED = 410;

function createMatchOperations({ accounts, games }) {
  const { powerUps } = games;
  const rest = {};
  const socket = {};

  // One operation on both transports; `handle` gets {player, game, body,
  // bodyText, socket?} and returns a result. Without `anyGame` a player
  // without a match gets status 404.
  function both(event, endpoint, method, handle, { anyGame = false } = {}) {
    const run = (userId, bodyText, ioSocket) => {
      const player = accounts.get(userId);
      if (!player) return result({ error: 'unknown player' }, STATUS_UNKNOWN_PLAYER);
      const game = games.gameOf(player.userId);
      if (!game && !anyGame) return result({ error: 'no match' }, STATUS_NO_MATCH);
      return handle({ player, game, body: parseBody(bodyText), bodyText, socket: ioSocket });
    };
    if (endpoint) {
      rest[endpoint] = { methods: [method], handle: (request) => run(request.userId, request.body, null) };
    }
    if (event) {
      socket[event] = {
        handle: (message) => run(message.userId, typeof message.body === 'string' ? message.body : '', message.socket),
      };
    }
  }

  const statusResult = (game) => result(games.status(game), game.finished ? STATUS_ENDED : 200);
  const endResult = (game) =>
    game.finished ? result(game.result) : result({ error: 'the match is not over' }, STATUS_NO_MATCH);

  // Ready on the socket: a match already made is pushed again (no reply).
  socket.MatchMakeReady = {
    ackOnly: true,
    handle: (message) => {
      const player = accounts.get(message.userId);
      const game = player && games.gameOf(player.userId);
      if (game && !game.finished) games.pushGameCreated(game, player.userId);
      return [envelope('MatchMakeReady', result({ ready: true }))];
    },
  };
  both(
    null,
    'match_make_ready',
    'GET',
    ({ game }) => (game && !game.finished ? result(games.matchMakeResult(game), STATUS_FOUND) : result({ searching: true })),
    { anyGame: true },
  );

  both('GameCurrentStatus', 'game_current_status', 'GET', ({ game }) => statusResult(game));
  both(null, 'game_has_ended', 'GET', ({ game }) => endResult(game));

  both('SubmitWord', 'submit_word', 'POST', ({ player, game, body }) => {
    const outcome = games.submit(game, player.userId, body);
    if (outcome.error) return result({ error: outcome.error }, outcome.statusCode);
    return result({ accepted: true });
  });

  both('CastEmoji', 'cast_emoji', 'POST', ({ player, game, body }) => {
    const emojiId = body?.emojiId;
    if (typeof emojiId !== 'string' || emojiId.trim() === '' || emojiId.length > 64) {
      return result({ error: '"emojiId" must be a short text' }, STATUS_BAD_REQUEST);
    }
    games.castEmoji(game, player.userId, emojiId);
    // The sender's own reply carries no "emojiId": its screen showed it already.
    return result({ cast: true });
  });

  // The rewarded ad at the end of a match pays its coins once per player and
  // finished match, named by "GameId".
  both('ClaimWatchVideoCoin', 'claim_watch_video_coin', 'POST', ({ player, game, body }) => {
    if (!game.finished || body?.GameId !== game.gameId) {
      return result({ error: '"GameId" must name the player\'s finished match' }, STATUS_BAD_REQUEST);
    }
    game.adClaims ??= new Set();
    if (game.adClaims.has(player.userId)) return result({ error: 'claimed already' }, STATUS_CLAIMED);
    game.adClaims.add(player.userId);
    player.coin += END_GAME_AD_COINS;
    return result({ coin: player.coin });
  });

  // The tutorial matches' reading pauses: no body; "changed" tells whether
  // the turn's time stopped (busy) or started anew (proceed).
  const transportOf = (ioSocket) => (ioSocket ? 'socket' : 'rest');
  both('TutorialBusy', 'tutorial_busy', 'POST', ({ game, socket: io }) =>
    result({ changed: games.tutorialBusy(game, transportOf(io)) }));
  both('TutorialProceed', 'tutorial_proceed', 'POST', ({ game, socket: io }) =>
    result({ changed: games.tutorialProceed(game, transportOf(io)) }));

  // The player's power-up state: what is owned and the uses in the match.
  const livePowerUp = (player) => powerUps.state(player, games.gameOf(player.userId));
  both('GetUserPowerUp', 'get_user_power_up', 'GET', ({ player }) => result(livePowerUp(player)), { anyGame: true });
  both('UsePowerUp', 'use_power_up', 'POST', ({ player, game, body }) => {
    const { statusCode, response } = powerUps.use(player, game, body);
    return result(response, statusCode);
  });

  // The batched poll: each member is that endpoint's own envelope.
  both(null, 'game_play_massive_data', 'GET', ({ player, game }) => {
    const emoji = games.latestEmojiFor(game, player.userId);
    const members = {
      game_current_status: envelope('GameCurrentStatus', statusResult(game)),
      get_opponent_used_power_ups: envelope('GetOpponentUsedPowerUps', result(powerUps.opponentUses(player, game))),
      get_user_power_up: envelope('GetUserPowerUp', result(livePowerUp(player))),
      get_latest_casted_emoji: emoji ? envelope('GetLatestCastedEmoji', result(emoji)) : null,
    };
    if (game.finished) members.game_has_ended = envelope('GameHasEnded', endResult(game));
    return result(members);
  });

  return { rest, socket };
}

module.exports = createMatchOperations;
