#!/usr/bin/env node
'use strict';
// Node's own fetch as the reference for our HTTP client: sequential GET
// round trips on one kept-alive connection against the local game server
// (its REST "ping" unless another URL is given). Prints one JSON line.
//
//   node http-fetch-bench.js --url http://127.0.0.1:<port>/api/v1/ping
//     [--count 5000] [--warmup 500] [--timeout-ms 120000]
const { options, nowNs, elapsedUs, latency, deadline, fail, report } = require('./stats');

const opts = options({ url: null, count: 5000, warmup: 500, 'timeout-ms': 120000 });

async function run(count) {
  const samples = new Float64Array(count);
  for (let i = 0; i < count; i += 1) {
    const start = nowNs();
    const res = await fetch(opts.url);
    await res.text();
    samples[i] = elapsedUs(start);
    if (!res.ok) fail(`GET ${opts.url} answered HTTP ${res.status}`);
  }
  return samples;
}

async function main() {
  deadline(opts['timeout-ms']);
  await run(opts.warmup);
  report({ client: 'node-fetch', node: process.version, undici: process.versions.undici, url: opts.url, ...latency(await run(opts.count)) });
}

main().catch((err) => fail(`GET ${opts.url}: ${err.cause?.message ?? err.message}`));
