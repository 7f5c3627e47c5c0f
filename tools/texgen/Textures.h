#pragma once

#include "engine/math/Color.h"
#include "engine/render/RgbaImage.h"
#include "tools/common/Recipes.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace texgen {

using Recipe = tools::Recipe<engine::RgbaImage>;

// The picture with the given id, or nothing for an id this generator does not know.
std::optional<engine::RgbaImage> MakeTexture(const std::string& id);

// Families of textures, each in its own file.
std::vector<Recipe> GroundRecipes();
std::vector<Recipe> EffectRecipes();
std::vector<Recipe> UiRecipes();
std::vector<Recipe> OverlayIconRecipes();
std::vector<Recipe> LoadingRecipes();
std::vector<Recipe> DetailRecipes();
std::vector<Recipe> MenuRecipes();

// A size x size picture whose pixel (x, y) is shade(u, v), with u, v the
// pixel centre in 0..1 from the bottom left.
engine::RgbaImage Paint(int size, const std::function<engine::Color(float u, float v)>& shade);

// Coverage 0..1 of a shape edge at signed distance d (negative inside), in pixels.
float Coverage(float distancePixels);

} // namespace texgen
