'use strict';
// What the server shows of players, the shop, tournaments and fees: the
// data objects of the client's wire contract, with realistic values.

const menuSettings = require('../menu-settings');
const tournaments = require('../tournaments');

const DIFFICULTIES = ['VERY_EASY', 'EASY', 'MEDIUM', 'HARD', 'VERY_HARD', 'EXPERT'];
const PHONE_REWARD_COINS = 200;
// The coins of the rewarded ad watched at the end of a match.
const END_GAME_AD_COINS = 30;
const COIN = 0;
const KEY = 1;
const CHEST = 2;
const COSMETIC = 3;
const POWERUP = 4;
const PHYSICAL = 5;
const CURRENCY = { COIN: 0, KEY: 1, SKU: 2 };

const coinReward = (count) => ({ Type: COIN, RewardType: COIN, Value: count });
const keyReward = (count) => ({ Type: KEY, RewardType: KEY, Value: count });
const chestReward = (rarity) => ({ Type: CHEST, RewardType: CHEST, Value: rarity });
const cosmeticReward = (item) => ({ Type: COSMETIC, RewardType: COSMETIC, Value: { ...item } });

function user(player) {
  return {
    userId: player.userId,
    username: player.username,
    avatar: player.avatar,
    coin: player.coin,
    tutorial: player.tutorial.slice(),
    cosmetic: player.cosmetic.map(cosmeticReward),
  };
}

function shopItem(id, category, price, reward, extra = {}) {
  return { Id: id, Category: category, MarketPlace: price.Currency === CURRENCY.SKU ? 1 : 0, Price: price, Discount: 0, ResetDate: null, Reward: reward, ...extra };
}

// What each chest kind holds: a coin range, and how many cosmetics and
// power-ups of each rarity.
function chestInformation() {
  return {
    coinInChest: {
      COMMON: { min: 20, max: 50 },
      RARE: { min: 60, max: 120 },
      LEGENDARY: { min: 150, max: 300 },
      MYTHIC: { min: 400, max: 800 },
      FirstBox: { min: 10, max: 30 },
      SecondBox: { min: 20, max: 40 },
      ThirdBox: { min: 30, max: 60 },
      ForthBox: { min: 50, max: 100 },
    },
    cosmeticNumberInChest: {
      COMMON: { Common: 1 },
      RARE: { Common: 1, Rare: 1 },
      LEGENDARY: { Rare: 1, Legendary: 1 },
      MYTHIC: { Rare: 1, Legendary: 2 },
      FirstBox: { Common: 1 },
      SecondBox: { Common: 1 },
      ThirdBox: { Rare: 1 },
      ForthBox: { Rare: 1 },
    },
    powerUpNumberInChest: {
      COMMON: { COMMON: 1 },
      RARE: { COMMON: 1, RARE: 1 },
      LEGENDARY: { RARE: 2, LEGENDARY: 1 },
      MYTHIC: { RARE: 2, LEGENDARY: 2 },
      FirstBox: { COMMON: 1 },
      SecondBox: { COMMON: 2 },
      ThirdBox: { RARE: 1 },
      ForthBox: { RARE: 2 },
    },
  };
}

const POWER = 6;
const POWER_ABILITIES = ['KEY_LIMITER', 'SUBMIT_TIME_INCREASE', 'HEAL', 'HIDE_WORD'];
const POWER_RARITIES = ['COMMON', 'RARE', 'LEGENDARY'];

// One POWER item per ability and rarity, id "power-<ability>-<rarity>"
// (e.g. "power-heal-rare"): the hide-word power-up costs 1, 2 or 3 keys,
// the others 100, 200 or 300 coins.
function powerUpItems() {
  const items = [];
  POWER_ABILITIES.forEach((ability, abilityNumber) => {
    POWER_RARITIES.forEach((rarity, rarityNumber) => {
      const price =
        ability === 'HIDE_WORD'
          ? { Currency: CURRENCY.KEY, Value: String(rarityNumber + 1) }
          : { Currency: CURRENCY.COIN, Value: String(100 * (rarityNumber + 1)) };
      const reward = { Type: POWERUP, RewardType: POWERUP, Value: { Ability: abilityNumber, Rarity: rarityNumber } };
      items.push(shopItem(`power-${ability.toLowerCase().replaceAll('_', '-')}-${rarity.toLowerCase()}`, POWER, price, reward));
    });
  });
  return items;
}

