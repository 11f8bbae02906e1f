'use strict';
// Matches: match-making (two waiting players of one mode are paired, a
// lone player gets a bot after a short wait), one hidden four-letter word per
// match, turns with a turn timer, scoring, health, the end with its result,
// and the emoji cast in the match. Tests fix the hidden word, the bot's words
// and the timings through the control API (setup()).
const crypto = require('node:crypto');
const { words: WORD_LIST } = require('../data/words.json');
const { user: userForReward, coinReward } = require('./operations/catalogue');
const { PowerUps } = require('./power-ups');
const knockout = require('./operations/knockout');
const { TutorialScripts, TUTORIAL_MODES } = require('./tutorial-scripts');

const WORD_LENGTH = 4;
const ROWS_PER_PLAYER = 6;
const MAX_TURNS = 2 * ROWS_PER_PLAYER;
const START_HEALTH = 3;
// The keyboard of every match: the 32 letters of the Persian alphabet.
const ALPHABET = [...'ابپتثجچحخدذرزژسشصضطظعغفقکگلمنوهی'];
const LEAGUE_WOOD = 1;
// The tutorial matches' scripted hidden words (the words their last steps
// spell key by key), unless the control API sets one.
const TUTORIAL_WORDS = { 2: 'کلمه', 3: 'شروع' };
const BOT_NAMES = ['رباتِ آرام', 'رباتِ زیرک', 'رباتِ تند'];

const DEFAULT_SETTINGS = {
  word: null, // the hidden word of the next matches; null: a random one
  botWords: null, // the bot's words in order (null entry: let that turn run out); null: random words
  turnMs: 30000,
  botDelayMs: 1500,
  matchDelayMs: 1000,
  // Grace after a turn's time before the server ends it, so an auto-submit
  // sent in the last moment still counts.
  graceMs: 1000,
};

for (const word of WORD_LIST) {
  const letters = [...word];
  if (letters.length !== WORD_LENGTH || new Set(letters).size !== WORD_LENGTH || letters.some((l) => !ALPHABET.includes(l))) {
    throw new Error(`words.json: "${word}" is not four different Persian letters`);
  }
}

// {pos, chars} of a guess against the hidden word: the letters in their right
// place, and the letters that occur in the word at all (those in place included).
function score(guess, hidden) {
  const pos = guess.filter((letter, i) => hidden[i] === letter);
  const chars = guess.filter((letter) => hidden.includes(letter));
  return { pos, chars };
}

// A submitted body: four different Persian letters, each a one-letter string.
function checkWord(letters) {
  if (!Array.isArray(letters) || letters.length !== WORD_LENGTH) return 'the word must be an array of 4 letters';
  if (letters.some((l) => typeof l !== 'string' || !ALPHABET.includes(l))) return 'every letter must be one Persian letter';
  if (new Set(letters).size !== WORD_LENGTH) return 'a letter may not repeat';
  return null;
}

class Games {
  // players: the connected sockets (pushes); accounts: the players' accounts.
  constructor({ accounts, players, log, autoMatch = false, random = crypto.randomInt, now = () => Date.now() }) {
    this.accounts = accounts;
    this.players = players;
    this.log = log;
    this.autoMatch = autoMatch;
    this.random = random;
    this.now = now;
    this.settings = { ...DEFAULT_SETTINGS };
    this.games = new Map(); // gameId -> game
    this.current = new Map(); // userId -> the player's newest game
    this.waiting = new Map(); // userId -> {mode, difficulty, timer}
    this.powerUps = new PowerUps({ games: this });
    this.tutorials = new TutorialScripts({ checkWord });
  }

