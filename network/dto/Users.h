#pragma once
// Players as the server sends them: UserForReward is a player as others see
// it (leaderboard rows, match-making, the cosmetic change reply), User the
// signed-in player. A list of characters travels as an array of one-letter
// strings (Persian letters).

#include <optional>
#include <string>
#include <vector>

#include "json/Record.h"
#include "network/content/ItemConstants.h"
#include "network/converters/CosmeticRewardListConverter.h"

using CharList = std::vector<std::string>;

struct UserForReward {
  std::string userId;
  std::string username;
  int avatar = 0;
  int coin = 0;
  std::vector<bool> tutorial;
  // Worn cosmetics, each a reward object whose "Value" is the item.
  CosmeticRewardList cosmetic;

  static constexpr auto jsonMembers = json::members(
      json::member("userId", &UserForReward::userId), json::member("username", &UserForReward::username),
      json::member("avatar", &UserForReward::avatar), json::member("coin", &UserForReward::coin),
      json::member("tutorial", &UserForReward::tutorial),
      json::member("cosmetic", &UserForReward::cosmetic, json::convertWith<CosmeticRewardListConverter>));
};

// The signed-in player. Its worn cosmetics come in the same wire form as
// UserForReward's; readers pass CosmeticConverter in their settings to keep
// the items.
struct User {
  std::string userId;
  std::string username;
  int avatar = 0;
  int coin = 0;
  std::vector<bool> tutorial;
  std::vector<ItemConstants::CosmeticItem> cosmetic;

  static constexpr auto jsonMembers =
      json::members(json::member("userId", &User::userId), json::member("username", &User::username),
                    json::member("avatar", &User::avatar), json::member("coin", &User::coin),
                    json::member("tutorial", &User::tutorial), json::member("cosmetic", &User::cosmetic));
};

// A leaderboard row's player: the members of User.
struct LeaderboardUser : User {
  static constexpr auto jsonMembers = json::extend<User>();
};

struct SubmittedWord {
  // The 4 letters as typed.
  CharList word;
  // Letters of the word in their right place (green).
  CharList pos;
  // Letters of the word present elsewhere in the hidden word (yellow).
  CharList chars;

  static constexpr auto jsonMembers =
      json::members(json::member("word", &SubmittedWord::word), json::member("pos", &SubmittedWord::pos),
                    json::member("chars", &SubmittedWord::chars));
};

struct InGameUser : UserForReward {
  int health = 0;
  // Oldest first.
  std::vector<SubmittedWord> submittedWords;

  static constexpr auto jsonMembers = json::extend<UserForReward>(
      json::member("health", &InGameUser::health), json::member("submittedWords", &InGameUser::submittedWords));
};

// Copies `source` over a kept copy of a player. Each status brings the
// player again, with at most one word more: room for that word is made
// first, so the kept words and their letters are assigned in place instead
// of the whole list being reallocated and copied.
inline void assignKeepingStorage(std::optional<InGameUser>& kept, const InGameUser& source) {
  if (!kept) {
    kept.emplace(source);
    return;
  }
  kept->submittedWords.reserve(source.submittedWords.size());
  *kept = source;
}
