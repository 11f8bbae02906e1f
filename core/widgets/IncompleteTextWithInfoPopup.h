#pragma once
// A label that abbreviates long numbers (12345 -> "12K") and shows the whole
// text in an info popup when the player asks and the text is long.

#include "engine/core/Behaviour.h"
#include "engine/ui/Text.h"

#include <string>
#include <string_view>

class IncompleteTextWithInfoPopup : public engine::Behaviour {
 public:
  IncompleteTextWithInfoPopup() = default;
  IncompleteTextWithInfoPopup(const IncompleteTextWithInfoPopup& other);

  engine::Ref<engine::GameObject> infoPopup;
  engine::Ref<engine::ui::Text> truncatedText;
  engine::Ref<engine::ui::Text> infoText;
  int maxTextLength = 5;
  bool useCompactNumberFormatting = false;

  const std::string& text() const { return _fullText; }
  void text(std::string_view value);

  // Fewer than 4 characters: unchanged; 4-6: without the last 3 + "K"; 7-9:
  // without the last 6 + "M"; 10 or more: without the last 9 + "B". No rounding.
  static std::string CompactNumber(std::string_view s);

  void ShowInfoPopup();
  void CloseInfoPopup();

  void onDisable() override { CloseInfoPopup(); }
  void onCloned(const engine::CloneMap& map) override;

 private:
  std::string _fullText;
  std::string _truncatedText;
};
