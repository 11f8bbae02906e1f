'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const { startServer, clientOpener, once, eventually, call, rest, ask } = require('./helpers');

test('control API', async (t) => {
  const s = await startServer();
  t.after(() => s.close());
  const open = clientOpener(t, s.base);

  await t.test('push delivers an envelope to the players of one userId, with or without an acknowledgement', async () => {
    const target = await open({ userId: 'p1' });
    const other = await open({ userId: 'p2' });
    let otherGot = false;
    other.on('EndGame', () => (otherGot = true));
    const envelope = { statusCode: 200, eventName: 'EndGame', response: '{"winner":"p1"}' };

    const received = once(target, 'EndGame');
    const plain = await s.control('POST', 'push', { userId: 'p1', event: 'EndGame', envelope });
    assert.deepEqual(plain.body, { delivered: 1 });
    assert.deepEqual((await received)[0], envelope);

    target.once('GameCreated', (_envelope, ack) => ack());
    const acked = await s.control('POST', 'push', { userId: 'p1', event: 'GameCreated', envelope, ack: true });
    assert.deepEqual(acked.body.acks.map((a) => a.acked), [true]);

    // A listener that does not acknowledge: the push reports the time-out.
    target.once('CastEmoji', () => {});
    const unacked = await s.control('POST', 'push', { userId: 'p1', event: 'CastEmoji', args: ['x'], ack: true, ackTimeoutMs: 200 });
    assert.deepEqual(unacked.body.acks.map((a) => a.acked), [false]);
    assert.equal(otherGot, false);

    assert.equal((await s.control('POST', 'push', { userId: 'p1' })).status, 400);
    assert.equal((await s.control('POST', 'push', { event: 'EndGame', envelope })).status, 400);
  });

  await t.test('the operation log keeps each player\'s calls on both transports with their bodies', async () => {
    await s.control('DELETE', 'operations');
    const socket = await open({ userId: 'op-1' });
    await ask(socket, 'Echo', ['ک', 'ت']);
    await rest(s, 'echo', { userId: 'op-1', method: 'POST', body: ['ا', 'ب'] });
    await rest(s, 'ping', { userId: 'op-2' });
    const mine = (await s.control('POST', 'operations', { userId: 'op-1' })).body.operations;
    assert.deepEqual(
      mine.map(({ transport, name, method, body }) => ({ transport, name, method, body })),
      [
        { transport: 'socket', name: 'Echo', method: null, body: '["ک","ت"]' },
        { transport: 'rest', name: 'echo', method: 'POST', body: '["ا","ب"]' },
      ],
    );
    assert.equal((await s.control('GET', 'operations')).body.operations.length, 3);
    await s.control('POST', 'operations/clear', { userId: 'op-1' });
    assert.deepEqual((await s.control('POST', 'operations', { userId: 'op-1' })).body.operations, []);
    assert.equal((await s.control('POST', 'operations', { userId: 'op-2' })).body.operations.length, 1);
    assert.equal((await s.control('POST', 'operations', { userId: 7 })).status, 400);
  });

  await t.test('disconnect modes give the client its reasons', async () => {
    const cases = [
      { mode: 'server', reason: 'io server disconnect', reconnects: false },
      { mode: 'transport', reason: 'transport close', reconnects: true },
      { mode: 'cut', reason: /^transport (close|error)$/, reconnects: true },
    ];
    for (const c of cases) {
      const userId = `d-${c.mode}`;
      const socket = await open({ userId });
      const disconnected = once(socket, 'disconnect');
      const reply = await s.control('POST', 'disconnect', { userId, mode: c.mode });
      assert.deepEqual(reply.body, { closed: 1 }, c.mode);
      const [reason] = await disconnected;
      if (c.reason instanceof RegExp) assert.match(reason, c.reason, c.mode);
      else assert.equal(reason, c.reason, c.mode);
      if (c.reconnects) await once(socket, 'connect');
      else assert.equal(socket.active, false, c.mode);
    }
  });

  await t.test('the next handshake shows a changed query', async () => {
    await s.control('DELETE', 'handshakes');
    const socket = await open({ userId: 'NewUser' });
    socket.io.opts.query.userId = 'signed-up-42';
    const reconnected = once(socket, 'connect');
    await s.control('POST', 'disconnect', { socketId: socket.id, mode: 'transport' });
    await reconnected;
    const { handshakes } = (await s.control('GET', 'handshakes')).body;
    assert.deepEqual(handshakes.map((h) => h.userId), ['NewUser', 'signed-up-42']);
  });

  await t.test('raw writes one WebSocket message past the encoders', async () => {
    const socket = await open({ userId: 'raw' });
    const got = once(socket, 'Anything');
    const reply = await s.control('POST', 'raw', { userId: 'raw', text: '42["Anything","سلام"]' });
    assert.deepEqual(reply.body, { sent: 1, skipped: 0 });
    assert.deepEqual(await got, ['سلام']);
  });

  await t.test('restart drops connections and listens again on the same port', async () => {
    const socket = await open({ userId: 'r1' });
    const port = s.server.port();
    const disconnected = once(socket, 'disconnect');
    const reply = await s.control('POST', 'restart', { downMs: 300 });
    assert.deepEqual(reply.body, { restarting: true, port, downMs: 300 });
    assert.equal((await disconnected)[0], 'transport close');
    await once(socket, 'connect', 5000);
    assert.equal(s.server.port(), port);
    assert.equal((await call(s.api('ping'))).status, 200);
  });

  await t.test('exit answers, then calls the exit hook', async () => {
    const reply = await s.control('POST', 'exit', { code: 3 });
    assert.deepEqual(reply.body, { exiting: true, code: 3 });
    await eventually(() => s.exits.length === 1);
    assert.deepEqual(s.exits, [3]);
  });
});
