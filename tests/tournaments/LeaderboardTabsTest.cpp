// The league tabs above a league board: each tab's look by status, and the
// fill bars and tab statuses for a league and score.
#include <gtest/gtest.h>

#include <array>

#include "engine/core/GameObject.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Widgets.h"
#include "tournaments/boards/LeaderboardTabs.h"

namespace {

using Status = LeaderboardTabStatus;

// The fixture builds one controller with five tabs and five bars, and keeps plain pointers to them
// so a test can read back what the controller did. The pointers own nothing.
class LeaderboardTabsTest : public testing::Test {
 protected:
  LeaderboardTabsTest() {
    engine::GameObject& root = engine::ui::Canvas::createRoot("Canvas").gameObject();
    controller = &root.addComponent<LeaderboardDetailTabController>();
    platIcon = &engine::GameObject::create("PlatIcon", &root);
    controller->platViewIcon = platIcon;
    // Tabs and bars join the controller's lists in the same order as the arrays here, so index i
    // means the same pair on both sides. League 1 is index 0 and league 5 is index 4.
    for (int i = 0; i < 5; ++i) {
      engine::GameObject& tab = engine::GameObject::create("Tab", &root);
      tab.addComponent<engine::ui::Image>();
      // statusOf reads tabButton, which is not assigned here, so the handler has to find this
      // Button on its own object.
      tab.addComponent<engine::ui::Button>();
      auto& handler = tab.addComponent<LeaderboardTabHandler>();
      handler.tabIsOn = &engine::ui::createImage(tab, "On");
      handler.tabGlow = &engine::ui::createImage(tab, "Glow");
      handler.tabIcon = &engine::ui::createImage(tab, "Icon");
      // The channels differ from each other and from full white, so a status that overwrote the
      // tint instead of just the alpha would show up in the test.
      handler.tabIcon->setColor({0.2f, 0.4f, 0.6f, 1});
      tabs[static_cast<std::size_t>(i)] = &handler;
      controller->leagueTabs.emplace_back(&handler);
      bars[static_cast<std::size_t>(i)] = &engine::ui::createImage(root, "Fill");
      controller->fillers.emplace_back(bars[static_cast<std::size_t>(i)]);
    }
  }

  // The status a tab's look stands for.
  static Status statusOf(const LeaderboardTabHandler& tab) {
    // Three flags tell the five statuses apart. Selected and PlatView both have the marker and the
    // glow on, so the button decides between them; Active and PlayerLeague differ in the same way.
    const bool on = tab.tabIsOn->gameObject().activeSelf();
    const bool glow = tab.tabGlow->gameObject().activeSelf();
    const bool usable = tab.tabButton->interactable();
    // With the marker off, the glow and the button are not looked at, so Deactive here does not
    // prove that they are off too. The status test checks them one by one.
    if (!on) return Status::Deactive;
    if (glow) return usable ? Status::PlatView : Status::Selected;
    return usable ? Status::PlayerLeague : Status::Active;
  }
  std::array<Status, 5> statuses() const {
    std::array<Status, 5> out{};
    for (std::size_t i = 0; i < 5; ++i) out[i] = statusOf(*tabs[i]);
    return out;
  }
  std::array<float, 5> fills() const {
    std::array<float, 5> out{};
    for (std::size_t i = 0; i < 5; ++i) out[i] = bars[i]->fillAmount();
    return out;
  }

