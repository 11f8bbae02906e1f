/*
 * Drives the grid, shader and packed-JSON sprite-sheet players, and the looper that restarts the
 * grid one, on a stepped test engine. The grid tests get a player and its image from makeSheet,
 * read the frame on screen through shownFrame, and use record to turn a run into a list of frame
 * changes with their times. Failures are read from the log, so a LogCapture must be alive before
 * the call that is expected to write to it. Timings are checked with a small margin, because a
 * change can be seen only after a step.
 */
#include "engine/core/Log.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/Shader.h"
#include "engine/ui/Widgets.h"
#include "match/animation/AnimationLoader.h"
#include "match/animation/GridAnimationLoader.h"
#include "match/animation/GridAnimationLooper.h"
#include "match/animation/SpriteSheetAnimator.h"

#include <gtest/gtest.h>

#include <vector>

using engine::GameObject;
using engine::testing::TestEngine;
namespace ui = engine::ui;

namespace {

// Holds references only and owns nothing; the object, loader and image must still exist when a
// test uses them.
struct Sheet {
  GameObject& host;
  GridAnimationLoader& loader;
  ui::Image& image;
};

// A loader on its own object drawing on a child image.
Sheet makeSheet(const ui::Texture& texture, int columns, int rows, int frames, float rate = 10) {
  // The image has its own child object because the loader hides it at the end of a play. The host
  // stays active, so the loader can be played again.
  GameObject& host = GameObject::create("Effect");
  ui::Image& image = ui::createImage(host, "Image");
  auto& loader = host.addComponent<GridAnimationLoader>();
  loader.spriteSheet = texture;
  loader.uiImage = image;
  loader.columns = columns;
  loader.rows = rows;
  // May disagree with the grid on purpose: tests pass 15 for a 4x3 sheet, or 0, to see how loading
  // reacts.
  loader.totalFrames = frames;
  // The default rate of 10 gives 0.1 s a frame, and the times expected in the grid tests are built
  // on that.
  loader.frameRate = rate;
  return {host, loader, image};
}

// The frame index of the sprite an image shows ("<texture>_<i>"), or -1.
int shownFrame(const ui::Image& image) {
  // No real frame has a negative index, so -1 cannot be mistaken for one.
  if (!image.sprite()) return -1;
  const std::string& name = image.sprite()->name;
  // The last underscore counts, so a texture name may hold others: "Burst_11" gives 11. Without
  // any underscore npos + 1 wraps to 0 and the whole name goes to stoi, which throws if it does
  // not begin with a number.
  return std::stoi(name.substr(name.rfind('_') + 1));
}

// Runs frames and records each frame change with the time it happened.
std::vector<std::pair<int, double>> record(TestEngine& t, const ui::Image& image, double seconds) {
  std::vector<std::pair<int, double>> changes;
  int last = shownFrame(image);
  // The first entry is the frame already on screen at the call, so a run through 12 frames yields
  // 12 entries, not 11.
  changes.emplace_back(last, t.time().time);
  const double end = t.time().time + seconds;
  while (t.time().time < end) {
    t.step();
    // The image is read once per step, so a frame shorter than a step would go unrecorded. Hiding
    // the image adds no entry as long as its sprite stays set.
    if (int now = shownFrame(image); now != last) {
      changes.emplace_back(now, t.time().time);
      last = now;
    }
  }
  return changes;
}

}  // namespace

TEST(GridAnimationLoader, CutsFramesTopLeftFirstAndClipsCellsAtTheEdges) {
  TestEngine t;
  ui::Texture texture("Clip", 100, 50);
  auto s = makeSheet(texture, 3, 2, 6);
  // Called directly, with no engine step before it: the cut does not wait for the start hook.
  s.loader.Initialize();
  const auto& frames = *s.loader.sprites();
  ASSERT_EQ(frames.size(), 6u);
  // The 100x50 sheet in a 3x2 grid has cells 33.33 wide and 25 high. Rectangles count y from the
  // bottom, so the top row lies at y = 25 and the second at y = 0.
  const float w = 100.0f / 3;
  EXPECT_EQ(frames[0].textureRect, (engine::Rect{0, 25, w, 25}));  // top-left
  EXPECT_EQ(frames[1].textureRect, (engine::Rect{w, 25, w, 25}));
  EXPECT_EQ(frames[3].textureRect, (engine::Rect{0, 0, w, 25}));  // next row down
  // Frame 5 is the last column: two widths of 33.33 plus a third can round to slightly over 100,
  // and the rectangle must not leave the texture.
  EXPECT_LE(frames[5].textureRect.xMax(), 100.0f);
  EXPECT_EQ(frames[0].pivot, (engine::Vec2{0.5f, 0.5f}));
  EXPECT_EQ(frames[0].textureName, "Clip");
}

