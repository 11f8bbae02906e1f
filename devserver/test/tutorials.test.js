'use strict';
// Scripted tutorial matches: per mode the hidden word, the bot's words at
// chosen waits, the player's health held at 0 from a turn on with the match
// reaching its last turn, and the reading pauses counted per transport.
const test = require('node:test');
const assert = require('node:assert/strict');
const { startServer, clientOpener, eventually, rest, ask, once } = require('./helpers');

const letters = (word) => [...word];

async function server(t) {
  const s = await startServer();
  t.after(() => s.close());
  await s.control('POST', 'games', { matchDelayMs: 0, botDelayMs: 20, turnMs: 60000 });
  return s;
}

// A new player's tutorial match of that mode; the player's id.
async function tutorialMatch(s, mode) {
  const userId = (await rest(s, 'sign_in', { userId: 'NewUser', method: 'POST' })).data.user.userId;
  await rest(s, 'match_make_request', { userId, method: 'POST', body: { GameMode: mode, Difficulty: 0 } });
  await eventually(async () => (await rest(s, 'match_make_ready', { userId })).statusCode === 302);
  return userId;
}

const gameOf = async (s, userId) =>
  (await s.control('GET', 'games')).body.games.find((g) => g.players.some((p) => p.userId === userId && !p.bot));
const reachTurn = (s, userId, turn) => eventually(async () => {
  const game = await gameOf(s, userId);
  return game.turnNumber >= turn && game;
});

test('a scripted first tutorial: the fixed word and the bot words at their own waits', async (t) => {
  const s = await server(t);
  const script = await s.control('POST', 'tutorials', { mode: 2, botWords: ['دریا', 'زمین'], botDelaysMs: [0, 1500] });
  assert.equal(script.status, 200, JSON.stringify(script.body));
  const learner = await tutorialMatch(s, 2);
  assert.equal((await gameOf(s, learner)).word, 'کلمه');

  assert.equal((await rest(s, 'submit_word', { userId: learner, method: 'POST', body: letters('سلام') })).statusCode, 200);
  await reachTurn(s, learner, 3);
  assert.equal((await rest(s, 'submit_word', { userId: learner, method: 'POST', body: letters('بتاک') })).statusCode, 200);
  // The opponent's second word waits 1.5 s: still its turn a moment later.
  await new Promise((resolve) => setTimeout(resolve, 300));
  let game = await gameOf(s, learner);
  assert.equal(game.turnNumber, 4);
  assert.deepEqual(game.players.find((p) => p.bot).words, ['دریا']);
  game = await reachTurn(s, learner, 5);
  assert.deepEqual(game.players.find((p) => p.bot).words, ['دریا', 'زمین']);
});

test('a scripted second tutorial holds the player at no hearts from turn 4 and reaches turn 12', async (t) => {
  const s = await server(t);
  await s.control('POST', 'tutorials', {
    mode: 3, botWords: ['دریا', 'زمین', 'خانه', 'درخت', 'کوچه', 'میوه'], botDelaysMs: [0, 0, 0, 0, 0, 0], botStarts: true,
    drainHealthFromTurn: 4,
  });
  const second = await tutorialMatch(s, 3);
  const health = [];
  for (let turn = 2; turn <= 10; turn += 2) {
    await reachTurn(s, second, turn);
    const st = (await rest(s, 'game_current_status', { userId: second })).data;
    health.push(st.users.find((u) => u.userId === second).health);
    await s.control('POST', 'games/expire-turn', { userId: second });
  }
  // Turn 2 at 3 hearts, from turn 4 at none while turns still run out.
  assert.deepEqual(health, [3, 0, 0, 0, 0]);
  // The bot played first: the last turn is the player's.
  const game = await reachTurn(s, second, 12);
  assert.equal(game.finished, false);
  assert.equal(game.currentTurnUserId, second);
  assert.equal(game.word, 'شروع');
});

