'use strict';
// The leaderboards' operations on both transports: running tournaments with
// every field, the player's record with its arenas and finished results,
// league boards, the top users of a finished tournament, the once-only
// claim, the top-players GET with a body, and the control call that
// finishes a tournament.
const test = require('node:test');
const assert = require('node:assert/strict');
const http = require('node:http');
const { startServer, clientOpener, rest, ask } = require('./helpers');

async function newPlayer(s) {
  const { data } = await rest(s, 'sign_in', { userId: 'NewUser', method: 'POST' });
  return data.user.userId;
}

// A GET with a body, which fetch() cannot send.
function getWithBody(url, userId, text) {
  return new Promise((resolve, reject) => {
    const req = http.request(url, { method: 'GET', headers: { userId, 'Content-Length': Buffer.byteLength(text) } }, (res) => {
      let data = '';
      res.on('data', (chunk) => (data += chunk));
      res.on('end', () => resolve(JSON.parse(data)));
    });
    req.setTimeout(3000, () => req.destroy(new Error('timeout')));
    req.on('error', reject);
    req.end(text);
  });
}

test('tournaments', async (t) => {
  const s = await startServer();
  t.after(() => s.close());
  const open = clientOpener(t, s.base);

  await t.test('running tournaments carry every field, and the record its arenas', async () => {
    const userId = await newPlayer(s);
    const socket = await open({ userId });
    for (const reply of [await ask(socket, 'GetActiveTournament'), await rest(s, 'get_active_tournament', { userId })]) {
      assert.deepEqual(Object.keys(reply.data), ['1', '4', '6', '7']);
      const free = reply.data['7'];
      for (const key of ['duration', 'gameMode', 'initialScore', 'entranceFee', 'topUsers', 'rewards', 'tournamentId', 'seasonNumber', 'name', 'description', 'startDate', 'topUsersRewards', 'endDate']) {
        assert.ok(key in free, key);
      }
      assert.deepEqual(free.topUsersRewards.map((r) => r.Value), [500, 300, 100]);
      assert.equal(reply.data['1'].rewards.GOLD[0].Type, 0);
    }
    const record = (await rest(s, 'get_user_tournament', { userId })).data;
    assert.ok(record.leagueScoreArena.WOOD && record.leagueRankArena.PLATINUM);
    assert.deepEqual(record.userTournament.activeTournament.map((e) => e.gameMode), [1, 4, 7]);
    assert.equal(record.userTournament.prevTournament, null);
  });

  await t.test('a league board has the player in its place among Persian names', async () => {
    const userId = await newPlayer(s);
    const socket = await open({ userId });
    const viaSocket = await ask(socket, 'GetActiveLeague', { GameMode: 1 });
    const res = await fetch(`${s.api('get_active_league')}?GameMode=1`, { headers: { userId } });
    const viaRest = await res.json();
    for (const data of [viaSocket.data, JSON.parse(viaRest.response)]) {
      assert.equal(data.activeLeagueDetails.length, 30);
      assert.equal(data.activeLeagueDetails[11].userData.userId, userId);
      assert.match(data.activeLeagueDetails[0].userData.username, /^[\u0600-\u06FF ]+$/);
      assert.equal(data.platinumLeagueDetails.length, 10);
      for (const key of ['userTournament', 'topLeaderboardUsers', 'userLeagueTournamentRewards', 'tournamentsRewards', 'platinumLeagueTournamentRewards']) {
        assert.ok(key in data, key);
      }
    }
    assert.equal((await ask(socket, 'GetActiveLeague', {})).statusCode, 400);
    assert.equal(viaSocket.data.activeLeagueDetails[0].userTournamentData.knockoutTournament, null);
    const knockout = (await ask(socket, 'GetActiveLeague', { GameMode: 6 })).data.activeLeagueDetails;
    assert.deepEqual(knockout[0].userTournamentData.knockoutTournament.highestKnockoutMatchStats,
      { winStreak: 9, totalPlayedTurns: 32 });
    assert.equal(knockout[4].userTournamentData.knockoutTournament.rank, 5);
  });

  await t.test('a finished tournament is listed, shows its top users and is claimed once', async () => {
    const userId = await newPlayer(s);
    const socket = await open({ userId });
    const prizes = [{ Type: 0, Value: 700 }, { Type: 1, Value: 2 }];
    const { body } = await s.control('POST', 'tournaments/finish', { userId, gameMode: 1, score: 1650, league: 5, rank: 2, prizes });
    const id = body.finished.tournamentId;
    const record = (await rest(s, 'get_user_tournament', { userId })).data.userTournament;
    assert.deepEqual(record.prevTournament, [{ tournamentId: id, score: 1650, league: 5, earnedRewards: prizes, gameMode: 1 }]);

    const top = (await ask(socket, 'GetTopUsersTournamentById', { TournamentId: id })).data;
    assert.equal(top.topUsers[1].userData.userId, userId);
    assert.equal(top.tournament.tournamentId, id);
    assert.equal((await fetch(`${s.api('get_top_users_tournament_by_id')}?TournamentId=1`, { headers: { userId } }).then((r) => r.json())).statusCode, 404);

    const before = (await rest(s, 'get_user_shop', { userId })).data;
    const first = await ask(socket, 'ClaimPrevTournamentRewards', { GameMode: 1 });
    const twin = await rest(s, 'claim_prev_tournament_rewards', { userId, method: 'POST', body: { GameMode: 1 } });
    assert.equal(first.statusCode, 200);
    assert.deepEqual(first.data.claimedRewards, prizes);
    assert.equal(twin.statusCode, 409);
    const after = (await rest(s, 'get_user_shop', { userId })).data;
    assert.equal(after.coin, before.coin + 700);
    assert.equal(after.key, before.key + 2);
    assert.equal((await ask(socket, 'ClaimPrevTournamentRewards', { GameMode: 4 })).statusCode, 404);
  });

  await t.test('top players is a GET whose body is the number wanted', async () => {
    const userId = await newPlayer(s);
    const reply = await getWithBody(s.api('top_players'), userId, '25');
    assert.equal(reply.statusCode, 200);
    const players = JSON.parse(reply.response);
    assert.equal(players.length, 25);
    assert.ok(players.every((p) => typeof p.username === 'string' && p.username.length > 0));
    const socket = await open({ userId });
    assert.equal((await ask(socket, 'TopPlayers', 3)).data.length, 3);
  });

  await t.test('the control call refuses bad settings', async () => {
    const userId = await newPlayer(s);
    for (const bad of [{ gameMode: 0 }, { prizes: 5 }, { topUsers: 5000 }, { boardSize: -1 }]) {
      const { status } = await s.control('POST', 'tournaments/finish', { userId, ...bad });
      assert.equal(status, 400, JSON.stringify(bad));
    }
  });
});
