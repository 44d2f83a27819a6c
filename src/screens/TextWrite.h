#pragma once

#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/display/TextField.h"

namespace quonta {

/// A typewriter: writes queued text into a field a character at a time, wraps it by measured width, scrolls
/// when the field is full, and rests briefly after the last character. Text is shown as typed, never read as
/// markup. Characters are UTF-8 and waits are in frames.
class TextWrite {
 public:
  enum class Result {
    IDLE,       ///< paused or not started
    WRITING,    ///< a character, a line break or a frame of waiting
    END_DELAY,  ///< everything is out
    ENDED,      ///< the end delay has just run out
  };

  /// The field must outlive the writer and keep its size. Its word wrap is switched off.
  TextWrite(rt::TextField& field, int fps);

  /// Queues a text; with `newLine`, on a line of its own. CR, LF, CR LF and "Θ" each break the line.
  void addText(std::string_view text, bool newLine = true);
  /// Empties the field and the queue, and stops. Waits and colour phrases stay registered.
  void clearText();
  void writeStart();
  /// One frame.
  Result writeLoop();
  /// Writes the rest at once, which begins the end delay. Does nothing while paused.
  void textAllWrite();
  /// Stops at once; `writeStart` goes on from there.
  void mati_kesi() { startFlg_ = delayFlg_ = false; }
  void writePause() { pauseFlg_ = true; }
  void writeResume() { pauseFlg_ = false; }

  /// True from `writeStart` until the end delay is over.
  bool isStart() const { return startFlg_; }
  bool isPause() const { return pauseFlg_; }
  bool getEndDelay() const { return delayFlg_; }
  /// The character that is about to be written; empty if none is due.
  std::string getLastChar() const;

  /// The frames from one character to the next; at least 1.
  void setWriteSpeed(int frames);
  /// The whole wait after a line break.
  void setMachiKai(int frames);
  /// An extra wait after that character.
  void setMachi(const std::string& character, int frames);
  /// The same for a marker that is never shown.
  void setMachiNoDisp(const std::string& character, int frames);
  void setOwariMachi(double seconds);

  /// Gives a phrase a colour ("#RRGGBB") and, above 0, a size in the texts added from now on. The first
  /// registration of a phrase holds; where two phrases overlap, the one registered later wins.
  void setColor(std::string_view phrase, std::string color, int size = 0);
  void clearColor() { phrases_.clear(); }
  void setFontSize(double size);
  void setDefaultFontSize() { setFontSize(defFontSize_); }

 private:
  struct Style {
    std::string color;
    int size = 0;
  };
  struct Letter {
    std::string text;
    Style style;

    std::string markup() const;
  };
  struct Phrase {
    std::vector<std::string> characters;
    Style style;
  };

  void applyPhrase(const Phrase& phrase, std::size_t at);
  bool isHidden(const Letter& letter) const { return machiDummyArray_.contains(letter.text); }
  bool isBreak(std::size_t index) const;
  Result tickEndDelay();
  /// Deals with the next letter; false if the frame has to go on with another try.
  bool writeNext();
  bool fitsLine(const std::string& markup);
  void openLine();
  void redraw();

  rt::TextField& targetTxt_;
  /// Never shown: it measures.
  rt::TextField dummyTxt_;
  const int fps_;
  const double defFontSize_;
  std::size_t lineMax_ = 1;

  std::vector<Letter> retArray_;
  std::size_t mojiCnt_ = 0;
  /// The markup of the lines on display.
  std::deque<std::string> lineArray_;
  bool lineOpen_ = false;

  std::map<std::string, int> machiArray_, machiDummyArray_;
  std::vector<Phrase> phrases_;
  int defMachi_ = 1, kaiMachiCnt_ = 0;
  int machiCnt_ = 0, machiMax_ = 0;
  int delayCnt_ = 0, delayMax_ = 0;
  bool startFlg_ = false, delayFlg_ = false, pauseFlg_ = false;
};

}  // namespace quonta
