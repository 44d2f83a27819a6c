#pragma once

// For the runtime's own source files that draw with Cairo, Pango or librsvg.

#include <cairo.h>

#include <memory>

#include "runtime/render/Image.h"

namespace rt {

template <auto Release>
struct Releaser {
  void operator()(auto* object) const { Release(object); }
};

/// Owns a C object that the function `Release` frees.
template <class T, auto Release>
using Owned = std::unique_ptr<T, Releaser<Release>>;

using Surface = Owned<cairo_surface_t, cairo_surface_destroy>;

/// A surface over the image's own pixels, which must outlive it.
inline Surface surfaceOver(const Image& image, cairo_format_t format = CAIRO_FORMAT_ARGB32) {
  auto* bytes = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(image.pixels().data()));
  return Surface(
      cairo_image_surface_create_for_data(bytes, format, image.width(), image.height(), image.width() * 4));
}

inline void setMatrix(cairo_t* cairo, const Matrix& m) {
  const cairo_matrix_t matrix{m.a, m.b, m.c, m.d, m.tx, m.ty};
  cairo_set_matrix(cairo, &matrix);
}

inline void setColor(cairo_t* cairo, Rgb color, double alpha) {
  cairo_set_source_rgba(cairo, (color >> 16 & 255) / 255.0, (color >> 8 & 255) / 255.0, (color & 255) / 255.0,
                        alpha);
}

}  // namespace rt
