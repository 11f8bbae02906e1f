#pragma once
// One row of a league, top-user or difficulty-free leaderboard, and the
// provider that hands the rows of a page to its recycling list.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/RecyclingList.h"
#include "network/content/ItemConstants.h"

struct LeaderBoardDetailPooledData {
  // The six worn cosmetics of the row's player, when known.
  std::optional<std::vector<ItemConstants::CosmeticItem>> userCosmetic;
  std::string UserID;
  std::string UserName;
  // The place shown; -1: no place.
  int Rank = -1;
  // The score shown.
  int Cup = 0;
};

class LeaderBoardDetailPooledDataProvider : public engine::Behaviour {
 public:
  engine::Ref<engine::ui::RecyclingList> ScrollRectController;

  // Keeps the rows and, with a list, shows that many.
  void SetData(std::vector<LeaderBoardDetailPooledData> rows) {
    pooledData = std::move(rows);
    if (ScrollRectController) ScrollRectController->setCount(static_cast<int>(pooledData.size()));
  }
  std::vector<LeaderBoardDetailPooledData>& GetData() { return pooledData; }

  void onCloned(const engine::CloneMap& map) override { ScrollRectController = map.resolve(ScrollRectController); }

 private:
  std::vector<LeaderBoardDetailPooledData> pooledData;
};
