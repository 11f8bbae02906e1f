/*
 * Keeps a line of UTF-8 text that is changed through apply, which refreshes the label and then
 * tells the listeners. Text set by code is filtered as a whole, while typed text arrives from
 * Input's onText and is applied character by character. Typing needs focus, which comes with
 * selection and ends on deselection, on disabling or by code.
 */
#include "engine/ui/InputField.h"

#include "engine/ui/Input.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Utf8.h"

#include <fmt/format.h>

namespace engine::ui {
namespace {

bool isDigit(char32_t c) { return c >= U'0' && c <= U'9'; }
bool isLetter(char32_t c) { return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z'); }

}  // namespace

// Listeners, focus and the typing connection are left out: a copy starts unfocused and connects
// for itself in onEnable.
InputField::InputField(const InputField& other)
    : Selectable(other),
      text_(other.text_),
      characterLimit_(other.characterLimit_),
      contentType_(other.contentType_),
      readOnly_(other.readOnly_),
      textComponent_(other.textComponent_),
      placeholder_(other.placeholder_) {}

void InputField::onCloned(const CloneMap& map) {
  Selectable::onCloned(map);
  // The copied references still point at the original's label and placeholder; without this step
  // the clone would write into them.
  textComponent_ = map.resolve(textComponent_);
  placeholder_ = map.resolve(placeholder_);
}

// `current` is the text before c, which lets a minus stand only at the start and a point appear
// only once: "-1.5" passes, but the second point of "1.5.2" is dropped.
bool InputField::accepts(char32_t c, std::string_view current) const {
  if (c < 0x20 || c == 0x7F) return false;  // one line: no control characters
  switch (contentType_) {
    case ContentType::Standard:
    case ContentType::Password: return true;
    case ContentType::Pin: return isDigit(c);
    case ContentType::Alphanumeric: return isDigit(c) || isLetter(c);
    case ContentType::IntegerNumber: return isDigit(c) || (c == U'-' && current.empty());
    case ContentType::DecimalNumber:
      return isDigit(c) || (c == U'-' && current.empty()) || (c == U'.' && current.find('.') == std::string_view::npos);
  }
  return false;
}

// The limit counts accepted characters, not bytes or rejected ones: "1-234" as an integer with a
// limit of 3 gives "123".
std::string InputField::filtered(std::string_view text) const {
  std::string out;
  std::size_t count = 0;
  for (std::size_t pos = 0; pos < text.size();) {
    if (characterLimit_ > 0 && count >= static_cast<std::size_t>(characterLimit_)) break;
    const char32_t c = utf8::next(text, pos);
    if (!accepts(c, out)) continue;
    utf8::append(out, c);
    ++count;
  }
  return out;
}

void InputField::apply(std::string_view text, bool notify) {
  if (text == text_) return;
  text_.assign(text);
  updateLabel();
  if (notify) onValueChanged(text_);
}

void InputField::setText(std::string_view text) { apply(filtered(text), true); }
void InputField::setTextWithoutNotify(std::string_view text) { apply(filtered(text), false); }

void InputField::setCharacterLimit(int limit) {
  characterLimit_ = limit < 0 ? 0 : limit;
  // Filters the present text again, so a lower limit cuts it at once and listeners hear of it.
  setText(text_);
}

void InputField::setContentType(ContentType type) {
  contentType_ = type;
  setText(text_);
  // apply skips the label when the text is unchanged, yet a switch to Password must still mask it.
  updateLabel();
}

void InputField::setTextComponent(Text* text) {
  textComponent_ = text;
  updateLabel();
}

void InputField::setPlaceholder(Graphic* placeholder) {
  placeholder_ = placeholder;
  updateLabel();
}

void InputField::updateLabel() {
  if (Text* label = textComponent_.get()) {
    if (contentType_ == ContentType::Password || contentType_ == ContentType::Pin) {
      // One star per character, so a two-byte letter doesn't show as two.
      label->setText(std::string(utf8::length(text_), '*'));
    } else {
      label->setText(text_);
    }
  }
  if (Graphic* p = placeholder_.get()) p->setEnabled(text_.empty());
}

void InputField::activateInputField() {
  if (!isActiveAndEnabled() || !isInteractable()) return;
  if (!isSelected()) {
    select();  // focuses through handleSelect
  } else {
    // Already selected but no longer focused, as after deactivateInputField; selecting again would
    // not bring handleSelect.
    focused_ = true;
  }
}

void InputField::deactivateInputField() {
  if (!focused_) return;
  // Cleared first, so that a listener calling this again doesn't raise onEndEdit twice.
  focused_ = false;
  onEndEdit(text_);
}

void InputField::handleSelect() {
  onSelect(text_);
  focused_ = true;
}

void InputField::handleDeselect() { deactivateInputField(); }

// Rejected characters are skipped without ending the input: "a5" typed into an integer field
// holding "4" gives "45" and returns 1.
std::size_t InputField::insertText(std::string_view utf8Text) {
  if (!focused_ || readOnly_ || !isInteractable()) return 0;
  std::size_t taken = 0;
  std::size_t count = utf8::length(text_);
  for (std::size_t pos = 0; pos < utf8Text.size();) {
    if (characterLimit_ > 0 && count >= static_cast<std::size_t>(characterLimit_)) break;
    const char32_t c = utf8::next(utf8Text, pos);
    if (!accepts(c, text_)) continue;
    std::string next = text_;
    utf8::append(next, c);
    ++count;
    ++taken;
    apply(next, true);
    if (!focused_) break;  // a listener ended the editing
  }
  return taken;
}

void InputField::backspace() {
  if (!focused_ || readOnly_ || !isInteractable() || text_.empty()) return;
  apply(std::string(utf8::dropLast(text_)), true);
}

void InputField::onEnable() {
  Selectable::onEnable();
  updateLabel();
  typing_ = Input::current().onText.add([this](std::string_view typed) { insertText(typed); });
}

void InputField::onDisable() {
  // Typing is cut off before onEndEdit is raised, so no text arrives in a disabled field.
  typing_.disconnect();
  deactivateInputField();
  Selectable::onDisable();
}

void InputField::update() {
  // getKeyDown holds for one frame, so each press deletes once, however long the key is held.
  if (focused_ && Input::getKeyDown(Key::Backspace)) backspace();
}

std::string InputField::describe() const {
  std::string out = fmt::format("InputField \"{}\"", text_);
  if (focused_) out += " focused";
  if (readOnly_) out += " read-only";
  if (!isInteractable()) out += " (not interactable)";
  return out;
}

}  // namespace engine::ui
