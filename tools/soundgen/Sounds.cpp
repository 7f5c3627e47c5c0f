/*
 * Makes a sound by id from the four families of recipes.
 */
#include "Sounds.h"

namespace soundgen {

std::optional<SoundBuffer> MakeSound(const std::string& id) {
    return tools::MakeFromRecipes<SoundBuffer>(id, {MusicRecipes, AmbienceRecipes, MachineRecipes, CueRecipes});
}

} // namespace soundgen
