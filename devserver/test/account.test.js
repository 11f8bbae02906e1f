'use strict';
// The account operations on both transports, the player state set through
// the control API, and the faults and pushes tests of the client use.
const test = require('node:test');
const assert = require('node:assert/strict');
const { startServer, clientOpener, once, call, rest, ask } = require('./helpers');

async function newPlayer(s) {
  const { data } = await rest(s, 'sign_in', { userId: 'NewUser', method: 'POST' });
  return data.user.userId;
}

test('sign-in', async (t) => {
  const s = await startServer();
  t.after(() => s.close());
  const open = clientOpener(t, s.base);

  await t.test('a new player on the socket gets "SignUp" with a new id, then the sign-in reply', async () => {
    const socket = await open({ userId: 'NewUser' });
    const signUp = once(socket, 'SignUp');
    const signIn = await ask(socket, 'SignIn');
    const [pushed] = await signUp;
    const user = JSON.parse(pushed.response);
    assert.equal(pushed.statusCode, 200);
    assert.match(user.userId, /^[0-9a-f]{24}$/);
    assert.match(user.username, /^[\u0600-\u06FF]+ [۰-۹]{4}$/);
    assert.equal(user.cosmetic.length, 6);
    assert.deepEqual(Object.keys(user.cosmetic[0]), ['Type', 'RewardType', 'Value']);
    assert.equal(signIn.data.user.userId, user.userId);
    assert.equal('onGoingGame' in signIn.data, false);
    // The connection is now that player's.
    const shop = await ask(socket, 'GetUserShop');
    assert.equal(shop.statusCode, 200);
    assert.equal(shop.data.coin, 500);
  });

  await t.test('a known id signs in without a new account, with its ongoing game', async () => {
    const userId = await newPlayer(s);
    await s.control('PUT', 'player', { userId, ongoingGame: 7 });
    const socket = await open({ userId });
    let signedUp = false;
    socket.on('SignUp', () => (signedUp = true));
    const viaSocket = await ask(socket, 'SignIn');
    const viaRest = await rest(s, 'sign_in', { userId, method: 'POST' });
    assert.equal(signedUp, false);
    for (const reply of [viaSocket, viaRest]) {
      assert.equal(reply.data.user.userId, userId);
      assert.equal(reply.data.onGoingGame, 7);
    }
  });

  await t.test('requests of an unknown player are refused', async () => {
    const reply = await rest(s, 'get_user_shop', { userId: 'NewUser' });
    assert.equal(reply.statusCode, 401);
  });
});

test('the player data replies have the shapes the client reads', async (t) => {
  const s = await startServer();
  t.after(() => s.close());
  const userId = await newPlayer(s);
  const cases = [
    ['get_user_shop', (d) => ['coin', 'key', 'inbox', 'ownedCosmetics', 'freeShopItems', 'inventory'].every((k) => k in d)],
    ['get_shop_items', (d) => d.shopItems.every((i) => 'Id' in i && 'Price' in i && 'Type' in i.Reward)],
    ['get_active_tournament', (d) => Object.keys(d).every((k) => /^\d$/.test(k)) && d['1'].title === 'جام لیگ هفتگی'],
    ['get_user_tournament', (d) => d.userTournament.userId === userId && d.leagueScoreArena.WOOD.from === 0],
    ['match_make_entrance_fee', (d) => d.gameEntranceFee['1'].HARD.Value === '200' && d.defaultGameMode === 1],
    ['get_endgame_rewards', (d) => d.endGameRewards['1'].Win.EASY.Value === 200],
    ['is_phone_verified', (d) => d.isPhoneVerified === false && d.phoneNumber === null],
  ];
  for (const [endpoint, check] of cases) {
    const reply = await rest(s, endpoint, { userId });
    assert.equal(reply.statusCode, 200, endpoint);
    assert.ok(check(reply.data), `${endpoint}: ${reply.response.slice(0, 200)}`);
  }
  // 500 coins held: mode 1 at EXPERT costs 300, mode 4 at EXPERT 600.
  for (const [body, answer] of [[{ GameMode: 1, Difficulty: 5 }, 200], [{ GameMode: 4, Difficulty: 5 }, 402]]) {
    const reply = await rest(s, 'match_make_request', { userId, method: 'POST', body });
    assert.deepEqual([reply.statusCode, reply.data], [200, answer], JSON.stringify(body));
  }
});

