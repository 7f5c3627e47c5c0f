#pragma once

namespace engine {

class FontRegistry;
class TextShaper;

// The fonts and the text shaper that labels lay out with, shared by the
// whole process (font files do not change while it runs). Made with the
// game's default fonts on first use, on the main thread.
class UiFonts {
public:
    static FontRegistry& Registry();
    static TextShaper& Shaper();
};

} // namespace engine