TEST(GridAnimationLoader, PlaysEveryFrameAndEndsOneFrameDurationEarly) {
  TestEngine t;
  auto s = makeSheet(ui::Texture("Burst", 400, 300), 4, 3, 12);
  t.step();  // start hook
  int calls = 0;
  double endedAt = -1;
  s.loader.PlayAnimation(false, [&] {
    ++calls;
    endedAt = t.time().time;
  });
  EXPECT_TRUE(s.image.gameObject().activeSelf());
  EXPECT_EQ(shownFrame(s.image), 0);  // the first step runs inside the call
  const double started = t.time().time;
  auto changes = record(t, s.image, 1.5);
  // Frame 0 at the start plus eleven changes.
  ASSERT_EQ(changes.size(), 12u);
  for (int i = 0; i < 12; ++i) {
    EXPECT_EQ(changes[i].first, i);
    // Frame 7, for example, is due 0.7 s after the start; the 0.02 s covers the wait for the next
    // step.
    EXPECT_NEAR(changes[i].second - started, 0.1 * i, 0.02) << "frame " << i;
  }
  EXPECT_EQ(calls, 1);
  // Twelve frames have eleven gaps of 0.1 s. The callback comes as frame 11 is reached, at 1.1 s,
  // and not after that frame has had its own 0.1 s.
  EXPECT_NEAR(endedAt - started, 1.1, 0.02);
  EXPECT_FALSE(s.image.gameObject().activeSelf());
  EXPECT_FALSE(s.loader.isPlaying());
}

TEST(GridAnimationLoader, ReversedStartsFromTheLastFrame) {
  TestEngine t;
  auto s = makeSheet(ui::Texture("Burst", 400, 300), 4, 3, 12);
  bool done = false;
  engine::LogCapture log;
  // Played without a step first, so the loader must cut its sprites within the call itself.
  s.loader.PlayAnimation(true, [&] { done = true; });
  // A 4x3 sheet has indices 0 to 11, and the reversed run shows 11 before the call returns.
  EXPECT_EQ(shownFrame(s.image), 11);
  auto changes = record(t, s.image, 1.5);
  EXPECT_EQ(changes.back().first, 0);
  EXPECT_TRUE(done);
  EXPECT_TRUE(log.contains("Reverse animation completed."));
}

TEST(GridAnimationLoader, SingleFrameEndsAtOnce) {
  TestEngine t;
  auto s = makeSheet(ui::Texture("One", 10, 10), 1, 1, 1);
  bool done = false;
  s.loader.PlayAnimation(false, [&] { done = true; });
  // One frame has no gap to wait for, so the callback runs and the image is hidden before
  // PlayAnimation returns. A caller must be ready for its callback that early.
  EXPECT_TRUE(done);
  EXPECT_FALSE(s.image.gameObject().activeSelf());
}

TEST(GridAnimationLoader, TooManyFramesAreCutDownToTheGrid) {
  TestEngine t;
  engine::LogCapture log;
  // 15 frames are asked of a grid with 4 x 3 = 12 cells.
  auto s = makeSheet(ui::Texture("Smoke", 400, 300), 4, 3, 15);
  s.loader.Initialize();
  EXPECT_TRUE(log.contains("Total frames exceed the number of frames in the sprite sheet. Adjusting totalFrames.",
                           engine::LogLevel::Warning));
  EXPECT_EQ(s.loader.totalFrames, 12);
  // The key is built after the count is corrected, so it says 12 and not 15.
  EXPECT_EQ(s.loader.cacheKeyText(), "Smoke_4x3_frames12");
  EXPECT_EQ(s.loader.sprites()->size(), 12u);
}

