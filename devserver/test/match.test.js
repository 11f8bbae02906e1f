'use strict';
// Matches against the bot on both transports: match-making, statuses,
// scoring, health, the three ends, the batched poll reply, emoji relay and
// the start option that puts a signed-in player into a match.
const test = require('node:test');
const assert = require('node:assert/strict');
const { startServer, clientOpener, once, eventually, rest, ask } = require('./helpers');
const { score } = require('../src/games');

const letters = (word) => [...word];

test('scoring: letters in place, and letters present anywhere (those in place included)', () => {
  const cases = [
    ['کتاب', 'کتاب', 'کتاب', 'کتاب'],
    ['کتاب', 'بتاک', 'تا', 'بتاک'],
    ['کتاب', 'دریا', '', 'ا'],
    ['کتاب', 'کمان', 'کا', 'کا'],
    ['کتاب', 'زمین', '', ''],
    ['سلام', 'ماهی', '', 'ما'],
  ];
  for (const [hidden, guess, pos, chars] of cases) {
    assert.deepEqual(score(letters(guess), letters(hidden)), { pos: letters(pos), chars: letters(chars) }, `${guess} against ${hidden}`);
  }
});

// A server whose next matches hide `word` and whose bot plays `botWords`.
async function matchServer(t, settings, config = {}) {
  const s = await startServer(config);
  t.after(() => s.close());
  const setup = await s.control('POST', 'games', { matchDelayMs: 0, botDelayMs: 20, ...settings });
  assert.equal(setup.status, 200, JSON.stringify(setup.body));
  return s;
}

async function signIn(s) {
  return (await rest(s, 'sign_in', { userId: 'NewUser', method: 'POST' })).data.user.userId;
}

async function matchMade(s, userId, GameMode = 1) {
  await rest(s, 'match_make_request', { userId, method: 'POST', body: { GameMode, Difficulty: 0 } });
  return eventually(async () => {
    const reply = await rest(s, 'match_make_ready', { userId });
    return reply.statusCode === 302 && reply.data;
  });
}

const status = async (s, userId) => (await rest(s, 'game_current_status', { userId })).data;
const waitForTurn = (s, userId, turnNumber) =>
  eventually(async () => {
    const st = await status(s, userId);
    return st.currentTurn.turnNumber >= turnNumber && st;
  });

