// The match screen's status handling without a server: turns applied once,
// finished statuses redrawn without repeated effects, other matches ignored,
// the timer from the turn's start date, one submission per turn, one end per
// match, and the batched reply's dispatch order.
#include <algorithm>
#include <string>
#include <vector>

#include "KeyboardFixture.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "core/managers/GameManager.h"
#include "engine/audio/AudioPlayLog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "json/DateTime.h"
#include "match/panels/GamePanel.h"
#include "match/status/MassiveData.h"
#include "match/status/StatusRules.h"
#include "match/panels/GamePanelWidgets.h"
#include "network/Common/GameLinks.h"
#include "network/ServerAndData/UserData.h"
#include "network/Rest/API/RestHandler.h"

namespace {

using Panels::GamePanel;
using Modules::Network::Rest::API::RestHandler;
using Modules::Network::Rest::API::RestResponse;
using Modules::Network::Socket::IO::SocketIO3Response;

// The helper status() writes this id as the literal "me" in its users list, and SetUp makes
// links.userId return it. The two must stay equal, or the panel would not find the player in the
// statuses.
constexpr const char* kMe = "me";

// The keyboard's letters: every letter the tests type.
const std::vector<std::string> kLetters{"ک", "ت", "ا", "ب", "د", "ر", "ی", "م", "ن"};

// A status text: `myWords` and `theirWords` are {word, pos, chars} triples.
struct Word {
  // Each string is a run of letters with no separators. `pos` holds the letters of `word` that are
  // in place (the "Correct" face) and `chars` those that are in the secret word (the "Hint" face).
  // They are sets of letters, not indexes: {"دریا", "ی", "یا"} gives ی the green face and ا the
  // yellow one.
  std::string word, pos, chars;
};

// Turns a UTF-8 string into a JSON array with one string per letter, so "کا" becomes ["ک","ا"] and
// an empty string becomes []. Nothing is escaped, so a quote or a backslash in the input would
// give invalid JSON.
std::string letters(const std::string& word) {
  std::string out = "[";
  std::size_t i = 0;
  while (i < word.size()) {
    const unsigned char c = static_cast<unsigned char>(word[i]);
    // The lead byte tells the length of the letter. The Persian letters used here start with a
    // byte from 0xD8 to 0xDB, so n is 2. The input must be well-formed UTF-8: stepping by n is
    // what keeps i on a lead byte in the next round.
    const std::size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    out += (out.size() > 1 ? ",\"" : "\"") + word.substr(i, n) + "\"";
    i += n;
  }
  return out + "]";
}

// Builds a "submittedWords" array in the order of the list. That order matters, as the tests
// expect the first word in row 0 and take the last one as the newest.
std::string words(const std::vector<Word>& list) {
  std::string out = "[";
  for (const auto& w : list) {
    if (out.size() > 1) out += ",";
    out += fmt::format(R"({{"word":{},"pos":{},"chars":{}}})", letters(w.word), letters(w.pos), letters(w.chars));
  }
  return out + "]";
}

// Joins the keyboard's letters into one string first, because letters() does the splitting and
// quoting. The result is the "activeKeys" of a status, so a match starts with the whole keyboard
// in play.
std::string allLetters() {
  std::string all;
  for (const auto& letter : kLetters) all += letter;
  return letters(all);
}

// Builds the status JSON that the tests feed to the panel. A null turnUser writes "user":null,
// which is how a finished match looks. The opponent is "bot" with 3 health, and the turn lasts
// 30000 ms, which the panel reads as 30 s. Several tests edit this text by searching for exact
// pieces such as "hints":[] or "gameId":"g1", so a change of spacing or key order makes their
// find() fail and replace() throw.
std::string status(int turn, const char* turnUser, std::vector<Word> mine = {}, std::vector<Word> theirs = {},
                   const std::string& startDate = "2024-01-01T00:00:00Z", const char* gameId = "g1", int myHealth = 3) {
  const std::string user = turnUser ? fmt::format(R"({{"userId":"{}"}})", turnUser) : "null";
  // The adjacent raw strings are one format string; doubled braces print as single ones. The
  // arguments are positional, so they must follow the order of the keys in the text.
  return fmt::format(
      R"({{"gameId":"{}","turnTimer":30000,"users":[{{"userId":"me","health":{},"submittedWords":{}}},)"
      R"({{"userId":"bot","health":3,"submittedWords":{}}}],"currentTurn":{{"user":{},"turnNumber":{},"startDate":"{}"}},)"
      R"("league":1,"hints":[],"activeKeys":{}}})",
      gameId, myHealth, words(mine), words(theirs), user, turn, startDate, allLetters());
}

// Adds a laid-out, active GamePanel to the keyboard fixture, with helpers that read the screen
// back as plain strings: sprite faces, sound names and analytics events. Tests show a fresh match
// by switching object_ off and on instead of building a second panel.
class GamePanelTest : public matchtest::KeyboardFixture {
 protected:
  // The order matters: letters, user id and game mode are set before the panel is activated, so
  // that whatever it reads on activation is already there.
  void SetUp() override {
    std::vector<LetterData> all;
    for (std::size_t i = 0; i < kLetters.size(); ++i) {
      // Gives ids L10 to L18 and deals the letters over the three rows in turn, so index 4 lands
      // in row 1.
      all.push_back(matchtest::letter("L" + std::to_string(10 + i), kLetters[i], static_cast<KeyboardRow>(i % 3)));
    }
    matchtest::setLetters(std::move(all));
    auto& links = Modules::Network::Common::GameLinks::Get();
    // GameLinks is shared by reference, so the replaced userId would outlive this test. TearDown
    // puts the saved function back.
    savedUserId_ = links.userId;
    links.userId = [] { return std::string(kMe); };
    GamePanel::CurrentGameType = GameMode::PVP_TURN_BASE;
    Managers::GameManager::ChangeActiveGameMode(GameMode::PVP_TURN_BASE);
    object_ = &engine::GameObject::create("GamePanel");
    // The object is inactive while the component is added and its widgets are wired. Activation
    // comes last because it builds the rows, which need the laid-out sections.
    object_->setActive(false);
    panel = &object_->addComponent<GamePanel>();
    {
      engine::Engine::LifecycleBatch batch(t.engine());
      layOutGamePanel(*panel, root(), widgets);
    }
    timer = panel->gameTimer.get();
    object_->setActive(true);
    t.step();
    // Setting up may play sounds and log lines. Both records are emptied after the first step, so
    // the counts in a test cover just what that test caused.
    engine::AudioPlayLog::current().clear();
    log_.clear();
  }
  // Restores the one link that SetUp replaced. Tests that replace other links put those back
  // themselves.
  void TearDown() override { Modules::Network::Common::GameLinks::Get().userId = savedUserId_; }
  int count(const std::vector<std::string>& list, const std::string& name) {
    return static_cast<int>(std::count(list.begin(), list.end(), name));
  }
  // The sounds and music played through the audio manager, by record name.
  std::vector<std::string> played() const {
    // A source path is cut to its last part; with no slash, find_last_of gives npos, and npos + 1
    // wraps to 0, which keeps the whole name. The prefix check is case-sensitive, so in "SFX_Sfx -
    // Change Turn" the "SFX_" goes and "Sfx - Change Turn" stays.
    std::vector<std::string> out;
    for (const auto& play : engine::AudioPlayLog::current().plays()) {
      std::string name = play.source.substr(play.source.find_last_of('/') + 1);
      for (const char* prefix : {"SFX_", "Music_"}) {
        if (name.starts_with(prefix)) name = name.substr(std::string_view(prefix).size());
      }
      out.push_back(name);
    }
    return out;
  }
  // The status level of each match design event sent ("Games:P1VP:<status>:...").
  std::vector<std::string> analyticStatuses() const {
    // Takes the second field after the marker. For "Games:P1VP:STARTED Turn:..." the rest is
    // "P1VP:STARTED Turn:...", from is 5, and the text up to the next colon is "STARTED Turn".
    // Lines without the marker, such as the FTUE events, are skipped.
    std::vector<std::string> out;
    const std::string_view marker = "Design event: Games:";
    for (const auto& entry : log_.entries()) {
      const auto at = entry.message.find(marker);
      if (at == std::string::npos) continue;
      const std::string rest = entry.message.substr(at + marker.size());
      const auto from = rest.find(':') + 1;
      out.push_back(rest.substr(from, rest.find(':', from) - from));
    }
    return out;
  }
  void submit() { keyboard().submitWordButton->button->onClick(); }
  // Despite the counter's field name, the value is the seconds left: it reads 20 when 10 s of a 30
  // s turn are gone, and falls from there.
  float timeLeft() const { return timer->counter->ElapsedTime; }
  // Looks the row up on each call, because the rows are dropped when the panel is hidden and built
  // anew when it is shown. at() throws for a missing row, which is the case while the panel is
  // hidden.
  VirtualKeyboard& userRow(std::size_t i) { return *panel->UserVirtualKeyboards.at(i); }
  VirtualKeyboard& opponentRow(std::size_t i) { return *panel->OpponentVirtualKeyboards.at(i); }
  // A row's tile faces in word order ("Default", "Hint", "Correct").
  static std::vector<std::string> faces(const VirtualKeyboard& row) {
    std::vector<std::string> out;
    for (const auto& cap : row.characterPlaceholder->KeyCaps) {
      const auto& sprite = cap->BaseImage->sprite();
      // Drops the first five characters of the sprite's name, leaving just the face. A tile
      // without a sprite reads as an empty string, so a comparison fails instead of crashing.
      out.push_back(sprite ? sprite->name.substr(5) : "");
    }
    return out;
  }
  // The letter must have a key on the keyboard, since the result of key() is dereferenced
  // unchecked.
  std::string keyFace(std::string_view letter) {
    const auto& sprite = key(letter)->charRepresent->BaseImage->sprite();
    return sprite ? sprite->name.substr(5) : "";
  }
  // The tiles of a row in child order, wherever they are now.
  static std::vector<CharRepresent*> tiles(const VirtualKeyboard& row) {
    // Inserting at the front reverses KeyCaps, so child order is the reverse of word order: for a
    // word of four letters, index 3 is the first letter and index 0 the last.
    std::vector<CharRepresent*> out;
    for (const auto& cap : row.characterPlaceholder->KeyCaps) out.insert(out.begin(), cap.get());
    return out;
  }
  engine::Vec3 typedWordPosition() const { return panel->wordPlaceholderTransform->position(); }
  std::string banner() const {
    const auto& sprite = panel->turnJuiceHandler->playerTextImage->sprite();
    return sprite ? sprite->name : "";
  }

