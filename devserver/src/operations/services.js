'use strict';
// Push notifications: the server's side of the push gateway that the
// client's push stand-in polls (platform/push). A push is sent to a player
// (to the token the player last registered with notification_status_data)
// or to a token; the stand-in takes the pushes of its token and shows them.
// The control API exposes it (README.md, "Push notifications").

const MAX_QUEUED = 100;
const MAX_SENT = 500;

class PushGateway {
  constructor() {
    this.queues = new Map(); // token -> [{title, body}]
    this.sent = []; // every push sent, oldest first: {seq, token, userId, title, body, taken}
    this.seq = 0;
  }

  // {userId | token, title, body}: queues a push for the player's token.
  send(accounts, { userId, token, title, body }) {
    let target = token;
    if (target === undefined) {
      const player = typeof userId === 'string' ? accounts.get(userId) : null;
      if (!player) throw new Error('give "token", or the "userId" of a known player');
      target = player.pushToken;
      if (typeof target !== 'string' || target === '') throw new Error('the player has registered no push token');
    }
    if (typeof target !== 'string' || target === '') throw new Error('"token" must be a non-empty text');
    if (typeof title !== 'string' || typeof body !== 'string') throw new Error('"title" and "body" must be texts');
    const queue = this.queues.get(target) ?? [];
    if (queue.length >= MAX_QUEUED) throw new Error(`at most ${MAX_QUEUED} pushes wait for one token`);
    queue.push({ title, body });
    this.queues.set(target, queue);
    const record = { seq: ++this.seq, token: target, userId: userId ?? null, title, body, taken: false };
    this.sent.push(record);
    if (this.sent.length > MAX_SENT) this.sent.shift();
    return record;
  }

  // The pushes waiting for `token`, which are then gone.
  take(token) {
    if (typeof token !== 'string' || token === '') throw new Error('"token" must be a non-empty text');
    const queue = this.queues.get(token) ?? [];
    this.queues.delete(token);
    for (const record of this.sent) if (record.token === token) record.taken = true;
    return queue;
  }

  list() {
    return this.sent.map((record) => ({ ...record }));
  }

  clear() {
    this.queues.clear();
    this.sent = [];
  }
}

module.exports = { PushGateway };
