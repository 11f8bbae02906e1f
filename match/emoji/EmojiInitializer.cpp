/*
 * Sets the cooldown once the base has made the controller, and detaches it before the base drops
 * it.
 */
#include "match/emoji/EmojiInitializer.h"

void EmojiInitializer::Initialize() {
  EmojiInitializerBase::Initialize();
  if (controller_) controller_->SetDelay(requestDelay);
}

void EmojiInitializer::onDisable() {
  if (controller_) controller_->DetachHandlers();
  EmojiInitializerBase::onDisable();
}
