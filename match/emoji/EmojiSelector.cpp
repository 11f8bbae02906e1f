/*
 * Builds the grid of emoji buttons and passes taps and mute presses to the controller. Initialize
 * must run before taps have any effect, since it stores the controller and a copy of the cards and
 * then builds one button per card. Showing and hiding switch the panel, the mute button and the
 * full-screen background together.
 */
#include "match/emoji/EmojiSelector.h"

#include "engine/core/GameObject.h"

void EmojiItem::Setup(const std::optional<engine::ui::Sprite>& sprite, std::function<void()> onButtonClick) {
  if (auto* image = thumbnail.get()) image->setSprite(sprite);
  // The handler is added to those already there, so Setup belongs once on each button.
  if (auto* b = button.get(); b && onButtonClick) b->onClick += std::move(onButtonClick);
}

void EmojiSelector::Initialize(const std::shared_ptr<IEmojiController>& controller,
                               const std::vector<EmojiCard>& emojis) {
  // A repeated call would otherwise build the grid again and connect the mute button twice.
  if (initialized_) return;
  controller_ = controller;
  emojiCards_ = emojis;
  if (auto* mute = muteButton.get()) mute->onClick.add(this, &EmojiSelector::OnMutePressed);
  if (auto* icon = muteIcon.get()) icon->setSprite(muteIconSprite);
  BuildGrid();
  initialized_ = true;
}

void EmojiSelector::BuildGrid() {
  EmojiItem* prefab = emojiButtonPrefab.get();
  engine::GameObject* grid = emojiGrid.get();
  if (!prefab || !grid) return;
  engine::Ref<EmojiSelector> self(*this);
  for (std::size_t i = 0; i < emojiCards_.size(); ++i) {
    engine::GameObject& copy = prefab->gameObject().clone(grid);
    copy.setActive(true);
    if (auto* item = copy.getComponent<EmojiItem>()) {
      // The tap looks the card up by index and checks both the selector and the range, because the
      // selector may be gone or its list cleared by then.
      item->Setup(emojiCards_[i].thumbnail, [self, i] {
        if (self && i < self->emojiCards_.size()) self->OnEmojiClick(self->emojiCards_[i]);
      });
    }
  }
}

void EmojiSelector::setPanelActive(bool active) {
  if (auto* panel = panelBackground.get()) panel->setActive(active);
  if (auto* mute = muteButton.get()) mute->gameObject().setActive(active);
  if (auto* full = panelFullScreenBackground.get()) full->setActive(active);
}

void EmojiSelector::ShowPanel() { setPanelActive(true); }
void EmojiSelector::HidePanel() { setPanelActive(false); }

void EmojiSelector::ChangeState() {
  const engine::GameObject* panel = panelBackground.get();
  // A panel that is switched on under an inactive parent counts as hidden here, so the call shows
  // it.
  if (panel && panel->activeInHierarchy()) {
    HidePanel();
  } else {
    ShowPanel();
  }
}

void EmojiSelector::OnEmojiClick(const EmojiCard& card) {
  // The card is copied: the controller may change the list it came from.
  const EmojiCard tapped = card;
  if (controller_) controller_->OnEmojiSelected(tapped);
  if (closeAfterSelect) HidePanel();
}

void EmojiSelector::OnMutePressed() {
  muteState_ = !muteState_;
  // The icon offers the next action: once muted it shows the unmute sprite.
  if (auto* icon = muteIcon.get()) icon->setSprite(muteState_ ? unmuteIconSprite : muteIconSprite);
  if (auto* badge = panelButtonMuteIcon.get()) badge->setEnabled(muteState_);
  // The controller hears only that mute was pressed, not the new state.
  if (controller_) controller_->OnMutePressed();
}

void EmojiSelector::onCloned(const engine::CloneMap& map) {
  emojiGrid = map.resolve(emojiGrid);
  emojiButtonPrefab = map.resolve(emojiButtonPrefab);
  muteButton = map.resolve(muteButton);
  panelBackground = map.resolve(panelBackground);
  muteIcon = map.resolve(muteIcon);
  panelButtonMuteIcon = map.resolve(panelButtonMuteIcon);
  panelFullScreenBackground = map.resolve(panelFullScreenBackground);
  // A copy starts uninitialized, so its own Initialize can give it a controller and cards.
  emojiCards_.clear();
  controller_.reset();
  muteState_ = false;
  initialized_ = false;
}
