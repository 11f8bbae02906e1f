#pragma once
// What a player needs to read and tap a screen, measured on the pixels the
// renderer draws for it:
//   - each label's ink (where the picture differs from the same picture
//     drawn without labels) lies inside its box, and a button's caption
//     inside its button;
//   - the ink's colour against what is drawn behind it has a contrast of at
//     least 4.5:1, 3:1 for titles (labels of 48 units and more on the
//     1080-wide canvas);
//   - a label that should show but leaves no ink is hidden behind something;
//   - every button a player can tap is at least 96x96 units of the 1080-wide
//     canvas (48x48 on the 540x960 reference); a key of the match keyboard,
//     told by `isKey`, at least 80 wide (40).
// Each problem found is one readable line naming the object.
//
//   auto problems = screencheck::check(engine, panelRoot);
//   EXPECT_TRUE(problems.empty()) << screencheck::join(problems);

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

#include <functional>
#include <string>
#include <vector>

namespace screencheck {

struct Options {
  int width = 540, height = 960;
  std::function<bool(const engine::GameObject&)> isKey = {};
  // Where to write the picture checked (none when empty).
  std::string picture = {};
};

std::vector<std::string> check(engine::Engine& engine, const engine::GameObject& root, const Options& options = {});
std::string join(const std::vector<std::string>& problems);

}  // namespace screencheck