test('the reading pauses are counted per transport; an unknown mode or a bad script is refused', async (t) => {
  const s = await server(t);
  const open = clientOpener(t, s.base);
  const third = await tutorialMatch(s, 5);
  const socket = await open({ userId: third });
  await rest(s, 'tutorial_busy', { userId: third, method: 'POST' });
  await ask(socket, 'TutorialBusy');
  await ask(socket, 'TutorialProceed');
  assert.deepEqual((await gameOf(s, third)).pauses, {
    tutorial_busy: { rest: 1, socket: 1 },
    tutorial_proceed: { rest: 0, socket: 1 },
  });

  for (const body of [{ mode: 1 }, { mode: 2, word: 'کک' }, { mode: 3, botDelaysMs: [-1] }, { mode: 3, drainHealthFromTurn: 13 }, { mode: 5, botStarts: 'yes' }]) {
    assert.equal((await s.control('POST', 'tutorials', body)).status, 400, JSON.stringify(body));
  }
  for (const playerWords of [{ word: 'سلام' }, [{ word: 'سل' }], [{ word: 'سلام', afterBusies: -1 }], [{ word: 'سلام', turn: 13 }]]) {
    const body = { mode: 2, playerWords };
    assert.equal((await s.control('POST', 'tutorials', body)).status, 400, JSON.stringify(body));
  }
  // A reset puts back the built-in scripts.
  const reset = (await s.control('POST', 'tutorials', { reset: true })).body.tutorials;
  assert.deepEqual(Object.keys(reset), ['2', '3']);
  assert.deepEqual(reset[2].playerWords.map((w) => w.word), ['سلام', 'کلمه']);
});

// The built-in scripts, heard over both transports at once as the client
// sends its notices: each notice is counted once.
async function bothTransports(t, s, userId) {
  const socket = await clientOpener(t, s.base)({ userId });
  const send = async (event, operation, times = 1) => {
    for (let i = 0; i < times; i += 1) {
      await ask(socket, event);
      await rest(s, operation, { userId, method: 'POST' });
    }
  };
  return { send, socket };
}
const wordsOf = async (s, userId, bot) => (await gameOf(s, userId)).players.find((p) => p.bot === bot).words;

test('the first tutorial plays the player words at the proceeds of its submit steps, in the player turns', async (t) => {
  const s = await server(t);
  await s.control('POST', 'games', { botDelayMs: 400 });
  const learner = await tutorialMatch(s, 2);
  const { send, socket } = await bothTransports(t, s, learner);
  // The welcome and the four keys: nothing is played yet.
  await send('TutorialProceed', 'tutorial_proceed', 5);
  assert.deepEqual(await wordsOf(s, learner, false), []);
  const pushed = once(socket, 'GameCurrentStatus');
  await send('TutorialProceed', 'tutorial_proceed');
  // The player's socket hears of the word at once.
  const [status] = await pushed;
  const mine = JSON.parse(status.response).users.find((u) => u.userId === learner);
  assert.deepEqual(mine.submittedWords.map((w) => w.word.join('')), ['سلام']);
  assert.deepEqual(await wordsOf(s, learner, false), ['سلام']);
  // The last word's proceed comes in the bot's turn: played when the player's turn starts.
  assert.equal((await gameOf(s, learner)).turnNumber, 2);
  await send('TutorialProceed', 'tutorial_proceed', 11);
  assert.deepEqual(await wordsOf(s, learner, false), ['سلام']);
  const game = await eventually(async () => { const g = await gameOf(s, learner); return g.finished && g; });
  assert.deepEqual(game.players.find((p) => !p.bot).words, ['سلام', 'کلمه']);
  assert.equal(game.turnNumber, 3);
});

test('the second tutorial plays "شروع" a moment after the fifth busy notice of turn 12', async (t) => {
  const s = await server(t);
  const second = await tutorialMatch(s, 3);
  const { send } = await bothTransports(t, s, second);
  // Busy notices of earlier turns do not count.
  await reachTurn(s, second, 2);
  await send('TutorialBusy', 'tutorial_busy', 5);
  for (let turn = 2; turn <= 10; turn += 2) {
    await reachTurn(s, second, turn);
    await s.control('POST', 'games/expire-turn', { userId: second });
  }
  await reachTurn(s, second, 12);
  await send('TutorialBusy', 'tutorial_busy', 4);
  await new Promise((resolve) => setTimeout(resolve, 1700));
  assert.deepEqual(await wordsOf(s, second, false), []);
  await send('TutorialBusy', 'tutorial_busy');
  assert.deepEqual(await wordsOf(s, second, false), [], 'played at once');
  const game = await eventually(async () => { const g = await gameOf(s, second); return g.finished && g; });
  assert.deepEqual(game.players.find((p) => !p.bot).words, ['شروع']);
});
