// The reveal's scene objects over a page (1080x1920): the backdrop, the
// title, the chest (closed and open pictures, tinted by rarity), the
// scrolling list of reward cards and the confirm button.
#include "core/widgets/ButtonLook.h"
#include "engine/core/Engine.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "items/ChestUnlockedModal.h"
#include "items/InventoryLook.h"

namespace ui = engine::ui;
using engine::GameObject;

namespace {

// The chest's tint per rarity: the paid ones from plain to rich, the boxes
// in the palette's greens and blues.
constexpr engine::Color kChestTints[] = {
    {1, 1, 1, 1},          {0.62f, 0.86f, 1, 1}, {1, 0.78f, 0.35f, 1}, {0.95f, 0.55f, 0.95f, 1},
    {0.60f, 0.90f, 0.62f, 1}, {0.55f, 0.85f, 0.85f, 1}, {0.75f, 0.75f, 1, 1}, {1, 0.65f, 0.60f, 1},
};

// Returns a copy of the named picture that differs only in averageColor, so one picture can serve
// every rarity.
engine::ui::Sprite tinted(const char* name, engine::Color tint) {
  engine::ui::Sprite sprite = InventoryLook::Sprite(name);
  sprite.averageColor = tint;
  return sprite;
}

}  // namespace

// The references the modal needs are wired here while its objects are built, and the batch stays
// alive until the return, so it spans both the wiring and the final hiding. The component belongs
// to the new root under the parent; the caller gets a reference, not ownership.
ChestUnlockedModal& ChestUnlockedModal::Create(GameObject& parent) {
  engine::Engine::LifecycleBatch batch(parent.engine());
  GameObject& root = GameObject::create("ChestUnlockedModal", &parent);
  root.transform().stretch();
  // Over the tab bar (order 20), like the popups, so that its confirm button
  // low on the screen takes the tap.
  auto& layer = root.addComponent<ui::Canvas>();
  layer.setOverrideSorting(true);
  layer.setSortingLayerName("Overlay");
  layer.setSortingOrder(40);
  auto& modal = root.addComponent<ChestUnlockedModal>();

  // Siblings draw in the order they are created, so the backdrop has to come first to lie behind
  // the rest. Its alpha starts at 0.
  ui::Image& backdrop = ui::createImage(root, "BlackPanel");
  backdrop.transform().stretch();
  backdrop.setColor({0.10f, 0.07f, 0.16f, 0});
  modal.blackPanel = &backdrop;

  ui::Text& title = ui::createText(root, "Title", "جوایز تو");
  title.transform().setAnchoredPosition({0, 820});
  title.transform().setSize({900, 120});
  title.setFontSize(70);
  title.setAlignment(ui::TextAlignment::Center);
  title.setRaycastTarget(false);
  modal.chestContentTitle = &title;

  GameObject& chest = GameObject::create("Chest", &root);
  // Positions are centres: the chest covers 310 to 730 vertically, below the title's 760 to 880
  // and above the list's -630 to 230.
  chest.transform().setAnchoredPosition({0, 520});
  chest.transform().setSize({420, 420});
  chest.addComponent<ui::Animator>();
  ui::Image& closed = ui::createImage(chest, "Closed");
  closed.transform().stretch();
  closed.setRaycastTarget(false);
  ui::Image& open = ui::createImage(chest, "Open");
  open.transform().stretch();
  open.setRaycastTarget(false);
  modal.closedChestImage = &closed;
  modal.openChestImage = &open;
  closed.gameObject().setActive(false);
  // Both lists grow in the same pass, so one index picks the same tint for either picture: index 2
  // is {1, 0.78, 0.35} closed and open. ChestSpriteIndex yields up to 7, so the table needs its
  // eight rows.
  for (const engine::Color& tint : kChestTints) {
    modal.chestClosedSprites.push_back(tinted("ChestIcon", tint));
    modal.chestOppenedSprites.push_back(tinted("ChestOpened", tint));
  }
  ui::Text& rarity = ui::createText(root, "ChestRarity", "");
  rarity.transform().setAnchoredPosition({0, 280});
  rarity.transform().setSize({800, 80});
  rarity.setFontSize(46);
  rarity.setAlignment(ui::TextAlignment::Center);
  modal.chestRarityText = &rarity;

  ui::ScrollRect& scroll = ui::createScrollView(root, "Rewards");
  scroll.transform().setAnchoredPosition({0, -200});
  scroll.transform().setSize({1000, 860});
  GameObject* content = scroll.content() ? &scroll.content()->gameObject() : &scroll.gameObject();
  auto& grid = content->addComponent<ui::GridLayoutGroup>();
  // Three cells and two gaps take 3 * 300 + 2 * 30 = 960 of the view's 1000 units; a fourth column
  // would not fit.
  grid.setCellSize({300, 360});
  grid.setSpacing({30, 30});
  // The first card lands at the right, in keeping with the right-to-left labels.
  grid.setStartCorner(ui::GridLayoutGroup::Corner::UpperRight);
  grid.setConstraint(ui::GridLayoutGroup::Constraint::FixedColumnCount, 3);
  if (auto* well = scroll.gameObject().getComponent<ui::Image>()) well->setColor({0, 0, 0, 0});
  modal.scrollRect = &scroll;
  modal.itemContainer = content;

  ui::Button& confirm = ui::createButton(root, "ConfirmButton", "تأیید");
  widgets::dressButton(confirm, widgets::ButtonFace::Primary, 52);
  confirm.transform().setAnchoredPosition({0, -740});
  confirm.transform().setSize({480, 150});
  modal.confirmButton = &confirm;
  // The click handler tests this reference before using it, so a click after the modal is gone
  // does nothing.
  engine::Ref<ChestUnlockedModal> self(modal);
  confirm.onClick += [self] {
    if (self) self->CloseModal();
  };
  root.setActive(false);
  return modal;
}
