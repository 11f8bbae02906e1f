'use strict';
// What a test sets of the main menu's server data through the control API
// (POST /control/menu): the end of the top-players tournament (game mode 4)
// in seconds from now, negative for an end already past, and entrance fees
// that replace the default table's rows. One table per server process.

const DIFFICULTIES = ['VERY_EASY', 'EASY', 'MEDIUM', 'HARD', 'VERY_HARD', 'EXPERT'];
const MAX_END_SECONDS = 400 * 86400;

const state = { topPlayersEndAt: null, fees: {} };

function checkFeeRows(fees) {
  if (fees === null || typeof fees !== 'object' || Array.isArray(fees)) throw new Error('"fees" must be an object');
  for (const [mode, row] of Object.entries(fees)) {
    if (!/^\d+$/.test(mode)) throw new Error(`"fees" member "${mode}" must be a game mode number`);
    if (row === null) continue;
    if (typeof row !== 'object' || Array.isArray(row)) throw new Error(`"fees.${mode}" must be an object or null`);
    for (const [difficulty, price] of Object.entries(row)) {
      if (!DIFFICULTIES.includes(difficulty)) throw new Error(`"fees.${mode}.${difficulty}" is no difficulty`);
      if (price === null || typeof price !== 'object' || !('Value' in price)) {
        throw new Error(`"fees.${mode}.${difficulty}" must be {"Currency", "Value"}`);
      }
    }
  }
}

// {topPlayersEndInSeconds: N | null, fees: {mode: {DIFFICULTY: {Currency, Value}} | null}, reset: true}
function setup(patch, now = Date.now()) {
  if (patch === null || typeof patch !== 'object') throw new Error('the body must be a JSON object');
  if (patch.reset) {
    state.topPlayersEndAt = null;
    state.fees = {};
  }
  if ('topPlayersEndInSeconds' in patch) {
    const seconds = patch.topPlayersEndInSeconds;
    if (seconds !== null && (!Number.isFinite(seconds) || Math.abs(seconds) > MAX_END_SECONDS)) {
      throw new Error(`"topPlayersEndInSeconds" must be a number of at most ${MAX_END_SECONDS} either way, or null`);
    }
    state.topPlayersEndAt = seconds === null ? null : now + seconds * 1000;
  }
  if ('fees' in patch) {
    checkFeeRows(patch.fees);
    Object.assign(state.fees, patch.fees);
  }
  return describe();
}

function describe() {
  return {
    topPlayersEndDate: state.topPlayersEndAt === null ? null : new Date(state.topPlayersEndAt).toISOString(),
    fees: state.fees,
  };
}

// The set end of mode 4, or null for the default.
function topPlayersEndDate() {
  return state.topPlayersEndAt === null ? null : new Date(state.topPlayersEndAt);
}

// The fee rows a test set: mode -> row, or null for a removed row.
function feeOverrides() {
  return state.fees;
}

module.exports = { setup, describe, topPlayersEndDate, feeOverrides };
