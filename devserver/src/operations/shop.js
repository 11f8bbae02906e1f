'use strict';
// The shop's purchase with coins or keys, on both transports:
// purchase_shop_item / "PurchaseShopItem" for the POWER items of
// get_shop_items. The price is taken in its own currency (coins or keys);
// the bought power-up joins the player's owned power-ups
// (`player.ownedPowerUps`, in the wire form of "ownedPowerUps":
// {"<ability>": {"rarities": {"<rarity>": count}}}), which get_user_power_up
// reports.
const { result } = require('../envelope');
const catalogue = require('./catalogue');
const { dualOperations } = require('./dual');

const STATUS_BAD_REQUEST = 400;
const STATUS_NOT_ENOUGH = 402;
const STATUS_UNKNOWN_ITEM = 404;
const MARKETPLACE_IN_GAME = 0;
// A client with both transports sends each purchase on both: the same item
// asked for over the other transport this soon after is that purchase's
// twin, answered alike and not charged again.
const TWIN_WINDOW_MS = 3000;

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

  function purchase(player, body) {
    const itemId = body?.ShopItemId;
    if (typeof itemId !== 'string' || itemId === '') {
      return result({ error: '"ShopItemId" must name a shop item' }, STATUS_BAD_REQUEST);
    }
    if (body.MarketPlace !== MARKETPLACE_IN_GAME) {
      return result({ error: 'only "MarketPlace" 0 (paid with coins or keys) is sold here' }, STATUS_BAD_REQUEST);
    }
    const item = catalogue.shopItems().find((candidate) => candidate.Id === itemId);
    if (!item || item.Category !== catalogue.POWER) {
      return result({ error: `"${itemId}" is no power-up of the shop` }, STATUS_UNKNOWN_ITEM);
    }
    const wallet = item.Price.Currency === catalogue.CURRENCY.KEY ? 'key' : 'coin';
    const price = Number.parseInt(item.Price.Value, 10);
    if (player[wallet] < price) {
      return result({ error: `not enough ${wallet === 'key' ? 'keys' : 'coins'}`, coin: player.coin, key: player.key }, STATUS_NOT_ENOUGH);
    }
    player[wallet] -= price;
    grantPowerUp(player, item.Reward.Value);
    return result({ ShopItemId: itemId, coin: player.coin, key: player.key, ownedPowerUps: structuredClone(ownedPowerUps(player)) });
  }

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
