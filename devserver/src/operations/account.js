'use strict';
// The account operations of the server connection, on both transports:
// sign-in (a new player gets a new id through "SignUp"), the player's shop,
// tournaments, entrance fees, end-of-match rewards, shop items, phone
// verification, match-making and log-out. Every value is realistic, names
// Persian. While a tournament reset is pending for a player, every reply to
// that player is status 102 with the seconds left.
const { result, envelope } = require('../envelope');
const catalogue = require('./catalogue');
const { dualOperations } = require('./dual');

const STATUS_VERIFIED = 201;
const STATUS_BAD_REQUEST = 400;
const STATUS_MATCH_MADE = 409;
// Iranian mobile numbers as typed: 09 and nine more digits.
const PHONE_PATTERN = /^09\d{9}$/;

function createAccountOperations({ accounts, games }) {
  const { rest, socket, both } = dualOperations({ accounts });

  both(
    'SignIn',
    'sign_in',
    'POST',
    ({ player, isNew, socket: ioSocket }) => {
      if (isNew && ioSocket) {
        // The socket learns the new account first; the connection is now this player's.
        ioSocket.data.userId = player.userId;
        ioSocket.emit('SignUp', envelope('SignUp', result(catalogue.user(player))));
      }
      games?.onSignIn(player);
      const reply = { user: catalogue.user(player) };
      if (player.ongoingGame !== null) reply.onGoingGame = player.ongoingGame;
      return result(reply);
    },
    { signIn: true },
  );
  both('GetUserShop', 'get_user_shop', 'GET', ({ player }) => result(catalogue.userShop(player)));
  both('GetShopItems', 'get_shop_items', 'GET', () => result({ shopItems: catalogue.shopItems() }));
  both('GetActiveTournament', 'get_active_tournament', 'GET', () => result(catalogue.activeTournaments()));
  both('GetUserTournament', 'get_user_tournament', 'GET', ({ player }) => result(catalogue.userTournament(player)));
  both('MatchMakeEntranceFee', 'match_make_entrance_fee', 'GET', () => result(catalogue.entranceFees()));
  both('GetEndgameRewards', 'get_endgame_rewards', 'GET', () => result({ endGameRewards: catalogue.endGameRewards() }));
  both('GetWinStreak', 'get_win_streak', 'GET', ({ player }) => result({ winStreak: player.winStreak }));

  both('MatchMakeRequest', 'match_make_request', 'POST', ({ player, body }) => {
    const fee = catalogue.entrancePrice(body?.GameMode, body?.Difficulty);
    if (fee === null) return result({ error: 'unknown game mode or difficulty' }, STATUS_BAD_REQUEST);
    const wallet = fee.Currency === catalogue.CURRENCY.KEY ? 'key' : 'coin';
    if (player[wallet] < fee.amount) return result(402);
    // The fee is taken once a search: the twin of a request over the other
    // transport, or a repeat while searching, is not charged again.
    const searching = games?.isSearching(player.userId) ?? false;
    games?.request(player, body.GameMode, body.Difficulty);
    if (!searching && games?.isSearching(player.userId)) {
      player[wallet] -= fee.amount;
      player.paidFee = { wallet, amount: fee.amount };
    }
    return result(200);
  });
  // A cancel that comes once the match is made is refused: the match goes on.
  both('CancelMatchMake', 'cancel_match_make', 'POST', ({ player }) => {
    const game = games?.gameOf(player.userId);
    if (game && !game.finished) return result({ error: 'the match is made already' }, STATUS_MATCH_MADE);
    // A search given up before its match gives its fee back.
    if (games?.cancelWaiting(player.userId) && player.paidFee) {
      player[player.paidFee.wallet] += player.paidFee.amount;
    }
    player.paidFee = null;
    player.ongoingGame = null;
    return result({ cancelled: true });
  });

  both('SendOtpCode', 'send_otp_code', 'POST', ({ player, body }) => {
    const phoneNumber = body?.phoneNumber;
    if (typeof phoneNumber !== 'string' || !PHONE_PATTERN.test(phoneNumber)) {
      return result({ error: 'the phone number must be text of the form 09xxxxxxxxx' }, STATUS_BAD_REQUEST);
    }
    player.otp = { phoneNumber, code: accounts.newOtpCode(), sentAt: accounts.now() };
    return result({ sent: true });
  });
  both('HandleUserWithOtpCode', 'handle_user_with_otp_code', 'POST', ({ player, body }) => {
    const { phoneNumber, otpCode } = body ?? {};
    if (!player.otp || player.otp.phoneNumber !== phoneNumber || player.otp.code !== String(otpCode)) {
      return result({ error: 'wrong code' }, STATUS_BAD_REQUEST);
    }
    player.otp = null;
    const owner = accounts.ownerOfNumber(phoneNumber, player);
    if (owner) return result({ user: catalogue.user(owner) });  // 200: the device takes that account over
    player.phoneNumber = phoneNumber;
    player.phoneVerified = true;
    return result({ isPhoneVerified: true }, STATUS_VERIFIED);
  });
  both('IsPhoneVerified', 'is_phone_verified', 'GET', ({ player }) =>
    result({ isPhoneVerified: player.phoneVerified, isRewardClaimed: player.phoneRewardClaimed, phoneNumber: player.phoneNumber }),
  );
  both('ClaimPhoneVerificationReward', 'claim_phone_verification_reward', 'POST', ({ player }) => {
    if (!player.phoneVerified || player.phoneRewardClaimed) {
      return result({ error: 'no reward to claim' }, STATUS_BAD_REQUEST);
    }
    player.phoneRewardClaimed = true;
    player.coin += catalogue.PHONE_REWARD_COINS;
    return result(catalogue.coinReward(catalogue.PHONE_REWARD_COINS));
  });

  both('LogOut', 'log_out', 'POST', () => result({ loggedOut: true }));

  return { rest, socket };
}

module.exports = createAccountOperations;
