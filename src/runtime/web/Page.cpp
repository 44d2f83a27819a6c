/*
 * Shows a small HTML document through litehtml within limits on work, tags and pixels. parse
 * tidies the markup and builds the tree; after that the owner can fetch the picture sources, hand
 * their bytes to setPicture, lay out, paint and look up links. Document is the container that
 * litehtml calls back for elements, word breaks, sizes and addresses. Its Metered elements charge
 * the painter for their work; when the allowance runs out, an exception ends litehtml's recursion
 * and metered turns it into false.
 */
#include "runtime/web/Page.h"

#include <litehtml/litehtml.h>

// These rely on the one above.
#include <litehtml/el_anchor.h>
#include <litehtml/el_base.h>
#include <litehtml/el_body.h>
#include <litehtml/el_break.h>
#include <litehtml/el_div.h>
#include <litehtml/el_image.h>
#include <litehtml/el_para.h>
#include <litehtml/el_table.h>
#include <litehtml/el_td.h>
#include <litehtml/el_tr.h>

#include "runtime/net/Url.h"
#include "runtime/web/Markup.h"
#include "runtime/web/PagePainter.h"

namespace rt {

namespace {

constexpr std::size_t MOST_PICTURES = 24;
constexpr long MOST_PIXELS_EACH = 2048 * 2048;
// Room for two pictures of the largest size, 4194304 pixels each, or for more small ones;
// pixelsLeft counts it down for the page.
constexpr long MOST_PIXELS_IN_ALL = 2 * MOST_PIXELS_EACH;
constexpr int WIDEST_SPAN = 16;

// Without these rules even p and div would be inline, the initial value in CSS. The page's own
// rules override them. tbody and head are listed though tidyMarkup lets neither tag through,
// because an HTML parser adds them itself.
constexpr const char* DEFAULT_STYLE = R"(
  html, body, div, p, center, ul, ol, hr, h1, h2, h3, h4 { display: block }
  head, title, style, base { display: none }
  html { height: 100%; position: relative }
  body { margin: 8px }
  p, ul, ol, h1, h2, h3, h4 { margin: .8em 0 }
  b, strong, th, h1, h2, h3, h4 { font-weight: bold }
  h1 { font-size: 2em } h2 { font-size: 1.5em } h3 { font-size: 1.2em } small { font-size: .8em }
  center, th { text-align: center }
  a { color: #1a4fb0 } a, u { text-decoration: underline }
  ul, ol { padding-left: 40px } ul { list-style-type: disc } ol { list-style-type: decimal }
  li { display: list-item }
  br { display: inline-block } img { display: inline-block }
  hr { margin: 8px 0; border-top: 1px solid #888 }
  table { display: table; border-spacing: 2px } tbody { display: table-row-group; vertical-align: middle }
  tr { display: table-row; vertical-align: inherit } td, th { display: table-cell; vertical-align: inherit }
)";

/// Outranks the page's own rules: litehtml crashes on a root that is part of a table.
constexpr const char* FINAL_STYLE = "html { display: block !important }";

/// An element that pays for its work. Nested floats and tables, and long selectors, cost exponential time.
template <class Element>
class Metered final : public Element {
 public:
  Metered(const litehtml::document::ptr& document, PagePainter& painter)
      : Element(document), painter_(painter) {}

  int render(int x, int y, int width, bool secondPass) override {
    // Paid before the work, so that an empty allowance stops the recursion here. An element with 5
    // children costs 7 each time it is laid out.
    painter_.spend(2 + static_cast<long>(this->get_children_count()));
    return Element::render(x, y, width, secondPass);
  }

  using Element::select;
  int select(const litehtml::css_selector& selector, bool applyPseudo) override {
    // Matching one selector is cheap next to a layout, so only each eighth match costs a unit.
    if (++selections_ % 8 == 0) painter_.spend(1);
    return Element::select(selector, applyPseudo);
  }

  void set_attr(const char* name, const char* value) override {
    const std::string_view attribute = name;
    std::string safe = attribute == "style" ? tidyStyle(value) : value;
    // A table allocates every cell that a span covers.
    if (attribute == "colspan" || attribute == "rowspan") {
      // 1000 becomes 16; 0, negative numbers and words, which strtol reads as 0, become 1.
      safe = std::to_string(std::clamp<long>(std::strtol(value, nullptr, 10), 1, WIDEST_SPAN));
    }
    Element::set_attr(name, safe.c_str());
  }

 private:
  PagePainter& painter_;
  int selections_ = 0;
};

}  // namespace

// litehtml keeps the address of this object as its container, so it sits behind Page's unique_ptr
// and does not move.
class Page::Document final : public PagePainter {
 public:
  /// False if the allowance ran out, or litehtml threw, as it does on some broken style sheets.
  bool metered(const std::function<void()>& work) {
    // Parsing, each new layout and each painting get a full allowance of their own.
    renewAllowance();
    try {
      work();
      return true;
    } catch (const std::exception&) {
      return false;
    }
  }

