'use strict';
// Scripted tutorial matches: per mode the hidden word, the bot's words at
// chosen waits, the player's health held at 0 from a turn on with the match
// reaching its last turn, and the reading pauses counted per transport.
const test = require('node:test');
const assert = require('node:assert/strict');
const { startServer, clientOpener, eventually, rest, ask } = require('./helpers');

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
  assert.deepEqual((await s.control('POST', 'tutorials', { reset: true })).body, { tutorials: {} });
});
