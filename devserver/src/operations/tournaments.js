'use strict';
// The leaderboards' operations, on both transports: a league board
// (get_active_league), the top users of a tournament by id, the claim of a
// finished tournament's prizes (granted once; a second claim, its twin on
// the other transport included, gets 409), and the top-players list, a GET
// whose body is the number of players wanted. State in src/tournaments.js.
const { result } = require('../envelope');
const catalogue = require('./catalogue');
const tournaments = require('../tournaments');
const { dualOperations } = require('./dual');

const STATUS_BAD_REQUEST = 400;
const STATUS_NOT_FOUND = 404;
const STATUS_ALREADY_CLAIMED = 409;
const PLATINUM_BOARD_SIZE = 10;

// A whole number from the REST query or the socket body.
function numberParam({ query, body }, name) {
  const raw = query?.[name] ?? body?.[name];
  const value = typeof raw === 'string' && raw.trim() !== '' ? Number(raw) : raw;
  return Number.isInteger(value) ? value : null;
}

function createTournamentOperations({ accounts }) {
  const { rest, socket, both } = dualOperations({ accounts });

  both('GetActiveLeague', 'get_active_league', 'GET', (context) => {
    const gameMode = numberParam(context, 'GameMode');
    if (gameMode === null) return result({ error: '"GameMode" must be a game mode number' }, STATUS_BAD_REQUEST);
    const { player } = context;
    const state = tournaments.stateOf(player);
    const record = catalogue.userTournament(player).userTournament;
    const score = state.scores[gameMode] ?? 0;
    const cosmetic = player.cosmetic.map((item) => ({ Type: 3, RewardType: 3, Value: { ...item } }));
    const own = state.ranks[gameMode] ?? 0;
    const running = catalogue.activeTournaments()[gameMode];
    const rewards = catalogue.leagueRewards(gameMode);
    return result({
      userTournament: record,
      activeLeagueDetails: tournaments.board(player, gameMode, state.boardSize, own, score, cosmetic),
      platinumLeagueDetails: tournaments.board(player, gameMode, PLATINUM_BOARD_SIZE, 0, 0, []),
      topLeaderboardUsers: tournaments.board(player, gameMode, state.boardSize, own, score, cosmetic),
      userLeagueTournamentRewards: rewards.SILVER ?? [],
      tournamentsRewards: running?.topUsersRewards ?? [],
      platinumLeagueTournamentRewards: rewards.PLATINUM ?? [],
    });
  });

  both('GetTopUsersTournamentById', 'get_top_users_tournament_by_id', 'GET', (context) => {
    const id = numberParam(context, 'TournamentId');
    const done = id === null ? null : tournaments.finishedTournament(id);
    if (!done) return result({ error: `no finished tournament ${id}` }, STATUS_NOT_FOUND);
    const running = catalogue.activeTournaments()[done.gameMode];
    return result({
      topUsers: tournaments.board(context.player, done.gameMode, done.size, done.rank, done.score, []),
      tournament: { ...running, tournamentId: id, id, topUsersRewards: done.topUsersRewards ?? running?.topUsersRewards ?? [] },
    });
  });

  both('ClaimPrevTournamentRewards', 'claim_prev_tournament_rewards', 'POST', ({ player, body }) => {
    const gameMode = Number.isInteger(body?.GameMode) ? body.GameMode : null;
    if (gameMode === null) return result({ error: '"GameMode" must be a game mode number' }, STATUS_BAD_REQUEST);
    const entry = tournaments.stateOf(player).prev[gameMode];
    if (!entry) return result({ error: `no finished tournament of mode ${gameMode}` }, STATUS_NOT_FOUND);
    if (entry.claimed) return result({ error: 'the prizes were claimed already' }, STATUS_ALREADY_CLAIMED);
    entry.claimed = true;
    for (const reward of entry.earnedRewards) {
      if (reward?.Type === 0) player.coin += reward.Value;
      if (reward?.Type === 1) player.key += reward.Value;
    }
    return result({ claimedRewards: entry.earnedRewards });
  });

  both('TopPlayers', 'top_players', 'GET', ({ bodyText }) => {
    const count = Number.parseInt(String(bodyText ?? '').trim(), 10);
    if (!Number.isInteger(count) || count < 0) return result({ error: 'the body must be the number of players' }, STATUS_BAD_REQUEST);
    const players = [];
    for (let i = 0; i < Math.min(count, tournaments.MAX_BOARD_SIZE); i += 1) {
      const { userId, username, avatar } = tournaments.generatedPlayer(i, 3000);
      players.push({ userId, username, avatar, coin: 0, tutorial: [true, true, true, true, true], cosmetic: [] });
    }
    return result(players);
  });

  return { rest, socket };
}

module.exports = createTournamentOperations;