TEST(GridAnimationLoader, CacheIsSharedPerSheetNotPerName) {
  TestEngine t;
  ui::Texture smoke("Smoke", 512, 384);
  auto first = makeSheet(smoke, 4, 3, 10);
  first.loader.Initialize();
  EXPECT_EQ(first.loader.cacheKeyText(), "Smoke_4x3_frames10");

  // Starts after the first loader is done, so the cache message can come only from the second.
  engine::LogCapture log;
  auto second = makeSheet(smoke, 4, 3, 10);
  second.loader.Initialize();
  EXPECT_TRUE(log.contains("Sprites loaded from cache."));
  // The same pointer, not just equal frames: both loaders share one list.
  EXPECT_EQ(first.loader.sprites().get(), second.loader.sprites().get());

  // Another picture that happens to carry the same name and grid is cut anew.
  log.clear();
  // Name, grid and frame count give the same key text as before, so the text alone cannot tell the
  // two sheets apart.
  auto other = makeSheet(ui::Texture("Smoke", 256, 192), 4, 3, 10);
  other.loader.Initialize();
  EXPECT_FALSE(log.contains("Sprites loaded from cache."));
  EXPECT_NE(other.loader.sprites().get(), first.loader.sprites().get());
  // 256 / 4 = 64; a frame wrongly taken from the 512-wide sheet would be 128 wide.
  EXPECT_EQ((*other.loader.sprites())[0].textureRect.width, 64.0f);
}

TEST(GridAnimationLoader, BadSettingsLogAndStayIdle) {
  TestEngine t;
  struct Case {
    std::optional<ui::Texture> texture;
    int columns, rows, frames;
    const char* error;
  };
  const Case cases[] = {
      {std::nullopt, 2, 2, 4, "Sprite sheet is null."},
      {ui::Texture("Bad", 10, 10), 0, 2, 4, "Columns and rows must be greater than zero."},
      {ui::Texture("Bad", 10, 10), 2, -1, 4, "Columns and rows must be greater than zero."},
      {ui::Texture("Empty", 10, 10), 2, 2, 0, "Failed to load sprites."},
  };
  for (const Case& c : cases) {
    // A fresh capture for each case, so a message from an earlier one cannot satisfy the check.
    engine::LogCapture log;
    GameObject& host = GameObject::create("Bad");
    ui::Image& image = ui::createImage(host, "Image");
    // Hidden beforehand, so the last check of the loop shows that a refused play does not bring
    // the image up.
    image.gameObject().setActive(false);
    auto& loader = host.addComponent<GridAnimationLoader>();
    loader.spriteSheet = c.texture;
    loader.uiImage = image;
    loader.columns = c.columns;
    loader.rows = c.rows;
    loader.totalFrames = c.frames;
    bool called = false;
    loader.PlayAnimation(false, [&] { called = true; });
    EXPECT_TRUE(log.contains(c.error, engine::LogLevel::Error)) << c.error;
    // Each bad setting logs twice: the cause while loading, then the refusal to play.
    EXPECT_TRUE(log.contains("No sprites loaded. Cannot play animation.", engine::LogLevel::Error));
    // A refused play does not run its callback, so code that waits for it must not count on a call
    // after an error.
    EXPECT_FALSE(called);
    EXPECT_FALSE(image.gameObject().activeSelf());
  }
  EXPECT_EQ(GridAnimationLoader::spriteCache().count({0, "Empty_2x2_frames0"}), 0u);
}

TEST(GridAnimationLoader, ReplayRestartsWithTheNewCallbackOnly) {
  TestEngine t;
  auto s = makeSheet(ui::Texture("Burst", 400, 300), 4, 3, 12);
  int oldCalls = 0, newCalls = 0;
  s.loader.PlayAnimation(false, [&] { ++oldCalls; });
  // Halfway through: the first run needs 1.1 s to finish.
  t.runFor(0.5);
  s.loader.PlayAnimation(false, [&] { ++newCalls; });
  EXPECT_EQ(shownFrame(s.image), 0);
  // Long enough for the new run's 1.1 s and for the 0.6 s left of the old one, so an old run still
  // alive would show up in oldCalls.
  t.runFor(2);
  EXPECT_EQ(oldCalls, 0);
  EXPECT_EQ(newCalls, 1);
}

