#pragma once
// The emoji system's controller as the panel and the viewers see it: it
// casts the tapped emoji, and tells its viewers what to show, when the mute
// button was pressed and when the match screen closed.

#include <functional>

#include "match/emoji/EmojiCard.h"
#include "match/emoji/IEmojiDataProvider.h"

class IEmojiController {
 public:
  using DisplayEmoji = std::function<void(const EmojiCard& card, int viewerId)>;
  using Action = std::function<void()>;

  virtual ~IEmojiController() = default;
  virtual void Initialize(IEmojiDataProvider* provider) = 0;
  virtual void OnEmojiSelected(const EmojiCard& card) = 0;
  virtual void SubscribeViewer(DisplayEmoji displayEmoji, Action muteAction, Action panelDisabledAction) = 0;
  virtual void OnMutePressed() = 0;
};
