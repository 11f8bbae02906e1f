'use strict';
// The REST API: <api path><endpoint>, answered from the operation table with
// the reply envelope in the body.
const { envelope, errorEnvelope } = require('./envelope');
const { BodyTooLarge, readBody, sendJson, headerPairs } = require('./http-util');
const { applyHttpFault, applyStatusFault, holdLateReply } = require('./faults');

class RestApi {
  constructor({ table, faults, log, maxPayload, connectionId, operations }) {
    this.table = table;
    this.operations = operations;
    this.faults = faults;
    this.log = log;
    this.maxPayload = maxPayload;
    this.connectionId = connectionId;
  }

  async handle(req, res, endpoint, url) {
    let body;
    try {
      body = await readBody(req, this.maxPayload);
    } catch (err) {
      if (err instanceof BodyTooLarge) {
        sendJson(res, 413, errorEnvelope(endpoint, 413, err.message), { Connection: 'close' });
        return;
      }
      throw err;
    }
    this.operations?.record({
      transport: 'rest',
      name: endpoint,
      method: req.method,
      userId: req.headers.userid ?? null,
      body: body.toString('utf8'),
    });
    const fault = this.faults.take('rest', endpoint, req.headers.userid ?? null);
    if (await applyHttpFault(fault, req, res)) return;

    const entry = this.table.get(endpoint);
    if (!entry) {
      this.log.warn(`unknown REST endpoint "${endpoint}"`);
      sendJson(res, 404, errorEnvelope(endpoint, 404, `unknown endpoint "${endpoint}"`));
      return;
    }
    if (!entry.methods.includes(req.method)) {
      sendJson(res, 405, errorEnvelope(endpoint, 405, `${req.method} is not allowed on "${endpoint}"`), {
        Allow: entry.methods.join(', '),
      });
      return;
    }
    const request = {
      method: req.method,
      endpoint,
      query: Object.fromEntries(url.searchParams),
      headers: req.headers,
      headerPairs: headerPairs(req.rawHeaders),
      body: body.toString('utf8'),
      userId: req.headers.userid ?? null,
      gameVersion: req.headers.gameversion ?? null,
      connection: this.connectionId(req.socket),
    };
    let output;
    try {
      output = await entry.handle(request);
    } catch (err) {
      this.log.error(`REST handler "${endpoint}" failed: ${err.stack ?? err}`);
      sendJson(res, 500, errorEnvelope(endpoint, 500, 'the handler failed'));
      return;
    }
    await holdLateReply(fault);
    sendJson(res, 200, envelope(endpoint, applyStatusFault(fault, output)));
  }
}

module.exports = { RestApi };
