#pragma once
// The controller's events and the parts every emoji controller shares: it
// keeps the catalogue and raises the view, mute and panel-closed requests
// that its viewers subscribed to.

#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "match/emoji/IEmojiController.h"

class EmojiSystemControllerBase : public IEmojiController {
 public:
  void Initialize(IEmojiDataProvider* provider) override;
  void OnEmojiSelected(const EmojiCard& card) override = 0;
  void OnMutePressed() override { _onMutePressed(); }
  virtual void OnPanelDisabled() { _onGamePanelDisable(); }
  virtual void OnEmojiViewRequested(const EmojiCard& card, int viewerId) { _onEmojiViewRequest(card, viewerId); }

  // Adds the three handlers, in this order.
  void SubscribeViewer(DisplayEmoji displayEmoji, Action muteAction, Action panelDisabledAction) final;

 protected:
  // The catalogue, or none once it is gone.
  IEmojiDataProvider* emojiDataProvider() const;

  engine::Event<const EmojiCard&, int> _onEmojiViewRequest;
  engine::Event<> _onMutePressed;
  engine::Event<> _onGamePanelDisable;

 private:
  IEmojiDataProvider* emojiDataProvider_ = nullptr;
  // The catalogue's liveness when it is a scene component.
  engine::Ref<engine::Object> providerObject_;
  bool providerIsObject_ = false;
};