test('phone verification', async (t) => {
  const s = await startServer();
  t.after(() => s.close());
  const otpOf = async (userId) =>
    (await s.control('GET', 'accounts')).body.accounts.find((a) => a.userId === userId).otpCode;

  await t.test('a correct code verifies the number (201); its reward is claimed once', async () => {
    const userId = await newPlayer(s);
    const sent = await rest(s, 'send_otp_code', { userId, method: 'POST', body: { phoneNumber: '09121234567' } });
    assert.equal(sent.statusCode, 200);
    const code = await otpOf(userId);
    assert.match(code, /^\d{4}$/);
    const wrong = await rest(s, 'handle_user_with_otp_code', {
      userId, method: 'POST', body: { phoneNumber: '09121234567', otpCode: code === '0000' ? '1111' : '0000' },
    });
    assert.equal(wrong.statusCode, 400);
    const right = await rest(s, 'handle_user_with_otp_code', { userId, method: 'POST', body: { phoneNumber: '09121234567', otpCode: code } });
    assert.equal(right.statusCode, 201);
    const state = await rest(s, 'is_phone_verified', { userId });
    assert.deepEqual(state.data, { isPhoneVerified: true, isRewardClaimed: false, phoneNumber: '09121234567' });
    assert.equal((await rest(s, 'claim_phone_verification_reward', { userId, method: 'POST' })).data.Value, 200);
    assert.equal((await rest(s, 'claim_phone_verification_reward', { userId, method: 'POST' })).statusCode, 400);
  });

  await t.test('a number verified by another account answers 200: the device takes it over', async () => {
    const owner = await newPlayer(s);
    await s.control('PUT', 'player', { userId: owner, phoneNumber: '09351112233', phoneVerified: true });
    const userId = await newPlayer(s);
    await rest(s, 'send_otp_code', { userId, method: 'POST', body: { phoneNumber: '09351112233' } });
    const reply = await rest(s, 'handle_user_with_otp_code', {
      userId, method: 'POST', body: { phoneNumber: '09351112233', otpCode: await otpOf(userId) },
    });
    assert.equal(reply.statusCode, 200);
    assert.equal(reply.data.user.userId, owner);
  });

  await t.test('numbers that are not mobile numbers as text are refused', async () => {
    const userId = await newPlayer(s);
    for (const phoneNumber of [9121234567, '9121234567', '0912123456x', '۰۹۱۲۱۲۳۴۵۶۷', null]) {
      const reply = await rest(s, 'send_otp_code', { userId, method: 'POST', body: { phoneNumber } });
      assert.equal(reply.statusCode, 400, String(phoneNumber));
    }
  });
});

test('a pending tournament reset answers 102 on both transports, ping excepted', async (t) => {
  const s = await startServer();
  t.after(() => s.close());
  const open = clientOpener(t, s.base);
  const userId = await newPlayer(s);
  await s.control('PUT', 'player', { userId, tournamentResetInSeconds: 30 });
  const viaRest = await rest(s, 'get_user_shop', { userId });
  assert.equal(viaRest.statusCode, 102);
  assert.ok(viaRest.data.totalSecondsUntilFinish > 28 && viaRest.data.totalSecondsUntilFinish <= 30);
  const socket = await open({ userId });
  assert.equal((await ask(socket, 'GetActiveTournament')).statusCode, 102);
  assert.equal((await rest(s, 'ping', { userId })).statusCode, 200);
  await s.control('PUT', 'player', { userId, tournamentResetInSeconds: null });
  assert.equal((await rest(s, 'get_user_shop', { userId })).statusCode, 200);
});

test('faults give replies another status or send them twice; presets push', async (t) => {
  const s = await startServer();
  t.after(() => s.close());
  const open = clientOpener(t, s.base);
  const userId = await newPlayer(s);
  const socket = await open({ userId });

  await s.control('POST', 'faults', { transport: '*', name: 'get_user_shop', action: 'status', statusCode: 500, response: { error: 'x' }, count: 1 });
  const failed = await rest(s, 'get_user_shop', { userId });
  assert.deepEqual([failed.statusCode, failed.data], [500, { error: 'x' }]);

  // Another player's rule leaves this one alone.
  await s.control('POST', 'faults', { transport: 'socket', name: 'GetUserShop', action: 'duplicate', userId: 'someone-else' });
  await s.control('POST', 'faults', { transport: 'socket', name: 'GetUserShop', action: 'duplicate', count: 1, userId });
  let replies = 0;
  socket.on('GetUserShop', () => (replies += 1));
  socket.emit('GetUserShop', '');
  await once(socket, 'GetUserShop');
  await new Promise((resolve) => setTimeout(resolve, 100));
  assert.equal(replies, 2);
  const refused = await s.control('POST', 'faults', { transport: 'rest', name: '*', action: 'duplicate' });
  assert.equal(refused.status, 400);

  const cases = [
    ['SignUp', 'SignUp', (e) => e.statusCode === 200 && /^[0-9a-f]{24}$/.test(JSON.parse(e.response).userId)],
    ['LogOut', 'LogOut', (e) => e.statusCode === 200],
    ['TournamentReset', 'GetUserShop', (e) => e.statusCode === 102 && JSON.parse(e.response).totalSecondsUntilFinish === 12],
  ];
  for (const [preset, event, check] of cases) {
    const pushed = once(socket, event);
    const { body } = await s.control('POST', 'push', { userId, preset, seconds: 12 });
    assert.equal(body.delivered, 1, preset);
    const [envelope] = await pushed;
    assert.ok(check(envelope), `${preset}: ${JSON.stringify(envelope)}`);
  }
  assert.equal((await call(`${s.base}/control/player`, 'PUT', { userId: 'NewUser' })).status, 400);
});
