'use strict';
// The control API for tests, under /control/ on the server's own port and
// answered to loopback clients only. Bodies and replies are JSON (except the
// environment document's replacement, taken as raw text). See README.md.
const { BodyTooLarge, readBody, sendJson, sendText, isLoopbackAddress } = require('./http-util');
const { isObject } = require('./environment');
const { envelope, result } = require('./envelope');
const catalogue = require('./operations/catalogue');
const menuSettings = require('./menu-settings');
const inventory = require('./operations/inventory');
const { controlRewards } = require('./operations/rewards');
const { PushGateway } = require('./operations/services');
const knockout = require('./operations/knockout');
const offers = require('./operations/offers');
const tournaments = require('./tournaments');
const shop = require('./operations/shop');
const freeRewards = require('./operations/freeRewards');

const CONTROL_PREFIX = '/control/';
const BODY_LIMIT = 64 * 1024 * 1024;
const MAX_ACK_TIMEOUT_MS = 30000;
const MAX_DOWN_MS = 60000;
const DISCONNECT_MODES = ['server', 'transport', 'cut'];

class ControlError extends Error {
  constructor(httpStatus, message) {
    super(message);
    this.httpStatus = httpStatus;
  }
}

class ControlApi {
  // app: {environment, players, faults, requests, port(), restart(ms), exit(code), log}
  constructor(app) {
    this.app = app;
    this.pushGateway = new PushGateway();
    this.routes = {
      'GET health': () => ({ ok: true, port: app.port(), pid: process.pid }),
      'GET environment': () => ({ text: app.environment.text() }),
      'PUT environment': (body) => {
        app.environment.replace(body.toString('utf8'));
        return { ok: true };
      },
      'PATCH environment': (body) => {
        app.environment.patch(parseJson(body));
        return { ok: true, text: app.environment.text() };
      },
      'DELETE environment': () => {
        app.environment.reset();
        return { ok: true };
      },
      // The same three changes for clients that only speak GET and POST.
      'POST environment': (body) => this.changeEnvironment(parseJson(body)),
      'GET players': () => ({ players: app.players.list() }),
      'GET accounts': () => ({ accounts: [...app.accounts.players.values()].map((p) => app.accounts.describe(p)) }),
      'PUT player': (body) => this.updatePlayer(parseJson(body)),
      // The same for clients that only speak GET and POST.
      'POST player': (body) => this.updatePlayer(parseJson(body)),
      // A player's wallet and chests, and the chest openings granted.
      'POST inventory': (body) => this.updateInventory(parseJson(body)),
      // The main menu's data: the top-players tournament's end and fee rows.
      'GET menu': () => ({ menu: menuSettings.describe() }),
      'POST menu': (body) => ({ menu: setupMenu(parseJson(body)) }),
      // The rewards bar and daily-reward states of one player, its clock and grants.
      'POST rewards': (body) => controlRewards(app.accounts, parseJson(body)),
      'GET games': () => ({ games: app.games.list(), settings: app.games.describeSettings() }),
      'POST games': (body) => ({ settings: app.games.setup(parseJson(body)) }),
      'POST games/cast-emoji': (body) => {
        const { userId, emojiId } = parseJson(body);
        return { cast: app.games.castByOpponent(userId, emojiId) };
      },
      // The bot uses a power-up in its turn: {"userId" (the player), "ability"
      // (number or name), "rarity", "effect" (optional: the server decides)}.
      'POST games/opponent-power-up': (body) => {
        const { userId, ...use } = parseJson(body);
        return { use: app.games.powerUps.useByOpponent(userId, use) };
      },
      // The scripted tutorial matches of one mode (tutorial-scripts.js).
      'GET tutorials': () => ({ tutorials: app.games.tutorials.describe() }),
      'POST tutorials': (body) => ({ tutorials: app.games.tutorials.set(parseJson(body)) }),
      'POST games/expire-turn': (body) => ({ game: app.games.describe(app.games.expireTurn(parseJson(body).userId)) }),
      // A player still searching (a test that ended mid-search) stops waiting,
      // so that no later player is paired with it.
      'POST games/stop-waiting': (body) => ({ stopped: app.games.cancelWaiting(parseJson(body).userId) }),
      'POST games/expose': (body) => {
        const { userId, count } = parseJson(body);
        return { game: app.games.describe(app.games.expose(userId, count)) };
      },
      'GET handshakes': () => ({ handshakes: app.players.handshakes() }),
      'DELETE handshakes': () => {
        app.players.clearHandshakes();
        return { ok: true };
      },
      'GET requests': () => ({ requests: app.requests.list() }),
      'DELETE requests': () => {
        app.requests.clear();
        return { ok: true };
      },
      // Operations called on either transport, with their bodies.
      'GET operations': () => ({ operations: app.operations.list() }),
      'POST operations': (body) => ({ operations: app.operations.list(playerOf(parseJson(body, {}))) }),
      'DELETE operations': () => {
        app.operations.clear();
        return { ok: true };
      },
      'POST operations/clear': (body) => {
        app.operations.clear(playerOf(parseJson(body, {})));
        return { ok: true };
      },
      'GET faults': () => ({ faults: app.faults.list() }),
      'POST faults': (body) => ({ fault: app.faults.add(parseJson(body)) }),
      'DELETE faults': () => {
        app.faults.clear();
        return { ok: true };
      },
      // The same for clients that only speak GET and POST.
      'POST faults/clear': (body) => {
        const { userId = null } = parseJson(body, {});
        app.faults.clear(userId);
        return { ok: true };
      },
      'POST knockout': (body) => ({ knockout: knockout.control(app.accounts, parseJson(body)) }),
      // Finishes a player's tournament of one mode with the prizes and place given.
      'POST tournaments/finish': (body) => this.finishTournament(parseJson(body)),
      'POST store': (body) => ({ store: shop.control(app.accounts, parseJson(body, {})) }),
      // {userId, resetSeconds?, items?, rotationResetDate?}: see operations/freeRewards.js.
      'POST shop/free-rewards': (body) => {
        const { userId, ...change } = parseJson(body);
        return freeRewards.control(app.accounts.update(userId, {}), change, app.accounts.now());
      },
      'POST offers': (body) => ({ offers: offers.control(app.accounts, parseJson(body, {})) }),
      'POST push': (body) => this.push(parseJson(body)),
      // Push notifications through the push gateway (operations/services.js).
      'POST notifications': (body) => ({ notification: this.pushGateway.send(app.accounts, parseJson(body)) }),
      'POST notifications/take': (body) => ({ pushes: this.pushGateway.take(parseJson(body).token) }),
      'GET notifications': () => ({ notifications: this.pushGateway.list() }),
      'DELETE notifications': () => {
        this.pushGateway.clear();
        return { ok: true };
      },
      'POST raw': (body) => this.raw(parseJson(body)),
      'POST disconnect': (body) => this.disconnect(parseJson(body)),
      'POST restart': (body) => this.restart(parseJson(body, {})),
      'POST exit': (body) => this.exit(parseJson(body, {})),
    };
  }

