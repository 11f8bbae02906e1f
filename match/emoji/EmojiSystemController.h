#pragma once
// The emoji controller of the match screen.
//
// Casting: a tap plays the click sound; outside the cooldown the emoji shows
// at once on the player's own side and goes to the server (socket
// "CastEmoji" and POST cast_emoji, {"emojiId": id}), not awaited, not
// retried. No cast is accepted for `requestCooldown` seconds after one.
//
// Receiving: the replies of the socket "CastEmoji", of cast_emoji and of the
// poll's get_latest_casted_emoji carry {"emojiId"} and, from the server, the
// cast's "castId" and its sender's "userId". An emoji is shown on the
// opponent's side only when it is new: the player's own cast echoed back
// (its "userId" is the player's) is not shown again, a cast already shown
// (same "castId", whichever transport brings it again) is not repeated, and
// without a "castId" the poll's repetition of the emoji last received is
// taken as the same cast. Blank replies and replies without "emojiId" show
// nothing; unreadable ones and unknown ids are logged.
//
// Made by EmojiInitializer (a new one each time it is enabled); the
// viewers it serves keep it alive, and it leaves the reply slots and the
// match screen's closing event when it goes.

#include <memory>
#include <optional>
#include <set>
#include <string>

#include "engine/async/Task.h"
#include "engine/events/Connection.h"
#include "match/emoji/EmojiSystemControllerBase.h"

class EmojiSystemController : public EmojiSystemControllerBase,
                              public std::enable_shared_from_this<EmojiSystemController> {
 public:
  static constexpr int PLAYER = 1;
  static constexpr int OPPONENT = 2;
  static constexpr const char* ParseErrorPrefix = "Error on parsing Emoji View Request: ";

  float requestCooldown = 0;
  bool canCast = true;

  EmojiSystemController();
  ~EmojiSystemController() override;
  EmojiSystemController(const EmojiSystemController&) = delete;
  EmojiSystemController& operator=(const EmojiSystemController&) = delete;

  void OnEmojiSelected(const EmojiCard& card) override;
  void OnPanelDisabled() override;
  void SetDelay(float delay) { requestCooldown = delay; }
  // Leaves the three reply slots.
  void DetachHandlers();

  // A received reply's text (`poll`: from the batched status poll).
  void HandleEmojiResponse(const std::optional<std::string>& response, bool poll);

  // {"emojiId": id}.
  static std::string SendEmojiRequestBody(const std::string& emojiId);
  // Runs `action` after `delayMilliseconds` (at once for 0). Fails with
  // std::invalid_argument ("action") without an action and with
  // std::out_of_range ("Delay must be non-negative.") for a negative delay.
  static engine::Task<void> ExecuteAfterDelay(std::function<void()> action, int delayMilliseconds);

 private:
  void StartCooldown();

  engine::Connection socketCast_, restCast_, restLatest_, panelDisabled_;
  bool attached_ = false;
  // Casts already shown on the opponent's side, by "castId".
  std::set<std::string> shownCasts_;
  // The id of the emoji last shown from a reply without "castId".
  std::optional<std::string> lastReceived_;
};
