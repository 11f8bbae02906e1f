'use strict';
// Shared by the Node drivers of the program benchmarks: their command-line
// arguments, the median, and one run of the program against the local game
// server, headless in a data folder of its own, watched on its log until a
// caller's test gives a result (then the program is stopped).
const { spawn } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { performance } = require('node:perf_hooks');

// "--name value" pairs as an object.
function parseArgs(argv = process.argv.slice(2)) {
  return Object.fromEntries(
    argv.reduce((pairs, a, i, all) => (a.startsWith('--') ? [...pairs, [a.slice(2), all[i + 1]]] : pairs), []));
}

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

// Runs `program` in `connection` against `url`; `watch(log, now, child)` is
// called with the whole log so far on every chunk and returns a result to
// end the run, or undefined to go on. Rejects after `limitMs`, or when the
// program ends first.
function runProgramUntil({ program, url, connection, env = {}, limitMs = 20000, watch }) {
  const data = fs.mkdtempSync(path.join(os.tmpdir(), 'tw-program-bench-'));
  return new Promise((resolve, reject) => {
    const child = spawn(program, ['--headless', '--environment', 'Local', '--connection', connection,
      '--env-url', `${url}/environment.json`, '--data-dir', data], {
      stdio: ['ignore', 'ignore', 'pipe'],
      env: { ...process.env, ...env },
    });
    let text = '';
    let done = false;
    let exited = false;
    const timer = setTimeout(() => finish(new Error(`no result within ${limitMs} ms:\n${text.slice(-4000)}`)), limitMs);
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
      finish(new Error(`the program ended (status ${code}) before a result:\n${text.slice(-4000)}`));
    });
    child.stderr.on('data', (chunk) => {
      const now = performance.now();
      text += chunk;
      if (done) return;
      const result = watch(text, now, child);
      if (result !== undefined) finish(null, result);
    });
    child.on('error', (e) => finish(e));
  });
}

module.exports = { parseArgs, median, runProgramUntil };