  changeEnvironment(change) {
    if (!isObject(change)) throw new ControlError(400, 'the body must be a JSON object');
    const kinds = ['reset', 'text', 'patch'].filter((k) => k in change);
    if (kinds.length !== 1) throw new ControlError(400, 'give exactly one of "reset", "text" and "patch"');
    if (kinds[0] === 'reset') {
      this.app.environment.reset();
    } else if (kinds[0] === 'text') {
      if (typeof change.text !== 'string') throw new ControlError(400, '"text" must be a string');
      this.app.environment.replace(change.text);
    } else {
      this.app.environment.patch(change.patch);
    }
    return { ok: true, text: this.app.environment.text() };
  }

  static handles(path) {
    return path.startsWith(CONTROL_PREFIX);
  }

  async handle(req, res, path) {
    if (!isLoopbackAddress(req.socket.remoteAddress)) {
      sendJson(res, 403, { error: 'the control API answers loopback clients only' });
      return;
    }
    const route = this.routes[`${req.method} ${path.slice(CONTROL_PREFIX.length)}`];
    if (!route) {
      sendJson(res, 404, { error: `no control call ${req.method} ${path}` });
      return;
    }
    try {
      const body = await readBody(req, BODY_LIMIT);
      const reply = await route(body);
      const after = reply.after;
      delete reply.after;
      sendJson(res, 200, reply);
      if (after) res.on('finish', after);
    } catch (err) {
      if (err instanceof ControlError || err instanceof BodyTooLarge) {
        sendJson(res, err.httpStatus ?? 413, { error: err.message });
      } else if (err instanceof Error && !(err instanceof TypeError) && !(err instanceof ReferenceError)) {
        sendJson(res, 400, { error: err.message });
      } else {
        this.app.log.error(`control ${req.method} ${path} failed: ${err.stack ?? err}`);
        sendText(res, 500, JSON.stringify({ error: String(err) }));
      }
    }
  }

