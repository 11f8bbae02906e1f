'use strict';
// The player's inventory: the chests the player owns (one inventory item
// per chest, priced in keys) and their opening, on both transports.
// "PurchaseFromInventory" / purchase_from_inventory takes {"Id"} of a chest
// item, charges its key price, draws what it holds within the ranges that
// get_chest_info publishes, credits the player and answers
// {"addedRewards": [...]}; without enough keys it answers 402 and changes
// nothing, an unknown Id 404. The twin of an opening (the same Id over the
// other transport) gets the same answer and is not charged again. Tests set
// the chests and read the grants through the control API (POST
// /control/inventory).
const crypto = require('node:crypto');
const { result } = require('../envelope');
const catalogue = require('./catalogue');
const { dualOperations } = require('./dual');

const STATUS_BAD_REQUEST = 400;
const STATUS_NOT_ENOUGH_KEYS = 402;
const STATUS_NOT_FOUND = 404;
const CHEST = 2;
const COSMETIC = 3;
const POWERUP = 4;
const CATEGORY_CHEST = 2;
const CATEGORY_POWER = 6;
const RARITIES = ['COMMON', 'RARE', 'LEGENDARY', 'MYTHIC', 'FirstBox', 'SecondBox', 'ThirdBox', 'ForthBox'];
// Keys to open a chest of each rarity; the boxes are free.
const KEY_PRICES = [1, 3, 5, 8, 0, 0, 0, 0];
const COSMETIC_RARITIES = { Common: 0, Rare: 1, Legendary: 2 };
const POWER_UP_RARITIES = { COMMON: 0, RARE: 1, LEGENDARY: 2 };
// Cosmetic types a chest may hold (no key caps) and the indices drawn.
const COSMETIC_TYPES = [0, 1, 2, 3, 4, 6];
const COSMETIC_INDICES = [2, 3, 4, 5];
const POWER_UP_ABILITIES = 4;
// A new player's chests: two common ones, a rare one and the first box.
const STARTER_CHESTS = [0, 0, 1, 4];
const MAX_CHESTS = 500;

let nextChestId = 1;

// The player's chests, as [{Id, rarity, price}], made on first use.
function chestsOf(player) {
  if (!player.chests) player.chests = STARTER_CHESTS.map((rarity) => newChest(rarity));
  if (!player.chestOpenings) player.chestOpenings = new Map();
  if (!player.grants) player.grants = [];
  return player.chests;
}

function newChest(rarity, price = KEY_PRICES[rarity]) {
  return { Id: `chest-${RARITIES[rarity].toLowerCase()}-${nextChestId++}`, rarity, price };
}

// A chest granted by a purchase joins the player's chests.
function addChest(player, rarity) {
  chestsOf(player).push(newChest(rarity));
}

// The inventory items of get_user_shop: the chests, then a power-up the
// player keeps in the inventory.
function inventoryItems(player) {
  const chests = chestsOf(player).map((chest) =>
    shopItem(chest.Id, CATEGORY_CHEST, { Currency: catalogue.CURRENCY.KEY, Value: String(chest.price) }, { Type: CHEST, RewardType: CHEST, Value: chest.rarity }),
  );
  const powerUp = shopItem('inventory-power-limiter', CATEGORY_POWER, { Currency: catalogue.CURRENCY.COIN, Value: '0' }, powerUpReward(0, 1));
  return [...chests, powerUp];
}

function shopItem(id, category, price, reward) {
  return { Id: id, Category: category, MarketPlace: 0, Price: price, Discount: 0, ResetDate: null, Reward: reward };
}

const powerUpReward = (ability, rarity) => ({ Type: POWERUP, RewardType: POWERUP, Value: { Ability: ability, Rarity: rarity } });