test('a match over REST to a win, with the status, scoring and the batched reply', async (t) => {
  const s = await matchServer(t, { word: 'کتاب', botWords: ['دریا', 'زمین'], botDelayMs: 400 });
  const userId = await signIn(s);
  const made = await matchMade(s, userId);
  assert.equal(made.users.length, 2);
  assert.ok(made.users.some((u) => u.userId === userId));

  const first = await status(s, userId);
  assert.equal(first.currentTurn.turnNumber, 1);
  assert.equal(first.currentTurn.user.userId, userId);
  assert.equal(first.turnTimer, 30000);
  assert.equal(first.activeKeys.length, 32);
  assert.ok(Math.abs(Date.parse(first.currentTurn.startDate) - Date.now()) < 5000);

  const notMine = await rest(s, 'submit_word', { userId, method: 'POST', body: ['ک', 'ک', 'ا', 'ب'] });
  assert.equal(notMine.statusCode, 400, 'a repeated letter is refused');
  const sent = await rest(s, 'submit_word', { userId, method: 'POST', body: letters('بتاک') });
  assert.equal(sent.statusCode, 200);
  const again = await rest(s, 'submit_word', { userId, method: 'POST', body: letters('بتاک') });
  assert.equal(again.statusCode, 403, 'the turn has passed to the bot');

  const third = await waitForTurn(s, userId, 3);
  const me = third.users.find((u) => u.userId === userId);
  const bot = third.users.find((u) => u.userId !== userId);
  assert.deepEqual(me.submittedWords, [{ word: letters('بتاک'), pos: letters('تا'), chars: letters('بتاک') }]);
  assert.deepEqual(bot.submittedWords, [{ word: letters('دریا'), pos: [], chars: ['ا'] }]);

  const batched = await rest(s, 'game_play_massive_data', { userId });
  assert.deepEqual(Object.keys(batched.data), ['game_current_status', 'get_opponent_used_power_ups', 'get_user_power_up', 'get_latest_casted_emoji']);
  assert.equal(batched.data.get_latest_casted_emoji, null);
  assert.equal(JSON.parse(batched.data.game_current_status.response).currentTurn.turnNumber, 3);
  assert.deepEqual(JSON.parse(batched.data.get_user_power_up.response).usedPowers, []);

  await rest(s, 'submit_word', { userId, method: 'POST', body: letters('کتاب') });
  const ended = await rest(s, 'game_current_status', { userId });
  assert.equal(ended.statusCode, 410);
  assert.equal(ended.data.currentTurn.user, null);
  const result = (await rest(s, 'game_has_ended', { userId })).data;
  assert.deepEqual(result.winners.map((u) => u.userId), [userId]);
  assert.deepEqual(result.losers.map((u) => u.userId), [bot.userId]);
  // Rewards travel in the client's reward form: "Type" names the kind.
  assert.deepEqual(result.winners[0].earnedRewards, [{ Type: 0, RewardType: 0, Value: 50 }]);
  assert.deepEqual(result.mainWord, letters('کتاب'));
  const final = await rest(s, 'game_play_massive_data', { userId });
  assert.equal(final.data.game_has_ended.statusCode, 200);
  assert.equal(JSON.parse(final.data.game_has_ended.response).gameId, result.gameId);
  const account = (await s.control('GET', 'accounts')).body.accounts.find((a) => a.userId === userId);
  assert.equal(account.ongoingGame, null);

  const claim = (gameId) => rest(s, 'claim_watch_video_coin', { userId, method: 'POST', body: { GameId: gameId } });
  assert.equal((await claim('another-game')).statusCode, 400);
  // A "late" rule: the first claim is taken at once and its reply held, so
  // the twin sent meanwhile is refused before the payment is answered.
  await s.control('POST', 'faults', { transport: 'rest', name: 'claim_watch_video_coin', action: 'late', ms: 400, count: 1 });
  const started = Date.now();
  const paying = claim(result.gameId);
  await new Promise((resolve) => setTimeout(resolve, 100));
  assert.equal((await claim(result.gameId)).statusCode, 409, 'the ad pays once per match');
  const paid = await paying;
  assert.ok(Date.now() - started >= 380, 'the reply was held');
  assert.equal(paid.statusCode, 200);
  assert.equal(paid.data.coin, account.coin + 30);
});

test('a match on the socket: "GameCreated" and "EndGame" pushes, a loss to the bot', async (t) => {
  const s = await matchServer(t, { word: 'سلام', botWords: ['ماهی', 'سلام'] });
  const open = clientOpener(t, s.base);
  const userId = await signIn(s);
  const socket = await open({ userId });
  const created = once(socket, 'GameCreated');
  assert.equal((await ask(socket, 'MatchMakeRequest', { GameMode: 1, Difficulty: 0 })).data, 200);
  const [push] = await created;
  assert.equal(JSON.parse(push.response).users.length, 2);

  const endPush = once(socket, 'EndGame', 5000);
  assert.equal((await ask(socket, 'SubmitWord', letters('دریا'))).statusCode, 200);
  await eventually(async () => (await ask(socket, 'GameCurrentStatus')).data.currentTurn.turnNumber === 3);
  const pushes = [];
  socket.on('GameCurrentStatus', (envelope) => pushes.push(['status', envelope]));
  socket.on('EndGame', () => pushes.push(['end']));
  assert.equal((await ask(socket, 'SubmitWord', letters('کتاب'))).statusCode, 200);
  const [end] = await endPush;
  // The final status, with the bot's winning word, is pushed before the end.
  assert.deepEqual(pushes.map(([kind]) => kind), ['status', 'end']);
  const finalStatus = JSON.parse(pushes[0][1].response);
  assert.equal(finalStatus.currentTurn.user, null);
  assert.deepEqual(finalStatus.users.find((u) => u.userId !== userId).submittedWords.at(-1).word, [...'سلام']);
  const result = JSON.parse(end.response);
  assert.deepEqual(result.losers.map((u) => u.userId), [userId]);
  assert.equal(result.winners.length, 1);
});