  // {userId, ...state}: see Accounts.update.
  updatePlayer({ userId, ...patch }) {
    return { player: this.app.accounts.describe(this.app.accounts.update(userId, patch)) };
  }

  // {userId, coin?, key?, chests?: [{rarity, price?}]}: see inventory.control.
  updateInventory({ userId, chests, ...wallet }) {
    const player = this.app.accounts.update(userId, wallet);
    return inventory.control(player, chests === undefined ? {} : { chests });
  }

  // {userId, gameMode, score, league, rank, prizes, topUsers, boardSize}: see tournaments.finish.
  finishTournament({ userId, boardSize, ...request }) {
    const player = this.app.accounts.update(userId, {});
    if (boardSize !== undefined) {
      if (!Number.isInteger(boardSize) || boardSize < 0 || boardSize > tournaments.MAX_BOARD_SIZE) {
        throw new ControlError(400, `"boardSize" must be from 0 to ${tournaments.MAX_BOARD_SIZE}`);
      }
      tournaments.stateOf(player).boardSize = boardSize;
    }
    return { finished: tournaments.finish(player, request) };
  }

  selectSockets(target) {
    return this.app.players.select(target);
  }

  // {userId|socketId, event, envelope | args | preset, ack?, ackTimeoutMs?}
  async push(request) {
    if (request.preset !== undefined) Object.assign(request, this.preset(request));
    if (typeof request.event !== 'string' || request.event === '') throw new ControlError(400, '"event" must be a non-empty text');
    const hasEnvelope = request.envelope !== undefined;
    if (hasEnvelope === Array.isArray(request.args)) throw new ControlError(400, 'give either "envelope" or "args" (an array)');
    const args = hasEnvelope ? [request.envelope] : request.args;
    const sockets = this.selectSockets(request);
    if (!request.ack) {
      for (const socket of sockets) socket.emit(request.event, ...args);
      return { delivered: sockets.length };
    }
    const timeout = request.ackTimeoutMs ?? 2000;
    if (!Number.isInteger(timeout) || timeout < 1 || timeout > MAX_ACK_TIMEOUT_MS) {
      throw new ControlError(400, `"ackTimeoutMs" must be from 1 to ${MAX_ACK_TIMEOUT_MS}`);
    }
    const acks = await Promise.all(
      sockets.map((socket) =>
        socket
          .timeout(timeout)
          .emitWithAck(request.event, ...args)
          .then((ackArgs) => ({ socketId: socket.id, acked: true, args: [].concat(ackArgs) }))
          .catch(() => ({ socketId: socket.id, acked: false, args: [] })),
      ),
    );
    return { delivered: sockets.length, acks };
  }

  // The pushes the server sends unasked: "SignUp" (a new account, made
  // now), "LogOut", and "TournamentReset" (status 102 with "seconds" left,
  // under "event" or else "GetUserShop").
  preset(request) {
    switch (request.preset) {
      case 'SignUp':
        return { event: 'SignUp', envelope: envelope('SignUp', result(catalogue.user(this.app.accounts.create()))) };
      case 'LogOut':
        return { event: 'LogOut', envelope: envelope('LogOut', result({ loggedOut: true })) };
      case 'TournamentReset': {
        const seconds = request.seconds ?? 30;
        if (!Number.isFinite(seconds)) throw new ControlError(400, '"seconds" must be a number');
        const event = request.event ?? 'GetUserShop';
        return { event, envelope: envelope(event, result({ totalSecondsUntilFinish: seconds }, 102)) };
      }
      default:
        throw new ControlError(400, '"preset" must be SignUp, LogOut or TournamentReset');
    }
  }

