#pragma once

#include <string_view>

#include "runtime/display/DisplayObject.h"

namespace rt {

class TextLayout;
struct StyledText;

struct TextFormat {
  enum class Align { LEFT, CENTER, RIGHT };

  std::string font = "Klee One";
  double size = 24;
  int weight = 600;
  Rgb color = 0x33222a;
  Align align = Align::LEFT;
  /// The height of a row; 0 for 1.4 times the size. Text is centred in its row.
  double leading = 0;
  double letterSpacing = 0;
  /// Wraps at the field's width by the Japanese rules: no closing punctuation starts a row.
  bool wordWrap = false;
};

/// Text in a box. What does not fit is cut off.
class TextField : public DisplayObject {
 public:
  explicit TextField(const Rect& box, TextFormat format = {});
  ~TextField() override;

  /// True: the box's height follows the text.
  bool autoSize = false;

  /// The text without markup; rows are parted by line feeds.
  const std::string& text() const;
  /// Shown as typed.
  void setText(std::string_view text);
  /// Understands `<font color="#RRGGBB" size="N">`, `<br>` and the entities of `escapeMarkup`, in either
  /// case; other tags are dropped.
  void setHtmlText(std::string_view markup);
  static std::string escapeMarkup(std::string_view text);

  const TextFormat& format() const { return format_; }
  void setFormat(TextFormat format);
  /// In the field's own coordinates.
  Rect box() const;
  void setBox(const Rect& box);

  double textWidth() const;
  double textHeight() const;
  int numLines() const;
  /// Whether the field's own font has every character of the text.
  bool fontCoversText() const;

  Rect boundsUnder(const Matrix& transform) const override { return transform.apply(box()); }
  bool shapeContains(Point local) const override { return box().contains(local); }
  std::uint64_t contentStamp() const override { return text().empty() ? 0 : stamp_; }
  void paint(Canvas& canvas, const PaintState& state) const override;

 private:
  const TextLayout& layout() const;
  void setContent(StyledText content);
  void invalidate();

  Rect box_;
  TextFormat format_;
  std::unique_ptr<StyledText> content_;
  mutable std::unique_ptr<TextLayout> layout_;
  std::uint64_t stamp_ = newStamp();
};

}  // namespace rt
