'use strict';
// The knockout cup, on both transports: its settings (which tickets exist,
// their prices and loss allowances, how many loss boxes the menu shows), the
// ticket purchase (coin and key tickets charged in their own currency, a
// store-priced ticket granted on a store proof), the store purchase's
// opening (initiate_purchase) and each player's cup state, which the
// tournament record carries and a knockout match's result updates.
//
// The fake store's proof: the client's store stand-in answers a purchase
// with the token "fakestore-<PurchaseTokenPlaceHolder>" and purchase data
// {"productId": <sku>, "purchaseToken": <token>}; a proof is valid when its
// token is that of a purchase opened here and its data names the ticket's
// product. A token is granted once: the same proof again answers 200 with
// the record as it stands, without a second grant.
//
// Control API (POST /control/knockout): {"settings": {...} | null} replaces
// the cup's settings (null: get_knockout_data answers without
// "knockoutData"), {"reset": true} restores the shipped settings, and
// {"userId", "state": {...}} sets a player's cup state (hasActiveTicket,
// activeTicketType, losses, maxLossTolerance, score, rank,
// currentKnockoutMatchStats, highestKnockoutMatchStats). The reply describes
// the settings, the player's state and the grants per store token.
const { result } = require('../envelope');
const { dualOperations } = require('./dual');

const TOURNAMENT_ID = 3003;
const GAME_MODE = 6;
const TICKET = { SILVER: 0, GOLD: 1, EMERGENCY: 2 };
const CURRENCY = { COIN: 0, KEY: 1, SKU: 2 };
const STATUS_BAD_REQUEST = 400;
const STATUS_NOT_ENOUGH = 402;
const STATUS_REFUSED = 403;
const STATUS_CONFLICT = 409;
const EMERGENCY_SKU = 'tarnwick_knockout_emergency-29000';
const FAKE_STORE_PREFIX = 'fakestore-';

function shippedSettings() {
  return {
    maxLossTolerance: 3,
    knockoutTickets: [
      { ticketType: TICKET.SILVER, price: { Currency: CURRENCY.COIN, Value: '200' }, lossTolerance: 2, recoverFromLoss: true },
      { ticketType: TICKET.GOLD, price: { Currency: CURRENCY.KEY, Value: '5' }, lossTolerance: 3, recoverFromLoss: false },
      { ticketType: TICKET.EMERGENCY, price: { Currency: CURRENCY.SKU, Value: EMERGENCY_SKU }, lossTolerance: 2, recoverFromLoss: false },
    ],
  };
}

function freshState() {
  return {
    score: 0,
    rank: -1,
    hasActiveTicket: false,
    activeTicketType: null,
    losses: 0,
    maxLossTolerance: 0,
    ticketPurchaseNumber: 0,
    currentKnockoutMatchStats: { winStreak: 0, totalPlayedTurns: 0 },
    highestKnockoutMatchStats: { winStreak: 0, totalPlayedTurns: 0 },
  };
}

// The cup state of one player, made on first use.
function stateOf(player) {
  if (!player.knockout) player.knockout = freshState();
  return player.knockout;
}

// The player's cup state as the tournament record carries it.
function knockoutTournament(player) {
  const state = stateOf(player);
  return {
    tournamentId: TOURNAMENT_ID,
    score: state.score,
    rank: state.rank,
    gameMode: GAME_MODE,
    hasActiveTicket: state.hasActiveTicket,
    activeTicketType: state.activeTicketType,
    losses: state.losses,
    maxLossTolerance: state.maxLossTolerance,
    ticketPurchaseNumber: state.ticketPurchaseNumber,
    highestKnockoutMatchStats: { ...state.highestKnockoutMatchStats },
    currentKnockoutMatchStats: { ...state.currentKnockoutMatchStats },
  };
}

// What a knockout match changes for one of its players, and the result
// entry ("KnockOutWinners" / "knockOutLosers") that reports it. A loss or a
// draw uses one of the ticket's losses; the ticket is gone once the losses
// pass the allowance.
function matchEnded(player, won, resultUser, userTournament) {
  const state = stateOf(player);
  const before = { ...state.currentKnockoutMatchStats };
  const after = { winStreak: won ? before.winStreak + 1 : 0, totalPlayedTurns: before.totalPlayedTurns + 1 };
  state.currentKnockoutMatchStats = after;
  if (won) {
    state.score += 10;
  } else {
    state.losses += 1;
    if (state.losses > state.maxLossTolerance) state.hasActiveTicket = false;
  }
  const best = state.highestKnockoutMatchStats;
  if (after.winStreak > best.winStreak) state.highestKnockoutMatchStats = { ...after };
  return {
    ...resultUser,
    oldWinStreak: before.winStreak,
    newWinStreak: after.winStreak,
    oldTotalPlayedTurns: before.totalPlayedTurns,
    newTotalPlayedTurns: after.totalPlayedTurns,
    userTournament: userTournament(player),
    EarnedRewards: [],
  };
}

// The knockout entries of a finished match's result: one per player (not
// the bot) of a knockout match, none for other modes.
function resultEntries(game, users, won) {
  if (game.mode !== GAME_MODE) return [];
  const catalogue = require('./catalogue');
  return users
    .filter((user) => !user.bot)
    .map((user) => matchEnded(user.account, won, catalogue.user(user.account), (p) => catalogue.userTournament(p).userTournament));
}

