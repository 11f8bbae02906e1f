'use strict';
// The Socket.IO endpoint (path "/socket.io/", default namespace). Every
// event is answered from the operation table; replies carry one argument,
// the envelope object.
const { Server } = require('socket.io');
const { envelope, errorEnvelope } = require('./envelope');
const { sleep } = require('./http-util');
const { applyStatusFault, holdLateReply } = require('./faults');
const { userIdOf } = require('./players');

const SOCKET_IO_PATH = '/socket.io/';

function attachSocketIo(httpServer, { config, table, faults, players, log, operations }) {
  const io = new Server(httpServer, {
    path: SOCKET_IO_PATH,
    serveClient: false,
    pingInterval: config.pingInterval,
    pingTimeout: config.pingTimeout,
    maxHttpBufferSize: config.maxPayload,
    transports: config.transports,
    connectTimeout: 10000,
  });

  io.on('connection', (socket) => {
    players.add(socket);
    log.info(`socket ${socket.id} connected: userId=${userIdOf(socket)} gameversion=${socket.handshake.headers.gameversion ?? '-'} transport=${socket.conn.transport.name}`);
    socket.onAny((event, ...args) => {
      dispatch({ socket, event, args, table, faults, log, operations }).catch((err) => log.error(`socket event "${event}": ${err.stack ?? err}`));
    });
    socket.on('disconnect', (reason) => {
      players.remove(socket);
      log.info(`socket ${socket.id} disconnected: ${reason}`);
    });
  });
  io.engine.on('connection_error', (err) => {
    log.warn(`Engine.IO connection error ${err.code}: ${err.message}`);
  });
  return io;
}

async function dispatch({ socket, event, args, table, faults, log, operations }) {
  const ack = args.length > 0 && typeof args[args.length - 1] === 'function' ? args.pop() : null;
  operations?.record({
    transport: 'socket',
    name: event,
    method: null,
    userId: userIdOf(socket),
    body: typeof args[0] === 'string' ? args[0] : args.length > 0 ? JSON.stringify(args[0]) : null,
  });
  const entry = table.get(event);
  if (!entry) {
    log.warn(`unknown socket event "${event}" from ${socket.id}`);
    if (ack) ack(errorEnvelope(event, 404, `unknown event "${event}"`));
    return;
  }
  const fault = faults.take('socket', event, userIdOf(socket));
  if (fault?.action === 'drop') return;
  if (fault?.action === 'delay') await sleep(fault.ms);

  const message = {
    event,
    args,
    body: args[0],
    socket,
    userId: userIdOf(socket),
    gameVersion: socket.handshake.headers.gameversion ?? null,
  };
  let output;
  try {
    output = await entry.handle(message);
  } catch (err) {
    log.error(`socket handler "${event}" failed: ${err.stack ?? err}`);
    if (ack) ack(errorEnvelope(event, 500, 'the handler failed'));
    return;
  }
  await holdLateReply(fault);
  if (!socket.connected) return;
  if (entry.ackOnly) {
    if (ack) ack(...output);
    return;
  }
  const replyEvent = entry.replyEvent ?? event;
  const reply = envelope(replyEvent, applyStatusFault(fault, output));
  socket.emit(replyEvent, reply);
  if (fault?.action === 'duplicate') socket.emit(replyEvent, reply);
  if (ack) ack(reply);
}

module.exports = { attachSocketIo, SOCKET_IO_PATH };
