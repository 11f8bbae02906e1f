#!/usr/bin/env node
'use strict';
// A bare Socket.IO 4 server for the C++ client's tests, on loopback. It
// prints one JSON line per thing it sees on stdout and takes one JSON
// command per line on stdin; it exits when stdin closes.
//
//   node peer.js [--port N] [--ping-interval MS] [--ping-timeout MS]
//                [--polling-only] [--max-payload BYTES] [--cert FILE --key FILE]
//
// Every event the client emits is echoed: acknowledged with the same
// arguments when the client asked for it, otherwise emitted back under the
// same name. Except: events named "NoAnswer..." get no answer at all, and
// "LateAnswer" is acknowledged after as many milliseconds as its first
// argument says (then "answered" is printed).
const fs = require('fs');
const http = require('http');
const https = require('https');
const path = require('path');
const readline = require('readline');

const modules = process.env.TW_NODE_MODULES || path.resolve(__dirname, '../../../devserver/node_modules');
const { Server } = require(path.join(modules, 'socket.io'));

function option(name, fallback) {
  const at = process.argv.indexOf(name);
  return at >= 0 && at + 1 < process.argv.length ? process.argv[at + 1] : fallback;
}
const flag = (name) => process.argv.includes(name);
const out = (record) => process.stdout.write(JSON.stringify(record) + '\n');

const cert = option('--cert');
const server = cert
  ? https.createServer({ cert: fs.readFileSync(cert), key: fs.readFileSync(option('--key')) })
  : http.createServer();

const io = new Server(server, {
  pingInterval: Number(option('--ping-interval', 25000)),
  pingTimeout: Number(option('--ping-timeout', 20000)),
  maxHttpBufferSize: Number(option('--max-payload', 1000000)),
  transports: flag('--polling-only') ? ['polling'] : ['polling', 'websocket'],
});

// After the server attached: it takes over the request listeners there were.
const record = (method) => (req) => {
  if (req.url.startsWith('/socket.io/')) out({ event: 'http', method, url: req.url, headers: req.headers });
};
server.prependListener('request', record('HTTP'));
server.prependListener('upgrade', record('UPGRADE'));

let current = null;
io.on('connection', (socket) => {
  current = socket;
  out({
    event: 'connection',
    id: socket.id,
    query: socket.handshake.query,
    headers: socket.handshake.headers,
    transport: socket.conn.transport.name,
  });
  socket.conn.on('upgrade', (transport) => out({ event: 'upgrade', transport: transport.name }));
  socket.onAny((name, ...args) => {
    const ack = typeof args[args.length - 1] === 'function' ? args.pop() : null;
    out({ event: 'message', name, args, ack: ack !== null });
    if (name.startsWith('NoAnswer')) return;
    if (name === 'LateAnswer' && ack) {
      setTimeout(() => {
        ack(...args);
        out({ event: 'answered', name });
      }, Number(args[0]));
      return;
    }
    if (ack) ack(...args);
    else socket.emit(name, ...args);
  });
  socket.on('disconnect', (reason) => out({ event: 'disconnect', reason }));
});

// The underlying WebSocket of the current connection (null on polling).
const webSocket = () => (current && current.conn.transport.name === 'websocket' ? current.conn.transport.socket : null);

const commands = {
  // With `cut`, text arguments are cut to that many UTF-16 code units first
  // (which may split an emoji's surrogate pair, as a cut name does).
  emit: ({ name, args = [], ack = false, cut }) => {
    if (cut !== undefined) args = args.map((a) => (typeof a === 'string' ? a.slice(0, cut) : a));
    if (ack) current.emit(name, ...args, (...answer) => out({ event: 'ack', args: answer }));
    else current.emit(name, ...args);
  },
  // Leaves the namespace: the client sees "io server disconnect".
  disconnect: () => current.disconnect(),
  // Closes the Engine.IO connection: the client sees "transport close".
  drop: () => current.conn.close(),
  // A raw WebSocket text frame, bypassing Engine.IO.
  raw: ({ data }) => webSocket().send(data),
  // One text message sent as several frames, one per part (a list of byte
  // values, so that a part may end inside a character).
  fragments: ({ parts }) =>
    parts.forEach((part, i) => webSocket().send(Buffer.from(part), { binary: false, fin: i === parts.length - 1 })),
  // A WebSocket ping; the pong is printed.
  ping: ({ data }) => {
    const ws = webSocket();
    ws.once('pong', (payload) => out({ event: 'pong', data: payload.toString() }));
    ws.ping(data);
  },
  // An Engine.IO message with any content (a raw Socket.IO packet).
  message: ({ data }) => current.conn.write(data),
  // A binary message that no binary Socket.IO packet announced.
  bytes: () => current.conn.write(Buffer.from([1, 2, 3])),
  // Half a frame (a header announcing 256 bytes, then 2), then the TCP
  // connection is cut.
  cut: () => {
    const socket = webSocket()._socket;
    socket.write(Buffer.from([0x81, 0x7e, 0x01, 0x00, 0x34, 0x32]));
    socket.destroy();
  },
};

readline.createInterface({ input: process.stdin }).on('line', (line) => {
  if (!line.trim()) return;
  const command = JSON.parse(line);
  try {
    commands[command.cmd](command);
    out({ event: 'done', cmd: command.cmd });
  } catch (err) {
    out({ event: 'failed', cmd: command.cmd, error: String(err) });
  }
});
process.stdin.on('end', () => process.exit(0));

server.listen(Number(option('--port', 0)), '127.0.0.1', () => out({ event: 'listening', port: server.address().port }));
