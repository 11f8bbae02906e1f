'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const { startServer, call } = require('./helpers');

test('environment document', async (t) => {
  const s = await startServer();
  t.after(() => s.close());
  const url = `${s.base}/environment.json`;

  await t.test('every entry points at this server by default', async () => {
    const { status, body } = await call(url);
    assert.equal(status, 200);
    for (const name of ['dev', 'prod', 'local']) {
      assert.deepEqual(body[name], {
        version: '1.0.0',
        status: 'online',
        address: 'http://127.0.0.1',
        port: String(s.server.port()),
        api_end_point: '/api/v1/',
      });
    }
    // The address, port and API path joined as the client joins them reach the REST API.
    const { local } = body;
    const ping = await call(`${local.address}:${local.port}${local.api_end_point}ping`);
    assert.equal(ping.body.statusCode, 200);
  });

  await t.test('a patch changes and removes members; reset restores the default', async () => {
    const patched = await s.control('PATCH', 'environment', { local: { status: 'maintenance', version: null }, dev: null, extra: 1 });
    assert.equal(patched.status, 200);
    const { body } = await call(url);
    assert.equal(body.local.status, 'maintenance');
    assert.equal('version' in body.local, false);
    assert.equal('dev' in body, false);
    assert.equal(body.prod.status, 'online');
    assert.equal(body.extra, 1);
    await s.control('DELETE', 'environment');
    assert.equal((await call(url)).body.local.status, 'online');
  });

  await t.test('a replacement is served verbatim, even when it is not JSON, and then cannot be patched', async () => {
    await s.control('PUT', 'environment', '{"local": broken');
    const { status, text } = await call(url);
    assert.equal(status, 200);
    assert.equal(text, '{"local": broken');
    const patch = await s.control('PATCH', 'environment', { local: { status: 'offline' } });
    assert.equal(patch.status, 400);
    assert.match(patch.body.error, /not JSON/);
    await s.control('DELETE', 'environment');
  });

  await t.test('POST environment makes the same changes for GET-and-POST clients', async () => {
    let r = await s.control('POST', 'environment', { patch: { local: { version: '1.4.2', status: 'Maintenance' } } });
    assert.equal(r.status, 200);
    assert.deepEqual([(await call(url)).body.local.version, (await call(url)).body.local.status], ['1.4.2', 'Maintenance']);
    r = await s.control('POST', 'environment', { text: '[1, 2]' });
    assert.equal((await call(url)).text, '[1, 2]');
    r = await s.control('POST', 'environment', { reset: true });
    assert.equal((await call(url)).body.local.version, '1.0.0');
    for (const bad of [[], { reset: true, text: 'x' }, {}, { text: 5 }]) {
      r = await s.control('POST', 'environment', bad);
      assert.equal(r.status, 400, JSON.stringify(bad));
    }
  });

  await t.test('an HTTP error fault answers the document request once', async () => {
    await s.control('POST', 'faults', { transport: 'environment', action: 'http-status', httpStatus: 503, body: 'down', count: 1 });
    const failed = await call(url);
    assert.deepEqual([failed.status, failed.text], [503, 'down']);
    assert.equal((await call(url)).status, 200);
  });
});
