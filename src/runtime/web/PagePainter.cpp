/*
 * Answers litehtml's requests for fonts, text widths, picture sizes and clips, and paints its
 * text, markers, backgrounds and borders on a canvas. Fonts and targets travel through litehtml as
 * integer handles that are really addresses, which `behind` turns back into objects. The painting
 * methods go through `within`, which applies the clip stack, skips what does not show and charges
 * for the pixels. Fonts, newly shaped words and pictures are charged to the same allowance, so
 * `renewAllowance` has to run before the work starts; once it is overdrawn, `spend` throws.
 */
#include "runtime/web/PagePainter.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace rt {

namespace {

constexpr long ALLOWANCE = 200'000;
// A hundred fonts use up a whole allowance of 200,000 steps, and the next one throws.
constexpr long STEPS_PER_FONT = 2000;
constexpr long STEPS_PER_WORD = 20;
constexpr double PIXELS_PER_STEP = 100;
constexpr int LARGEST_FONT = 200;

constexpr const char* PLAIN_FONT = "BIZ UDPGothic";
constexpr const char* BRUSH_FONT = "Klee One";

template <class T>
T& behind(litehtml::uint_ptr handle) {
  return *reinterpret_cast<T*>(handle);
}

Rect rectOf(const litehtml::position& place) {
  return {1.0 * place.x, 1.0 * place.y, 1.0 * place.width, 1.0 * place.height};
}

Rgb rgbOf(litehtml::web_color color) { return color.red << 16 | color.green << 8 | color.blue; }

void fill(const PagePainter::Target& target, const Outline& outline, litehtml::web_color color) {
  if (color.alpha > 0) target.canvas.fill(outline, target.matrix, rgbOf(color), color.alpha / 255.0);
}

Outline rounded(const Rect& box, const litehtml::border_radiuses& radii) {
  // Held between 0 and half the shorter side, so that neighbouring corners cannot overlap: 30
  // wanted on a box of 100 by 40 becomes 20.
  const auto radius = [&](int wanted) {
    return std::max(0.0, std::min({1.0 * wanted, box.width / 2, box.height / 2}));
  };
  Outline outline;
  // Corners follow each other clockwise from the top left, each arc turning 90 degrees from where
  // the side before it ends. The first opens the outline at the lower end of its arc; a corner
  // without a radius is just a point.
  const auto corner = [&](Point at, Point inwards, int wanted, double startAngle) {
    const double r = radius(wanted);
    if (outline.empty()) outline.moveTo(at + Point{0, r});
    r > 0 ? outline.arc(at + inwards * r, r, r, startAngle, 90) : outline.lineTo(at);
  };
  corner({box.x, box.y}, {1, 1}, radii.top_left_x, 180);
  corner({box.right(), box.y}, {-1, 1}, radii.top_right_x, 270);
  corner({box.right(), box.bottom()}, {-1, -1}, radii.bottom_right_x, 0);
  corner({box.x, box.bottom()}, {1, -1}, radii.bottom_left_x, 90);
  return outline.close();
}

}  // namespace

void PagePainter::renewAllowance() {
  allowance_ = ALLOWANCE;
  // A painting broken off by `TooMuchWork` never reaches its `del_clip` calls, and the clips it
  // left would cut into the next one.
  clips_.clear();
}

void PagePainter::spend(long steps) {
  allowance_ -= steps;
  if (allowance_ < 0) throw TooMuchWork();
}

const char* PagePainter::get_default_font_name() const { return PLAIN_FONT; }

litehtml::uint_ptr PagePainter::create_font(const char* faceName, int size, int weight, litehtml::font_style,
                                            unsigned decoration, litehtml::font_metrics* metrics) {
  spend(STEPS_PER_FONT);
  size = std::clamp(size, 1, LARGEST_FONT);
  // Only the two families that the package depends on: a page looks the same on every machine.
  const bool brush = std::strstr(faceName, BRUSH_FONT) != nullptr;
  // The address becomes the handle, so the fonts live in a list, whose elements stay put as it
  // grows. `delete_font` does nothing, so a handle holds as long as the painter does.
  Font& font = fonts_.emplace_back();
  font.format = {.font = brush ? BRUSH_FONT : PLAIN_FONT,
                 .size = 1.0 * size,
                 .weight = brush           ? 600
                           : weight >= 600 ? 700
                                           : 400};
  font.underlined = decoration & litehtml::font_decoration_underline;
  // Whole-number arithmetic on the clamped size: 16 gives a height of 22, a descent of 5, an
  // ascent of 17 and an x-height of 8.
  metrics->height = size * 7 / 5;
  metrics->descent = size / 3;
  metrics->ascent = metrics->height - metrics->descent;
  metrics->x_height = size / 2;
  // An underlined font has its spaces drawn too, or the line would break between words.
  metrics->draw_spaces = font.underlined;
  return reinterpret_cast<litehtml::uint_ptr>(&font);
}

