/*
 * Rewrites HTML in one forward pass so that only listed tags reach the output, and strips CSS of
 * its comments. Tidier moves at_ through html_ and looks names up in the lower-case copy lower_.
 * run alternates between copying text and reading a tag, while open_ holds the paired tags still
 * open and decides which end tags are written. The content of a style tag goes through tidyStyle.
 */
#include "runtime/web/Markup.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <vector>

#include "runtime/display/StyledText.h"

namespace rt {

namespace {

constexpr std::size_t DEEPEST = 24;
constexpr int MOST_TAGS = 2000;

using Names = std::set<std::string_view>;
const Names PAIRED{"a",  "b", "body",  "center", "div",    "em",    "h1", "h2", "h3", "h4", "i", "li",
                   "ol", "p", "small", "span",   "strong", "table", "td", "th", "tr", "u",  "ul"};
const Names SINGLE{"base", "br", "hr", "img"};
/// Their content is no markup.
const Names RAW{"script", "style", "title"};
/// One of these ends an open one of its kind.
const Names SELF_ENDING{"a", "li", "p", "td", "th", "tr"};

class Tidier {
 public:
  // Lowered byte by byte, so that an index means the same place in html_ and lower_.
  explicit Tidier(std::string html) : html_(std::move(html)), lower_(html_) {
    for (char& c : lower_) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }

  std::optional<std::string> run() {
    // Comments and a stray "<" count towards the limit too.
    for (int tags = 0; tags <= MOST_TAGS; ++tags) {
      copyUpTo(find("<"));
      if (at_ == html_.size()) return out_;
      readTag();
    }
    return std::nullopt;
  }

 private:
  std::size_t find(std::string_view text) const { return std::min(lower_.find(text, at_), lower_.size()); }
  void skipPast(std::string_view text) { at_ = std::min(find(text) + text.size(), html_.size()); }

  /// Every "<" of the output is one that was written here as a tag.
  void copyUpTo(std::size_t end) {
    for (; at_ < end; ++at_) html_[at_] == '<' ? out_ += "&lt;" : out_ += html_[at_];
  }

  void readTag() {
    if (lower_.compare(at_, 4, "<!--") == 0) return skipPast("-->");
    const bool closing = lower_[at_ + 1] == '/';
    const std::size_t start = at_ + (closing ? 2 : 1);
    // The sign in "1 < 2" is text and gets escaped. "!" passes as a tag, so that open drops a
    // doctype as an unknown name.
    if (!closing && !std::isalpha(static_cast<unsigned char>(lower_[start])) && lower_[start] != '!') {
      return copyUpTo(at_ + 1);
    }
    at_ = std::min(lower_.find_first_of(" \t\n\f/>", start), lower_.size());
    const std::string name = lower_.substr(start, at_ - start);
    const std::size_t end = endOfTag();
    closing ? close(name) : open(name, end);
    at_ = std::min(end + 1, html_.size());
    if (!closing && RAW.contains(name)) readRaw(name);
  }

  std::size_t endOfTag() const {
    std::size_t end = at_;
    for (; end < html_.size() && html_[end] != '>'; ++end) {
      // A ">" inside a quoted value does not end the tag. An unclosed quote takes the rest of the
      // text with it.
      if (html_[end - 1] == '=' && (html_[end] == '"' || html_[end] == '\'')) {
        end = std::min(html_.find(html_[end], end + 1), html_.size() - 1);
      }
    }
    return end;
  }

  void open(const std::string& name, std::size_t end) {
    // An li directly inside an open li first ends that one; with a ul between them both stay open.
    if (SELF_ENDING.contains(name) && !open_.empty() && open_.back() == name) close(name);
    const bool paired = PAIRED.contains(name);
    // Only the tag is dropped here; its content still reaches the output.
    if (paired ? open_.size() >= DEEPEST : !SINGLE.contains(name)) return;
    if (paired) open_.push_back(name);
    out_ += "<" + name;
    copyUpTo(end);
    out_ += ">";
  }

  void close(const std::string& name) {
    if (std::ranges::find(open_, name) == open_.end()) return;
    for (bool reached = false; !reached; open_.pop_back()) {
      // Inner tags are ended on the way: with b and i open, the end of b writes the ends of i and
      // b, and a later end of i is ignored.
      reached = open_.back() == name;
      out_ += "</" + open_.back() + ">";
    }
  }

  void readRaw(const std::string& name) {
    const std::size_t end = find("</" + name);
    if (name != "script") {
      out_ += "<" + name + ">";
      const std::size_t start = out_.size();
      copyUpTo(end);
      if (name == "style") out_.replace(start, out_.npos, tidyStyle(out_.substr(start)));
      out_ += "</" + name + ">";
    }
    // The end tag is left for readTag, where close ignores it, as readRaw never puts the name in
    // open_.
    at_ = end;
  }

  std::string html_;
  std::string lower_;
  std::size_t at_ = 0;
  std::vector<std::string> open_;
  std::string out_;
};

}  // namespace

std::optional<std::string> tidyMarkup(std::string_view html) {
  std::string text = StyledText::plain(html).text;
  // Page hands the result on as a C string, which a zero byte would cut short.
  std::erase(text, '\0');
  return Tidier(std::move(text)).run();
}

std::string tidyStyle(std::string_view css) {
  std::string tidy;
  for (std::size_t i = 0; i < css.size(); ++i) {
    if (css.substr(i, 2) == "/*") {
      // Lands on the closing slash, which the loop then steps over; an unclosed comment runs to
      // the end. The blank put in its place keeps the words on either side apart.
      i = std::min(css.find("*/", i + 2), css.size()) + 1;
      tidy += ' ';
    } else {
      // "var(" becomes "var-(", a function that CSS does not know.
      if (css[i] == '(' && tidy.ends_with("var")) tidy += '-';
      tidy += css[i];
    }
  }
  return tidy;
}

}  // namespace rt
