'use strict';
// The environment document served to the client at start-up: one entry per
// build environment ("dev", "prod", "local"), each naming the server's
// version, status, address, port and REST API path. By default every entry
// points at this server. Tests may replace the document with any text
// (also malformed) or patch single entries.

const ENVIRONMENTS = ['dev', 'prod', 'local'];
const DEFAULT_VERSION = '1.0.0';

class EnvironmentDocument {
  constructor({ apiPath }) {
    this.apiPath = apiPath;
    this.address = null;
    this.port = null;
    this.custom = null; // replacement text, or null for the default document
  }

  // Called once the server knows where it listens.
  setLocation({ scheme, host, port }) {
    const bracketed = host.includes(':') ? `[${host}]` : host;
    this.address = `${scheme}://${bracketed}`;
    this.port = port;
  }

  defaultDocument() {
    const entry = {
      version: DEFAULT_VERSION,
      status: 'online',
      address: this.address,
      port: String(this.port),
      api_end_point: this.apiPath,
    };
    return Object.fromEntries(ENVIRONMENTS.map((name) => [name, { ...entry }]));
  }

  text() {
    return this.custom !== null ? this.custom : JSON.stringify(this.defaultDocument());
  }

  replace(text) {
    this.custom = String(text);
  }

  reset() {
    this.custom = null;
  }

  // Merges {"<env>": {member: value, ...}, ...} into the current document;
  // a null value removes the member (or the whole entry). Fails when the
  // current document is not a JSON object.
  patch(changes) {
    if (!isObject(changes)) throw new Error('a patch must be a JSON object of environment entries');
    let doc;
    try {
      doc = JSON.parse(this.text());
    } catch {
      throw new Error('the current document is not JSON; replace it instead of patching');
    }
    if (!isObject(doc)) throw new Error('the current document is not a JSON object; replace it instead');
    for (const [name, members] of Object.entries(changes)) {
      if (members === null) {
        delete doc[name];
      } else if (isObject(members)) {
        const entry = isObject(doc[name]) ? doc[name] : {};
        for (const [key, value] of Object.entries(members)) {
          if (value === null) delete entry[key];
          else entry[key] = value;
        }
        doc[name] = entry;
      } else {
        doc[name] = members;
      }
    }
    this.custom = JSON.stringify(doc);
  }
}

function isObject(value) {
  return value !== null && typeof value === 'object' && !Array.isArray(value);
}

module.exports = { EnvironmentDocument, ENVIRONMENTS, isObject };
