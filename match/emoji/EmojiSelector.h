#pragma once
// The emoji panel of the match screen: a button per catalogue card (a tap
// casts it through the controller, and hides the panel when
// `closeAfterSelect`), and the mute button. The panel starts hidden. It
// keeps the first controller it was given for as long as it exists.

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "match/emoji/IEmojiController.h"

// One button of the panel's grid.
class EmojiItem : public engine::Behaviour {
 public:
  engine::Ref<engine::ui::Image> thumbnail;
  engine::Ref<engine::ui::Button> button;

  void Setup(const std::optional<engine::ui::Sprite>& sprite, std::function<void()> onButtonClick);

  void onCloned(const engine::CloneMap& map) override {
    thumbnail = map.resolve(thumbnail);
    button = map.resolve(button);
  }
};

class EmojiSelector : public engine::Behaviour {
 public:
  // Editor settings.
  engine::Ref<engine::GameObject> emojiGrid;
  engine::Ref<EmojiItem> emojiButtonPrefab;
  engine::Ref<engine::ui::Button> muteButton;
  engine::Ref<engine::GameObject> panelBackground;
  engine::Ref<engine::ui::Image> muteIcon;
  std::optional<engine::ui::Sprite> muteIconSprite;
  std::optional<engine::ui::Sprite> unmuteIconSprite;
  bool closeAfterSelect = false;
  engine::Ref<engine::ui::Image> panelButtonMuteIcon;
  engine::Ref<engine::GameObject> panelFullScreenBackground;

  void Initialize(const std::shared_ptr<IEmojiController>& controller, const std::vector<EmojiCard>& emojis);
  void ChangeState();
  void ShowPanel();
  void HidePanel();
  void OnEmojiClick(const EmojiCard& card);
  void OnMutePressed();

  bool muteState() const { return muteState_; }
  bool initialized() const { return initialized_; }
  const std::vector<EmojiCard>& emojiCards() const { return emojiCards_; }
  const std::shared_ptr<IEmojiController>& controller() const { return controller_; }

  void onEnable() override { HidePanel(); }
  void onCloned(const engine::CloneMap& map) override;

 private:
  void setPanelActive(bool active);
  void BuildGrid();

  std::vector<EmojiCard> emojiCards_;
  std::shared_ptr<IEmojiController> controller_;
  bool muteState_ = false;
  bool initialized_ = false;
};
