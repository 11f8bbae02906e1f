// The rate-us prompt's scene objects over a menu screen (1080x1920): a
// dimming backdrop, the prompt card with its question, five stars (the
// first on the right), the reward previews, the submit and later buttons,
// the thank-you notice with its way to the rewards, and the reveal's place.
#include "engine/core/Engine.h"
#include "engine/ui/Widgets.h"
#include "menu/pages/PageWidgets.h"
#include "menu/pages/RateUs.h"

namespace ui = engine::ui;
using engine::GameObject;

namespace Menu::Pages {

// Builds the whole prompt and returns its view. The backdrop, card, thank-you notice and reveal
// place are each switched off here, while the root stays active, so nothing is seen until other
// code activates one of them. Positions of the card's children are relative to the card's centre,
// not the screen's.
RateUsView& RateUsView::Create(GameObject& parent) {
  engine::Engine::LifecycleBatch batch(parent.engine());
  GameObject& root = GameObject::create("RateUs", &parent);
  root.transform().stretch();
  auto& view = root.addComponent<RateUsView>();
  view.onSprite = NamedSprite("StarOn", Palette::Accent);
  view.offSprite = NamedSprite("StarOff", Palette::Quiet);

  ui::Button& dim = ui::createButton(root, "Background");
  dim.transform().stretch();
  dim.gameObject().getComponent<ui::Image>()->setColor({0, 0, 0, 0.65f});
  dim.gameObject().setActive(false);

  GameObject& prompt = Card(root, "ContainerPanel", {0, 80}, {940, 1120}).gameObject();
  Label(prompt, "Question", "از بازی لذت می‌بری؟", {0, 440}, {820, 110}, 58);
  Label(prompt, "Ask", "به ما امتیاز بده و جایزه بگیر", {0, 340}, {820, 80}, 40);
  // The click handlers capture this Ref and test it before each use, so a click that comes after
  // the view is gone does nothing.
  engine::Ref<RateUsView> self(view);
  // Steps 160 to the left per star: star 1 sits at x = 320, star 3 at 0 and star 5 at -320. At 140
  // wide, this leaves a gap of 20 between neighbours.
  for (int star = 1; star <= 5; ++star) {
    ui::Button& button = ui::createButton(prompt, "Star" + std::to_string(star));
    Place(button.gameObject(), {320.0f - 160.0f * static_cast<float>(star - 1), 190}, {140, 140});
    auto& item = button.gameObject().addComponent<RatingItem>();
    // Counts from 1, while ratingItems counts from 0, so ratingItems[0] holds the item with
    // rateIndex 1. Keep the push in loop order or the two drift apart.
    item.rateIndex = star;
    item.itemImage = button.gameObject().getComponent<ui::Image>();
    item.itemImage->setSprite(view.onSprite);
    view.ratingItems.push_back(&item);
  }
  // Left empty here; the view gets it below as the parent for the reward previews.
  GameObject& rewards = GameObject::create("RewardContainer", &prompt);
  Place(rewards, {0, -10}, {900, 220});
  ui::Button& submit = PageButton(prompt, "SubmitButton", "ثبت امتیاز", widgets::ButtonFace::Primary,
                                  {0, -260}, {600, 150});
  ui::Button& later = PageButton(prompt, "LaterButton", "بعداً", widgets::ButtonFace::Secondary, {0, -430}, {420, 110});
  prompt.setActive(false);

  GameObject& thanks = Card(root, "SuccessNotification", {0, 80}, {860, 520}).gameObject();
  Label(thanks, "Thanks", "ممنون از امتیازت!", {0, 140}, {760, 110}, 56);
  ui::Button& open = PageButton(thanks, "ShowRewardsButton", "دریافت جایزه", widgets::ButtonFace::Primary,
                                {0, -110}, {560, 150});
  thanks.setActive(false);

  GameObject& reveal = GameObject::create("RewardsUnlockedModal", &root);
  reveal.transform().stretch();
  reveal.setActive(false);

  view.background = &dim.gameObject();
  view.containerPanel = &prompt;
  view.rewardContainer = &rewards;
  view.successNotification = &thanks;
  view.rewardsUnlockedModal = &reveal;
  submit.onClick += [self] {
    if (self) self->OnSubmitClicked();
  };
  later.onClick += [self] {
    if (self) self->OnLaterClicked();
  };
  engine::Ref<GameObject> notice(thanks);
  // The notice has its own Ref, so it is hidden even when the view no longer exists. Hiding comes
  // before ShowRewards, so the notice is already off when the rewards open.
  open.onClick += [self, notice] {
    if (notice) notice->setActive(false);
    if (self) self->ShowRewards();
  };
  return view;
}

}  // namespace Menu::Pages
