/*
 * Finds pictures in the library by name and remembers them in one map per group. A box picture
 * without a file of its own comes from `deriveFromBox`, as a lazy picture with two callbacks: one
 * has the parts of the closed box drawn ahead and holds its clip in `boxClips_`, the other paints
 * from that clip and lets it go. Both get their scale from `fittingClosedBox`, so the parts drawn
 * ahead suit the painting.
 */
#include "frame/BitmapDataMaster.h"

#include <string_view>

#include "runtime/Runtime.h"

namespace quonta {
namespace {

using Picture = BitmapDataMaster::Picture;

constexpr std::string_view COLOUR_PREFIX = "HAKO_";
constexpr std::string_view GRAY_PREFIX = "HAKO_GRAY_";
constexpr std::string_view SUFFIX = "_BMP";
/// Room for outlines and shadows that reach beyond a box's bounds.
constexpr double BOX_MARGIN = 4;

rt::Library& library() { return rt::runtime().library; }

// `cached` refers to the entry in the group's map, so the assignment is what stores the picture. A
// null result leaves the entry null, and the next call asks the library again.
Picture lookUp(Picture& cached, const std::string& name) {
  if (!cached) cached = library().picture(name);
  return cached;
}

/// A dim, slightly blue grey of little contrast, like a photograph that has yet to develop.
void fadeToGray(rt::Image& image) {
  for (std::uint32_t& pixel : image.pixels()) {
    const std::uint32_t alpha = pixel >> 24;
    const double light = 0.3 * (pixel >> 16 & 0xff) + 0.59 * (pixel >> 8 & 0xff) + 0.11 * (pixel & 0xff);
    // Only the base is multiplied by alpha, which suits colours that already carry it. Opaque
    // white gives 0.17 * 255 + 0.5 * 255 = 170 for red and green and 183 for blue, opaque black 43
    // and 56, so no channel can overflow into its neighbour.
    const auto channel = [&](double base) { return static_cast<std::uint32_t>(base * alpha + 0.5 * light); };
    pixel = alpha << 24 | channel(0.17) << 16 | channel(0.17) << 8 | channel(0.22);
  }
}

rt::Matrix fittingClosedBox(const rt::Clip& closed) {
  constexpr double SIZE = BitmapDataMaster::HAKO_SIZE;
  return rt::Matrix::fitting(closed.localBounds(), rt::Rect{0, 0, SIZE, SIZE}.inflated(-BOX_MARGIN));
}

void paintClosedBox(rt::BitmapData& picture, std::shared_ptr<const rt::ClipDef> clip) {
  const rt::Clip box(std::move(clip));
  const rt::Clip& closed = box.child("_hakoCloseMC");
  picture.draw(closed, fittingClosedBox(closed));
}

/// Has the parts that `paintClosedBox` puts together drawn on the workers.
bool prepareClosedBox(std::shared_ptr<const rt::ClipDef> clip, double density) {
  const rt::Clip box(std::move(clip));
  const rt::Clip& closed = box.child("_hakoCloseMC");
  return closed.drawAhead((rt::Matrix::scaling(density, density) * fittingClosedBox(closed)).linear(), false);
}

}  // namespace

/// Null if the name is not that of a box picture, or there is no such box.
Picture BitmapDataMaster::deriveFromBox(std::string_view name) {
  if (!name.ends_with(SUFFIX)) return nullptr;
  name.remove_suffix(SUFFIX.size());
  if (!name.starts_with(COLOUR_PREFIX)) return nullptr;
  // Tested before the prefix is cut, since a gray name also starts with the colour prefix.
  // "HAKO_GRAY_A_BMP" and "HAKO_A_BMP" both lead to the clip "HAKO_A".
  const bool gray = name.starts_with(GRAY_PREFIX);
  name.remove_prefix((gray ? GRAY_PREFIX : COLOUR_PREFIX).size());
  const std::string clipName = std::string(COLOUR_PREFIX).append(name);
  if (!library().has(clipName)) return nullptr;

  constexpr int SIZE = BitmapDataMaster::HAKO_SIZE;
  // Both callbacks keep `this`, so the master must still exist whenever the picture is prepared or
  // painted.
  return rt::BitmapData::lazy(
      SIZE, SIZE,
      [this, clipName, gray](rt::BitmapData& picture) {
        // `extract` takes the clip out of the map, so it is released after the painting. If none
        // is held, because nothing was prepared or `letGoOfBoxClips` came first, it is read now.
        auto held = boxClips_.extract(clipName);
        paintClosedBox(picture, held ? std::move(held.mapped()) : library().definitionForPicture(clipName));
        if (gray) fadeToGray(picture.editImage());
      },
      [this, clipName](double density) {
        auto& held = boxClips_[clipName];
        if (!held) held = library().definitionForPicture(clipName);
        return prepareClosedBox(held, density);
      });
}

Picture BitmapDataMaster::getItemBmp(const std::string& name) { return lookUp(items_[name], name); }

Picture BitmapDataMaster::getShareBmp(const std::string& name) { return lookUp(shares_[name], name); }

Picture BitmapDataMaster::getHintBmp(const std::string& name) { return lookUp(hints_[name], name); }

Picture BitmapDataMaster::getAnsBmp(const std::string& name) { return lookUp(answers_[name], name); }

Picture BitmapDataMaster::getHakoBmp(const std::string& name) {
  Picture& cached = boxes_[name];
  // A picture of that name wins over the derived box. If both are missing, the next line stores
  // the parcel under this name, and later calls return it without another search.
  if (!lookUp(cached, name)) cached = deriveFromBox(name);
  return lookUp(cached, "HAKO_DUMMY_BMP");
}

}  // namespace quonta
