#pragma once

#include "engine/render/text/FontFace.h"

#include <string>

namespace engine {

// The face that draws a character and what must be synthesised on it.
struct FontChoice {
    const FontFace* face = nullptr;
    FontSynthesis synthesis;
    constexpr bool operator==(const FontChoice&) const = default;
};

// A named font: up to four faces (regular, bold, italic, bold italic).
class FontFamily {
public:
    explicit FontFamily(std::string name);

    const std::string& Name() const { return name; }
    void SetFace(bool bold, bool italic, const FontFace* face);
    const FontFace* Face(bool bold, bool italic) const { return faces[Slot(bold, italic)]; }
    bool Empty() const;

    // The closest face of the style; a missing bold or italic face is made up
    // by synthesising on a face that lacks it. Face is null for an empty family.
    FontChoice Choose(bool bold, bool italic) const;

private:
    static int Slot(bool bold, bool italic) { return (bold ? 1 : 0) | (italic ? 2 : 0); }
    std::string name;
    const FontFace* faces[4] = {nullptr, nullptr, nullptr, nullptr};
};

} // namespace engine