  // Declared first, so the engine is running before the constructor body creates the canvas.
  engine::testing::TestEngine t;
  LeaderboardDetailTabController* controller = nullptr;
  engine::GameObject* platIcon = nullptr;
  std::array<LeaderboardTabHandler*, 5> tabs{};
  std::array<engine::ui::Image*, 5> bars{};
};

TEST_F(LeaderboardTabsTest, EachStatusSetsTheMarkersTheIconAlphaAndTheButton) {
  const struct {
    Status status;
    bool on, glow;
    float alpha;
    bool usable;
  } cases[] = {{Status::Deactive, false, false, 0.35f, false}, {Status::Active, true, false, 1, false},
               {Status::Selected, true, true, 1, false},       {Status::PlatView, true, true, 1, true},
               {Status::PlayerLeague, true, false, 1, true}};
  LeaderboardTabHandler& tab = *tabs[0];
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.status));
    // The same tab goes through the statuses in turn, so each one must also undo the last: Active
    // has to bring the alpha back from 0.35 to 1.
    tab.SetTabStatus(c.status);
    EXPECT_EQ(tab.tabIsOn->gameObject().activeSelf(), c.on);
    EXPECT_EQ(tab.tabGlow->gameObject().activeSelf(), c.glow);
    EXPECT_EQ(tab.tabButton->interactable(), c.usable);
    const engine::Color icon = tab.tabIcon->color();
    EXPECT_FLOAT_EQ(icon.a, c.alpha);
    EXPECT_FLOAT_EQ(icon.r, 0.2f) << "only the alpha changes";
    EXPECT_FLOAT_EQ(icon.b, 0.6f);
  }
  // An unknown status is logged and leaves the tab as it was.
  tab.SetTabStatus(static_cast<Status>(9));
  // PlayerLeague is the last row of the table, so it is the look that must survive the unknown
  // value.
  EXPECT_EQ(statusOf(tab), Status::PlayerLeague);
}

TEST_F(LeaderboardTabsTest, TheLeagueAndScoreFillTheBarsAndLightTheTabs) {
  constexpr auto D = Status::Deactive, A = Status::Active, S = Status::Selected, P = Status::PlatView;
  // In league 1 the bar starts at 0.15 and 1000 points add 0.5, giving 0.65. Bars of lower leagues
  // are full and those of higher ones empty. League 0 lights no tab and fills no bar, whatever its
  // score of 500.
  const struct {
    int league, score;
    bool plat;
    std::array<float, 5> fills;
    std::array<Status, 5> statuses;
  } cases[] = {
      {1, 1000, false, {0.65f, 0, 0, 0, 0}, {S, D, D, D, D}},
      {1, 0, false, {0.15f, 0, 0, 0, 0}, {S, D, D, D, D}},
      {2, 1500, false, {1, 0.95f, 0, 0, 0}, {A, S, D, D, D}},
      {3, 1400, false, {1, 1, 0.15f, 0, 0}, {A, A, S, D, D}},
      {4, 2000, false, {1, 1, 1, 0.05f, 0}, {A, A, A, S, D}},
      {4, 1900, false, {1, 1, 1, 0, 0}, {A, A, A, S, D}},  // below the league's start: shown empty
      {0, 500, false, {0, 0, 0, 0, 0}, {D, D, D, D, D}},
      {5, 2800, true, {1, 1, 1, 1, 0.15f}, {A, A, A, A, P}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "league " << c.league << " score " << c.score);
    // The icon is switched on before each call, so a row with plat set proves that the call hides
    // it and the others that it stays.
    platIcon->setActive(true);
    controller->SetupTabVisuals(c.league, c.score, c.plat);
    const auto shown = fills();
    // The fills come from float arithmetic, so they are compared within a small tolerance.
    for (std::size_t i = 0; i < 5; ++i) EXPECT_NEAR(shown[i], c.fills[i], 1e-4f) << "bar " << i + 1;
    EXPECT_EQ(statuses(), c.statuses);
    EXPECT_EQ(platIcon->activeSelf(), !c.plat);
  }
  // FillOf gives the raw share, which may be negative. At 2000 points league 4 has 0.05, and 100
  // points fewer take off 0.1, leaving -0.05, while the bar itself shows 0.
  EXPECT_NEAR(LeaderboardDetailTabController::FillOf(4, 1900), -0.05f, 1e-4f);
}

TEST_F(LeaderboardTabsTest, ATabWithoutAFillBarIsLoggedAndTheOthersAreStillSet) {
  // The list loses the bars of leagues 4 and 5, but the five tabs stay and bars still points at
  // all five images.
  controller->fillers.resize(3);
  // In league 5 the first four bars would be set to 1, so 0.5 marks a bar that was not touched.
  for (auto* bar : bars) bar->setFillAmount(0.5f);
  controller->SetupTabVisuals(5, 2800, false);
  // The same league and score as the last row above, but without plat, so the fifth tab is
  // Selected and not PlatView.
  EXPECT_EQ(statuses(), (std::array<Status, 5>{Status::Active, Status::Active, Status::Active, Status::Active,
                                               Status::Selected}));
  EXPECT_EQ(fills(), (std::array<float, 5>{1, 1, 1, 0.5f, 0.5f})) << "the bars not in the list are left alone";
}

}  // namespace