  engine::LogCapture log_;
  // These three pointers do not own anything; the panel and its timer live with the object. They
  // stay valid when the object is switched off and on, which the tests rely on.
  engine::GameObject* object_ = nullptr;
  GamePanel* panel = nullptr;
  GameTimer* timer = nullptr;
  std::function<std::string()> savedUserId_;
};

// The same turn comes over the socket and then over REST. The second copy must be recognised by
// its content, as the two channels share no message id here; a count of 2 would mean the effects
// ran again.
TEST_F(GamePanelTest, ATurnArrivingTwiceIsAppliedOnce) {
  const auto first = status(1, kMe);
  panel->OnGameStatus(SocketIO3Response{200, "GameCurrentStatus", first});
  panel->OnGameStatus(RestResponse(200, "game_current_status", first));
  EXPECT_EQ(count(played(), "Sfx - Change Turn"), 1);
  EXPECT_EQ(count(analyticStatuses(), "STARTED Game"), 1);
  EXPECT_EQ(count(analyticStatuses(), "STARTED Turn"), 1);
  EXPECT_TRUE(log_.contains("Design event: Games:P1VP:STARTED Game:InGameReward_Normal_7days:Turn1"));
  EXPECT_EQ(GamePanel::CurrentGameID, "g1");
  EXPECT_TRUE(panel->IsPlayerTurn());

}

TEST_F(GamePanelTest, AnOlderTurnArrivingLateChangesNothing) {
  panel->HandleGameStatus(status(1, kMe));
  // Turn 2 (the bot's) was overtaken: turn 3 is shown first, and the player types.
  const auto third = status(3, kMe, {{"دریا", "", "ا"}}, {{"کمان", "ا", "ا"}}, "2024-01-01T00:00:00Z", "g1", 2);
  panel->OnGameStatus(SocketIO3Response{200, "GameCurrentStatus", third});
  type({"ک", "ت"});
  // Counts the hearts that show the healthy sprite, so the test checks what is drawn and not the
  // number in the status.
  auto healthy = [&] {
    const HealthIndicator& card = *panel->userInfoBuilder->healthIndicator;
    return std::count_if(card.hearts.begin(), card.hearts.end(),
                         [&](const auto& heart) { return heart->sprite() == card.healthyHeartSprite; });
  };
  const auto hearts = healthy();
  // Proves that the 2 health of turn 3 was drawn. Without this, the later comparison would also
  // pass if the hearts were never updated, since the late turn 2 carries 3.
  ASSERT_EQ(hearts, 2);
  // No time runs between this reading and the later one, so the two must be exactly equal. A
  // restarted timer would show up even if it was restarted for the same player.
  const float left = timeLeft();
  // The late turn 2 gave the bot the turn and the player three hearts.
  panel->OnGameStatus(RestResponse(200, "game_current_status", status(2, "bot", {{"دریا", "", "ا"}})));
  // Turn 3 once more: an equal turn number must leave the typed letters and the timer alone too,
  // not just a lower one.
  panel->OnGameStatus(RestResponse(200, "game_current_status", third));
  EXPECT_EQ(panel->currentTurnCache, 3);
  EXPECT_TRUE(panel->IsPlayerTurn());
  EXPECT_FALSE(panel->KeyboardLocked());
  EXPECT_TRUE(keyboard().submitWordButton->button->interactable());
  EXPECT_EQ(timer->currentUserType, UserType::MainPlayer);
  EXPECT_TRUE(static_cast<bool>(timer->OnLastSeconds)) << "the auto-submit of the own turn was dropped";
  EXPECT_FLOAT_EQ(timeLeft(), left);
  EXPECT_EQ(word().GetCharactersList(), (std::vector<std::string>{"ک", "ت"}));
  EXPECT_EQ(healthy(), hearts);
  // Turns 1 and 3 are recorded; the late turn 2 and the repeated turn 3 are not.
  EXPECT_EQ(GamePanel::StatusRecord.size(), 2u);
  // The next turn is applied as usual.
  panel->HandleGameStatus(status(4, "bot", {{"دریا", "", "ا"}, {"کتاب", "", "ک"}}, {{"کمان", "ا", "ا"}}));
  EXPECT_FALSE(panel->IsPlayerTurn());
  EXPECT_EQ(panel->currentTurnCache, 4);
}

TEST_F(GamePanelTest, AReplyThatIsNoStatusIsNeverTakenAsTheFirstStatus) {
  const std::string valid = status(1, kMe);
  struct Case {
    const char* what;
    std::string text;
  };
  // Three of the cases are copies of a valid status with a single field spoiled, made by lambdas
  // that are called on the spot. Each one thus shows that this field alone is enough for a
  // refusal.
  const Case cases[] = {
      {"an error body", R"({"error":"no match"})"},
      {"no match id", [&] {
         std::string text = valid;
         // 13 is the length of "gameId":"g1" with its quotes, so exactly that pair is swapped.
         text.replace(text.find(R"("gameId":"g1")"), 13, R"("gameId":"")");
         return text;
       }()},
      {"no players", [&] {
         std::string text = valid;
         const auto from = text.find(R"("users":[)");
         // The count runs from the start of "users" up to and including the list's closing bracket
         // (hence the + 1). The comma before "currentTurn" stays, which keeps the JSON valid.
         text.replace(from, text.find(R"(],"currentTurn")") - from + 1, R"("users":[])");
         return text;
       }()},
      {"no turn time", [&] {
         std::string text = valid;
         text.replace(text.find(R"("turnTimer":30000)"), 17, R"("turnTimer":0)");
         return text;
       }()},
  };
  for (const Case& c : cases) {
    log_.clear();
    panel->OnGameStatus(SocketIO3Response{404, "GameCurrentStatus", c.text});
    // StatusRecord and CurrentGameID are static, so something stored from a refused reply would be
    // taken for the running match when the real status comes.
    EXPECT_TRUE(GamePanel::StatusRecord.empty()) << c.what;
    EXPECT_TRUE(GamePanel::CurrentGameID.empty()) << c.what;
    EXPECT_FALSE(keyboard().IsInitialized) << c.what;
    EXPECT_TRUE(log_.contains("no game status")) << c.what;
    EXPECT_FALSE(panel->LeftGoneMatch()) << c.what << ": no match was shown yet";
  }
  // The real first status still sets the match up.
  panel->OnGameStatus(SocketIO3Response{200, "GameCurrentStatus", valid});
  EXPECT_EQ(GamePanel::CurrentGameID, "g1");
  EXPECT_TRUE(keyboard().IsInitialized);
  EXPECT_NE(key("ک"), nullptr);
  EXPECT_TRUE(panel->IsPlayerTurn());
  // 30000 ms from the status, in seconds.
  EXPECT_FLOAT_EQ(GameTimer::TotalTurnTime, 30.0f);
}

TEST_F(GamePanelTest, AMatchTheServerNoLongerHasIsLeftOnceWithANotice) {
  using Reply = std::function<void(GamePanel&)>;
  struct Case {
    const char* what;
    Reply reply;
  };
  // The same outcome is expected from a socket error, a 200 reply with an empty match id, a REST
  // 404 and a 404 of the batched poll, so the rule cannot hang on one channel or on the code
  // alone.
  const Case cases[] = {
      {"socket error body",
       [](GamePanel& p) { p.OnGameStatus(SocketIO3Response{404, "GameCurrentStatus", R"({"error":"no match"})"}); }},
      {"socket unknown player",
       [](GamePanel& p) { p.OnGameStatus(SocketIO3Response{401, "GameCurrentStatus", R"({"error":"unknown player"})"}); }},
      {"socket empty match id",
       [](GamePanel& p) { p.OnGameStatus(SocketIO3Response{200, "GameCurrentStatus", status(2, "bot", {}, {}, "2024-01-01T00:00:00Z", "")}); }},
      {"REST status 404",
       [](GamePanel& p) { p.OnGameStatus(RestResponse(404, "game_current_status", R"({"error":"no match"})")); }},
      {"REST batched poll 404",
       [](GamePanel& p) { p.OnGamePlayMassiveData(RestResponse(404, "game_play_massive_data", R"({"error":"no match"})")); }},
  };
  auto& links = Modules::Network::Common::GameLinks::Get();
  const auto savedNotice = links.showNotification;
  std::vector<std::string> notices;
  // The replacement captures the local `notices` by reference. It must be taken out again before
  // the test returns, or a later notification would write to a dead vector.
  links.showNotification = [&](const std::string& key, auto, auto, auto) { notices.push_back(key); };
  for (const Case& c : cases) {
    // Hiding and showing resets the panel, so one panel serves every case and LeftGoneMatch starts
    // out false again.
    object_->setActive(false);
    object_->setActive(true);
    notices.clear();
    // Before any status the screen does not know its match: nothing to leave.
    c.reply(*panel);
    EXPECT_FALSE(panel->LeftGoneMatch()) << c.what;
    panel->HandleGameStatus(status(1, kMe));
    ASSERT_TRUE(panel->IsPlayerTurn()) << c.what;
    log_.clear();
    c.reply(*panel);
    // The second identical reply checks that leaving happens once: there must still be one notice
    // and one log line.
    c.reply(*panel);
    EXPECT_TRUE(panel->LeftGoneMatch()) << c.what;
    EXPECT_EQ(notices, std::vector<std::string>{GamePanel::MatchGoneNotice}) << c.what;
    EXPECT_EQ(std::count_if(log_.entries().begin(), log_.entries().end(),
                            [](const auto& e) { return e.message.find("no longer exists on the server") != std::string::npos; }),
              1)
        << c.what;
    EXPECT_TRUE(panel->KeyboardLocked()) << c.what;
    // A status arriving after that changes nothing.
    panel->HandleGameStatus(status(3, kMe));
    // Turn 3 is newer than turn 1 and would normally be applied; the cached turn stays 1 because
    // the match has been left.
    EXPECT_EQ(panel->currentTurnCache, 1) << c.what;
  }
  links.showNotification = savedNotice;
}

TEST_F(GamePanelTest, ExposedLettersAreTypedLockedAndTheirKeysLeavePlay) {
  auto exposing = [](std::string text, const std::string& exposed) {
    // Puts an "exposedWord" list in front of "hints"; 10 is the length of "hints":[].
    text.replace(text.find(R"("hints":[])"), 10, R"("exposedWord":)" + letters(exposed) + R"(,"hints":[])");
    return text;
  };
  panel->HandleGameStatus(exposing(status(1, kMe), "ک"));
  EXPECT_EQ(word().GetCharactersList(), std::vector<std::string>{"ک"});
  ASSERT_NE(key("ک"), nullptr);
  EXPECT_TRUE(key("ک")->IsDeactivated);
  EXPECT_FALSE(key("ک")->KeyButton->interactable());
  // The player types after them and cannot delete them.
  type({"ت", "ا"});
  // Two letters were typed but three deletes follow. The first two remove ا and ت, and the third
  // meets the exposed ک, which must stay.
  word().Delete();
  word().Delete();
  word().Delete();
  EXPECT_EQ(word().GetCharactersList(), std::vector<std::string>{"ک"});
  panel->HandleGameStatus(exposing(status(2, "bot", {{"کتاب", "ک", "ک"}}), "ک"));
  // A new own turn starts from the exposed letters; their keys stay out of play.
  type({"ت"});
  // Now two letters are exposed. The ت typed during the bot's turn is gone from the word, which
  // holds exactly ک and ا, and its key can be pressed again.
  panel->HandleGameStatus(exposing(status(3, kMe, {{"کتاب", "ک", "ک"}}, {{"دریا", "", ""}}), "کا"));
  EXPECT_EQ(word().GetCharactersList(), (std::vector<std::string>{"ک", "ا"}));
  EXPECT_FALSE(key("ک")->KeyButton->interactable());
  EXPECT_FALSE(key("ا")->KeyButton->interactable());
  EXPECT_TRUE(key("ت")->KeyButton->interactable());
}

using Faces = std::vector<std::string>;

// My word lists its in-place letters in "chars" as well, while the opponent's lists there just the
// misplaced م. Either form must give the same faces, because a letter found in "pos" is green
// whatever "chars" says.
TEST_F(GamePanelTest, RowsAndKeysTakeTheColoursGreenOverYellow) {
  // "chars" with and without the letters in place read the same.
  panel->HandleGameStatus(status(3, kMe, {{"بتاک", "تا", "بتاک"}}, {{"کمان", "کا", "م"}}));
  ASSERT_EQ(panel->UserVirtualKeyboards.size(), 6u);
  ASSERT_EQ(panel->OpponentVirtualKeyboards.size(), 6u);
  EXPECT_EQ(userRow(0).characterPlaceholder->GetCharactersList(), (std::vector<std::string>{"ب", "ت", "ا", "ک"}));
  EXPECT_EQ(faces(userRow(0)), (Faces{"Hint", "Correct", "Correct", "Hint"}));
  EXPECT_FALSE(userRow(1).HasBeenFilled);
  // The opponent's newest word shows its colours once it has faded in.
  EXPECT_EQ(faces(opponentRow(0)), (Faces{"Default", "Default", "Default", "Default"}));
  // Long enough for the fade of the opponent's newest word to finish; its faces are set after
  // that.
  t.runFor(2.0);
  EXPECT_EQ(faces(opponentRow(0)), (Faces{"Correct", "Hint", "Correct", "Default"}));
  // The keyboard: yellow first, then green, so ک (yellow in mine, green in theirs) ends green.
  EXPECT_EQ(keyFace("ک"), "Correct");
  EXPECT_EQ(keyFace("ت"), "Correct");
  EXPECT_EQ(keyFace("ب"), "Hint");
  // م is coloured by the opponent's word alone, so the keyboard takes hints from both players'
  // rows.
  EXPECT_EQ(keyFace("م"), "Hint");
  EXPECT_EQ(keyFace("ن"), "Default");
  // The typed word waits in the player's next empty row.
  EXPECT_EQ(typedWordPosition(), userRow(1).transform().position());
}

// Follows the reveal through time: the tiles leave their row, come back, take their faces, and
// then the banner changes. The tiles are remembered by pointer, so the test can tell that the same
// ones return in the same child order.
TEST_F(GamePanelTest, ThePlayersNewestWordFliesOutInItsOrderThenTheOpponentBannerPlays) {
  panel->HandleGameStatus(status(1, kMe));
  EXPECT_EQ(banner(), "Turn-Player");
  panel->HandleGameStatus(status(2, "bot", {{"دریا", "ی", "یا"}}));
  VirtualKeyboard& row = userRow(0);
  EXPECT_EQ(faces(row), (Faces{"Default", "Default", "Default", "Default"}));  // no colours before the reveal
  const auto flying = tiles(row);
  ASSERT_EQ(flying.size(), 4u);
  engine::Transform* holder = row.GetPlaceholderTransform();
  // In flight the tiles hang under another parent, so the row's holder must get them back
  // afterwards.
  for (auto* tile : flying) EXPECT_NE(tile->gameObject().parent(), &holder->gameObject());
  // 0.1 s in: tiles 0 and 3 have left (growing), 1 and 2 wait their turn.
  t.runFor(0.1);
  EXPECT_GT(flying[0]->transform().localScale().x, 1.0f);
  EXPECT_GT(flying[3]->transform().localScale().x, 1.0f);
  EXPECT_FLOAT_EQ(flying[1]->transform().localScale().x, 1.0f);
  EXPECT_FLOAT_EQ(flying[2]->transform().localScale().x, 1.0f);
  EXPECT_EQ(count(played(), "Sfx - Reveal Word"), 1);
  EXPECT_EQ(banner(), "Turn-Player");  // the opponent's banner waits for the word
  // Covers the rest of the flight, the reveal and the start of the banner. For "دریا" with ی in
  // place and یا in the word, the faces are plain, plain, green, yellow.
  t.runFor(3.0);
  EXPECT_EQ(faces(row), (Faces{"Default", "Default", "Correct", "Hint"}));
  std::vector<CharRepresent*> back;
  for (auto& child : holder->gameObject().children()) back.push_back(child->getComponent<CharRepresent>());
  EXPECT_EQ(back, flying);  // home again, in their order
  EXPECT_EQ(banner(), "Turn-Opponent");
  EXPECT_EQ(count(played(), "Music - OpponentTurn"), 1);
  // The same status again neither refills nor re-animates the row.
  panel->HandleGameStatus(status(2, "bot", {{"دریا", "ی", "یا"}}));
  // The first reveal sound came within 0.1 s of its status, so 0.2 s is enough to catch a second
  // one.
  t.runFor(0.2);
  EXPECT_EQ(count(played(), "Sfx - Reveal Word"), 1);
}

TEST_F(GamePanelTest, TheOpponentsNewestWordFadesInFromTheLastTile) {
  panel->HandleGameStatus(status(2, "bot"));
  panel->HandleGameStatus(status(3, kMe, {}, {{"کمان", "ک", "کم"}}));
  const auto fading = tiles(opponentRow(0));
  ASSERT_EQ(fading.size(), 4u);
  // At 0.15 s the fade has reached indexes 3 and 2, the first two letters of the word, and index 0
  // is still invisible. So the tiles start one after another and not together.
  t.runFor(0.15);
  EXPECT_GT(fading[3]->BaseImage->alpha(), 0.0f);
  EXPECT_GT(fading[2]->BaseImage->alpha(), 0.0f);
  EXPECT_FLOAT_EQ(fading[0]->BaseImage->alpha(), 0.0f);
  t.runFor(1.5);
  for (auto* tile : fading) EXPECT_FLOAT_EQ(tile->BaseImage->alpha(), 1.0f);
  EXPECT_EQ(faces(opponentRow(0)), (Faces{"Correct", "Hint", "Default", "Default"}));
  // The player has no submitted word yet, so the next empty row is the first one.
  EXPECT_EQ(typedWordPosition(), userRow(0).transform().position());
}

TEST_F(GamePanelTest, AnEmptyWordFlashesTheOutlineRedOnce) {
  panel->HandleGameStatus(status(1, kMe));
  t.runFor(1.0);
  WordOutlineHandler& outline = *panel->wordOutlineHandler;
  EXPECT_EQ(outline.GetCurrentOutlineColor(), OutlineColors::Yellow);
  submit();
  t.runFor(0.1);
  // The clicks are 0.1 s apart. If the second one took the present red as the colour to go back
  // to, the outline would stay red after the flash.
  submit();  // within the first flash: ignored, so the flash still ends yellow
  EXPECT_EQ(outline.GetCurrentOutlineColor(), OutlineColors::Red);
  t.runFor(0.5);
  EXPECT_EQ(outline.GetCurrentOutlineColor(), OutlineColors::Yellow);
  // The flag is static and outlives the panel, so it must be cleared when the flash ends.
  EXPECT_FALSE(GamePanel::_isShowingError);
}

// The finished status keeps turn number 3, so the rule that drops a repeated turn must not apply
// to it: it has to be drawn. The fall from 3 health to 2 comes in three copies and may be reported
// once.
TEST_F(GamePanelTest, AFinishedStatusIsRedrawnButItsEffectsRunOnce) {
  panel->HandleGameStatus(status(3, kMe, {{"دریا", "", "ا"}}, {}, "2024-01-01T00:00:00Z", "g1", 3));
  const auto won = status(3, nullptr, {{"دریا", "", "ا"}, {"کتاب", "کتاب", "کتاب"}}, {}, "2024-01-01T00:00:00Z", "g1", 2);
  panel->HandleGameStatus(won);
  panel->HandleGameStatus(won);
  panel->HandleGameStatus(won);
  EXPECT_TRUE(panel->GameFinished());
  EXPECT_FALSE(panel->IsPlayerTurn());
  EXPECT_EQ(count(analyticStatuses(), "Lostlife"), 1);
  EXPECT_EQ(faces(userRow(1)), (Faces{"Correct", "Correct", "Correct", "Correct"}));
  // A turn user is set here, yet the match counts as finished, because the opponent's word has all
  // its letters in place.
  EXPECT_TRUE(Panels::IsGameFinished(*json::read<GameStatus>(status(5, "bot", {}, {{"کتاب", "کتاب", ""}}))));
}

TEST_F(GamePanelTest, StatusesAndEndsOfAnotherMatchAreIgnored) {
  panel->HandleGameStatus(status(1, kMe));
  // Turn 2 would be applied if it belonged to this match, so the id is the one reason to ignore
  // it.
  panel->HandleGameStatus(status(2, "bot", {}, {}, "2024-01-01T00:00:00Z", "other"));
  EXPECT_EQ(panel->currentTurnCache, 1);
  panel->OnEndGame(SocketIO3Response{200, "EndGame", R"({"gameId":"other","winners":[],"losers":[]})"});
  EXPECT_FALSE(panel->MatchEnded());
}

TEST_F(GamePanelTest, TheTimerCountsFromTheTurnsStartDate) {
  // 10.9 s ago with a 30 s turn: 30 - 10 = 20.
  t.clock().setUtc(*json::parseDateTime("2024-01-01T00:00:10.900Z"));
  // The fraction is cut off, not rounded: 10.9 s count as 10. Rounding would leave 19.
  panel->HandleGameStatus(status(1, kMe));
  EXPECT_FLOAT_EQ(timeLeft(), 20.0f);
  EXPECT_FLOAT_EQ(GameTimer::TotalTurnTime, 30.0f);
  EXPECT_EQ(timer->currentUserType, UserType::MainPlayer);
  t.runFor(5.0);
  EXPECT_NEAR(timeLeft(), 15.0f, 0.05f);

  // Whole seconds spent in the background within one turn come off the
  // timer; a pause across a turn change takes nothing off.
  panel->HandleGameStatus(status(2, "bot", {}, {}, "2024-01-01T00:00:10.900Z"));
  EXPECT_EQ(timer->currentUserType, UserType::Opponent);
  t.runFor(1.0);
  const float before = timeLeft();
  t.engine().setPaused(true);
  t.clock().advance(4.5);
  t.engine().setPaused(false);
  // 4.5 s in the background take off 4, as the half second is cut. The tolerance covers the steps
  // around the pause.
  EXPECT_NEAR(timeLeft(), before - 4.0f, 0.05f);
  t.engine().setPaused(true);
  // The new turn arrives while the app is paused. Its time is already worked out from its start
  // date, so taking the pause off on resume would count that time twice.
  panel->HandleGameStatus(status(3, kMe, {}, {}, "2024-01-01T00:00:10.900Z"));
  const float fresh = timeLeft();
  t.clock().advance(9.0);
  t.engine().setPaused(false);
  EXPECT_FLOAT_EQ(timeLeft(), fresh);

  // A turn that began long ago has no time left.
  panel->HandleGameStatus(status(4, "bot", {}, {}, "2023-12-31T23:00:00Z"));
  t.step();
  // The turn began more than an hour earlier, so 30 s minus the time spent is far below zero; the
  // timer stops at 0 and does not go negative.
  EXPECT_FLOAT_EQ(timeLeft(), 0.0f);
}

// The clock is set 27 s into a 30 s turn, which leaves 3 s, so the automatic submission in the
// last 1.5 s is close at hand. The submit sound is counted as the sign of a submission.
TEST_F(GamePanelTest, OneSubmissionPerTurnByButtonOrAutoSubmit) {
  t.clock().setUtc(*json::parseDateTime("2024-01-01T00:00:27Z"));
  panel->HandleGameStatus(status(1, kMe));
  type({"ک", "ت", "ت", "ا", "ب"});
  // Five keys are pressed: the second ت is refused as a repeat, and the other four fill the word.
  EXPECT_EQ(word().GetCharactersList(), (std::vector<std::string>{"ک", "ت", "ا", "ب"}));  // no repeat, at most 4
  submit();
  EXPECT_TRUE(keyboard().wordSent());
  EXPECT_TRUE(panel->KeyboardLocked());
  submit();
  t.runFor(2.0);  // the last seconds pass: the auto-submit is disarmed
  // After 2 s there is 1 s left, which is inside the last 1.5 s. One sound shows that neither the
  // second click nor the timer sent the word again.
  EXPECT_EQ(count(played(), "Sfx - Submit Button"), 1);

  // The next own turn: the typed word is auto-submitted once in its last 1.5 s.
  t.clock().setUtc(*json::parseDateTime("2024-01-01T00:01:00Z"));
  panel->HandleGameStatus(status(3, kMe, {}, {}, "2024-01-01T00:00:33Z"));
  EXPECT_FALSE(panel->KeyboardLocked());
  EXPECT_TRUE(word().GetCharactersList().empty());
  type({"د", "ر", "ی", "ا"});
  // The turn began at 00:33 and it is 01:00, so 3 s are left again. After 0.5 s that is 2.5 s, too
  // early for the auto-submit; 1.5 s later it is 1.0 s, and the word has gone out.
  t.runFor(0.5);
  EXPECT_EQ(count(played(), "Sfx - Submit Button"), 1);
  t.runFor(1.5);
  EXPECT_EQ(count(played(), "Sfx - Submit Button"), 2);
  t.runFor(2.0);
  // The time has run out by now, and the end of the turn adds no further submission.
  EXPECT_EQ(count(played(), "Sfx - Submit Button"), 2);
}

TEST_F(GamePanelTest, TheFirstValidEndFreezesTheMatchAndOpensTheResultsOnce3sLater) {
  panel->HandleGameStatus(status(1, kMe));
  int ends = 0;
  // The handler holds a reference to the local `ends`, and OnMatchEnded is static, so the
  // connection has to be cut before the test returns.
  auto connection = GamePanel::OnMatchEnded += [&](const GameResult&) { ++ends; };
  // Three ends that must not count: a failed request although its body names this match, a body
  // that is no JSON, and a blank one. None of them may lock the keyboard.
  panel->OnEndGame(RestResponse(500, "game_has_ended", R"({"gameId":"g1"})"));
  panel->OnEndGame(RestResponse(200, "game_has_ended", "not json"));
  panel->OnEndGame(SocketIO3Response{200, "EndGame", "  "});
  EXPECT_FALSE(panel->MatchEnded());
  EXPECT_FALSE(panel->KeyboardLocked());
  const std::string result = R"({"gameId":"g1","winners":[{"userId":"me"}],"losers":[{"userId":"bot"}]})";
  panel->OnEndGame(SocketIO3Response{200, "EndGame", result});
  // The same end over the other channel. It must neither replay the sound nor start a second wait
  // for the results.
  panel->OnEndGame(RestResponse(200, "game_has_ended", result));
  EXPECT_TRUE(panel->MatchEnded());
  EXPECT_TRUE(panel->KeyboardLocked());
  EXPECT_EQ(timer->counter->CounterCurrentState, OtherClient::CounterState::Pause);
  // It was the player's turn, so the end itself switches the timer's user type.
  EXPECT_EQ(timer->currentUserType, UserType::Opponent);
  EXPECT_FALSE(panel->deleteLetterButton->interactable());
  EXPECT_EQ(count(played(), "Sfx - Finding Word"), 1);
  // A status arriving after the end changes nothing.
  panel->HandleGameStatus(status(2, "bot", {{"دریا", "", "ا"}}));
  EXPECT_FALSE(userRow(0).HasBeenFilled);
  // The wait is bracketed: no event at 2.9 s, one at 3.1 s, and still one 5 s later.
  t.runFor(2.9);
  EXPECT_EQ(ends, 0);
  t.runFor(0.2);
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(keyboard().submitWordButton->gameObject().activeSelf());
  t.runFor(5.0);
  EXPECT_EQ(ends, 1);
  connection.disconnect();
}

// The player has the odd turns here, so turn 7 is the fourth one and belongs to row index 3. With
// three words that row is empty and can take the mark; with four it holds the last word, which
// must not be overwritten. With 1 health left, the loss has another cause and is not marked.
TEST_F(GamePanelTest, ALossByHealthMarksThePlayersRowOfThatTurnWhenItIsEmpty) {
  struct Case {
    int myHealth;     // in the result
    int wordsBefore;  // the player's words in the last status (turn 7)
    bool marked;      // row 3 shows the loss mark
  };
  const std::vector<Word> played{{"دریا", "", ""}, {"کتاب", "", ""}, {"بردم", "", ""}, {"ماند", "", ""}};
  for (const Case c : {Case{0, 3, true}, Case{1, 3, false}, Case{0, 4, false}}) {
    SCOPED_TRACE(fmt::format("health {} words {}", c.myHealth, c.wordsBefore));
    object_->setActive(false);
    object_->setActive(true);
    const std::vector<Word> mine(played.begin(), played.begin() + c.wordsBefore);
    // This status gives the player 3 health, so the 0 that leads to the mark can come from the
    // result alone.
    panel->HandleGameStatus(status(7, kMe, mine, {{"کمان", "", ""}}));
    panel->OnEndGame(SocketIO3Response{
        200, "EndGame",
        fmt::format(R"({{"gameId":"g1","winners":[{{"userId":"bot"}}],"losers":[{{"userId":"me","health":{}}}]}})",
                    c.myHealth)});
    ASSERT_TRUE(panel->MatchEnded());
    const auto letters = userRow(3).characterPlaceholder->GetCharactersList();
    if (c.marked) {
      EXPECT_EQ(letters, (std::vector<std::string>{"!", "!", "!", "!"}));
    } else {
      EXPECT_NE(letters, (std::vector<std::string>{"!", "!", "!", "!"}));
    }
  }
}

// The end is accepted at once and the results are due after 3 s. The panel is hidden at 1 s and
// time runs on to 4 s, so a wait that survived the hiding would have raised the event by then.
TEST_F(GamePanelTest, HidingBeforeTheResultsCancelsThem) {
  panel->HandleGameStatus(status(1, kMe));
  int ends = 0;
  auto connection = GamePanel::OnMatchEnded += [&](const GameResult&) { ++ends; };
  panel->OnEndGame(RestResponse(200, "end_game", R"({"gameId":"g1","winners":[],"losers":[]})"));
  t.runFor(1.0);
  object_->setActive(false);
  t.runFor(3.0);
  EXPECT_EQ(ends, 0);
  connection.disconnect();
}

// P1 or P2 tells whether the player moved first, worked out from the turn: AI_7 holds turn 3, an
// odd one, so AI_7 began and the player is P2. The last letter is B for the ids AI_7 and FAKU_1,
// but P for "bot". The difficulty mode sends no event.
TEST_F(GamePanelTest, MatchEventsNameWhoMovedFirstTheOpponentTheModeAndTheTurn) {
  struct Case {
    GameMode mode;
    const char* opponent;
    const char* turnUser;
    int turn;
    const char* status;
    const char* expected;  // the logged event, or nullptr for none
  };
  const Case cases[] = {
      {GameMode::PVP_TURN_BASE, "bot", kMe, 1, "STARTED Game",
       "Design event: Games:P1VP:STARTED Game:InGameReward_Normal_7days:Turn1"},
      {GameMode::PVP_TURN_BASE_KNOCKOUT_CUP, "AI_7", "AI_7", 3, "STARTED Turn",
       "Design event: Games:P2VB:STARTED Turn:RealReward_Knockout_7days:Turn3"},
      {GameMode::Third_GamePlay_Tutorial, "FAKU_1", kMe, 7, "FINISHED Turn",
       "Design event: Games:P1VB:FINISHED Turn:Third_Tutorial:Turn7 (7)"},
      {GameMode::PVP_DIFFICULTY_FREE, "bot", kMe, 1, "STARTED Game", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.status);
    log_.clear();
    GamePanel::CurrentGameType = c.mode;
    std::string text = status(c.turn, c.turnUser);
    const std::string opponent = fmt::format("\"{}\"", c.opponent);
    // The quotes make sure that just whole ids are replaced. The search goes on behind the
    // inserted text; otherwise the cases whose opponent is "bot" itself would find the same place
    // forever.
    for (std::size_t at = text.find("\"bot\""); at != std::string::npos;
         at = text.find("\"bot\"", at + opponent.size())) {
      text.replace(at, 5, opponent);
    }
    const auto game = json::read<GameStatus>(text);
    ASSERT_TRUE(game);
    GamePanel::SendAnalytic(&*game, c.status);
    if (c.expected) {
      EXPECT_TRUE(log_.contains(c.expected));
    } else {
      EXPECT_TRUE(analyticStatuses().empty());
    }
  }
  // The mode is static, so it is put back for the tests that follow.
  GamePanel::CurrentGameType = GameMode::PVP_TURN_BASE;
  // Before any status is recorded, an event about the last status sends nothing.
  log_.clear();
  // A null status stands for the last recorded one. None was recorded here, so the event has to be
  // dropped without reading from an empty record.
  GamePanel::SendAnalytic(nullptr, "Power-Remove-COMMON");
  EXPECT_TRUE(analyticStatuses().empty());
}

TEST_F(GamePanelTest, OnboardingEventsCarryTheCoinBalanceAndTheTutorialEndsSendTheirs) {
  using ServerAndData::UserData;
  // UserShop is static and optional. It is saved, cleared to show that a missing shop gives a
  // balance of 0, and restored at the end.
  const auto saved = UserData::UserShop;
  UserData::UserShop.reset();
  GamePanel::SendFTUEAnalytic(1, "Start", 0);
  EXPECT_TRUE(log_.contains("Design event: FTUE:1:Start:0"));
  UserShop shop;
  shop.coin = 250;
  UserData::UserShop = shop;
  GamePanel::SendFTUEAnalytic(9, "Shop Enter", 0);
  EXPECT_TRUE(log_.contains("Design event: FTUE:9:Shop Enter:250"));
  // A value of 0 adds no bracket to the logged line, whereas the 3 below is logged as "(3)".
  EXPECT_FALSE(log_.contains("Design event: FTUE:9:Shop Enter:250 ("));
  GamePanel::SendFTUEAnalytic(1, "Second Submit", 3);
  EXPECT_TRUE(log_.contains("Design event: FTUE:1:Second Submit:250 (3)"));

  Managers::GameManager::ChangeActiveGameMode(GameMode::First_GamePlay_TUTORIAL);
  // The panel is shown anew after the change of mode, so that the match starts as a tutorial
  // match. Its end is then expected to send the tutorial's own event with the 250 coins.
  object_->setActive(false);
  object_->setActive(true);
  panel->HandleGameStatus(status(1, kMe));
  panel->OnEndGame(SocketIO3Response{200, "EndGame", R"({"gameId":"g1","winners":[],"losers":[]})"});
  EXPECT_TRUE(log_.contains("Design event: FTUE:2:First Game Won:250"));
  Managers::GameManager::ChangeActiveGameMode(GameMode::PVP_TURN_BASE);
  GamePanel::CurrentGameType = GameMode::PVP_TURN_BASE;
  UserData::UserShop = saved;
}

// A plain TEST, as the names come from static functions and need no panel.
TEST(GamePanelPowerUpNames, EachAbilityHasItsWordAndOthersAreRefused) {
  EXPECT_EQ(GamePanel::GetPowerUpEventName(PowerUpAbility::KEY_LIMITER), "Remove");
  EXPECT_EQ(GamePanel::GetPowerUpEventName(PowerUpAbility::SUBMIT_TIME_INCREASE), "Time");
  EXPECT_EQ(GamePanel::GetPowerUpEventName(PowerUpAbility::HEAL), "Life");
  EXPECT_EQ(GamePanel::GetPowerUpEventName(PowerUpAbility::HIDE_WORD), "Hide");
  EXPECT_EQ(GamePanel::GetPowerUpEventName(PowerUpValue(PowerUpAbility::KEY_LIMITER, PowerUpRarity::COMMON)),
            "Remove-COMMON");
  EXPECT_EQ(GamePanel::GetPowerUpEventName(PowerUpValue(PowerUpAbility::HIDE_WORD, PowerUpRarity::LEGENDARY)),
            "Hide-LEGENDARY");
  // The cast makes a value that no ability has. It must throw, so that an unknown ability cannot
  // slip into the analytics under a wrong name; the overload with a rarity behaves the same way.
  EXPECT_THROW(GamePanel::GetPowerUpEventName(static_cast<PowerUpAbility>(9)), std::out_of_range);
  EXPECT_THROW(GamePanel::GetPowerUpEventName(PowerUpValue(static_cast<PowerUpAbility>(9), PowerUpRarity::RARE)),
               std::out_of_range);
}

// The handlers are connected, and the keys written in the JSON, in the reverse of the expected
// order. Neither can produce the result by chance, so the order must come from the dispatcher. The
// status goes first and the end last.
TEST_F(GamePanelTest, TheBatchedReplyIsDispatchedInTableOrder) {
  object_->setActive(false);  // the panel's own handlers are off: only the order is watched
  std::vector<std::string> order;
  // The returned handler copies `name` but refers to `order`, so the connections are cut at the
  // end, before `order` goes away.
  auto watch = [&order](const char* name) { return [&order, name](const RestResponse&) { order.push_back(name); }; };
  auto c1 = RestHandler::GameHasEnded() += watch("end");
  auto c2 = RestHandler::GetLatestCastedEmoji() += watch("emoji");
  auto c3 = RestHandler::GetUserPowerUp() += watch("own");
  auto c4 = RestHandler::GetOpponentUsedPowerUps() += watch("opponent");
  auto c5 = RestHandler::GameCurrentStatus() += watch("status");
  // The inner "response" is a string that holds JSON, not an object. This one envelope is used for
  // each entry through {0}.
  const std::string env = R"({"statusCode":200,"eventName":"x","response":"{}"})";
  Panels::DispatchGamePlayMassiveData(RestResponse(
      200, "game_play_massive_data",
      fmt::format(R"({{"game_has_ended":{0},"get_latest_casted_emoji":{0},"get_user_power_up":{0},)"
                  R"("get_opponent_used_power_ups":{0},"game_current_status":{0},"other":1}})",
                  env)));
  // Five calls for six keys: "other" has no handler and is passed over.
  EXPECT_EQ(order, (std::vector<std::string>{"status", "opponent", "own", "emoji", "end"}));
  order.clear();
  // An entry that is null is skipped, and the entry beside it is still dispatched. A reply that is
  // an array and no object dispatches nothing.
  Panels::DispatchGamePlayMassiveData(
      RestResponse(200, "game_play_massive_data", fmt::format(R"({{"game_current_status":{},"get_latest_casted_emoji":null}})", env)));
  EXPECT_EQ(order, (std::vector<std::string>{"status"}));
  order.clear();
  Panels::DispatchGamePlayMassiveData(RestResponse(200, "game_play_massive_data", "[1]"));
  EXPECT_TRUE(order.empty());
  for (auto* c : {&c1, &c2, &c3, &c4, &c5}) c->disconnect();
}

TEST_F(GamePanelTest, HidingTheScreenStopsItsHandlersAndRaisesTheEvent) {
  int disabled = 0;
  auto connection = GamePanel::OnGamePanelDisabled += [&] { ++disabled; };
  // Requests the poll tried to send (no transport is connected here: each
  // REST attempt is logged as refused; the socket is not open, so nothing is
  // asked there).
  auto& links = Modules::Network::Common::GameLinks::Get();
  const auto savedType = links.connectionType;
  links.connectionType = [] { return ConnectionType::RestAndSocket; };
  // Counts the log lines that name either request, so the poll shows up whichever channel it
  // tries.
  auto attempts = [this] {
    int n = 0;
    for (const auto& entry : log_.entries()) {
      if (entry.message.find("'game_play_massive_data'") != std::string::npos ||
          entry.message.find("'GameCurrentStatus'") != std::string::npos) {
        ++n;
      }
    }
    return n;
  };
  t.runFor(1.7);
  EXPECT_GE(attempts(), 2);  // two polls
  // Hidden while the player's newest word is in flight.
  panel->HandleGameStatus(status(1, kMe));
  panel->HandleGameStatus(status(2, "bot", {{"دریا", "ی", "یا"}}));
  // 0.2 s in, the tiles are away from their row and the opponent's banner is still waiting. Hiding
  // now has to clean up both.
  t.runFor(0.2);
  object_->setActive(false);
  EXPECT_EQ(disabled, 1);
  EXPECT_TRUE(panel->UserVirtualKeyboards.empty());
  EXPECT_TRUE(panel->userSubmittedWordsSection->gameObject().children().empty());
  // Tiles in flight are no children of their row, so clearing the rows alone would leave them
  // behind here, beside the four letter slots.
  EXPECT_EQ(panel->wordPlaceholderTransforms[0]->gameObject().parent()->children().size(), 4u);  // the slots only
  const int before = attempts();
  t.runFor(3.0);
  EXPECT_EQ(banner(), "Turn-Player");  // the waiting banner went with the screen
  EXPECT_EQ(attempts(), before);       // nothing is sent once hidden
  // Raises the REST event directly. The panel has to be unsubscribed while hidden; if it still
  // listened, turn 3 would replace the cached turn 2.
  RestHandler::GameCurrentStatus()(RestResponse(200, "game_current_status", status(3, kMe)));
  EXPECT_EQ(panel->currentTurnCache, 2);
  connection.disconnect();
  links.connectionType = savedType;

  // Shown again for the next match: six fresh rows per player.
  object_->setActive(true);
  // Exactly six: rows left over from the hidden match would make the count higher.
  EXPECT_EQ(panel->userSubmittedWordsSection->gameObject().children().size(), 6u);
  EXPECT_EQ(panel->opponentSubmittedWordsSection->gameObject().children().size(), 6u);
  EXPECT_FALSE(userRow(0).HasBeenFilled);
}

}  // namespace
