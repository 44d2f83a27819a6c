#pragma once

#include <cstddef>
#include <functional>
#include <new>
#include <string_view>
#include <thread>

namespace rt {

/// Whole pages straight from the system for a large block, so that freeing it gives them back at once.
/// Pictures live in these: a cache that keeps some and drops others would otherwise leave holes in the heap
/// that smaller blocks fill, and the heap would never shrink again.
void* allocatePages(std::size_t bytes);
void freePages(void* block, std::size_t bytes);

/// Gives a large block pages of its own and a small one the heap.
template <class T>
struct PageAllocator {
  using value_type = T;
  /// Below this, a block shares pages with others.
  static constexpr std::size_t OWN_PAGES_FROM = 64 << 10;

  PageAllocator() = default;
  template <class U>
  explicit PageAllocator(const PageAllocator<U>& /*other*/) {}

  T* allocate(std::size_t count) {
    const std::size_t bytes = count * sizeof(T);
    return static_cast<T*>(bytes >= OWN_PAGES_FROM ? allocatePages(bytes) : ::operator new(bytes));
  }
  void deallocate(T* block, std::size_t count) {
    const std::size_t bytes = count * sizeof(T);
    if (bytes >= OWN_PAGES_FROM) {
      freePages(block, bytes);
    } else {
      ::operator delete(block, bytes);
    }
  }
  friend bool operator==(const PageAllocator& /*a*/, const PageAllocator& /*b*/) { return true; }
};

/// Gives back to the system the free memory that the heap still holds, as after a scene is taken down.
void releaseFreedMemory();
/// Lets go of the fonts, with their glyphs and metrics, that text drawn on the calling thread has loaded.
/// Each thread that draws has fonts of its own, one for every size and scale it has drawn text at, and they
/// would otherwise stay until the thread ends; the next text that it draws loads what it needs again.
/// The text library matches fonts on short-lived threads of its own, which touch the font map of the thread
/// that started them as they end, so the fonts are let go only once no such thread runs: false, with the
/// fonts kept, while one does. No thread but those that the calling thread started may bear its name (as with
/// `nameThread`, or the program's first thread), for a matching thread that has just started bears the name
/// of the thread that started it until it names itself.
bool releaseThreadFonts();
/// Drops the fonts that the drawing library keeps after they are let go, in case they are asked for again,
/// with the outlines and images of every glyph that they have drawn. Art's text is drawn at its piece's
/// scale, and each scale is a font of its own, so that a font kept is seldom asked for again once its pieces
/// are drawn; kept, they held about ten megabytes at the desktop's size. Text that still shows keeps its own.
void dropFontsLetGo();
/// Takes the pages of the font files that text has read out of the process's memory. They stay in the
/// system's cache of the files, and what text drawn later needs is mapped again from there as it is read;
/// kept, they held every page that any text had needed since the program started, and the first round of the
/// game read more of them with every stage that brought characters not seen before.
void dropFontPages();
/// Waits until no thread matches fonts that may be the calling thread's, as before the thread ends, when its
/// fonts go with it; at once where the threads cannot be listed. The same name is needed as above.
void awaitFontMatching();
/// Names the calling thread, as the system shows it: the prefix, shortened if need be, and a number that no
/// other thread of this process gets.
void nameThread(std::string_view prefix);
/// Starts a thread that may draw text: it names itself after `prefix`, runs `body`, and then waits for the
/// font matching it started, so that its fonts do not go under it.
std::jthread drawingThread(std::string_view prefix, std::function<void()> body);
/// Keeps threads to a few heaps, before any thread but the first is started. A heap of each thread's own
/// would hold on to what the thread freed long after it has stopped drawing.
void shareHeapsBetweenThreads();

}  // namespace rt
