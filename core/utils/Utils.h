#pragma once
// Helpers that screens and managers share: random choices (one generator for
// the process, seeded once), a delayed call, time arithmetic and formatting on
// the game's time origin (2023-09-19 00:00 local time), the mirroring of
// non-English runs in mixed text, random nicknames, a reverse map look-up and
// the split of a two-player list into the local player and the opponent, and
// whether a text is blank.
//
//   Utils::Instance().RandomFloatBetween(0, 1);
//   Utils::RandomIntBetween(1, 6);
//   host.startRoutine(Utils::Instance().DelayTask(3, [this] { openResults(); }));
//   auto [me, opponent] = Utils::ExtractUsers(players, myId);

#include "engine/core/Routine.h"
#include "json/Enum.h"

#include <date/date.h>

#include <array>
#include <chrono>
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

class Utils {
 public:
  using LocalDateTime_t = date::local_time<std::chrono::milliseconds>;

  static constexpr std::string_view kNickNameAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789#!";
  // 2023-09-19 00:00:00.000, local time.
  static constexpr date::local_days kTimeOrigin = date::local_days{date::year{2023} / 9 / 19};

  // The one instance (safe from any thread).
  static Utils& Instance();

  float RandomFloatBetween(float min, float max);
  // True with `chanceToGetTrue` percent; throws std::out_of_range outside 0..100.
  bool RandomProbability(int chanceToGetTrue);

  // A uniform pick from the list without the position `excludeIndex` (when it
  // is in range); the position is counted in the list after that removal.
  // Throws std::invalid_argument when nothing is left to pick.
  template <typename T>
  std::pair<T, int> SelectRandomItemFromList(const std::vector<T>& items, std::optional<int> excludeIndex = {});

  // A pick with probability proportional to the weights (an item past the
  // end of `weights` is never picked); T{} when no item is picked. Throws
  // std::invalid_argument for an empty list.
  template <typename T>
  T GetWeightedRandomItem(const std::vector<T>& items, const std::vector<float>& weights);

  // A uniform pick among the declared members of E (TW_JSON_ENUM).
  template <typename E>
  E GetRandomEnumValue();

  // A routine for a behaviour's startRoutine(): waits `sec` seconds of game
  // time, then calls `action` once.
  engine::Routine DelayTask(float sec, std::function<void()> action);

  // "H:M" (or "H:M:S") of the moment `elapsedTime` seconds after the origin,
  // without leading zeros.
  std::string GetReadableLocalTime(double elapsedTime, bool needSec = false);

  // Mirrors every maximal run of non-English characters in place (English:
  // ASCII letters and digits); code points, not bytes, are the characters.
  std::string ReverseNonEnglishCharacters(std::string_view input);

  // Uniform with min <= n <= max; throws std::invalid_argument when min > max.
  static int RandomIntBetween(int min, int max);
  static std::string CharArrayToString(std::u32string_view chars);
  // The origin plus `unixTimeStamp` seconds, to the nearest millisecond.
  static LocalDateTime_t LocalDateTime(double unixTimeStamp);
  // The current local time (the engine clock's zone) plus `seconds`.
  static LocalDateTime_t GetDateFromSeconds(double seconds);
  // Days, hours, minutes and seconds of a span, each non-negative, two digits at least.
  static std::array<std::string, 4> GetReadableTime(double sec);
  static std::string GenerateRandomNickName(int length);

  // The key of the last entry, in the map's order, whose value equals `value`
  // (an empty value never matches); TKey{} when none does.
  template <typename Map, typename Value>
  static typename Map::key_type GetKeyByValue(const Map& dictionary, const Value& value);

  // (the first user whose id is `mainUserId`, the first whose id is not);
  // nullptr for either when none qualifies. Works for every user record with
  // a `userId` or `UserId` text member.
  template <typename User>
  static std::pair<const User*, const User*> ExtractUsers(const std::vector<User>& users, std::string_view mainUserId);

  // Empty or white space only (the C locale's space characters).
  static bool IsBlank(std::string_view text);

 private:
  Utils() = default;
  // A uniform draw in [0, 1) from the shared generator.
  static double UniformUnit();
  static bool IsEnglishCharacter(char32_t c);
  static std::size_t FindNextEnglishCharacter(const std::u32string& input, std::size_t startIndex);

  template <typename User>
  static const std::string& userIdOf(const User& user) {
    if constexpr (requires { user.userId; }) {
      return user.userId;
    } else {
      return user.UserId;
    }
  }
};

template <typename T>
std::pair<T, int> Utils::SelectRandomItemFromList(const std::vector<T>& items, std::optional<int> excludeIndex) {
  std::vector<T> copy = items;
  if (excludeIndex && *excludeIndex >= 0 && *excludeIndex < static_cast<int>(copy.size()))
    copy.erase(copy.begin() + *excludeIndex);
  if (copy.empty()) throw std::invalid_argument("The list cannot be null or empty.");
  const int p = RandomIntBetween(0, static_cast<int>(copy.size()) - 1);
  return {copy[static_cast<std::size_t>(p)], p};
}

template <typename T>
T Utils::GetWeightedRandomItem(const std::vector<T>& items, const std::vector<float>& weights) {
  if (items.empty() || weights.empty()) throw std::invalid_argument("The list cannot be null or empty.");
  double total = 0;
  for (float w : weights) total += w;
  double r = total > 0 ? UniformUnit() * total : 0;
  const std::size_t n = std::min(items.size(), weights.size());
  for (std::size_t i = 0; i < n; ++i) {
    if (r < weights[i]) return items[i];
    r -= weights[i];
  }
  return T{};
}

template <typename E>
E Utils::GetRandomEnumValue() {
  static_assert(std::is_enum_v<E>, "Type parameter must be an enum");
  static_assert(json::NamedEnum<E>, "declare the enumeration's members with TW_JSON_ENUM");
  const auto& values = json::enumTable<E>.values;
  return values[static_cast<std::size_t>(RandomIntBetween(0, static_cast<int>(values.size()) - 1))];
}

template <typename Map, typename Value>
typename Map::key_type Utils::GetKeyByValue(const Map& dictionary, const Value& value) {
  typename Map::key_type found{};
  // The requirements name the mapped type rather than the loop's binding:
  // clang 14 refuses a structured binding inside a requires-expression.
  using Entry = typename Map::mapped_type;
  for (const auto& [key, entry] : dictionary) {
    if constexpr (requires(const Entry& e) { static_cast<bool>(e); e == nullptr; }) {
      if (entry == nullptr) continue;
    } else if constexpr (requires(const Entry& e) { e.has_value(); }) {
      if (!entry.has_value()) continue;
    }
    if (entry == value) found = key;
  }
  return found;
}

template <typename User>
std::pair<const User*, const User*> Utils::ExtractUsers(const std::vector<User>& users, std::string_view mainUserId) {
  const User* main = nullptr;
  const User* other = nullptr;
  for (const User& user : users) {
    const bool isMain = userIdOf(user) == mainUserId;
    if (isMain && !main) main = &user;
    if (!isMain && !other) other = &user;
  }
  return {main, other};
}
