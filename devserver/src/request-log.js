'use strict';
// A bounded log of the HTTP requests the server received (REST, environment
// document, Socket.IO polling and WebSocket upgrades; control calls are left
// out), so tests can check headers, methods and connection reuse.

const LIMIT = 1000;

class RequestLog {
  constructor() {
    this.entries = [];
    this.seq = 0;
  }

  record({ kind, method, url, connection, headers }) {
    this.seq += 1;
    this.entries.push({ seq: this.seq, time: new Date().toISOString(), kind, method, url, connection, headers });
    if (this.entries.length > LIMIT) this.entries.splice(0, this.entries.length - LIMIT);
  }

  list() {
    return this.entries.slice();
  }

  clear() {
    this.entries = [];
  }
}

module.exports = { RequestLog };
