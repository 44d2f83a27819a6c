#include "runtime/Memory.h"

#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>
#include <sys/mman.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace rt {

// Under the address sanitizer, pictures stay on its heap, where it sees every read and write past their end.
#if defined(__SANITIZE_ADDRESS__)

void* allocatePages(std::size_t bytes) { return ::operator new(bytes); }

void freePages(void* block, std::size_t bytes) { ::operator delete(block, bytes); }

#else

void* allocatePages(std::size_t bytes) {
  void* block = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (block == MAP_FAILED) throw std::bad_alloc();
  return block;
}

void freePages(void* block, std::size_t bytes) { munmap(block, bytes); }

#endif

void releaseFreedMemory() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

void releaseThreadFonts() {
  // The default font map is the calling thread's own.
  PangoFontMap* fonts = pango_cairo_font_map_get_default();
  if (PANGO_IS_FC_FONT_MAP(fonts)) pango_fc_font_map_cache_clear(PANGO_FC_FONT_MAP(fonts));
}

void shareHeapsBetweenThreads() {
#if defined(__GLIBC__)
  mallopt(M_ARENA_MAX, 1);
  // Large buffers, such as the layers that drawing makes, are mapped and go back when freed. Left alone, the
  // threshold rises with every such buffer freed, and later ones stay in the heap.
  mallopt(M_MMAP_THRESHOLD, 256 << 10);
#endif
}

}  // namespace rt
