'use strict';
// The player's cosmetics, on both transports: what the player owns (served
// inside get_user_shop as "ownedCosmetics") and the equip request
// update_cosmetic, whose body is the whole equipped list
// [{"RewardType": 3, "Value": {"Type", "Rarity", "Index"}}, ...] and whose
// reply is the player's user record. A list that names a cosmetic the player
// does not own, or two of one slot, is refused with 400 and changes nothing.
const { result } = require('../envelope');
const { dualOperations } = require('./dual');
// The catalogue asks this module for the shop's cosmetics only when it
// builds a shop, so requiring it here makes no load-time cycle.
const catalogue = require('./catalogue');

const COSMETIC = 3;
const STATUS_BAD_REQUEST = 400;
const AVATAR_TYPES = [0, 1, 2, 3, 4, 6];
// Besides what a new player wears, a few cosmetics of every avatar slot.
const STARTER_OWNED = [
  { Type: 0, Rarity: 0, Index: 0 },
  { Type: 0, Rarity: 1, Index: 2 },
  { Type: 1, Rarity: 0, Index: 0 },
  { Type: 1, Rarity: 1, Index: 3 },
  { Type: 2, Rarity: 0, Index: 0 },
  { Type: 2, Rarity: 1, Index: 3 },
  { Type: 3, Rarity: 0, Index: 0 },
  { Type: 3, Rarity: 2, Index: 4 },
  { Type: 4, Rarity: 1, Index: 1 },
  { Type: 6, Rarity: 0, Index: 0 },
];

const sameCosmetic = (a, b) => a.Type === b.Type && a.Index === b.Index;
const cosmeticReward = (item) => ({ Type: COSMETIC, RewardType: COSMETIC, Value: { ...item } });

// The player's owned cosmetics: what they wear and the starter set, made on
// first use and kept on the player record.
function ownedOf(player) {
  if (!Array.isArray(player.ownedCosmetics)) {
    player.ownedCosmetics = [];
    for (const item of [...player.cosmetic, ...STARTER_OWNED]) {
      if (!player.ownedCosmetics.some((owned) => sameCosmetic(owned, item))) player.ownedCosmetics.push({ ...item });
    }
  }
  return player.ownedCosmetics;
}

// The cosmetics part of the player's shop.
function userShopCosmetics(player) {
  return { ownedCosmetics: ownedOf(player).map(cosmeticReward) };
}

// The equipped list of an update_cosmetic body, or an error text.
function readEquipped(body, player) {
  if (!Array.isArray(body)) return { error: 'the body must be a list of cosmetic rewards' };
  const owned = ownedOf(player);
  const list = [];
  for (const entry of body) {
    const value = entry?.Value;
    const item = { Type: value?.Type, Rarity: value?.Rarity, Index: value?.Index };
    if (entry?.RewardType !== COSMETIC || ![item.Type, item.Rarity, item.Index].every(Number.isInteger)) {
      return { error: 'each entry must be {"RewardType": 3, "Value": {"Type", "Rarity", "Index"}}' };
    }
    if (!AVATAR_TYPES.includes(item.Type)) return { error: `type ${item.Type} is no avatar slot` };
    if (list.some((other) => other.Type === item.Type)) return { error: `two cosmetics of type ${item.Type}` };
    if (!owned.some((o) => sameCosmetic(o, item))) return { error: `cosmetic ${item.Type}/${item.Index} is not owned` };
    list.push(item);
  }
  return { list };
}

function createItemsOperations({ accounts }) {
  const { rest, socket, both } = dualOperations({ accounts });

  both('UpdateCosmetic', 'update_cosmetic', 'POST', ({ player, body }) => {
    const { list, error } = readEquipped(body, player);
    if (error) return result({ error }, STATUS_BAD_REQUEST);
    player.cosmetic = list;
    return result(catalogue.user(player));
  });

  return { rest, socket };
}

module.exports = createItemsOperations;
module.exports.userShopCosmetics = userShopCosmetics;
module.exports.ownedOf = ownedOf;
