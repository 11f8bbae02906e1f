#pragma once
// The cosmetics tab of the cosmetics page: an avatar preview dressed in what
// the player wears, and the tabs of the six grids (one per avatar type).
// Each showing redraws the preview and opens the first grid.

#include "core/widgets/TabChanger.h"
#include "engine/core/Behaviour.h"
#include "engine/events/Connection.h"
#include "items/CosmeticBuilder.h"

class CosmeticsView : public engine::Behaviour {
 public:
  engine::Ref<CosmeticBuilder> builder;
  engine::Ref<TabChanger> tabChanger;

  void onEnable() override;
  void onDisable() override;
  void onCloned(const engine::CloneMap& map) override;

 private:
  void drawPreview();

  engine::Connection userUpdated_;
};
