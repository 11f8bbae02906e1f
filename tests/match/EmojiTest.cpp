// The match screen's emoji without a server: the player's cast shows once on
// the player's side, the opponent's once on the other side whichever
// transport or poll brings it again, the player's own cast echoed back is not
// shown on the opponent's side, bad replies, the cooldown, mute, and the
// clean-up when the match screen closes.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioPlayLog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/testing/TestEngine.h"
#include "engine/resources/DataAsset.h"
#include "match/emoji/EmojiView.h"
#include "match/emoji/EmojiWidgets.h"
#include "match/panels/GamePanel.h"
#include "match/status/MassiveData.h"
#include "network/Common/GameLinks.h"
#include "network/Rest/API/RestHandler.h"
#include "network/Socket/IO/SocketIOHandler.h"

namespace {

using Modules::Network::Rest::API::RestHandler;
using Modules::Network::Rest::API::RestResponse;
using Modules::Network::Socket::IO::SocketIO3Response;
using Modules::Network::Socket::IO::SocketIOHandler;

// Three emoji whose frame animations last half a second (12 frames at 24).
EmojiCatalogueAsset smallCatalogue(float requestDelay = 0) {
  EmojiCatalogueAsset asset;
  // The default of 0 means no cooldown, so tests can tap several times in a row without letting
  // time pass.
  asset.requestDelay = requestDelay;
  for (const char* id : {"1", "2", "3"}) {
    EmojiAsset e;
    e.emojiID = id;
    e.thumbnail = std::string("Thumb") + id;
    e.sheet = std::string("Sheet") + id;
    // The sheet divides into 4 columns by 3 rows of 100 x 100 cells, which gives exactly the 12
    // frames, and 12 frames at 24 a second agree with the 0.5 s below.
    e.sheetWidth = 400;
    e.sheetHeight = 300;
    e.columns = 4;
    e.rows = 3;
    e.totalFrames = 12;
    e.frameRate = 24;
    e.animationTime = 0.5f;
    asset.emojis.push_back(e);
  }
  return asset;
}

// castId goes in without quotes and so becomes a JSON number, while both ids are strings:
// cast("1", "me", "2") gives {"castId":1,"userId":"me","emojiId":"2"}.
std::string cast(const std::string& castId, const std::string& userId, const std::string& emojiId) {
  return R"({"castId":)" + castId + R"(,"userId":")" + userId + R"(","emojiId":")" + emojiId + R"("})";
}

// The batched poll reply whose emoji member carries `response`.
std::string poll(const std::string& response) {
  json::Tree envelope = json::Tree::object();
  envelope["statusCode"] = 200;
  envelope["eventName"] = "GetLatestCastedEmoji";
  // The response is stored as a string, so dump() escapes it and even "not json" travels inside a
  // well-formed batch.
  envelope["response"] = response;
  json::Tree batch = json::Tree::object();
  batch["get_latest_casted_emoji"] = envelope;
  return batch.dump();
}

class EmojiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& links = Modules::Network::Common::GameLinks::Get();
    // The links are one object shared by the whole process, so they are copied before being
    // replaced and put back in TearDown.
    saved_ = links;
    links.userId = [] { return std::string("me"); };
    links.connectionType = [] { return ConnectionType::Rest; };
    build(smallCatalogue());
  }
  void TearDown() override {
    Modules::Network::Common::GameLinks::Get() = saved_;
    // The event is static, and handlers added by this test's widgets would otherwise still be
    // called in a later test.
    Panels::GamePanel::OnGamePanelDisabled.clear();
  }

  // Replaces root_ and w. A test that wants another catalogue destroys the old root first, because
  // SetUp has already built one system that would go on listening to the same static events.
  void build(const EmojiCatalogueAsset& asset) {
    {
      engine::Engine::LifecycleBatch batch(t.engine());
      root_ = &engine::GameObject::create("GamePanel");
      w = createEmojiSystem(*root_, asset);
    }
    t.step();
    // Sounds played while building are dropped, so clicks() counts only what the test itself
    // causes.
    engine::AudioPlayLog::current().clear();
  }

  // The emoji on screen at a viewer, by their template's name.
  static std::vector<std::string> shown(const EmojiViewer* viewer) {
    std::vector<std::string> names;
    for (const auto& child : viewer->displayPosition->children()) {
      // A destroyed object can still be among the children for a while, so those already marked
      // for destruction are not counted as shown.
      if (!child->destroyPending()) names.push_back(child->name());
    }
    return names;
  }
  std::vector<std::string> mine() const { return shown(w.playerViewer); }
  std::vector<std::string> theirs() const { return shown(w.opponentViewer); }

  // Calls the button's handler directly, so the panel need not be open. A failed assertion here
  // leaves only this helper, not the test that called it.
  void tap(std::size_t index) {
    engine::GameObject* grid = w.selector->emojiGrid.get();
    ASSERT_LT(index, grid->childCount());
    grid->child(index)->getComponent<EmojiItem>()->button->onClick();
  }
  int clicks() const {
    int n = 0;
    // Each comparison adds 0 or 1, and only the end of the source is compared, so the folder in
    // front of the name does not matter.
    for (const auto& play : engine::AudioPlayLog::current().plays()) n += play.source.ends_with("Sfx - Click");
    return n;
  }

  void socketCast(const std::string& response) {
    SocketIOHandler::CastEmoji()(SocketIO3Response{200, "CastEmoji", response});
  }
  void restCast(const std::string& response) { RestHandler::CastEmoji()(RestResponse(200, "cast_emoji", response)); }
  // Unlike the two helpers above, this goes through the dispatcher of the batched reply, which has
  // to unpack the emoji member first.
  void polled(const std::string& response) {
    Panels::DispatchGamePlayMassiveData(RestResponse(200, "game_play_massive_data", poll(response)));
  }

  // Declared first, so the engine exists before the other members and is destroyed after them.
  engine::testing::TestEngine t;
  Modules::Network::Common::GameLinks saved_;
  engine::GameObject* root_ = nullptr;
  EmojiWidgets w;
};

