'use strict';
// Scripted tutorial matches (modes 2, 3 and 5), set per mode through the
// control API for the matches made from then on: the hidden word, the bot's
// words and the wait before each of them (so a test puts the opponent's
// second word before or after the player's tap on a step), whether the bot
// plays the first turn (so the player has the last one, 12), and the turn from
// which the player's health is held at 0 (the second tutorial's lost-life
// warning) without the match ending, so that its last turn is still reached.
// Each match also counts the reading pauses its players sent, per transport.

const TUTORIAL_MODES = [2, 3, 5];
const MAX_DELAY_MS = 3600000;
const MAX_TURN = 12;
const PAUSE_OPERATIONS = ['tutorial_busy', 'tutorial_proceed'];

class TutorialScripts {
  // checkWord(letters): null, or why the letters are not a word of a match.
  constructor({ checkWord }) {
    this.checkWord = checkWord;
    this.scripts = new Map(); // mode -> {word, botWords, botDelaysMs, botStarts, drainHealthFromTurn}
  }

  // Control API: {"mode", "word", "botWords", "botDelaysMs", "botStarts", "drainHealthFromTurn"}
  // replaces that mode's script (members left out: as an unscripted match);
  // {"reset": true} drops every script.
  set(body) {
    if (body?.reset === true) {
      this.scripts.clear();
      return this.describe();
    }
    const { mode, word = null, botWords = null, botDelaysMs = null, botStarts = false, drainHealthFromTurn = null } = body ?? {};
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
    this.scripts.set(mode, { word, botWords, botDelaysMs, botStarts, drainHealthFromTurn });
    return this.describe();
  }

  describe() {
    return Object.fromEntries([...this.scripts].map(([mode, script]) => [mode, { ...script }]));
  }

  // The script a new match of that mode plays (an empty one when none is set).
  forMode(mode) {
    const script = this.scripts.get(mode);
    return script ? { ...script, botWords: script.botWords && [...script.botWords] } : {};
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
    game.pauses ??= Object.fromEntries(PAUSE_OPERATIONS.map((name) => [name, { rest: 0, socket: 0 }]));
    game.pauses[operation][transport] += 1;
  }

  describePauses(game) {
    return game.pauses ?? Object.fromEntries(PAUSE_OPERATIONS.map((name) => [name, { rest: 0, socket: 0 }]));
  }
}

module.exports = { TutorialScripts, TUTORIAL_MODES };
