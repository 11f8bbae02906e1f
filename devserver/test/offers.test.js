'use strict';
// Special offers: the player's offers on both transports, set through the
// control API, and an offer bought with a fake store proof, granted once
// per store token.
const test = require('node:test');
const assert = require('node:assert/strict');
const { startServer, clientOpener, rest, ask } = require('./helpers');

async function newPlayer(s) {
  const { data } = await rest(s, 'sign_in', { userId: 'NewUser', method: 'POST' });
  return data.user.userId;
}

test('get_user_special_offer serves the shipped pair until the control API sets others', async (t) => {
  const s = await startServer();
  t.after(() => s.close());
  const open = clientOpener(t, s.base);
  const userId = await newPlayer(s);
  const shipped = await rest(s, 'get_user_special_offer', { userId });
  assert.equal(shipped.statusCode, 200);
  assert.equal(shipped.data.userId, userId);
  assert.deepEqual(shipped.data.activeOffers.map((offer) => [offer.id, offer.value]), [['offer-silver-pack', 3], ['offer-gold-pack', 5]]);
  for (const offer of shipped.data.activeOffers) {
    assert.equal(offer.price.Currency, 2);
    assert.match(offer.price.Value, /^[^-_]+-\d+$/);
    assert.ok(Date.parse(offer.endDate) > Date.now());
  }
  const one = [{ ...shipped.data.activeOffers[1], id: 'only' }];
  await s.control('POST', 'offers', { userId, offers: one });
  const socket = await open({ userId });
  const set = await ask(socket, 'GetUserSpecialOffer', '');
  assert.deepEqual(set.data.activeOffers.map((offer) => offer.id), ['only']);
  await s.control('POST', 'offers', { userId, offers: [] });
  assert.deepEqual((await rest(s, 'get_user_special_offer', { userId })).data.activeOffers, []);
  await s.control('POST', 'offers', { userId, offers: null });
  assert.equal((await rest(s, 'get_user_special_offer', { userId })).data.activeOffers.length, 2);
});

test('an offer is granted on the fake store proof of its product, once per token', async (t) => {
  const s = await startServer();
  t.after(() => s.close());
  const userId = await newPlayer(s);
  const { data: before } = await rest(s, 'get_user_shop', { userId });
  const placeholder = '0f0e0d0c-0000-4000-8000-0000000000af';
  const token = `fakestore-${placeholder}`;
  const proof = (extra = {}) => ({
    PurchaseTokenPlaceHolder: placeholder,
    OfferId: 'offer-gold-pack',
    MarketPlace: 1,
    PurchaseToken: token,
    PurchaseData: JSON.stringify({ productId: 'offergold-149000', purchaseToken: token }),
    DataSignature: 'fakesignature',
    ...extra,
  });
  const cases = [
    ['another product', { PurchaseData: JSON.stringify({ productId: 'offersilver-79000', purchaseToken: token }) }, 403],
    ['an unknown offer', { OfferId: 'offer-none' }, 404],
    ['no offer id', { OfferId: '' }, 400],
  ];
  for (const [name, extra, status] of cases) {
    const refused = await rest(s, 'purchase_shop_item', { userId, method: 'POST', body: proof(extra) });
    assert.equal(refused.statusCode, status, name);
  }
  const first = await rest(s, 'purchase_shop_item', { userId, method: 'POST', body: proof() });
  assert.equal(first.statusCode, 200);
  assert.equal(first.data.sku, 'offergold-149000');
  assert.equal(first.data.addedRewards.length, 3);
  assert.equal(first.data.userShop.coin, before.coin + 5000);
  assert.equal(first.data.userShop.key, before.key + 30);
  const again = await rest(s, 'purchase_shop_item', { userId, method: 'POST', body: proof() });
  assert.equal(again.statusCode, 200);
  assert.deepEqual(again.data.addedRewards, []);
  assert.equal(again.data.userShop.coin, before.coin + 5000);
  const { body } = await s.control('POST', 'offers', {});
  assert.deepEqual(body.offers.grants, { [token]: { offerId: 'offer-gold-pack', userId, count: 2 } });
  const { body: chests } = await s.control('POST', 'inventory', { userId });
  assert.ok(chests.chests.some((chest) => chest.rarity === 2), 'the legendary chest joined the inventory');
});
