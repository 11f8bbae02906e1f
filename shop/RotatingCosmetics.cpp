/*
 * Splits the section's cards by list position and shows either those below ShownCount or those
 * from it on. HideExtraObjects reads the stored time, rebuilds the card list and compares that
 * time with the reset to pick one of the two views. The ad's pay-out goes straight to
 * EnableExtraObjects, which works on the list the last HideExtraObjects built. The stored keys
 * carry the choice over to the next session.
 */
#include "shop/RotatingCosmetics.h"

#include <string>

#include "core/PlayerPrefsUtility.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "json/Text.h"
#include "services/RewardedAdButton.h"
#include "shop/ShopContentFiller.h"

namespace {

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
// The ticks of 1970-01-01, the clock's epoch.
constexpr std::int64_t kEpochTicks = 621'355'968'000'000'000;

const engine::Clock& engineClock() { return engine::Engine::current().clock(); }

}  // namespace

std::int64_t RotatingCosmetics::TicksOf(LocalTime time) {
  // One second past the epoch adds 10'000'000 ticks and gives 621'355'968'010'000'000.
  return std::chrono::duration_cast<Ticks>(time.time_since_epoch()).count() + kEpochTicks;
}

std::optional<RotatingCosmetics::LocalTime> RotatingCosmetics::TimeOfTicks(std::int64_t ticks) {
  using Duration = std::chrono::system_clock::duration;
  const Ticks sinceEpoch{ticks - kEpochTicks};
  // The bounds are compared in ticks before the cast back, which could overflow in a finer clock
  // unit. With a nanosecond clock the range is about 292 years either side of 1970, so a tick
  // count of 0 gives none.
  if (sinceEpoch > std::chrono::duration_cast<Ticks>(Duration::max()) ||
      sinceEpoch < std::chrono::duration_cast<Ticks>(Duration::min())) {
    return std::nullopt;
  }
  return LocalTime{std::chrono::duration_cast<Duration>(sinceEpoch)};
}

void RotatingCosmetics::CacheTime(LocalTime time) {
  cachedTime = time;
  PlayerPrefsUtility::SetString(CachedTimeKey, std::to_string(TicksOf(time)));
  PlayerPrefsUtility::Save();
}

void RotatingCosmetics::LoadCachedTime() {
  if (!PlayerPrefsUtility::HasKey(CachedTimeKey)) {
    CacheTime(engineClock().localNow());
    return;
  }
  const std::string text = PlayerPrefsUtility::GetString(CachedTimeKey);
  const auto ticks = json::parseInteger<std::int64_t>(text);
  const auto time = ticks ? TimeOfTicks(*ticks) : std::nullopt;
  if (!time) {
    engine::Log::warning("The stored rotation time '{}' is unreadable; the rotation starts from now", text);
    CacheTime(engineClock().localNow());
    return;
  }
  cachedTime = *time;
}

void RotatingCosmetics::HideExtraObjects(engine::UtcTime resetTime) {
  LoadCachedTime();
  itemList.clear();
  if (contentFiller) {
    for (const auto& card : contentFiller->GetCardsReferences()) {
      if (card) itemList.emplace_back(&card->gameObject());
    }
  }
  // A section without resets (NoReset) starts no new rotation.
  if (resetTime != ShopContentFiller::NoReset && cachedTime < engineClock().toLocal(resetTime)) {
    // Storing the reset itself makes the next load with the same reset compare equal, so an ad
    // watched in between keeps its effect.
    CacheTime(engineClock().toLocal(resetTime));
    ShowFirstThree();
  } else if (PlayerPrefsUtility::HasKey(AdWatchedKey)) {
    EnableExtraObjects();
  } else {
    ShowFirstThree();
  }
}

void RotatingCosmetics::ShowFirstThree() {
  if (PlayerPrefsUtility::HasKey(AdWatchedKey)) {
    PlayerPrefsUtility::DeleteKey(AdWatchedKey);
    PlayerPrefsUtility::Save();
  }
  for (std::size_t i = 0; i < itemList.size(); ++i) {
    if (itemList[i]) itemList[i]->setActive(i < ShownCount);
  }
  if (adButton) adButton->EnableButton();
}

void RotatingCosmetics::EnableExtraObjects() {
  for (std::size_t i = 0; i < itemList.size(); ++i) {
    if (itemList[i]) itemList[i]->setActive(i >= ShownCount);
  }
  PlayerPrefsUtility::SetInt(AdWatchedKey, 1);
  PlayerPrefsUtility::Save();
  if (adButton) adButton->DisableButton();
}

void RotatingCosmetics::onCloned(const engine::CloneMap& map) {
  adButton = map.resolve(adButton);
  contentFiller = map.resolve(contentFiller);
  // The list is emptied rather than remapped; the next HideExtraObjects rebuilds it from the
  // clone's contentFiller.
  itemList.clear();
}