function shopItems() {
  return [
    shopItem('coin-pack-small', 4, { Currency: CURRENCY.SKU, Value: 'coinsmall-49000' }, coinReward(500)),
    shopItem('coin-pack-large', 4, { Currency: CURRENCY.SKU, Value: 'coinlarge-249000' }, coinReward(3000), { Discount: 15 }),
    shopItem('key-pack', 3, { Currency: CURRENCY.COIN, Value: '400' }, keyReward(5)),
    shopItem('chest-rare', 2, { Currency: CURRENCY.KEY, Value: '3' }, chestReward(1)),
    shopItem('chest-legendary', 2, { Currency: CURRENCY.KEY, Value: '8' }, chestReward(2)),
    shopItem('cloth-silk', 8, { Currency: CURRENCY.COIN, Value: '1200' }, cosmeticReward({ Type: 2, Rarity: 2, Index: 7 })),
    ...powerUpItems(),
    ...require('./freeRewards').rotatingCosmeticItems(),
  ];
}

function userShop(player) {
  return {
    coin: player.coin,
    key: player.key,
    inbox: [],
    ...require('./items').userShopCosmetics(player),
    freeShopItems: require('./freeRewards').freeShopItems(player),
    // Required here, not at the top: the inventory module uses this one.
    inventory: require('./inventory').inventoryItems(player),
  };
}

// League prizes of a running tournament, by League member name.
function leagueRewards(gameMode) {
  if (gameMode === 4 || gameMode === 6) return {};
  return {
    WOOD: [coinReward(100)],
    BRONZE: [coinReward(250)],
    SILVER: [coinReward(500), chestReward(0)],
    GOLD: [coinReward(1000), chestReward(1)],
    PLATINUM: [coinReward(2500), chestReward(2), keyReward(5)],
  };
}

function tournament(id, title, gameMode, days, topUsersRewards, description) {
  const start = new Date(Date.UTC(2024, 4, 1));
  const setEnd = gameMode === 4 ? menuSettings.topPlayersEndDate() : null;
  return {
    id,
    duration: days,
    gameMode,
    initialScore: gameMode === 7 ? 0 : 100,
    entranceFee: { Currency: CURRENCY.COIN, Value: String(FEE_MODES[gameMode] ?? 0) },
    topUsers: [],
    rewards: leagueRewards(gameMode),
    tournamentId: id,
    seasonNumber: 3,
    title,
    name: title,
    description,
    startDate: start.toISOString(),
    endDate: (setEnd ?? new Date(Date.now() + days * 86400000)).toISOString(),
    isActive: true,
    topUsersRewards,
  };
}

function activeTournaments() {
  return {
    1: tournament(1001, 'جام لیگ هفتگی', 1, 5, [coinReward(5000), coinReward(3000), keyReward(10)], 'با هر برد امتیاز بگیرید و به لیگ بالاتر بروید'),
    4: tournament(2002, 'مسابقه بزرگ جایزه‌دار', 4, 12, [
      { Type: PHYSICAL, RewardType: PHYSICAL, Value: 'گوشی همراه' },
      { Type: PHYSICAL, RewardType: PHYSICAL, Value: 'هدفون بی‌سیم' },
      coinReward(10000),
    ], 'سه نفر اول جایزه‌ی واقعی می‌گیرند'),
    6: tournament(3003, 'جام حذفی', 6, 3, [chestReward(3), chestReward(2)], 'تا آخرین باخت بازی کنید'),
    7: tournament(4004, 'رقابت آزاد', 7, 7, [coinReward(500), coinReward(300), coinReward(100)], 'سختی را خودتان انتخاب کنید'),
  };
}