  litehtml::element::ptr create_element(const char* tag, const litehtml::string_map&,
                                        const litehtml::document::ptr& owner) override {
    const std::string_view name = tag;
    // These come with no attributes and hold only text; null has litehtml make its own.
    if (name == "style" || name == "title") return nullptr;
    if (name == "base") return std::make_shared<Metered<litehtml::el_base>>(owner, *this);
    if (name == "br") return std::make_shared<Metered<litehtml::el_break>>(owner, *this);
    if (name == "img") return std::make_shared<Metered<litehtml::el_image>>(owner, *this);
    if (name == "a") return std::make_shared<Metered<litehtml::el_anchor>>(owner, *this);
    if (name == "body") return std::make_shared<Metered<litehtml::el_body>>(owner, *this);
    if (name == "div") return std::make_shared<Metered<litehtml::el_div>>(owner, *this);
    if (name == "p") return std::make_shared<Metered<litehtml::el_para>>(owner, *this);
    if (name == "table") return std::make_shared<Metered<litehtml::el_table>>(owner, *this);
    if (name == "tr") return std::make_shared<Metered<litehtml::el_tr>>(owner, *this);
    if (name == "td" || name == "th") return std::make_shared<Metered<litehtml::el_td>>(owner, *this);
    // Tags such as span, li and h1 need no special class but are metered all the same.
    return std::make_shared<Metered<litehtml::html_tag>>(owner, *this);
  }

  /// Japanese has no blanks between words, so a row may end after any character beyond ASCII.
  void split_text(const char* text, const std::function<void(const char*)>& onWord,
                  const std::function<void(const char*)>& onSpace) override {
    // An ASCII word runs up to the next blank or non-ASCII byte, and a blank stands alone. Beyond
    // ASCII, a lead byte takes the continuation bytes after it, of the form 10xxxxxx, so a
    // three-byte kanji is one word. The first byte is taken unconditionally, so the loop advances
    // on malformed UTF-8 too.
    for (std::string_view rest = text; !rest.empty();) {
      const auto lead = static_cast<unsigned char>(rest.front());
      const auto continues = [lead](unsigned char c) {
        return lead < 0x80 ? c > ' ' && c < 0x80 : (c & 0xc0) == 0x80;
      };
      const auto end =
          lead <= ' ' ? rest.begin() + 1 : std::find_if_not(rest.begin() + 1, rest.end(), continues);
      (lead <= ' ' ? onSpace : onWord)(std::string(rest.begin(), end).c_str());
      rest = {end, rest.end()};
    }
  }

  void set_caption(const char* caption) override {
    if (title.empty() && std::string_view(caption).find_first_not_of(" \t\n") != std::string_view::npos)
      title = caption;
  }
  void set_base_url(const char* address) override {
    // A base tag moves only base, which resolve uses; url keeps the page's own address.
    if (address) base = resolveUrl(url, address);
  }
  void get_client_rect(litehtml::position& client) const override { client = {0, 0, width, height}; }
  void get_media_features(litehtml::media_features& media) const override {
    media.type = litehtml::media_type_screen;
    media.width = media.device_width = width;
    media.height = media.device_height = height;
  }
  void get_language(std::string& language, std::string&) const override { language = "ja"; }