  // Control API: {word, botWords, turnMs, botDelayMs, matchDelayMs, graceMs, autoMatch}.
  setup(patch) {
    if ('word' in patch && patch.word !== null) {
      const error = checkWord([...String(patch.word)]);
      if (error) throw new Error(`"word": ${error}`);
    }
    if ('botWords' in patch && patch.botWords !== null) {
      if (!Array.isArray(patch.botWords)) throw new Error('"botWords" must be an array of words (or null entries) or null');
      for (const word of patch.botWords) {
        const error = word === null ? null : checkWord([...String(word)]);
        if (error) throw new Error(`"botWords": "${word}": ${error}`);
      }
    }
    for (const key of ['turnMs', 'botDelayMs', 'matchDelayMs', 'graceMs']) {
      if (key in patch && (!Number.isInteger(patch[key]) || patch[key] < 0 || patch[key] > 3600000)) {
        throw new Error(`"${key}" must be a whole number of milliseconds (0 to 3600000)`);
      }
    }
    for (const key of Object.keys(DEFAULT_SETTINGS)) if (key in patch) this.settings[key] = patch[key];
    if ('autoMatch' in patch) this.autoMatch = Boolean(patch.autoMatch);
    return this.describeSettings();
  }

  describeSettings() {
    return { ...this.settings, autoMatch: this.autoMatch };
  }

  // The start option: a player who signs in without a match is put into one.
  onSignIn(player) {
    const game = this.current.get(player.userId);
    if (!this.autoMatch || (game && !game.finished) || this.waiting.has(player.userId)) return;
    this.createGame([player, null], 1, 0);
  }

  // A match-making request that the fee allowed.
  request(player, mode, difficulty) {
    const running = this.current.get(player.userId);
    if (running && !running.finished) return;
    this.cancelWaiting(player.userId);
    for (const [otherId, entry] of this.waiting) {
      if (entry.mode === mode && entry.difficulty === difficulty) {
        this.cancelWaiting(otherId);
        this.createGame([this.accounts.get(otherId), player], mode, difficulty);
        return;
      }
    }
    const timer = setTimeout(() => {
      this.waiting.delete(player.userId);
      this.createGame([player, null], mode, difficulty);
    }, this.settings.matchDelayMs);
    timer.unref?.();
    this.waiting.set(player.userId, { mode, difficulty, timer });
  }

  // Whether the player waits for an opponent or plays a match not finished.
  isSearching(userId) {
    const running = this.current.get(userId);
    return this.waiting.has(userId) || Boolean(running && !running.finished);
  }

  cancelWaiting(userId) {
    const entry = this.waiting.get(userId);
    if (!entry) return false;
    clearTimeout(entry.timer);
    this.waiting.delete(userId);
    return true;
  }

  // The running (or just finished) match of a player, or null.
  gameOf(userId) {
    return this.current.get(userId) ?? null;
  }

  createGame(players, mode, difficulty) {
    const script = this.tutorials.forMode(mode);
    const [first, second] = this.tutorials.seats(script, players);
    const hidden = [...(script.word ?? this.settings.word ?? TUTORIAL_WORDS[mode] ?? WORD_LIST[this.random(WORD_LIST.length)])];
    const botWords = script.botWords ?? this.settings.botWords;
    const users = [first, second].map((player, index) =>
      player
        ? { account: player, bot: false }
        : { account: this.botAccount(index), bot: true },
    );
    const now = this.now();
    const game = {
      gameId: crypto.randomBytes(12).toString('hex'),
      mode,
      difficulty,
      hidden,
      turnMs: this.settings.turnMs,
      // usedPowers: the power-ups each used in this match (power-ups.js).
      users: users.map(({ account, bot }) => ({ account, bot, health: START_HEALTH, submittedWords: [], usedPowers: [] })),
      turnNumber: 1,
      turnIndex: 0, // index into users of the current-turn user
      beginDate: now,
      startDate: now,
      finished: false,
      result: null,
      emojis: [], // {castId, userId, emojiId}
      botWords: botWords ? [...botWords] : null,
      script,
      timer: null,
      botTimer: null,
      playerTimer: null, // the player's scripted word waiting for its moment
    };
    this.games.set(game.gameId, game);
    for (const user of game.users) {
      if (user.bot) continue;
      this.current.set(user.account.userId, game);
      user.account.ongoingGame = mode;
    }
    this.log.info(`match ${game.gameId} made: ${game.users.map((u) => u.account.userId).join(' vs ')}`);
    for (const user of game.users) if (!user.bot) this.pushGameCreated(game, user.account.userId);
    this.startTurn(game);
    return game;
  }

