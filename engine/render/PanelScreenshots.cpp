/*
 * Turns panel and popup events into a queue, and the queue into PNG files. The handlers connected
 * in the constructor only append to pending_; afterFrame() has to be called after each engine step
 * to drop what vanished, wait for a running transition and take one picture for all that is left.
 * When the folder cannot be used no handler is connected, so the queue stays empty and
 * afterFrame() returns at once.
 */
#include "engine/render/PanelScreenshots.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/panels/Panel.h"
#include "engine/panels/PanelEvents.h"
#include "engine/panels/PanelStack.h"

#include <fmt/format.h>

#include <algorithm>
#include <system_error>

namespace engine::render {

PanelScreenshots::PanelScreenshots(Engine& engine, std::filesystem::path folder)
    : engine_(engine), folder_(std::move(folder)) {
  std::error_code error;
  std::filesystem::create_directories(folder_, error);
  usable_ = !error && std::filesystem::is_directory(folder_, error);
  if (!usable_) {
    Log::error("screenshots: cannot use the folder '{}': {}", folder_.string(),
               error ? error.message() : "not a folder");
    return;
  }
  PanelEvents& events = engine.module<PanelEvents>();
  shown_ = events.shown += [this](Panel& panel) {
    pending_.push_back({&panel, {}, panel.templateName().empty() ? panel.gameObject().name() : panel.templateName()});
  };
  popupShown_ = events.popupShown += [this](GameObject& popup, const std::string& name) {
    pending_.push_back({{}, &popup, "Popup-" + name});
  };
}

// Works on at most 60 bytes, one by one, so a multi-byte UTF-8 letter becomes several underscores.
// With n = 7, "Shop/Main" gives "007-Shop_Main.png".
std::string PanelScreenshots::fileName(int n, std::string_view templateName) {
  std::string name;
  for (const char c : templateName.substr(0, 60)) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    name += plain ? c : '_';
  }
  if (name.empty()) name = "panel";
  return fmt::format("{:03}-{}.png", n, name);
}

void PanelScreenshots::afterFrame() {
  if (pending_.empty()) return;
  bool ready = false;
  for (auto it = pending_.begin(); it != pending_.end();) {
    Panel* panel = it->panel.get();
    GameObject* popup = it->popup.get();
    const bool visible = panel != nullptr ? panel->shown() : popup != nullptr && popup->activeInHierarchy();
    if (!visible) {
      it = pending_.erase(it);  // gone or hidden again before it could be seen
      continue;
    }
    const PanelStack* stack = panel != nullptr ? panel->stack() : nullptr;
    // One panel still moving holds back the whole queue; the entries stay and are checked again at
    // the next call.
    if (stack != nullptr && stack->inTransition()) return;  // wait until it has come in
    ready = true;
    ++it;
  }
  if (!ready) return;
  // One picture of the screen serves everything shown in the same frame;
  // it is named after the last of them, the one on top.
  const std::string name = pending_.back().name;
  pending_.clear();
  renderer_.renderScreen(engine_);
  // The number counts the files written, so a failed write leaves its number to the next picture.
  const std::filesystem::path path = folder_ / fileName(static_cast<int>(written_.size()) + 1, name);
  if (renderer_.bitmap().writePng(path)) {
    written_.push_back(path);
    Log::info("screenshot: {}", path.string());
  }
}

}  // namespace engine::render
