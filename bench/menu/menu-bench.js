'use strict';
// Driver of bench/menu/run.sh: starts the program again and again against
// the server at --url as a new player outside the home region (every
// tutorial counts as passed, so the loading panel routes to the main menu),
// times from the sign-in reply's handling to the menu's "loaded" line, and
// stops it. Then measures, with a Node client over REST, the server's
// replies to the menu's requests on their critical path: the wallet then the
// tournament record, the fees then the end-of-match rewards, beside the
// active tournaments, the verification state and the win streak.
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
const ROUTED = 'onGoingGame =>';
const LOADED = 'Main menu loaded: every data request answered';
const LIMIT_MS = 20000;
const GOAL_MS = 100;

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

function menuOnce(connection) {
  const data = fs.mkdtempSync(path.join(os.tmpdir(), 'tw-menu-bench-'));
  return new Promise((resolve, reject) => {
    const child = spawn(program, ['--headless', '--environment', 'Local', '--connection', connection,
      '--env-url', `${url}/environment.json`, '--data-dir', data], {
      stdio: ['ignore', 'ignore', 'pipe'],
      env: { ...process.env, TZ: 'Europe/Paris' },
    });
    let text = '';
    let routedAt = null;
    let done = false;
    let exited = false;
    const timer = setTimeout(() => finish(new Error(`no loaded main menu within ${LIMIT_MS} ms:\n${text.slice(-4000)}`)), LIMIT_MS);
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
      finish(new Error(`the program ended (status ${code}) before the loaded main menu:\n${text.slice(-4000)}`));
    });
    child.stderr.on('data', (chunk) => {
      const now = performance.now();
      text += chunk;
      if (routedAt === null && text.includes(ROUTED)) routedAt = now;
      if (!done && routedAt !== null && text.includes(LOADED)) finish(null, now - routedAt);
    });
    child.on('error', (e) => finish(e));
  });
}

async function serverCriticalPath() {
  const env = await (await fetch(`${url}/environment.json`)).json();
  const local = env.local;
  const api = `${local.address}:${local.port}${local.api_end_point}`;
  const signIn = await (await fetch(`${api}sign_in`, { method: 'POST', headers: { userId: 'NewUser', gameversion: '1.0.0' } })).json();
  const userId = JSON.parse(signIn.response).user.userId;
  const get = (endpoint) => fetch(`${api}${endpoint}`, { headers: { userId, gameversion: '1.0.0' } }).then((r) => r.text());
  const started = performance.now();
  await Promise.all([
    get('get_user_shop').then(() => get('get_user_tournament')),
    get('match_make_entrance_fee').then(() => get('get_endgame_rewards')),
    get('get_active_tournament'),
    get('is_phone_verified'),
    get('get_win_streak'),
  ]);
  return performance.now() - started;
}

async function main() {
  const lines = [];
  for (const connection of ['Rest', 'Socket', 'RestAndSocket']) {
    await menuOnce(connection);  // warm-up: caches, the server's first requests
    const times = [];
    for (let i = 0; i < runs; i++) times.push(await menuOnce(connection));
    const server = [];
    for (let i = 0; i < runs; i++) server.push(await serverCriticalPath());
    const ms = median(times);
    const serverMs = median(server);
    const own = Math.max(0, ms - serverMs);
    lines.push(`${connection}: routing to loaded menu ${ms.toFixed(1)} ms (median of ${runs}), ` +
      `server replies ${serverMs.toFixed(1)} ms, client's own share ${own.toFixed(1)} ms ` +
      (own < GOAL_MS ? `(goal < ${GOAL_MS} ms met)` : `(goal < ${GOAL_MS} ms NOT met)`));
  }
  console.log(lines.join('\n'));
}

main().catch((e) => {
  console.error(e.message);
  process.exit(1);
});
