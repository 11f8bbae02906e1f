#pragma once
// Reads the end-of-match reward table: game mode -> outcome name ("Win",
// "Draw", "Lose") -> difficulty -> reward. Game modes and difficulties are
// member names in any letter case or numbers; undefined ones, and values
// that are not objects, are skipped. A game mode or a difficulty given twice
// fails the read. It cannot write.

#include <map>
#include <memory>
#include <string>

#include "json/Converter.h"
#include "network/content/RewardList.h"
#include "network/dto/GameMode.h"

using EndGameRewardTable = std::map<GameMode, std::map<std::string, std::map<Difficulty, std::shared_ptr<IReward>>>>;

class RewardDicConverter final : public json::ConverterFor<EndGameRewardTable> {
 public:
  void read(const json::Tree& tree, EndGameRewardTable& table, const json::Reader& reader) const override;
};
