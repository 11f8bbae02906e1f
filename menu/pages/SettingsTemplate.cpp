// The settings page's scene objects on the 1080x1920 screen: a header with
// the title and the close control, then one card per setting, its name on
// the right and its control on the left (music, sound effects, vibration,
// language), and the problem report's button below them.
#include "core/managers/MasterManager.h"
#include "engine/core/Engine.h"
#include "engine/panels/Panel.h"
#include "engine/panels/PanelPopper.h"
#include "engine/panels/PanelStack.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Widgets.h"
#include "menu/pages/MainMenuSettings.h"
#include "menu/pages/PageWidgets.h"

namespace ui = engine::ui;
using engine::GameObject;

namespace Menu::Pages {

namespace {

// Makes one setting's card, centred at height y, and returns it so that the caller can add the
// control. The caption box spans x = 50 to 450 of a card that reaches 480, and its text is
// right-aligned, which leaves the left side for the control. Callers space the rows 200 apart;
// with a height of 170 that leaves 30 between cards.
GameObject& row(GameObject& root, const char* name, const char* caption, float y) {
  GameObject& card = Card(root, name, {0, y}, {960, 170}).gameObject();
  ui::Text& label = Label(card, "Caption", caption, {250, 0}, {400, 100}, 48);
  label.setAlignment(ui::TextAlignment::Right);
  return card;
}

// Values run from 0 to 1 and grow towards the left, so a full slider has its handle at the left
// end.
ui::Slider& slider(GameObject& card, const char* name, engine::Vec2 centre, engine::Vec2 size) {
  ui::Slider& control = ui::createSlider(card, name);
  Place(control.gameObject(), centre, size);
  control.setMinValue(0);
  control.setMaxValue(1);
  control.setDirection(ui::Slider::Direction::RightToLeft);  // read right to left
  // The parts are told apart by their object names alone: "Handle" and "Fill" get their own
  // sprites, and an image with another name is dressed as the track. Renaming a part in the widget
  // would therefore change its look here.
  for (auto* image : control.gameObject().getComponentsInChildren<ui::Image>()) {
    const std::string& part = image->gameObject().name();
    image->setSprite(NamedSprite(part == "Handle" ? "SliderHandle" : part == "Fill" ? "SliderFill" : "SliderTrack"));
    if (part == "Fill") image->setColor(Palette::Accent);
    if (part == "Handle") image->transform().setSizeDelta({56, 0});
  }
  return control;
}

}  // namespace

// Registers a builder under TemplateName; no object is made until that builder is called. Each
// call makes a new page with its own controls and handlers, since nothing is captured from here.
void MainMenuSettings::AddTemplate(engine::Resources& resources) {
  resources.add(TemplateName, [](GameObject* parent) -> GameObject& {
    engine::Engine::LifecycleBatch batch(engine::Engine::current());
    Page shell = PageRoot(TemplateName, parent, "تنظیمات");
    GameObject& root = shell.root;
    auto& page = root.addComponent<MainMenuSettings>();
    page.popper = &shell.popper;

    ui::Slider& music = slider(row(root, "MusicRow", "موسیقی", 560), "MusicSlider", {-170, 0}, {480, 96});
    ui::Slider& sounds = slider(row(root, "SoundRow", "صداها", 360), "SFXSlider", {-170, 0}, {480, 96});
    GameObject& vibrationRow = row(root, "VibrationRow", "لرزش", 160);
    ui::Slider& vibration = slider(vibrationRow, "VibrationSwitch", {-300, 0}, {200, 96});
    // With the range 0 to 1, whole numbers leave just two positions, which turns the slider into
    // an on/off switch.
    vibration.setWholeNumbers(true);
    // The whole switch is the tap target.
    ui::Button& toggle = ui::createButton(vibration.gameObject(), "Toggle");
    toggle.transform().stretch();
    // A clear image keeps the button from covering the switch drawn beneath it.
    toggle.gameObject().getComponent<ui::Image>()->setColor(engine::Color::clear());

    GameObject& language = row(root, "LanguageRow", "زبان", -40);
    Label(language, "Language", "فارسی", {-300, 0}, {300, 100}, 44);

    ui::Button& report = PageButton(root, "ReportProblemButton", "گزارش مشکل", widgets::ButtonFace::Secondary,
                                    {0, -260}, {700, 150});
    Label(root, "ReportHint", "گفت‌وگو با پشتیبانی در مرورگر باز می‌شود", {0, -390}, {900, 70}, 34);

    page.MusicSlider = &music;
    page.SFXSlider = &sounds;
    page.VibrtionSwitch = &vibration;
    page.localizationItems = {&language};
    page.reportProblemButton = &report;
    engine::Ref<MainMenuSettings> self(page);
    // The handlers are connected after the ranges and whole-number mode are set, so that setup
    // cannot reach the page's update methods. No starting value is set in this builder.
    music.onValueChanged += [self](float value) {
      if (self) self->UpdateMusicVolume(value);
    };
    sounds.onValueChanged += [self](float value) {
      if (self) self->UpdateSfxVolume(value);
    };
    vibration.onValueChanged += [self](float value) {
      if (self) self->ChangeVibrationState(value);
    };
    engine::Ref<ui::Slider> vibrationSwitch(vibration);
    // Flips the slider and does not call ChangeVibrationState itself; that call hangs on the
    // slider's onValueChanged. The exact comparison with 1 works because the switch holds only 0
    // or 1: 1 becomes 0, and 0 becomes 1.
    toggle.onClick += [vibrationSwitch] {
      if (vibrationSwitch) vibrationSwitch->setValue(vibrationSwitch->value() == 1 ? 0.f : 1.f);
    };
    // The reporter is looked up at each click, not captured when the page is built, so one that is
    // set later is still found. With none set, the click does nothing.
    report.onClick += [] {
      if (auto* reporter = Managers::MasterManager::bugReporter.get()) reporter->ReportProblem();
    };
    return root;
  });
}

}  // namespace Menu::Pages