  // {userId|socketId, text | base64}: one WebSocket message written as is,
  // past the Socket.IO and Engine.IO encoders.
  raw(request) {
    let data;
    if (typeof request.text === 'string') data = request.text;
    else if (typeof request.base64 === 'string') data = Buffer.from(request.base64, 'base64');
    else throw new ControlError(400, 'give "text" or "base64"');
    let sent = 0;
    let skipped = 0;
    for (const socket of this.selectSockets(request)) {
      const ws = webSocketOf(socket);
      if (ws) {
        ws.send(data);
        sent += 1;
      } else {
        skipped += 1;
      }
    }
    return { sent, skipped };
  }

  // {userId|socketId, mode}: "server" disconnects the namespace (the client
  // sees "io server disconnect"), "transport" closes the connection (the
  // client sees "transport close"), "cut" writes half a WebSocket frame and
  // ends the TCP connection.
  disconnect(request) {
    const mode = request.mode ?? 'transport';
    if (!DISCONNECT_MODES.includes(mode)) throw new ControlError(400, `"mode" must be one of ${DISCONNECT_MODES.join(', ')}`);
    const sockets = this.selectSockets(request);
    for (const socket of sockets) {
      if (mode === 'server') socket.disconnect(false);
      else if (mode === 'transport') socket.conn.close();
      else cut(socket);
    }
    return { closed: sockets.length };
  }

  // {downMs?, forget?}: answers, then stops listening (dropping every
  // connection), waits downMs and listens again on the same port; with
  // forget, the matches and accounts are gone, as after a killed process.
  restart(request) {
    const downMs = request.downMs ?? 500;
    const forget = request.forget ?? false;
    if (!Number.isInteger(downMs) || downMs < 0 || downMs > MAX_DOWN_MS) {
      throw new ControlError(400, `"downMs" must be from 0 to ${MAX_DOWN_MS}`);
    }
    if (typeof forget !== 'boolean') throw new ControlError(400, '"forget" must be true or false');
    const reply = { restarting: true, port: this.app.port(), downMs };
    if (forget) reply.forget = true;
    return { ...reply, after: () => this.app.restart(downMs, { forget }) };
  }

  // {code?}: answers, then ends the process.
  exit(request) {
    const code = request.code ?? 0;
    if (!Number.isInteger(code) || code < 0 || code > 255) throw new ControlError(400, '"code" must be from 0 to 255');
    return { exiting: true, code, after: () => this.app.exit(code) };
  }
}

// The "userId" of a body that selects one player's entries (absent: all).
function playerOf(body) {
  if (!('userId' in body)) return undefined;
  if (typeof body.userId !== 'string') throw new ControlError(400, '"userId" must be a text');
  return body.userId;
}

// A bad setting is the caller's error (400), not the server's.
function setupMenu(patch) {
  try {
    return menuSettings.setup(patch);
  } catch (err) {
    throw new ControlError(400, err.message);
  }
}

function parseJson(body, fallback) {
  const text = body.toString('utf8');
  if (text.trim() === '' && fallback !== undefined) return fallback;
  let value;
  try {
    value = JSON.parse(text);
  } catch (err) {
    throw new ControlError(400, `the body is not JSON: ${err.message}`);
  }
  if (!isObject(value)) throw new ControlError(400, 'the body must be a JSON object');
  return value;
}

function webSocketOf(socket) {
  const transport = socket.conn.transport;
  return transport.name === 'websocket' ? transport.socket : null;
}

function cut(socket) {
  const ws = webSocketOf(socket);
  const tcp = ws?._socket;
  if (!tcp) {
    socket.conn.close();
    return;
  }
  // A text frame header announcing 100 bytes, followed by only a few.
  tcp.end(Buffer.concat([Buffer.from([0x81, 100]), Buffer.from('42["Echo","')]));
  setTimeout(() => tcp.destroy(), 100).unref();
}

module.exports = { ControlApi, CONTROL_PREFIX };
