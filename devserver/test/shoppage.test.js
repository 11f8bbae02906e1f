'use strict';
// The shop page's operations: a category asked for again, and the wallet
// purchase of the shop's coin, key, chest and cosmetic items, whose reply
// carries the new wallet and the added rewards.
const test = require('node:test');
const assert = require('node:assert/strict');
const { startServer, clientOpener, rest, ask } = require('./helpers');

async function newPlayer(s) {
  const { data } = await rest(s, 'sign_in', { userId: 'NewUser', method: 'POST' });
  return data.user.userId;
}

const buy = (ShopItemId) => ({ ShopItemId, MarketPlace: 0, PurchaseToken: null, PurchaseData: null, DataSignature: null });

test('get_shop_category', async (t) => {
  const s = await startServer();
  t.after(() => s.close());
  const open = clientOpener(t, s.base);
  const userId = await newPlayer(s);

  await t.test('answers the category\'s items on both transports', async () => {
    const chests = await rest(s, 'get_shop_category?Category=2', { userId });
    assert.equal(chests.statusCode, 200);
    assert.equal(chests.data.category, 2);
    assert.deepEqual(chests.data.shopItems.map((item) => item.Id), ['chest-rare', 'chest-legendary']);
    const socket = await open({ userId });
    const free = await ask(socket, 'GetShopCategory', { Category: 1 });
    assert.equal(free.statusCode, 200);
    const { data: wallet } = await rest(s, 'get_user_shop', { userId });
    assert.deepEqual(free.data.shopItems.map((item) => item.Id), wallet.freeShopItems.map((item) => item.Id), 'the free rewards of the wallet');
    assert.ok(free.data.shopItems.length > 0);
  });

  await t.test('refuses a number that is no category', async () => {
    for (const Category of ['17', '-1', 'COIN']) {
      const reply = await rest(s, `get_shop_category?Category=${Category}`, { userId });
      assert.equal(reply.statusCode, 400, Category);
    }
  });
});

test('purchase_shop_item with the wallet', async (t) => {
  const s = await startServer();
  t.after(() => s.close());

  await t.test('charges the price and answers the new wallet and the added rewards', async () => {
    const userId = await newPlayer(s);
    await s.control('PUT', 'player', { userId, coin: 1700, key: 3 });
    const keys = await rest(s, 'purchase_shop_item', { userId, method: 'POST', body: buy('key-pack') });
    assert.equal(keys.statusCode, 200);
    assert.deepEqual([keys.data.userShop.coin, keys.data.userShop.key], [1300, 8]);
    assert.deepEqual(keys.data.addedRewards, [{ Type: 1, RewardType: 1, Value: 5 }]);
    assert.equal(keys.data.sku, undefined, 'a wallet purchase names no store product');

    const chest = await rest(s, 'purchase_shop_item', { userId, method: 'POST', body: buy('chest-rare') });
    assert.equal(chest.statusCode, 200);
    assert.equal(chest.data.userShop.key, 5);
    assert.ok(chest.data.userShop.inventory.some((item) => item.Reward.Type === 2 && item.Reward.Value === 1), 'the chest is in the inventory');

    const cloth = await rest(s, 'purchase_shop_item', { userId, method: 'POST', body: buy('cloth-silk') });
    assert.equal(cloth.statusCode, 200);
    assert.ok(cloth.data.userShop.ownedCosmetics.some((reward) => reward.Value.Type === 2 && reward.Value.Index === 7));
  });

  await t.test('refuses a short wallet, a store item and an unknown item, charging nothing', async () => {
    const userId = await newPlayer(s);
    await s.control('PUT', 'player', { userId, coin: 399, key: 0 });
    const cases = [['key-pack', 402], ['coin-pack-small', 400], ['no-such-item', 404]];
    for (const [id, status] of cases) {
      const reply = await rest(s, 'purchase_shop_item', { userId, method: 'POST', body: buy(id) });
      assert.equal(reply.statusCode, status, id);
    }
    const { data } = await rest(s, 'get_user_shop', { userId });
    assert.deepEqual([data.coin, data.key], [399, 0]);
  });
});
