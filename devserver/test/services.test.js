'use strict';
// The push gateway of the control API: a push sent to a player's registered
// token (or to a token) waits until the client's push stand-in takes it.
const test = require('node:test');
const assert = require('node:assert/strict');
const { startServer } = require('./helpers');

test('push gateway', async (t) => {
  const s = await startServer();
  t.after(() => s.close());

  await t.test('a push to a player waits for its token and is taken once', async () => {
    const userId = 'push-player-1';
    await s.control('POST', 'player', { userId });
    const refused = await s.control('POST', 'notifications', { userId, title: 'سلام', body: 'بیا بازی' });
    assert.equal(refused.status, 400, 'no token registered yet');
    await fetch(s.api('notification_status_data'), { headers: { userId, gameversion: '1.0.0', firebaseDeviceToken: 'tok-1' } });
    const sent = await s.control('POST', 'notifications', { userId, title: 'سلام', body: 'بیا بازی' });
    assert.equal(sent.status, 200);
    assert.equal(sent.body.notification.token, 'tok-1');
    await s.control('POST', 'notifications', { token: 'tok-1', title: 'جایزه', body: 'صندوقچه آماده است' });
    const taken = await s.control('POST', 'notifications/take', { token: 'tok-1' });
    assert.deepEqual(taken.body.pushes, [
      { title: 'سلام', body: 'بیا بازی' },
      { title: 'جایزه', body: 'صندوقچه آماده است' },
    ]);
    assert.deepEqual((await s.control('POST', 'notifications/take', { token: 'tok-1' })).body.pushes, []);
    const { notifications } = (await s.control('GET', 'notifications')).body;
    assert.equal(notifications.length, 2);
    assert.ok(notifications.every((n) => n.taken));
  });

  await t.test('bad requests are refused', async () => {
    assert.equal((await s.control('POST', 'notifications', { token: 'tok-2', title: 1, body: 'x' })).status, 400);
    assert.equal((await s.control('POST', 'notifications/take', {})).status, 400);
    assert.equal((await s.control('DELETE', 'notifications')).status, 200);
    assert.deepEqual((await s.control('GET', 'notifications')).body.notifications, []);
  });
});