TEST(GridAnimationLoader, LoopedPlayLastsUntilStoppedAndStopRunsNoCallback) {
  TestEngine t;
  auto s = makeSheet(ui::Texture("Loop", 400, 300), 4, 3, 4);
  int calls = 0;
  s.loader.PlayAnimationLooped(false, [&] { ++calls; });
  // Four frames take well under half a second, so this covers more than one pass. The callback is
  // not run between passes.
  t.runFor(1.0);
  EXPECT_TRUE(s.loader.isPlaying());
  // A plain play keeps looping while the flag stays set.
  s.loader.PlayAnimation(false, [&] { ++calls; });
  t.runFor(1.0);
  EXPECT_TRUE(s.loader.isPlaying());
  EXPECT_TRUE(s.image.gameObject().activeSelf());
  s.loader.StopPlaying();
  EXPECT_FALSE(s.image.gameObject().activeSelf());
  // Stopping also clears the loop flag, so a later plain play is not looped by a leftover setting.
  EXPECT_FALSE(s.loader.playLooped());
  // Gives a callback that was merely late the time to show up.
  t.runFor(1.0);
  EXPECT_EQ(calls, 0);
}

TEST(GridAnimationLoader, DelayedPlayStartsLaterAndDiesWithItsObject) {
  TestEngine t;
  auto s = makeSheet(ui::Texture("Late", 400, 300), 4, 3, 12);
  // Hidden first, so the image turning active marks the moment the delayed play starts: not yet at
  // 0.45 s, but by 0.55 s.
  s.image.gameObject().setActive(false);
  s.loader.PlayAnimationWithDelay(0.5f);
  t.runFor(0.45);
  EXPECT_FALSE(s.image.gameObject().activeSelf());
  t.runFor(0.1);
  EXPECT_TRUE(s.image.gameObject().activeSelf());

  auto d = makeSheet(ui::Texture("Late", 400, 300), 4, 3, 12);
  d.image.gameObject().setActive(false);
  bool called = false;
  d.loader.PlayAnimationWithDelay(0.5f, false, [&] { called = true; });
  // Switching the host off drops the pending start. The 2 s that follow would hold the 0.5 s delay
  // and the full 1.1 s run, so a surviving play would have called back.
  d.host.setActive(false);
  t.runFor(2);
  EXPECT_FALSE(called);
}

TEST(GridAnimationLoader, FeedbackPlayersFireOnCallAndOnActualStart) {
  TestEngine t;
  auto s = makeSheet(ui::Texture("Fb", 10, 10), 1, 1, 1);
  auto& onStart = s.host.addComponent<FeedbackPlayer>();
  auto& started = s.host.addComponent<FeedbackPlayer>();
  // onStartPlayer fires for the call itself, player only once the animation really begins; with a
  // valid sheet both fire once.
  s.loader.onStartPlayer = onStart;
  s.loader.player = started;
  s.loader.PlayAnimation();
  EXPECT_EQ(onStart.plays(), 1);
  EXPECT_EQ(started.plays(), 1);

  // Zero frames make loading fail, which separates the two: the call is still signalled but no
  // start follows.
  auto bad = makeSheet(ui::Texture("Fb0", 10, 10), 1, 1, 0);
  auto& onStart2 = bad.host.addComponent<FeedbackPlayer>();
  auto& started2 = bad.host.addComponent<FeedbackPlayer>();
  bad.loader.onStartPlayer = onStart2;
  bad.loader.player = started2;
  bad.loader.PlayAnimation();
  EXPECT_EQ(onStart2.plays(), 1);
  EXPECT_EQ(started2.plays(), 0);
}

