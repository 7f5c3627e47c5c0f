/*
 * Resolves a font request to a path of an existing regular file, or to an empty string. Find tries
 * the given path before it starts fontconfig, while FindForCharacter goes straight to it.
 * Fontconfig answers with its nearest font even when nothing really fits, so both check the match
 * before taking its file.
 */
#include "engine/render/text/FontLocator.h"

#include "engine/log/Log.h"

#include <fontconfig/fontconfig.h>

#include <strings.h>
#include <sys/stat.h>

namespace engine {

namespace {

bool IsFile(const std::string& path) {
    struct stat st {};
    return !path.empty() && stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string FileOf(FcPattern* match) {
    FcChar8* file = nullptr;
    // The string belongs to the pattern, so it is copied before the caller destroys the match.
    if (FcPatternGetString(match, FC_FILE, 0, &file) != FcResultMatch || !file) return {};
    std::string path(reinterpret_cast<const char*>(file));
    return IsFile(path) ? path : std::string{};
}

bool HasFamily(FcPattern* match, const std::string& family) {
    FcChar8* name = nullptr;
    // A font may list several family names, for instance in different languages, so each is
    // compared, ignoring case, until the index runs out.
    for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
        if (name && strcasecmp(reinterpret_cast<const char*>(name), family.c_str()) == 0) return true;
    }
    return false;
}

} // namespace

FontLocator::FontLocator() = default;

FontLocator::~FontLocator() {
    if (config) FcConfigDestroy(static_cast<FcConfig*>(config));
}

bool FontLocator::Start() {
    if (!started) {
        // Set before the attempt, so a failed start is neither repeated nor logged again.
        started = true;
        config = FcInitLoadConfigAndFonts();
        if (!config) Log::Warning("fontconfig is not available");
    }
    return config != nullptr;
}

std::string FontLocator::Find(const FontSource& source) {
    if (IsFile(source.path)) return source.path;
    if (source.family.empty() || !Start()) return {};
    auto* fc = static_cast<FcConfig*>(config);
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(source.family.c_str()));
    if (!source.style.empty())
        FcPatternAddString(pattern, FC_STYLE, reinterpret_cast<const FcChar8*>(source.style.c_str()));
    // Both substitutions must come before FcFontMatch, which expects a completed pattern.
    FcConfigSubstitute(fc, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(fc, pattern, &result);
    std::string path;
    // Only the family is checked: the style steers the match, but another style of the same family
    // is accepted.
    if (match && HasFamily(match, source.family)) path = FileOf(match);
    if (match) FcPatternDestroy(match);
    FcPatternDestroy(pattern);
    return path;
}

std::string FontLocator::FindForCharacter(char32_t codepoint) {
    if (!Start()) return {};
    auto* fc = static_cast<FcConfig*>(config);
    FcPattern* pattern = FcPatternCreate();
    FcCharSet* wanted = FcCharSetCreate();
    FcCharSetAddChar(wanted, codepoint);
    FcPatternAddCharSet(pattern, FC_CHARSET, wanted);
    // The pattern keeps its own reference to the set, so the local one can go.
    FcCharSetDestroy(wanted);
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    FcConfigSubstitute(fc, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(fc, pattern, &result);
    std::string path;
    FcCharSet* has = nullptr;
    // The character set is only a preference in matching, so the font found may still lack the
    // character. The set read here belongs to the match and must be used before that is destroyed.
    if (match && FcPatternGetCharSet(match, FC_CHARSET, 0, &has) == FcResultMatch && has &&
        FcCharSetHasChar(has, codepoint))
        path = FileOf(match);
    if (match) FcPatternDestroy(match);
    FcPatternDestroy(pattern);
    return path;
}

} // namespace engine
