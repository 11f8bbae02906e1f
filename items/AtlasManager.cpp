#include "items/AtlasManager.h"

#include "engine/core/Log.h"

void AtlasManager::BootSequence() {
  state_ = Code::Managers::ManagerState::Busy;
  lettersData = letterContainer.letters;
  state_ = Code::Managers::ManagerState::Complete;
}

std::optional<ItemConstants::CosmeticType> AtlasManager::GetCosmeticTypeById(int id) {
  for (const auto& [type, cards] : cosmeticCards) {
    for (const CosmeticCard& card : cards) {
      if (card.Index == id) return type;
    }
  }
  return std::nullopt;
}

const CosmeticCard* AtlasManager::GetSpecificCosmeticCardOrDefault(ItemConstants::CosmeticType type, int id) {
  auto it = cosmeticCards.find(type);
  if (it == cosmeticCards.end() || it->second.empty()) {
    engine::Log::error("AtlasManager: no cosmetic cards of type {}", static_cast<int>(type));
    return nullptr;
  }
  for (const CosmeticCard& card : it->second) {
    if (card.Index == id) return &card;
  }
  return &it->second.front();
}
