'use strict';
// The shop's POWER items and their purchase with coins or keys on both
// transports: the charge in the price's currency, the owned power-ups it
// grows, the refusals, and a purchase sent on both transports charged once.
const test = require('node:test');
const assert = require('node:assert/strict');
const { startServer, clientOpener, rest, ask } = require('./helpers');

async function newPlayer(s) {
  const { data } = await rest(s, 'sign_in', { userId: 'NewUser', method: 'POST' });
  return data.user.userId;
}

const buy = (ShopItemId, extra = {}) => ({ ShopItemId, MarketPlace: 0, PurchaseToken: null, PurchaseData: null, DataSignature: null, ...extra });
const wallet = async (s, userId) => {
  const { data } = await rest(s, 'get_user_shop', { userId });
  return { coin: data.coin, key: data.key };
};

test('the shop serves one POWER item per ability and rarity', async (t) => {
  const s = await startServer();
  t.after(() => s.close());
  const userId = await newPlayer(s);
  const { data } = await rest(s, 'get_shop_items', { userId });
  const powers = data.shopItems.filter((item) => item.Category === 6);
  assert.equal(powers.length, 12);
  const pairs = new Set(powers.map((item) => `${item.Reward.Value.Ability}-${item.Reward.Value.Rarity}`));
  assert.equal(pairs.size, 12);
  for (const item of powers) {
    assert.equal(item.Reward.Type, 4);
    assert.equal(item.MarketPlace, 0);
    assert.match(item.Price.Value, /^\d+$/);
  }
  const heal = powers.filter((item) => item.Reward.Value.Ability === 2).map((item) => [item.Price.Currency, item.Price.Value]);
  assert.deepEqual(heal, [[0, '100'], [0, '200'], [0, '300']]);
  assert.ok(powers.some((item) => item.Price.Currency === 1), 'some power-up is sold for keys');
});

test('purchase_shop_item', async (t) => {
  const s = await startServer();
  t.after(() => s.close());
  const open = clientOpener(t, s.base);

  await t.test('charges the price in its currency and grows the owned power-ups, on both transports', async () => {
    const userId = await newPlayer(s);
    await s.control('PUT', 'player', { userId, coin: 250, key: 2 });
    const socket = await open({ userId });
    const rare = await ask(socket, 'PurchaseShopItem', buy('power-heal-rare'));
    assert.equal(rare.statusCode, 200);
    const { userShop, addedRewards, ...powerUpReply } = rare.data;
    assert.deepEqual(powerUpReply, { ShopItemId: 'power-heal-rare', coin: 50, key: 2, ownedPowerUps: { 2: { rarities: { 1: 1 } } } });
    assert.deepEqual([userShop.coin, userShop.key], [50, 2], 'the shop page reads the new wallet');
    assert.deepEqual(addedRewards.map((reward) => reward.Value), [{ Ability: 2, Rarity: 1 }]);
    const keys = await rest(s, 'purchase_shop_item', { userId, method: 'POST', body: buy('power-hide-word-legendary') });
    assert.equal(keys.statusCode, 402, 'three keys are more than two');
    assert.equal(keys.data.key, 2);
    const hide = await rest(s, 'purchase_shop_item', { userId, method: 'POST', body: buy('power-hide-word-rare') });
    assert.equal(hide.statusCode, 200);
    assert.deepEqual(hide.data.ownedPowerUps, { 2: { rarities: { 1: 1 } }, 3: { rarities: { 1: 1 } } });
    assert.deepEqual(await wallet(s, userId), { coin: 50, key: 0 });
  });

  await t.test('a balance equal to the price pays it; one below is refused and charges nothing', async () => {
    const userId = await newPlayer(s);
    await s.control('PUT', 'player', { userId, coin: 99 });
    const refused = await rest(s, 'purchase_shop_item', { userId, method: 'POST', body: buy('power-key-limiter-common') });
    assert.equal(refused.statusCode, 402);
    await s.control('PUT', 'player', { userId, coin: 100 });
    const paid = await rest(s, 'purchase_shop_item', { userId, method: 'POST', body: buy('power-key-limiter-common') });
    assert.equal(paid.statusCode, 200);
    assert.equal(paid.data.coin, 0);
  });

  await t.test('refuses what it does not sell here', async () => {
    const userId = await newPlayer(s);
    const cases = [
      [{}, 400],
      [buy(''), 400],
      [buy('power-heal-common', { MarketPlace: 1 }), 400],
      [buy('no-such-item'), 404],
      [buy('coin-pack-small'), 400],
    ];
    for (const [body, status] of cases) {
      const reply = await rest(s, 'purchase_shop_item', { userId, method: 'POST', body });
      assert.equal(reply.statusCode, status, JSON.stringify(body));
    }
    assert.deepEqual(await wallet(s, userId), { coin: 500, key: 3 });
  });

  await t.test('the same purchase on both transports is charged once; a second one is charged again', async () => {
    const userId = await newPlayer(s);
    const socket = await open({ userId });
    const both = () =>
      Promise.all([
        ask(socket, 'PurchaseShopItem', buy('power-heal-common')),
        rest(s, 'purchase_shop_item', { userId, method: 'POST', body: buy('power-heal-common') }),
      ]);
    const first = await both();
    assert.deepEqual(first.map((reply) => [reply.statusCode, reply.data.coin]), [[200, 400], [200, 400]]);
    assert.deepEqual(first[1].data.ownedPowerUps, { 2: { rarities: { 0: 1 } } });
    const second = await both();
    assert.deepEqual(second.map((reply) => reply.data.coin), [300, 300]);
    assert.deepEqual(second[0].data.ownedPowerUps, { 2: { rarities: { 0: 2 } } });
  });
});

