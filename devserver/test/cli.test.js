'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const { spawn, execFileSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const https = require('node:https');
const { startServer, connect, once } = require('./helpers');

const SERVER = path.join(__dirname, '..', 'server.js');

// Runs the command line; resolves {code, stdout, stderr, child, listening}
// where listening resolves with the port once "LISTENING <port>" appears.
function run(args) {
  const child = spawn(process.execPath, [SERVER, ...args], { stdio: ['ignore', 'pipe', 'pipe'] });
  let stdout = '';
  let stderr = '';
  child.stderr.on('data', (chunk) => (stderr += chunk));
  const listening = new Promise((resolve) => {
    child.stdout.on('data', (chunk) => {
      stdout += chunk;
      const match = /^LISTENING (\d+)\n/.exec(stdout);
      if (match) resolve(Number(match[1]));
    });
  });
  const exited = new Promise((resolve) => child.on('exit', (code, signal) => resolve({ code, signal, stdout, stderr })));
  const timer = setTimeout(() => child.kill('SIGKILL'), 10000);
  exited.then(() => clearTimeout(timer));
  return { child, listening, exited };
}

test('command line', async (t) => {
  await t.test('prints LISTENING with the bound port, writes the port file and stops on SIGTERM', async () => {
    const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'devserver-cli-'));
    t.after(() => fs.rmSync(dir, { recursive: true, force: true }));
    const portFile = path.join(dir, 'port');
    const server = run(['--port', '0', '--port-file', portFile, '--quiet']);
    const port = await server.listening;
    assert.ok(port > 0);
    assert.equal(fs.readFileSync(portFile, 'utf8'), `${port}\n`);
    const reply = await fetch(`http://127.0.0.1:${port}/api/v1/ping`);
    assert.equal(reply.status, 200);
    server.child.kill('SIGTERM');
    const { code, stdout } = await server.exited;
    assert.equal(code, 0);
    assert.equal(stdout, `LISTENING ${port}\n`);
  });

  await t.test('refuses bad options with exit code 2', async () => {
    const cases = [
      ['--host', '0.0.0.0'],
      ['--host', '192.168.1.5'],
      ['--api-path', '/api/v1'],
      ['--port', 'http'],
      ['--tls-cert', 'only-cert.pem'],
      ['--transports', 'websocket,carrier-pigeon'],
      ['--no-such-option'],
    ];
    for (const args of cases) {
      const { code, stderr } = await run(args).exited;
      assert.equal(code, 2, args.join(' '));
      assert.match(stderr, /^devserver: /, args.join(' '));
    }
  });
});

test('TLS: HTTPS and WSS with a given certificate', async (t) => {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'devserver-tls-'));
  t.after(() => fs.rmSync(dir, { recursive: true, force: true }));
  const cert = path.join(dir, 'cert.pem');
  const key = path.join(dir, 'key.pem');
  try {
    execFileSync('openssl', ['req', '-x509', '-newkey', 'ec', '-pkeyopt', 'ec_paramgen_curve:prime256v1', '-nodes',
      '-keyout', key, '-out', cert, '-days', '1', '-subj', '/CN=127.0.0.1', '-addext', 'subjectAltName=IP:127.0.0.1'],
    { stdio: 'ignore' });
  } catch {
    t.skip('openssl is not available');
    return;
  }
  const s = await startServer({ tlsCert: cert, tlsKey: key });
  t.after(() => s.close());
  const ca = fs.readFileSync(cert);

  const get = (url, options) =>
    new Promise((resolve, reject) => {
      https.get(url, { timeout: 3000, ...options }, (res) => {
        let text = '';
        res.on('data', (chunk) => (text += chunk));
        res.on('end', () => resolve(JSON.parse(text)));
      }).on('error', reject);
    });

  const doc = await get(`${s.base}/environment.json`, { ca });
  assert.equal(doc.local.address, 'https://127.0.0.1');
  assert.equal((await get(s.api('ping'), { ca })).statusCode, 200);
  await assert.rejects(get(s.api('ping'), {}), /self[- ]signed/);

  const socket = await connect(s.base, { userId: 'tls', ca });
  t.after(() => socket.disconnect());
  const echoed = once(socket, 'Echo');
  socket.emit('Echo', '"wss"');
  assert.equal((await echoed)[0].response, '"wss"');
});
