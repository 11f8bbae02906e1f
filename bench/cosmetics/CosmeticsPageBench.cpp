// The cosmetics page with a catalogue of 300 cosmetics (50 of each avatar
// part), 100 of them owned: the time to open the page and fill the grid it
// shows (argument 0), or all six grids (argument 1), the card objects that
// makes (a grid makes only the rows in its viewport plus one), and an idle
// frame of the open page (its time and heap allocations; goal: 0).

#include "bench/common/IdleFrames.h"
#include "engine/core/Engine.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "items/AtlasManager.h"
#include "items/cosmetics/CosmeticsPanel.h"
#include "items/cosmetics/ItemCard.h"
#include "items/cosmetics/ItemContentFiller.h"
#include "network/ServerAndData/UserData.h"
#include "network/content/Rewards.h"
#include "network/dto/UserShop.h"

#include <benchmark/benchmark.h>

namespace {

using CosmeticType = ItemConstants::CosmeticType;
using ServerAndData::UserData;

constexpr CosmeticType kTypes[] = {CosmeticType::Eye,   CosmeticType::Body,      CosmeticType::Cloth,
                                   CosmeticType::Mouth, CosmeticType::SpotLight, CosmeticType::Banner};
constexpr int kPerType = 50;

void bootCatalogue(engine::GameObject& boot) {
  auto& atlas = boot.addComponent<AtlasManager>();
  for (CosmeticType type : kTypes) {
    const std::string name(json::enumName(type).value_or("?"));
    for (int i = 0; i < kPerType; ++i) {
      atlas.cards.cosmeticsCardResourceContainer.resources.push_back(
          {{name + "_" + std::to_string(i % 4), "Items", {}, {}, {}}, type, ItemConstants::CosmeticRarity::Common, i, name});
    }
  }
  atlas.BootSequence();
  ::UserShop shop;
  for (CosmeticType type : kTypes) {
    for (int i = 0; i < kPerType; i += 3) shop.ownedCosmetics.push_back(std::make_shared<CosmeticReward>(ItemConstants::CosmeticItem{type, {}, i}));
  }
  UserData::UserShop = shop;
  UserData::User = ::User{"bench", "سارا", 0, 0, {}, {}};
  UserData::LatestUserData = UserData::User;
}

// A grid fills when the shop reply comes; here at once.
engine::GameObject& openPage(engine::GameObject& canvas, bool everyGrid) {
  engine::GameObject& page = *engine::Resources::current().instantiate(CosmeticsPanel::TemplateName, &canvas);
  for (ItemContentFiller* grid : page.getComponentsInChildren<ItemContentFiller>(true)) {
    if (everyGrid || grid->gameObject().activeInHierarchy()) grid->FillGrid();
  }
  return page;
}

void BM_OpenCosmeticsPage(benchmark::State& state) {
  engine::ManualClock clock;
  engine::Engine engine(clock);
  engine::GameObject& boot = engine::GameObject::create("Boot");
  bootCatalogue(boot);
  CosmeticsPanel::AddTemplate(engine::Resources::current());
  auto& canvas = engine::ui::Canvas::createRoot("Canvas");
  std::size_t cards = 0;
  for (auto _ : state) {
    ItemContentFiller::InstantiatedOwnedItems.clear();
    ItemContentFiller::InstantiatedNotOwnedItems.clear();
    engine::GameObject& page = openPage(canvas.gameObject(), state.range(0) == 1);
    clock.advance(1.0 / 60);
    engine.step();  // starts and the first layout
    cards = 0;
    for (ItemContentFiller* grid : page.getComponentsInChildren<ItemContentFiller>(true)) {
      cards += grid->scrollRect->content()->gameObject().getComponentsInChildren<ItemCard>(true).size();
    }
    state.PauseTiming();
    engine.destroy(page);
    engine.step();
    state.ResumeTiming();
  }
  state.counters["cards"] = static_cast<double>(cards);
}
BENCHMARK(BM_OpenCosmeticsPage)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_IdleCosmeticsPage(benchmark::State& state) {
  engine::ManualClock clock;
  engine::Engine engine(clock);
  engine::GameObject& boot = engine::GameObject::create("Boot");
  bootCatalogue(boot);
  CosmeticsPanel::AddTemplate(engine::Resources::current());
  auto& canvas = engine::ui::Canvas::createRoot("Canvas");
  ItemContentFiller::InstantiatedOwnedItems.clear();
  ItemContentFiller::InstantiatedNotOwnedItems.clear();
  openPage(canvas.gameObject(), true);
  for (int i = 0; i < 120; ++i) {  // starts, layout and the grids' shop calls settle
    clock.advance(1.0 / 60);
    engine.step();
  }
  bench::measureIdleFrames(state, clock, engine);
}
BENCHMARK(BM_IdleCosmeticsPage)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
