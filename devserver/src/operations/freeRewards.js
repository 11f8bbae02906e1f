'use strict';
// The shop's free rewards and rotating cosmetics.
//
// Free rewards are FREE_REWARD items the server keeps per player in the
// wallet (`userShop.freeShopItems`): one free ("0"), one paid by a rewarded
// ad ("-1") and one priced in coins. Taking one (purchase_shop_item with
// its id and MarketPlace 0) grants its reward, charges a priced one, and
// gives it a reset date `resetSeconds` ahead (a day unless set), until
// which it is refused with 409; a reset date that has passed is no longer
// reported.
//
// The rotating cosmetics are six COSMETIC items of get_shop_items, all
// with the section's reset date (next midnight UTC unless set).
//
// Control (POST /control/shop/free-rewards): {"userId", "resetSeconds"?,
// "items"?: {"<id>": seconds until its reset, or null for ready},
// "rotationResetDate"?: ISO date or null for the next midnight}.
const { result } = require('../envelope');
const catalogue = require('./catalogue');

const CATEGORY_FREE_REWARD = 1;
const CATEGORY_COSMETIC = 0;
const MARKETPLACE_IN_GAME = 0;
const STATUS_NOT_READY = 409;
const STATUS_NOT_ENOUGH = 402;
const DAY_SECONDS = 24 * 60 * 60;
const COIN = 0;
const { CURRENCY, shopItem, coinReward, keyReward } = catalogue;

const FREE_ITEMS = [
  shopItem('free-coins', CATEGORY_FREE_REWARD, { Currency: CURRENCY.COIN, Value: '0' }, coinReward(1000)),
  shopItem('free-ad-keys', CATEGORY_FREE_REWARD, { Currency: CURRENCY.KEY, Value: '-1' }, keyReward(1)),
  shopItem('free-priced-keys', CATEGORY_FREE_REWARD, { Currency: CURRENCY.COIN, Value: '50' }, keyReward(2)),
];

// The server-wide rotation date; null: the next midnight UTC.
let rotationResetDate = null;

// The six rotating cosmetics, pictures of the card catalogue that a new
// player does not own (ownership goes by Index alone).
const ROTATING = [
  { Type: 0, Rarity: 2, Index: 5 },
  { Type: 1, Rarity: 2, Index: 5 },
  { Type: 2, Rarity: 2, Index: 5 },
  { Type: 3, Rarity: 2, Index: 5 },
  { Type: 2, Rarity: 2, Index: 6 },
  { Type: 2, Rarity: 2, Index: 7 },
];

function rotatingCosmeticItems() {
  const resetDate = rotationResetDate ?? catalogue.nextMidnightUtc();
  return ROTATING.map((cosmetic, n) =>
    shopItem(`rotating-${n + 1}`, CATEGORY_COSMETIC, { Currency: CURRENCY.COIN, Value: String(300 + 100 * n) },
      { Type: 3, RewardType: 3, Value: { ...cosmetic } }, { ResetDate: resetDate }));
}

// Per player: when each taken free reward resets (ms), and how long a new one waits.
function stateOf(player) {
  player.freeRewards ??= { resets: {}, resetSeconds: DAY_SECONDS };
  return player.freeRewards;
}

function freeShopItems(player, now = Date.now()) {
  const { resets } = stateOf(player);
  return FREE_ITEMS.map((free) => {
    const at = resets[free.Id];
    return structuredClone({ ...free, ResetDate: at !== undefined && at > now ? new Date(at).toISOString() : null });
  });
}

// A purchase of a free reward: the reply, or null when the item is none.
function purchase(player, body, now) {
  const free = FREE_ITEMS.find((candidate) => candidate.Id === body?.ShopItemId);
  if (!free || body.MarketPlace !== MARKETPLACE_IN_GAME) return null;
  const state = stateOf(player);
  const at = state.resets[free.Id];
  if (at !== undefined && at > now) {
    return result({ error: `"${free.Id}" is taken until ${new Date(at).toISOString()}` }, STATUS_NOT_READY);
  }
  const price = Number.parseInt(free.Price.Value, 10);
  if (price > 0) {
    const wallet = free.Price.Currency === CURRENCY.KEY ? 'key' : 'coin';
    if (player[wallet] < price) {
      return result({ error: `not enough ${wallet === 'key' ? 'keys' : 'coins'}`, coin: player.coin, key: player.key }, STATUS_NOT_ENOUGH);
    }
    player[wallet] -= price;
  }
  if (free.Reward.Type === COIN) player.coin += free.Reward.Value;
  else player.key += free.Reward.Value;
  state.resets[free.Id] = now + state.resetSeconds * 1000;
  return result({ ShopItemId: free.Id, userShop: catalogue.userShop(player), addedRewards: [structuredClone(free.Reward)] });
}

function control(player, body, now) {
  const state = stateOf(player);
  if (body.resetSeconds !== undefined) {
    if (!Number.isFinite(body.resetSeconds) || body.resetSeconds < 0) throw new Error('"resetSeconds" must be a number of 0 or more');
    state.resetSeconds = body.resetSeconds;
  }
  for (const [id, seconds] of Object.entries(body.items ?? {})) {
    if (!FREE_ITEMS.some((free) => free.Id === id)) throw new Error(`"${id}" is no free reward`);
    if (seconds === null) delete state.resets[id];
    else if (Number.isFinite(seconds)) state.resets[id] = now + seconds * 1000;
    else throw new Error(`"items.${id}" must be seconds or null`);
  }
  if (body.rotationResetDate !== undefined) {
    if (body.rotationResetDate !== null && Number.isNaN(Date.parse(body.rotationResetDate))) {
      throw new Error('"rotationResetDate" must be an ISO date or null');
    }
    rotationResetDate = body.rotationResetDate === null ? null : new Date(body.rotationResetDate).toISOString();
  }
  return { freeShopItems: freeShopItems(player, now), rotatingCosmetics: rotatingCosmeticItems() };
}

module.exports = { freeShopItems, rotatingCosmeticItems, purchase, control, FREE_ITEMS };
