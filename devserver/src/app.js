'use strict';
// The local game server: one HTTP(S) port on loopback serving the
// environment document, the REST API, the Socket.IO endpoint and the
// control API for tests.
const http = require('node:http');
const https = require('node:https');
const { normalise } = require('./options');
const { createLog } = require('./log');
const { EnvironmentDocument } = require('./environment');
const { FaultTable, applyHttpFault } = require('./faults');
const { RequestLog } = require('./request-log');
const { OperationLog } = require('./operation-log');
const { Players } = require('./players');
const { RestApi } = require('./rest');
const { attachSocketIo, SOCKET_IO_PATH } = require('./sockets');
const { ControlApi } = require('./control');
const { buildTable } = require('./operations');
const { Accounts } = require('./accounts');
const { Games } = require('./games');
const { sendJson, sendText, headerPairs, sleep } = require('./http-util');

const CLOSE_WAIT_MS = 2000;
const RELISTEN_ATTEMPTS = 20;
const RELISTEN_PAUSE_MS = 100;

class DevServer {
  // config: see options.js; hooks.onExit(code) ends the process (the command
  // line passes process.exit), hooks.log replaces the stderr log.
  constructor(config, hooks = {}) {
    this.config = normalise(config);
    this.log = hooks.log ?? createLog({ quiet: this.config.quiet });
    this.onExit = hooks.onExit ?? ((code) => this.log.warn(`exit(${code}) requested; no exit hook set`));
    this.environment = new EnvironmentDocument({ apiPath: this.config.apiPath });
    this.faults = new FaultTable();
    this.requests = new RequestLog();
    this.operations = new OperationLog();
    this.players = new Players();
    this.accounts = new Accounts();
    this.games = new Games({ accounts: this.accounts, players: this.players, log: this.log, autoMatch: this.config.autoMatch });
    this.games.setup({ turnMs: this.config.turnMs, botDelayMs: this.config.botDelayMs });
    this.tcpSockets = new Set();
    this.connectionIds = new WeakMap();
    this.nextConnectionId = 1;
    this.boundPort = null;

    const table = buildTable(undefined, { accounts: this.accounts, games: this.games });
    this.rest = new RestApi({
      table: table.rest,
      faults: this.faults,
      log: this.log,
      maxPayload: this.config.maxPayload,
      connectionId: (socket) => this.connectionId(socket),
      operations: this.operations,
    });
    this.control = new ControlApi({
      environment: this.environment,
      players: this.players,
      accounts: this.accounts,
      games: this.games,
      faults: this.faults,
      requests: this.requests,
      operations: this.operations,
      log: this.log,
      port: () => this.boundPort,
      restart: (downMs, options) => this.restart(downMs, options).catch((err) => this.fatal(`restart failed: ${err.message}`)),
      exit: (code) => this.exit(code),
    });

    const onRequest = (req, res) => this.onRequest(req, res);
    this.httpServer = this.config.tls ? https.createServer({ ...this.config.tls }, onRequest) : http.createServer(onRequest);
    this.httpServer.keepAliveTimeout = 60000;
    this.httpServer.headersTimeout = 65000;
    this.httpServer.on('connection', (socket) => {
      this.tcpSockets.add(socket);
      socket.on('close', () => this.tcpSockets.delete(socket));
    });
    this.io = attachSocketIo(this.httpServer, {
      config: this.config,
      table: table.socket,
      faults: this.faults,
      players: this.players,
      log: this.log,
      operations: this.operations,
    });
    // Socket.IO takes over its own path's requests; logging first sees them all.
    this.httpServer.prependListener('request', (req) => this.record(req, kindOf(req.url, this.config)));
    this.httpServer.prependListener('upgrade', (req) => this.record(req, 'upgrade'));
  }

  port() {
    return this.boundPort;
  }

  url() {
    return `${this.config.tls ? 'https' : 'http'}://${this.hostForUrl()}:${this.boundPort}`;
  }

  hostForUrl() {
    return this.config.host.includes(':') ? `[${this.config.host}]` : this.config.host;
  }

