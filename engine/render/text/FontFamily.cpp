#include "engine/render/text/FontFamily.h"

namespace engine {

FontFamily::FontFamily(std::string name_) : name(std::move(name_)) {}

void FontFamily::SetFace(bool bold, bool italic, const FontFace* face) { faces[Slot(bold, italic)] = face; }

bool FontFamily::Empty() const {
    for (const FontFace* face : faces)
        if (face) return false;
    return true;
}

FontChoice FontFamily::Choose(bool bold, bool italic) const {
    // Preference per asked slot: the exact face, then faces that lack only
    // what can be synthesised, then anything at all.
    static constexpr int kOrder[4][4] = {{0, 1, 2, 3}, {1, 0, 3, 2}, {2, 0, 3, 1}, {3, 1, 2, 0}};
    for (int slot : kOrder[Slot(bold, italic)]) {
        if (!faces[slot]) continue;
        return {faces[slot], {bold && !(slot & 1), italic && !(slot & 2)}};
    }
    return {};
}

} // namespace engine
