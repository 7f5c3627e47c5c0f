#pragma once

#include "SoundBuffer.h"

#include "tools/common/Recipes.h"

#include <optional>
#include <string>
#include <vector>

namespace soundgen {

using Recipe = tools::Recipe<SoundBuffer>;

// The sound with the given id, or nothing for an id this generator does not know.
std::optional<SoundBuffer> MakeSound(const std::string& id);

// Families of sounds, each in its own file.
std::vector<Recipe> MusicRecipes();
std::vector<Recipe> AmbienceRecipes();
std::vector<Recipe> MachineRecipes();
std::vector<Recipe> CueRecipes();

} // namespace soundgen
