/*
 * Keeps a text in full and in short form, each with its own label, and opens the popup only for
 * texts over the length limit.
 */
#include "core/widgets/IncompleteTextWithInfoPopup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Utf8.h"

IncompleteTextWithInfoPopup::IncompleteTextWithInfoPopup(const IncompleteTextWithInfoPopup& other)
    : engine::Behaviour(other),
      infoPopup(other.infoPopup),
      truncatedText(other.truncatedText),
      infoText(other.infoText),
      maxTextLength(other.maxTextLength),
      useCompactNumberFormatting(other.useCompactNumberFormatting),
      _fullText(other._fullText),
      _truncatedText(other._truncatedText) {}

// Points the copied references at the clone's own objects.
void IncompleteTextWithInfoPopup::onCloned(const engine::CloneMap& map) {
  infoPopup = map.resolve(infoPopup);
  truncatedText = map.resolve(truncatedText);
  infoText = map.resolve(infoText);
}

std::string IncompleteTextWithInfoPopup::CompactNumber(std::string_view s) {
  const std::size_t length = engine::ui::utf8::length(s);
  auto keep = [&](std::size_t drop, const char* suffix) {
    return std::string(engine::ui::utf8::prefix(s, length - drop)) + suffix;
  };
  // Lengths count characters, not bytes. This early return also keeps length - drop from going
  // below zero. "1234567" has 7 characters, loses 6 and becomes "1M".
  if (length < 4) return std::string(s);
  if (length <= 6) return keep(3, "K");
  if (length <= 9) return keep(6, "M");
  return keep(9, "B");
}

void IncompleteTextWithInfoPopup::text(std::string_view value) {
  _fullText = std::string(value);
  _truncatedText = CompactNumber(value);
  if (infoText) infoText->setText(_fullText);
  if (truncatedText) truncatedText->setText(_truncatedText);
}

void IncompleteTextWithInfoPopup::ShowInfoPopup() {
  if (!infoPopup) return;
  // Measures the full text, not the short one: with a limit of 5, a text of 6 characters opens the
  // popup and one of 5 doesn't.
  if (engine::ui::utf8::length(_fullText) > static_cast<std::size_t>(maxTextLength)) infoPopup->setActive(true);
}

void IncompleteTextWithInfoPopup::CloseInfoPopup() {
  if (infoPopup) infoPopup->setActive(false);
}
