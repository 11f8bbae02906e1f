'use strict';
// Scripted tutorial matches (modes 2, 3 and 5), set per mode through the
// control API for the matches made from then on: the hidden word, the bot's
// words and the wait before each of them (so a test puts the opponent's
// second word before or after the player's tap on a step), whether the bot
// plays the first turn (so the player has the last one, 12), and the turn from
// which the player's health is held at 0 (the second tutorial's lost-life
// warning) without the match ending, so that its last turn is still reached.
// A script also plays the player's own words when the tutorial says so: the
// tutorial's rings complete its steps without pressing the keys under them,
// so the word a step spells is played for the player once the match has
// heard that step's notice (see DEFAULT_SCRIPTS).
// Each match also counts the reading pauses its players sent, per transport.

const TUTORIAL_MODES = [2, 3, 5];
const MAX_DELAY_MS = 3600000;
const MAX_TURN = 12;
const PAUSE_OPERATIONS = ['tutorial_busy', 'tutorial_proceed'];
const MAX_PAUSES = 1000;

// The scripts every tutorial match plays until the control API replaces them.
// A player's word is due when all its given conditions hold, in its order:
// "afterProceeds": the match has heard that many proceeds; "turn": it is that
// turn; "afterBusies": that turn has heard that many busy notices; then it is
// played "delayMs" later, if the turn is still the same. Each notice is
// counted once even when it comes over both transports (the larger of the two
// counts), and a word due in the opponent's turn waits for the player's next.
// - Mode 2 (first tutorial): each of the 18 steps proceeds when completed;
//   the 6th proceed is the submit step of "سلام" (after the welcome and its
//   four keys), the 17th the submit step of the hidden word "کلمه". The
//   player's second word is typed on the keyboard itself. The bot's first
//   word waits 2.5 s, so that a client asking over REST sees the player's
//   word drawn before the tutorial holds the opponent's word back.
// - Mode 3 (second tutorial): it never proceeds but at its hand-over, and at
//   turn 12 it sends a busy notice at each of its five steps (four keys, the
//   submit): "شروع" is played a moment after the fifth, while the player
//   taps the submit ring. The bot plays first, so turn 12 is the player's,
//   and the player has no hearts from turn 4 on (its lost-life warning).
// - Mode 5 (third tutorial): no script; the match is played on the keyboard.
const DEFAULT_SCRIPTS = {
  2: { botDelaysMs: [2500], playerWords: [{ word: 'سلام', afterProceeds: 6 }, { word: 'کلمه', afterProceeds: 17 }] },
  3: {
    botStarts: true,
    drainHealthFromTurn: 4,
    playerWords: [{ word: 'شروع', turn: MAX_TURN, afterBusies: 5, delayMs: 1500 }],
  },
};

class TutorialScripts {
  // checkWord(letters): null, or why the letters are not a word of a match.
  constructor({ checkWord }) {
    this.checkWord = checkWord;
    this.scripts = new Map(); // mode -> {word, botWords, botDelaysMs, botStarts, drainHealthFromTurn, playerWords}
    this.reset();
  }

  reset() {
    this.scripts.clear();
    for (const [mode, script] of Object.entries(DEFAULT_SCRIPTS)) this.set({ mode: Number(mode), ...script });
  }

  // Control API: {"mode", "word", "botWords", "botDelaysMs", "botStarts",
  // "drainHealthFromTurn", "playerWords"} replaces that mode's script (members
  // left out: as an unscripted match); {"reset": true} puts back the defaults.
  set(body) {
    if (body?.reset === true) {
      this.reset();
      return this.describe();
    }
    const {
      mode, word = null, botWords = null, botDelaysMs = null, botStarts = false, drainHealthFromTurn = null,
      playerWords = null,
    } = body ?? {};
    if (!TUTORIAL_MODES.includes(mode)) throw new Error(`"mode" must be one of ${TUTORIAL_MODES.join(', ')}`);
    if (word !== null) {
      const error = this.checkWord([...String(word)]);
      if (error) throw new Error(`"word": ${error}`);
    }
    if (botWords !== null) {
      if (!Array.isArray(botWords)) throw new Error('"botWords" must be an array of words (or null entries) or null');
      for (const entry of botWords) {
        const error = entry === null ? null : this.checkWord([...String(entry)]);
        if (error) throw new Error(`"botWords": "${entry}": ${error}`);
      }
    }
    if (botDelaysMs !== null) {
      const valid = Array.isArray(botDelaysMs) &&
        botDelaysMs.every((ms) => ms === null || (Number.isInteger(ms) && ms >= 0 && ms <= MAX_DELAY_MS));
      if (!valid) throw new Error(`"botDelaysMs" must be an array of whole milliseconds (0 to ${MAX_DELAY_MS}) or null entries`);
    }
    if (typeof botStarts !== 'boolean') throw new Error('"botStarts" must be true or false');
    if (drainHealthFromTurn !== null &&
        (!Number.isInteger(drainHealthFromTurn) || drainHealthFromTurn < 1 || drainHealthFromTurn > MAX_TURN)) {
      throw new Error(`"drainHealthFromTurn" must be a turn number from 1 to ${MAX_TURN} or null`);
    }
    this.scripts.set(mode, {
      word, botWords, botDelaysMs, botStarts, drainHealthFromTurn, playerWords: this.checkPlayerWords(playerWords),
    });
    return this.describe();
  }

