'use strict';
// Shared parts of the bench clients: options, timing, percentiles, output.
const { parseArgs } = require('node:util');

// Parses --name value options; `defaults` maps names to default values (numbers
// are parsed as whole numbers, null marks a required text).
function options(defaults) {
  const { values } = parseArgs({
    args: process.argv.slice(2),
    strict: true,
    options: Object.fromEntries(Object.keys(defaults).map((name) => [name, { type: 'string' }])),
  });
  const out = {};
  for (const [name, fallback] of Object.entries(defaults)) {
    const given = values[name];
    if (given === undefined && fallback === null) fail(`--${name} is required`);
    if (typeof fallback === 'number') {
      const value = given === undefined ? fallback : Number(given);
      if (!Number.isInteger(value) || value < 0) fail(`--${name} must be a whole number`);
      out[name] = value;
    } else {
      out[name] = given ?? fallback;
    }
  }
  return out;
}

const nowNs = () => process.hrtime.bigint();
const elapsedUs = (startNs) => Number(nowNs() - startNs) / 1000;

// Latency figures in microseconds (nearest-rank percentiles).
function latency(samplesUs) {
  const sorted = Float64Array.from(samplesUs).sort();
  const rank = (p) => sorted[Math.max(0, Math.ceil(p * sorted.length) - 1)];
  const sum = sorted.reduce((a, b) => a + b, 0);
  return {
    count: sorted.length,
    p50_us: round(rank(0.5)),
    p99_us: round(rank(0.99)),
    mean_us: round(sum / sorted.length),
    min_us: round(sorted[0]),
    max_us: round(sorted[sorted.length - 1]),
  };
}

const round = (value) => Math.round(value * 10) / 10;

// Ends the process if the run is not over within `ms`.
function deadline(ms) {
  setTimeout(() => fail(`not finished within ${ms} ms`), ms).unref();
}

function fail(message) {
  process.stderr.write(`${process.argv[1]}: ${message}\n`);
  process.exit(1);
}

function report(figures) {
  process.stdout.write(`${JSON.stringify(figures)}\n`);
}

module.exports = { options, nowNs, elapsedUs, latency, deadline, fail, report };
