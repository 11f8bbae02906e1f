'use strict';
// The shop page's operations: a category of the catalogue again
// (get_shop_category / "GetShopCategory", after a section's reset) and the
// wallet purchase of the shop's coin, key, chest and cosmetic items
// (walletPurchase, called by purchase_shop_item for every item that is not
// a power-up). The purchase reply is {"userShop", "addedRewards"}: the new
// wallet and what the purchase added.
const { result } = require('../envelope');
const catalogue = require('./catalogue');
const inventory = require('./inventory');
const items = require('./items');
const { dualOperations } = require('./dual');

const STATUS_BAD_REQUEST = 400;
const STATUS_NOT_ENOUGH = 402;
const STATUS_UNKNOWN_ITEM = 404;
const FREE_REWARD = 1;
const CATEGORY_COUNT = 17;
const [COIN, KEY, CHEST, COSMETIC] = [0, 1, 2, 3];

let nextShopChest = 1;

// The items of one category: the free rewards as get_user_shop lists them,
// the others from the catalogue.
function categoryItems(player, category) {
  if (category === FREE_REWARD) return catalogue.userShop(player).freeShopItems;
  return catalogue.shopItems().filter((item) => item.Category === category);
}

// The category number of a socket body ({"Category": n}) or a REST query.
function readCategory(value) {
  const category = typeof value === 'string' && /^\d+$/.test(value) ? Number(value) : value;
  return Number.isInteger(category) && category >= 0 && category < CATEGORY_COUNT ? category : null;
}

function grant(player, reward) {
  switch (reward.Type) {
    case COIN:
      player.coin += reward.Value;
      break;
    case KEY:
      player.key += reward.Value;
      break;
    case CHEST:
      inventory.control(player, {});
      player.chests.push({
        Id: `chest-${inventory.RARITIES[reward.Value].toLowerCase()}-shop-${nextShopChest++}`,
        rarity: reward.Value,
        price: inventory.KEY_PRICES[reward.Value],
      });
      break;
    case COSMETIC: {
      const owned = items.ownedOf(player);
      const { Type, Rarity, Index } = reward.Value;
      if (!owned.some((item) => item.Type === Type && item.Index === Index)) owned.push({ Type, Rarity, Index });
      break;
    }
    default:
      break;
  }
}

// A coin- or key-priced item that is not a power-up, paid from the wallet.
function walletPurchase(player, itemId) {
  const item = catalogue.shopItems().find((candidate) => candidate.Id === itemId);
  if (!item) return result({ error: `"${itemId}" is no item of the shop` }, STATUS_UNKNOWN_ITEM);
  if (item.Price.Currency === catalogue.CURRENCY.SKU) {
    return result({ error: `"${itemId}" is sold in a store` }, STATUS_BAD_REQUEST);
  }
  const wallet = item.Price.Currency === catalogue.CURRENCY.KEY ? 'key' : 'coin';
  const price = Number.parseInt(item.Price.Value, 10);
  if (player[wallet] < price) {
    return result({ error: `not enough ${wallet === 'key' ? 'keys' : 'coins'}`, coin: player.coin, key: player.key }, STATUS_NOT_ENOUGH);
  }
  player[wallet] -= price;
  grant(player, item.Reward);
  return result({ userShop: catalogue.userShop(player), addedRewards: [item.Reward] });
}

function createShopPageOperations({ accounts }) {
  const { rest, socket, both } = dualOperations({ accounts });

  both('GetShopCategory', 'get_shop_category', 'GET', ({ player, body, query }) => {
    const category = readCategory(body?.Category ?? query?.Category);
    if (category === null) {
      return result({ error: `"Category" must be a shop category number (0 to ${CATEGORY_COUNT - 1})` }, STATUS_BAD_REQUEST);
    }
    return result({ category, shopItems: categoryItems(player, category) });
  });

  return { rest, socket };
}

module.exports = createShopPageOperations;
module.exports.walletPurchase = walletPurchase;
