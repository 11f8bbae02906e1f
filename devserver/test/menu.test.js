'use strict';
// The main menu's server data a test sets through the control API: the
// top-players tournament's end, fee rows (their currency judged by
// match_make_request) and the phone reward's state.
const test = require('node:test');
const assert = require('node:assert/strict');
const { startServer, rest } = require('./helpers');

async function newPlayer(s) {
  const { data } = await rest(s, 'sign_in', { userId: 'NewUser', method: 'POST' });
  return data.user.userId;
}

test('the top-players tournament ends when the control API says, ahead or past', async (t) => {
  const s = await startServer();
  t.after(async () => {
    await s.control('POST', 'menu', { reset: true });
    await s.close();
  });
  const userId = await newPlayer(s);
  for (const seconds of [90, -30]) {
    const set = await s.control('POST', 'menu', { topPlayersEndInSeconds: seconds });
    assert.equal(set.status, 200);
    const { data } = await rest(s, 'get_active_tournament', { userId });
    const left = (Date.parse(data['4'].endDate) - Date.now()) / 1000;
    assert.ok(Math.abs(left - seconds) < 5, `${seconds}: ${data['4'].endDate}`);
    assert.equal(data['4'].tournamentId, 2002);
    assert.equal(data['4'].name, 'مسابقه بزرگ جایزه‌دار');
    assert.ok(Date.parse(data['1'].endDate) > Date.now() + 86400000, 'the other modes keep their ends');
  }
  assert.equal((await s.control('POST', 'menu', { topPlayersEndInSeconds: 'soon' })).status, 400);
});

test('fee rows set through the control API are served and judged in their currency', async (t) => {
  const s = await startServer();
  t.after(async () => {
    await s.control('POST', 'menu', { reset: true });
    await s.close();
  });
  const userId = await newPlayer(s);
  await s.control('PUT', 'player', { userId, coin: 500, key: 2 });
  const keyRow = { VERY_EASY: { Currency: 1, Value: '3' } };
  assert.equal((await s.control('POST', 'menu', { fees: { 4: keyRow, 7: null } })).status, 200);
  const { data } = await rest(s, 'match_make_entrance_fee', { userId });
  assert.deepEqual(data.gameEntranceFee['4'], keyRow);
  assert.equal(data.gameEntranceFee['7'], undefined);
  assert.equal(data.gameEntranceFee['1'].HARD.Value, '200');

  const play = (GameMode) => rest(s, 'match_make_request', { userId, method: 'POST', body: { GameMode, Difficulty: 0 } });
  assert.equal((await play(4)).data, 402, 'two keys do not pay three');
  await s.control('PUT', 'player', { userId, key: 3 });
  assert.equal((await play(4)).data, 200);
  assert.equal((await play(7)).statusCode, 400, 'a removed row is no mode to play');
  assert.equal((await s.control('POST', 'menu', { fees: { abc: {} } })).status, 400);
});

test('a search pays its fee once, whatever the repeats, and a cancel gives it back', async (t) => {
  const s = await startServer();
  t.after(() => s.close());
  const userId = await newPlayer(s);
  await s.control('PUT', 'player', { userId, coin: 500 });
  const play = () => rest(s, 'match_make_request', { userId, method: 'POST', body: { GameMode: 1, Difficulty: 0 } });
  const coins = async () => (await s.control('GET', 'accounts')).body.accounts.find((a) => a.userId === userId).coin;
  assert.equal((await play()).data, 200);
  assert.equal((await play()).data, 200, 'the twin over the other transport');
  assert.equal(await coins(), 450);
  await rest(s, 'cancel_match_make', { userId, method: 'POST' });
  assert.equal(await coins(), 500);
});

test('the phone reward can be set claimed or not', async (t) => {
  const s = await startServer();
  t.after(() => s.close());
  const userId = await newPlayer(s);
  await s.control('PUT', 'player', { userId, phoneVerified: true, phoneNumber: '09121234567' });
  assert.deepEqual((await rest(s, 'is_phone_verified', { userId })).data,
    { isPhoneVerified: true, isRewardClaimed: false, phoneNumber: '09121234567' });
  assert.equal((await rest(s, 'claim_phone_verification_reward', { userId, method: 'POST' })).statusCode, 200);
  assert.equal((await rest(s, 'claim_phone_verification_reward', { userId, method: 'POST' })).statusCode, 400);
  await s.control('PUT', 'player', { userId, phoneRewardClaimed: false });
  assert.equal((await rest(s, 'is_phone_verified', { userId })).data.isRewardClaimed, false);
});
