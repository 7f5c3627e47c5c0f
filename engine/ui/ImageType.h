#pragma once

namespace engine {

// How an image fills its rectangle with its sprite.
enum class ImageType { Simple, Sliced, Filled };

// Which part of a filled image shows for a fill amount below 1. The fill
// origin (an integer) is where the fill starts: horizontal 0 left, 1 right;
// vertical 0 bottom, 1 top; radial 0 bottom, 1 right, 2 top, 3 left.
enum class FillMethod { Horizontal, Vertical, Radial360 };

} // namespace engine
