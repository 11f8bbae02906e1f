#pragma once
// A canvas with a panel stack and panel templates whose roots record what
// they hear, for the panel stack tests.

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/panels/Panel.h"
#include "engine/panels/PanelListener.h"
#include "engine/panels/PanelStack.h"
#include "engine/resources/Resources.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/Canvas.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace engine::panels_test {

// Writes "<object> awake", "<object> shown", "<object> hidden" and
// "<object> destroyed" to a shared log.
class Recorder : public Behaviour, public PanelListener {
 public:
  std::vector<std::string>* log = nullptr;
  std::function<void()> whenShown;

  void awake() override { write("awake"); }
  void onDestroy() override { write("destroyed"); }
  void onPanelShown() override {
    write("shown");
    if (whenShown) whenShown();
  }
  void onPanelHidden() override { write("hidden"); }

 private:
  void write(const char* what) const {
    if (log) log->push_back(gameObject().name() + " " + what);
  }
};

class PanelFixture : public ::testing::Test {
 protected:
  std::vector<std::string> log;  // before the engine: its teardown still writes here
  engine::testing::TestEngine t;
  ui::Canvas& canvas = ui::Canvas::createRoot("Canvas");
  PanelStack& stack = makeStack();

  PanelFixture() {
    for (const char* name : {"A", "B", "C"}) define(name);
    define("Modal", [](Panel& p) { p.keepBelowVisible = true; });
    define("Kept", [](Panel& p) { p.keepWhenPopped = true; });
  }

  // A template: a full-size panel root with a Recorder, its Panel set up by `settings`.
  void define(const std::string& name, std::function<void(Panel&)> settings = {}) {
    Resources::current().add(name, [this, name, settings](GameObject* parent) -> GameObject& {
      GameObject& root = GameObject::create(name, parent);
      root.transform().stretch();
      Panel& panel = root.addComponent<Panel>();
      if (settings) settings(panel);
      root.addComponent<Recorder>().log = &log;
      return root;
    });
  }

  // What was logged since the last call, one entry per line.
  std::string heard() {
    std::string out;
    for (const std::string& line : log) out += (out.empty() ? "" : ", ") + line;
    log.clear();
    return out;
  }

  std::string dump() const { return engine::testing::dump(canvas.gameObject()); }

 private:
  PanelStack& makeStack() {
    GameObject& go = GameObject::create("Stack", &canvas.gameObject());
    go.transform().stretch();
    return go.addComponent<PanelStack>();
  }
};

}  // namespace engine::panels_test
