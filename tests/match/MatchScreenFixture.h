/*
 * Lays out a GamePanel on the test engine with the local user fixed as "me" and the clock set to
 * kStart, and builds JSON statuses to feed it. The constructor leaves the screen inactive, so a
 * test calls show() before it expects anything drawn. The user lookup and the game mode are shared
 * by the whole process, which is why the destructor sets them again.
 */
#pragma once
// The match screen laid out as the program lays it out, fed statuses built from a few numbers: whose
// turn, how many words each side has sent, the player's health.
#include "KeyboardFixture.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/managers/GameManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Widgets.h"
#include "json/DateTime.h"
#include "json/Tree.h"
#include "match/panels/GamePanel.h"
#include "match/panels/GamePanelWidgets.h"
#include "network/Common/GameLinks.h"

namespace matchtest {

struct MatchScreenFixture : KeyboardFixture {
  static constexpr const char* kStart = "2024-01-01T00:00:00Z";

  MatchScreenFixture() {
    auto& links = Modules::Network::Common::GameLinks::Get();
    savedUserId_ = links.userId;
    links.userId = [] { return std::string("me"); };
    t.clock().setUtc(*json::parseDateTime(kStart));
    Panels::GamePanel::CurrentGameType = GameMode::PVP_TURN_BASE;
    Managers::GameManager::ChangeActiveGameMode(GameMode::PVP_TURN_BASE);
    screen = &engine::GameObject::create("GamePanel");
    // Switched off before its components are added, so the screen comes on only in show(), once
    // layOutGamePanel has wired it.
    screen->setActive(false);
    panel = &screen->addComponent<Panels::GamePanel>();
    screen->addComponent<Panels::PowerUpEffectsPresenter>().screen = panel;
    {
      engine::Engine::LifecycleBatch batch(t.engine());
      layOutGamePanel(*panel, root(), widgets);
    }
  }
  ~MatchScreenFixture() override {
    // Without this, later tests in the process would still play as "me". The game mode goes back
    // to a fixed value, not to the one found at the start.
    Modules::Network::Common::GameLinks::Get().userId = savedUserId_;
    Panels::GamePanel::CurrentGameType = GameMode::PVP_TURN_BASE;
    Managers::GameManager::ChangeActiveGameMode(GameMode::PVP_TURN_BASE);
  }

  void show() {
    screen->setActive(true);
    t.step();
  }
  void hide() { screen->setActive(false); }

  // A status of turn `turn`: "me", "bot" or nobody (nullptr) to move, with
  // `mine` and `theirs` four-letter words sent so far.
  static std::string status(int turn, const char* turnUser, int mine = 0, int theirs = 0, int myHealth = 3) {
    // The same word each time, one letter per element; a count of 0 gives an empty array, not
    // null.
    auto words = [](int count) {
      json::Tree list = json::Tree::array();
      for (int i = 0; i < count; ++i) {
        list.push_back({{"word", {"س", "ل", "ا", "م"}}, {"pos", json::Tree::array()}, {"chars", json::Tree::array()}});
      }
      return list;
    };
    json::Tree current = {{"turnNumber", turn}, {"startDate", kStart}};
    // With nobody to move, "user" is present but null.
    current["user"] = turnUser ? json::Tree{{"userId", turnUser}} : json::Tree();
    // status(3, "bot", 1, 2) is turn 3 with the bot to move, one word from me and two from the
    // bot. The bot's health stays 3, and the turn starts at kStart whatever its number.
    json::Tree status = {{"gameId", "g1"},
                         {"turnTimer", 30000},
                         {"users",
                          {{{"userId", "me"}, {"health", myHealth}, {"submittedWords", words(mine)}},
                           {{"userId", "bot"}, {"health", 3}, {"submittedWords", words(theirs)}}}},
                         {"currentTurn", current},
                         {"league", 1},
                         {"hints", json::Tree::array()},
                         {"activeKeys", kWordLetters}};
    return json::dump(status);
  }

  int plays(const std::string& clip) {
    // Kept in a local so that begin and end belong to the same list.
    const auto names = sounds();
    return static_cast<int>(std::count(names.begin(), names.end(), clip));
  }

  engine::GameObject* screen = nullptr;
  Panels::GamePanel* panel = nullptr;
  std::function<std::string()> savedUserId_;
};

}  // namespace matchtest
