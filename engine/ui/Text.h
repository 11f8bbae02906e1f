#pragma once
// A right-to-left label. It keeps the logical text exactly as given (the
// unshaped source: joining letter forms and ordering the line is the
// renderer's work) and derives from it what is shown: Persian digits when
// asked, and, with rich text on, styled runs from its tags (see RichText.h).

#include "engine/core/Describable.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine::ui {

enum class TextAlignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
enum class FontStyle { Normal, Bold, Italic, BoldItalic };

class Text : public Graphic, public engine::Describable {
 public:
  const std::string& text() const { return text_; }
  void setText(std::string_view text);

  float fontSize() const { return fontSize_; }
  void setFontSize(float size);
  FontStyle fontStyle() const { return fontStyle_; }
  void setFontStyle(FontStyle style) { fontStyle_ = style; }
  TextAlignment alignment() const { return alignment_; }
  void setAlignment(TextAlignment alignment) { alignment_ = alignment; }
  bool wordWrapping() const { return wordWrapping_; }
  void setWordWrapping(bool value);
  bool richText() const { return richText_; }
  void setRichText(bool value);
  // Show 0-9 as Persian digits (tags keep theirs).
  bool persianDigits() const { return persianDigits_; }
  void setPersianDigits(bool value);

  // The text as shown, tags included: the text with the digits converted.
  const std::string& displayText() const;
  // The shown text without its tags (the text itself when rich text is off).
  const std::string& plainText() const;
  // The shown text as styled runs, for a renderer.
  std::vector<TextRun> runs() const;

  // A headless estimate of the text's extent: a glyph is half the font size
  // wide and a line 1.2 font sizes high; wrapped lines break at the width.
  AxisSizes layoutSizes(int axis) const override;
  std::string describe() const override;

 private:
  void changed();
  std::string text_;
  float fontSize_ = 36;
  FontStyle fontStyle_ = FontStyle::Normal;
  TextAlignment alignment_ = TextAlignment::TopLeft;
  bool wordWrapping_ = true;
  bool richText_ = true;
  bool persianDigits_ = false;
  mutable bool cacheValid_ = false;
  mutable std::string display_;
  mutable std::string plain_;
};

}  // namespace engine::ui
