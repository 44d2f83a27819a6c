#pragma once

#include <memory>

#include "stage/STAGE_BASE.h"

namespace quonta::stage {

/// A new view of the class that the stage needs; null if the library has no file for it.
std::shared_ptr<STAGE_BASE> createView(const ViewSpec& spec, rt::Library& library);

}  // namespace quonta::stage
