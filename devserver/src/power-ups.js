'use strict';
// Power-ups in a match: each player's uses (ability, rarity, the turn it was
// used in, the effect the server decided), the use request that charges the
// price of the POWER shop item of that ability and rarity, and the bot's
// uses, scripted through the control API. The effects:
//   KEY_LIMITER (0)          letters not in the hidden word, taken off the
//                            user's keyboard: 2, 3 or 4 by rarity
//   SUBMIT_TIME_INCREASE (1) seconds added to the running turn: 10, 15, 20
//   HEAL (2)                 hearts added to the user: 1, 1, 2
//   HIDE_WORD (3)            1 (the word of that turn is hidden)
const { shopItems, CURRENCY } = require('./operations/catalogue');

const ABILITIES = { KEY_LIMITER: 0, SUBMIT_TIME_INCREASE: 1, HEAL: 2, HIDE_WORD: 3 };
const RARITIES = 3;
const POWER_CATEGORY = 6;
const LIMITED_LETTERS = [2, 3, 4];
const EXTRA_SECONDS = [10, 15, 20];
const HEARTS = [1, 1, 2];

const STATUS_BAD_REQUEST = 400;
const STATUS_NOT_ENOUGH = 402;
const STATUS_NOT_YOUR_TURN = 403;
const STATUS_NO_ITEM = 404;
const STATUS_USED_THIS_TURN = 409;
const STATUS_ENDED = 410;

const usesOf = (user) => {
  user.usedPowers ??= [];
  return user.usedPowers;
};

// The POWER item that prices a use, or null.
function itemFor(ability, rarity) {
  return (
    shopItems().find(
      (item) => item.Category === POWER_CATEGORY && item.Reward?.Value?.Ability === ability && item.Reward?.Value?.Rarity === rarity,
    ) ?? null
  );
}

class PowerUps {
  constructor({ games }) {
    this.games = games;
  }

  // The player's state as get_user_power_up and use_power_up give it.
  state(player, game) {
    const user = game?.users.find((u) => u.account.userId === player.userId);
    const owned = player.ownedPowerUps ?? {};
    return { userId: player.userId, ownedPowerUps: owned, liveOwnedPowerUps: owned, usedPowers: user ? [...usesOf(user)] : [] };
  }

  // The uses of the player's opponent in the match, oldest first.
  opponentUses(player, game) {
    const opponent = game?.users.find((u) => u.account.userId !== player.userId);
    return opponent ? [...usesOf(opponent)] : [];
  }

  // A use by the player: {statusCode, response}. Every refusal carries the
  // player's unchanged state.
  use(player, game, body) {
    const refuse = (statusCode, error) => ({ statusCode, response: { ...this.state(player, game), error } });
    const ability = body?.ability;
    const rarity = body?.rarity;
    if (!Object.values(ABILITIES).includes(ability) || !Number.isInteger(rarity) || rarity < 0 || rarity >= RARITIES) {
      return refuse(STATUS_BAD_REQUEST, '"ability" must be 0 to 3 and "rarity" 0 to 2');
    }
    if (game.finished) return refuse(STATUS_ENDED, 'the match is over');
    const user = game.users[game.turnIndex];
    if (user.account.userId !== player.userId) return refuse(STATUS_NOT_YOUR_TURN, 'it is not your turn');
    if (usesOf(user).some((u) => u.ability === ability && u.turnNumber === game.turnNumber)) {
      return refuse(STATUS_USED_THIS_TURN, 'this power-up was used in this turn already');
    }
    // A power-up the player owns (bought earlier) is spent first; otherwise
    // the use is paid at the shop's price, so buy-then-use is charged once.
    const owned = player.ownedPowerUps?.[String(ability)]?.rarities;
    if ((owned?.[String(rarity)] ?? 0) > 0) {
      owned[String(rarity)] -= 1;
    } else {
      const item = itemFor(ability, rarity);
      if (!item) return refuse(STATUS_NO_ITEM, 'the shop sells no such power-up');
      const price = Number.parseInt(item.Price.Value, 10);
      const wallet = item.Price.Currency === CURRENCY.KEY ? 'key' : 'coin';
      if (!Number.isInteger(price) || (player[wallet] ?? 0) < price) return refuse(STATUS_NOT_ENOUGH, `not enough ${wallet}s`);
      player[wallet] -= price;
    }
    this.record(game, user, ability, rarity, undefined);
    return { statusCode: 200, response: this.state(player, game) };
  }

  // Control API: the opponent of the player (the bot) uses a power-up in its
  // own turn; `effect` is decided by the server when not given. The player
  // hears of it through the push "OpponentUsedPowerUp" and the poll.
  useByOpponent(userId, { ability, rarity = 0, effect } = {}) {
    const game = this.games.gameOf(userId);
    if (!game || game.finished) throw new Error('the player has no running match');
    const ability_ = typeof ability === 'string' ? ABILITIES[ability] : ability;
    if (!Object.values(ABILITIES).includes(ability_)) throw new Error('"ability" must be 0 to 3 or its name');
    if (!Number.isInteger(rarity) || rarity < 0 || rarity >= RARITIES) throw new Error('"rarity" must be 0 to 2');
    const user = game.users[game.turnIndex];
    if (user.account.userId === userId) throw new Error("it is the player's turn, not the opponent's");
    const use = this.record(game, user, ability_, rarity, effect);
    this.games.push(userId, 'OpponentUsedPowerUp', { statusCode: 200, response: usesOf(user) });
    return use;
  }

  // Records a use in the running turn and applies its effect.
  record(game, user, ability, rarity, effect) {
    const decided = effect ?? this.effect(game, ability, rarity);
    const use = { ability, rarity, turnNumber: game.turnNumber, effect: decided };
    usesOf(user).push(use);
    if (ability === ABILITIES.HEAL && Number.isInteger(decided)) user.health += decided;
    if (ability === ABILITIES.SUBMIT_TIME_INCREASE && Number.isInteger(decided)) this.games.extendTurn(game, decided * 1000);
    return use;
  }

  effect(game, ability, rarity) {
    switch (ability) {
      case ABILITIES.KEY_LIMITER: {
        const used = new Set(game.users.flatMap((u) => usesOf(u).flatMap((x) => (Array.isArray(x.effect) ? x.effect : []))));
        const spare = this.games.alphabet().filter((l) => !game.hidden.includes(l) && !used.has(l));
        return spare.slice(0, LIMITED_LETTERS[rarity]);
      }
      case ABILITIES.SUBMIT_TIME_INCREASE: return EXTRA_SECONDS[rarity];
      case ABILITIES.HEAL: return HEARTS[rarity];
      default: return 1;
    }
  }
}

module.exports = { PowerUps, ABILITIES };
