/*
 * Holds the catalogue as a plain pointer, paired with a liveness reference when it is also an
 * engine object, and collects the viewers' handlers.
 */
#include "match/emoji/EmojiSystemControllerBase.h"

void EmojiSystemControllerBase::Initialize(IEmojiDataProvider* provider) {
  emojiDataProvider_ = provider;
  auto* object = dynamic_cast<engine::Object*>(provider);
  providerIsObject_ = object != nullptr;
  providerObject_ = object;
}

IEmojiDataProvider* EmojiSystemControllerBase::emojiDataProvider() const {
  // A provider that is not an engine object cannot be checked, so it must outlive its use here.
  if (providerIsObject_ && !providerObject_) return nullptr;
  return emojiDataProvider_;
}

void EmojiSystemControllerBase::SubscribeViewer(DisplayEmoji displayEmoji, Action muteAction,
                                                Action panelDisabledAction) {
  if (displayEmoji) _onEmojiViewRequest += std::move(displayEmoji);
  if (muteAction) _onMutePressed += std::move(muteAction);
  if (panelDisabledAction) _onGamePanelDisable += std::move(panelDisabledAction);
}
