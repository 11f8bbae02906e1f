/*
 * Sends the player's casts and turns incoming replies into view requests for the viewers. The
 * constructor connects three reply slots and the panel's closing event, and all replies meet in
 * HandleEmojiResponse, which drops echoes and repeats before it raises the opponent's view. A cast
 * is shown locally first, then starts the cooldown and goes to the server. Closing the panel
 * clears the memory of shown casts.
 */
#include "match/emoji/EmojiSystemController.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "core/audio/AudioManager.h"
#include "core/utils/Utils.h"
#include "engine/core/Log.h"
#include "json/Json.h"
#include "match/panels/GamePanel.h"
#include "network/Common/GameLinks.h"
#include "network/Common/ServerCall.h"
#include "network/Rest/API/RestHandler.h"
#include "network/Rest/API/RestRequester.h"
#include "network/Socket/IO/SocketIOHandler.h"
#include "network/converters/TreeLookup.h"

using Modules::Network::Rest::API::EndPointName;
using Modules::Network::Rest::API::RestHandler;
using Modules::Network::Common::ServerCall;
using Modules::Network::Rest::API::RestRequester;
using Modules::Network::Rest::API::RestResponse;
using Modules::Network::Socket::IO::EventName;
using Modules::Network::Socket::IO::SocketIO3Response;
using Modules::Network::Socket::IO::SocketIOHandler;

namespace {

// Gives nothing for a missing, null, blank or non-scalar member, so callers need one check only;
// the name matches in any letter case.
std::optional<std::string> textMember(const json::Tree& object, std::string_view name) {
  const json::Tree* member = content::memberIgnoringCase(object, name);
  if (!member || member->is_null()) return std::nullopt;
  auto text = content::scalarText(*member);
  if (!text || Utils::IsBlank(*text)) return std::nullopt;
  return text;
}

}  // namespace

EmojiSystemController::EmojiSystemController() {
  socketCast_ = SocketIOHandler::CastEmoji() += [this](const SocketIO3Response& r) {
    HandleEmojiResponse(r.Response, false);
  };
  restCast_ = RestHandler::CastEmoji() += [this](const RestResponse& r) { HandleEmojiResponse(r.Response(), false); };
  // Only this slot passes true, as the poll may bring back the same cast many times.
  restLatest_ = RestHandler::GetLatestCastedEmoji() += [this](const RestResponse& r) {
    HandleEmojiResponse(r.Response(), true);
  };
  attached_ = true;
  panelDisabled_ = Panels::GamePanel::OnGamePanelDisabled += [this] { OnPanelDisabled(); };
}

EmojiSystemController::~EmojiSystemController() {
  DetachHandlers();
  panelDisabled_.disconnect();
}

void EmojiSystemController::DetachHandlers() {
  // The panel event stays connected here, so a detached controller still tells its viewers when
  // the panel closes; the destructor disconnects it.
  if (!attached_) return;
  attached_ = false;
  socketCast_.disconnect();
  restCast_.disconnect();
  restLatest_.disconnect();
}

void EmojiSystemController::OnPanelDisabled() {
  // The next match starts with no cast seen.
  shownCasts_.clear();
  lastReceived_.reset();
  EmojiSystemControllerBase::OnPanelDisabled();
}

std::string EmojiSystemController::SendEmojiRequestBody(const std::string& emojiId) {
  json::Tree body = json::Tree::object();
  body["emojiId"] = emojiId;
  return body.dump();
}

void EmojiSystemController::OnEmojiSelected(const EmojiCard& card) {
  if (auto* audio = Managers::AudioManager::Instance()) audio->PlaySound("Sfx - Click");
  // During the cooldown a tap still clicks but neither shows nor sends anything.
  if (!canCast) return;
  OnEmojiViewRequested(card, PLAYER);
  StartCooldown();
  const std::string body = SendEmojiRequestBody(card.emojiID);
  ServerCall::Create(EventName::CastEmoji, EndPointName::cast_emoji, RestRequester::Method::Post)
      ->SetBody(body)
      .Send();
}

// Needs a controller owned by a shared_ptr, because shared_from_this relies on it. A cooldown of
// 1.5 becomes 1500 ms; fractions of a millisecond are cut off.
void EmojiSystemController::StartCooldown() {
  canCast = false;
  const int milliseconds = static_cast<int>(requestCooldown * 1000);
  // The continuation keeps the controller until it has run.
  std::shared_ptr<EmojiSystemController> self = shared_from_this();
  ExecuteAfterDelay([self] { self->canCast = true; }, milliseconds);
}

engine::Task<void> EmojiSystemController::ExecuteAfterDelay(std::function<void()> action, int delayMilliseconds) {
  if (!action) throw std::invalid_argument("action");
  if (delayMilliseconds < 0) throw std::out_of_range("Delay must be non-negative.");
  if (delayMilliseconds > 0) co_await engine::delayMs(delayMilliseconds);
  action();
}

void EmojiSystemController::HandleEmojiResponse(const std::optional<std::string>& response, bool poll) {
  if (!response || Utils::IsBlank(*response)) return;
  auto tree = json::parse(*response);
  if (!tree || !tree->is_object()) {
    engine::Log::error("{}the reply is not a JSON object", ParseErrorPrefix);
    return;
  }
  const std::optional<std::string> emojiId = textMember(*tree, "emojiId");
  if (!emojiId) return;
  const std::string me = Modules::Network::Common::GameLinks::Get().playerId();
  // Without a sender or a known player id the echo test cannot decide, so the reply goes on.
  if (auto sender = textMember(*tree, "userId"); sender && !me.empty() && *sender == me) return;
  IEmojiDataProvider* provider = emojiDataProvider();
  const EmojiCard* card = provider ? provider->GetEmojiById(*emojiId) : nullptr;
  // An unknown emoji returns before its castId is recorded, so it does not count as shown.
  if (!card) {
    engine::Log::error("{}no emoji has the id '{}'", ParseErrorPrefix, *emojiId);
    return;
  }
  if (auto castId = textMember(*tree, "castId")) {
    // insert reports false for an id already in the set: if the socket brings cast "a" and the
    // poll brings "a" again, the second stops here.
    if (!shownCasts_.insert(*castId).second) return;
  } else if (poll && lastReceived_ == *emojiId) {
    // Applies to the poll alone: a socket reply without a castId is shown even if it repeats the
    // last emoji.
    return;
  }
  // Set for replies with a castId too, so a later poll without one is also compared with them.
  lastReceived_ = *emojiId;
  OnEmojiViewRequested(*card, OPPONENT);
}