test('health: a turn that runs out costs a heart, the last heart loses the match', async (t) => {
  const s = await matchServer(t, { word: 'کتاب', botWords: ['دریا', 'زمین', 'خانه'] });
  const userId = await signIn(s);
  await matchMade(s, userId);
  for (let turn = 1; turn <= 5; turn += 2) {
    await waitForTurn(s, userId, turn);
    await s.control('POST', 'games/expire-turn', { userId });
  }
  const result = (await rest(s, 'game_has_ended', { userId })).data;
  assert.deepEqual(result.losers.map((u) => [u.userId, u.health]), [[userId, 0]]);
});

test('tutorial matches: the scripted words, and a reading pause that stops the turn until the player proceeds', async (t) => {
  const s = await matchServer(t, { turnMs: 300, graceMs: 0 });
  const hidden = async (mode) => {
    const userId = await signIn(s);
    await matchMade(s, userId, mode);
    return { userId, word: (await s.control('GET', 'games')).body.games.find((g) => g.players.some((p) => p.userId === userId)).word };
  };
  assert.equal((await hidden(2)).word, 'کلمه');
  assert.equal((await hidden(3)).word, 'شروع');

  const { userId } = await hidden(5);
  const busy = await rest(s, 'tutorial_busy', { userId, method: 'POST' });
  assert.deepEqual([busy.statusCode, busy.data], [200, { changed: true }]);
  await new Promise((resolve) => setTimeout(resolve, 600));
  let st = await status(s, userId);
  assert.equal(st.currentTurn.turnNumber, 1, 'the turn waits while the player reads');
  const before = Date.parse(st.currentTurn.startDate);
  const proceed = await rest(s, 'tutorial_proceed', { userId, method: 'POST' });
  assert.deepEqual(proceed.data, { changed: true });
  st = await status(s, userId);
  assert.ok(Date.parse(st.currentTurn.startDate) > before, 'the turn starts anew');
  await waitForTurn(s, userId, 2);
  assert.deepEqual((await rest(s, 'tutorial_proceed', { userId, method: 'POST' })).data, { changed: false });

  // Outside the tutorials the clock never stops.
  const other = await signIn(s);
  await matchMade(s, other, 1);
  assert.deepEqual((await rest(s, 'tutorial_busy', { userId: other, method: 'POST' })).data, { changed: false });
  await waitForTurn(s, other, 2);
});

test('a draw after twelve turns without the word', async (t) => {
  const mine = ['دریا', 'زمین', 'خانه', 'درخت', 'کوچه', 'میوه'];
  const s = await matchServer(t, { word: 'کتاب', botWords: ['نامه', 'دفتر', 'چشمه', 'پسته', 'ترشی', 'برگه'] });
  const userId = await signIn(s);
  await matchMade(s, userId);
  for (const [index, word] of mine.entries()) {
    await waitForTurn(s, userId, 2 * index + 1);
    assert.equal((await rest(s, 'submit_word', { userId, method: 'POST', body: letters(word) })).statusCode, 200);
  }
  const result = await eventually(async () => {
    const reply = await rest(s, 'game_has_ended', { userId });
    return reply.statusCode === 200 && reply.data;
  });
  assert.equal(result.winners.length, 0);
  assert.equal(result.losers.length, 2);
});

test('a cancel is taken while searching and refused with 409 once the match is made', async (t) => {
  const s = await matchServer(t, { word: 'کتاب', matchDelayMs: 60000 });
  const open = clientOpener(t, s.base);
  const userId = await signIn(s);
  const body = { GameMode: 1, Difficulty: 0 };
  await rest(s, 'match_make_request', { userId, method: 'POST', body });
  const whileSearching = await rest(s, 'cancel_match_make', { userId, method: 'POST' });
  assert.equal(whileSearching.statusCode, 200);
  assert.equal((await rest(s, 'match_make_ready', { userId })).statusCode, 200, 'no longer searching, no match');

  await s.control('POST', 'games', { matchDelayMs: 0 });
  const made = await matchMade(s, userId);
  const socket = await open({ userId });
  for (const reply of [await rest(s, 'cancel_match_make', { userId, method: 'POST' }), await ask(socket, 'CancelMatchMake')]) {
    assert.equal(reply.statusCode, 409);
  }
  const afterCancel = await rest(s, 'match_make_ready', { userId });
  assert.equal(afterCancel.statusCode, 302, 'the match goes on');
  assert.deepEqual(afterCancel.data.users, made.users);
});

