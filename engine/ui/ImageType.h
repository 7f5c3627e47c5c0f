#pragma once

namespace engine {

// How an image fills its rectangle with its sprite.
enum class ImageType { Simple, Sliced, Filled };

// Which part of a filled image shows for a fill amount below 1. The fill
// origin (an integer) is where the fill starts: horizontal 0 left, 1 right;
// vertical 0 bottom, 1 top; radial 360 (about the centre) 0 bottom, 1 right,
// 2 top, 3 left; radial 180 (about the middle of an edge) 0 bottom, 1 left,
// 2 top, 3 right; radial 90 (about a corner) 0 bottom left, 1 top left,
// 2 top right, 3 bottom right. Radial fills sweep clockwise unless
// fillClockwise is off. Numbered as authored in scenes.
enum class FillMethod { Horizontal = 0, Vertical = 1, Radial360 = 2, Radial90 = 3, Radial180 = 4 };

} // namespace engine
