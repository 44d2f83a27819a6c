#include "screens/mc/BookFlipManager.h"

#include <algorithm>

namespace quonta {

BookFlipManager::BookFlipManager(const rt::Rect& pageArea, int pageMax) {
  // As in a real book, an earlier leaf's front lies above a later one's, and its flap below the later flap.
  for (int leaf = 0; leaf < pageMax; ++leaf) {
    auto& front = add<BookFlip>(pageArea.width, pageArea.height);
    setChildIndex(front, 0);
    leaves_.push_back({front, add<BookFlipBack>(pageArea.width, pageArea.height)});
  }
}

void BookFlipManager::pushPage(std::shared_ptr<rt::DisplayObject> page) {
  page->visible = false;
  pages_.push_back(page.get());
  addChildAt(std::move(page), 0);
}

void BookFlipManager::changePage(int page) {
  pageNo_ = page;
  for (auto* each : pages_) each->visible = each == pages_.at(page - 1);
}

bool BookFlipManager::nextPage() {
  if (turn_ == Turn::BACK || pageNo_ == std::ssize(pages_)) return false;
  turn_ = Turn::NEXT;
  curlLeaf(pageNo_, &PageCurl::nextPage);
  changePage(pageNo_ + 1);
  return true;
}

bool BookFlipManager::backPage() {
  if (turn_ == Turn::NEXT || pageNo_ == 1) return false;
  turn_ = Turn::BACK;
  // The page being left stays in view until the incoming leaf has covered it.
  curlLeaf(--pageNo_, &PageCurl::backPage);
  return true;
}

void BookFlipManager::curlLeaf(int page, void (PageCurl::*curl)()) {
  auto& [front, back] = leaves_.at(page - 1);
  front.setPageBmp(*pages_.at(page - 1));
  back.setPageBmp(*backPage_);
  (front.*curl)();
  (back.*curl)();
}

void BookFlipManager::play_loop() {
  const auto curls = [](const Leaf& leaf) { return leaf.front.getIsStat() || leaf.back.getIsStat(); };
  if (turn_ == Turn::NONE || std::ranges::any_of(leaves_, curls)) return;
  for (auto& [front, back] : leaves_) {
    front.rest();
    back.rest();
  }
  changePage(pageNo_);
  turn_ = Turn::NONE;
}

}  // namespace quonta
