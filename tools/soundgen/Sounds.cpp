#include "Sounds.h"

namespace soundgen {

std::optional<SoundBuffer> MakeSound(const std::string& id) {
    for (auto family : {MusicRecipes, AmbienceRecipes, MachineRecipes, CueRecipes})
        for (const Recipe& r : family())
            if (id == r.id) return r.make();
    return std::nullopt;
}

} // namespace soundgen
