/*
 * Runs the real client against a live local server, with every wait going through play(), which
 * serves the network, sets the clock to real time, steps one frame and notes the turn applied. A
 * test calls setUpMatch, signIn, matchMake and showGamePanel in that order, since each relies on
 * what the one before left behind. The screen, the match-making events, the letters and the user
 * are process-wide statics, so the constructor fills some of them and the destructor clears up for
 * the next test. The control connection is separate from the player's transports and reads back
 * what the server received.
 */
#include "tests/match/support/MatchOnServer.h"

#include <unistd.h>

#include <chrono>
#include <cmath>
#include <thread>

#include "core/managers/GameManager.h"
#include "core/managers/LetterManager.h"
#include "core/services/ServiceLocator.h"
#include "engine/storage/SaveFile.h"
#include "engine/core/GameObject.h"
#include "engine/resources/DataAsset.h"
#include "items/AtlasManager.h"
#include "match/keyboard/KeyboardKey.h"
#include "match/tiles/CharRepresent.h"
#include "match/tiles/VirtualKeyboard.h"
#include "match/timer/GameTimer.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "menu/LoadingPanel.h"
#include "network/Rest/API/RestHandler.h"
#include "network/Rest/API/RestRequester.h"
#include "network/ServerAndData/UserData.h"
#include "network/Socket/IO/SocketIOHandler.h"

