#pragma once

#include "runtime/clip/ArtMeasures.h"
#include "runtime/clip/Library.h"

namespace artmeasures {

/// Every piece of still art in the library's clips, measured as the runtime measures it, on so many threads.
/// Throws `rt::Error` naming the file of a piece that cannot be read or measured.
rt::ArtMeasures::Entries measureAll(rt::Library& library, int threads);

}  // namespace artmeasures
