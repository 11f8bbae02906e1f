'use strict';
// The reply envelope every REST reply body and every server socket event
// carries: {"statusCode", "eventName", "response"}, where "response" is the
// result as JSON *text* inside a string (absent when there is no result).

// A handler's result: an application status code and a value that becomes
// the JSON text of "response" (undefined leaves "response" out).
function result(response, statusCode = 200) {
  return { statusCode, response };
}

// A result whose "response" is the given text exactly as is (for echoes and
// for replies that must carry text which is not valid JSON).
function rawResult(text, statusCode = 200) {
  return { statusCode, responseText: String(text) };
}

function envelope(eventName, { statusCode = 200, response, responseText } = {}) {
  const out = { statusCode, eventName };
  if (responseText !== undefined) out.response = responseText;
  else if (response !== undefined) out.response = JSON.stringify(response);
  return out;
}

function errorEnvelope(eventName, statusCode, message) {
  return envelope(eventName, result({ error: message }, statusCode));
}

module.exports = { result, rawResult, envelope, errorEnvelope };
