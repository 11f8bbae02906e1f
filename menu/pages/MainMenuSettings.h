#pragma once
// The settings page, pushed from the main menu: music volume, sound-effect
// volume, vibration on or off, and the problem report. Each change is
// stored and applied at once (PlayerSettings.h). Players outside the home
// region do not see the language items.

#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/panels/PanelListener.h"

namespace engine {
class GameObject;
class PanelPopper;
class Resources;
namespace ui {
class Button;
class Slider;
}  // namespace ui
}  // namespace engine

namespace Menu::Pages {

class MainMenuSettings : public engine::Behaviour, public engine::PanelListener {
 public:
  static constexpr const char* TemplateName = "MainMenuSettings";

  engine::Ref<engine::ui::Slider> MusicSlider;
  engine::Ref<engine::ui::Slider> SFXSlider;
  // An on/off switch drawn as a slider: 1 on, 0 off.
  engine::Ref<engine::ui::Slider> VibrtionSwitch;
  engine::Ref<engine::PanelPopper> popper;
  std::vector<engine::Ref<engine::GameObject>> localizationItems;
  // Opens the problem report.
  engine::Ref<engine::ui::Button> reportProblemButton;

  void UpdateMusicVolume(float value);
  void UpdateSfxVolume(float value);
  void ChangeVibrationState(float value);
  // The page's back action.
  void OnPanelChanged();

  static void AddTemplate(engine::Resources& resources);

 protected:
  void awake() override;
  void start() override;
  void onPanelShown() override;
  void onPanelHidden() override;
  void onDestroy() override;

 private:
  std::uint64_t backAction_ = 0;
};

}  // namespace Menu::Pages