  async start() {
    await this.listen(this.config.port);
    this.environment.setLocation({ scheme: this.config.tls ? 'https' : 'http', host: this.config.host, port: this.boundPort });
    this.log.info(`listening on ${this.url()} (API ${this.config.apiPath}, environment ${this.config.environmentPath})`);
    return this.boundPort;
  }

  listen(port) {
    return new Promise((resolve, reject) => {
      const onError = (err) => reject(err);
      this.httpServer.once('error', onError);
      this.httpServer.listen({ port, host: this.config.host }, () => {
        this.httpServer.off('error', onError);
        this.boundPort = this.httpServer.address().port;
        resolve();
      });
    });
  }

  // Stops listening, drops every connection as a crash would, and listens
  // again on the same port after downMs; with forget, the matches, the
  // players waiting for one and the accounts are gone too.
  async restart(downMs, { forget = false } = {}) {
    this.log.info(`restarting: down for ${downMs} ms${forget ? ', forgetting matches and accounts' : ''}`);
    await this.stopListening();
    if (forget) {
      this.games.forgetAll();
      this.accounts.players.clear();
    }
    await sleep(downMs);
    for (let attempt = 1; ; attempt += 1) {
      try {
        await this.listen(this.boundPort);
        break;
      } catch (err) {
        if (attempt >= RELISTEN_ATTEMPTS) throw err;
        await sleep(RELISTEN_PAUSE_MS);
      }
    }
    this.log.info(`listening again on port ${this.boundPort}`);
  }

  async stopListening() {
    const closed = new Promise((resolve) => this.httpServer.close(() => resolve()));
    for (const socket of this.tcpSockets) socket.destroy();
    await Promise.race([closed, sleep(CLOSE_WAIT_MS)]);
  }

  // Ends the server for good (bounded: connections are dropped, not drained).
  async close() {
    this.games.close();
    this.io.close();
    await this.stopListening();
  }

  async exit(code) {
    this.log.info(`exiting with code ${code}`);
    await this.close().catch(() => {});
    this.onExit(code);
  }

  fatal(message) {
    this.log.error(message);
    this.onExit(1);
  }

  connectionId(socket) {
    let id = this.connectionIds.get(socket);
    if (id === undefined) {
      id = this.nextConnectionId++;
      this.connectionIds.set(socket, id);
    }
    return id;
  }

  record(req, kind) {
    if (kind === 'control') return;
    this.requests.record({
      kind,
      method: req.method,
      url: req.url,
      connection: this.connectionId(req.socket),
      headers: headerPairs(req.rawHeaders),
    });
  }

  async onRequest(req, res) {
    try {
      const url = new URL(req.url, 'http://local');
      const path = url.pathname;
      if (ControlApi.handles(path)) {
        await this.control.handle(req, res, path);
      } else if (path === this.config.environmentPath) {
        await this.serveEnvironment(req, res);
      } else if (path.startsWith(this.config.apiPath)) {
        await this.rest.handle(req, res, path.slice(this.config.apiPath.length), url);
      } else {
        sendJson(res, 404, { error: `nothing at ${path}` });
      }
    } catch (err) {
      this.log.error(`${req.method} ${req.url} failed: ${err.stack ?? err}`);
      sendJson(res, 500, { error: 'internal error' });
    }
  }

  async serveEnvironment(req, res) {
    if (req.method !== 'GET') {
      sendJson(res, 405, { error: 'the environment document is read with GET' }, { Allow: 'GET' });
      return;
    }
    req.resume();
    if (await applyHttpFault(this.faults.take('environment', 'environment'), req, res)) return;
    sendText(res, 200, this.environment.text());
  }
}

function kindOf(rawUrl, config) {
  const path = rawUrl.split('?', 1)[0];
  if (path.startsWith('/control/')) return 'control';
  if (path.startsWith(SOCKET_IO_PATH)) return 'socketio';
  if (path === config.environmentPath) return 'environment';
  if (path.startsWith(config.apiPath)) return 'rest';
  return 'other';
}

module.exports = { DevServer };