TEST_F(EmojiTest, TheBuiltInCatalogueGivesEveryCardAButtonAndAnAnimatedTemplate) {
  const EmojiCatalogueAsset asset = engine::loadDataAsset<EmojiCatalogueAsset>(EmojiCatalogueAsset::Path);
  ASSERT_FALSE(asset.emojis.empty());
  engine::destroy(*root_);
  build(asset);
  std::set<std::string> ids;
  for (const EmojiCard& card : w.catalogue->GetEmojis()) {
    EXPECT_TRUE(ids.insert(card.emojiID).second) << "repeated id " << card.emojiID;
    // Compares addresses: the lookup must return the catalogue's own card, not an equal one.
    EXPECT_EQ(w.catalogue->GetEmojiById(card.emojiID), &card);
    auto* view = dynamic_cast<EmojiView*>(card.emoji.get());
    ASSERT_TRUE(view) << card.emojiID;
    ASSERT_TRUE(view->animationLoader);
    EXPECT_GT(view->animationLoader->totalFrames, 0);
    EXPECT_GT(view->animationTime, 0);
  }
  EXPECT_EQ(w.selector->emojiGrid->childCount(), asset.emojis.size());
  EXPECT_FALSE(w.selector->panelBackground->activeSelf()) << "the panel starts hidden";
  w.openButton->onClick();
  EXPECT_TRUE(w.selector->panelBackground->activeSelf());
  EXPECT_TRUE(w.selector->muteButton->gameObject().activeSelf());
  w.openButton->onClick();
  EXPECT_FALSE(w.selector->panelBackground->activeSelf());
}

