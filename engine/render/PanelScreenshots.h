#pragma once
// Writes a PNG of the whole screen each time a panel or a popup is shown,
// into one folder, numbered in the order they were taken: "001-MainMenu.png",
// "002-Popup-connectionError.png". A picture is taken after the frame in
// which the panel or popup was shown (once the frame's layout is done), or
// after a panel's transition in has ended.
//
//   render::PanelScreenshots shots(engine, "screens");
//   ... each frame: engine.step(); shots.afterFrame();

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/events/Connection.h"
#include "engine/render/Renderer.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
class Panel;
}

namespace engine::render {

class PanelScreenshots {
 public:
  static constexpr int kWidth = 540;
  static constexpr int kHeight = 960;

  // Creates the folder when missing; a folder that cannot be made is logged
  // and no pictures are written.
  PanelScreenshots(Engine& engine, std::filesystem::path folder);

  void afterFrame();
  // The files written so far, in order.
  const std::vector<std::filesystem::path>& written() const { return written_; }

  // The file name for the n-th picture, of the panel built from `templateName`
  // (of a popup: "Popup-" and its name): only letters, digits, '-' and '_'
  // are kept, so that a name never leaves the folder.
  static std::string fileName(int n, std::string_view templateName);

 private:
  const Engine& engine_;
  std::filesystem::path folder_;
  bool usable_ = false;
  Renderer renderer_{kWidth, kHeight};
  // A panel or a popup shown and not yet taken.
  struct Pending {
    Ref<Panel> panel;
    Ref<GameObject> popup;
    std::string name;
  };
  ScopedConnection shown_, popupShown_;
  std::vector<Pending> pending_;
  std::vector<std::filesystem::path> written_;
};

}  // namespace engine::render
