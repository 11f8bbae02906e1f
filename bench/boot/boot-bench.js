'use strict';
// Driver of bench/boot/run.sh: starts the program again and again against
// the server at --url, times each start to the line the first panel logs,
// reads the program's resident memory then, and stops it. Then measures the
// server's replies to the boot's requests with a Node client: the
// environment document, the REST ping and the player's tournament record,
// and a Socket.IO connection with the same request.
const { spawn } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { performance } = require('node:perf_hooks');

const args = Object.fromEntries(
  process.argv.slice(2).reduce((pairs, a, i, all) => (a.startsWith('--') ? [...pairs, [a.slice(2), all[i + 1]]] : pairs), []));
const runs = Number(args.runs || 10);
const url = args.url;
const program = args.program;
const FIRST_PANEL = 'Loading panel shown';
const LIMIT_MS = 20000;
const { io } = require(path.join(__dirname, '../../devserver/node_modules/socket.io-client'));

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

function residentKb(pid) {
  const status = fs.readFileSync(`/proc/${pid}/status`, 'utf8');
  return Number(/VmRSS:\s+(\d+)/.exec(status)[1]);
}

function bootOnce(connection) {
  const data = fs.mkdtempSync(path.join(os.tmpdir(), 'tw-boot-bench-'));
  return new Promise((resolve, reject) => {
    const started = performance.now();
    const child = spawn(program, ['--headless', '--environment', 'Local', '--connection', connection,
      '--env-url', `${url}/environment.json`, '--data-dir', data], { stdio: ['ignore', 'ignore', 'pipe'] });
    let text = '';
    let done = false;
    let exited = false;
    const timer = setTimeout(() => finish(new Error(`no first panel within ${LIMIT_MS} ms:\n${text}`)), LIMIT_MS);
    function settle(error, result) {
      fs.rmSync(data, { recursive: true, force: true });
      if (error) reject(error); else resolve(result);
    }
    function finish(error, result) {
      if (done) return;
      done = true;
      clearTimeout(timer);
      if (exited) return settle(error, result);
      child.once('exit', () => settle(error, result));
      child.kill('SIGTERM');
    }
    child.on('exit', (code) => {
      exited = true;
      finish(new Error(`the program ended (status ${code}) before its first panel:\n${text}`));
    });
    child.stderr.on('data', (chunk) => {
      text += chunk;
      if (!done && text.includes(FIRST_PANEL)) {
        const ms = performance.now() - started;
        finish(null, { ms, rssKb: residentKb(child.pid) });
      }
    });
    child.on('error', (e) => finish(e));
  });
}

async function timed(fn) {
  const started = performance.now();
  await fn();
  return performance.now() - started;
}

async function serverReplies(connection) {
  const env = await (await fetch(`${url}/environment.json`)).json();
  const local = env.local;
  const api = `${local.address}:${local.port}${local.api_end_point}`;
  let total = await timed(async () => { await (await fetch(`${url}/environment.json`)).text(); });
  const rest = async () => {
    await (await fetch(`${api}ping`)).text();
    await (await fetch(`${api}get_user_tournament`)).text();
  };
  const socket = () => new Promise((resolve, reject) => {
    const s = io(`${local.address}:${local.port}`, { query: { userId: 'NewUser' }, reconnection: false, timeout: 5000 });
    s.on('connect', () => { s.disconnect(); resolve(); });
    s.on('connect_error', reject);
  });
  if (connection !== 'Rest') total += await timed(socket);
  if (connection !== 'Socket') total += await timed(rest);
  return total;
}

async function main() {
  const report = {};
  for (const connection of ['Socket', 'Rest', 'RestAndSocket']) {
    await bootOnce(connection);  // warm-up (page cache, server JIT)
    const boots = [];
    const servers = [];
    for (let i = 0; i < runs; i++) {
      boots.push(await bootOnce(connection));
      servers.push(await serverReplies(connection));
    }
    const bootMs = median(boots.map((b) => b.ms));
    const serverMs = median(servers);
    const rssMb = Math.max(...boots.map((b) => b.rssKb)) / 1024;
    report[connection] = { boot_ms: +bootMs.toFixed(1), server_replies_ms: +serverMs.toFixed(1),
      client_share_ms: +(bootMs - serverMs).toFixed(1), max_rss_mb: +rssMb.toFixed(1) };
  }
  console.log(JSON.stringify({ runs, report }));
  for (const [connection, r] of Object.entries(report)) {
    const share = r.client_share_ms < 150 ? 'met' : 'NOT met';
    const rss = r.max_rss_mb < 40 ? 'met' : 'NOT met';
    console.log(`${connection}: boot ${r.boot_ms} ms, server replies ${r.server_replies_ms} ms, client's share ` +
      `${r.client_share_ms} ms (goal < 150 ms ${share}); resident memory ${r.max_rss_mb} MB (goal < 40 MB ${rss})`);
  }
}

main().catch((e) => { console.error(e.message); process.exit(1); });
