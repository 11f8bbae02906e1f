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

// Hands a page's rows to its recycling list.
template <class Row>
class PooledDataProvider : public engine::Behaviour {
 public:
  engine::Ref<engine::ui::RecyclingList> ScrollRectController;

  // Keeps the rows and, with a list, shows that many.
  void SetData(std::vector<Row> rows) {
    pooledData = std::move(rows);
    if (ScrollRectController) ScrollRectController->setCount(static_cast<int>(pooledData.size()));
  }
  std::vector<Row>& GetData() { return pooledData; }
  const std::vector<Row>& GetData() const { return pooledData; }

  void onCloned(const engine::CloneMap& map) override { ScrollRectController = map.resolve(ScrollRectController); }

 private:
  std::vector<Row> pooledData;
};

class LeaderBoardDetailPooledDataProvider : public PooledDataProvider<LeaderBoardDetailPooledData> {};
