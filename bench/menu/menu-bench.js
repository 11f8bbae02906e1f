'use strict';
// Driver of bench/menu/run.sh: starts the program again and again against
// the server at --url as a new player outside the home region (every
// tutorial counts as passed, so the loading panel routes to the main menu),
// times from the sign-in reply's handling to the menu's "loaded" line, and
// stops it. Then measures, with a Node client over REST, the server's
// replies to the menu's requests on their critical path: the wallet then the
// tournament record, the fees then the end-of-match rewards, beside the
// active tournaments, the verification state and the win streak.
const { performance } = require('node:perf_hooks');
const { parseArgs, median, runProgramUntil } = require('../common/program-runs');

const args = parseArgs();
const runs = Number(args.runs || 10);
const url = args.url;
const program = args.program;
const ROUTED = 'onGoingGame =>';
const LOADED = 'Main menu loaded: every data request answered';
const GOAL_MS = 100;

function menuOnce(connection) {
  let routedAt = null;
  return runProgramUntil({
    program,
    url,
    connection,
    env: { TZ: 'Europe/Paris' },
    watch: (text, now) => {
      if (routedAt === null && text.includes(ROUTED)) routedAt = now;
      return routedAt !== null && text.includes(LOADED) ? now - routedAt : undefined;
    },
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
