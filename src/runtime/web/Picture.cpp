/*
 * Decodes PNG or JPEG bytes into an image and paints it stretched over a rectangle. `decode`
 * chooses the decoder by the first bytes, lets gdk-pixbuf read the data under a pixel limit and
 * converts the result for Cairo. `paint` keeps one scaled copy and makes it anew only when the
 * size in whole pixels changes.
 */
#include "runtime/web/Picture.h"

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <cmath>

#include "runtime/render/Cairo.h"

namespace rt {

namespace {

constexpr double LARGEST_SCALED_COPY = 2048;

/// By the file's first bytes: no other decoder is to see what a server sends.
const char* formatOf(std::string_view bytes) {
  if (bytes.starts_with("\x89PNG")) return "png";
  return bytes.starts_with("\xff\xd8") ? "jpeg" : nullptr;
}

// Called once the header has told the size. Setting 0 by 0 makes the loader fail, so `decode`
// returns nothing.
void refuseIfHuge(GdkPixbufLoader* loader, int width, int height, const long* mostPixels) {
  if (static_cast<long>(width) * height > *mostPixels) gdk_pixbuf_loader_set_size(loader, 0, 0);
}

Image imageOf(const GdkPixbuf* pixbuf) {
  Image image(gdk_pixbuf_get_width(pixbuf), gdk_pixbuf_get_height(pixbuf));
  const int channels = gdk_pixbuf_get_n_channels(pixbuf);
  for (int y = 0; y < image.height(); ++y) {
    // Rows may be padded at their end, so each start is found by the row stride, not by width
    // times channels.
    const guint8* source = gdk_pixbuf_read_pixels(pixbuf) + y * gdk_pixbuf_get_rowstride(pixbuf);
    for (int x = 0; x < image.width(); ++x, source += channels) {
      const std::uint32_t alpha = channels == 4 ? source[3] : 255;
      // Cairo wants colors already multiplied by alpha: red 200 at alpha 128 is stored as 100.
      image.at(x, y) = alpha << 24 | source[0] * alpha / 255 << 16 | source[1] * alpha / 255 << 8 |
                       source[2] * alpha / 255;
    }
  }
  return image;
}

Image resized(const Image& image, int width, int height) {
  Image result(width, height);
  Canvas canvas(result);
  cairo_t* cairo = canvas.cairo();
  cairo_scale(cairo, static_cast<double>(width) / image.width(),
              static_cast<double>(height) / image.height());
  cairo_set_source_surface(cairo, surfaceOver(image).get(), 0, 0);
  // Repeats the edge pixels outwards; otherwise the filter would blend transparency into the
  // borders.
  cairo_pattern_set_extend(cairo_get_source(cairo), CAIRO_EXTEND_PAD);
  cairo_pattern_set_filter(cairo_get_source(cairo),
                           width * 2 < image.width() ? CAIRO_FILTER_GOOD : CAIRO_FILTER_BILINEAR);
  cairo_paint(cairo);
  return result;
}

}  // namespace

std::optional<Picture> Picture::decode(std::string_view bytes, long mostPixels) {
  const char* format = formatOf(bytes);
  const Owned<GdkPixbufLoader, g_object_unref> loader(
      format ? gdk_pixbuf_loader_new_with_type(format, nullptr) : nullptr);
  if (!loader) return std::nullopt;
  g_signal_connect(loader.get(), "size-prepared", G_CALLBACK(refuseIfHuge), &mostPixels);
  const bool written = gdk_pixbuf_loader_write(loader.get(), reinterpret_cast<const guchar*>(bytes.data()),
                                               bytes.size(), nullptr);
  // Kept apart from the write, because a loader has to be closed before it is released, even after
  // a failed write.
  const bool closed = gdk_pixbuf_loader_close(loader.get(), nullptr);
  const GdkPixbuf* pixbuf = written && closed ? gdk_pixbuf_loader_get_pixbuf(loader.get()) : nullptr;
  if (!pixbuf) return std::nullopt;
  return Picture(imageOf(pixbuf));
}

void Picture::paint(Canvas& canvas, const Rect& area) const {
  if (area.width < 1 || area.height < 1) return;
  const Matrix corner = Matrix::translation(area.x, area.y);
  if (area.width > LARGEST_SCALED_COPY || area.height > LARGEST_SCALED_COPY) {
    return canvas.drawImage(image_, corner * Matrix::scaling(area.width / width(), area.height / height()));
  }
  // The 0.01 absorbs rounding noise: 300.004 stays 300 while 300.2 becomes 301.
  const int across = static_cast<int>(std::ceil(area.width - 0.01)),
            down = static_cast<int>(std::ceil(area.height - 0.01));
  if (!scaled_ || scaled_->width() != across || scaled_->height() != down)
    scaled_ = resized(image_, across, down);
  canvas.drawImage(*scaled_, corner);
}

}  // namespace rt
