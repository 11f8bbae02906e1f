'use strict';
// One operation on both transports, for the modules that serve a signed-in
// player. `both(event, endpoint, method, handle)` registers the socket event
// and the REST endpoint; `handle(context)` gets {player, isNew, body (parsed
// JSON or null), bodyText, query, headers, socket?} and returns a result. An
// unknown player gets 401; while a tournament reset is pending for the
// player, every reply is 102 with the seconds left.
const { result } = require('../envelope');
const { parseBody } = require('../http-util');

const STATUS_RESET_PENDING = 102;
const STATUS_UNKNOWN_PLAYER = 401;

function dualOperations({ accounts }) {
  const rest = {};
  const socket = {};

  function both(event, endpoint, method, handle, { signIn = false } = {}) {
    const run = (userId, bodyText, query, headers, ioSocket) => {
      const found = signIn ? accounts.signIn(userId) : { player: accounts.get(userId), isNew: false };
      if (!found.player) return result({ error: `unknown player` }, STATUS_UNKNOWN_PLAYER);
      const seconds = accounts.secondsUntilReset(found.player);
      if (seconds !== null) return result({ totalSecondsUntilFinish: seconds }, STATUS_RESET_PENDING);
      return handle({ ...found, body: parseBody(bodyText), bodyText, query, headers, socket: ioSocket });
    };
    rest[endpoint] = {
      methods: [method],
      handle: (request) => run(request.userId, request.body, request.query, request.headers ?? {}, null),
    };
    socket[event] = {
      handle: (message) =>
        run(message.userId, typeof message.body === 'string' ? message.body : '', {}, {}, message.socket),
    };
  }

  return { rest, socket, both };
}

module.exports = { dualOperations };
