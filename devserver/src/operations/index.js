'use strict';
// The table of REST endpoints and socket events the server answers. Each
// subsystem adds one module exporting {rest: {endpoint: {methods, handle}},
// socket: {Event: {handle, replyEvent?, ackOnly?}}} and is listed here.
//
// REST handle(request) gets {method, endpoint, query, headers, headerPairs,
// body, userId, gameVersion, connection} and returns (or resolves to) a
// result from envelope.js. Socket handle(message) gets {event, args, body,
// socket, userId, gameVersion} and returns a result, which is emitted back
// under replyEvent (default: the same event name) and answers the
// acknowledgement when one was asked; with ackOnly it returns the
// acknowledgement's argument list and nothing is emitted.
//
// A module may instead be a function of the server's context ({accounts})
// returning that object, for operations that keep state ({accounts, games}).

const MODULES = [
  require('./connection'),
  require('./account'),
  require('./match'),
  require('./pages'),
  require('./inventory'),
  require('./items'),
  require('./rewards'),
  require('./shop'),
  require('./shoppage'),
  require('./offers'),
  require('./tournaments'),
  require('./knockout').createKnockoutOperations,
];

function buildTable(modules = MODULES, context = {}) {
  const rest = new Map();
  const socket = new Map();
  for (const entry of modules) {
    const module = typeof entry === 'function' ? entry(context) : entry;
    for (const [name, entry] of Object.entries(module.rest ?? {})) {
      if (rest.has(name)) throw new Error(`REST endpoint "${name}" is defined twice`);
      rest.set(name, entry);
    }
    for (const [name, entry] of Object.entries(module.socket ?? {})) {
      if (socket.has(name)) throw new Error(`socket event "${name}" is defined twice`);
      socket.set(name, entry);
    }
  }
  return { rest, socket };
}

module.exports = { buildTable };
