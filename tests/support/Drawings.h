#pragma once

#include <initializer_list>
#include <string>

#include "runtime/Files.h"
#include "runtime/Headless.h"

namespace test {

/// A runtime whose whole library is the given clips: path under assets/ without ".svg", and the inside of
/// the `<svg>` element. Text that begins with "<svg" is taken as the whole file.
class Drawings {
 public:
  using Files = std::initializer_list<std::pair<const char*, std::string>>;

  explicit Drawings(Files files = {}, rt::Device device = rt::Device::profile(rt::DeviceKind::DESKTOP),
                    int drawingThreads = 0);

  /// Puts a new clip of that name on the stage.
  rt::Clip& show(std::string_view name) { return stage.content.add<rt::Clip>(name); }
  /// The colour on the screen, in its pixels.
  rt::Rgb colorAt(int x, int y) { return headless.render().at(x, y) & 0xffffff; }

  rt::TemporaryFolder package;
  rt::Headless headless;
  rt::Stage& stage = headless.runtime.stage;
};

}  // namespace test
