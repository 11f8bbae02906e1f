'use strict';
// The rewards bar and the daily-reward calendar on both transports: the
// bar's steps and claim, the REST-only video check and the wait halving,
// the calendar and its claims (each day once), and the control settings.
const test = require('node:test');
const assert = require('node:assert/strict');
const { startServer, clientOpener, rest, ask } = require('./helpers');

async function newPlayer(s) {
  const { data } = await rest(s, 'sign_in', { userId: 'NewUser', method: 'POST' });
  return data.user.userId;
}

test('rewards', async (t) => {
  const s = await startServer();
  t.after(() => s.close());
  const open = clientOpener(t, s.base);

  await t.test('the bar: four steps, a ready step claimed once, refusals with their status', async () => {
    const userId = await newPlayer(s);
    const socket = await open({ userId });
    for (const reply of [await ask(socket, 'GetRewardsBarData'), await rest(s, 'get_rewards_bar_data', { userId })]) {
      assert.equal(reply.statusCode, 200);
      assert.equal(reply.data.rewardsBarSteps.length, 4);
      assert.ok(Date.parse(reply.data.resetDate) > Date.now());
    }
    const claimed = await ask(socket, 'ClaimRewardFromRewardsBar', { Step: 0 });
    assert.equal(claimed.statusCode, 200);
    assert.deepEqual(claimed.data, { status: 200, stepIndex: 0 });
    const twin = await rest(s, 'claim_reward_from_rewards_bar', { userId, method: 'POST', body: { Step: 0 } });
    assert.equal(twin.statusCode, 402);
    assert.deepEqual(twin.data, { status: 402, stepIndex: 0 });
    const bad = await rest(s, 'claim_reward_from_rewards_bar', { userId, method: 'POST', body: { Step: 7 } });
    assert.equal(bad.data.status, 400);
    const { rewards } = (await s.control('POST', 'rewards', { userId })).body;
    assert.equal(rewards.grants.bar, 1);
    assert.equal(rewards.coin, 550);
    assert.equal(rewards.bar.rewardsBarSteps[0].state, 3);
  });

  await t.test('the video check is REST only and true once every step is claimed; an ad halves the wait', async () => {
    const userId = await newPlayer(s);
    const socket = await open({ userId });
    assert.equal((await rest(s, 'can_watch_reward_bar_video', { userId })).data, false);
    const claimedSteps = [0, 1, 2, 3].map(() => ({ state: 3 }));
    await s.control('POST', 'rewards', { userId, bar: { steps: claimedSteps, resetInSeconds: 3600 } });
    assert.equal((await rest(s, 'can_watch_reward_bar_video', { userId })).data, true);
    const halved = await ask(socket, 'DecreaseRewardBarEndDate');
    const left = Date.parse(halved.data.resetDate) - Date.now();
    assert.ok(left > 1700 * 1000 && left <= 1800 * 1000, `${left}`);
    assert.equal((await rest(s, 'can_watch_reward_bar_video', { userId })).data, false);
    const twin = await rest(s, 'decrease_reward_bar_end_date', { userId, method: 'POST' });
    assert.equal(twin.statusCode, 409);
    assert.equal(twin.data.resetDate, halved.data.resetDate, 'the wait is halved once');
    await assert.rejects(ask(socket, 'CanWatchRewardBarVideo'));
  });

  await t.test('the calendar: a day is granted once, the next waits and is ready after the shifted day', async () => {
    const userId = await newPlayer(s);
    const socket = await open({ userId });
    const read = await ask(socket, 'GetUserDailyReward');
    const days = read.data.userDailyReward.daysRewards;
    assert.equal(days.length, 7);
    assert.deepEqual(days.map((d) => d.state), [2, 1, 1, 1, 1, 1, 1]);
    assert.equal(read.data.userDailyReward.isActive, true);

    const claim = await ask(socket, 'ClaimRewardFromDailyReward', { DayIndex: 0 });
    assert.equal(claim.statusCode, 200);
    assert.equal(claim.data.status, 200);
    assert.equal(claim.data.userShop.coin, 600);
    assert.deepEqual(claim.data.claimedRewards.map((r) => r.Value), [100]);
    assert.deepEqual(claim.data.userDailyReward.daysRewards.slice(0, 2).map((d) => d.state), [4, 3]);
    assert.ok(Date.parse(claim.data.userDailyReward.daysRewards[1].remainedTimeToActivate) > Date.now());

    const twin = await rest(s, 'claim_reward_from_daily_reward', { userId, method: 'POST', body: { DayIndex: 0 } });
    assert.equal(twin.statusCode, 409);
    assert.equal(twin.data.status, 409);
    assert.equal(twin.data.userShop.coin, 600);
    const early = await ask(socket, 'ClaimRewardFromDailyReward', { DayIndex: 1 });
    assert.equal(early.data.status, 409);

    const { rewards } = (await s.control('POST', 'rewards', { userId, shiftSeconds: 86400 })).body;
    assert.equal(rewards.userDailyReward.daysRewards[1].state, 2);
    assert.equal(rewards.grants.daily, 1);
    const second = await rest(s, 'claim_reward_from_daily_reward', { userId, method: 'POST', body: { DayIndex: 1 } });
    assert.equal(second.data.status, 200);
    assert.equal(second.data.userShop.key, 5);
  });

  await t.test('control: set days, switch the calendar off, refuse bad states', async () => {
    const userId = await newPlayer(s);
    const { rewards } = (
      await s.control('POST', 'rewards', {
        userId,
        days: [{ state: 4 }, { state: 3, activateInSeconds: 60 }, { state: 1 }],
        isActive: false,
      })
    ).body;
    assert.equal(rewards.userDailyReward.daysRewards.length, 3);
    assert.equal(rewards.userDailyReward.isActive, false);
    const bad = await s.control('POST', 'rewards', { userId, days: [{ state: 9 }] });
    assert.equal(bad.status, 400);
  });
});
