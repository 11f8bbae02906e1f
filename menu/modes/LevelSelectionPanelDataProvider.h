#pragma once
// Where the difficulty picker's figures come from: one record per
// difficulty, rebuilt each time the main menu's end-of-match reward table is
// filled.

#include <map>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/events/Connection.h"
#include "engine/events/Event.h"
#include "network/dto/GameMode.h"
#include "shop/ShopEnums.h"

// One difficulty's figures.
class IlevelSelectionPanelData {
 public:
  virtual ~IlevelSelectionPanelData() = default;
};

// What a difficulty of a turn-based mode costs, pays on a win, and how many
// keyboards its match has. The cost is paid in `EntryCurrency`.
class DifficultyTurnBasedPanelData : public IlevelSelectionPanelData {
 public:
  DifficultyTurnBasedPanelData(int entryPrice, int reward, int keys,
                               Modules::Shop::Enums::CurrencyType entryCurrency = Modules::Shop::Enums::CurrencyType::COIN)
      : EntryPrice(entryPrice), Reward(reward), Keys(keys), EntryCurrency(entryCurrency) {}

  int EntryPrice;
  int Reward;
  int Keys;
  Modules::Shop::Enums::CurrencyType EntryCurrency;
};

class LevelSelectionPanelDataProvider : public engine::Behaviour {
 public:
  using PanelData = std::map<::Difficulty, std::shared_ptr<IlevelSelectionPanelData>>;

  // Raised each time the figures have been (re)built.
  engine::Event<> OnDataFilled;

  virtual const PanelData& GetLevelSelectionPanelData() const = 0;
  virtual void FillData() = 0;

 protected:
  PanelData LevelSelectionPanelData;
};

// The figures of one mode from the main menu's tables: the entrance fee, the
// "Win" reward and the keyboard count of each difficulty. A difficulty that
// any table lacks, or holds as a value that is not an integer, is left out
// (logged), so its button keeps its placeholder.
class DifficultyTurnBasedPanelDataProvider : public LevelSelectionPanelDataProvider {
 public:
  ::GameMode gameMode = ::GameMode::PVP_DIFFICULTY_FREE;

  const PanelData& GetLevelSelectionPanelData() const override { return LevelSelectionPanelData; }
  void FillData() override;

 protected:
  // Rebuilds the figures on every fill of the reward table from now on.
  void start() override;

 private:
  engine::ScopedConnection rewardsFilled_;
};
