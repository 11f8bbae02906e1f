'use strict';
// Checks a server started by scripts/devserver-start through the files it
// left in the state dir: the port and url files, the pid, and that the
// environment document leads to the REST API. Exits non-zero on a mismatch.
const fs = require('node:fs');
const path = require('node:path');
const assert = require('node:assert/strict');

async function main(stateDir) {
  const read = (name) => fs.readFileSync(path.join(stateDir, name), 'utf8').trim();
  const port = read('port');
  const url = read('url');
  const pid = Number(read('pid'));
  assert.equal(url, `http://127.0.0.1:${port}`);
  assert.ok(fs.statSync(path.join(stateDir, 'restart')).mode & 0o100, 'the restart script is executable');

  const get = async (target) => {
    const res = await fetch(target, { signal: AbortSignal.timeout(5000) });
    assert.equal(res.status, 200, target);
    return res.json();
  };
  const health = await get(`${url}/control/health`);
  assert.deepEqual([health.pid, String(health.port)], [pid, port]);
  const { local } = await get(`${url}/environment.json`);
  const ping = await get(`${local.address}:${local.port}${local.api_end_point}ping`);
  assert.deepEqual([ping.statusCode, ping.eventName], [200, 'ping']);
}

main(process.argv[2]).then(
  () => console.log('fixture check passed'),
  (err) => {
    console.error(`fixture check failed: ${err.stack ?? err}`);
    process.exit(1);
  },
);
