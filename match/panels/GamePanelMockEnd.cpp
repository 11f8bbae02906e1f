// The match screen's simulated end (development switch
// GameManager::isKnockoutMock): the server's end replies are not listened
// to; 5 s after showing, a result read from a data asset ends the match, and
// test knockout-cup settings are stored for the results panel's cup view.
#include "engine/core/Log.h"
#include "engine/resources/AssetPaths.h"
#include "engine/tween/Tweens.h"
#include "json/Json.h"
#include "match/panels/GamePanel.h"
#include "network/ServerAndData/UserData.h"
#include "tournaments/KnockoutCupSettingsData.h"

namespace Panels {

namespace {

// 1 a win, 0 a loss, anything else a draw; the simulated end is always a draw.
constexpr int kMockOutcome = 2;
constexpr std::string_view kUserIdPlaceholder = "{{USERID}}";

KnockoutCupSettingsDataRecord testKnockoutSettings() {
  using Modules::Shop::Models::Price;
  auto price = std::make_shared<Price>(Price{Modules::Shop::Enums::CurrencyType::COIN, "500"});
  return KnockoutCupSettingsDataRecord{2, {KnockoutTicket{KnockoutTicketType::Emergency, price, 5, true}}};
}

// The id as the inside of a JSON string, so that no id can change the record around it.
std::string jsonStringContent(const std::string& text) {
  const std::string quoted = json::write(text);
  return quoted.substr(1, quoted.size() - 2);
}

}  // namespace

void GamePanel::startMockEnd() {
  KnockoutCupSettingsData::SetKnockoutCupSettingsDataRecord(testKnockoutSettings());
  mockEnd_.kill();
  mockEnd_ = engine::tween::delayedCall(MockEndDelaySeconds, [this] {
    if (auto reply = mockEndReply(kMockOutcome)) MockOnEndGame(*reply);
  });
  mockEnd_.setTarget(this);
}

std::optional<GamePanel::SocketIO3Response> GamePanel::mockEndReply(int outcome) {
  const char* asset = outcome == 1 ? GameResultAsWinnerAsset : GameResultAsLooserAsset;
  const char* eventName = outcome == 1 ? "MockEndGameWin" : outcome == 0 ? "MockEndGameLose" : "MockEndGameDraw";
  std::optional<std::string> text = engine::readAssetText(asset);
  if (!text) {
    engine::Log::error("The simulated end of the match has no result file ({})", asset);
    return std::nullopt;
  }
  const std::string userId = jsonStringContent(ServerAndData::UserData::LoadUserId());
  for (std::size_t at = text->find(kUserIdPlaceholder); at != std::string::npos;
       at = text->find(kUserIdPlaceholder, at + userId.size())) {
    text->replace(at, kUserIdPlaceholder.size(), userId);
  }
  return SocketIO3Response{200, eventName, std::move(text)};
}

void GamePanel::MockOnEndGame(const SocketIO3Response& reply) {
  if (ended_ || !reply.Response) return;
  if (auto* outline = wordOutlineHandler.get()) outline->HideOutlines(0);
  removeTransportHandlers(false);
  const std::string result = *reply.Response;
  endMatch(result, true);
}

}  // namespace Panels