// A layout is kept for each pair of text and color, so a word costs steps only the first time.
// `text_width` shapes in color 0: black text reuses the measured layout, while another color is
// shaped once more. The reference stays good as words are added, since map entries do not move.
const TextLayout& PagePainter::shape(Font& font, const char* text, Rgb color) {
  const std::pair key{std::string(text), color};
  if (const auto known = font.words.find(key); known != font.words.end()) return known->second;
  spend(STEPS_PER_WORD + static_cast<long>(key.first.size()));
  font.format.color = color;
  return font.words.try_emplace(key, StyledText::plain(text), font.format, 0).first->second;
}

int PagePainter::text_width(const char* text, litehtml::uint_ptr font) {
  return static_cast<int>(std::lround(shape(behind<Font>(font), text, 0).width()));
}

// Null both for a source never asked for and for one whose entry is still empty; `get_image_size`
// then answers 0 by 0.
const Picture* PagePainter::pictureOf(const std::string& source) const {
  const auto found = pictures.find(source);
  return found != pictures.end() && found->second ? &*found->second : nullptr;
}

void PagePainter::get_image_size(const char* source, const char*, litehtml::size& size) {
  const Picture* picture = pictureOf(source);
  size.width = picture ? picture->width() : 0;
  size.height = picture ? picture->height() : 0;
}

void PagePainter::set_clip(const litehtml::position& place, const litehtml::border_radiuses&, bool, bool) {
  // Each entry is already cut by the one below it, so the last alone stands for the whole stack.
  clips_.push_back(clips_.empty() ? rectOf(place) : rectOf(place).intersection(clips_.back()));
}

void PagePainter::within(const Target& target, const Rect& box, const std::function<void()>& draw) {
  const Rect open = clips_.empty() ? target.view : target.view.intersection(clips_.back());
  const Rect shown = open.intersection(box);
  if (shown.empty()) return;
  // An area of 200 by 50 pixels costs 101 steps; the extra one makes even the tiniest drawing
  // count.
  spend(1 + static_cast<long>(shown.width * shown.height / PIXELS_PER_STEP));
  // Clipped to `open` rather than to `box`, so that a glyph reaching out of its box is not cut
  // off.
  const Canvas::Clipped inside(target.canvas, Outline::rectangle(open), target.matrix);
  draw();
}

void PagePainter::draw_text(litehtml::uint_ptr handle, const char* text, litehtml::uint_ptr fontHandle,
                            litehtml::web_color color, const litehtml::position& place) {
  const auto& target = behind<Target>(handle);
  auto& font = behind<Font>(fontHandle);
  const Rect box = rectOf(place);
  within(target, box, [&] {
    shape(font, text, rgbOf(color))
        .paint(target.canvas, target.matrix * Matrix::translation(box.x, box.y), color.alpha / 255.0);
    if (font.underlined)
      fill(target, Outline::rectangle({box.x, box.y + font.format.size * 1.25, box.width, 1}), color);
  });
}

void PagePainter::draw_list_marker(litehtml::uint_ptr handle, const litehtml::list_marker& marker) {
  const auto& target = behind<Target>(handle);
  const Rect box = rectOf(marker.pos);
  within(target, box,
         [&] { fill(target, Outline::ellipse(box.center(), box.width / 2, box.height / 2), marker.color); });
}

void PagePainter::draw_background(litehtml::uint_ptr handle, const litehtml::background_paint& background) {
  const auto& target = behind<Target>(handle);
  const Rect box = background.is_root ? target.view : rectOf(background.clip_box);
  within(target, box, [&] {
    const Outline outline = rounded(box, background.border_radius);
    fill(target, outline, background.color);
    const Picture* picture = pictureOf(background.image);
    if (!picture) return;
    const Rect area = rectOf({background.position_x, background.position_y, background.image_size.width,
                              background.image_size.height});
    // It may have to be scaled anew.
    spend(static_cast<long>(picture->width()) * picture->height() / static_cast<long>(PIXELS_PER_STEP));
    // The picture has a position and size of its own and may reach past the box or its round
    // corners.
    const Canvas::Clipped inside(target.canvas, outline, target.matrix);
    picture->paint(target.canvas, target.matrix.apply(area));
  });
}

void PagePainter::draw_borders(litehtml::uint_ptr handle, const litehtml::borders& borders,
                               const litehtml::position& place, bool) {
  const auto& target = behind<Target>(handle);
  const Rect box = rectOf(place);
  // The styles none and hidden come first in litehtml's enumeration, hence the comparison. The
  // left and right strips run the full height and are painted last, so they cover the ends of the
  // top and bottom ones.
  const auto side = [&](const litehtml::border& border, const Rect& strip) {
    if (border.width <= 0 || border.style <= litehtml::border_style_hidden) return;
    within(target, strip, [&] { fill(target, Outline::rectangle(strip), border.color); });
  };
  side(borders.top, {box.x, box.y, box.width, 1.0 * borders.top.width});
  side(borders.bottom, {box.x, box.bottom() - borders.bottom.width, box.width, 1.0 * borders.bottom.width});
  side(borders.left, {box.x, box.y, 1.0 * borders.left.width, box.height});
  side(borders.right, {box.right() - borders.right.width, box.y, 1.0 * borders.right.width, box.height});
}

}  // namespace rt
