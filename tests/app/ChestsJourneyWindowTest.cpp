// A new player's chest tutorials in the window, clicked with the mouse
// through the X server, against the local game server: after the first
// tutorial match the main menu lifts the rewards bar's first reward out of
// the dark and then rings the play button, which starts the second
// tutorial match; after the second match the chests tab rings the unlock
// button and the first chest opens. Every passed flag is stored, and a
// player who has passed them all meets none.

#include "WindowSession.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/storage/SaveFile.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Raycast.h"
#include "items/ChestUnlockedModal.h"
#include "items/cosmetics/CosmeticsPanel.h"
#include "items/inventory/ChestViewPanel.h"
#include "items/inventory/InventoryDetailHandler.h"
#include "json/Tree.h"
#include "menu/FooterButtonsController.h"
#include "menu/MainMenuPanel.h"
#include "network/ServerAndData/UserData.h"
#include "shop/SpecialOffersViews.h"
#include "tests/support/GamePlayTutorialSteps.h"
#include "tutorials/ChestsFirstTutorialManager.h"
#include "tutorials/ChestsSecondTutorialManager.h"
#include "tutorials/ChestsTutorialStepPrefabs.h"
#include "tutorials/TutorialMasterManager.h"

#include <unistd.h>

#include <string>
#include <vector>

namespace {

using namespace tutorialtest;  // the passed flags

class ChestsJourneyWindow : public apptest::WindowSession {
 protected:
  network::test::DevserverControl control{TW_DEVSERVER_STATE_DIR};

  // A player of the server signed in on this install before, whose
  // preferences hold the given flags (a new account's would be wiped).
  void bootWith(const std::vector<const char*>& passed) {
    static int next = 0;
    const std::string userId = "c4e5j0" + std::to_string(::getpid()) + "n" + std::to_string(++next);
    // No rating popup over the menu: it would take the clicks.
    control.post("player", json::Tree::parse("{\"userId\": \"" + userId + "\", \"rating\": {\"claimed\": false, \"show\": false}}"));
    boot(control.url(), [&](const std::filesystem::path& folder) {
      engine::SaveFile save(folder);
      ASSERT_TRUE(save.set(ServerAndData::UserData::UserIdKey, userId));
      engine::PreferenceStore prefs(folder);
      for (const char* key : passed) prefs.setInt(key, 1);
      prefs.save();
    });
  }
  int stored(const char* key) { return engine::PreferenceStore(data).getInt(key, 0); }