test('two players waiting in one mode are paired; emoji go to the opponent only', async (t) => {
  const s = await matchServer(t, { word: 'کتاب', matchDelayMs: 60000 });
  const open = clientOpener(t, s.base);
  const [a, b] = [await signIn(s), await signIn(s)];
  const [socketA, socketB] = [await open({ userId: a }), await open({ userId: b })];
  await rest(s, 'match_make_request', { userId: a, method: 'POST', body: { GameMode: 1, Difficulty: 0 } });
  const created = once(socketB, 'GameCreated');
  await rest(s, 'match_make_request', { userId: b, method: 'POST', body: { GameMode: 1, Difficulty: 0 } });
  const ids = JSON.parse((await created)[0].response).users.map((u) => u.userId);
  assert.deepEqual(ids.sort(), [a, b].sort());

  const toB = once(socketB, 'CastEmoji');
  const own = await ask(socketA, 'CastEmoji', { emojiId: 'laugh' });
  assert.equal(JSON.parse(own.response).emojiId, undefined, 'the caster is not told the emoji again');
  const [cast] = await toB;
  assert.deepEqual(JSON.parse(cast.response), { castId: 1, userId: a, emojiId: 'laugh' });
  const forB = (await rest(s, 'game_play_massive_data', { userId: b })).data.get_latest_casted_emoji;
  assert.equal(JSON.parse(forB.response).emojiId, 'laugh');
  assert.equal((await rest(s, 'game_play_massive_data', { userId: a })).data.get_latest_casted_emoji, null);
});

test('control: a player who stops waiting is paired with no one', async (t) => {
  const s = await matchServer(t, { word: 'کتاب', matchDelayMs: 60000 });
  const [a, b] = [await signIn(s), await signIn(s)];
  await rest(s, 'match_make_request', { userId: a, method: 'POST', body: { GameMode: 1, Difficulty: 0 } });
  assert.deepEqual((await s.control('POST', 'games/stop-waiting', { userId: a })).body, { stopped: true });
  assert.deepEqual((await s.control('POST', 'games/stop-waiting', { userId: a })).body, { stopped: false });
  await rest(s, 'match_make_request', { userId: b, method: 'POST', body: { GameMode: 1, Difficulty: 0 } });
  assert.equal((await rest(s, 'match_make_ready', { userId: b })).statusCode, 200, 'b still searches');
  assert.equal((await s.control('GET', 'games')).body.games.length, 0);
});

test('the control API makes the bot cast an emoji and lists the casts of a match', async (t) => {
  const s = await matchServer(t, { word: 'کتاب' });
  const open = clientOpener(t, s.base);
  const userId = await signIn(s);
  const socket = await open({ userId });
  await matchMade(s, userId);
  const pushed = once(socket, 'CastEmoji');
  const reply = await s.control('POST', 'games/cast-emoji', { userId, emojiId: '3' });
  assert.equal(reply.status, 200, JSON.stringify(reply.body));
  const [cast] = await pushed;
  const bot = JSON.parse(cast.response);
  assert.equal(bot.emojiId, '3');
  assert.notEqual(bot.userId, userId);
  const latest = (await rest(s, 'game_play_massive_data', { userId })).data.get_latest_casted_emoji;
  assert.deepEqual(JSON.parse(latest.response), bot);
  const [game] = (await s.control('GET', 'games')).body.games;
  assert.deepEqual(game.emojis, [bot]);
  const refused = await s.control('POST', 'games/cast-emoji', { userId: 'nobody', emojiId: '3' });
  assert.notEqual(refused.status, 200);
});

