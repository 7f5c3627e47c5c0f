#pragma once

#include <string>
#include <string_view>

namespace engine {

// The system clipboard while SDL's video is up (a window exists), else the
// installed device's own text.
class Clipboard {
public:
    static std::string GetText();
    static void SetText(std::string_view text);
};

} // namespace engine
