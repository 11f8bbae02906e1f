'use strict';
// Driver of bench/boot/run.sh: starts the program again and again against
// the server at --url, times each start to the line the first panel logs,
// reads the program's resident memory then, and stops it. Then measures the
// server's replies to the boot's requests with a Node client: the
// environment document, the REST ping and the player's tournament record,
// and a Socket.IO connection with the same request.
const fs = require('node:fs');
const path = require('node:path');
const { performance } = require('node:perf_hooks');
const { parseArgs, median, runProgramUntil } = require('../common/program-runs');

const args = parseArgs();
const runs = Number(args.runs || 10);
const url = args.url;
const program = args.program;
const FIRST_PANEL = 'Loading panel shown';
const { io } = require(path.join(__dirname, '../../devserver/node_modules/socket.io-client'));

function residentKb(pid) {
  const status = fs.readFileSync(`/proc/${pid}/status`, 'utf8');
  return Number(/VmRSS:\s+(\d+)/.exec(status)[1]);
}

function bootOnce(connection) {
  const started = performance.now();
  return runProgramUntil({
    program,
    url,
    connection,
    watch: (text, now, child) => (text.includes(FIRST_PANEL) ? { ms: now - started, rssKb: residentKb(child.pid) } : undefined),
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
