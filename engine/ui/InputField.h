#pragma once
// A one-line text input. Typing goes to the end of the text while the field
// is focused (it is focused when it is selected, by a touch or by code); each
// accepted character raises onValueChanged, as a keyboard would. The content
// type filters characters, the character limit (in characters, 0 for none)
// caps the length, and a read-only field takes no typing. Losing focus
// raises onEndEdit.

#include "engine/events/Connection.h"
#include "engine/events/Event.h"
#include "engine/core/Describable.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

#include <string>
#include <string_view>

namespace engine::ui {

enum class ContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric, Pin, Password };

class InputField : public Selectable, public engine::Describable {
 public:
  InputField() = default;
  InputField(const InputField& other);

  const std::string& text() const { return text_; }
  // Filtered and cut to the limit like typed text; listeners are told when
  // the text changes.
  void setText(std::string_view text);
  void setTextWithoutNotify(std::string_view text);

  int characterLimit() const { return characterLimit_; }
  void setCharacterLimit(int limit);
  ContentType contentType() const { return contentType_; }
  void setContentType(ContentType type);
  bool readOnly() const { return readOnly_; }
  void setReadOnly(bool value) { readOnly_ = value; }

  // The label that shows the text, and the graphic shown while it is empty.
  Text* textComponent() const { return textComponent_.get(); }
  void setTextComponent(Text* text);
  Graphic* placeholder() const { return placeholder_.get(); }
  void setPlaceholder(Graphic* placeholder);

  bool isFocused() const { return focused_; }
  // Selects and focuses the field (when it is active and interactable).
  void activateInputField();
  void deactivateInputField();

  // Typing: appends what the content type accepts, up to the limit, raising
  // onValueChanged per character. Returns how many characters were taken.
  std::size_t insertText(std::string_view utf8);
  void backspace();

  Event<std::string> onValueChanged;
  Event<std::string> onSelect;
  Event<std::string> onEndEdit;

  void handleSelect() override;
  void handleDeselect() override;
  void onEnable() override;
  void onDisable() override;
  // Backspace on the computer's keyboard deletes while the field has focus.
  void update() override;
  void onCloned(const CloneMap& map) override;
  std::string describe() const override;

 private:
  bool accepts(char32_t c, std::string_view current) const;
  std::string filtered(std::string_view text) const;
  void apply(std::string_view text, bool notify);
  void updateLabel();
  std::string text_;
  int characterLimit_ = 0;
  ContentType contentType_ = ContentType::Standard;
  bool readOnly_ = false;
  bool focused_ = false;
  // Typed text (the window's keyboard) goes into the focused field.
  Connection typing_;
  Ref<Text> textComponent_;
  Ref<Graphic> placeholder_;
};

}  // namespace engine::ui
