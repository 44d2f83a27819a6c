/*
 * Links catalogue rows to view classes: a static object registers one factory per row at program
 * start, and `createView` picks the class by tag when a factory runs.
 */
#include "stage/Views.h"

#include "runtime/Runtime.h"
#include "stage/STAGE_MAO.h"
#include "stage/STAGE_NINJA.h"
#include "stage/STAGE_QUONTA.h"

namespace quonta::stage {
namespace {

/// Makes every row of the catalogue known as "stage.STAGE_" + its tag.
const struct Registration {
  Registration() {
    for (const ViewSpec& spec : catalogue()) {
      rt::Library::registerClass("stage." + spec.clipName(),
                                 [&spec] { return createView(spec, rt::Runtime::current().library); });
    }
  }
} registration;

}  // namespace

std::shared_ptr<STAGE_BASE> createView(const ViewSpec& spec, rt::Library& library) {
  // Checked first, because the view's constructor asks the library for this very definition.
  if (!library.has(spec.clipName())) return nullptr;
  if (spec.tag == "MAO") return std::make_shared<STAGE_MAO>(spec, library);
  if (spec.tag == "NINJA") return std::make_shared<STAGE_NINJA>(spec, library);
  if (spec.tag == "QUONTA") return std::make_shared<STAGE_QUONTA>(spec, library);
  return std::make_shared<STAGE_BASE>(spec, library);
}

}  // namespace quonta::stage
