#pragma once
// One section of the shop page: the items of one category and a card for
// each, made from the section's card template under its holder. The shop
// page adds items and calls Initialize whenever its data changes: cards
// already made are refilled in place, new items get new cards, and a
// section with no cards hides (and shows again once it has some). The
// section counts down to its items' earliest reset and then has the page
// reload its category; `afterload` tells the section's next reset (or
// NoReset) each time it is initialised.
//
//   section.itemTemplate = &MakeShopItemCard;
//   section.AddItem(items);
//   section.Initialize();

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Clock.h"
#include "engine/events/Event.h"
#include "engine/ui/Text.h"
#include "shop/ShopItem.h"
#include "shop/ShopItemCard.h"

class Timer;

class ShopContentFiller : public engine::Behaviour {
 public:
  using ShopItem = Modules::Shop::Models::ShopItem;
  using CardTemplate = std::function<ShopItemCard&(engine::GameObject& holder)>;

  // What `afterload` passes for a section whose items never reset.
  static constexpr engine::UtcTime NoReset = engine::UtcTime::min();

  // Layout.
  CardTemplate itemTemplate;
  engine::Ref<engine::GameObject> contentHolder;
  engine::Ref<engine::ui::Text> contentHeader;
  // The section's reset countdown.
  engine::Ref<::Timer> Timer;
  // Raised at the end of each Initialize with the section's next reset.
  engine::Event<engine::UtcTime> afterload;

  std::vector<ShopItem> ShopItems;

  // Appends an item unless one with its Id is there.
  void AddItem(const ShopItem& item);
  void AddItem(const std::vector<ShopItem>& items);
  // Forgets the items and destroys the cards.
  void ClearItemList();
  void Initialize();
  // The cards made so far, in the order they were made.
  const std::vector<engine::Ref<ShopItemCard>>& GetCardsReferences() const { return InstantiatedCards_; }
  // The card of an item id; null when none was made.
  ShopItemCard* CardFor(const std::string& id) const;

  void onCloned(const engine::CloneMap& map) override;

 private:
  void SortCosmeticsByType();
  bool BundleOnSale(const ShopItem& item) const;
  void StartSectionCountdown(engine::UtcTime reset);

  std::vector<engine::Ref<ShopItemCard>> InstantiatedCards_;
  bool countdownHooked_ = false;
};