// What one chest of `rarity` holds, drawn within the published ranges.
function drawRewards(rarity, random = crypto.randomInt) {
  const info = catalogue.chestInformation();
  const name = RARITIES[rarity];
  const rewards = [];
  const coins = info.coinInChest[name];
  if (coins && coins.min + coins.max > 0) rewards.push(catalogue.coinReward(coins.min + random(coins.max - coins.min + 1)));
  for (const [rarityName, count] of Object.entries(info.cosmeticNumberInChest[name] ?? {})) {
    for (let i = 0; i < count; i += 1) {
      const item = {
        Type: COSMETIC_TYPES[random(COSMETIC_TYPES.length)],
        Rarity: COSMETIC_RARITIES[rarityName],
        Index: COSMETIC_INDICES[random(COSMETIC_INDICES.length)],
      };
      rewards.push({ Type: COSMETIC, RewardType: COSMETIC, Value: item });
    }
  }
  for (const [rarityName, count] of Object.entries(info.powerUpNumberInChest[name] ?? {})) {
    for (let i = 0; i < count; i += 1) rewards.push(powerUpReward(random(POWER_UP_ABILITIES), POWER_UP_RARITIES[rarityName]));
  }
  return rewards;
}

function credit(player, rewards) {
  for (const reward of rewards) {
    if (reward.Type === 0) player.coin += reward.Value;
    if (reward.Type === 1) player.key += reward.Value;
    if (reward.Type === COSMETIC) {
      player.chestCosmetics = player.chestCosmetics ?? [];
      player.chestCosmetics.push({ ...reward.Value });
    }
  }
}

function openChest(player, id) {
  const chests = chestsOf(player);
  const opened = player.chestOpenings.get(id);
  if (opened) return result(opened);
  const index = chests.findIndex((chest) => chest.Id === id);
  if (index < 0) return result({ error: `no chest "${id}" in the inventory` }, STATUS_NOT_FOUND);
  const chest = chests[index];
  if (player.key < chest.price) return result({ error: 'not enough keys' }, STATUS_NOT_ENOUGH_KEYS);
  player.key -= chest.price;
  chests.splice(index, 1);
  const addedRewards = drawRewards(chest.rarity);
  credit(player, addedRewards);
  const reply = { addedRewards };
  player.chestOpenings.set(id, reply);
  player.grants.push({ id, rarity: chest.rarity, price: chest.price, addedRewards });
  return result(reply);
}

// Control API: {userId, chests?: [{rarity, price?}]} replaces the player's
// chests; the answer is the chests and every opening granted so far.
function control(player, body) {
  chestsOf(player);
  if ('chests' in body) {
    if (!Array.isArray(body.chests) || body.chests.length > MAX_CHESTS) {
      throw new Error(`"chests" must be a list of at most ${MAX_CHESTS} {"rarity", "price"?}`);
    }
    const chests = body.chests.map((chest) => {
      if (!Number.isInteger(chest?.rarity) || chest.rarity < 0 || chest.rarity >= RARITIES.length) {
        throw new Error('a chest\'s "rarity" must be a chest rarity number (0 to 7)');
      }
      if ('price' in chest && (!Number.isInteger(chest.price) || chest.price < 0)) {
        throw new Error('a chest\'s "price" must be a whole number >= 0');
      }
      return newChest(chest.rarity, chest.price ?? KEY_PRICES[chest.rarity]);
    });
    player.chests = chests;
  }
  return { chests: player.chests, grants: player.grants };
}

function createInventoryOperations({ accounts }) {
  const { rest, socket, both } = dualOperations({ accounts });
  both('PurchaseFromInventory', 'purchase_from_inventory', 'POST', ({ player, body }) => {
    if (typeof body?.Id !== 'string' || body.Id === '') return result({ error: '"Id" must be a non-empty text' }, STATUS_BAD_REQUEST);
    return openChest(player, body.Id);
  });
  both('GetChestInfo', 'get_chest_info', 'GET', () => result(catalogue.chestInformation()));
  return { rest, socket };
}

module.exports = Object.assign(createInventoryOperations, { inventoryItems, drawRewards, control, RARITIES, KEY_PRICES });
module.exports.addChest = addChest;
