'use strict';
// The shop's free rewards in the wallet, taken free, after an ad and for a
// price, each then counting down to its reset; the control that sets their
// resets; and the rotating cosmetics' section reset.
const test = require('node:test');
const assert = require('node:assert/strict');
const { startServer, clientOpener, rest, ask } = require('./helpers');

async function newPlayer(s) {
  const { data } = await rest(s, 'sign_in', { userId: 'NewUser', method: 'POST' });
  return data.user.userId;
}

const take = (ShopItemId) => ({ ShopItemId, MarketPlace: 0, PurchaseToken: null, PurchaseData: null, DataSignature: null });
const freeItems = async (s, userId) => (await rest(s, 'get_user_shop', { userId })).data.freeShopItems;

test('free rewards', async (t) => {
  const s = await startServer();
  t.after(() => s.close());
  const open = clientOpener(t, s.base);

  await t.test('the wallet holds a free, an ad-paid and a priced one, all ready', async () => {
    const userId = await newPlayer(s);
    const items = await freeItems(s, userId);
    assert.deepEqual(items.map((item) => [item.Id, item.Category, item.Price.Value, item.ResetDate]), [
      ['free-coins', 1, '0', null],
      ['free-ad-keys', 1, '-1', null],
      ['free-priced-keys', 1, '50', null],
    ]);
  });

  await t.test('taking each grants its reward once and counts down to its reset', async () => {
    const userId = await newPlayer(s);
    await s.control('PUT', 'player', { userId, coin: 60, key: 0 });
    const socket = await open({ userId });
    const coins = await ask(socket, 'PurchaseShopItem', take('free-coins'));
    assert.equal(coins.statusCode, 200);
    assert.equal(coins.data.userShop.coin, 1060);
    assert.deepEqual(coins.data.addedRewards, [{ Type: 0, RewardType: 0, Value: 1000 }]);
    const twin = await rest(s, 'purchase_shop_item', { userId, method: 'POST', body: take('free-coins') });
    assert.equal(twin.data.userShop.coin, 1060, 'the twin on the other transport is not granted again');
    const again = await ask(socket, 'PurchaseShopItem', take('free-coins'));
    assert.equal(again.statusCode, 409, 'taken until its reset');

    const ad = await rest(s, 'purchase_shop_item', { userId, method: 'POST', body: take('free-ad-keys') });
    assert.equal(ad.statusCode, 200);
    assert.equal(ad.data.userShop.key, 1);
    const priced = await rest(s, 'purchase_shop_item', { userId, method: 'POST', body: take('free-priced-keys') });
    assert.equal(priced.statusCode, 200);
    assert.deepEqual([priced.data.userShop.coin, priced.data.userShop.key], [1010, 3]);

    const items = await freeItems(s, userId);
    for (const item of items) {
      const left = Date.parse(item.ResetDate) - Date.now();
      assert.ok(left > 23 * 3600e3 && left <= 24 * 3600e3, `${item.Id} resets a day on`);
    }
  });

  await t.test('a priced one without the coins is refused and stays ready', async () => {
    const userId = await newPlayer(s);
    await s.control('PUT', 'player', { userId, coin: 49, key: 0 });
    const refused = await rest(s, 'purchase_shop_item', { userId, method: 'POST', body: take('free-priced-keys') });
    assert.equal(refused.statusCode, 402);
    assert.equal((await freeItems(s, userId))[2].ResetDate, null);
  });

  await t.test('the control sets resets, and a reset that passed makes the reward ready again', async () => {
    const userId = await newPlayer(s);
    await s.control('POST', 'shop/free-rewards', { userId, resetSeconds: 1, items: { 'free-ad-keys': 3600 } });
    const items = await freeItems(s, userId);
    assert.ok(Date.parse(items[1].ResetDate) > Date.now() + 3500e3);
    await rest(s, 'purchase_shop_item', { userId, method: 'POST', body: take('free-coins') });
    assert.notEqual((await freeItems(s, userId))[0].ResetDate, null);
    await new Promise((resolve) => setTimeout(resolve, 1100));
    assert.equal((await freeItems(s, userId))[0].ResetDate, null, 'the one-second reset has passed');
    const taken = await rest(s, 'purchase_shop_item', { userId, method: 'POST', body: take('free-coins') });
    assert.equal(taken.statusCode, 200);

    const bad = await s.control('POST', 'shop/free-rewards', { userId, items: { 'no-such': 1 } });
    assert.equal(bad.status, 400);
  });
});

test('the rotating cosmetics share the section reset the control sets', async (t) => {
  const s = await startServer();
  t.after(() => s.close());
  const userId = await newPlayer(s);
  const rotating = async () =>
    (await rest(s, 'get_shop_items', { userId })).data.shopItems.filter((item) => item.Id.startsWith('rotating-'));
  const before = await rotating();
  assert.equal(before.length, 6);
  assert.ok(before.every((item) => item.Category === 0 && item.ResetDate === before[0].ResetDate));
  assert.equal(new Date(before[0].ResetDate).getUTCHours(), 0, 'next midnight UTC');

  const at = new Date(Date.now() + 90e3).toISOString();
  await s.control('POST', 'shop/free-rewards', { userId, rotationResetDate: at });
  assert.ok((await rotating()).every((item) => item.ResetDate === at));
  await s.control('POST', 'shop/free-rewards', { userId, rotationResetDate: null });
  assert.equal((await rotating())[0].ResetDate, before[0].ResetDate);
});