// The cup of one server (its accounts): the settings, the store purchases
// opened (PurchaseTokenPlaceHolder -> {userId, ticketType}) and the store
// tokens granted, with how many proofs named each.
const cups = new WeakMap();
function cupOf(accounts) {
  if (!cups.has(accounts)) cups.set(accounts, { settings: shippedSettings(), opened: new Map(), grants: new Map() });
  return cups.get(accounts);
}

// Control API: see the head of this file.
function control(accounts, body) {
  const cup = cupOf(accounts);
  if (body.reset) cup.settings = shippedSettings();
  if ('settings' in body) cup.settings = body.settings;
  let state = null;
  if (typeof body.userId === 'string') {
    const player = accounts.update(body.userId, {});
    if (body.state && typeof body.state === 'object') Object.assign(stateOf(player), body.state);
    state = knockoutTournament(player);
  }
  return { settings: cup.settings, state, grants: Object.fromEntries(cup.grants) };
}

function createKnockoutOperations({ accounts }) {
  const { rest, socket, both } = dualOperations({ accounts });
  const catalogue = require('./catalogue');
  const cup = cupOf(accounts);
  const { opened, grants } = cup;

  const ticketOf = (type) => cup.settings?.knockoutTickets?.find((t) => t.ticketType === type) ?? null;
  const reply = (player) =>
    result({ userTournament: catalogue.userTournament(player).userTournament, userShop: catalogue.userShop(player) });

  function grant(player, ticket) {
    const state = stateOf(player);
    if (ticket.ticketType === TICKET.EMERGENCY) {
      // The Emergency ticket continues a Silver run: its allowance less one
      // is added to the losses still allowed.
      state.maxLossTolerance = state.losses + ticket.lossTolerance - 1;
      state.hasActiveTicket = true;
    } else {
      state.hasActiveTicket = true;
      state.activeTicketType = ticket.ticketType;
      state.losses = 0;
      state.maxLossTolerance = ticket.lossTolerance;
      state.currentKnockoutMatchStats = { winStreak: 0, totalPlayedTurns: 0 };
    }
    state.ticketPurchaseNumber += 1;
  }

  function validStoreProof(player, ticket, body) {
    const placeholder = body.PurchaseTokenPlaceHolder ?? body.PurchaseTokenPlaceholder;
    const purchase = typeof placeholder === 'string' ? opened.get(placeholder) : undefined;
    if (!purchase || purchase.userId !== player.userId) return false;
    if (body.PurchaseToken !== FAKE_STORE_PREFIX + placeholder) return false;
    try {
      const data = JSON.parse(body.PurchaseData);
      return data?.productId === ticket.price.Value && data?.purchaseToken === body.PurchaseToken;
    } catch {
      return false;
    }
  }

  both('GetKnockoutData', 'get_knockout_data', 'GET', () => result(cup.settings ? { knockoutData: cup.settings } : {}));

  both('InitiatePurchase', 'initiate_purchase', 'POST', ({ player, body }) => {
    const placeholder = body?.PurchaseTokenPlaceHolder;
    if (typeof placeholder !== 'string' || placeholder === '') {
      return result({ error: '"PurchaseTokenPlaceHolder" must be a non-empty text' }, STATUS_BAD_REQUEST);
    }
    opened.set(placeholder, { userId: player.userId, ticketType: body.TicketType ?? null });
    return result({ opened: placeholder });
  });

  both('PurchaseKnockoutTicket', 'purchase_knockout_ticket', 'POST', ({ player, body }) => {
    const ticket = Number.isInteger(body?.TicketType) ? ticketOf(body.TicketType) : null;
    if (!ticket) return result({ error: 'no such ticket on sale' }, STATUS_BAD_REQUEST);
    const { Currency, Value } = ticket.price;
    const token = body.PurchaseToken;
    // A store proof granted before (sent again after a restart, or its twin
    // on the other transport) answers the record as it stands.
    if (Currency === CURRENCY.SKU && grants.has(token)) {
      grants.set(token, grants.get(token) + 1);
      return reply(player);
    }
    const state = stateOf(player);
    if (ticket.ticketType === TICKET.EMERGENCY) {
      if (state.activeTicketType !== TICKET.SILVER || state.losses < state.maxLossTolerance) {
        return result({ error: 'the Emergency ticket is offered to a Silver holder out of losses' }, STATUS_CONFLICT);
      }
    } else if (state.hasActiveTicket) {
      return result({ error: 'a ticket is held already' }, STATUS_CONFLICT);
    }
    if (Currency === CURRENCY.SKU) {
      if (!validStoreProof(player, ticket, body)) return result({ error: 'the store proof is not valid' }, STATUS_REFUSED);
      grants.set(token, 1);
    } else {
      const wallet = Currency === CURRENCY.KEY ? 'key' : 'coin';
      const amount = Number.parseInt(Value, 10);
      if (player[wallet] < amount) return result({ error: `not enough ${wallet}s` }, STATUS_NOT_ENOUGH);
      player[wallet] -= amount;
    }
    grant(player, ticket);
    return reply(player);
  });

  return { rest, socket };
}

module.exports = { createKnockoutOperations, knockoutTournament, resultEntries, control };
