'use strict';
// The knockout cup's operations on both transports: the settings (and their
// absence), coin and key tickets charged in their own currency, the store
// proof checked against the fake store's token and granted once, and the
// control API's cup states.
const test = require('node:test');
const assert = require('node:assert/strict');
const { startServer, clientOpener, rest, ask } = require('./helpers');

async function newPlayer(s) {
  const { data } = await rest(s, 'sign_in', { userId: 'NewUser', method: 'POST' });
  return data.user.userId;
}

const buy = (s, userId, body) => rest(s, 'purchase_knockout_ticket', { userId, method: 'POST', body });

test('knockout cup', async (t) => {
  const s = await startServer();
  t.after(() => s.close());
  const open = clientOpener(t, s.base);

  await t.test('settings on both transports, and none once the control API removes them', async () => {
    const userId = await newPlayer(s);
    const socket = await open({ userId });
    for (const reply of [await ask(socket, 'GetKnockoutData'), await rest(s, 'get_knockout_data', { userId })]) {
      assert.equal(reply.statusCode, 200);
      assert.equal(reply.data.knockoutData.maxLossTolerance, 3);
      assert.deepEqual(reply.data.knockoutData.knockoutTickets.map((t) => [t.ticketType, t.price.Currency]), [[0, 0], [1, 1], [2, 2]]);
    }
    await s.control('POST', 'knockout', { settings: null });
    const { data } = await rest(s, 'get_knockout_data', { userId });
    assert.equal('knockoutData' in data, false);
    await s.control('POST', 'knockout', { reset: true });
  });

  await t.test('coin and key tickets are charged in their own currency, refused when short', async () => {
    const cases = [
      { type: 0, coin: 199, key: 0, status: 402 },
      { type: 0, coin: 200, key: 0, status: 200, coinAfter: 0, keyAfter: 0, tolerance: 2 },
      { type: 1, coin: 1000, key: 4, status: 402 },
      { type: 1, coin: 1000, key: 5, status: 200, coinAfter: 1000, keyAfter: 0, tolerance: 3 },
    ];
    for (const c of cases) {
      const userId = await newPlayer(s);
      await s.control('POST', 'player', { userId, coin: c.coin, key: c.key });
      const reply = await buy(s, userId, { TicketType: c.type, PurchaseTokenPlaceholder: null });
      assert.equal(reply.statusCode, c.status, JSON.stringify(c));
      if (c.status !== 200) continue;
      const cup = reply.data.userTournament.knockoutTournament;
      assert.equal(cup.hasActiveTicket, true);
      assert.equal(cup.activeTicketType, c.type);
      assert.equal(cup.maxLossTolerance, c.tolerance);
      assert.deepEqual([reply.data.userShop.coin, reply.data.userShop.key], [c.coinAfter, c.keyAfter]);
      // The tournament record shows the ticket too, and a second ticket is refused.
      const record = await rest(s, 'get_user_tournament', { userId });
      assert.equal(record.data.userTournament.knockoutTournament.hasActiveTicket, true);
      assert.equal((await buy(s, userId, { TicketType: c.type })).statusCode, 409);
    }
  });

  await t.test('the Emergency store proof is checked against the fake store token and granted once', async () => {
    const userId = await newPlayer(s);
    const sku = 'tarnwick_knockout_emergency-29000';
    await s.control('POST', 'knockout', { userId, state: { hasActiveTicket: false, activeTicketType: 0, losses: 2, maxLossTolerance: 2 } });
    const placeholder = 'c0ffee00-0000-4000-8000-000000000001';
    const opened = await rest(s, 'initiate_purchase', {
      userId,
      method: 'POST',
      body: { PurchaseTokenPlaceHolder: placeholder, TicketType: 2, MarketPlace: 1 },
    });
    assert.equal(opened.statusCode, 200);
    const proof = (token, productId = sku) => ({
      TicketType: 2,
      PurchaseTokenPlaceHolder: placeholder,
      PurchaseToken: token,
      PurchaseData: JSON.stringify({ productId, purchaseToken: token }),
      DataSignature: 'sig',
    });
    assert.equal((await buy(s, userId, proof('forged-token'))).statusCode, 403);
    assert.equal((await buy(s, userId, proof(`fakestore-${placeholder}`, 'other-1000'))).statusCode, 403);
    const granted = await buy(s, userId, proof(`fakestore-${placeholder}`));
    assert.equal(granted.statusCode, 200);
    assert.equal(granted.data.userTournament.knockoutTournament.hasActiveTicket, true);
    assert.equal(granted.data.userTournament.knockoutTournament.maxLossTolerance, 3);
    // The same proof again, over the socket: 200, and no second grant.
    const socket = await open({ userId });
    const again = await ask(socket, 'PurchaseKnockoutTicket', proof(`fakestore-${placeholder}`));
    assert.equal(again.statusCode, 200);
    assert.equal(again.data.userTournament.knockoutTournament.maxLossTolerance, 3);
    const { knockout } = (await s.control('POST', 'knockout', { userId })).body;
    assert.equal(knockout.state.ticketPurchaseNumber, 1);
    assert.equal(knockout.grants[`fakestore-${placeholder}`], 2);
  });

  await t.test('the Emergency ticket is refused unless a Silver holder is out of losses', async () => {
    const userId = await newPlayer(s);
    await s.control('POST', 'knockout', { settings: { maxLossTolerance: 3, knockoutTickets: [
      { ticketType: 2, price: { Currency: 0, Value: '500' }, lossTolerance: 3, recoverFromLoss: false },
    ] } });
    await s.control('POST', 'player', { userId, coin: 600 });
    for (const state of [{ activeTicketType: 1, losses: 3, maxLossTolerance: 3 }, { activeTicketType: 0, losses: 2, maxLossTolerance: 3 }]) {
      await s.control('POST', 'knockout', { userId, state });
      assert.equal((await buy(s, userId, { TicketType: 2, PurchaseToken: '' })).statusCode, 409);
    }
    await s.control('POST', 'knockout', { userId, state: { activeTicketType: 0, losses: 3, maxLossTolerance: 3 } });
    const reply = await buy(s, userId, { TicketType: 2, PurchaseToken: '' });
    assert.equal(reply.statusCode, 200);
    assert.equal(reply.data.userShop.coin, 100);
    assert.equal(reply.data.userTournament.knockoutTournament.maxLossTolerance, 5);
    await s.control('POST', 'knockout', { reset: true });
  });
});
