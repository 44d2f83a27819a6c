/*
 * Allocates an image's pixels and writes them out as PNG, in memory or to a file.
 */
#include "runtime/render/Image.h"

#include <cairo.h>

#include <algorithm>

#include "runtime/Error.h"
#include "runtime/Files.h"
#include "runtime/render/Cairo.h"

namespace rt {

// Sizes below 1 become 1, so there is at least one pixel. The cast comes before the product, which
// could overflow an `int`.
Image::Image(int width, int height)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      pixels_(static_cast<std::size_t>(width_) * height_) {}

std::string Image::encodePng() const {
  std::string bytes;
  const auto append = [](void* into, const unsigned char* data, unsigned length) {
    static_cast<std::string*>(into)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
  };
  cairo_surface_write_to_png_stream(surfaceOver(*this).get(), append, &bytes);
  return bytes;
}

void Image::savePng(const std::string& path) const {
  if (!writeFile(path, encodePng())) throw Error("cannot write " + path);
}

}  // namespace rt
