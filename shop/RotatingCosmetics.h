#pragma once
// The shop's rotating cosmetics: the cosmetics section shows its first
// three cards; a rewarded ad swaps in the three after them until the
// section's next reset. The last reset the player has seen is kept in the
// preferences as a tick count of local time (100 ns units since
// 0001-01-01), and "AdWatched" is stored while the extra three are shown;
// a later reset shows the first three again and forgets the ad.
//
//   cosmetics.afterload += [rotation](engine::UtcTime reset) { rotation->HideExtraObjects(reset); };
//   adButton.successCallBackActions += [rotation] { rotation->EnableExtraObjects(); };

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Clock.h"

class RewardedAdButton;
class ShopContentFiller;
class ShopItemCard;

class RotatingCosmetics : public engine::Behaviour {
 public:
  using LocalTime = date::local_time<std::chrono::system_clock::duration>;

  static constexpr const char* CachedTimeKey = "RotatingCosmeticsCachedTime";
  static constexpr const char* AdWatchedKey = "AdWatched";
  static constexpr std::size_t ShownCount = 3;

  // Layout.
  engine::Ref<RewardedAdButton> adButton;
  engine::Ref<ShopContentFiller> contentFiller;

  std::vector<engine::Ref<engine::GameObject>> itemList;
  LocalTime cachedTime{};

  // Bound to the section's afterload: its next reset, or NoReset.
  void HideExtraObjects(engine::UtcTime resetTime);
  // Bound to the ad button's pay-out.
  void EnableExtraObjects();

  // A local time as ticks, and back; none for ticks outside the clock's range.
  static std::int64_t TicksOf(LocalTime time);
  static std::optional<LocalTime> TimeOfTicks(std::int64_t ticks);

  void onCloned(const engine::CloneMap& map) override;

 private:
  void LoadCachedTime();
  void CacheTime(LocalTime time);
  void ShowFirstThree();
};
