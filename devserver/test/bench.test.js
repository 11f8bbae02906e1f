'use strict';
// The bench clients, run with small counts: they print one JSON line of figures.
const test = require('node:test');
const assert = require('node:assert/strict');
const { execFile } = require('node:child_process');
const path = require('node:path');
const { startServer } = require('./helpers');

function runBench(script, args) {
  return new Promise((resolve, reject) => {
    execFile(process.execPath, [path.join(__dirname, '..', 'bench', script), ...args], { timeout: 20000 }, (err, stdout, stderr) => {
      if (err) reject(new Error(`${script} failed: ${stderr}`));
      else resolve(stdout);
    });
  });
}

function assertLatency(figures, count) {
  assert.equal(figures.count, count);
  for (const key of ['p50_us', 'p99_us', 'mean_us', 'min_us', 'max_us']) assert.ok(figures[key] > 0, key);
  assert.ok(figures.min_us <= figures.p50_us && figures.p50_us <= figures.p99_us && figures.p99_us <= figures.max_us);
}

test('bench clients', async (t) => {
  const s = await startServer();
  t.after(() => s.close());

  await t.test('socket.io-client: sequential and pipelined acknowledged messages', async () => {
    const out = await runBench('socketio-client-bench.js', ['--url', s.base, '--count', '50', '--warmup', '5', '--pipelined', '200']);
    assert.equal(out.split('\n').length, 2, 'one line');
    const figures = JSON.parse(out);
    assert.equal(figures.client, 'socket.io-client');
    assertLatency(figures.sequential, 50);
    assert.equal(figures.pipelined.count, 200);
    assert.ok(figures.pipelined.msgs_per_sec > 0);
    assert.ok(figures.pipelined.cpu_us > 0 && figures.pipelined.cpu_us_per_msg > 0);
  });

  await t.test('fetch: GET round trips', async () => {
    const figures = JSON.parse(await runBench('http-fetch-bench.js', ['--url', s.api('ping'), '--count', '50', '--warmup', '5']));
    assert.equal(figures.client, 'node-fetch');
    assertLatency(figures, 50);
  });
});
