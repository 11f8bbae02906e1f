'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const http = require('node:http');
const { startServer, call } = require('./helpers');

// A raw request that keeps duplicate headers (given as name, value, name,
// value, ...) and reuses `agent`'s connections.
function request(url, { method = 'GET', headers = [], body = '', agent } = {}) {
  return new Promise((resolve, reject) => {
    // With raw headers node adds neither Host nor Content-Length itself.
    const rawHeaders = ['Host', new URL(url).host, 'Content-Length', String(Buffer.byteLength(body)), ...headers];
    const req = http.request(url, { method, headers: rawHeaders, agent, timeout: 3000 }, (res) => {
      const chunks = [];
      res.on('data', (chunk) => chunks.push(chunk));
      res.on('end', () => resolve({ status: res.statusCode, body: JSON.parse(Buffer.concat(chunks).toString('utf8')) }));
    });
    req.on('timeout', () => req.destroy(new Error('timed out')));
    req.on('error', reject);
    req.end(body);
  });
}

test('REST API', async (t) => {
  const s = await startServer({ maxPayload: 1000 });
  t.after(() => s.close());

  await t.test('ping answers the envelope with its response as JSON text', async () => {
    const { status, headers, body } = await call(s.api('ping'));
    assert.equal(status, 200);
    assert.match(headers.get('content-type'), /^application\/json/);
    assert.deepEqual(Object.keys(body), ['statusCode', 'eventName', 'response']);
    assert.deepEqual([body.statusCode, body.eventName, JSON.parse(body.response)], [200, 'ping', 'pong']);
  });

  await t.test('echo returns body, query, identity headers and duplicate headers in order', async () => {
    const agent = new http.Agent({ keepAlive: true, maxSockets: 1 });
    t.after(() => agent.destroy());
    const body = JSON.stringify({ word: 'سلام', n: 1 });
    const headers = [
      ['Content-Type', 'application/json'],
      ['userId', 'player-7'],
      ['gameversion', '1.4.2'],
      ['X-Twice', 'a'],
      ['X-Twice', 'b'],
    ];
    const first = await request(s.api('echo?Category=2&x=%D8%B3'), { method: 'POST', headers: headers.flat(), body, agent });
    const echo = JSON.parse(first.body.response);
    assert.equal(echo.method, 'POST');
    assert.equal(echo.body, body);
    assert.deepEqual(echo.query, { Category: '2', x: 'س' });
    assert.deepEqual([echo.userId, echo.gameversion, echo.contentType], ['player-7', '1.4.2', 'application/json']);
    assert.deepEqual(echo.headers.filter(([name]) => name === 'X-Twice'), [['X-Twice', 'a'], ['X-Twice', 'b']]);

    // A GET may carry a body too; the kept-alive connection is reused.
    const second = await request(s.api('echo'), { body: '5', agent });
    const again = JSON.parse(second.body.response);
    assert.deepEqual([again.method, again.body, again.userId], ['GET', '5', null]);
    assert.equal(again.connection, echo.connection);
  });

  await t.test('errors answer an envelope with the HTTP status', async () => {
    const cases = [
      { name: 'unknown endpoint', url: s.api('no_such_thing'), method: 'GET', status: 404, eventName: 'no_such_thing' },
      { name: 'wrong method', url: s.api('ping'), method: 'POST', status: 405, eventName: 'ping' },
      { name: 'body above max payload', url: s.api('echo'), method: 'POST', body: 'x'.repeat(1001), status: 413, eventName: 'echo' },
    ];
    for (const c of cases) {
      const { status, body } = await call(c.url, c.method, c.body);
      assert.equal(status, c.status, c.name);
      assert.equal(body.statusCode, c.status, c.name);
      assert.equal(body.eventName, c.eventName, c.name);
      assert.equal(typeof JSON.parse(body.response).error, 'string', c.name);
    }
  });

  await t.test('faults: drop closes the connection, delay holds the reply, rules are used up', async () => {
    await s.control('POST', 'faults', { transport: 'rest', name: 'ping', action: 'drop', count: 1 });
    await s.control('POST', 'faults', { transport: 'rest', name: '*', action: 'delay', ms: 300, count: 1 });
    await assert.rejects(call(s.api('ping')));
    const started = Date.now();
    assert.equal((await call(s.api('ping'))).status, 200);
    assert.ok(Date.now() - started >= 280, 'the reply was delayed');
    assert.deepEqual((await s.control('GET', 'faults')).body.faults, []);
  });

  await t.test('a rule without a count stays until cleared, and bad rules are refused', async () => {
    await s.control('POST', 'faults', { transport: 'rest', name: 'echo', action: 'http-status', httpStatus: 500, body: 'x' });
    assert.equal((await call(s.api('echo'))).status, 500);
    assert.equal((await call(s.api('echo'))).status, 500);
    assert.equal((await call(s.api('ping'))).status, 200);
    await s.control('DELETE', 'faults');
    assert.equal((await call(s.api('echo'))).status, 200);
    // The POST form clears them as well.
    await s.control('POST', 'faults', { transport: 'rest', name: 'echo', action: 'http-status', httpStatus: 500, body: 'x' });
    assert.equal((await call(s.api('echo'))).status, 500);
    await s.control('POST', 'faults/clear', {});
    assert.equal((await call(s.api('echo'))).status, 200);
    // With a player's id it clears only that player's rules.
    await s.control('POST', 'faults', { transport: 'rest', name: 'echo', action: 'http-status', httpStatus: 500, body: 'x' });
    await s.control('POST', 'faults', { transport: 'rest', name: 'echo', userId: 'p1', action: 'http-status', httpStatus: 503, body: 'x' });
    await s.control('POST', 'faults/clear', { userId: 'p1' });
    assert.deepEqual((await s.control('GET', 'faults')).body.faults.map((f) => f.userId ?? null), [null]);
    await s.control('POST', 'faults/clear', {});

    for (const bad of [
      { action: 'explode' },
      { action: 'delay' },
      { action: 'delay', ms: 10, count: 0 },
      { transport: 'socket', action: 'http-status', httpStatus: 500 },
      { transport: 'carrier-pigeon', action: 'drop' },
    ]) {
      assert.equal((await s.control('POST', 'faults', bad)).status, 400, JSON.stringify(bad));
    }
  });

  await t.test('the request log holds headers and connection ids', async () => {
    await s.control('DELETE', 'requests');
    await request(s.api('ping'), { headers: ['userId', 'u-log'] });
    const { requests } = (await s.control('GET', 'requests')).body;
    assert.equal(requests.length, 1);
    assert.equal(requests[0].kind, 'rest');
    assert.deepEqual(requests[0].headers.find(([name]) => name === 'userId'), ['userId', 'u-log']);
  });
});
