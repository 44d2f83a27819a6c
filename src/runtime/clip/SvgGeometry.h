#pragma once

#include <pugixml.hpp>
#include <string_view>

#include "runtime/display/Outline.h"

// The geometry that the runtime reads from SVG itself: places, zones and masks. Each throws `Error`.

namespace rt {

Matrix parseTransform(std::string_view text);
Outline parsePath(std::string_view data);
/// A `rect`, `circle`, `ellipse`, `polygon` or `path`, without its transform.
Outline outlineOf(pugi::xml_node shape);
/// The element's transform, and for a `use` also its offset.
Matrix placeOf(pugi::xml_node element);

}  // namespace rt
