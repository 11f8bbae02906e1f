'use strict';
// The cosmetics operations on both transports: the owned cosmetics inside
// get_user_shop and the equip request update_cosmetic.
const test = require('node:test');
const assert = require('node:assert/strict');
const { startServer, clientOpener, rest, ask } = require('./helpers');

const equipped = (list) => list.map((item) => ({ RewardType: 3, Value: item }));

test('cosmetics', async (t) => {
  const s = await startServer();
  t.after(() => s.close());
  const open = clientOpener(t, s.base);
  const newPlayer = async () => (await rest(s, 'sign_in', { userId: 'NewUser', method: 'POST' })).data.user;

  await t.test('the shop lists what the player wears among more owned cosmetics', async () => {
    const user = await newPlayer();
    const { data } = await rest(s, 'get_user_shop', { userId: user.userId });
    const owned = data.ownedCosmetics.map((r) => r.Value);
    for (const worn of user.cosmetic.map((r) => r.Value)) {
      assert.ok(owned.some((o) => o.Type === worn.Type && o.Index === worn.Index), JSON.stringify(worn));
    }
    assert.ok(owned.length > user.cosmetic.length);
    assert.ok(data.ownedCosmetics.every((r) => r.RewardType === 3 && r.Type === 3));
  });

  await t.test('an owned list is equipped on either transport and answered with the user', async () => {
    const user = await newPlayer();
    const socket = await open({ userId: user.userId });
    const worn = user.cosmetic.map((r) => r.Value);
    const withEye2 = [...worn.filter((i) => i.Type !== 0), { Type: 0, Rarity: 1, Index: 2 }];
    const viaSocket = await ask(socket, 'UpdateCosmetic', equipped(withEye2));
    assert.equal(viaSocket.statusCode, 200);
    assert.deepEqual(viaSocket.data.cosmetic.map((r) => r.Value), withEye2);
    const viaRest = await rest(s, 'update_cosmetic', { userId: user.userId, method: 'POST', body: equipped(worn) });
    assert.equal(viaRest.statusCode, 200);
    assert.equal(viaRest.data.userId, user.userId);
    const { accounts } = (await s.control('GET', 'accounts')).body;
    assert.deepEqual(accounts.find((a) => a.userId === user.userId).cosmetic, worn, 'the record holds the last list');
  });

  await t.test('a list naming an unowned cosmetic, two of a slot or a malformed entry is refused', async () => {
    const user = await newPlayer();
    const worn = user.cosmetic.map((r) => r.Value);
    const cases = [
      equipped([...worn.filter((i) => i.Type !== 2), { Type: 2, Rarity: 2, Index: 7 }]),
      equipped([...worn, { Type: 0, Rarity: 0, Index: 0 }]),
      [{ RewardType: 0, Value: 5 }],
      { not: 'a list' },
    ];
    for (const body of cases) {
      const reply = await rest(s, 'update_cosmetic', { userId: user.userId, method: 'POST', body });
      assert.equal(reply.statusCode, 400, JSON.stringify(body));
    }
    const { data } = await rest(s, 'sign_in', { userId: user.userId, method: 'POST' });
    assert.deepEqual(data.user.cosmetic.map((r) => r.Value), worn);
  });
});
