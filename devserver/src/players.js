'use strict';
// The players connected over Socket.IO, found by the "userId" query of their
// handshake ("NewUser" before sign-in), and a bounded history of handshakes
// so tests can see what each (re)connection sent.

const HISTORY_LIMIT = 500;

class Players {
  constructor() {
    this.sockets = new Map(); // socket id -> socket
    this.history = [];
  }

  add(socket) {
    this.sockets.set(socket.id, socket);
    this.history.push(describe(socket));
    if (this.history.length > HISTORY_LIMIT) this.history.splice(0, this.history.length - HISTORY_LIMIT);
  }

  remove(socket) {
    this.sockets.delete(socket.id);
  }

  // Sockets selected by {"socketId"} or {"userId"} ("*" selects everyone).
  select({ socketId, userId } = {}) {
    if (typeof socketId === 'string') {
      const socket = this.sockets.get(socketId);
      return socket ? [socket] : [];
    }
    if (typeof userId !== 'string') throw new Error('give "userId" (or "*") or "socketId"');
    return [...this.sockets.values()].filter((socket) => userId === '*' || userIdOf(socket) === userId);
  }

  list() {
    return [...this.sockets.values()].map(describe);
  }

  handshakes() {
    return this.history.slice();
  }

  clearHandshakes() {
    this.history = [];
  }
}

// The player a connection belongs to: the id its sign-in gave it, else its
// handshake's "userId".
function userIdOf(socket) {
  if (typeof socket.data?.userId === 'string') return socket.data.userId;
  const id = socket.handshake.query.userId;
  return typeof id === 'string' ? id : null;
}

function describe(socket) {
  const { handshake } = socket;
  return {
    socketId: socket.id,
    userId: userIdOf(socket),
    gameVersion: handshake.headers.gameversion ?? null,
    query: { ...handshake.query },
    headers: { ...handshake.headers },
    transport: socket.conn.transport.name,
    connectedAt: handshake.time,
  };
}

module.exports = { Players, userIdOf };
