/*
 * Holds text, format and box, and builds the layout from them only when a measurement or painting
 * asks for it. A setter that changes one of these ends in `invalidate`, which drops the layout and
 * takes a new stamp.
 */
#include "runtime/display/TextField.h"

#include "runtime/display/StyledText.h"
#include "runtime/render/Canvas.h"
#include "runtime/render/TextLayout.h"

namespace rt {

TextField::TextField(const Rect& box, TextFormat format)
    : box_(box), format_(std::move(format)), content_(std::make_unique<StyledText>()) {}

// Defined here because the header only declares the types that the two unique pointers delete.
TextField::~TextField() = default;

const std::string& TextField::text() const { return content_->text; }

void TextField::setText(std::string_view text) { setContent(StyledText::plain(text)); }

void TextField::setHtmlText(std::string_view markup) { setContent(StyledText::fromMarkup(markup)); }

void TextField::setContent(StyledText content) {
  // Setting the same content again keeps both the layout and the stamp.
  if (content == *content_) return;
  *content_ = std::move(content);
  invalidate();
}

std::string TextField::escapeMarkup(std::string_view text) {
  std::string escaped;
  for (const char byte : text) {
    switch (byte) {
      case '<': escaped += "&lt;"; break;
      case '>': escaped += "&gt;"; break;
      case '&': escaped += "&amp;"; break;
      // Quotes stay as they are, so the result suits text but not an attribute's value.
      default: escaped += byte;
    }
  }
  return escaped;
}

void TextField::setFormat(TextFormat format) {
  format_ = std::move(format);
  invalidate();
}

// The layout is built from the width of `box_`, not from this height, so the call does not go in a
// circle.
Rect TextField::box() const { return {box_.x, box_.y, box_.width, autoSize ? textHeight() : box_.height}; }

void TextField::setBox(const Rect& box) {
  box_ = box;
  invalidate();
}

double TextField::textWidth() const { return layout().width(); }

double TextField::textHeight() const { return layout().height(); }

int TextField::numLines() const { return layout().lineCount(); }

bool TextField::fontCoversText() const { return layout().usesOnlyItsFont(); }

void TextField::paint(Canvas& canvas, const PaintState& state) const {
  const Canvas::Clipped inside(canvas, Outline::rectangle(box()), state.matrix);
  layout().paint(canvas, state.matrix * Matrix::translation(box_.x, box_.y), state.alpha);
}

const TextLayout& TextField::layout() const {
  if (!layout_) layout_ = std::make_unique<TextLayout>(*content_, format_, box_.width);
  return *layout_;
}

void TextField::invalidate() {
  layout_.reset();
  stamp_ = newStamp();
}

}  // namespace rt