  botAccount(index) {
    const name = BOT_NAMES[this.random(BOT_NAMES.length)];
    return {
      userId: `bot-${crypto.randomBytes(6).toString('hex')}-${index}`,
      username: name,
      avatar: this.random(12),
      coin: 0,
      tutorial: [true, true, true, true, true],
      cosmetic: [],
    };
  }

  matchMakeResult(game) {
    return {
      users: game.users.map(({ account }) => userForReward(account)),
      userTournaments: game.users.map(({ account }) => ({ userId: account.userId, GameMode: game.mode, Score: 0 })),
    };
  }

  pushGameCreated(game, userId) {
    this.push(userId, 'GameCreated', { statusCode: 200, response: this.matchMakeResult(game) });
  }

  push(userId, event, { statusCode, response }) {
    const envelope = { statusCode, eventName: event, response: JSON.stringify(response) };
    for (const socket of this.players.select({ userId })) socket.emit(event, envelope);
  }

  startTurn(game) {
    clearTimeout(game.timer);
    clearTimeout(game.botTimer);
    clearTimeout(game.playerTimer);
    game.playerTimer = null;
    game.busy = false;
    game.extraMs = 0;
    game.startDate = this.now();
    this.tutorials.onTurnStart(game);
    game.timer = setTimeout(() => this.timeOut(game), game.turnMs + this.settings.graceMs);
    game.timer.unref?.();
    const user = game.users[game.turnIndex];
    if (user.bot) {
      const delay = this.tutorials.botDelay(game, this.settings.botDelayMs);
      game.botTimer = setTimeout(() => this.botPlays(game, user), Math.min(delay, game.turnMs));
      game.botTimer.unref?.();
    } else {
      this.playScriptedWord(game);
    }
  }

  // In a tutorial match, the player's scripted word once its moment has come
  // in the player's turn (tutorial-scripts.js), played after its wait when
  // that turn still runs.
  playScriptedWord(game) {
    const user = game.users[game.turnIndex];
    if (game.finished || user.bot || game.playerTimer) return;
    const due = this.tutorials.playerWordDue(game);
    if (!due) return;
    const turn = game.turnNumber;
    game.playerTimer = setTimeout(() => {
      game.playerTimer = null;
      if (game.finished || game.turnNumber !== turn) return;
      this.tutorials.playerWordPlayed(game);
      this.log.info(`match ${game.gameId}: the scripted word of ${user.account.userId} is played`);
      this.play(game, user, [...due.word]);
      // The player sent nothing: the status tells the socket at once what was played.
      if (!game.finished) this.push(user.account.userId, 'GameCurrentStatus', { statusCode: 200, response: this.status(game) });
    }, due.delayMs);
    game.playerTimer.unref?.();
  }

  botPlays(game, user) {
    if (game.finished || game.users[game.turnIndex] !== user) return;
    let word;
    if (game.botWords) {
      if (game.botWords.length === 0) return; // out of words: the turn runs out
      word = game.botWords.shift();
      if (word === null) return;
    } else {
      const played = new Set(game.users.flatMap((u) => u.submittedWords.map((w) => w.word.join(''))));
      const choices = WORD_LIST.filter((w) => !played.has(w) && w !== game.hidden.join(''));
      word = choices[this.random(choices.length)];
    }
    this.play(game, user, [...word]);
  }

  // A word of the current-turn player: {statusCode, error?}.
  submit(game, userId, letters) {
    if (game.finished) return { statusCode: 410, error: 'the match is over' };
    const user = game.users[game.turnIndex];
    if (user.account.userId !== userId) return { statusCode: 403, error: 'it is not your turn' };
    const error = checkWord(letters);
    if (error) return { statusCode: 400, error };
    this.play(game, user, letters);
    return { statusCode: 200 };
  }

