'use strict';
// A small HTTP(S) peer for the HTTP client's tests, on loopback only.
//
//   node peer.js --port 0 [--cert server.pem --key server.key]
//
// Prints "PORT <port> CONTROL <port>" once listening. The control port
// (always plain HTTP) answers GET /stats with the connections accepted and
// the requests seen per URL, and POST /reset clears them.
//
// Routes of the main port:
//   /status/<code>?body=..&reason=..&header=Name:Value   that reply
//   /echo                        the request as JSON: method, url, rawHeaders, body
//   /delay/<ms>?body=..          reply after a delay
//   /cut?stage=headers|body      start a reply, then destroy the connection
//   /flaky/<key>?fail=<n>        the first n requests are cut, later ones get "ok"
//   /close-after                 reply "ok" (kept alive), then close the connection
//   /die-on-reuse                close without replying on a connection that
//                                already carried a request
//   /redirect?to=<uri>&code=302  a redirect (to itself without "to")
//   /big?bytes=<n>               a body of n bytes

const http = require('node:http');
const https = require('node:https');
const fs = require('node:fs');

function option(name) {
  const at = process.argv.indexOf(name);
  return at >= 0 ? process.argv[at + 1] : undefined;
}

let connections = 0;
let requests = {};
const flakyCounts = {};

function reply(res, code, body, extraHeaders = {}, reason) {
  const headers = { 'Content-Type': 'text/plain; charset=utf-8', ...extraHeaders };
  if (code !== 204 && code !== 304) headers['Content-Length'] = Buffer.byteLength(body);
  res.writeHead(code, reason, headers);
  res.end(code === 204 || code === 304 ? undefined : body);
}

function cut(res, stage) {
  const socket = res.socket;
  if (stage === 'headers') {
    socket.write('HTTP/1.1 200 OK\r\nContent-Length: 100\r\n');
  } else {
    socket.write('HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\npartial');
  }
  setTimeout(() => socket.destroy(), 10);
}

function handle(req, res, body) {
  const url = new URL(req.url, 'http://peer');
  const query = url.searchParams;
  const parts = url.pathname.split('/').filter((p) => p.length > 0);
  requests[req.url] = (requests[req.url] || 0) + 1;
  const served = req.socket.servedBefore === true;
  req.socket.servedBefore = true;

  switch (parts[0]) {
    case 'status': {
      const headers = {};
      for (const pair of query.getAll('header')) {
        const colon = pair.indexOf(':');
        headers[pair.slice(0, colon)] = pair.slice(colon + 1);
      }
      return reply(res, Number(parts[1]), query.get('body') || '', headers, query.get('reason') || undefined);
    }
    case 'echo':
      return reply(res, 200, JSON.stringify({
        method: req.method, url: req.url, rawHeaders: req.rawHeaders, body,
      }), { 'Content-Type': 'application/json' });
    case 'delay':
      return setTimeout(() => reply(res, 200, query.get('body') || 'late'), Number(parts[1]));
    case 'cut':
      return cut(res, query.get('stage'));
    case 'flaky': {
      const key = parts[1];
      flakyCounts[key] = (flakyCounts[key] || 0) + 1;
      if (flakyCounts[key] <= Number(query.get('fail') || 0)) return cut(res, 'body');
      return reply(res, 200, 'ok');
    }
    case 'close-after':
      reply(res, 200, 'ok');
      return setTimeout(() => req.socket.end(), 20);
    case 'die-on-reuse':
      if (served) return req.socket.destroy();
      return reply(res, 200, 'first');
    case 'redirect':
      // Without a target the redirect points at itself: a loop.
      return reply(res, Number(query.get('code') || 302), '', { Location: query.get('to') || req.url });
    case 'big':
      return reply(res, 200, 'x'.repeat(Number(query.get('bytes'))));
    default:
      return reply(res, 404, 'no such route');
  }
}

function onRequest(req, res) {
  const chunks = [];
  req.on('data', (chunk) => chunks.push(chunk));
  req.on('end', () => handle(req, res, Buffer.concat(chunks).toString('utf8')));
}

const cert = option('--cert');
const server = cert
  ? https.createServer({ cert: fs.readFileSync(cert), key: fs.readFileSync(option('--key')) }, onRequest)
  : http.createServer(onRequest);
server.keepAliveTimeout = 60000;
server.on('connection', () => { connections += 1; });

const control = http.createServer((req, res) => {
  req.resume();
  req.on('end', () => {
    if (req.url === '/reset') {
      connections = 0;
      requests = {};
      return reply(res, 200, 'reset');
    }
    return reply(res, 200, JSON.stringify({ connections, requests }), { 'Content-Type': 'application/json' });
  });
});

server.listen(Number(option('--port') || 0), '127.0.0.1', () => {
  control.listen(0, '127.0.0.1', () => {
    process.stdout.write(`PORT ${server.address().port} CONTROL ${control.address().port}\n`);
  });
});

process.on('SIGTERM', () => process.exit(0));