namespace matchtest {

using Managers::GameManager;
using Modules::Network::Rest::API::EndPointName;
using Modules::Network::Rest::API::RestHandler;
using Modules::Network::Rest::API::RestRequester;
using Modules::Network::Rest::API::RestResponse;
using Modules::Network::Socket::IO::SocketIO3Response;
using Modules::Network::Socket::IO::SocketIOHandler;
using ServerAndData::UserData;

MatchOnServer::MatchOnServer() {
  links.connectionType = GetParam();
  // A callable rather than a value, because the player's id is only stored later, in signIn.
  Modules::Network::Common::GameLinks::Get().userId = [] { return UserData::LoadUserId(); };
  t.engine().application().version = "1.4.2";
  // Outside the home region every tutorial counts as passed: no tutorial match.
  EXPECT_TRUE(t.clock().setTimeZone("Europe/Paris"));
  // The letters of the game's own keyboard asset.
  AtlasManager::lettersData = engine::loadDataAsset<LetterDataResourceContainer>("letters/persian.json").letters;
  GameManager::CurrentGameLanguage = Managers::GameLanguage::Persian;
  engine::GameObject::create("Letters").addComponent<Managers::LetterManager>().BootSequence();
  // A count rather than a flag, so that a second end for the same match shows up as 2.
  endConnection_ = Panels::GamePanel::OnMatchEnded.add([this](const GameResult&) { ++ends_; });
  resyncWallClock();
}

// The body runs before the members are destroyed, so the engine, the stores and the end connection
// still exist while the panels go. The panels are destroyed before the transports stop, and the
// static letters and services are cleared last.
MatchOnServer::~MatchOnServer() {
  GameManager::CancelMatchMakeRequest();
  if (panelObject_) engine::destroy(*panelObject_);
  if (loading_) engine::destroy(loading_->gameObject());
  stopTransports();
  Managers::LetterManager::Letters.clear();
  Modules::Utilities::TarnwickServices::Scripts::ServiceLocator::Clear();
}

void MatchOnServer::setUpMatch(const std::string& word, const json::Tree& botWords) {
  // All times are in milliseconds. The turn length has to stay well above 25 s, the least that
  // expectTimerFromStartDate in MatchPlay accepts at the start of a turn.
  control.post("games", {{"word", word},
                         {"botWords", botWords},
                         {"turnMs", 30000},
                         {"graceMs", 1000},
                         {"botDelayMs", 300},
                         {"matchDelayMs", 200},
                         {"autoMatch", false}});
}

std::string MatchOnServer::signIn() {
  static int next = 0;
  // The counter separates players within one process and the pid separates test processes that
  // share the server. The "m" keeps the two numbers apart: pid 12 with count 3 gives 12m3, pid 1
  // with count 23 gives 1m23.
  userId_ = "feed0000" + std::to_string(::getpid()) + "m" + std::to_string(++next);
  control.post("player", {{"userId", userId_}, {"coin", 1000}});
  stores_.saveFile.set(UserData::UserIdKey, userId_);
  bootTransports(GetParam(), control.port());
  loading_ = &engine::GameObject::create("LoadingPanel").addComponent<LoadingPanel>();
  t.step(0);
  // EXPECT and not ASSERT, because ASSERT needs a function returning void. After a failure here
  // the id is still returned and the test goes on, so matchMake is likely to fail as well.
  EXPECT_TRUE(settle([&] { return loading_->currentLoadingStep() == 1; }, 10000));
  drain(200);  // the other transport's answer, when both are on
  EXPECT_TRUE(UserData::User.has_value() && UserData::User->userId == userId_);
  return userId_;
}

bool MatchOnServer::matchMake(const std::function<void()>& ask) {
  bool found = false;
  // Both listeners are connected before the request goes out, so an early answer is not missed.
  // They capture a local by reference and therefore must not outlive this call, which is why the
  // connections are scoped.
  engine::ScopedConnection socketFound = SocketIOHandler::GameCreated().add([&](const SocketIO3Response& reply) {
    if (reply.StatusCode == 200) found = true;
  });
  engine::ScopedConnection restFound = RestHandler::MatchMakeReady().add([&](const RestResponse& reply) {
    if (reply.StatusCode() == 302) found = true;
  });
  if (ask) {
    ask();
  } else {
    GameManager::ChangeActiveGameMode(GameMode::PVP_TURN_BASE);
    GameManager::SendMatchMakeRequest();
  }
  // Over REST the client asks whether the match is made (the socket gets a push).
  double lastAsk = -1;
  // The condition also does the polling. Starting lastAsk at -1 makes the first check ask at once,
  // since even at time 0 the gap is 1. After that it asks every 0.5 s of game time, about 30
  // frames, which is less than that in real time. With both transports on, the first positive
  // answer ends the wait.
  return play([&] {
    if (!found && restOn() && t.time().time - lastAsk >= 0.5) {
      lastAsk = t.time().time;
      RestRequester::Create(EndPointName::match_make_ready, RestRequester::Method::Get)->Send();
    }
    return found;
  });
}

Panels::GamePanel& MatchOnServer::showGamePanel() {
  // The panel is built once and reused, so a second match on the same screen hides it first and
  // shows it again here. The batch closes with this block, so the activation below happens outside
  // it.
  if (!panelObject_) {
    engine::Engine::LifecycleBatch batch(t.engine());
    engine::Resources& resources = engine::Resources::current();
    if (!resources.has(Panels::GamePanel::TemplateName)) Panels::GamePanel::AddTemplate(resources);
    canvas_ = &engine::ui::Canvas::createRoot("Canvas").gameObject();
    panelObject_ = resources.instantiate(Panels::GamePanel::TemplateName, canvas_);
    panelObject_->setActive(false);
    panel_ = panelObject_->getComponent<Panels::GamePanel>();
  }
  // Set before the activation, so the panel already finds the right mode when it becomes active.
  Panels::GamePanel::CurrentGameType = GameManager::ActiveGameMode;
  panelObject_->setActive(true);
  return *panel_;
}

void MatchOnServer::hideGamePanel() { panelObject_->setActive(false); }

// Turn numbers start again at 1 in the next match. Without this reset, going from turn 7 to turn 1
// would count as a turn that went back. ends_ is not reset and keeps counting across matches.
void MatchOnServer::forgetTurns() {
  lastTurn_ = 0;
  turnWentBack_ = false;
  timers_.clear();
}

void MatchOnServer::resyncWallClock() {
  t.clock().setUtc(std::chrono::system_clock::now());
}

// The limit is real time on a steady clock, so moving the test clock does not affect it. A
// condition that already holds returns true without a frame, and one that is never true simply
// runs the match for the whole span.
bool MatchOnServer::play(const std::function<bool()>& done, int maxRealMs) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(maxRealMs);
  while (!done()) {
    if (std::chrono::steady_clock::now() > until) return false;
    waitForNetwork();
    resyncWallClock();
    t.step(engine::testing::TestEngine::kFrame);
    // Noted straight after the frame, so the timer is read in the same frame that applied the
    // status. A later reading would have counted down further.
    noteTurnApplied();
  }
  return true;
}

void MatchOnServer::noteTurnApplied() {
  if (!panel_ || panel_->currentTurnCache == lastTurn_ || Panels::GamePanel::StatusRecord.empty()) return;
  // Compared before lastTurn_ is overwritten, and sticky: one step back marks the whole match.
  turnWentBack_ = turnWentBack_ || panel_->currentTurnCache < lastTurn_;
  lastTurn_ = panel_->currentTurnCache;
  const GameStatus& status = std::prev(Panels::GamePanel::StatusRecord.end())->second;
  if (!status.currentTurn) return;
  const double elapsed = std::chrono::duration<double>(t.clock().utcNow() - status.currentTurn->startDate).count();
  // The two terms are truncated separately. With a 30000 ms turn and 1.7 s elapsed this gives 30 -
  // 1 = 29, whereas truncating the difference of 28.3 would give 28.
  timers_[lastTurn_] = {timeLeft(), std::trunc(status.turnTimer / 1000.0) - std::trunc(elapsed)};
}

