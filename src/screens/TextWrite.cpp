/*
 * Types a queue of letters into a field by counting frames. `addText` splits text into letters and
 * stamps phrase colours on them; `writeLoop` counts the wait and hands the letter at `mojiCnt_` to
 * `writeNext`, which extends the last entry of `lineArray_` and has `redraw` push the kept lines
 * to the field. Lines are broken here, by measuring in `dummyTxt_`, so both fields must share one
 * format. Text added once the end delay has begun waits for another `writeStart`.
 */
#include "screens/TextWrite.h"

#include <algorithm>
#include <cmath>

namespace quonta {
namespace {

constexpr std::string_view LINE_BREAK = "Θ";
constexpr double END_DELAY_SECONDS = 0.2;
constexpr double RIGHT_MARGIN = 3;

std::vector<std::string> splitCharacters(std::string_view text) {
  std::vector<std::string> characters;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char byte = text[i];
    // A UTF-8 continuation byte (10xxxxxx) joins the character before it, so the two bytes of a
    // typed "Θ" come out equal to `LINE_BREAK`.
    const bool continues = (byte & 0xC0) == 0x80 && !characters.empty();
    if (continues) {
      characters.back() += byte;
    } else if (byte != '\r' && byte != '\n') {
      characters.emplace_back(1, byte);
    } else if (!text.substr(i).starts_with("\r\n")) {
      // The CR of a CR LF is skipped and its LF adds the break, so the pair makes one break and
      // not two.
      characters.emplace_back(LINE_BREAK);
    }
  }
  return characters;
}

rt::TextFormat unwrapped(rt::TextFormat format) {
  format.wordWrap = false;
  return format;
}

}  // namespace

TextWrite::TextWrite(rt::TextField& field, int fps)
    : targetTxt_(field),
      dummyTxt_(field.box(), unwrapped(field.format())),
      fps_(fps),
      defFontSize_(field.format().size) {
  field.setFormat(dummyTxt_.format());
  setOwariMachi(END_DELAY_SECONDS);
  dummyTxt_.setText("あ");
  // A box 100 high with text 30 high holds 3 lines; the minimum of 1 keeps `lineArray_.back()`
  // valid after `openLine`.
  lineMax_ = static_cast<std::size_t>(std::max(1.0, field.box().height / dummyTxt_.textHeight()));
}

void TextWrite::addText(std::string_view text, bool newLine) {
  const std::size_t first = retArray_.size();
  if (newLine && first > 0) retArray_.push_back({std::string(LINE_BREAK)});
  for (std::string& character : splitCharacters(text)) retArray_.push_back({std::move(character)});
  // Matching starts at the first new letter, so a phrase that begins in an earlier text and ends
  // in this one is not coloured.
  for (const Phrase& phrase : phrases_) {
    for (std::size_t at = first; at < retArray_.size(); ++at) applyPhrase(phrase, at);
  }
}

void TextWrite::applyPhrase(const Phrase& phrase, std::size_t at) {
  std::vector<Letter*> matched;
  for (; at < retArray_.size() && matched.size() < phrase.characters.size(); ++at) {
    Letter& letter = retArray_[at];
    // A hidden marker inside a phrase is passed over: with "*" hidden, "AB" also matches "A*B".
    // The marker must be registered before the text is added.
    if (!matched.empty() && isHidden(letter)) continue;
    if (letter.text != phrase.characters[matched.size()]) return;
    matched.push_back(&letter);
  }
  if (matched.size() < phrase.characters.size()) return;
  for (Letter* letter : matched) letter->style = phrase.style;
}

void TextWrite::clearText() {
  targetTxt_.setText("");
  retArray_.clear();
  lineArray_.clear();
  mojiCnt_ = 0;
  lineOpen_ = false;
  mati_kesi();
}

void TextWrite::writeStart() {
  if (startFlg_) return;
  // A full counter lets the first `writeLoop` write without a wait.
  machiCnt_ = machiMax_ = defMachi_;
  delayCnt_ = 0;
  startFlg_ = true;
}

TextWrite::Result TextWrite::writeLoop() {
  if (pauseFlg_ || !startFlg_) return Result::IDLE;
  if (delayFlg_) return tickEndDelay();
  while (mojiCnt_ < retArray_.size()) {
    if (++machiCnt_ < machiMax_) return Result::WRITING;
    machiCnt_ = 0;
    // False means that a hidden marker was passed or a full line closed; the loop then counts on
    // in the same frame.
    if (writeNext()) return Result::WRITING;
  }
  delayFlg_ = true;
  return Result::END_DELAY;
}

