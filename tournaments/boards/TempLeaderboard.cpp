/*
 * Requests the top players, converts the reply into User records and opens the panel that shows
 * them. OpenLeaderBoard starts the call, its callback passes a successful reply to handleReply,
 * and ReadPlayers does the parsing. The running call is kept in call_ so that a new request or
 * hiding the object can cancel it.
 */
#include "tournaments/boards/TempLeaderboard.h"

#include <string>

#include "engine/core/Log.h"
#include "items/InfoBuilder.h"
#include "json/Json.h"
#include "menu/MenuDataHolder.h"
#include "network/Common/ServerCall.h"
#include "tournaments/boards/ReplyText.h"

using Modules::Network::Common::CallReply;
using Modules::Network::Common::ServerCall;
using Modules::Network::Rest::API::EndPointName;
using Modules::Network::Socket::IO::EventName;

std::optional<std::vector<User>> TempLeaderboard::ReadPlayers(std::string_view response) {
  auto read = json::read<std::vector<UserForReward>>(response);
  if (!read) {
    engine::Log::error("The top-players reply is not a list of players: {}", read.error().describe());
    return std::nullopt;
  }
  std::vector<User> players;
  players.reserve(read->size());
  for (const UserForReward& entry : *read) {
    User user;
    user.userId = entry.userId;
    user.username = entry.username;
    user.avatar = entry.avatar;
    user.coin = entry.coin;
    user.tutorial = entry.tutorial;
    // Cosmetics arrive as a list of rewards, while User holds cosmetic items, so this field is
    // converted rather than copied.
    user.cosmetic = InfoBuilder::ConvertRewardListToCosmeticItemList(entry.cosmetic);
    players.push_back(std::move(user));
  }
  return players;
}

void TempLeaderboard::OpenLeaderBoard() {
  // Opening again while a request is running drops the earlier one, so one press cannot be
  // answered by the reply to another.
  if (call_) call_->Cancel();
  engine::Ref<TempLeaderboard> self(this);
  call_ = ServerCall::Create(EventName::TopPlayers, EndPointName::top_players, ServerCall::Method::Get);
  call_->SetBody(std::to_string(NumberOfUsers)).OnDecided([self](const CallReply& reply) {
    // The callback may run after this object is gone; the reference then tests false and the reply
    // is dropped.
    if (!self) return;
    if (const std::string* text = SucceededResponse(reply)) {
      self->handleReply(*text);
    } else {
      engine::Log::warning("The top-players list did not arrive (status {})", reply.statusCode());
    }
  });
  call_->Send();
}

void TempLeaderboard::handleReply(std::string_view response) {
  auto players = ReadPlayers(response);
  if (!players) return;
  // The list is stored before the push so that the panel finds it on opening. An empty array is a
  // valid reply: it empties the list and still opens the panel.
  MenuDataHolder::TopLeaderboard = std::move(*players);
  leaderboardDataInitialized = true;
  if (auto* pusher = leaderBoardTempPanelPusher.get()) pusher->push();
}

void TempLeaderboard::onDisable() {
  if (call_) call_->Cancel();
  call_.reset();
}

// The second call is harmless when the object was disabled first, because call_ is already reset.
void TempLeaderboard::onDestroy() { onDisable(); }