test('a store-priced pack is granted on the fake store proof, once per token', async (t) => {
  const s = await startServer();
  t.after(() => s.close());
  const userId = await newPlayer(s);
  const { data } = await rest(s, 'get_shop_items', { userId });
  const pack = data.shopItems.find((item) => item.Id === 'coin-pack-small');
  assert.equal(pack.Price.Currency, 2);
  assert.match(pack.Price.Value, /^[^-_]+-\d+$/, 'a store product id "name-price"');
  const before = await wallet(s, userId);
  const placeholder = '0f0e0d0c-0000-4000-8000-000000000001';
  const token = `fakestore-${placeholder}`;
  const proof = (extra = {}) =>
    buy('coin-pack-small', {
      MarketPlace: 1,
      PurchaseTokenPlaceHolder: placeholder,
      PurchaseToken: token,
      PurchaseData: JSON.stringify({ productId: pack.Price.Value, purchaseToken: token }),
      DataSignature: 'fakesignature',
      ...extra,
    });
  const forged = await rest(s, 'purchase_shop_item', { userId, method: 'POST', body: proof({ PurchaseToken: 'fakestore-other' }) });
  assert.equal(forged.statusCode, 403);
  for (let i = 0; i < 2; i++) {
    const paid = await rest(s, 'purchase_shop_item', { userId, method: 'POST', body: proof() });
    assert.equal(paid.statusCode, 200);
    assert.equal(paid.data.sku, pack.Price.Value);
    assert.equal(paid.data.userShop.coin, before.coin + 500);
  }
  const { body } = await s.control('POST', 'store', {});
  assert.deepEqual(body.store.grants, { [token]: 2 });
  assert.deepEqual(await wallet(s, userId), { coin: before.coin + 500, key: before.key });
});

test('zarin_pal_sku_details lists every store-priced item in Rials', async (t) => {
  const s = await startServer();
  t.after(() => s.close());
  const userId = await newPlayer(s);
  const { statusCode, data } = await rest(s, 'zarin_pal_sku_details', { userId });
  assert.equal(statusCode, 200);
  assert.deepEqual(data.Result['coin-pack-small'].SKU, 'coinsmall-49000');
  assert.equal(data.Result['coin-pack-small'].Price, 490000);
  assert.equal(Object.keys(data.Result).length, 2);
});