  play(game, user, letters) {
    const { pos, chars } = score(letters, game.hidden);
    user.submittedWords.push({ word: [...letters], pos, chars });
    if (pos.length === WORD_LENGTH) {
      this.finish(game, [user], game.users.filter((u) => u !== user));
    } else {
      this.nextTurn(game);
    }
  }

  // Extra time for the running turn (a power-up's held timer): its end moves
  // `ms` later.
  extendTurn(game, ms) {
    if (game.finished || game.busy) return;
    game.extraMs += ms;
    clearTimeout(game.timer);
    const left = game.startDate + game.turnMs + game.extraMs + this.settings.graceMs - this.now();
    game.timer = setTimeout(() => this.timeOut(game), Math.max(0, left));
    game.timer.unref?.();
  }

  alphabet() {
    return [...ALPHABET];
  }

  // The turn ran out without a word: the player loses a heart.
  timeOut(game) {
    if (game.finished) return;
    const user = game.users[game.turnIndex];
    user.health -= 1;
    if (user.health <= 0 && this.tutorials.keepsPlaying(game, user)) {
      user.health = 0;
      this.nextTurn(game);
    } else if (user.health <= 0) {
      user.health = 0;
      this.finish(game, game.users.filter((u) => u !== user), [user]);
    } else {
      this.nextTurn(game);
    }
  }

  nextTurn(game) {
    if (game.turnNumber >= MAX_TURNS) {
      this.finish(game, [], [...game.users]); // nobody found the word: a draw
      return;
    }
    game.turnNumber += 1;
    game.turnIndex = 1 - game.turnIndex;
    this.startTurn(game);
  }

  finish(game, winners, losers) {
    clearTimeout(game.timer);
    clearTimeout(game.botTimer);
    clearTimeout(game.playerTimer);
    game.finished = true;
    const entry = (user, won) => {
      const earned = won ? 50 : 0;
      if (!user.bot) {
        user.account.coin += earned;
        user.account.ongoingGame = null;
        user.account.winStreak = won ? (user.account.winStreak ?? 0) + 1 : 0;
      }
      return {
        ...userForReward(user.account),
        oldScore: 100,
        newScore: won ? 120 : winners.length === 0 ? 100 : 90,
        earnedRewards: earned > 0 ? [coinReward(earned)] : [],
        health: user.health,
      };
    };
    game.result = {
      gameId: game.gameId,
      losers: losers.map((u) => entry(u, false)),
      winners: winners.map((u) => entry(u, true)),
      knockOutLosers: knockout.resultEntries(game, losers, false),
      KnockOutWinners: knockout.resultEntries(game, winners, true),
      mainWord: [...game.hidden],
      gameMode: game.mode,
    };
    this.log.info(`match ${game.gameId} ended: ${winners.length ? `${winners[0].account.userId} won` : 'a draw'}`);
    // The final status goes out before the end, so a player who is only on
    // the socket still sees the word that ended the match.
    const finalStatus = this.status(game);
    for (const user of game.users) {
      if (user.bot) continue;
      this.push(user.account.userId, 'GameCurrentStatus', { statusCode: 410, response: finalStatus });
      this.push(user.account.userId, 'EndGame', { statusCode: 200, response: game.result });
    }
  }

  // The status as every player sees it.
  status(game) {
    const inGame = (user) => ({ ...userForReward(user.account), health: user.health, submittedWords: user.submittedWords });
    return {
      gameId: game.gameId,
      turnTimer: game.turnMs,
      users: game.users.map(inGame),
      currentTurn: {
        user: game.finished ? null : inGame(game.users[game.turnIndex]),
        turnNumber: game.turnNumber,
        startDate: new Date(game.startDate).toISOString(),
      },
      gameMode: game.mode,
      exposedWord: [...(game.exposed ?? [])],
      beginDate: new Date(game.beginDate).toISOString(),
      league: LEAGUE_WOOD,
      hints: [],
      activeKeys: ALPHABET,
    };
  }