  // No style sheets from elsewhere, no hovering, and links are found by `linkAt`.
  void link(const litehtml::document::ptr&, const litehtml::element::ptr&) override {}
  void import_css(std::string&, const std::string&, std::string&) override {}
  void transform_text(std::string&, litehtml::text_transform) override {}
  void set_cursor(const char*) override {}
  void on_anchor_click(const char*, const litehtml::element::ptr&) override {}

  std::string url, base, title;
  int width = 0, height = 0;
  long pixelsLeft = MOST_PIXELS_IN_ALL;
  litehtml::context context;
  // Declared last to be destroyed first: its elements refer to this painter, and it was built on
  // context.
  litehtml::document::ptr tree;
};

Page::Page(std::unique_ptr<Document> document) : document_(std::move(document)) {}

Page::~Page() = default;

std::unique_ptr<Page> Page::parse(std::string_view html, std::string url) {
  const auto markup = tidyMarkup(html);
  if (!markup) return nullptr;
  auto page = std::make_unique<Page>(std::make_unique<Document>());
  Document& document = *page->document_;
  // Set before the tree is built, as a base tag is resolved against url during parsing.
  document.url = document.base = std::move(url);
  document.context.load_master_stylesheet(DEFAULT_STYLE);
  litehtml::context last;
  // Passed as the user style sheet, which litehtml applies after the page's own rules.
  last.load_master_stylesheet(FINAL_STYLE);
  const bool parsed = document.metered([&] {
    document.tree =
        litehtml::document::createFromUTF8(markup->c_str(), &document, &document.context, &last.master_css());
  });
  // The tree may be unset if parsing threw, so parsed is tested first.
  return parsed && document.tree->root() ? std::move(page) : nullptr;
}

const std::string& Page::url() const { return document_->url; }

const std::string& Page::title() const { return document_->title; }

std::vector<std::string> Page::pictureSources() const {
  std::vector<std::string> sources;
  for (const auto& [source, picture] : document_->pictures) {
    if (!source.empty() && sources.size() < MOST_PICTURES) sources.push_back(source);
  }
  return sources;
}

std::string Page::resolve(std::string_view link) const { return resolveUrl(document_->base, link); }

void Page::setPicture(const std::string& source, std::string_view bytes) {
  auto& picture = document_->pictures[source];
  // The smaller limit counts: after pictures of 2048 by 2048 and 2048 by 1024, 2097152 pixels are
  // left for the next. Bytes that give no picture cost nothing.
  picture = Picture::decode(bytes, std::min(MOST_PIXELS_EACH, document_->pixelsLeft));
  if (picture) document_->pixelsLeft -= static_cast<long>(picture->width()) * picture->height();
}

bool Page::layOut(int width, int height) {
  if (width == document_->width && height == document_->height) return true;
  // The size goes in first because media_changed reads it back through get_media_features, and the
  // outcome picks the styles that render then uses.
  document_->width = width;
  document_->height = height;
  return document_->metered([&] {
    document_->tree->media_changed();
    document_->tree->render(width);
  });
}

int Page::contentHeight() const { return document_->tree->height(); }

void Page::paint(Canvas& canvas, const Matrix& matrix, int scroll) const {
  const litehtml::position view(0, 0, document_->width, document_->height);
  // Travels through litehtml as an opaque number and lives on the stack, so it is valid only
  // during draw. Drawing at -scroll brings the row at scroll to the top of the view.
  PagePainter::Target target{canvas, matrix, {0, 0, 1.0 * view.width, 1.0 * view.height}};
  // What the allowance does not cover stays unpainted.
  document_->metered(
      [&] { document_->tree->draw(reinterpret_cast<litehtml::uint_ptr>(&target), 0, -scroll, &view); });
}

std::string Page::linkAt(Point point, int scroll) const {
  const int x = static_cast<int>(point.x), y = static_cast<int>(point.y);
  // litehtml wants the point twice, in the document and in the view: y 40 with scroll 300 is row
  // 340. The hit may be an element inside the link, such as a b or an img, so the walk goes up
  // until it meets an a with an href.
  for (auto element = document_->tree->root()->get_element_by_point(x, y + scroll, x, y); element;
       element = element->parent()) {
    const char* link = element->get_attr("href");
    if (link && std::string_view(element->get_tagName()) == "a") return resolve(link);
  }
  return {};
}

}  // namespace rt