TEST(GridAnimationLooper, StartsTheAnimationEveryIntervalForItsIterations) {
  TestEngine t;
  // A single frame ends at once, so each start is over long before the next is due.
  auto s = makeSheet(ui::Texture("Spark", 10, 10), 1, 1, 1);
  auto& onStart = s.host.addComponent<FeedbackPlayer>();
  // This player fires once per PlayAnimation call, which makes its count the number of starts by
  // the looper.
  s.loader.onStartPlayer = onStart;
  GameObject& loopHost = GameObject::create("Looper");
  auto& looper = loopHost.addComponent<GridAnimationLooper>();
  looper.animationLoader = s.loader;
  looper.loopIterations = 3;
  looper.LoopAnimation();
  EXPECT_EQ(onStart.plays(), 1);  // at 0
  t.runFor(1.05);
  EXPECT_EQ(onStart.plays(), 2);  // at 1
  t.runFor(1.0);
  EXPECT_EQ(onStart.plays(), 3);  // at 2
  // Three more intervals without a fourth start: the count of 3 includes the immediate one.
  t.runFor(3.0);
  EXPECT_EQ(onStart.plays(), 3);

  // Zero iterations start nothing, not even the immediate play.
  looper.loopIterations = 0;
  looper.LoopAnimation();
  EXPECT_EQ(onStart.plays(), 3);
  // A negative count loops without end. In 5.05 s it starts at 0, 1, 2, 3, 4 and 5, six times,
  // which takes the total from 3 to 9.
  looper.loopIterations = -1;
  looper.LoopAnimation();
  t.runFor(5.05);
  EXPECT_EQ(onStart.plays(), 9);
  loopHost.setActive(false);  // disabling stops it
  t.runFor(3);
  EXPECT_EQ(onStart.plays(), 9);
}

TEST(SpriteSheetAnimator, DrivesTheShaderFrameAndHidesAtTheEnd) {
  TestEngine t;
  GameObject& host = GameObject::create("Shader");
  ui::Image& raw = ui::createImage(host, "Raw");
  auto& animator = host.addComponent<SpriteSheetAnimator>();
  animator.rawImage = raw;
  animator.spriteSheetTexture = ui::Texture("Sheet", 64, 64);
  animator.columns = 2;
  animator.rows = 2;
  animator.totalFrames = 4;
  // With play on start off, the step only prepares the material and the test chooses when to play.
  animator.playOnStart = false;
  t.step();
  ASSERT_TRUE(animator.material());
  EXPECT_EQ(animator.material()->shader(), "Custom/SpriteSheetAnimation");
  EXPECT_EQ(animator.material()->getFloat("_Columns"), 2.0f);
  EXPECT_EQ(animator.material()->getTexture("_MainTex"), "Sheet");
  bool done = false;
  animator.PlayAnimation(true, [&] { done = true; });
  // Reversed, so the first of four frames is index 3, set within the call.
  EXPECT_EQ(animator.material()->getFloat("_CurrentFrame"), 3.0f);
  t.runFor(0.25);
  // Two frames on from the start: 3, then 2, then 1.
  EXPECT_EQ(animator.material()->getFloat("_CurrentFrame"), 1.0f);
  t.runFor(0.2);
  EXPECT_TRUE(done);
  EXPECT_FALSE(raw.gameObject().activeSelf());
}

TEST(SpriteSheetAnimator, MissingPartsAreLogged) {
  TestEngine t;
  struct Case {
    bool image, texture, shader;
    const char* error;
  };
  const Case cases[] = {{false, true, true, "RawImage component is not assigned."},
                        {true, false, true, "Sprite sheet texture is not assigned."},
                        {true, true, false, "Shader 'Custom/SpriteSheetAnimation' not found."}};
  for (const Case& c : cases) {
    engine::LogCapture log;
    GameObject& host = GameObject::create("Shader");
    auto& animator = host.addComponent<SpriteSheetAnimator>();
    if (c.image) animator.rawImage = ui::createImage(host, "Raw");
    if (c.texture) animator.spriteSheetTexture = ui::Texture("Sheet", 64, 64);
    // The shader is looked up by name in a shared registry, so removing it there affects every
    // later lookup until it is added back.
    if (!c.shader) ui::Shader::remove(SpriteSheetAnimator::kShader);
    t.step();  // start: initialise, then play on start
    // Restored before the checks, so the next case and later tests find the shader again.
    ui::Shader::add(SpriteSheetAnimator::kShader);
    EXPECT_TRUE(log.contains(c.error, engine::LogLevel::Error)) << c.error;
    // Whichever part is missing, no material is made, and the play on start then reports that as a
    // second error.
    EXPECT_TRUE(log.contains("Material is not assigned.", engine::LogLevel::Error));
  }
}

