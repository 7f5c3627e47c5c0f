#pragma once

#include <cmath>

namespace worldgen {

// Lengths in the generated JSON files, to the centimetre: short, stable text.
inline double Metres(float v) { return std::round(static_cast<double>(v) * 100.0) / 100.0; }

} // namespace worldgen
