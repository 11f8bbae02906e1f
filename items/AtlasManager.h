#pragma once
// The card catalogue: built at its boot step from the editor card
// containers. For now it holds the letter cards, which the letters manager
// publishes per language.

#include "core/managers/IManager.h"
#include "core/managers/LetterData.h"
#include "engine/core/Behaviour.h"
#include "items/CosmeticCard.h"
#include "network/content/ItemConstants.h"

#include <map>
#include <optional>
#include <vector>

class AtlasManager : public engine::Behaviour, public Code::Managers::IManager {
 public:
  // Editor data: the letter container (set by the boot scene).
  LetterDataResourceContainer letterContainer;

  // Every letter asset of the container, in container order; filled by the boot step.
  static inline std::vector<LetterData> lettersData;

  // The cosmetic cards by type, in the catalogue's type order.
  static inline std::map<ItemConstants::CosmeticType, std::vector<CosmeticCard>> cosmeticCards;

  // The type of the first card list, in type order, holding a card whose
  // Index is `id`; none when no card has it.
  static std::optional<ItemConstants::CosmeticType> GetCosmeticTypeById(int id);
  // The card of `type` whose Index is `id`, else the type's first card; null
  // (logged) when the type has no cards.
  static const CosmeticCard* GetSpecificCosmeticCardOrDefault(ItemConstants::CosmeticType type, int id);

  Code::Managers::ManagerState CurrentState() const override { return state_; }
  void BootSequence() override;

 private:
  Code::Managers::ManagerState state_ = Code::Managers::ManagerState::Offline;
};
