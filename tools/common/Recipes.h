#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace tools {

// How a generator makes the product with one id.
template <class Product>
struct Recipe {
    const char* id;
    Product (*make)();
};

// A generator's recipes come in families, each listed by its own function.
template <class Product>
using RecipeFamily = std::vector<Recipe<Product>> (*)();

// The product of the first recipe with that id, or nothing when no family has one.
template <class Product>
std::optional<Product> MakeFromRecipes(const std::string& id, std::initializer_list<RecipeFamily<Product>> families) {
    for (RecipeFamily<Product> family : families)
        for (const Recipe<Product>& r : family())
            if (id == r.id) return r.make();
    return std::nullopt;
}

} // namespace tools
