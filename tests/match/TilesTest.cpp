/*
 * Checks how submitted-word rows, the typed word and the keyboard's keys show letters and their
 * states. Rows extends the keyboard fixture with makeRow, which builds a row from a tile, and
 * faces, which reads the state of each tile from its sprite name. Its tests fill a row through
 * TypeWord and then look at faces, letters or clouds, or render the screen and sample pixels. The
 * last test works on the typed word itself and follows its reveal through the sounds played.
 */
#include "KeyboardFixture.h"

#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Widgets.h"
#include "match/tiles/ReplayRowWidgets.h"

using matchtest::KeyboardFixture;
using Strings = std::vector<std::string>;

namespace {

struct Rows : KeyboardFixture {
  VirtualKeyboard& makeRow() {
    // Lives until the function returns, so it spans the making of both the tile and the row.
    engine::Engine::LifecycleBatch batch(t.engine());
    // A submitted row's tiles, as the match screen makes them (the typed
    // word's tiles wear the typed face instead).
    engine::GameObject& tile = createLetterTile(*widgets.templates, "RowTile", {90, 100}).gameObject();
    return createReplayRow(root(), "Row", tile);
  }
  static Strings faces(const VirtualKeyboard& row) {
    Strings out;
    for (const auto& cap : row.characterPlaceholder->KeyCaps) {
      // Cuts off the five characters of "Tile-", so "Tile-Correct" reads as "Correct". A tile
      // without a sprite gives an empty string.
      out.push_back(cap->BaseImage->sprite() ? cap->BaseImage->sprite()->name.substr(5) : "");
    }
    return out;
  }
};

}  // namespace

TEST_F(Rows, AWordShowsItsColoursAtOnceOrByItsRevealAnimation) {
  auto& row = makeRow();
  // The lists are the letters, those in their place, and those contained in the word. 'ب' is in
  // both of the last two, and the row must drop it from Hints because it is already correct.
  SubmittedWord w{{"ب", "ت", "س", "ل"}, {"ب"}, {"ب", "ت"}};
  row.TypeWord(w, true, false);  // the newest word of the player whose turn just ended
  EXPECT_TRUE(row.HasBeenFilled);
  EXPECT_EQ(row.Hints, Strings{"ت"});
  EXPECT_EQ(row.Corrects, Strings{"ب"});
  // The second argument, true here, holds the colours back until PlayKeyColorAnimations is called.
  EXPECT_EQ(faces(row), (Strings{"Default", "Default", "Default", "Default"}));
  row.PlayKeyColorAnimations();
  EXPECT_EQ(faces(row), (Strings{"Correct", "Default", "Default", "Default"}));  // in position order
  t.runFor(0.2);
  EXPECT_EQ(faces(row), (Strings{"Correct", "Hint", "Default", "Default"}));

  auto& other = makeRow();
  SubmittedWord w2{{"ب", "ت", "س", "ل"}, {"ب"}, {"ب", "ت"}};
  // With false there is nothing to wait for: the same word is coloured within the call.
  other.TypeWord(w2, false, false);
  EXPECT_EQ(faces(other), (Strings{"Correct", "Hint", "Default", "Default"}));
  SubmittedWord again{{"ا", "م", "ک", "ه"}, {}, {}};
  other.TypeWord(again, false, true);  // a row fills once
  EXPECT_EQ(other.characterPlaceholder->GetCharactersList(), (Strings{"ب", "ت", "س", "ل"}));
}

// Drawn, a submitted word's tiles and the keyboard's keys show their state:
// green for a letter in its place, yellow for one elsewhere in the word, the
// plain tile colour for the rest.
TEST_F(Rows, SubmittedTilesAndTheirKeysAreDrawnInTheirStateColours) {
  engine::ui::Canvas& screen = engine::ui::Canvas::createRoot("Screen");
  // The row is drawn only as part of a canvas, so the fixture's root is hung under one and
  // stretched over it.
  root().setParent(&screen.gameObject());
  root().transform().stretch();
  auto& row = makeRow();
  SubmittedWord w{{"ب", "ت", "س", "ل"}, {"ب"}, {"ت"}};
  row.TypeWord(w, false, false);
  keyboard().CreateKeyboardKeys(League::WOOD, matchtest::kWordLetters);
  // Takes the hints first and the correct letters second, the reverse of the order in
  // SubmittedWord.
  keyboard().SetKeyColors({"ت"}, {"ب"});
  t.step();
  engine::render::Renderer renderer(540, 960);
  renderer.renderScreen(t.engine());
  // A point of the tile's face clear of its letter and of the sprite's name.
  auto faceColour = [&](const CharRepresent& tile) {
    // A fifth of the width and a quarter of the height into the tile: for a 100x100 tile at (10,
    // 20), pixel (30, 45).
    const auto r = renderer.toPixels(tile.transform().worldRect());
    return renderer.bitmap().pixel(static_cast<int>(r.x + r.width * 0.2), static_cast<int>(r.y + r.height * 0.25));
  };
  // The three tests exclude one another. Yellow needs red above 200, where green cannot exceed it
  // by more than 60 within 255, and plain needs the high blue that yellow forbids.
  auto isGreen = [](engine::render::Rgba p) { return p.g > p.r + 60 && p.g > p.b + 60; };
  auto isYellow = [](engine::render::Rgba p) { return p.r > 200 && p.g > 160 && p.b < 110; };
  auto isPlain = [](engine::render::Rgba p) { return p.r > 220 && p.g > 220 && p.b > 200; };
  const auto& tiles = row.characterPlaceholder->KeyCaps;
  ASSERT_EQ(tiles.size(), 4u);
  EXPECT_TRUE(isGreen(faceColour(*tiles[0])));
  EXPECT_TRUE(isYellow(faceColour(*tiles[1])));
  EXPECT_TRUE(isPlain(faceColour(*tiles[2])));
  // key may return null, so all three are checked before they are dereferenced.
  ASSERT_TRUE(key("ب") && key("ت") && key("س"));
  EXPECT_TRUE(isGreen(faceColour(*key("ب")->charRepresent)));
  EXPECT_TRUE(isYellow(faceColour(*key("ت")->charRepresent)));
  EXPECT_TRUE(isPlain(faceColour(*key("س")->charRepresent)));
}

