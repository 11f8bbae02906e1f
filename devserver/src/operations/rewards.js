'use strict';
// The rewards bar and the daily-reward calendar, on both transports (the
// video check on REST only). Each player keeps a bar of four steps that
// resets at its reset date and a seven-day calendar whose next day waits a
// day after a claim. A claim grants once: the envelope's status and the
// reply's "status" agree (200 granted; 402 a bar step not ready, 409 a day
// not ready, 400 a bad index), so the twin of a claim on the other
// transport is refused. Tests set the states, shift the player's clock and
// read the grants through the control API (POST /control/rewards).
const { result } = require('../envelope');
const catalogue = require('./catalogue');
const { dualOperations } = require('./dual');

const STATUS_OK = 200;
const STATUS_BAD_REQUEST = 400;
const STATUS_NOT_READY = 402;
const STATUS_ALREADY_CLAIMED = 409;
const BAR = { Inactive: 0, InProgress: 1, AvailableToClaim: 2, Claimed: 3 };
const DAY = { None: 0, Deactivated: 1, ReadyToEarn: 2, Waiting: 3, Earned: 4 };
const HOUR_MS = 3600 * 1000;
const BAR_PERIOD_MS = 6 * HOUR_MS;
const DAY_MS = 24 * HOUR_MS;
const CHEST = 2;
const POWERUP = 4;

const chestReward = (rarity) => ({ Type: CHEST, RewardType: CHEST, Value: rarity });
const powerUpReward = (ability, rarity) => ({ Type: POWERUP, RewardType: POWERUP, Value: { Ability: ability, Rarity: rarity } });

function defaultBarSteps() {
  return [
    { reward: catalogue.coinReward(50), state: BAR.AvailableToClaim },
    { reward: catalogue.keyReward(1), state: BAR.InProgress },
    { reward: chestReward(0), state: BAR.Inactive },
    { reward: chestReward(1), state: BAR.Inactive },
  ];
}

function defaultDays() {
  const rewards = [
    [catalogue.coinReward(100)],
    [catalogue.keyReward(2)],
    [chestReward(0)],
    [catalogue.coinReward(200)],
    [powerUpReward(2, 0)],
    [catalogue.keyReward(3)],
    [chestReward(1), chestReward(1), catalogue.coinReward(300)],
  ];
  return rewards.map((list, index) => ({ rewards: list, state: index === 0 ? DAY.ReadyToEarn : DAY.Deactivated, activateAt: null }));
}

function createRewardsState(now) {
  return {
    shiftMs: 0,
    canWatchVideo: true,
    dayLengthMs: DAY_MS,
    bar: { steps: defaultBarSteps(), resetAt: now + BAR_PERIOD_MS },
    daily: { days: defaultDays(), startAt: now, endAt: now + 8 * DAY_MS, isActive: true },
    grants: { bar: [], daily: [] },
  };
}

// The player's reward state, made on first use, with what the clock has
// changed since: a bar past its reset date starts again, a waiting day
// whose time has come is ready.
function stateOf(player, accounts) {
  const realNow = accounts.now();
  if (!player.rewards) player.rewards = createRewardsState(realNow);
  const state = player.rewards;
  const now = realNow + state.shiftMs;
  if (now >= state.bar.resetAt) {
    state.bar = { steps: defaultBarSteps(), resetAt: now + BAR_PERIOD_MS };
  }
  for (const day of state.daily.days) {
    if (day.state === DAY.Waiting && day.activateAt !== null && now >= day.activateAt) {
      day.state = DAY.ReadyToEarn;
      day.activateAt = null;
    }
  }
  return { state, now };
}

const iso = (ms) => new Date(ms).toISOString();

function barData(state) {
  return {
    resetDate: iso(state.bar.resetAt - state.shiftMs),
    rewardsBarSteps: state.bar.steps.map((step) => ({ reward: step.reward, state: step.state })),
  };
}

function dailyData(state) {
  const { daily } = state;
  return {
    daysRewards: daily.days.map((day, dayIndex) => ({
      rewards: day.rewards,
      state: day.state,
      remainedTimeToActivate: day.activateAt === null ? null : iso(day.activateAt - state.shiftMs),
      dayIndex,
    })),
    startDate: iso(daily.startAt - state.shiftMs),
    endDate: iso(daily.endAt - state.shiftMs),
    isActive: daily.isActive,
  };
}

function grant(player, reward) {
  if (reward.Type === 0) player.coin += reward.Value;
  if (reward.Type === 1) player.key += reward.Value;
  // Chests and power-ups are counted in the grants only.
}

function indexFrom(body, key, length) {
  const value = Number(body?.[key]);
  return Number.isInteger(value) && value >= 0 && value < length ? value : null;
}

