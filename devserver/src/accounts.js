'use strict';
// The players the server knows, in memory: created by a sign-in under
// "NewUser" (or an unknown id), found again by their id. Tests set a
// player's state through the control API: an ongoing game, an unverified
// phone, a tournament reset in N seconds.
const crypto = require('node:crypto');

const NEW_USER = 'NewUser';
const FIRST_NAMES = ['آرش', 'سارا', 'نیما', 'مریم', 'کاوه', 'لیلا', 'بهرام', 'شیرین', 'رضا', 'پریسا'];
const GAME_MODES = [1, 2, 3, 4, 5, 6, 7, 8];
const OTP_DIGITS = 4;

// The cosmetics a new player wears: one of each slot of the avatar.
const STARTER_COSMETICS = [
  { Type: 0, Rarity: 0, Index: 1 },
  { Type: 1, Rarity: 0, Index: 1 },
  { Type: 2, Rarity: 0, Index: 1 },
  { Type: 3, Rarity: 0, Index: 1 },
  { Type: 4, Rarity: 0, Index: 0 },
  { Type: 6, Rarity: 0, Index: 2 },
];

class Accounts {
  constructor({ now = () => Date.now(), random = crypto.randomInt } = {}) {
    this.now = now;
    this.random = random;
    this.players = new Map();
    this.created = 0;
  }

  // {player, isNew}: a known id signs in; "NewUser", a blank or an unknown
  // id gets a new account.
  signIn(userId) {
    const known = this.get(userId);
    if (known) return { player: known, isNew: false };
    return { player: this.create(), isNew: true };
  }

  get(userId) {
    if (typeof userId !== 'string' || userId.trim() === '' || userId === NEW_USER) return null;
    return this.players.get(userId) ?? null;
  }

  create(userId = crypto.randomBytes(12).toString('hex')) {
    this.created += 1;
    const name = `${FIRST_NAMES[this.random(FIRST_NAMES.length)]} ${toPersianDigits(1000 + this.random(9000))}`;
    const player = {
      userId,
      username: name,
      avatar: this.random(12),
      coin: 500,
      key: 3,
      tutorial: [false, false, false, false, false],
      cosmetic: STARTER_COSMETICS.map((item) => ({ ...item })),
      ongoingGame: null,
      phoneNumber: null,
      phoneVerified: false,
      phoneRewardClaimed: false,
      otp: null,
      tournamentResetAt: null,
      winStreak: 0,
      // The menu pages: the rename's price and first-rename reward in coins,
      // a rename status forced by a test (null: the server decides), the
      // renames made, the rate-us state and the registered push token.
      renamePrice: 100,
      firstRenameReward: 50,
      renameStatus: null,
      renames: 0,
      rating: { claimed: false, show: true },
      pushToken: null,
      gameAnalyticId: null,
    };
    this.players.set(userId, player);
    return player;
  }

  // Control API: creates the player when absent, then applies the patch.
  // {ongoingGame: mode|null, phoneNumber, phoneVerified, coin, key,
  //  username, tournamentResetInSeconds: N|null, renamePrice, firstRenameReward,
  //  renameStatus: N|null, rating: {claimed, show}}
  update(userId, patch) {
    if (typeof userId !== 'string' || userId.trim() === '' || userId === NEW_USER) {
      throw new Error('"userId" must be a player id (not "NewUser")');
    }
    const player = this.players.get(userId) ?? this.create(userId);
    if ('ongoingGame' in patch) {
      if (patch.ongoingGame !== null && !GAME_MODES.includes(patch.ongoingGame)) {
        throw new Error('"ongoingGame" must be a game mode number (1 to 8) or null');
      }
      player.ongoingGame = patch.ongoingGame;
    }
    if ('phoneNumber' in patch) {
      if (patch.phoneNumber !== null && typeof patch.phoneNumber !== 'string') throw new Error('"phoneNumber" must be text or null');
      player.phoneNumber = patch.phoneNumber;
    }
    if ('phoneVerified' in patch) player.phoneVerified = Boolean(patch.phoneVerified);
    if ('phoneRewardClaimed' in patch) player.phoneRewardClaimed = Boolean(patch.phoneRewardClaimed);
    for (const key of ['coin', 'key']) {
      if (key in patch) {
        if (!Number.isInteger(patch[key]) || patch[key] < 0) throw new Error(`"${key}" must be a whole number >= 0`);
        player[key] = patch[key];
      }
    }
    if ('username' in patch) player.username = String(patch.username);
    for (const key of ['renamePrice', 'firstRenameReward']) {
      if (key in patch) {
        if (!Number.isInteger(patch[key]) || patch[key] < 0) throw new Error(`"${key}" must be a whole number >= 0`);
        player[key] = patch[key];
      }
    }
    if ('renameStatus' in patch) {
      if (patch.renameStatus !== null && !Number.isInteger(patch.renameStatus)) {
        throw new Error('"renameStatus" must be a status number or null');
      }
      player.renameStatus = patch.renameStatus;
    }
    if ('rating' in patch) {
      const { claimed, show } = patch.rating ?? {};
      if (typeof claimed !== 'boolean' || typeof show !== 'boolean') {
        throw new Error('"rating" must be {"claimed": bool, "show": bool}');
      }
      player.rating = { claimed, show };
    }
    if ('tournamentResetInSeconds' in patch) {
      const seconds = patch.tournamentResetInSeconds;
      if (seconds !== null && (!Number.isFinite(seconds) || seconds <= 0 || seconds > 86400)) {
        throw new Error('"tournamentResetInSeconds" must be from 0 to 86400 (exclusive of 0) or null');
      }
      player.tournamentResetAt = seconds === null ? null : this.now() + seconds * 1000;
    }
    return player;
  }

  // Seconds until the player's tournament resets, or null when none is pending.
  secondsUntilReset(player) {
    if (!player?.tournamentResetAt) return null;
    const left = (player.tournamentResetAt - this.now()) / 1000;
    if (left <= 0) {
      player.tournamentResetAt = null;
      return null;
    }
    return Math.ceil(left);
  }

  newOtpCode() {
    return String(this.random(10 ** OTP_DIGITS)).padStart(OTP_DIGITS, '0');
  }

  // Whether another player already has this name (letter case ignored).
  nameTaken(name, except) {
    const wanted = name.toUpperCase();
    for (const player of this.players.values()) {
      if (player !== except && player.username.toUpperCase() === wanted) return true;
    }
    return false;
  }

  // The other player whose verified number this is, or null.
  ownerOfNumber(phoneNumber, except) {
    for (const player of this.players.values()) {
      if (player !== except && player.phoneVerified && player.phoneNumber === phoneNumber) return player;
    }
    return null;
  }

  describe(player) {
    const { otp, tournamentResetAt, ...rest } = player;
    return { ...rest, otpCode: otp?.code ?? null, secondsUntilReset: this.secondsUntilReset(player) };
  }
}

function toPersianDigits(number) {
  return String(number).replace(/\d/g, (d) => '۰۱۲۳۴۵۶۷۸۹'[d]);
}

module.exports = { Accounts, NEW_USER };
