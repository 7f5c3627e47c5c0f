#pragma once

#include "engine/render/text/FontFace.h"
#include "engine/render/text/FontFamily.h"
#include "engine/render/text/FontLocator.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace engine {

struct FontFamilyFiles {
    FontSource regular;
    FontSource bold;
    FontSource italic;
    FontSource boldItalic;
};

// Fonts by name ("Default", "Bold", "Korean", ...) and the fallback chain that
// lets any string render: a character missing from the asked font is drawn
// with the first font of the fallback order that has it, then with any system
// font fontconfig knows to have it.
class FontRegistry {
public:
    FontRegistry();
    ~FontRegistry();
    FontRegistry(const FontRegistry&) = delete;
    FontRegistry& operator=(const FontRegistry&) = delete;

    // The game's fonts: "Default", "Bold", "Italic", "Korean", "Hindi" and
    // "Urdu", with the fallback order Default, Korean, Hindi, Urdu.
    void RegisterDefaults();

    // Adds or replaces a named font. Files that cannot be found or loaded
    // log a warning; returns false when none of them loaded (the name still
    // resolves, and draws through the fallback chain).
    bool Register(const std::string& name, const FontFamilyFiles& files);
    void SetFallbackOrder(std::vector<std::string> names) { fallbackOrder = std::move(names); }

    const FontFamily* Find(std::string_view name) const;
    // An unknown name resolves to "Default" (one warning per name).
    const FontFamily& Resolve(std::string_view name);

    // The face that draws the character in the family and style. When no
    // font has it, the family's own face (which draws the missing glyph).
    FontChoice Choose(const FontFamily& family, bool bold, bool italic, char32_t codepoint);
    // The family's face for metrics and missing glyphs: its own, else the
    // first of the fallback order that has one.
    FontChoice Primary(const FontFamily& family, bool bold, bool italic) const;

private:
    const FontFace* LoadFace(const FontSource& source, const std::string& fontName);

    FontLocator locator;
    std::map<std::string, std::unique_ptr<FontFace>> facesByPath;
    std::map<std::string, std::unique_ptr<FontFamily>, std::less<>> families;
    std::vector<std::string> fallbackOrder;
    // Found through fontconfig for characters no named font has.
    std::vector<const FontFace*> systemFallbacks;
    std::unordered_set<char32_t> uncovered;
    std::set<std::string, std::less<>> warnedNames;
    FontFamily none{""};
};

} // namespace engine
