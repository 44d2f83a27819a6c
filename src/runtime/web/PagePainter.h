#pragma once

// For Page.cpp alone: the half of litehtml's container that measures and draws.

#include <litehtml/litehtml.h>

#include <list>
#include <map>
#include <optional>

#include "runtime/render/TextLayout.h"
#include "runtime/web/Picture.h"

namespace rt {

class PagePainter : public litehtml::document_container {
 public:
  /// Thrown through litehtml when a page has used up its work.
  struct TooMuchWork : std::exception {};
  /// What litehtml passes back as its device context.
  struct Target {
    Canvas& canvas;
    Matrix matrix;
    /// In the page's pixels.
    Rect view;
  };

  /// Each parse, layout and painting gets the same allowance, counted in steps of about a microsecond.
  void renewAllowance();
  void spend(long steps);

  /// By their address as the page wrote it; empty until loaded, and for good if that fails.
  std::map<std::string, std::optional<Picture>> pictures;

  litehtml::uint_ptr create_font(const char* faceName, int size, int weight, litehtml::font_style,
                                 unsigned decoration, litehtml::font_metrics* metrics) override;
  void delete_font(litehtml::uint_ptr) override {}
  int text_width(const char* text, litehtml::uint_ptr font) override;
  int pt_to_px(int points) const override { return static_cast<int>(points * 4L / 3); }
  int get_default_font_size() const override { return 16; }
  const char* get_default_font_name() const override;

  void load_image(const char* source, const char*, bool) override { pictures.try_emplace(source); }
  void get_image_size(const char* source, const char*, litehtml::size& size) override;

  void draw_text(litehtml::uint_ptr target, const char* text, litehtml::uint_ptr font,
                 litehtml::web_color color, const litehtml::position& place) override;
  void draw_list_marker(litehtml::uint_ptr target, const litehtml::list_marker& marker) override;
  void draw_background(litehtml::uint_ptr target, const litehtml::background_paint& background) override;
  void draw_borders(litehtml::uint_ptr target, const litehtml::borders& borders,
                    const litehtml::position& place, bool root) override;
  void set_clip(const litehtml::position& place, const litehtml::border_radiuses&, bool, bool) override;
  void del_clip() override { clips_.pop_back(); }

 protected:
  ~PagePainter() = default;

 private:
  struct Font {
    TextFormat format;
    bool underlined = false;
    std::map<std::pair<std::string, Rgb>, TextLayout> words;
  };

  const TextLayout& shape(Font& font, const char* text, Rgb color);
  const Picture* pictureOf(const std::string& source) const;
  /// Paints with `draw` inside the page's clips, if any of `box` shows.
  void within(const Target& target, const Rect& box, const std::function<void()>& draw);

  long allowance_ = 0;
  std::list<Font> fonts_;
  std::vector<Rect> clips_;
};

}  // namespace rt