  // A player of a tutorial match reads a tutorial step: the running turn's
  // time stops until the player proceeds, which starts the turn's time anew.
  // Outside tutorial matches, and once the match is over, nothing changes.
  // `transport` ("rest" or "socket") is counted for the match either way.
  tutorialBusy(game, transport) {
    this.tutorials.recordPause(game, 'tutorial_busy', transport);
    this.playScriptedWord(game);
    if (game.finished || !TUTORIAL_MODES.includes(game.mode) || game.busy) return false;
    clearTimeout(game.timer);
    game.busy = true;
    return true;
  }

  tutorialProceed(game, transport) {
    this.tutorials.recordPause(game, 'tutorial_proceed', transport);
    this.playScriptedWord(game);
    if (game.finished || !game.busy) return false;
    game.busy = false;
    clearTimeout(game.timer);
    game.startDate = this.now();
    game.timer = setTimeout(() => this.timeOut(game), game.turnMs + this.settings.graceMs);
    game.timer.unref?.();
    return true;
  }

  // An emoji cast by a player: pushed to the other players of the match.
  castEmoji(game, userId, emojiId) {
    const cast = { castId: game.emojis.length + 1, userId, emojiId };
    game.emojis.push(cast);
    for (const user of game.users) {
      if (!user.bot && user.account.userId !== userId) {
        this.push(user.account.userId, 'CastEmoji', { statusCode: 200, response: cast });
      }
    }
    return cast;
  }

  // The newest emoji the others cast in the player's match, or null.
  latestEmojiFor(game, userId) {
    for (let i = game.emojis.length - 1; i >= 0; i -= 1) {
      if (game.emojis[i].userId !== userId) return game.emojis[i];
    }
    return null;
  }

  // Control API: the opponent of the player casts an emoji (pushed to the
  // player, and the newest cast for the player's poll).
  castByOpponent(userId, emojiId) {
    const game = this.gameOf(userId);
    if (!game || game.finished) throw new Error('the player has no running match');
    if (typeof emojiId !== 'string' || emojiId.trim() === '') throw new Error('"emojiId" must be a text');
    const opponent = game.users.find((u) => u.account.userId !== userId);
    return this.castEmoji(game, opponent.account.userId, emojiId);
  }

  // Control API: ends the running turn now as if its time had run out.
  expireTurn(userId) {
    const game = this.gameOf(userId);
    if (!game || game.finished) throw new Error('the player has no running match');
    this.timeOut(game);
    return game;
  }

  // Control API: the match exposes the first `count` letters of its hidden
  // word (0 to 3) in every status from now on.
  expose(userId, count) {
    const game = this.gameOf(userId);
    if (!game || game.finished) throw new Error('the player has no running match');
    if (!Number.isInteger(count) || count < 0 || count > game.hidden.length - 1) {
      throw new Error(`"count" must be a whole number from 0 to ${game.hidden.length - 1}`);
    }
    game.exposed = game.hidden.slice(0, count);
    return game;
  }

  describe(game) {
    return {
      gameId: game.gameId,
      mode: game.mode,
      word: game.hidden.join(''),
      players: game.users.map((u) => ({
        userId: u.account.userId,
        bot: u.bot,
        health: u.health,
        words: u.submittedWords.map((w) => w.word.join('')),
        usedPowers: u.usedPowers.map((use) => ({ ...use })),
      })),
      turnNumber: game.turnNumber,
      currentTurnUserId: game.finished ? null : game.users[game.turnIndex].account.userId,
      finished: game.finished,
      busy: Boolean(game.busy),
      pauses: this.tutorials.describePauses(game),
      exposed: [...(game.exposed ?? [])],
      result: game.result,
      emojis: game.emojis.map((e) => ({ ...e })),
    };
  }

  list() {
    return [...this.games.values()].map((game) => this.describe(game));
  }

  // Every match and every player waiting for one is forgotten.
  forgetAll() {
    this.close();
    this.games.clear();
    this.current.clear();
  }

  close() {
    for (const game of this.games.values()) {
      clearTimeout(game.timer);
      clearTimeout(game.botTimer);
    }
    for (const userId of [...this.waiting.keys()]) this.cancelWaiting(userId);
  }
}

module.exports = { Games, score, checkWord, ALPHABET, WORD_LIST };
