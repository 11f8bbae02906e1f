'use strict';
// The server's log on stderr (stdout carries only the LISTENING line).

function createLog({ quiet = false, sink = (line) => process.stderr.write(line + '\n') } = {}) {
  const write = (level, message) => sink(`${new Date().toISOString()} devserver ${level}: ${message}`);
  return {
    info: (message) => quiet || write('info', message),
    warn: (message) => write('warning', message),
    error: (message) => write('error', message),
  };
}

module.exports = { createLog };
