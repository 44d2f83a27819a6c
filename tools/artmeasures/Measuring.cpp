#include "artmeasures/Measuring.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <set>
#include <thread>

#include "runtime/Memory.h"
#include "runtime/clip/ClipDef.h"

namespace artmeasures {

namespace {

struct Piece {
  rt::ArtDef::Markup markup;
  std::string source;
  rt::ArtDef::Measures measures;
};

class Collector {
 public:
  /// Writing markup reads the library's parsed files, so it is done on this thread alone.
  void collect(const std::vector<rt::Placement>& placements) {
    for (const rt::Placement& placement : placements) {
      if (const auto* art = std::get_if<std::shared_ptr<const rt::ArtDef>>(&placement.content)) {
        if (!seen_.insert(*art).second) continue;
        rt::ArtDef::Markup markup = (*art)->markup(rt::ArtDef::Purpose::MEASURE);
        const auto key = rt::ArtMeasures::keyOf(markup);
        if (!keys_.insert(key).second) continue;
        pieces.push_back({std::move(markup), (*art)->source(), {}});
      } else if (const auto* clip = std::get_if<std::shared_ptr<const rt::ClipDef>>(&placement.content)) {
        collect((*clip)->placements);
      } else if (const auto* group = std::get_if<rt::Placement::Group>(&placement.content)) {
        collect(group->placements);
      }
    }
  }

  std::vector<Piece> pieces;

 private:
  /// Held, not only pointed at: the library lets go of what it read long ago, and a piece made later at the
  /// same address would be taken for one already seen.
  std::set<std::shared_ptr<const rt::ArtDef>> seen_;
  std::set<rt::ArtMeasures::Key> keys_;
};

/// Each measure owns its drawing library handle, so pieces are measured on any thread.
void measureOnThreads(std::vector<Piece>& pieces, int threads) {
  std::atomic<std::size_t> next = 0;
  std::atomic<bool> failed = false;
  std::exception_ptr failure;
  const auto work = [&] {
    for (std::size_t i = next++; i < pieces.size() && !failed; i = next++) {
      try {
        pieces[i].measures = rt::ArtDef::measure(pieces[i].markup, pieces[i].source);
      } catch (...) {
        if (!failed.exchange(true)) failure = std::current_exception();
      }
    }
  };
  std::vector<std::jthread> workers;
  for (int i = 1; i < threads; ++i) workers.push_back(rt::drawingThread("measure", work));
  work();
  workers.clear();
  if (failure) std::rethrow_exception(failure);
}

}  // namespace

rt::ArtMeasures::Entries measureAll(rt::Library& library, int threads) {
  Collector collector;
  for (const std::string& name : library.names()) collector.collect(library.definition(name)->placements);
  // The largest first, so that no thread is left with a long one at the end.
  std::ranges::sort(collector.pieces, std::greater{},
                    [](const Piece& piece) { return piece.markup.body.size(); });
  measureOnThreads(collector.pieces, std::max(threads, 1));
  rt::ArtMeasures::Entries entries;
  for (const Piece& piece : collector.pieces)
    entries.emplace(rt::ArtMeasures::keyOf(piece.markup), piece.measures);
  return entries;
}

}  // namespace artmeasures