// The player's record: the running entries and the last finished results
// the tournament standings keep (src/tournaments.js).
function userTournament(player) {
  const state = tournaments.stateOf(player);
  const ids = { 1: 1001, 4: 2002, 7: 4004 };
  const prev = Object.values(state.prev).map(({ claimed, ...entry }) => entry);
  return {
    userTournament: {
      userId: player.userId,
      prevTournament: prev.length > 0 ? prev : null,
      activeTournament: Object.entries(ids).map(([mode, tournamentId]) => ({
        tournamentId,
        score: state.scores[mode],
        league: Number(mode) === 1 ? state.league : null,
        rank: state.ranks[mode],
        gameMode: Number(mode),
      })),
      knockoutTournament: require('./knockout').knockoutTournament(player),
    },
    leagueScoreArena: {
      WOOD: { from: 0, to: 100 },
      BRONZE: { from: 100, to: 300 },
      SILVER: { from: 300, to: 700 },
      GOLD: { from: 700, to: 1500 },
      PLATINUM: { from: 1500, to: 1000000 },
    },
    leagueRankArena: { PLATINUM: { from: 1, to: 11 }, GOLD: { from: 11, to: 101 } },
  };
}

// Coins per game mode and difficulty: the league and coin-prize modes cost
// more as the difficulty rises; tutorials are free.
const FEE_MODES = { 1: 50, 4: 100, 6: 0, 7: 40 };

// The price of a match as {Currency, amount}, or null for an unknown mode
// or difficulty; a row set through the control API wins.
function entrancePrice(gameMode, difficulty) {
  if (typeof gameMode !== 'number' || typeof difficulty !== 'number') return null;
  const overrides = menuSettings.feeOverrides();
  if (String(gameMode) in overrides) {
    const price = overrides[String(gameMode)]?.[DIFFICULTIES[difficulty]];
    if (!price) return null;
    const amount = Number.parseInt(String(price.Value), 10);
    return { Currency: price.Currency ?? CURRENCY.COIN, amount: Number.isNaN(amount) ? 0 : amount };
  }
  const amount = entranceFee(gameMode, difficulty);
  return amount === null ? null : { Currency: CURRENCY.COIN, amount };
}

function entranceFee(gameMode, difficulty) {
  if (typeof gameMode !== 'number' || typeof difficulty !== 'number') return null;
  if ([2, 3, 5].includes(gameMode)) return 0;
  const base = FEE_MODES[gameMode];
  if (base === undefined || difficulty < 0 || difficulty >= DIFFICULTIES.length) return null;
  return base * (difficulty + 1);
}

function entranceFees() {
  const gameEntranceFee = {};
  for (const mode of Object.keys(FEE_MODES)) {
    gameEntranceFee[mode] = Object.fromEntries(
      DIFFICULTIES.map((name, index) => [name, { Currency: CURRENCY.COIN, Value: String(entranceFee(Number(mode), index)) }]),
    );
  }
  for (const [mode, row] of Object.entries(menuSettings.feeOverrides())) {
    if (row === null) delete gameEntranceFee[mode];
    else gameEntranceFee[mode] = row;
  }
  return {
    gameEntranceFee,
    watchVideoAtTheEndOfTheGameRewards: [coinReward(END_GAME_AD_COINS)],
    difficultyKeyboardNumber: Object.fromEntries(DIFFICULTIES.map((name, index) => [name, 32 - index * 3])),
    comingSoonGameMode: { 8: null },
    defaultGameMode: 1,
  };
}

function endGameRewards() {
  const table = {};
  for (const [mode, base] of Object.entries({ 1: 100, 7: 80 })) {
    table[mode] = {};
    for (const [outcome, share] of Object.entries({ Win: 1, Draw: 0.4, Lose: 0.1 })) {
      table[mode][outcome] = Object.fromEntries(
        DIFFICULTIES.map((name, index) => [name, coinReward(Math.round(base * (index + 1) * share))]),
      );
    }
  }
  return table;
}

function nextMidnightUtc() {
  const now = new Date();
  return new Date(Date.UTC(now.getUTCFullYear(), now.getUTCMonth(), now.getUTCDate() + 1)).toISOString();
}

module.exports = {
  CURRENCY,
  PHONE_REWARD_COINS,
  END_GAME_AD_COINS,
  user,
  userShop,
  chestInformation,
  shopItems,
  shopItem,
  nextMidnightUtc,
  POWER,
  activeTournaments,
  userTournament,
  entranceFee,
  entrancePrice,
  entranceFees,
  endGameRewards,
  coinReward,
  keyReward,
  chestReward,
  leagueRewards,
};