TEST_F(EmojiTest, TheOwnCastShowsOnceOnTheOwnSideAndItsEchoIsNotShownOnTheOpponentSide) {
  w.selector->ShowPanel();
  tap(1);
  EXPECT_EQ(mine(), std::vector<std::string>{"Emoji 2"});
  EXPECT_TRUE(theirs().empty());
  EXPECT_EQ(clicks(), 1);
  EXPECT_FALSE(w.selector->panelBackground->activeSelf()) << "the panel closes after a tap";

  // What the server may send back to the caster: its own cast, on either transport.
  restCast(R"({"cast":true})");
  // The user id equals the one given by GameLinks, which marks both deliveries as the player's own
  // cast.
  socketCast(cast("1", "me", "2"));
  polled(cast("1", "me", "2"));
  EXPECT_EQ(mine().size(), 1u);
  EXPECT_TRUE(theirs().empty());

  // The emoji scales in and out and is gone when its frames end.
  t.runFor(0.2);
  // 0.2 s into a 0.5 s animation the emoji is past half its size; the further second below goes
  // well beyond its end.
  EXPECT_GT(w.playerViewer->displayPosition->child(0)->transform().localScale().x, 0.5f);
  t.runFor(1.0);
  EXPECT_TRUE(mine().empty());
}

TEST_F(EmojiTest, AnOpponentCastShowsOnceHoweverOftenItIsDelivered) {
  socketCast(cast("1", "bot", "3"));
  restCast(cast("1", "bot", "3"));
  polled(cast("1", "bot", "3"));
  polled(cast("1", "bot", "3"));
  EXPECT_EQ(theirs(), std::vector<std::string>{"Emoji 3"});
  EXPECT_TRUE(mine().empty());

  // A new cast of the same emoji is shown again.
  polled(cast("2", "bot", "3"));
  // The poll comes first this time, so neither transport may depend on the other's order. The two
  // emoji shown are one for cast 1 and one for cast 2.
  socketCast(cast("2", "bot", "3"));
  EXPECT_EQ(theirs().size(), 2u);
}

TEST_F(EmojiTest, WithoutACastIdThePollRepeatingTheLastEmojiIsTheSameCast) {
  // With no cast id, a poll is compared with the last emoji while a push is not. The count goes 1
  // after the push, stays 1 over two equal polls, then 2 for the poll of emoji 2 and 3 for its
  // push.
  socketCast(R"({"emojiId":"1"})");
  polled(R"({"emojiId":"1"})");
  polled(R"({"emojiId":"1"})");
  EXPECT_EQ(theirs().size(), 1u);
  polled(R"({"emojiId":2})");  // a number is read as its text
  EXPECT_EQ(theirs(), (std::vector<std::string>{"Emoji 1", "Emoji 2"}));
  socketCast(R"({"emojiId":"2"})");  // a push is always a new cast
  EXPECT_EQ(theirs().size(), 3u);
}

TEST_F(EmojiTest, RepliesWithoutAKnownEmojiShowNothing) {
  struct Case {
    const char* response;
    // Replies that simply carry no emoji stay silent; an unknown id, a wrong JSON type or
    // unreadable text must be logged as an error.
    bool logged;
  };
  const Case cases[] = {
      {"", false},
      {"   ", false},
      {"{}", false},
      {R"({"emojiId":"  "})", false},
      {R"({"emojiId":null})", false},
      {R"({"emojiId":"99"})", true},
      {"[1,2]", true},
      {"not json", true},
  };
  for (const Case& c : cases) {
    // A fresh capture for each case keeps an error logged by one reply from counting for the next.
    engine::LogCapture log;
    socketCast(c.response);
    polled(c.response);
    EXPECT_TRUE(theirs().empty()) << c.response;
    EXPECT_EQ(log.contains(EmojiSystemController::ParseErrorPrefix, engine::LogLevel::Error), c.logged) << c.response;
  }
}

TEST_F(EmojiTest, TheCooldownDropsTapsUntilItEnds) {
  engine::destroy(*root_);
  build(smallCatalogue(1.0f));
  tap(0);
  tap(1);
  EXPECT_EQ(mine().size(), 1u) << "the second tap falls in the cooldown";
  EXPECT_EQ(clicks(), 2) << "every tap clicks";
  // 1.1 s outlasts both the 1 s cooldown and the first emoji's 0.5 s, so only the new emoji is on
  // screen afterwards.
  t.runFor(1.1);
  tap(1);
  EXPECT_EQ(mine(), std::vector<std::string>{"Emoji 2"});
}

