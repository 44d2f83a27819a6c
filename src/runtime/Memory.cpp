#include "runtime/Memory.h"

#include <cairo-ft.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <hb.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>
#include <pthread.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "runtime/Files.h"
#include "runtime/render/Cairo.h"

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

/// The font files that shaping has opened, each mapped once. They stay open until the process ends, and so
/// does the list of them, which a thread still drawing as the program ends may look in.
struct OpenedFonts {
  std::mutex opening;
  std::map<std::string, hb_blob_t*, std::less<>> files;
};

OpenedFonts& openedFonts() {
  static auto& opened = *new OpenedFonts;
  return opened;
}

/// Where the process maps files that it only reads, from the system's list of its mappings: the pages of
/// those are the files' own, and nothing is lost with them.
std::vector<std::pair<std::uintptr_t, std::uintptr_t>> mappedFiles() {
  std::vector<std::pair<std::uintptr_t, std::uintptr_t>> mapped;
  std::istringstream maps(readFile("/proc/self/maps").value_or(""));
  for (std::string line; std::getline(maps, line);) {
    std::istringstream fields(line);
    std::uintptr_t from = 0, to = 0;
    char dash = 0;
    std::string access, offset, device;
    unsigned long file = 0;
    fields >> std::hex >> from >> dash >> to >> access >> offset >> device >> std::dec >> file;
    if (file != 0 && access.starts_with("r-")) mapped.emplace_back(from, to);
  }
  return mapped;
}

/// Takes the block's pages out of the process's memory if all of it lies in one such mapping. A library reads
/// a file into the heap where it cannot map it, and heap pages given back would be lost.
void dropFilePages(const std::vector<std::pair<std::uintptr_t, std::uintptr_t>>& mapped, const void* block,
                   std::size_t bytes) {
  const auto begin = reinterpret_cast<std::uintptr_t>(block);
  const bool inFile = std::ranges::any_of(mapped, [&](const auto& range) {
    return range.first <= begin && begin < range.second && bytes <= range.second - begin;
  });
  if (block != nullptr && bytes > 0 && inFile) madvise(const_cast<void*>(block), bytes, MADV_DONTNEED);
}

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

void dropFontPages() {
  std::vector<std::pair<std::string, hb_blob_t*>> files;
  {
    const std::scoped_lock lock(openedFonts().opening);
    files.assign(openedFonts().files.begin(), openedFonts().files.end());
  }
  for (const auto& [file, contents] : files) {
    // The drawing library reads glyphs through a mapping of the file of its own, made with the face that all
    // its fonts of the file share. Locked, the face is neither used nor closed elsewhere, so its mapping is
    // the one listed until it is unlocked.
    const Owned<FcPattern, FcPatternDestroy> pattern(FcPatternCreate());
    FcPatternAddString(pattern.get(), FC_FILE, reinterpret_cast<const FcChar8*>(file.c_str()));
    FcPatternAddInteger(pattern.get(), FC_INDEX, 0);
    const Owned<cairo_font_face_t, cairo_font_face_destroy> face(
        cairo_ft_font_face_create_for_pattern(pattern.get()));
    const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
    cairo_matrix_t identity;
    cairo_matrix_init_identity(&identity);
    const Owned<cairo_scaled_font_t, cairo_scaled_font_destroy> font(
        cairo_scaled_font_create(face.get(), &identity, &identity, options.get()));
    FT_Face glyphs = cairo_ft_scaled_font_lock_face(font.get());
    const auto mapped = mappedFiles();
    if (glyphs != nullptr && glyphs->stream != nullptr)
      dropFilePages(mapped, glyphs->stream->base, glyphs->stream->size);
    if (glyphs != nullptr) cairo_ft_scaled_font_unlock_face(font.get());
    unsigned int bytes = 0;
    const char* shaped = hb_blob_get_data(contents, &bytes);
    dropFilePages(mapped, shaped, bytes);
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
// refused, like a broken one, instead of being written to under another thread. The program reads the few
// fonts that it ships with, never one that changes while it runs.
extern "C" hb_blob_t* hb_blob_create_from_file(const char* file_name) {
  auto& opened = rt::openedFonts();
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
