'use strict';
// Fault rules set by tests through the control API: delay or drop replies
// (a "delay" holds the request before it is handled, a "late" one handles it
// at once and holds its reply),
// answer with an HTTP error status, give the envelope another application
// status ("status": both transports) or send a socket reply twice
// ("duplicate"), for one REST endpoint or socket event or for all of them. The first matching rule applies to a reply; a rule
// with a count is used up after that many replies.
const { sleep, sendText } = require('./http-util');

const TRANSPORTS = ['rest', 'socket', 'environment', '*'];
const ACTIONS = ['delay', 'late', 'drop', 'http-status', 'status', 'duplicate'];
const MAX_DELAY_MS = 120000;

class FaultTable {
  constructor() {
    this.rules = [];
    this.nextId = 1;
  }

  add(fault) {
    const rule = validate(fault);
    rule.id = this.nextId++;
    this.rules.push(rule);
    return rule;
  }

  // Every rule, or only the rules of one player when `userId` is given, so
  // that tests sharing a server do not clear each other's faults.
  clear(userId = null) {
    this.rules = userId === null ? [] : this.rules.filter((rule) => rule.userId !== userId);
  }

  list() {
    return this.rules.map((rule) => ({ ...rule }));
  }

  // The action for the next reply of (transport, name), or null. Consumes
  // one use of the matching rule.
  // A rule with a "userId" applies only to that player's replies.
  take(transport, name, userId = null) {
    const index = this.rules.findIndex((rule) => matches(rule, transport, name, userId));
    if (index < 0) return null;
    const rule = this.rules[index];
    if (rule.remaining !== null) {
      rule.remaining -= 1;
      if (rule.remaining <= 0) this.rules.splice(index, 1);
    }
    return rule;
  }
}

function matches(rule, transport, name, userId) {
  if (rule.transport !== '*' && rule.transport !== transport) return false;
  if (rule.userId !== undefined && rule.userId !== userId) return false;
  if (rule.action === 'http-status' && transport === 'socket') return false;
  if (rule.action === 'duplicate' && transport !== 'socket') return false;
  return rule.name === '*' || rule.name === name;
}

function validate(fault) {
  if (fault === null || typeof fault !== 'object') throw new Error('a fault must be a JSON object');
  const transport = fault.transport ?? '*';
  const name = fault.name ?? '*';
  const { action } = fault;
  if (!TRANSPORTS.includes(transport)) throw new Error(`"transport" must be one of ${TRANSPORTS.join(', ')}`);
  if (typeof name !== 'string' || name === '') throw new Error('"name" must be a non-empty text ("*" for all)');
  if (!ACTIONS.includes(action)) throw new Error(`"action" must be one of ${ACTIONS.join(', ')}`);
  const rule = { transport, name, action, remaining: null };
  if (fault.userId !== undefined && fault.userId !== null) {
    if (typeof fault.userId !== 'string' || fault.userId === '') throw new Error('"userId" must be a player id');
    rule.userId = fault.userId;
  }
  if (fault.count !== undefined && fault.count !== null) {
    if (!Number.isInteger(fault.count) || fault.count < 1) throw new Error('"count" must be a positive whole number');
    rule.remaining = fault.count;
  }
  if (action === 'delay' || action === 'late') {
    if (!Number.isInteger(fault.ms) || fault.ms < 0 || fault.ms > MAX_DELAY_MS) {
      throw new Error(`"ms" must be a whole number from 0 to ${MAX_DELAY_MS}`);
    }
    rule.ms = fault.ms;
  }
  if (action === 'http-status') {
    if (transport === 'socket') throw new Error('"http-status" applies to REST and the environment document only');
    if (!Number.isInteger(fault.httpStatus) || fault.httpStatus < 100 || fault.httpStatus > 599) {
      throw new Error('"httpStatus" must be an HTTP status from 100 to 599');
    }
    rule.httpStatus = fault.httpStatus;
    rule.body = fault.body === undefined ? '' : String(fault.body);
  }
  if (action === 'duplicate' && transport !== 'socket') {
    throw new Error('"duplicate" applies to socket replies only (an HTTP request has one answer)');
  }
  if (action === 'status') {
    if (!Number.isInteger(fault.statusCode)) throw new Error('"statusCode" must be a whole number');
    rule.statusCode = fault.statusCode;
    if (fault.response !== undefined) rule.response = fault.response;
  }
  return rule;
}

// The reply as a "status" rule makes it: another application status and,
// when the rule gives one, another response.
// Holds a reply that a "late" rule makes late; the request was handled.
async function holdLateReply(rule) {
  if (rule?.action === 'late') await sleep(rule.ms);
}

function applyStatusFault(rule, output) {
  if (rule?.action !== 'status') return output;
  const changed = { ...output, statusCode: rule.statusCode };
  if (rule.response !== undefined) {
    delete changed.responseText;
    changed.response = rule.response;
  }
  return changed;
}

// Applies a fault rule to an HTTP reply. Returns true when the rule has
// answered (or dropped) the request itself, false when the normal reply
// should follow (after any delay).
async function applyHttpFault(rule, req, res) {
  if (!rule || rule.action === 'status' || rule.action === 'late') return false;
  if (rule.action === 'drop') {
    req.socket.destroy();
    return true;
  }
  if (rule.action === 'delay') {
    await sleep(rule.ms);
    return false;
  }
  sendText(res, rule.httpStatus, rule.body, 'text/plain; charset=utf-8');
  return true;
}

module.exports = { FaultTable, applyHttpFault, applyStatusFault, holdLateReply };
