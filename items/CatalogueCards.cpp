/*
 * Picks a chest's display name out of one localised text, using the rarity's number as the
 * position.
 */
#include "items/CatalogueCards.h"

#include "core/localization/LocalizationController.h"

std::string ChestRarityCard::NameIn(const std::string& entry, int position) {
  std::size_t start = 0;
  for (int part = 0; part < position; ++part) {
    const std::size_t dash = entry.find('-', start);
    if (dash == std::string::npos) return {};
    start = dash + 1;
  }
  // For "a-b-c" at position 1, start is 2 and the next dash is at 3, giving "b". In the last part
  // no dash is found and the text runs to its end.
  return entry.substr(start, entry.find('-', start) - start);
}

std::string ChestRarityCard::Name() const {
  const auto* texts = Modules::Notification::LocalizationController::Instance();
  if (!texts) return {};
  return NameIn(texts->GetString("ChestRarity"), static_cast<int>(Rarity));
}