// A row's tiles are made with it, hidden; its word shows on those same
// tiles, none made twice.
TEST_F(Rows, ARowsWordShowsOnTheTilesMadeWithTheRow) {
  auto& row = makeRow();
  const engine::GameObject& holder = row.characterPlaceholder->gameObject();
  ASSERT_EQ(holder.childCount(), 4u);
  // Keeps the addresses, so that the same objects can be recognised after the word is typed; equal
  // counts alone would not reveal tiles that were replaced.
  std::vector<const engine::GameObject*> made;
  for (const auto& tile : holder.children()) {
    EXPECT_FALSE(tile->activeSelf());
    made.push_back(tile.get());
  }
  SubmittedWord w{{"ب", "ت", "س", "ل"}, {"ب"}, {"ت"}};
  row.TypeWord(w, false, false);
  t.step();
  ASSERT_EQ(holder.childCount(), 4u);
  Strings letters;
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(holder.child(i), made[i]);
    EXPECT_TRUE(holder.child(i)->activeInHierarchy());
  }
  for (const auto& cap : row.characterPlaceholder->KeyCaps) letters.push_back(cap->charText->text());
  EXPECT_EQ(letters, (Strings{"ب", "ت", "س", "ل"}));
  EXPECT_EQ(faces(row), (Strings{"Correct", "Hint", "Default", "Default"}));
}

TEST_F(Rows, AHiddenWordIsBlankUnderCloudsColouredByPosition) {
  auto& row = makeRow();
  // A hidden word gives positions instead of letters: "2" marks the third tile correct and "0" the
  // first as a hint.
  SubmittedWord w{{"0", "1", "2", "3"}, {"2"}, {"0"}};
  row.TypeWord(w, true, false);
  EXPECT_TRUE(row.isHidden);
  // Coloured within the call, although the second argument is true, which holds back the colours
  // of a readable word.
  EXPECT_EQ(faces(row), (Strings{"Hint", "Default", "Correct", "Default"}));
  EXPECT_EQ(row.characterPlaceholder->GetCharactersList(), (Strings{" ", " ", " ", " "}));
  // A blank does not count as a letter, so a hidden row is shown but not reported as filled.
  EXPECT_FALSE(row.characterPlaceholder->IsFilled());
  auto& clouds = *row.invisibleSubmitCloudHandler;
  EXPECT_TRUE(clouds.isEnabled);
  EXPECT_TRUE(clouds.clouds[3]->gameObject().activeSelf());
  EXPECT_EQ(clouds.clouds[3]->transform().localScale().x, 1.0f);  // at once: not the owner's turn
}

TEST_F(Rows, AnAbsentLetterShowsAnEmptyFadedTile) {
  auto& row = makeRow();
  // "!" is a marker and is never drawn: the tile gets empty text, its own face and an alpha of
  // 0.4.
  SubmittedWord lost{{"!", "!", "!", "!"}, {}, {}};
  row.TypeWord(lost, true, true);
  for (const auto& cap : row.characterPlaceholder->KeyCaps) {
    EXPECT_EQ(cap->charText->text(), "");
    EXPECT_EQ(cap->BaseImage->sprite()->name, "Tile-Absent");
    EXPECT_FLOAT_EQ(cap->BaseImage->alpha(), 0.4f);
  }
}

TEST_F(KeyboardFixture, RevealsPlayOneAfterAnotherWithTheirSounds) {
  t.step();
  word().Insert(Strings{"س", "ل", "ا", "م"});
  // Each tile gets a reveal of a single frame, which ends at once, so the times below measure only
  // the gap between one tile and the next.
  for (auto& cap : word().KeyCaps) {
    auto& host = engine::GameObject::create("Reveal", &cap->gameObject());
    auto& image = engine::ui::createImage(host, "Image");
    auto& anim = host.addComponent<GridAnimationLoader>();
    anim.spriteSheet = engine::ui::Texture("Reveal", 20, 20);
    anim.columns = anim.rows = 1;
    anim.totalFrames = 1;
    anim.uiImage = image;
    // Only the hint animation is set, which is why the correct letter makes no sound.
    cap->HintAnimation = anim;
  }
  // The correct letter has no animation: it turns green silently.
  engine::AudioPlayLog::current().clear();
  // Hints come first, then the correct letter. 'س' is revealed in the call, 'ل' within 0.16 s and
  // 'م' within 0.32 s; the unmarked 'ا' between them takes up no turn.
  word().SetKeyColorsByAnimation({"ل", "م"}, {"س"});
  EXPECT_EQ(sounds(), Strings{});  // 'س' first, silently
  t.runFor(0.16);
  EXPECT_EQ(sounds(), Strings{"sfx_yellowkey"});
  t.runFor(0.16);
  EXPECT_EQ(sounds(), (Strings{"sfx_yellowkey", "sfx_yellowkey"}));
  // Positions work here as well as letters: "2" colours the third tile as a hint and "0" the first
  // as correct.
  word().SetKeyColors({"2"}, {"0"});
  EXPECT_EQ(word().KeyCaps[2]->BaseImage->sprite()->name, "Tile-Hint");
  EXPECT_EQ(word().KeyCaps[0]->BaseImage->sprite()->name, "Tile-Correct");
}
