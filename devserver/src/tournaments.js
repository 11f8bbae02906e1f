'use strict';
// The tournament standings the server keeps: each player's scores in the
// running tournaments and results of the last finished one of each mode
// (with whether its prizes were claimed), the boards of other players shown
// around them (generated Persian names, best score first), and the top
// users of each finished tournament. The control API finishes a tournament
// with the prizes and places a test chooses.

const FIRST_NAMES = ['آرش', 'سارا', 'نیما', 'مریم', 'کاوه', 'لیلا', 'بهرام', 'شیرین', 'رضا', 'پریسا', 'امید', 'نگار', 'سینا', 'مهسا', 'پویا', 'یاسمن'];
const LAST_NAMES = ['احمدی', 'رضایی', 'کریمی', 'حسینی', 'موسوی', 'جعفری', 'صادقی', 'نوری', 'کاظمی', 'رحیمی', 'شریفی', 'فرهادی'];
const DEFAULT_BOARD_SIZE = 30;
const MAX_BOARD_SIZE = 1000;
// Ids of finished tournaments, above those of the running ones.
let nextFinishedId = 9001;
const finished = new Map(); // tournament id -> {tournament, places: [{userId, username, score}]}

// The state of one player, made on first use.
function stateOf(player) {
  if (!player.tournaments) {
    player.tournaments = {
      scores: { 1: 140, 4: 0, 7: 0 },
      ranks: { 1: 12, 4: 0, 7: 0 },
      league: 2,
      prev: {}, // mode -> {tournamentId, score, league, earnedRewards, gameMode, claimed}
      boardSize: DEFAULT_BOARD_SIZE,
    };
  }
  return player.tournaments;
}

// The other player at place `index` (0-based) of a generated board.
function generatedPlayer(index, topScore) {
  const first = FIRST_NAMES[index % FIRST_NAMES.length];
  const last = LAST_NAMES[Math.floor(index / FIRST_NAMES.length) % LAST_NAMES.length];
  return { userId: `board-${index + 1}`, username: `${first} ${last}`, score: Math.max(0, topScore - index * 7), avatar: index % 12 };
}

// {userTournamentData, userData} rows of a board of `size` places with the
// player at `ownPlace` (1-based; 0: not on it).
// A knockout board's cup record of the player at `place`: the better the
// place, the longer the best run and its win streak.
function knockoutEntry(place, size, score) {
  return {
    tournamentId: 3003,
    score,
    rank: place,
    gameMode: 6,
    highestKnockoutMatchStats: { winStreak: Math.max(0, 10 - place), totalPlayedTurns: size - place + 3 },
  };
}

function board(player, gameMode, size, ownPlace, ownScore, cosmetic) {
  const rows = [];
  let other = 0;
  for (let place = 1; place <= size; place += 1) {
    const own = place === ownPlace;
    const entry = own
      ? { userId: player.userId, username: player.username, score: ownScore, avatar: player.avatar }
      : generatedPlayer(other++, 3000);
    rows.push({
      userTournamentData: {
        userId: entry.userId,
        prevTournament: null,
        activeTournament: [{ tournamentId: 0, score: entry.score, league: 5, rank: place, gameMode }],
        knockoutTournament: gameMode === 6 ? knockoutEntry(place, size, entry.score) : null,
      },
      userData: {
        userId: entry.userId,
        username: entry.username,
        avatar: entry.avatar,
        coin: 0,
        tutorial: [true, true, true, true, true],
        cosmetic: own ? cosmetic : [],
      },
    });
  }
  return rows;
}

// Control: {userId, gameMode, score, league, rank, prizes: [reward], topUsers,
// topUsersRewards: [reward] (default: the running tournament's)}
// finishes the player's tournament of that mode: its result becomes the
// mode's previous entry (unclaimed) and its board is kept under a new id.
function finish(player, request) {
  const gameMode = request.gameMode ?? 1;
  if (!Number.isInteger(gameMode) || gameMode < 1 || gameMode > 8) throw new Error('"gameMode" must be a game mode number (1 to 8)');
  const prizes = request.prizes ?? [];
  if (!Array.isArray(prizes)) throw new Error('"prizes" must be an array of rewards');
  const rank = request.rank ?? 1;
  const size = request.topUsers ?? 10;
  if (!Number.isInteger(rank) || !Number.isInteger(size) || size < 0 || size > MAX_BOARD_SIZE) {
    throw new Error(`"rank" must be a whole number and "topUsers" from 0 to ${MAX_BOARD_SIZE}`);
  }
  const tournamentId = nextFinishedId++;
  const score = request.score === undefined ? 1200 : request.score;
  const entry = { tournamentId, score, league: request.league ?? 4, earnedRewards: prizes, gameMode, claimed: false };
  stateOf(player).prev[gameMode] = entry;
  const topUsersRewards = request.topUsersRewards ?? null;
  if (topUsersRewards !== null && !Array.isArray(topUsersRewards)) throw new Error('"topUsersRewards" must be an array of rewards');
  finished.set(tournamentId, { gameMode, rank, size, score: score ?? 0, topUsersRewards });
  return { ...entry };
}

function finishedTournament(id) {
  return finished.get(id) ?? null;
}

module.exports = { stateOf, board, finish, finishedTournament, generatedPlayer, MAX_BOARD_SIZE };
