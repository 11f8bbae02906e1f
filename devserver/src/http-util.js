'use strict';
// Small helpers for the plain node:http handlers.

class BodyTooLarge extends Error {}

// Reads a request body up to `limit` bytes; rejects with BodyTooLarge beyond.
function readBody(req, limit) {
  return new Promise((resolve, reject) => {
    const chunks = [];
    let size = 0;
    let tooLarge = false;
    req.on('data', (chunk) => {
      if (tooLarge) return; // discarded, so the client can read the refusal
      size += chunk.length;
      if (size > limit) {
        tooLarge = true;
        chunks.length = 0;
        reject(new BodyTooLarge(`request body larger than ${limit} bytes`));
        return;
      }
      chunks.push(chunk);
    });
    req.on('end', () => resolve(Buffer.concat(chunks)));
    req.on('error', reject);
  });
}

function sendJson(res, httpStatus, value, extraHeaders = {}) {
  sendText(res, httpStatus, JSON.stringify(value), 'application/json; charset=utf-8', extraHeaders);
}

function sendText(res, httpStatus, text, contentType = 'application/json; charset=utf-8', extraHeaders = {}) {
  if (res.headersSent || res.destroyed) return;
  const body = Buffer.from(text, 'utf8');
  res.writeHead(httpStatus, { 'Content-Type': contentType, 'Content-Length': body.length, ...extraHeaders });
  res.end(body);
}

// Header pairs in arrival order, duplicates kept, names as sent.
function headerPairs(rawHeaders) {
  const pairs = [];
  for (let i = 0; i + 1 < rawHeaders.length; i += 2) pairs.push([rawHeaders[i], rawHeaders[i + 1]]);
  return pairs;
}

function isLoopbackAddress(address) {
  return typeof address === 'string' && (address === '::1' || address.startsWith('127.') || address.startsWith('::ffff:127.'));
}

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// A request body as JSON, or null when it is blank or not JSON.
function parseBody(text) {
  if (typeof text !== 'string' || text.trim() === '') return null;
  try {
    return JSON.parse(text);
  } catch {
    return null;
  }
}

module.exports = { parseBody, BodyTooLarge, readBody, sendJson, sendText, headerPairs, isLoopbackAddress, sleep };
