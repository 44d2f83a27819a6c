#pragma once

#include <memory>
#include <vector>

#include "runtime/display/Container.h"
#include "screens/mc/PageCurl.h"

namespace quonta {

/// A stack of pages, of which one shows, and the curls between them. Pages count from 1. The page number
/// changes as soon as a turn is granted; further turns the same way may overlap it, the other way must wait.
class BookFlipManager : public rt::Container {
 public:
  /// The pages have the size of `pageArea`.
  BookFlipManager(const rt::Rect& pageArea, int pageMax);

  /// What the back of every leaf shows, mirrored.
  void pushBackPage(std::shared_ptr<rt::DisplayObject> backPage) { backPage_ = std::move(backPage); }
  /// All pages must be pushed, in order, before any other call.
  void pushPage(std::shared_ptr<rt::DisplayObject> page);

  /// Opens the book at a page, without a curl.
  void changePage(int page);
  /// False if the turn is refused.
  bool nextPage();
  bool backPage();
  /// Once a frame: notices that the last curl has ended.
  void play_loop();

  /// True while a turn runs.
  bool getIsStat() const { return turn_ != Turn::NONE; }
  int getPageNo() const { return pageNo_; }

 private:
  enum class Turn { NONE, NEXT, BACK };
  struct Leaf {
    BookFlip& front;
    BookFlipBack& back;
  };

  void curlLeaf(int page, void (PageCurl::*curl)());

  std::shared_ptr<rt::DisplayObject> backPage_;
  std::vector<rt::DisplayObject*> pages_;
  std::vector<Leaf> leaves_;
  int pageNo_ = 1;
  Turn turn_ = Turn::NONE;
};

}  // namespace quonta
