/*
 * Drives an engine frame by frame from a manual clock, with a scratch folder for its data, and
 * prints object trees as text. runFor() and runUntil() both advance through step().
 */
#include "engine/testing/TestEngine.h"

#include <fmt/format.h>

#include <cstdlib>
#include <stdexcept>
#include <system_error>

namespace engine::testing {

ScratchFolder::ScratchFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "tarnwick-test-XXXXXX").string();
  // mkdtemp() replaces the X characters in place, so pattern holds the real path afterwards.
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a scratch folder in " + pattern);
  path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

TestEngine::TestEngine() : engine_(clock_) {
  clock_.setTimeZone("Asia/Tehran");
  engine_.application().dataPath = data_.path();
}

TestEngine::~TestEngine() = default;

void TestEngine::step(double dt) {
  // The clock moves first, so the frame already sees the new time.
  clock_.advance(dt);
  engine_.step();
}

void TestEngine::runFor(double seconds, double dt) {
  // Integer frame count avoids drift from summing floating-point steps.
  const long frames = static_cast<long>(seconds / dt + 0.5);
  for (long i = 0; i < frames; ++i) step(dt);
}

bool TestEngine::runUntil(const std::function<bool()>& condition, int maxFrames, double dt) {
  for (int i = 0; i < maxFrames; ++i) {
    if (condition()) return true;
    step(dt);
  }
  // Tested once more, so that a condition met by the last frame counts.
  return condition();
}

namespace {
void dumpInto(const GameObject& o, int depth, std::string& out) {
  const Rect r = o.transform().worldRect();
  // The empty text padded to depth * 2 makes the indent.
  out += fmt::format("{:{}}{}{} [{:.0f},{:.0f} {:.0f}x{:.0f}]", "", depth * 2, o.name(),
                     o.activeSelf() ? (o.activeInHierarchy() ? "" : " (inactive parent)") : " (inactive)", r.x, r.y,
                     r.width, r.height);
  for (const auto& c : o.components()) {
    if (const auto* d = dynamic_cast<const Describable*>(c.get())) out += " " + d->describe();
  }
  out += '\n';
  for (const auto& child : o.children()) dumpInto(*child, depth + 1, out);
}
}  // namespace

std::string dump(const GameObject& root) {
  std::string out;
  dumpInto(root, 0, out);
  return out;
}

std::string dumpScene(const Engine& engine) {
  std::string out;
  for (const auto& root : engine.roots()) dumpInto(*root, 0, out);
  return out;
}

}  // namespace engine::testing
