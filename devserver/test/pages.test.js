'use strict';
// The menu pages' operations on both transports: the rename with its price,
// reward and four statuses, the rate-us state and claim, the push token, and
// the control settings tests use for them.
const test = require('node:test');
const assert = require('node:assert/strict');
const { startServer, clientOpener, rest, ask } = require('./helpers');

async function newPlayer(s) {
  const { data } = await rest(s, 'sign_in', { userId: 'NewUser', method: 'POST' });
  return data.user.userId;
}

test('rename', async (t) => {
  const s = await startServer();
  t.after(() => s.close());
  const open = clientOpener(t, s.base);

  await t.test('the price and the first-rename reward on both transports', async () => {
    const userId = await newPlayer(s);
    await s.control('POST', 'player', { userId, renamePrice: 0, firstRenameReward: 75 });
    const socket = await open({ userId });
    for (const reply of [await ask(socket, 'PurchaseUsernamePrice'), await rest(s, 'purchase_username_price', { userId })]) {
      assert.equal(reply.statusCode, 200);
      assert.deepEqual(reply.data, { Currency: 0, Value: '0' });
    }
    for (const reply of [
      await ask(socket, 'GetFirstChangeNameReward'),
      await rest(s, 'get_first_change_name_reward', { userId }),
    ]) {
      assert.equal(reply.data.firstChangeNameReward.Type, 0);
      assert.equal(reply.data.firstChangeNameReward.Value, 75);
    }
  });

  await t.test('each status: 200 renames and charges, 402, 403, 409 and a forced one change nothing', async () => {
    const taken = await newPlayer(s);
    await s.control('POST', 'player', { userId: taken, username: 'شیرین ۱۲۳۴' });
    const cases = [
      { name: 'کاوه', coin: 500, expect: 200, coinAfter: 400 },
      { name: 'بهار', coin: 50, expect: 402, coinAfter: 50 },
      { name: 'مدیر بازی', coin: 500, expect: 403, coinAfter: 500 },
      { name: 'شیرین ۱۲۳۴', coin: 500, expect: 409, coinAfter: 500 },
      { name: 'نسترن', coin: 500, forced: 500, expect: 500, coinAfter: 500 },
    ];
    for (const [index, c] of cases.entries()) {
      const userId = await newPlayer(s);
      await s.control('POST', 'player', { userId, coin: c.coin, renameStatus: c.forced ?? null });
      const before = (await rest(s, 'sign_in', { userId, method: 'POST' })).data.user.username;
      const socket = await open({ userId });
      const reply =
        index % 2 === 0
          ? await ask(socket, 'PurchaseUsername', { NewUsername: c.name })
          : await rest(s, 'purchase_username', { userId, method: 'POST', body: { NewUsername: c.name } });
      assert.equal(reply.statusCode, 200, c.name);
      assert.equal(reply.data.httpStatusCode, c.expect, c.name);
      assert.equal(reply.data.newCoin, c.coinAfter, c.name);
      assert.equal(reply.data.user.username, c.expect === 200 ? c.name : before, c.name);
    }
  });

  await t.test('the same rename on both transports is charged once', async () => {
    const userId = await newPlayer(s);
    const socket = await open({ userId });
    const [viaSocket, viaRest] = await Promise.all([
      ask(socket, 'PurchaseUsername', { NewUsername: 'پرستو' }),
      rest(s, 'purchase_username', { userId, method: 'POST', body: { NewUsername: 'پرستو' } }),
    ]);
    for (const reply of [viaSocket, viaRest]) {
      assert.equal(reply.data.httpStatusCode, 200);
      assert.equal(reply.data.newCoin, 400);
    }
  });

  await t.test('a body without a name is refused', async () => {
    const userId = await newPlayer(s);
    const reply = await rest(s, 'purchase_username', { userId, method: 'POST', body: {} });
    assert.equal(reply.statusCode, 400);
  });
});

test('rate-us and the push token', async (t) => {
  const s = await startServer();
  t.after(() => s.close());
  const open = clientOpener(t, s.base);

  await t.test('the state as the control API set it, the claim once, then refused', async () => {
    const userId = await newPlayer(s);
    const socket = await open({ userId });
    const first = await ask(socket, 'GetUserRatingData');
    assert.deepEqual(
      { claimed: first.data.ratingRewardClaimed, show: first.data.showRatingPanel },
      { claimed: false, show: true },
    );
    assert.deepEqual(first.data.rateAppRewards.map((r) => [r.Type, r.Value]), [[0, 300], [1, 2]]);
    await s.control('POST', 'player', { userId, rating: { claimed: false, show: false } });
    assert.equal((await rest(s, 'get_user_rating_data', { userId })).data.showRatingPanel, false);

    const claim = await rest(s, 'claim_rating_reward', { userId, method: 'POST' });
    assert.equal(claim.statusCode, 200);
    assert.equal(claim.data.userShop.coin, 800);
    assert.equal(claim.data.userShop.key, 5);
    const again = await ask(socket, 'ClaimRatingReward');
    assert.equal(again.statusCode, 409);
    assert.equal((await rest(s, 'get_user_rating_data', { userId })).data.ratingRewardClaimed, true);
  });

  await t.test('a bad rating setting is refused by the control API', async () => {
    const userId = await newPlayer(s);
    const reply = await s.control('POST', 'player', { userId, rating: { claimed: 'yes' } });
    assert.equal(reply.status, 400);
  });

  await t.test('the push token of the REST header is kept', async () => {
    const userId = await newPlayer(s);
    const res = await fetch(s.api('notification_status_data'), {
      headers: { userId, gameversion: '1.0.0', firebaseDeviceToken: 'token-123', gameAnalyticId: 'ga-7' },
    });
    assert.equal(res.status, 200);
    const { accounts } = (await s.control('GET', 'accounts')).body;
    const account = accounts.find((a) => a.userId === userId);
    assert.equal(account.pushToken, 'token-123');
    assert.equal(account.gameAnalyticId, 'ga-7');
  });
});
