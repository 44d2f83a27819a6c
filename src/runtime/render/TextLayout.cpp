/*
 * Breaks styled text into rows with Pango and draws them with Cairo. The constructor does all the
 * shaping and measuring once; measuring the glyphs' fonts and painting later read the layout it
 * keeps. Rows sit at a fixed pitch instead of Pango's own line heights, so the total height, the
 * baselines and the choice of rows to paint all follow from the row number.
 */
#include "runtime/render/TextLayout.h"

#include <pango/pangocairo.h>

#include <algorithm>

#include "runtime/render/Cairo.h"
#include "runtime/render/Canvas.h"

namespace rt {

namespace {

// Row pitch in shares of the font size, used when the format's leading is zero or less: size 20
// gives rows 28 apart.
constexpr double DEFAULT_LEADING = 1.4;
/// A Japanese character's square is centred this far above the baseline, in shares of the font size.
constexpr double CENTER_ABOVE_BASELINE = 0.38;

using FontDescription = Owned<PangoFontDescription, pango_font_description_free>;
using Attributes = Owned<PangoAttrList, pango_attr_list_unref>;

/// Unhinted, so that a text measures the same on every screen.
PangoContext* sharedContext() {
  static const auto context = [] {
    Owned<PangoContext, g_object_unref> made(
        pango_font_map_create_context(pango_cairo_font_map_get_default()));
    const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
    cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    // With this and the unrounded positions below, advances stay fractional, so widths grow in
    // proportion to the scale.
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(made.get(), options.get());
    pango_context_set_round_glyph_positions(made.get(), false);
    // Han characters shared between languages take their Japanese shapes.
    pango_context_set_language(made.get(), pango_language_from_string("ja"));
    return made;
  }();
  return context.get();
}

FontDescription fontFor(const TextFormat& format) {
  FontDescription font(pango_font_description_new());
  pango_font_description_set_family(font.get(), format.font.c_str());
  pango_font_description_set_weight(font.get(), static_cast<PangoWeight>(format.weight));
  // Absolute, so no screen resolution enters as it would with points.
  pango_font_description_set_absolute_size(font.get(), format.size * PANGO_SCALE);
  return font;
}

Attributes attributesFor(const StyledText& content, const TextFormat& format) {
  Attributes list(pango_attr_list_new());
  // Pango would otherwise add a hyphen where it breaks inside a word.
  pango_attr_list_insert(list.get(), pango_attr_insert_hyphens_new(false));
  pango_attr_list_insert(list.get(),
                         pango_attr_letter_spacing_new(pango_units_from_double(format.letterSpacing)));
  for (const auto& span : content.spans) {
    const auto add = [&](PangoAttribute* attribute) {
      // Pango counts these in bytes of the UTF-8 text, with the end exclusive.
      attribute->start_index = span.begin;
      attribute->end_index = span.end;
      pango_attr_list_insert(list.get(), attribute);
    };
    // Multiplying by 257 stretches 8 bits to 16, so 255 becomes 65535. It reads the span's colour,
    // so call it only once that is known to be set.
    const auto channel = [&](int shift) { return static_cast<guint16>((*span.color >> shift & 255) * 257); };
    if (span.color) add(pango_attr_foreground_new(channel(16), channel(8), channel(0)));
    if (span.size) add(pango_attr_size_new_absolute(pango_units_from_double(*span.size)));
  }
  return list;
}

double widthOf(PangoLayoutLine* line) {
  PangoRectangle logical;
  pango_layout_line_get_extents(line, nullptr, &logical);
  return pango_units_to_double(logical.width);
}

}  // namespace

struct TextLayout::Shaped {
  Owned<PangoLayout, g_object_unref> layout{pango_layout_new(sharedContext())};
  // Borrowed from the layout, and valid only while it lives unchanged.
  std::vector<PangoLayoutLine*> lines;
};

TextLayout::TextLayout(const StyledText& content, const TextFormat& format, double boxWidth)
    : format_(format),
      boxWidth_(boxWidth),
      rowHeight_(format.leading > 0 ? format.leading : format.size * DEFAULT_LEADING),
      shaped_(std::make_unique<Shaped>()) {
  // Pango gives even an empty text one line; returning here leaves no rows and a height of 0.
  if (content.text.empty()) return;
  PangoLayout* layout = shaped_->layout.get();
  pango_layout_set_font_description(layout, fontFor(format).get());
  pango_layout_set_attributes(layout, attributesFor(content, format).get());
  pango_layout_set_text(layout, content.text.c_str(), static_cast<int>(content.text.size()));
  if (format.wordWrap) {
    pango_layout_set_width(layout, pango_units_from_double(boxWidth));
    // Breaks between words, and inside one only if it does not fit a row by itself.
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
  }
  for (GSList* link = pango_layout_get_lines_readonly(layout); link; link = link->next) {
    shaped_->lines.push_back(static_cast<PangoLayoutLine*>(link->data));
    width_ = std::max(width_, widthOf(shaped_->lines.back()));
  }
  lineCount_ = static_cast<int>(shaped_->lines.size());
}

// Defined here because destroying the pointer needs the complete Shaped.
TextLayout::~TextLayout() = default;

bool TextLayout::usesOnlyItsFont() const {
  for (const PangoLayoutLine* line : shaped_->lines) {
    for (GSList* link = line->runs; link; link = link->next) {
      PangoFont* font = static_cast<PangoGlyphItem*>(link->data)->item->analysis.font;
      const FontDescription used(pango_font_describe(font));
      if (format_.font != pango_font_description_get_family(used.get())) return false;
    }
  }
  // Characters that no font could supply count as a failure too.
  return pango_layout_get_unknown_glyphs_count(shaped_->layout.get()) == 0;
}

void TextLayout::paint(Canvas& canvas, const Matrix& matrix, double alpha) const {
  cairo_t* cairo = canvas.cairo();
  setMatrix(cairo, matrix);
  double left, top, right, bottom;
  // Read after the matrix is set, so the clip comes in the text's own units.
  cairo_clip_extents(cairo, &left, &top, &right, &bottom);
  const double alignment = format_.align == TextFormat::Align::LEFT     ? 0
                           : format_.align == TextFormat::Align::CENTER ? 0.5
                                                                        : 1;
  // One spare row on each side catches glyphs that reach out of their row. With rows of 28 and a
  // clip from 100 to 150, rows 2 to 6 are drawn, though only 3 to 5 lie in it.
  const int first = std::max(0, static_cast<int>(top / rowHeight_) - 1);
  const int last = std::min(lineCount_, static_cast<int>(bottom / rowHeight_) + 2);
  setColor(cairo, format_.color, alpha);
  for (int row = first; row < last; ++row) {
    PangoLayoutLine* line = shaped_->lines[row];
    // For size 20 and rows of 28, the first baseline is at 14 + 7.6 = 21.6, which centres the
    // characters in the row.
    cairo_move_to(cairo, (boxWidth_ - widthOf(line)) * alignment,
                  (row + 0.5) * rowHeight_ + format_.size * CENTER_ABOVE_BASELINE);
    pango_cairo_show_layout_line(cairo, line);
  }
}

}  // namespace rt
