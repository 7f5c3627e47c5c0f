#pragma once

#include "SoundBuffer.h"

#include <optional>
#include <string>
#include <vector>

namespace soundgen {

struct Recipe {
    const char* id;
    SoundBuffer (*make)();
};

// The sound with the given id, or nothing for an id this generator does not know.
std::optional<SoundBuffer> MakeSound(const std::string& id);

// Families of sounds, each in its own file.
std::vector<Recipe> MusicRecipes();
std::vector<Recipe> AmbienceRecipes();
std::vector<Recipe> MachineRecipes();
std::vector<Recipe> CueRecipes();

} // namespace soundgen
