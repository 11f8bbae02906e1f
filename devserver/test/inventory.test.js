'use strict';
// The inventory's chests on both transports: the user shop lists them, an
// opening charges keys once, draws within the published ranges and is
// refused without enough keys; the control API sets the chests and counts
// the grants.
const test = require('node:test');
const assert = require('node:assert/strict');
const { startServer, clientOpener, rest, ask } = require('./helpers');

async function newPlayer(s) {
  const { data } = await rest(s, 'sign_in', { userId: 'NewUser', method: 'POST' });
  return data.user.userId;
}

const RARITY_NAMES = ['COMMON', 'RARE', 'LEGENDARY', 'MYTHIC', 'FirstBox', 'SecondBox', 'ThirdBox', 'ForthBox'];

test('chest opening', async (t) => {
  const s = await startServer();
  t.after(() => s.close());
  const open = clientOpener(t, s.base);

  await t.test('the user shop lists the chests with their rarities and key prices', async () => {
    const userId = await newPlayer(s);
    await s.control('POST', 'inventory', { userId, chests: [{ rarity: 1 }, { rarity: 3, price: 9 }] });
    const shop = (await rest(s, 'get_user_shop', { userId })).data;
    const chests = shop.inventory.filter((item) => item.Reward.Type === 2);
    assert.deepEqual(chests.map((c) => [c.Reward.Value, c.Price.Currency, c.Price.Value]), [[1, 1, '3'], [3, 1, '9']]);
    assert.ok(shop.freeShopItems.length > 0);
  });

  await t.test('each rarity draws within the get_chest_info ranges and charges its price once', async () => {
    const userId = await newPlayer(s);
    const info = (await rest(s, 'get_chest_info', { userId })).data;
    const chests = RARITY_NAMES.map((_, rarity) => ({ rarity }));
    const { body } = await s.control('POST', 'inventory', { userId, key: 100, coin: 0, chests });
    const socket = await open({ userId });
    let keys = 100;
    for (const [index, chest] of body.chests.entries()) {
      const name = RARITY_NAMES[chest.rarity];
      const reply =
        index % 2 === 0
          ? await ask(socket, 'PurchaseFromInventory', { Id: chest.Id })
          : await rest(s, 'purchase_from_inventory', { userId, method: 'POST', body: { Id: chest.Id } });
      assert.equal(reply.statusCode, 200, name);
      keys -= chest.price;
      const rewards = reply.data.addedRewards;
      const coins = rewards.filter((r) => r.Type === 0);
      assert.equal(coins.length, 1, name);
      assert.ok(coins[0].Value >= info.coinInChest[name].min && coins[0].Value <= info.coinInChest[name].max, name);
      const count = (table) => Object.values(table[name]).reduce((a, b) => a + b, 0);
      assert.equal(rewards.filter((r) => r.Type === 3).length, count(info.cosmeticNumberInChest), name);
      assert.equal(rewards.filter((r) => r.Type === 4).length, count(info.powerUpNumberInChest), name);
      // The twin over the other transport: the same answer, not charged again.
      const twin = await rest(s, 'purchase_from_inventory', { userId, method: 'POST', body: { Id: chest.Id } });
      assert.deepEqual(twin.data, reply.data, name);
    }
    const shop = (await rest(s, 'get_user_shop', { userId })).data;
    assert.equal(shop.key, keys);
    assert.equal(shop.inventory.filter((item) => item.Reward.Type === 2).length, 0, 'every chest is gone');
    const { body: after } = await s.control('POST', 'inventory', { userId });
    assert.equal(after.grants.length, RARITY_NAMES.length, 'one grant per chest');
    const granted = after.grants.flatMap((g) => g.addedRewards).filter((r) => r.Type === 0).reduce((a, r) => a + r.Value, 0);
    assert.equal(shop.coin, granted, 'the coins drawn were credited');
  });

  await t.test('without enough keys, or for an unknown chest, nothing changes', async () => {
    const userId = await newPlayer(s);
    const { body } = await s.control('POST', 'inventory', { userId, key: 2, chests: [{ rarity: 1 }] });
    const socket = await open({ userId });
    for (const reply of [
      await ask(socket, 'PurchaseFromInventory', { Id: body.chests[0].Id }),
      await rest(s, 'purchase_from_inventory', { userId, method: 'POST', body: { Id: body.chests[0].Id } }),
    ]) {
      assert.equal(reply.statusCode, 402);
      assert.equal(reply.data.addedRewards, undefined);
    }
    assert.equal((await rest(s, 'purchase_from_inventory', { userId, method: 'POST', body: { Id: 'chest-none' } })).statusCode, 404);
    assert.equal((await rest(s, 'purchase_from_inventory', { userId, method: 'POST', body: {} })).statusCode, 400);
    const shop = (await rest(s, 'get_user_shop', { userId })).data;
    assert.equal(shop.key, 2);
    assert.equal(shop.inventory.filter((item) => item.Reward.Type === 2).length, 1);
    const { body: after } = await s.control('POST', 'inventory', { userId });
    assert.equal(after.grants.length, 0);
  });

  await t.test('the control API refuses a chest of no rarity', async () => {
    const userId = await newPlayer(s);
    const reply = await s.control('POST', 'inventory', { userId, chests: [{ rarity: 9 }] });
    assert.equal(reply.status, 400);
  });
});
