'use strict';
// Special offers, on both transports: "GetUserSpecialOffer" /
// get_user_special_offer answers the player's current offers
// {"activeOffers": [offer], "userId"}, each offer {"offerType", "id",
// "rewards", "discount", "value", "offerStyleType", "price": {"Currency": 2,
// "Value": "<name>-<Toman price>"}, "endDate"} (UTC). A new player has the
// shipped pair (a golden and a silver pack, ending a day after the server
// started); tests replace them through the control API (POST
// /control/offers).
//
// An offer is bought with purchase_shop_item and {"OfferId"} (shop.js hands
// such a body here): a proof of the client's fake store for the offer's
// product grants its rewards once per store token, and the same proof again
// answers the wallet as it stands.
const { result } = require('../envelope');
const catalogue = require('./catalogue');
const inventory = require('./inventory');

const STATUS_BAD_REQUEST = 400;
const STATUS_REFUSED = 403;
const STATUS_UNKNOWN_OFFER = 404;
const COIN = 0;
const KEY = 1;
const CHEST = 2;
const MAX_OFFERS = 20;
const DAY_MS = 24 * 60 * 60 * 1000;

// The shipped pair: the worth multiplier sorts them (the golden one first).
function shippedOffers(endDate) {
  return [
    {
      offerType: 0,
      id: 'offer-silver-pack',
      rewards: [{ Type: CHEST, Value: 1 }, { Type: COIN, Value: 1500 }, { Type: KEY, Value: 10 }],
      discount: 40,
      value: 3,
      offerStyleType: 1,
      price: { Currency: catalogue.CURRENCY.SKU, Value: 'offersilver-79000' },
      endDate,
    },
    {
      offerType: 0,
      id: 'offer-gold-pack',
      rewards: [{ Type: CHEST, Value: 2 }, { Type: COIN, Value: 5000 }, { Type: KEY, Value: 30 }],
      discount: 60,
      value: 5,
      offerStyleType: 0,
      price: { Currency: catalogue.CURRENCY.SKU, Value: 'offergold-149000' },
      endDate,
    },
  ];
}

// The offers of one server, per player id, and the grants per store token.
const state = new WeakMap();
function stateOf(accounts) {
  if (!state.has(accounts)) {
    const endDate = new Date(accounts.now() + DAY_MS).toISOString();
    state.set(accounts, { offers: new Map(), shipped: shippedOffers(endDate), grants: new Map() });
  }
  return state.get(accounts);
}

function offersOf(accounts, userId) {
  const s = stateOf(accounts);
  return s.offers.has(userId) ? s.offers.get(userId) : s.shipped;
}

function credit(player, rewards) {
  for (const reward of rewards) {
    if (reward.Type === COIN) player.coin += reward.Value;
    else if (reward.Type === KEY) player.key += reward.Value;
    else if (reward.Type === CHEST) inventory.addChest(player, reward.Value);
  }
}

// Whether a store proof is the fake store's payment of this offer.
function validProof(offer, body, validStoreProof) {
  return validStoreProof({ Price: offer.price }, body);
}

// purchase_shop_item with {"OfferId"}; `shop` lends the store proof check
// and the grant table that the shop's packs use.
function purchaseOffer(accounts, player, body, validStoreProof) {
  const offerId = body.OfferId;
  if (typeof offerId !== 'string' || offerId === '') {
    return result({ error: '"OfferId" must name an offer' }, STATUS_BAD_REQUEST);
  }
  const offer = offersOf(accounts, player.userId).find((candidate) => candidate.id === offerId);
  if (!offer) return result({ error: `"${offerId}" is no offer of this player` }, STATUS_UNKNOWN_OFFER);
  const { grants } = stateOf(accounts);
  const token = body.PurchaseToken;
  const reply = (addedRewards) => result({ userShop: catalogue.userShop(player), sku: offer.price.Value, addedRewards });
  if (typeof token === 'string' && grants.has(token)) {
    grants.get(token).count += 1;
    return reply([]);
  }
  if (!validProof(offer, body, validStoreProof)) return result({ error: 'the store proof is not valid' }, STATUS_REFUSED);
  grants.set(token, { offerId, userId: player.userId, count: 1 });
  credit(player, offer.rewards);
  return reply(offer.rewards);
}

// Control API: {"userId", "offers": [offer] | null, "reset": true} (each
// optional) sets the player's offers (null: the shipped pair) or forgets the
// grants; answers the player's offers and the grants per store token
// ({"offerId", "userId", "count"}).
function control(accounts, body) {
  const s = stateOf(accounts);
  if (body?.reset) s.grants.clear();
  const userId = body?.userId;
  if (body && 'offers' in body) {
    if (typeof userId !== 'string' || userId === '') throw new Error('"userId" must name the player whose offers are set');
    if (body.offers === null) s.offers.delete(userId);
    else if (!Array.isArray(body.offers) || body.offers.length > MAX_OFFERS) {
      throw new Error(`"offers" must be null or a list of at most ${MAX_OFFERS} offers`);
    } else s.offers.set(userId, structuredClone(body.offers));
  }
  return {
    offers: typeof userId === 'string' ? offersOf(accounts, userId) : s.shipped,
    grants: Object.fromEntries(s.grants),
  };
}

function createOfferOperations({ accounts }) {
  const { rest, socket, both } = require('./dual').dualOperations({ accounts });
  both('GetUserSpecialOffer', 'get_user_special_offer', 'GET', ({ player }) =>
    result({ activeOffers: offersOf(accounts, player.userId), userId: player.userId }),
  );
  return { rest, socket };
}

module.exports = Object.assign(createOfferOperations, { purchaseOffer, control });
