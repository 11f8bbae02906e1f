'use strict';
// Shared helpers of the server's self-tests: an in-process server on a free
// loopback port, JSON calls, and bounded waits for Socket.IO events.
const { DevServer } = require('../src/app');
const { io } = require('socket.io-client');

const WAIT_MS = 3000;

async function startServer(config = {}) {
  const lines = [];
  const exits = [];
  const server = new DevServer({ port: 0, ...config }, { log: captureLog(lines), onExit: (code) => exits.push(code) });
  await server.start();
  const base = server.url();
  return {
    server,
    base,
    lines,
    exits,
    api: (endpoint) => `${base}${server.config.apiPath}${endpoint}`,
    control: (method, path, body) => call(`${base}/control/${path}`, method, body),
    close: () => server.close(),
  };
}

function captureLog(lines) {
  return { info: (m) => lines.push(`info: ${m}`), warn: (m) => lines.push(`warning: ${m}`), error: (m) => lines.push(`error: ${m}`) };
}

// A JSON request; resolves to {status, body} with the body parsed when it is JSON.
async function call(url, method = 'GET', body) {
  const init = { method, signal: AbortSignal.timeout(WAIT_MS) };
  if (body !== undefined) init.body = typeof body === 'string' ? body : JSON.stringify(body);
  const res = await fetch(url, init);
  const text = await res.text();
  let parsed = text;
  try {
    parsed = JSON.parse(text);
  } catch {
    // not JSON: the text as is
  }
  return { status: res.status, headers: res.headers, body: parsed, text };
}

// A connected Socket.IO client (websocket only unless told otherwise).
async function connect(base, { userId = 'NewUser', gameversion = '1.0.0', ...options } = {}) {
  const socket = io(base, {
    transports: ['websocket'],
    query: { userId },
    extraHeaders: { gameversion },
    reconnectionDelay: 50,
    reconnectionDelayMax: 100,
    timeout: WAIT_MS,
    ...options,
  });
  await once(socket, 'connect');
  return socket;
}

// A function opening clients that are all disconnected when test `t` ends.
function clientOpener(t, base) {
  const sockets = [];
  t.after(() => sockets.forEach((socket) => socket.disconnect()));
  return async (options) => {
    const socket = await connect(base, options);
    sockets.push(socket);
    return socket;
  };
}

// Resolves with the arguments of the next `event` on `emitter`, or rejects
// after `ms`.
function once(emitter, event, ms = WAIT_MS) {
  return new Promise((resolve, reject) => {
    const timer = setTimeout(() => {
      emitter.off(event, listener);
      reject(new Error(`no "${event}" within ${ms} ms`));
    }, ms);
    const listener = (...args) => {
      clearTimeout(timer);
      resolve(args);
    };
    emitter.once(event, listener);
  });
}

// Polls `probe` until it returns a truthy value, or rejects after `ms`.
async function eventually(probe, ms = WAIT_MS) {
  const deadline = Date.now() + ms;
  for (;;) {
    const value = await probe();
    if (value) return value;
    if (Date.now() > deadline) throw new Error('condition not met in time');
    await new Promise((resolve) => setTimeout(resolve, 20));
  }
}

// A REST call as the client makes it: the player id in the "userId" header,
// the body as JSON text; resolves to the envelope with "response" parsed.
async function rest(s, endpoint, { userId, method = 'GET', body } = {}) {
  const res = await fetch(s.api(endpoint), {
    method,
    headers: { userId, gameversion: '1.0.0', 'Content-Type': 'application/json' },
    body: body === undefined ? undefined : JSON.stringify(body),
    signal: AbortSignal.timeout(3000),
  });
  if (res.status !== 200) throw new Error(`${endpoint}: HTTP ${res.status}`);
  const reply = await res.json();
  return { ...reply, data: reply.response === undefined ? undefined : JSON.parse(reply.response) };
}

// A socket request as the client makes it: one string argument.
async function ask(socket, event, body) {
  const reply = once(socket, event);
  socket.emit(event, body === undefined ? '' : JSON.stringify(body));
  const [envelope] = await reply;
  return { ...envelope, data: envelope.response === undefined ? undefined : JSON.parse(envelope.response) };
}

module.exports = { rest, ask, startServer, call, connect, clientOpener, once, eventually, WAIT_MS };
