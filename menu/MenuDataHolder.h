#pragma once
// The parameter bag between panels: the opening side puts a value under a
// fixed key before it pushes the next panel, and the opened side takes it
// out when it is shown.
//
//   MenuDataHolder::AddObject("gameMode", GameMode::PVP_TURN_BASE_KNOCKOUT_CUP);
//   if (auto mode = MenuDataHolder::Take<GameMode>("gameMode")) ...
//
// Each key carries values of one type only; the keys in use are
// "opponentInfo" (User), "tournament" (int), "diamondLeague" (bool marker),
// "prevTournament" (int), "gameMode" (GameMode), "ProfileLink" (bool marker),
// "ScrollToCoins" and "ScrollToKeys" (int 1 markers), "EndGameAdRewardType"
// (RewardType), "EndGameAdRewardValue" (std::string) and store product ids
// (float prices). The bag is never cleared: it lives as long as the process.

#include <any>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "network/dto/Users.h"

class MenuDataHolder {
 public:
  static inline std::map<std::string, std::any, std::less<>> data;
  // The older top-players list; nothing reads it.
  static inline std::vector<User> TopLeaderboard;

  // Adds the pair, or replaces the value of a present key.
  template <typename T>
  static void AddObject(std::string_view key, T value) {
    data.insert_or_assign(std::string(key), std::any(std::move(value)));
  }

  static bool Contains(std::string_view key) { return data.find(key) != data.end(); }

  // Removes the key; whether it was present (the take of a marker key).
  static bool Remove(std::string_view key) {
    auto it = data.find(key);
    if (it == data.end()) return false;
    data.erase(it);
    return true;
  }

  // Reads the value as T and removes the key; none when the key is absent.
  // A value of another type is logged, removed and yields none.
  template <typename T>
  static std::optional<T> Take(std::string_view key) {
    auto it = data.find(key);
    if (it == data.end()) return std::nullopt;
    std::optional<T> value;
    if (T* held = std::any_cast<T>(&it->second)) {
      value = std::move(*held);
    } else {
      engine::Log::error("MenuDataHolder: the value under '{}' is not of the type its reader expects", key);
    }
    data.erase(it);
    return value;
  }
};
