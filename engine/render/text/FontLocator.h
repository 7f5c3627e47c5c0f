#pragma once

#include <string>

namespace engine {

// Where a font file is expected: a known path, then fontconfig's family and
// style for systems that keep it somewhere else.
struct FontSource {
    std::string path;
    std::string family;
    std::string style;
    bool Empty() const { return path.empty() && family.empty(); }
};

// Finds font files: the known path first, then fontconfig. Fontconfig is only
// started when it is first needed.
class FontLocator {
public:
    FontLocator();
    ~FontLocator();
    FontLocator(const FontLocator&) = delete;
    FontLocator& operator=(const FontLocator&) = delete;

    // Empty when neither the path nor fontconfig has the family (fontconfig's
    // substitutes for other families do not count).
    std::string Find(const FontSource& source);
    // A file of any family that has the character; empty when none has.
    std::string FindForCharacter(char32_t codepoint);

private:
    bool Start();
    void* config = nullptr;
    bool started = false;
};

} // namespace engine
