'use strict';
// The menu pages' operations, on both transports: the rename (its price,
// the first-rename reward and the rename itself, answered with
// "httpStatusCode" 200, 402, 403 or 409 inside the reply), the rate-us
// state and its reward claim, and the push-token registration. Tests set
// the price, the reward, a forced rename status and the rating state
// through the control API (POST /control/player).
const { result } = require('../envelope');
const catalogue = require('./catalogue');
const { dualOperations } = require('./dual');

const STATUS_BAD_REQUEST = 400;
const STATUS_ALREADY_CLAIMED = 409;
// Names the server refuses (403): a short list of words no player may wear.
const REFUSED_WORDS = ['ادمین', 'مدیر', 'ADMIN', 'SUPPORT'];
const RATING_REWARDS = [catalogue.coinReward(300), catalogue.keyReward(2)];

function createPagesOperations({ accounts }) {
  const { rest, socket, both } = dualOperations({ accounts });

  both('PurchaseUsernamePrice', 'purchase_username_price', 'GET', ({ player }) =>
    result({ Currency: 0, Value: String(player.renamePrice) }),
  );
  both('GetFirstChangeNameReward', 'get_first_change_name_reward', 'GET', ({ player }) =>
    result({ firstChangeNameReward: catalogue.coinReward(player.firstRenameReward) }),
  );
  both('PurchaseUsername', 'purchase_username', 'POST', ({ player, body }) => {
    const name = typeof body?.NewUsername === 'string' ? body.NewUsername.trim() : '';
    if (name === '') return result({ error: '"NewUsername" must be a non-empty text' }, STATUS_BAD_REQUEST);
    const answer = (httpStatusCode) => result({ httpStatusCode, newCoin: player.coin, user: catalogue.user(player) });
    if (player.renameStatus !== null) return answer(player.renameStatus);
    // The same rename again (its twin on the other transport) is not charged twice.
    if (name === player.username) return answer(200);
    if (REFUSED_WORDS.some((word) => name.toUpperCase().includes(word))) return answer(403);
    if (accounts.nameTaken(name, player)) return answer(409);
    if (player.coin < player.renamePrice) return answer(402);
    player.coin -= player.renamePrice;
    player.username = name;
    player.renames += 1;
    return answer(200);
  });

  both('GetUserRatingData', 'get_user_rating_data', 'GET', ({ player }) =>
    result({
      ratingRewardClaimed: player.rating.claimed,
      showRatingPanel: player.rating.show,
      rateAppRewards: RATING_REWARDS,
    }),
  );
  both('ClaimRatingReward', 'claim_rating_reward', 'POST', ({ player }) => {
    if (player.rating.claimed) return result({ error: 'the rating reward was claimed already' }, STATUS_ALREADY_CLAIMED);
    player.rating.claimed = true;
    for (const reward of RATING_REWARDS) {
      if (reward.Type === 0) player.coin += reward.Value;
      if (reward.Type === 1) player.key += reward.Value;
    }
    return result({ userShop: catalogue.userShop(player) });
  });

  both('NotificationStatusData', 'notification_status_data', 'GET', ({ player, headers }) => {
    const token = headers['firebasedevicetoken'];
    if (typeof token === 'string' && token !== '') player.pushToken = token;
    const analyticsId = headers['gameanalyticid'];
    if (typeof analyticsId === 'string' && analyticsId !== '') player.gameAnalyticId = analyticsId;
    return result({ registered: true });
  });

  return { rest, socket };
}

module.exports = createPagesOperations;