test('control: a running match exposes the first letters of its hidden word in every status', async (t) => {
  const s = await matchServer(t, { word: 'کتاب', botWords: ['دریا'] });
  const userId = await signIn(s);
  await matchMade(s, userId);
  const before = (await rest(s, 'game_current_status', { userId })).data;
  assert.deepEqual(before.exposedWord, []);
  const reply = await s.control('POST', 'games/expose', { userId, count: 2 });
  assert.equal(reply.status, 200, JSON.stringify(reply.body));
  assert.deepEqual(reply.body.game.exposed, ['ک', 'ت']);
  assert.deepEqual((await rest(s, 'game_current_status', { userId })).data.exposedWord, ['ک', 'ت']);
  const batched = (await rest(s, 'game_play_massive_data', { userId })).data.game_current_status;
  assert.deepEqual(JSON.parse(batched.response).exposedWord, ['ک', 'ت']);
  for (const body of [{ userId, count: 4 }, { userId, count: -1 }, { userId, count: '1' }, { userId: 'nobody', count: 1 }]) {
    const refused = await s.control('POST', 'games/expose', body);
    assert.equal(refused.status, 400, JSON.stringify(body));
  }
  assert.deepEqual((await s.control('GET', 'games')).body.games[0].exposed, ['ک', 'ت'], 'a refused change keeps the last');
});

test('control: a restart that forgets loses every match and account, a plain one keeps them', async (t) => {
  const s = await matchServer(t, { word: 'کتاب', botWords: ['دریا'] });
  const userId = await signIn(s);
  await matchMade(s, userId);
  const backUp = () => eventually(async () => {
    try {
      return (await s.control('GET', 'health')).status === 200;
    } catch {
      return false;
    }
  });
  const kept = await s.control('POST', 'restart', { downMs: 100 });
  assert.equal(kept.body.forget, undefined);
  await new Promise((resolve) => setTimeout(resolve, 50));
  await backUp();
  assert.equal((await rest(s, 'game_current_status', { userId })).statusCode, 200);
  const forgot = await s.control('POST', 'restart', { downMs: 100, forget: true });
  assert.equal(forgot.body.forget, true);
  await new Promise((resolve) => setTimeout(resolve, 50));
  await backUp();
  assert.equal((await rest(s, 'game_current_status', { userId })).statusCode, 401);
  assert.deepEqual((await s.control('GET', 'games')).body.games, []);
  assert.deepEqual((await s.control('GET', 'accounts')).body.accounts, []);
  await s.control('POST', 'player', { userId });
  assert.equal((await rest(s, 'game_current_status', { userId })).statusCode, 404, 'the account is back, the match is not');
  assert.equal((await s.control('POST', 'restart', { forget: 'yes' })).status, 400);
});

test('the start option puts a player who signs in into a match, found again by match-making', async (t) => {
  const s = await matchServer(t, {}, { autoMatch: true });
  const open = clientOpener(t, s.base);
  const signedIn = await rest(s, 'sign_in', { userId: 'NewUser', method: 'POST' });
  assert.equal(signedIn.data.onGoingGame, 1);
  const userId = signedIn.data.user.userId;
  const socket = await open({ userId });
  const created = once(socket, 'GameCreated');
  socket.emit('MatchMakeReady', '');
  assert.equal(JSON.parse((await created)[0].response).users.length, 2);
  assert.equal((await rest(s, 'match_make_ready', { userId })).statusCode, 302);
  const again = await rest(s, 'sign_in', { userId, method: 'POST' });
  assert.equal(again.data.onGoingGame, 1);
  assert.equal((await s.control('GET', 'games')).body.games.length, 1, 'signing in again keeps the one match');
});

test('match operations without a match or with bad control settings', async (t) => {
  const s = await matchServer(t, {});
  const userId = await signIn(s);
  assert.equal((await rest(s, 'game_current_status', { userId })).statusCode, 404);
  assert.equal((await rest(s, 'match_make_ready', { userId })).statusCode, 200);
  assert.equal((await rest(s, 'game_current_status', { userId: 'nobody' })).statusCode, 401);
  for (const bad of [{ word: 'کتابی' }, { botWords: ['aaaa'] }, { turnMs: -1 }]) {
    assert.equal((await s.control('POST', 'games', bad)).status, 400, JSON.stringify(bad));
  }
});