TEST_F(EmojiTest, WithoutACooldownQuickTapsAllCast) {
  tap(0);
  // The same emoji twice: the player's own taps are not filtered as repeats.
  tap(0);
  tap(2);
  EXPECT_EQ(mine().size(), 3u);
}

TEST_F(EmojiTest, MuteStopsShowingOnMutableViewersUntilPressedAgain) {
  // One viewer is exempted, so a single mute press shows both behaviours side by side.
  w.playerViewer->canBeMuted = false;
  w.selector->OnMutePressed();
  EXPECT_TRUE(w.selector->muteState());
  // While muted the button carries the unmute picture, that is, what the next press will do.
  EXPECT_EQ(w.selector->muteIcon->sprite(), w.selector->unmuteIconSprite);
  EXPECT_TRUE(w.selector->panelButtonMuteIcon->enabled());

  socketCast(cast("1", "bot", "1"));
  tap(0);
  EXPECT_TRUE(theirs().empty()) << "muted";
  EXPECT_EQ(mine().size(), 1u) << "this viewer cannot be muted";

  w.selector->OnMutePressed();
  EXPECT_FALSE(w.selector->panelButtonMuteIcon->enabled());
  EXPECT_EQ(w.selector->muteIcon->sprite(), w.selector->muteIconSprite);
  // A new cast id, so that this cast cannot be taken for a repeat of the one that arrived while
  // muted.
  socketCast(cast("2", "bot", "1"));
  EXPECT_EQ(theirs().size(), 1u);
}

TEST_F(EmojiTest, ClosingTheMatchScreenRemovesTheEmojiOnScreen) {
  tap(0);
  socketCast(cast("1", "bot", "2"));
  Panels::GamePanel::OnGamePanelDisabled();
  t.step();
  EXPECT_TRUE(mine().empty());
  EXPECT_TRUE(theirs().empty());
}

TEST_F(EmojiTest, AReEnabledSystemShowsEachCastOnceAndStillSends) {
  w.initializer->setEnabled(false);
  socketCast(cast("1", "bot", "1"));
  EXPECT_TRUE(theirs().empty()) << "a disabled system listens to nothing";
  w.initializer->setEnabled(true);
  socketCast(cast("2", "bot", "1"));
  // One emoji, not two: the cast that arrived while the system was disabled is not kept for later.
  EXPECT_EQ(theirs().size(), 1u);
  tap(0);
  EXPECT_EQ(mine().size(), 1u) << "the panel keeps its first controller, whose viewers still show";
}

TEST(EmojiController, TheCastBodyAndTheDelayHelper) {
  engine::testing::TestEngine t;
  EXPECT_EQ(EmojiSystemController::SendEmojiRequestBody("\"x\""), R"({"emojiId":"\"x\""})");
  // Bad arguments do not throw at the call; they come back as a faulted task, and result() throws
  // the stored exception.
  auto missing = EmojiSystemController::ExecuteAfterDelay({}, 0);
  ASSERT_TRUE(missing.isFaulted());
  EXPECT_THROW(missing.result(), std::invalid_argument);
  auto negative = EmojiSystemController::ExecuteAfterDelay([] {}, -1);
  ASSERT_TRUE(negative.isFaulted());
  try {
    negative.result();
    // Reached only if result() did not throw, which would otherwise let the test pass without
    // checking the message.
    FAIL();
  } catch (const std::out_of_range& e) {
    EXPECT_STREQ(e.what(), "Delay must be non-negative.");
  }
  int ran = 0;
  EmojiSystemController::ExecuteAfterDelay([&] { ++ran; }, 0);
  EXPECT_EQ(ran, 1) << "no delay: at once";
  // The delay is in milliseconds while runFor takes seconds: 250 has not passed at 0.2 s and has
  // at 0.3 s.
  EmojiSystemController::ExecuteAfterDelay([&] { ++ran; }, 250);
  t.runFor(0.2);
  EXPECT_EQ(ran, 1);
  t.runFor(0.1);
  EXPECT_EQ(ran, 2);
}

}  // namespace
