'use strict';
// The operations each player called, on either transport, with the body as
// it came: tests check what the client put on the wire (a submitted word's
// exact text) and that nothing more was sent. Bounded per player and in the
// number of players kept.

const PER_PLAYER = 500;
const PLAYERS = 1000;

class OperationLog {
  constructor() {
    this.byPlayer = new Map(); // userId -> [{seq, time, transport, name, method, body}]
    this.seq = 0;
  }

  // transport: "rest" or "socket"; name: the endpoint or the event.
  record({ transport, name, method, userId, body }) {
    const key = userId ?? '';
    this.seq += 1;
    let list = this.byPlayer.get(key);
    if (!list) {
      list = [];
      this.byPlayer.set(key, list);
      if (this.byPlayer.size > PLAYERS) this.byPlayer.delete(this.byPlayer.keys().next().value);
    }
    list.push({ seq: this.seq, time: new Date().toISOString(), transport, name, method, body: body ?? null });
    if (list.length > PER_PLAYER) list.splice(0, list.length - PER_PLAYER);
  }

  // One player's operations, oldest first (every player's when userId is absent).
  list(userId) {
    if (userId === undefined || userId === null) {
      return [...this.byPlayer.entries()].flatMap(([id, list]) => list.map((entry) => ({ userId: id, ...entry })))
        .sort((a, b) => a.seq - b.seq);
    }
    return (this.byPlayer.get(userId) ?? []).map((entry) => ({ userId, ...entry }));
  }

  clear(userId) {
    if (userId === undefined || userId === null) this.byPlayer.clear();
    else this.byPlayer.delete(userId);
  }
}

module.exports = { OperationLog };
