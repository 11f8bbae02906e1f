#!/usr/bin/env node
'use strict';
// Command line of the local game server. Prints "LISTENING <port>" on stdout
// once it accepts connections; everything else goes to stderr.
const fs = require('node:fs');
const path = require('node:path');
const { parseCommandLine, USAGE } = require('./src/options');
const { DevServer } = require('./src/app');

function writeFileAtomically(file, text) {
  const temp = path.join(path.dirname(file), `.${path.basename(file)}.${process.pid}`);
  fs.writeFileSync(temp, text);
  fs.renameSync(temp, file);
}

async function main() {
  let config;
  try {
    config = parseCommandLine(process.argv.slice(2));
  } catch (err) {
    process.stderr.write(`devserver: ${err.message} (see --help)\n`);
    process.exit(2);
  }
  if (config.help) {
    process.stdout.write(`${USAGE}\n`);
    return;
  }
  const server = new DevServer(config, { onExit: (code) => process.exit(code) });
  try {
    await server.start();
  } catch (err) {
    process.stderr.write(`devserver: cannot listen on ${config.host}:${config.port}: ${err.message}\n`);
    process.exit(1);
  }
  if (config.portFile) writeFileAtomically(config.portFile, `${server.port()}\n`);
  process.stdout.write(`LISTENING ${server.port()}\n`);

  let stopping = false;
  const stop = (signal) => {
    if (stopping) process.exit(1);
    stopping = true;
    server.log.info(`${signal}: shutting down`);
    server.exit(0);
  };
  if (config.maxLifetime > 0) {
    setTimeout(() => {
      server.log.warn(`--max-lifetime of ${config.maxLifetime} s reached`);
      server.exit(0);
    }, config.maxLifetime * 1000).unref();
  }
  process.on('SIGTERM', () => stop('SIGTERM'));
  process.on('SIGINT', () => stop('SIGINT'));
}

main();