  engine::GameObject* overlay(const char* name) { return tutorialtest::shownOverlay(t.engine(), name); }
  engine::ui::Button* ring(const char* name) { return tutorialtest::overlayRing(t.engine(), name); }
  ::testing::AssertionResult clickRing(const char* name, const std::string& picture) {
    if (!framesUntil([&] { return ring(name) != nullptr; }, 60000)) {
      return ::testing::AssertionFailure() << "the overlay " << name << " rings nothing";
    }
    frames(40);  // the ring settles around its target
    keepPicture(picture);
    click(ring(name)->transform().worldRect().center());
    if (!framesUntil([&] { return overlay(name) == nullptr; }, 5000)) {
      return ::testing::AssertionFailure() << "the click on the ring of " << name << " did not end its step";
    }
    return ::testing::AssertionSuccess();
  }
  // The special offers popup opens by itself over the menu: the player
  // closes it before tapping what it covers.
  void closeOffersPopup() {
    if (auto* offers = t.engine().findObjectOfType<SpecialOffersPopup>(); offers && offers->IsOpen()) {
      offers->DisablePopup();
      frames(60);
    }
  }
  std::size_t received(const char* event, const char* endpoint) {
    return control.received(ServerAndData::UserData::Instance()->UserId(), event, endpoint);
  }
  std::vector<std::string> matchRequests() {
    const std::string me = ServerAndData::UserData::Instance()->UserId();
    const json::Tree reply = control.post("operations", json::Tree::parse("{\"userId\": \"" + me + "\"}"));
    std::vector<std::string> out;
    for (const auto& op : reply["operations"]) {
      if (op["name"] == "MatchMakeRequest" && op["body"].is_string()) out.push_back(op["body"].get<std::string>());
    }
    return out;
  }
};

TEST_F(ChestsJourneyWindow, AfterTheFirstMatchTheMenuShowsTheRewardsBarThenThePlayButton) {
  bootWith({kFirstGame});
  ASSERT_TRUE(clickRing(ChestsFirstTutorialStep0Prefab::TemplateName, "chests-first-rewards-bar.png"))
      << engine::testing::dumpScene(t.engine());
  EXPECT_EQ(stored(kChestsBarStep), 1);
  ASSERT_TRUE(clickRing(ChestsFirstTutorialStepPrefab::TemplateName, "chests-first-play-button.png"));
  EXPECT_EQ(stored(kChestsFirst), 1);
  EXPECT_GE(received("TutorialProceed", "tutorial_proceed"), 2u);

  // The play button, free now, starts the second tutorial match.
  MainMenuPanel* menu = t.engine().findObjectOfType<MainMenuPanel>();
  ASSERT_TRUE(menu && menu->matchMakeBTN);
  closeOffersPopup();
  click(menu->matchMakeBTN->transform().worldRect().center());
  ASSERT_TRUE(framesUntil([&] { return !matchRequests().empty(); }, 20000)) << "no match asked for";
  EXPECT_NE(matchRequests().front().find("\"GameMode\":3"), std::string::npos) << matchRequests().front();
}

TEST_F(ChestsJourneyWindow, AfterTheSecondMatchTheChestsTabShowsHowToOpenTheFirstChest) {
  bootWith({kFirstGame, kChestsFirst, kSecondGame});
  ASSERT_TRUE(framesUntil([&] { return t.engine().findObjectOfType<MainMenuPanel>() != nullptr; }, 60000));
  frames(30);
  EXPECT_FALSE(overlay(ChestsFirstTutorialStep0Prefab::TemplateName)) << "the chests-first tutorial is passed";
  // The Cosmetic page, as the screens that lead to it ask for it.
  const auto pageShown = [&] { return CosmeticsPanel::Instance && CosmeticsPanel::Instance->Shown(); };
  FooterButtonsController::ChangePageRequest(static_cast<int>(MainPages::Cosmetic));
  framesUntil(pageShown, 20000);
  ASSERT_TRUE(pageShown()) << "the Cosmetic page opens";
  frames(60);  // the page's slide ends
  click(CosmeticsPanel::Instance->ChestTabButton->transform().worldRect().center());
  ASSERT_TRUE(framesUntil([&] {
    ChestViewPanel* view = ChestViewPanel::Instance();
    return view && view->gameObject().activeInHierarchy();
  }, 20000)) << "the chests tab opens";
  ASSERT_TRUE(clickRing(ChestsSecondTutorialStepPrefab::TemplateName, "chests-second-unlock-button.png"));
  EXPECT_EQ(stored(kChestsSecond), 1);

  ChestViewPanel& view = *ChestViewPanel::Instance();
  engine::ui::Button& unlock = *view.inventoryDetailHandler->singleUnlockButton->thisButton;
  ASSERT_TRUE(unlock.interactable());
  closeOffersPopup();
  click(unlock.transform().worldRect().center());
  ASSERT_TRUE(framesUntil([&] { return view.chestUnlockedModal->gameObject().activeInHierarchy(); }, 20000))
      << "the first chest opens";
  frames(200);
  keepPicture("chests-second-first-chest.png");
  EXPECT_EQ(received("PurchaseFromInventory", "purchase_from_inventory"), 1u);

  // The reveal covers the tab bar: its confirm button takes a tap anywhere on it.
  engine::ui::Button& confirm = *view.chestUnlockedModal->confirmButton;
  ASSERT_TRUE(framesUntil([&] { return confirm.interactable(); }, 5000));
  const engine::Rect box = confirm.transform().worldRect();
  for (const engine::Vec2 at : {engine::Vec2{box.x + 10, box.y + 10}, box.center(),
                                engine::Vec2{box.x + box.width - 10, box.y + box.height - 10}}) {
    engine::ui::Graphic* hit = engine::ui::raycast(t.engine(), at);
    const engine::Transform* place = hit ? &hit->transform() : nullptr;
    while (place && place != &confirm.transform()) place = place->parent();
    EXPECT_TRUE(place) << "at (" << at.x << ", " << at.y << ") the tap reaches "
                       << (hit ? hit->gameObject().name() : "nothing");
  }
  click(box.center());
  EXPECT_TRUE(framesUntil([&] { return !view.chestUnlockedModal->gameObject().activeSelf(); }, 5000))
      << "the confirm button closes the reveal";
}

TEST_F(ChestsJourneyWindow, APlayerWhoPassedThemAllMeetsNoChestTutorial) {
  bootWith({kFirstGame, kSecondGame, kThirdGame, kChestsFirst, kChestsSecond});
  ASSERT_TRUE(framesUntil([&] { return t.engine().findObjectOfType<MainMenuPanel>() != nullptr; }, 60000));
  frames(120);
  EXPECT_FALSE(overlay(ChestsFirstTutorialStep0Prefab::TemplateName));
  EXPECT_FALSE(overlay(ChestsFirstTutorialStepPrefab::TemplateName));
  EXPECT_FALSE(ChestsFirstTutorialManager::Instance() && ChestsFirstTutorialManager::Instance()->IsActive());
  EXPECT_EQ(received("TutorialBusy", "tutorial_busy"), 0u);
}

}  // namespace
