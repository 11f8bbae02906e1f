'use strict';
// Connection-level operations: the REST boot probe "ping", the socket health
// check "Ping" -> "Pong", and echoes used by the transport tests and the
// benchmarks.
const { result, rawResult } = require('../envelope');

const rest = {
  ping: {
    methods: ['GET'],
    handle: () => result('pong'),
  },
  // Answers what arrived: method, query, body text, identity headers, every
  // header pair in arrival order (duplicates kept) and the id of the TCP
  // connection (to see keep-alive reuse).
  echo: {
    methods: ['GET', 'POST'],
    handle: (request) =>
      result({
        method: request.method,
        query: request.query,
        body: request.body,
        userId: request.userId,
        gameversion: request.gameVersion,
        contentType: request.headers['content-type'] ?? null,
        headers: request.headerPairs,
        connection: request.connection,
      }),
  },
};

const socket = {
  Ping: {
    replyEvent: 'Pong',
    handle: () => result('pong'),
  },
  // Emits back an envelope whose "response" is the text that arrived.
  Echo: {
    handle: (message) => rawResult(typeof message.body === 'string' ? message.body : JSON.stringify(message.body ?? null)),
  },
  // Benchmark round trip: answers the acknowledgement with the arguments as
  // they arrived and emits nothing.
  BenchEcho: {
    ackOnly: true,
    handle: (message) => message.args,
  },
};

module.exports = { rest, socket };
