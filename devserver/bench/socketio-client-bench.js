#!/usr/bin/env node
'use strict';
// The official Socket.IO client as the reference for our own: over a
// WebSocket to the local game server, (a) sequential acknowledged round
// trips of a small payload (p50 and p99), (b) pipelined acknowledged
// messages (all emitted at once) per second, and the process's own CPU time
// (user plus system) per message while they run. The server answers the event
// "BenchEcho" by acknowledging with the argument it got. Prints one JSON line.
//
//   node socketio-client-bench.js --url http://127.0.0.1:<port>
//     [--count 5000] [--warmup 500] [--pipelined 20000]
//     [--payload '<one string argument>'] [--timeout-ms 120000]
const { io } = require('socket.io-client');
const { version } = require('socket.io-client/package.json');
const { options, nowNs, elapsedUs, latency, deadline, fail, report } = require('./stats');

const DEFAULT_PAYLOAD = JSON.stringify({ word: 'سلام', row: 1 });

const opts = options({
  url: null,
  count: 5000,
  warmup: 500,
  pipelined: 20000,
  payload: DEFAULT_PAYLOAD,
  event: 'BenchEcho',
  'timeout-ms': 120000,
});

const roundTrip = (socket) => socket.timeout(10000).emitWithAck(opts.event, opts.payload);

async function sequential(socket, count) {
  const samples = new Float64Array(count);
  for (let i = 0; i < count; i += 1) {
    const start = nowNs();
    const answer = await roundTrip(socket);
    samples[i] = elapsedUs(start);
    if (answer !== opts.payload) fail(`acknowledgement ${i} carried ${JSON.stringify(answer)}`);
  }
  return samples;
}

function pipelined(socket, count) {
  return new Promise((resolve) => {
    let acked = 0;
    const cpuStart = process.cpuUsage();
    const start = nowNs();
    const onAck = (answer) => {
      if (answer !== opts.payload) fail(`a pipelined acknowledgement carried ${JSON.stringify(answer)}`);
      acked += 1;
      if (acked === count) {
        const seconds = elapsedUs(start) / 1e6;
        const cpu = process.cpuUsage(cpuStart);
        const cpuUs = cpu.user + cpu.system;
        resolve({
          count,
          seconds: Number(seconds.toFixed(4)),
          msgs_per_sec: Math.round(count / seconds),
          cpu_us: cpuUs,
          cpu_us_per_msg: Math.round((cpuUs / count) * 100) / 100,
        });
      }
    };
    for (let i = 0; i < count; i += 1) socket.emit(opts.event, opts.payload, onAck);
  });
}

async function main() {
  deadline(opts['timeout-ms']);
  const socket = io(opts.url, {
    transports: ['websocket'],
    query: { userId: 'bench' },
    extraHeaders: { gameversion: '1.0.0' },
    reconnection: false,
    timeout: 10000,
  });
  await new Promise((resolve, reject) => {
    socket.once('connect', resolve);
    socket.once('connect_error', (err) => reject(new Error(`cannot connect to ${opts.url}: ${err.message}`)));
  });
  await sequential(socket, opts.warmup);
  const figures = {
    client: 'socket.io-client',
    version,
    node: process.version,
    event: opts.event,
    payload_bytes: Buffer.byteLength(opts.payload),
    sequential: latency(await sequential(socket, opts.count)),
    pipelined: await pipelined(socket, opts.pipelined),
  };
  socket.disconnect();
  report(figures);
}

main().catch((err) => fail(err.message));
