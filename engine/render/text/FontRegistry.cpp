/*
 * Keeps named font families and decides which face draws a given character. Registering a family
 * loads up to four style files through the locator into a path-keyed cache, so families that name
 * the same file share one face. That cache owns the faces and the rest of the registry passes
 * plain pointers to them, so its entries must outlive every family and system fallback. Drawing
 * code resolves a name to a family, then asks per character, and the search widens from that
 * family to the fallback order to system fonts.
 */
#include "engine/render/text/FontRegistry.h"

#include "engine/log/Log.h"

namespace engine {

namespace {

const std::string kNoto = "/usr/share/fonts/truetype/noto/";
const std::string kNanum = "/usr/share/fonts/truetype/nanum/";

FontSource Noto(const std::string& file, const std::string& family, const std::string& style) {
    return {kNoto + file, family, style};
}

} // namespace

FontRegistry::FontRegistry() = default;
FontRegistry::~FontRegistry() = default;

void FontRegistry::RegisterDefaults() {
    FontSource sans = Noto("NotoSans-Regular.ttf", "Noto Sans", "Regular");
    FontSource sansBold = Noto("NotoSans-Bold.ttf", "Noto Sans", "Bold");
    FontSource sansItalic = Noto("NotoSans-Italic.ttf", "Noto Sans", "Italic");
    FontSource sansBoldItalic = Noto("NotoSans-BoldItalic.ttf", "Noto Sans", "Bold Italic");
    Register("Default", {sans, sansBold, sansItalic, sansBoldItalic});
    // Slots run regular, bold, italic, bold italic. The upright slots both hold the bold file, so
    // plain text in this font is already bold and asking for bold changes nothing.
    Register("Bold", {sansBold, sansBold, sansBoldItalic, sansBoldItalic});
    Register("Italic", {sansItalic, sansBoldItalic, sansItalic, sansBoldItalic});
    Register("Korean", {{kNanum + "NanumGothic.ttf", "NanumGothic", "Regular"},
                        {kNanum + "NanumGothicBold.ttf", "NanumGothic", "Bold"},
                        {},
                        {}});
    Register("Hindi", {Noto("NotoSansDevanagari-Regular.ttf", "Noto Sans Devanagari", "Regular"),
                       Noto("NotoSansDevanagari-Bold.ttf", "Noto Sans Devanagari", "Bold"),
                       {},
                       {}});
    Register("Urdu", {Noto("NotoNaskhArabic-Regular.ttf", "Noto Naskh Arabic", "Regular"),
                      Noto("NotoNaskhArabic-Bold.ttf", "Noto Naskh Arabic", "Bold"),
                      {},
                      {}});
    SetFallbackOrder({"Default", "Korean", "Hindi", "Urdu"});
}

const FontFace* FontRegistry::LoadFace(const FontSource& source, const std::string& fontName) {
    std::string path = locator.Find(source);
    if (path.empty()) {
        std::string what = source.path.empty() ? source.family : source.path;
        Log::Warning("font file not found: " + what + " (font \"" + fontName + "\")");
        return nullptr;
    }
    auto it = facesByPath.find(path);
    // The cached pointer may be null, left by an earlier failed load, and callers must accept
    // that.
    if (it != facesByPath.end()) return it->second.get();
    std::unique_ptr<FontFace> face = FontFace::Load(path);
    // Taken before the move below empties the unique_ptr; the face itself stays at the same
    // address.
    const FontFace* raw = face.get();
    // A failed load is remembered too, so the file is not retried.
    facesByPath.emplace(path, std::move(face));
    return raw;
}

bool FontRegistry::Register(const std::string& name, const FontFamilyFiles& files) {
    auto family = std::make_unique<FontFamily>(name);
    const FontSource* sources[4] = {&files.regular, &files.bold, &files.italic, &files.boldItalic};
    // The slot number doubles as style flags: bit 0 is bold, bit 1 is italic. Slot 3 is therefore
    // bold italic, and the array order above must keep to this.
    for (int slot = 0; slot < 4; ++slot) {
        if (sources[slot]->Empty()) continue;
        family->SetFace(slot & 1, slot & 2, LoadFace(*sources[slot], name));
    }
    bool loaded = !family->Empty();
    // Stored even when no face loaded, so the name is still known. Replacing a name destroys the
    // old family, and pointers to it obtained from Find end here.
    families[name] = std::move(family);
    return loaded;
}

const FontFamily* FontRegistry::Find(std::string_view name) const {
    auto it = families.find(name);
    return it == families.end() ? nullptr : it->second.get();
}

const FontFamily& FontRegistry::Resolve(std::string_view name) {
    if (const FontFamily* family = Find(name)) return *family;
    // insert reports true only the first time a name is added, which limits the warning to once
    // per name.
    if (warnedNames.insert(std::string(name)).second)
        Log::Warning("unknown font \"" + std::string(name) + "\", using \"Default\"");
    const FontFamily* fallback = Find("Default");
    // With no "Default" registered the empty member family is returned, so the reference is always
    // valid.
    return fallback ? *fallback : none;
}

FontChoice FontRegistry::Primary(const FontFamily& family, bool bold, bool italic) const {
    FontChoice choice = family.Choose(bold, italic);
    for (size_t i = 0; !choice.face && i < fallbackOrder.size(); ++i) {
        if (const FontFamily* other = Find(fallbackOrder[i])) choice = other->Choose(bold, italic);
    }
    // System faces are looked up by character, not by style, so the requested bold and italic are
    // passed on with the face.
    if (!choice.face && !systemFallbacks.empty()) choice = {systemFallbacks.front(), {bold, italic}};
    return choice;
}

// Not const: a character that no known face covers can load a system font and add it to the list
// for later calls.
FontChoice FontRegistry::Choose(const FontFamily& family, bool bold, bool italic, char32_t codepoint) {
    FontChoice own = family.Choose(bold, italic);
    if (own.face && own.face->HasGlyph(codepoint)) return own;
    for (const std::string& name : fallbackOrder) {
        const FontFamily* other = Find(name);
        if (!other || other == &family) continue;
        FontChoice choice = other->Choose(bold, italic);
        if (choice.face && choice.face->HasGlyph(codepoint)) return choice;
    }
    for (const FontFace* face : systemFallbacks)
        if (face->HasGlyph(codepoint)) return {face, {bold, italic}};
    // Characters that failed once skip the system search, which would otherwise run again for each
    // occurrence.
    if (uncovered.count(codepoint) == 0) {
        std::string path = locator.FindForCharacter(codepoint);
        const FontFace* face = path.empty() ? nullptr : LoadFace({path, {}, {}}, "system");
        if (face && face->HasGlyph(codepoint)) {
            // Reached only when no listed face had the character, so the same face is not added
            // twice.
            systemFallbacks.push_back(face);
            return {face, {bold, italic}};
        }
        uncovered.insert(codepoint);
    }
    return Primary(family, bold, italic);
}

} // namespace engine