TextWrite::Result TextWrite::tickEndDelay() {
  if (++delayCnt_ < delayMax_) return Result::END_DELAY;
  mati_kesi();
  return Result::ENDED;
}

void TextWrite::textAllWrite() {
  if (delayFlg_) return;
  while (writeLoop() == Result::WRITING) {
  }
}

bool TextWrite::writeNext() {
  const Letter& letter = retArray_[mojiCnt_];
  if (isBreak(mojiCnt_)) {
    machiMax_ = kaiMachiCnt_;
    // A single break just closes the line, and the next letter opens a new one; only a break
    // followed by another adds an empty line here. "A", two breaks and "B" give "A", "" and "B".
    if (isBreak(++mojiCnt_)) openLine();
    redraw();
    lineOpen_ = false;
    return true;
  }
  if (isHidden(letter)) {
    machiMax_ = defMachi_ + machiDummyArray_.at(letter.text);
    ++mojiCnt_;
    return false;
  }

  // The first character of a line is never measured: however wide, it fits nowhere better.
  if (!lineOpen_) {
    openLine();
  } else if (!fitsLine(letter.markup())) {
    // The letter stays in the queue, and the next try opens a line and writes it there unmeasured.
    lineOpen_ = false;
    return false;
  }
  lineArray_.back() += letter.markup();
  lineOpen_ = true;
  redraw();
  const auto wait = machiArray_.find(letter.text);
  machiMax_ = defMachi_ + (wait == machiArray_.end() ? 0 : wait->second);
  ++mojiCnt_;
  return true;
}

bool TextWrite::isBreak(std::size_t index) const {
  return index < retArray_.size() && retArray_[index].text == LINE_BREAK;
}

bool TextWrite::fitsLine(const std::string& markup) {
  dummyTxt_.setHtmlText(lineArray_.back() + markup);
  return dummyTxt_.textWidth() <= dummyTxt_.box().width - RIGHT_MARGIN;
}

void TextWrite::openLine() {
  lineArray_.emplace_back();
  // Font tags are closed within each letter, so the oldest line can go without upsetting the
  // markup of the rest.
  if (lineArray_.size() > lineMax_) lineArray_.pop_front();
}

void TextWrite::redraw() {
  std::string markup;
  for (std::size_t i = 0; i < lineArray_.size(); ++i) markup += (i > 0 ? "<br>" : "") + lineArray_[i];
  targetTxt_.setHtmlText(markup);
}

std::string TextWrite::Letter::markup() const {
  const std::string escaped = rt::TextField::escapeMarkup(text);
  if (style.color.empty()) return escaped;
  const std::string size = style.size > 0 ? " size=\"" + std::to_string(style.size) + "\"" : "";
  return "<font color=\"" + style.color + "\"" + size + ">" + escaped + "</font>";
}

std::string TextWrite::getLastChar() const {
  // Due means that the next `writeLoop` gets to this letter: at a wait of 3 that is count 2, or
  // count 3 straight after `writeStart`.
  const bool due = machiCnt_ == machiMax_ || machiCnt_ == machiMax_ - 1;
  if (!startFlg_ || delayFlg_ || !due || mojiCnt_ >= retArray_.size() || isBreak(mojiCnt_)) return {};
  return retArray_[mojiCnt_].text;
}

void TextWrite::setWriteSpeed(int frames) { defMachi_ = std::max(1, frames); }

void TextWrite::setMachiKai(int frames) { kaiMachiCnt_ = std::max(0, frames); }

void TextWrite::setMachi(const std::string& character, int frames) {
  machiArray_[character] = std::max(0, frames);
}

void TextWrite::setMachiNoDisp(const std::string& character, int frames) {
  machiDummyArray_[character] = std::max(0, frames);
}

void TextWrite::setOwariMachi(double seconds) { delayMax_ = static_cast<int>(std::lround(fps_ * seconds)); }

void TextWrite::setColor(std::string_view phrase, std::string color, int size) {
  std::vector<std::string> characters = splitCharacters(phrase);
  if (characters.empty() || std::ranges::count(phrases_, characters, &Phrase::characters) > 0) return;
  phrases_.push_back({std::move(characters), {std::move(color), size}});
}

void TextWrite::setFontSize(double size) {
  rt::TextFormat format = dummyTxt_.format();
  format.size = size;
  dummyTxt_.setFormat(format);
  targetTxt_.setFormat(format);
}

}  // namespace quonta
