'use strict';
// The shop's purchase with coins or keys, on both transports:
// purchase_shop_item / "PurchaseShopItem" for the POWER items of
// get_shop_items. The price is taken in its own currency (coins or keys);
// the bought power-up joins the player's owned power-ups
// (`player.ownedPowerUps`, in the wire form of "ownedPowerUps":
// {"<ability>": {"rarities": {"<rarity>": count}}}), which get_user_power_up
// reports. Store-priced packs are granted on a store proof of the fake
// store (see validStoreProof), once per store token.
const { result } = require('../envelope');
const catalogue = require('./catalogue');
const freeRewards = require('./freeRewards');
const { dualOperations } = require('./dual');
const offers = require('./offers');

const STATUS_BAD_REQUEST = 400;
const STATUS_NOT_ENOUGH = 402;
const STATUS_UNKNOWN_ITEM = 404;
const MARKETPLACE_IN_GAME = 0;
// A client with both transports sends each purchase on both: the same item
// asked for over the other transport this soon after is that purchase's
// twin, answered alike and not charged again.
const TWIN_WINDOW_MS = 3000;
const STATUS_REFUSED = 403;
// The client's store stand-in pays with the token "fakestore-" followed by
// the purchase's PurchaseTokenPlaceHolder, and the purchase data
// {"productId", "purchaseToken"}.
const FAKE_STORE_PREFIX = 'fakestore-';
const STORE_MARKETPLACES = new Set([1, 2, 4]);

// The store tokens granted on one server (its accounts), with how many
// proofs named each: a token is granted once.
const storeGrants = new WeakMap();
function grantsOf(accounts) {
  if (!storeGrants.has(accounts)) storeGrants.set(accounts, new Map());
  return storeGrants.get(accounts);
}

// Control API: {"reset": true} forgets the grants; answers the grants per
// token.
function control(accounts, body) {
  if (body?.reset) grantsOf(accounts).clear();
  return { grants: Object.fromEntries(grantsOf(accounts)) };
}

// Whether a store proof is the fake store's payment of this item.
function validStoreProof(item, body) {
  const placeholder = body.PurchaseTokenPlaceHolder;
  if (typeof placeholder !== 'string' || placeholder === '') return false;
  if (body.PurchaseToken !== FAKE_STORE_PREFIX + placeholder) return false;
  try {
    const data = JSON.parse(body.PurchaseData);
    return data?.productId === item.Price.Value && data?.purchaseToken === body.PurchaseToken;
  } catch {
    return false;
  }
}

function grantReward(player, reward) {
  if (reward.Type === 0) player.coin += reward.Value;
  else if (reward.Type === 1) player.key += reward.Value;
}

// The player's owned power-ups, made empty on first use.
function ownedPowerUps(player) {
  player.ownedPowerUps ??= {};
  return player.ownedPowerUps;
}

function grantPowerUp(player, { Ability, Rarity }) {
  const entry = (ownedPowerUps(player)[String(Ability)] ??= { rarities: {} });
  entry.rarities[String(Rarity)] = (entry.rarities[String(Rarity)] ?? 0) + 1;
}

function createShopOperations({ accounts }) {
  const { rest, socket, both } = dualOperations({ accounts });

  const grants = grantsOf(accounts);

  // A store-priced coin or key pack paid in the fake store: granted once
  // per store token; the same proof again (sent after a restart, or its
  // twin on the other transport) answers the wallet as it stands.
  function storePurchase(player, itemId, body) {
    const item = catalogue.shopItems().find((candidate) => candidate.Id === itemId);
    if (!item) return result({ error: `"${itemId}" is no item of the shop` }, STATUS_UNKNOWN_ITEM);
    if (item.Price.Currency !== catalogue.CURRENCY.SKU) {
      return result({ error: `"${itemId}" is not sold in a store` }, STATUS_BAD_REQUEST);
    }
    const token = body.PurchaseToken;
    const reply = (addedRewards) =>
      result({ userShop: catalogue.userShop(player), sku: item.Price.Value, addedRewards });
    if (typeof token === 'string' && grants.has(token)) {
      grants.set(token, grants.get(token) + 1);
      return reply([]);
    }
    if (!validStoreProof(item, body)) return result({ error: 'the store proof is not valid' }, STATUS_REFUSED);
    grants.set(token, 1);
    grantReward(player, item.Reward);
    return reply([item.Reward]);
  }

  function purchase(player, body) {
    if (body && 'OfferId' in body) return offers.purchaseOffer(accounts, player, body, validStoreProof);
    const free = freeRewards.purchase(player, body, accounts.now());
    if (free) return free;
    const itemId = body?.ShopItemId ?? body?.OfferId;
    if (typeof itemId !== 'string' || itemId === '') {
      return result({ error: '"ShopItemId" must name a shop item' }, STATUS_BAD_REQUEST);
    }
    if (STORE_MARKETPLACES.has(body.MarketPlace)) return storePurchase(player, itemId, body);
    if (body.MarketPlace !== MARKETPLACE_IN_GAME) {
      return result({ error: 'a "MarketPlace" of 0 (coins or keys) or of a store (1, 2, 4) is sold here' }, STATUS_BAD_REQUEST);
    }
    const item = catalogue.shopItems().find((candidate) => candidate.Id === itemId);
    if (!item || item.Category !== catalogue.POWER) return require('./shoppage').walletPurchase(player, itemId);
    const wallet = item.Price.Currency === catalogue.CURRENCY.KEY ? 'key' : 'coin';
    const price = Number.parseInt(item.Price.Value, 10);
    if (player[wallet] < price) {
      return result({ error: `not enough ${wallet === 'key' ? 'keys' : 'coins'}`, coin: player.coin, key: player.key }, STATUS_NOT_ENOUGH);
    }
    player[wallet] -= price;
    grantPowerUp(player, item.Reward.Value);
    return result({
      ShopItemId: itemId,
      coin: player.coin,
      key: player.key,
      ownedPowerUps: structuredClone(ownedPowerUps(player)),
      userShop: catalogue.userShop(player),
      addedRewards: [item.Reward],
    });
  }

  // The ZarinPal gateway's product list: every store-priced item by its
  // store product id, priced in Rials (ten times the Toman price).
  both('ZarinPalSkuDetails', 'zarin_pal_sku_details', 'GET', () => {
    const Result = {};
    for (const item of catalogue.shopItems()) {
      if (item.Price.Currency !== catalogue.CURRENCY.SKU) continue;
      const toman = Number.parseInt(item.Price.Value.split('-')[1], 10);
      Result[item.Id] = { SKU: item.Price.Value, Price: toman * 10, Title: `"بسته ${item.Id}"`, Description: 'سکه برای بازی' };
    }
    return result({ Result });
  });

  both('PurchaseShopItem', 'purchase_shop_item', 'POST', ({ player, body, socket: ioSocket }) => {
    const transport = ioSocket ? 'socket' : 'rest';
    const last = player.lastPurchase;
    const now = accounts.now();
    if (last && last.itemId === body?.ShopItemId && last.transport !== transport && now - last.at <= TWIN_WINDOW_MS) {
      player.lastPurchase = null;
      return last.reply;
    }
    const reply = purchase(player, body);
    player.lastPurchase = { itemId: body?.ShopItemId, transport, at: now, reply };
    return reply;
  });

  return { rest, socket };
}

module.exports = createShopOperations;
module.exports.ownedPowerUps = ownedPowerUps;
module.exports.control = control;
