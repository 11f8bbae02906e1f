'use strict';
// Power-ups in a match: the use request charges, records and refuses with
// the state body; the bot's scripted uses reach the player by push and poll.
const test = require('node:test');
const assert = require('node:assert/strict');
const { startServer, clientOpener, once, eventually, rest } = require('./helpers');

async function matchWithBot(t, settings = {}) {
  const s = await startServer();
  t.after(() => s.close());
  await s.control('POST', 'games', { word: 'کتاب', botWords: [], matchDelayMs: 0, botDelayMs: 60000, ...settings });
  const userId = (await rest(s, 'sign_in', { userId: 'NewUser', method: 'POST' })).data.user.userId;
  await rest(s, 'match_make_request', { userId, method: 'POST', body: { GameMode: 1, Difficulty: 0 } });
  await eventually(async () => (await rest(s, 'match_make_ready', { userId })).statusCode === 302);
  const game = async () => (await s.control('GET', 'games')).body.games.find((g) => g.players.some((p) => p.userId === userId));
  return { s, userId, game };
}

const use = (s, userId, body) => rest(s, 'use_power_up', { userId, method: 'POST', body });

test('a use is charged, recorded with its turn and effect, and refused with the state body', async (t) => {
  const { s, userId, game } = await matchWithBot(t, { botWords: ['دریا', 'زمین', 'ماهی'], botDelayMs: 300 });
  const me = (g) => g.players.find((p) => p.userId === userId);
  const playersTurn = (turnNumber) =>
    eventually(async () => {
      const g = await game();
      return g.turnNumber === turnNumber && g.currentTurnUserId === userId;
    });
  // One heart left: the player's turns run out twice; the bot plays a word.
  for (const turn of [1, 3]) {
    await playersTurn(turn);
    await s.control('POST', 'games/expire-turn', { userId });
  }
  await playersTurn(5);
  assert.equal(me(await game()).health, 1);

  const coins = async () => (await s.control('GET', 'accounts')).body.accounts.find((a) => a.userId === userId).coin;
  const before = await coins();
  const healed = await use(s, userId, { ability: 2, rarity: 0 });
  assert.equal(healed.statusCode, 200);
  assert.deepEqual(healed.data.usedPowers, [{ ability: 2, rarity: 0, turnNumber: 5, effect: 1 }]);
  assert.equal(me(await game()).health, 2);
  assert.equal(await coins(), before - 100, 'a common heal costs 100 coins');
  const state = await rest(s, 'get_user_power_up', { userId });
  assert.deepEqual(state.data.usedPowers, healed.data.usedPowers);

  const refusals = [
    [{ ability: 2, rarity: 0 }, 409, 'a second heal in the same turn'],
    [{ ability: 9, rarity: 0 }, 400, 'no such ability'],
  ];
  for (const [body, statusCode, what] of refusals) {
    const reply = await use(s, userId, body);
    assert.equal(reply.statusCode, statusCode, what);
    assert.deepEqual(reply.data.usedPowers, healed.data.usedPowers, `${what}: the state body`);
  }
  await s.control('POST', 'player', { userId, coin: 50 });
  await s.control('POST', 'games/expire-turn', { userId });
  const outOfTurn = await use(s, userId, { ability: 2, rarity: 0 });
  assert.equal(outOfTurn.statusCode, 403, 'the bot\'s turn');
  await playersTurn(7);
  const short = await use(s, userId, { ability: 2, rarity: 0 });
  assert.equal(short.statusCode, 402, '50 coins for 100');
  assert.equal(short.data.usedPowers.length, 1);

  // A heal bought before its use is spent by the use, not paid a second time.
  await s.control('POST', 'player', { userId, coin: 100 });
  const body = { ShopItemId: 'power-heal-common', MarketPlace: 0, PurchaseToken: null, PurchaseData: null, DataSignature: null };
  assert.equal((await rest(s, 'purchase_shop_item', { userId, method: 'POST', body })).statusCode, 200);
  assert.equal(await coins(), 0);
  const spent = await use(s, userId, { ability: 2, rarity: 0 });
  assert.equal(spent.statusCode, 200, 'the owned heal pays for the use');
  assert.equal(await coins(), 0);
  assert.deepEqual(spent.data.ownedPowerUps, { 2: { rarities: { 0: 0 } } });
});

test("the bot's scripted uses are pushed and polled with the server's effects", async (t) => {
  const { s, userId } = await matchWithBot(t);
  const open = clientOpener(t, s.base);
  const socket = await open({ userId });
  const refused = await s.control('POST', 'games/opponent-power-up', { userId, ability: 'HIDE_WORD' });
  assert.equal(refused.status, 400, "the player's own turn");
  await s.control('POST', 'games/expire-turn', { userId });

  const pushed = once(socket, 'OpponentUsedPowerUp');
  const limiter = await s.control('POST', 'games/opponent-power-up', { userId, ability: 'KEY_LIMITER', rarity: 1 });
  assert.equal(limiter.status, 200, JSON.stringify(limiter.body));
  const [envelope] = await pushed;
  const list = JSON.parse(envelope.response);
  assert.equal(list.length, 1);
  assert.equal(list[0].turnNumber, 2);
  assert.equal(list[0].effect.length, 3);
  assert.ok(list[0].effect.every((letter) => ![...'کتاب'].includes(letter)), 'letters outside the word');

  await s.control('POST', 'games/opponent-power-up', { userId, ability: 3, rarity: 0 });
  const polled = await rest(s, 'game_play_massive_data', { userId });
  const uses = JSON.parse(polled.data.get_opponent_used_power_ups.response);
  assert.deepEqual(uses.map((u) => [u.ability, u.turnNumber]), [[0, 2], [3, 2]]);
  assert.deepEqual(JSON.parse(polled.data.get_user_power_up.response).usedPowers, []);
});
