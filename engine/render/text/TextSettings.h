#pragma once

#include "engine/math/Color.h"

#include <string>

namespace engine {

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

// How a label lays out its text.
struct TextSettings {
    std::string font = "Default";  // a name in the font registry
    float fontSize = 16.0f;        // pixels
    Color color = Color::White();
    float boxWidth = 0.0f;         // wrapping width; 0 or less: no wrapping, box as wide as the text
    float boxHeight = 0.0f;        // 0 or less: box as tall as the text
    HorizontalAlign horizontal = HorizontalAlign::Left;
    VerticalAlign vertical = VerticalAlign::Top;
    float lineSpacing = 1.0f;      // multiplies the distance between baselines
    bool richText = true;
    bool wrap = true;
};

} // namespace engine
