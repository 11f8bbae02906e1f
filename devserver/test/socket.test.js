'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const { startServer, clientOpener, once, call } = require('./helpers');

test('the Engine.IO handshake carries the heartbeat, payload and transport options', async (t) => {
  const cases = [
    { config: {}, expected: { upgrades: ['websocket'], pingInterval: 25000, pingTimeout: 20000, maxPayload: 1000000 } },
    {
      config: { transports: 'polling', pingInterval: 300, pingTimeout: 200, maxPayload: 5000 },
      expected: { upgrades: [], pingInterval: 300, pingTimeout: 200, maxPayload: 5000 },
    },
  ];
  for (const c of cases) {
    const s = await startServer(c.config);
    t.after(() => s.close());
    const { text } = await call(`${s.base}/socket.io/?EIO=4&transport=polling&userId=raw`);
    assert.equal(text[0], '0', 'an Engine.IO open packet');
    const { upgrades, pingInterval, pingTimeout, maxPayload } = JSON.parse(text.slice(1));
    assert.deepEqual({ upgrades, pingInterval, pingTimeout, maxPayload }, c.expected, JSON.stringify(c.config));
  }
});

test('Socket.IO endpoint', async (t) => {
  const s = await startServer();
  t.after(() => s.close());
  const open = clientOpener(t, s.base);

  await t.test('the handshake query and header are listed per player, also over polling', async () => {
    await open({ userId: 'NewUser', gameversion: '1.4.2' });
    await open({ userId: 'p-polling', gameversion: '2.0.0', transports: ['polling'] });
    const { players } = (await s.control('GET', 'players')).body;
    const byUser = Object.fromEntries(players.map((p) => [p.userId, p]));
    assert.equal(byUser.NewUser.gameVersion, '1.4.2');
    assert.equal(byUser.NewUser.transport, 'websocket');
    assert.equal(byUser['p-polling'].gameVersion, '2.0.0');
    assert.equal(byUser['p-polling'].transport, 'polling');
    assert.equal(byUser['p-polling'].headers.gameversion, '2.0.0');
  });

  await t.test('Ping is answered with a Pong envelope', async () => {
    const socket = await open({ userId: 'pinger' });
    const pong = once(socket, 'Pong');
    socket.emit('Ping');
    const [reply] = await pong;
    assert.deepEqual(reply, { statusCode: 200, eventName: 'Pong', response: '"pong"' });
  });

  await t.test('Echo emits the text back in an envelope, and acknowledges when asked', async () => {
    const socket = await open({ userId: 'echoer' });
    const text = JSON.stringify({ word: 'سلام دنیا', digits: '۱۲۳' });
    const emitted = once(socket, 'Echo');
    socket.emit('Echo', text);
    assert.deepEqual((await emitted)[0], { statusCode: 200, eventName: 'Echo', response: text });

    const both = once(socket, 'Echo');
    const ack = await socket.timeout(3000).emitWithAck('Echo', '');
    assert.deepEqual(ack, { statusCode: 200, eventName: 'Echo', response: '' });
    assert.deepEqual((await both)[0], ack);
  });

  await t.test('BenchEcho only acknowledges, with the argument as it came', async () => {
    const socket = await open({ userId: 'bench' });
    let emitted = false;
    socket.on('BenchEcho', () => (emitted = true));
    assert.equal(await socket.timeout(3000).emitWithAck('BenchEcho', 'x'), 'x');
    assert.equal(emitted, false);
  });

  await t.test('an unknown event acknowledges a 404 envelope', async () => {
    const socket = await open({ userId: 'lost' });
    const ack = await socket.timeout(3000).emitWithAck('NoSuchEvent', '{}');
    assert.equal(ack.statusCode, 404);
    assert.equal(ack.eventName, 'NoSuchEvent');
  });

  await t.test('socket faults drop or delay replies', async () => {
    const socket = await open({ userId: 'faulty' });
    await s.control('POST', 'faults', { transport: 'socket', name: 'Echo', action: 'drop', count: 1 });
    await assert.rejects(socket.timeout(300).emitWithAck('Echo', 'a'));
    await s.control('POST', 'faults', { transport: 'socket', name: '*', action: 'delay', ms: 200, count: 1 });
    const started = Date.now();
    assert.equal((await socket.timeout(3000).emitWithAck('Echo', 'b')).response, 'b');
    assert.ok(Date.now() - started >= 180);
  });
});
