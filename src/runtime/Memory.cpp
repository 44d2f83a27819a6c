#include "runtime/Memory.h"

#include <cairo.h>
#include <hb.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>
#include <pthread.h>
#include <sys/mman.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "runtime/Files.h"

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

namespace {

/// How the text library names the threads on which it matches fonts.
constexpr std::string_view FONT_MATCHING = "[pango]";
/// The longest name that the system keeps, with its end.
constexpr std::size_t NAME_SIZE = 16;

std::string threadName(const std::filesystem::path& task) {
  std::string name = readFile((task / "comm").string()).value_or("");
  if (!name.empty() && name.back() == '\n') name.pop_back();
  return name;
}

/// How many threads may be matching fonts for the calling thread's font map; none known if they cannot be
/// listed.
std::optional<int> fontMatchingThreads() {
  std::array<char, NAME_SIZE> own{};
  if (pthread_getname_np(pthread_self(), own.data(), own.size()) != 0) return std::nullopt;
  const std::string self = std::to_string(gettid());
  int matching = 0;
  std::error_code error;
  for (std::filesystem::directory_iterator task("/proc/self/task", error), end; !error && task != end;
       task.increment(error)) {
    if (task->path().filename() == self) continue;
    const std::string name = threadName(task->path());
    if (name.starts_with(FONT_MATCHING) || name == own.data()) ++matching;
  }
  if (error) return std::nullopt;
  return matching;
}

}  // namespace

bool releaseThreadFonts() {
  if (fontMatchingThreads() != 0) return false;
  // The default font map is the calling thread's own.
  PangoFontMap* fonts = pango_cairo_font_map_get_default();
  if (PANGO_IS_FC_FONT_MAP(fonts)) pango_fc_font_map_cache_clear(PANGO_FC_FONT_MAP(fonts));
  return true;
}

void dropFontsLetGo() {
  // Cairo keeps the fonts let go last, 256 of them, and the font made last; as many fonts that hold nothing,
  // each made and let go after them, push them out.
  constexpr int KEPT = 256 + 1;
  static cairo_font_face_t* const empty = cairo_user_font_face_create();
  static cairo_font_options_t* const options = cairo_font_options_create();
  cairo_matrix_t identity;
  cairo_matrix_init_identity(&identity);
  for (int i = 1; i <= KEPT; ++i) {
    cairo_matrix_t size;
    cairo_matrix_init_scale(&size, i, i);
    cairo_scaled_font_destroy(cairo_scaled_font_create(empty, &size, &identity, options));
  }
}

void awaitFontMatching() {
  constexpr auto PAUSE = std::chrono::milliseconds(2);
  while (fontMatchingThreads().value_or(0) > 0) std::this_thread::sleep_for(PAUSE);
}

void nameThread(std::string_view prefix) {
  static std::atomic<unsigned> named = 0;
  const std::string number = " " + std::to_string(++named);
  const std::string name = std::string(prefix.substr(0, NAME_SIZE - 1 - number.size())) + number;
  pthread_setname_np(pthread_self(), name.c_str());
}

std::jthread drawingThread(std::string_view prefix, std::function<void()> body) {
  return std::jthread([name = std::string(prefix), body = std::move(body)] {
    nameThread(name);
    body();
    awaitFontMatching();
  });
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

// The text library opens a font file for the font map of each thread that draws text, and each opening maps
// the whole file of its own: every page of a font that three threads have read counts three times in the
// process's memory. The program's own definition of the shaping library's opening is the one that every
// library finds, so that each file is mapped once and all threads hold the same contents. They are read and
// never written: made immutable before any thread gets them, a file that would need mending as it is read is
// refused, like a broken one, instead of being written to under another thread. Files stay open until the
// process ends, and so does the list of them, which a thread still drawing as the program ends may look in;
// the program reads the few fonts that it ships with, never one that changes while it runs.
extern "C" hb_blob_t* hb_blob_create_from_file(const char* file_name) {
  struct Opened {
    std::mutex opening;
    std::map<std::string, hb_blob_t*, std::less<>> files;
  };
  static auto& opened = *new Opened;
  const std::scoped_lock lock(opened.opening);
  auto found = opened.files.find(std::string_view(file_name));
  if (found == opened.files.end()) {
    hb_blob_t* contents = hb_blob_create_from_file_or_fail(file_name);
    if (contents == nullptr) return hb_blob_get_empty();
    hb_blob_make_immutable(contents);
    found = opened.files.emplace(file_name, contents).first;
  }
  return hb_blob_reference(found->second);
}
