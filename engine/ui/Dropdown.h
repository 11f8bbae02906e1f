#pragma once
// A drop-down list: options with a text and an optional image, the chosen
// option's index, and the caption that shows it. A tap opens (or closes) the
// list; choosing an option closes it.

#include "engine/events/Event.h"
#include "engine/core/Describable.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

#include <optional>
#include <string>
#include <vector>

namespace engine::ui {

class Dropdown : public Selectable, public PointerClickHandler, public engine::Describable {
 public:
  struct Option {
    std::string text;
    std::optional<Sprite> image;
    friend bool operator==(const Option&, const Option&) = default;
  };

  Dropdown() = default;
  Dropdown(const Dropdown& other);

  const std::vector<Option>& options() const { return options_; }
  void setOptions(std::vector<Option> options);
  void addOptions(const std::vector<std::string>& texts);
  void clearOptions();

  // The chosen index, kept within the options (0 with none).
  int value() const { return value_; }
  void setValue(int value) { set(value, true); }
  void setValueWithoutNotify(int value) { set(value, false); }
  // Shows the chosen option in the caption text and image.
  void refreshShownValue();

  Text* captionText() const { return captionText_.get(); }
  void setCaptionText(Text* text);
  Image* captionImage() const { return captionImage_.get(); }
  void setCaptionImage(Image* image);

  bool isExpanded() const { return expanded_; }
  void show();
  void hide() { expanded_ = false; }

  Event<int> onValueChanged;

  void handlePointerClick(const PointerEvent& event) override;
  void onDisable() override;
  void onCloned(const CloneMap& map) override;
  std::string describe() const override;

 private:
  void set(int value, bool notify);
  std::vector<Option> options_;
  int value_ = 0;
  bool expanded_ = false;
  Ref<Text> captionText_;
  Ref<Image> captionImage_;
};

}  // namespace engine::ui
