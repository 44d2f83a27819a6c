/*
 * Writes the given clips into a temporary package and starts a headless runtime on it.
 */
#include "support/Drawings.h"

namespace test {

namespace {

const std::string& filled(const rt::TemporaryFolder& package, Drawings::Files files) {
  for (const auto& [name, inside] : files) {
    rt::writeFile(package.path() + "/assets/" + name + ".svg",
                  inside.starts_with("<svg") ? inside : "<svg viewBox='0 0 100 100'>" + inside + "</svg>");
  }
  return package.path();
}

}  // namespace

// `filled` runs as an argument of `headless`, so the files exist before the runtime starts.
// `package` must stay declared ahead of `headless`.
Drawings::Drawings(Files files, rt::Device device, int drawingThreads)
    : headless(filled(package, files), package.path(), std::move(device), 1, drawingThreads) {}

}  // namespace test