TEST(AnimationLoader, ScalesPackedRectanglesToTheTextureAndFlipsThem) {
  TestEngine t;
  engine::LogCapture log;
  GameObject& host = GameObject::create("Json");
  ui::Image& image = ui::createImage(host, "Image");
  auto& loader = host.addComponent<AnimationLoader>();
  loader.uiImage = image;
  loader.spriteSheet = ui::Texture("Packed", 128, 128);
  // The frames are measured on a 256x256 sheet but the texture is 128x128, so all values are
  // halved. The "Frame" key in the third entry differs only in case and must not replace "frame".
  loader.jsonFile = R"({"frames":[
      {"filename":"a","frame":{"x":0,"y":0,"w":64,"h":64}},
      {"filename":"b","frame":{"x":224,"y":0,"w":64,"h":64}},
      {"filename":"c","frame":{"x":64,"y":64,"w":64,"h":64},"Frame":{"x":1}}],
    "meta":{"size":{"w":256,"h":256},"app":"packer"}})";
  t.step();
  ASSERT_EQ(loader.sprites().size(), 3u);
  ASSERT_TRUE(loader.sprites()[0]);
  // JSON counts y from the top, the texture from the bottom: 128 - 0 - 32 = 96. The third frame,
  // at y = 64, gives 128 - 32 - 32 = 64.
  EXPECT_EQ(loader.sprites()[0]->textureRect, (engine::Rect{0, 96, 32, 32}));
  // 224 + 64 = 288 goes past 256. The slot is kept empty rather than removed, so later frames keep
  // their index.
  EXPECT_FALSE(loader.sprites()[1]);  // reaches past the right edge
  EXPECT_TRUE(log.contains("for frame 1", engine::LogLevel::Error));
  EXPECT_EQ(loader.sprites()[2]->textureRect, (engine::Rect{32, 64, 32, 32}));

  loader.PlayAnimation();
  EXPECT_EQ(image.sprite()->name, "a");
  // Slightly more than one frame's time, so each step moves on by one frame.
  t.step(0.11);
  EXPECT_FALSE(image.sprite());  // the refused slot clears the image
  t.step(0.11);
  EXPECT_EQ(image.sprite()->name, "c");
  // Playing ends as the last frame appears, and here the image keeps that frame.
  EXPECT_FALSE(loader.isPlaying());
  t.step(0.11);
  EXPECT_EQ(image.sprite()->name, "c");  // the last frame stays
}

TEST(AnimationLoader, DocumentsWithoutFramesOrMeta) {
  TestEngine t;
  struct Case {
    const char* json;
    const char* error;
  };
  const Case cases[] = {
      {"not json", "Failed to load animation data from JSON."},
      {R"({"meta":{"size":{"w":8,"h":8}}})", "Failed to load sprites."},
      {R"({"frames":[{"frame":{"x":0,"y":0,"w":4,"h":4}}]})", "Invalid sprite rect"},
  };
  for (const Case& c : cases) {
    engine::LogCapture log;
    GameObject& host = GameObject::create("Json");
    auto& loader = host.addComponent<AnimationLoader>();
    loader.uiImage = ui::createImage(host, "Image");
    loader.spriteSheet = ui::Texture("T", 8, 8);
    // All fields are set before the step, because the document is read when the loader starts.
    loader.jsonFile = c.json;
    t.step();
    EXPECT_TRUE(log.contains(c.error, engine::LogLevel::Error)) << c.json;
    // Playing after a failed load has no result to check; it only has to get through the call and
    // one step.
    loader.PlayAnimation();
    t.step();
  }
}