  // The player's scripted words as given, each checked; null stays null.
  checkPlayerWords(playerWords) {
    if (playerWords === null) return null;
    if (!Array.isArray(playerWords)) throw new Error('"playerWords" must be an array of {word, ...} or null');
    const count = (value, name, max) => {
      if (value === undefined || value === null) return null;
      if (!Number.isInteger(value) || value < 0 || value > max) throw new Error(`"playerWords": "${name}" must be a whole number from 0 to ${max}`);
      return value;
    };
    return playerWords.map((entry) => {
      const error = this.checkWord([...String(entry?.word ?? '')]);
      if (error) throw new Error(`"playerWords": "${entry?.word}": ${error}`);
      const turn = count(entry.turn, 'turn', MAX_TURN);
      return {
        word: String(entry.word),
        afterProceeds: count(entry.afterProceeds, 'afterProceeds', MAX_PAUSES),
        turn: turn === 0 ? null : turn,
        afterBusies: count(entry.afterBusies, 'afterBusies', MAX_PAUSES),
        delayMs: count(entry.delayMs, 'delayMs', MAX_DELAY_MS) ?? 0,
      };
    });
  }

  describe() {
    return Object.fromEntries([...this.scripts].map(([mode, script]) => [mode, { ...script }]));
  }

  // The script a new match of that mode plays (an empty one when none is set).
  forMode(mode) {
    const script = this.scripts.get(mode);
    return script
      ? { ...script, botWords: script.botWords && [...script.botWords], playerWords: script.playerWords && [...script.playerWords] }
      : {};
  }

  // The players of a new match in turn order: a lone player after the bot
  // when the script says the bot starts.
  seats(script, [first, second]) {
    return script.botStarts && first && !second ? [null, first] : [first, second];
  }

  // The wait before the bot's word in the turn starting now: the script's
  // entry for this bot turn, else `fallback`.
  botDelay(game, fallback) {
    game.botTurns = (game.botTurns ?? 0) + 1;
    return game.script?.botDelaysMs?.[game.botTurns - 1] ?? fallback;
  }

  // At each turn's start: from the script's turn on, every player's health is 0.
  onTurnStart(game) {
    game.turnPauses = null;
    const from = game.script?.drainHealthFromTurn;
    if (!from || game.turnNumber < from) return;
    for (const user of game.users) if (!user.bot) user.health = 0;
  }

  // Whether a player without hearts plays on (a match whose script drains them).
  keepsPlaying(game, user) {
    return Boolean(game.script?.drainHealthFromTurn) && !user.bot;
  }

  // A reading pause (`tutorial_busy` or `tutorial_proceed`) sent over `transport`.
  recordPause(game, operation, transport) {
    const fresh = () => Object.fromEntries(PAUSE_OPERATIONS.map((name) => [name, { rest: 0, socket: 0 }]));
    game.pauses ??= fresh();
    game.turnPauses ??= fresh();
    game.pauses[operation][transport] += 1;
    game.turnPauses[operation][transport] += 1;
  }

  // The player's next scripted word when its moment has come ({word, delayMs}), else null.
  playerWordDue(game) {
    const next = game.script?.playerWords?.[game.playerWordsPlayed ?? 0];
    if (!next) return null;
    const heard = (counts, operation) => (counts ? Math.max(counts[operation].rest, counts[operation].socket) : 0);
    if (next.afterProceeds !== null && heard(game.pauses, 'tutorial_proceed') < next.afterProceeds) return null;
    if (next.turn !== null && game.turnNumber !== next.turn) return null;
    if (next.afterBusies !== null && heard(game.turnPauses, 'tutorial_busy') < next.afterBusies) return null;
    return next;
  }

  // The player's scripted word was played.
  playerWordPlayed(game) {
    game.playerWordsPlayed = (game.playerWordsPlayed ?? 0) + 1;
  }

  describePauses(game) {
    return game.pauses ?? Object.fromEntries(PAUSE_OPERATIONS.map((name) => [name, { rest: 0, socket: 0 }]));
  }
}

module.exports = { TutorialScripts, TUTORIAL_MODES };