bool MatchOnServer::reachTurn(int turn) {
  // Also true when the screen is already past the turn, so a caller that needs this exact turn
  // compares currentTurnCache afterwards, as playMatch does. Needs showGamePanel first, as panel_
  // is dereferenced.
  return play([&] { return panel_->currentTurnCache >= turn; });
}

bool MatchOnServer::reachEnd() {
  return play([&] { return panel_->MatchEnded(); });
}

void MatchOnServer::type(const std::string& word) {
  for (const std::string& letter : lettersOf(word)) {
    engine::GameObject* key = keyboard().GetKeyObject(letter);
    // A failed ASSERT leaves only this helper, with the word partly typed; the caller carries on
    // unless it checks HasFatalFailure.
    ASSERT_TRUE(key) << "no key for " << letter;
    key->getComponent<KeyboardKey>()->KeyButton->onClick();
  }
}

double MatchOnServer::timeLeft() const { return panel_->gameTimer->counter->ElapsedTime; }

// Cuts the five characters of "Tile-", so "Tile-Hint" gives "Hint". A tile without an image or
// sprite, or with a sprite named otherwise, gives an empty string.
std::string MatchOnServer::face(const CharRepresent& tile) {
  const auto& sprite = tile.BaseImage ? tile.BaseImage->sprite() : std::nullopt;
  // The tile sprites are named "Tile-<face>".
  return sprite && sprite->name.starts_with("Tile-") ? sprite->name.substr(5) : "";
}

std::string MatchOnServer::keyFace(const std::string& letter) {
  engine::GameObject* object = keyboard().GetKeyObject(letter);
  CharRepresent* tile = object ? object->getComponent<KeyboardKey>()->charRepresent.get() : nullptr;
  return tile ? face(*tile) : "";
}

std::vector<std::string> MatchOnServer::rowLetters(const VirtualKeyboard& row) {
  return row.characterPlaceholder->GetCharactersList();
}

std::vector<std::string> MatchOnServer::rowFaces(const VirtualKeyboard& row) {
  std::vector<std::string> out;
  for (const auto& cap : row.characterPlaceholder->KeyCaps) out.push_back(face(*cap));
  return out;
}

void MatchOnServer::submit() { keyboard().submitWordButton->button->onClick(); }

std::vector<Operation> MatchOnServer::operations() {
  const json::Tree reply = control.post("operations", {{"userId", userId_}});
  std::vector<Operation> out;
  for (const auto& entry : reply["operations"]) {
    out.push_back({entry["transport"].get<std::string>(), entry["name"].get<std::string>(),
                   entry["body"].is_string() ? entry["body"].get<std::string>() : std::string()});
  }
  return out;
}

std::vector<Operation> MatchOnServer::operationsNamed(const std::string& socketEvent, const std::string& endpoint) {
  std::vector<Operation> out;
  for (auto& op : operations()) {
    // The same action has a different name on each transport, so a name only counts together with
    // its own transport. The server's order is kept.
    if ((op.transport == "socket" && op.name == socketEvent) || (op.transport == "rest" && op.name == endpoint)) {
      out.push_back(std::move(op));
    }
  }
  return out;
}

void MatchOnServer::clearOperations() { control.post("operations/clear", {{"userId", userId_}}); }

json::Tree MatchOnServer::game() {
  const json::Tree reply = control.get("games");
  json::Tree found;
  for (const auto& g : reply["games"]) {
    for (const auto& p : g["players"]) {
      if (p["userId"] == userId_) found = g;  // the newest match of the player wins
    }
  }
  return found;
}

std::vector<std::string> lettersOf(const std::string& word) {
  std::vector<std::string> out;
  std::size_t i = 0;
  while (i < word.size()) {
    const unsigned char c = static_cast<unsigned char>(word[i]);
    // The lead byte gives the length of the character. Persian letters start below 0xE0 and take
    // two bytes, so a four-letter word of 8 bytes yields 4 entries. Expects valid UTF-8.
    const std::size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    out.push_back(word.substr(i, n));
    i += n;
  }
  return out;
}

// A letter of the hidden word is not used up by a match, so repeats are all coloured. Against
// "abcd", the word "axba" gives Correct, Default, Hint, Hint: the last "a" is still a Hint
// although the first is in place.
std::vector<std::string> expectedFaces(const std::string& word, const std::string& hidden) {
  const auto w = lettersOf(word);
  const auto h = lettersOf(hidden);
  std::vector<std::string> out;
  for (std::size_t i = 0; i < w.size(); ++i) {
    if (i < h.size() && h[i] == w[i]) {
      out.push_back("Correct");
    } else if (std::find(h.begin(), h.end(), w[i]) != h.end()) {
      out.push_back("Hint");
    } else {
      out.push_back("Default");
    }
  }
  return out;
}

std::string connectionName(const testing::TestParamInfo<ConnectionType>& info) {
  return std::string(json::enumName(info.param).value_or("Unknown"));
}

}  // namespace matchtest