function createRewardsOperations({ accounts }) {
  const { rest, socket, both } = dualOperations({ accounts });

  both('GetRewardsBarData', 'get_rewards_bar_data', 'GET', ({ player }) => result(barData(stateOf(player, accounts).state)));

  both('ClaimRewardFromRewardsBar', 'claim_reward_from_rewards_bar', 'POST', ({ player, body }) => {
    const { state } = stateOf(player, accounts);
    const stepIndex = indexFrom(body, 'Step', state.bar.steps.length);
    if (stepIndex === null) return result({ status: STATUS_BAD_REQUEST, stepIndex: body?.Step ?? null }, STATUS_BAD_REQUEST);
    const step = state.bar.steps[stepIndex];
    if (step.state !== BAR.AvailableToClaim) return result({ status: STATUS_NOT_READY, stepIndex }, STATUS_NOT_READY);
    step.state = BAR.Claimed;
    grant(player, step.reward);
    state.grants.bar.push({ stepIndex, reward: step.reward });
    return result({ status: STATUS_OK, stepIndex });
  });

  // REST only: whether an ad may halve the wait of a fully claimed bar.
  rest.can_watch_reward_bar_video = {
    methods: ['GET'],
    handle: (request) => {
      const player = accounts.get(request.userId);
      if (!player) return result({ error: 'unknown player' }, 401);
      const { state } = stateOf(player, accounts);
      return result(state.canWatchVideo && state.bar.steps.every((step) => step.state === BAR.Claimed));
    },
  };

  // Once per wait: the twin over the other transport (or a second ad)
  // leaves the wait as it is.
  both('DecreaseRewardBarEndDate', 'decrease_reward_bar_end_date', 'POST', ({ player }) => {
    const { state, now } = stateOf(player, accounts);
    if (!state.canWatchVideo) return result(barData(state), STATUS_ALREADY_CLAIMED);
    state.bar.resetAt = now + Math.max(0, state.bar.resetAt - now) / 2;
    state.canWatchVideo = false;
    return result(barData(state));
  });

  both('GetUserDailyReward', 'get_user_daily_reward', 'GET', ({ player }) =>
    result({ userDailyReward: dailyData(stateOf(player, accounts).state) }),
  );

  both('ClaimRewardFromDailyReward', 'claim_reward_from_daily_reward', 'POST', ({ player, body }) => {
    const { state, now } = stateOf(player, accounts);
    const { days } = state.daily;
    const dayIndex = indexFrom(body, 'DayIndex', days.length);
    const answer = (status, claimedRewards = []) =>
      result(
        { dayIndex: dayIndex ?? body?.DayIndex ?? null, status, claimedRewards, userShop: catalogue.userShop(player), userDailyReward: dailyData(state) },
        status,
      );
    if (dayIndex === null) return answer(STATUS_BAD_REQUEST);
    const day = days[dayIndex];
    if (day.state !== DAY.ReadyToEarn) return answer(STATUS_ALREADY_CLAIMED);
    day.state = DAY.Earned;
    for (const reward of day.rewards) grant(player, reward);
    state.grants.daily.push({ dayIndex, rewards: day.rewards });
    const next = days[dayIndex + 1];
    if (next && next.state === DAY.Deactivated) {
      next.state = DAY.Waiting;
      next.activateAt = now + state.dayLengthMs;
    }
    return answer(STATUS_OK, day.rewards);
  });

  return { rest, socket };
}

const SECONDS_LIMIT = 400 * 86400;

function seconds(value, name) {
  if (!Number.isFinite(value) || Math.abs(value) > SECONDS_LIMIT) throw new Error(`"${name}" must be a number of seconds`);
  return value * 1000;
}

function checkState(value, states, name) {
  if (!Object.values(states).includes(value)) throw new Error(`"${name}" must be one of ${Object.values(states).join(', ')}`);
  return value;
}

// Control API: {userId, bar: {steps: [{reward, state}], resetInSeconds},
// days: [{rewards, state, activateInSeconds}], isActive, canWatchVideo,
// dayLengthSeconds, shiftSeconds, reset}. Every member is optional; the
// reply is the state as the client would read it, with the grants.
function controlRewards(accounts, { userId, ...change }) {
  const player = accounts.update(userId, {});
  if (change.reset) delete player.rewards;
  let { state, now } = stateOf(player, accounts);
  if (change.shiftSeconds !== undefined) {
    state.shiftMs += seconds(change.shiftSeconds, 'shiftSeconds');
    ({ state, now } = stateOf(player, accounts));
  }
  if (change.bar !== undefined) {
    const { steps, resetInSeconds } = change.bar ?? {};
    if (steps !== undefined) {
      if (!Array.isArray(steps) || steps.length !== 4) throw new Error('"bar.steps" must hold four steps');
      state.bar.steps = steps.map((step, i) => ({ reward: step.reward ?? state.bar.steps[i].reward, state: checkState(step.state, BAR, 'bar.steps[].state') }));
    }
    if (resetInSeconds !== undefined) state.bar.resetAt = now + seconds(resetInSeconds, 'bar.resetInSeconds');
  }
  if (change.days !== undefined) {
    if (!Array.isArray(change.days) || change.days.length === 0) throw new Error('"days" must be a non-empty list');
    state.daily.days = change.days.map((day) => ({
      rewards: Array.isArray(day.rewards) ? day.rewards : [catalogue.coinReward(100)],
      state: checkState(day.state, DAY, 'days[].state'),
      activateAt: day.activateInSeconds === undefined || day.activateInSeconds === null ? null : now + seconds(day.activateInSeconds, 'days[].activateInSeconds'),
    }));
  }
  if (change.isActive !== undefined) state.daily.isActive = Boolean(change.isActive);
  if (change.canWatchVideo !== undefined) state.canWatchVideo = Boolean(change.canWatchVideo);
  if (change.dayLengthSeconds !== undefined) state.dayLengthMs = seconds(change.dayLengthSeconds, 'dayLengthSeconds');
  return {
    rewards: {
      bar: barData(state),
      userDailyReward: dailyData(state),
      canWatchVideo: state.canWatchVideo,
      grants: { bar: state.grants.bar.length, daily: state.grants.daily.length, barSteps: state.grants.bar, days: state.grants.daily },
      coin: player.coin,
      key: player.key,
    },
  };
}

module.exports = createRewardsOperations;
module.exports.controlRewards = controlRewards;
