'use strict';
// Command-line options of the local game server.
const { parseArgs } = require('node:util');
const fs = require('node:fs');

const USAGE = `usage: node server.js [options]
  --port N              port to listen on (0: a free port; default 0)
  --port-file PATH      also write the bound port to PATH
  --host H              loopback address to listen on (default 127.0.0.1)
  --tls-cert PATH       serve HTTPS and WSS with this certificate (PEM) ...
  --tls-key PATH        ... and this private key (PEM)
  --api-path P          REST API path prefix, ending in "/" (default /api/v1/)
  --environment-path P  path of the environment document (default /environment.json)
  --ping-interval MS    Engine.IO ping interval (default 25000)
  --ping-timeout MS     Engine.IO ping timeout (default 20000)
  --max-payload BYTES   largest accepted message or request body (default 1000000)
  --transports LIST     Engine.IO transports offered, comma-separated
                        (default polling,websocket; "polling" refuses upgrades)
  --max-lifetime S      exit after S seconds (0: never; a guard against
                        servers left behind by an interrupted test run)
  --auto-match          put every player who signs in into a match with the bot
  --turn-ms MS          length of a turn (default 30000)
  --bot-delay-ms MS     how long the bot thinks before its word (default 1500)
  --quiet               log only warnings and errors
  --help                show this text`;

const DEFAULTS = {
  port: 0,
  portFile: null,
  host: '127.0.0.1',
  tlsCert: null,
  tlsKey: null,
  apiPath: '/api/v1/',
  environmentPath: '/environment.json',
  pingInterval: 25000,
  pingTimeout: 20000,
  maxPayload: 1e6,
  maxLifetime: 0,
  transports: 'polling,websocket',
  autoMatch: false,
  turnMs: 30000,
  botDelayMs: 1500,
  quiet: false,
};

const TRANSPORTS = ['polling', 'websocket'];

function isLoopbackHost(host) {
  return host === 'localhost' || host === '::1' || /^127\.\d{1,3}\.\d{1,3}\.\d{1,3}$/.test(host);
}

function integer(name, text, min, max) {
  if (!/^\d+$/.test(String(text))) throw new Error(`--${name} must be a whole number, got "${text}"`);
  const value = Number(text);
  if (value < min || value > max) throw new Error(`--${name} must be between ${min} and ${max}, got ${value}`);
  return value;
}

// Checks and completes a configuration (from the command line or from a test).
function normalise(config) {
  const c = { ...DEFAULTS, ...config };
  if (!isLoopbackHost(c.host)) throw new Error(`--host must be a loopback address (127.x.x.x, ::1 or localhost), got "${c.host}"`);
  c.port = integer('port', c.port, 0, 65535);
  c.pingInterval = integer('ping-interval', c.pingInterval, 1, 3600000);
  c.pingTimeout = integer('ping-timeout', c.pingTimeout, 1, 3600000);
  c.maxPayload = integer('max-payload', c.maxPayload, 1, 1 << 30);
  c.turnMs = integer('turn-ms', c.turnMs, 1000, 3600000);
  c.botDelayMs = integer('bot-delay-ms', c.botDelayMs, 0, 3600000);
  c.autoMatch = Boolean(c.autoMatch);
  c.maxLifetime = integer('max-lifetime', c.maxLifetime, 0, 7 * 24 * 3600);
  c.transports = Array.isArray(c.transports) ? c.transports : String(c.transports).split(',').filter(Boolean);
  if (c.transports.length === 0 || c.transports.some((name) => !TRANSPORTS.includes(name))) {
    throw new Error(`--transports must list some of ${TRANSPORTS.join(', ')}`);
  }
  for (const key of ['apiPath', 'environmentPath']) {
    if (typeof c[key] !== 'string' || !c[key].startsWith('/')) throw new Error(`${key} must start with "/"`);
  }
  if (!c.apiPath.endsWith('/')) throw new Error('--api-path must end with "/"');
  if (c.apiPath.startsWith('/control/') || c.apiPath.startsWith('/socket.io/')) throw new Error('--api-path clashes with a reserved path');
  if (Boolean(c.tlsCert) !== Boolean(c.tlsKey)) throw new Error('--tls-cert and --tls-key go together');
  if (c.tlsCert) {
    c.tls = { cert: fs.readFileSync(c.tlsCert), key: fs.readFileSync(c.tlsKey) };
  }
  return c;
}

function parseCommandLine(argv) {
  const { values } = parseArgs({
    args: argv,
    strict: true,
    options: {
      port: { type: 'string' },
      'port-file': { type: 'string' },
      host: { type: 'string' },
      'tls-cert': { type: 'string' },
      'tls-key': { type: 'string' },
      'api-path': { type: 'string' },
      'environment-path': { type: 'string' },
      'ping-interval': { type: 'string' },
      'ping-timeout': { type: 'string' },
      'max-payload': { type: 'string' },
      'max-lifetime': { type: 'string' },
      transports: { type: 'string' },
      'auto-match': { type: 'boolean' },
      'turn-ms': { type: 'string' },
      'bot-delay-ms': { type: 'string' },
      quiet: { type: 'boolean' },
      help: { type: 'boolean' },
    },
  });
  if (values.help) return { help: true };
  const config = {};
  for (const [name, value] of Object.entries(values)) {
    const key = name.replace(/-([a-z])/g, (_, letter) => letter.toUpperCase());
    config[key] = value;
  }
  return normalise(config);
}

module.exports = { USAGE, DEFAULTS, normalise, parseCommandLine, isLoopbackHost };
