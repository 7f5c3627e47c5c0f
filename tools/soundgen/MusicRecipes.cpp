/*
 * Pairs each music id with a lambda that renders its song only when called. The braces fill Song
 * by position, so reordering its fields would change these songs.
 */
#include "Music.h"
#include "Sounds.h"

namespace soundgen {

namespace {
// A and B sit below C so that roots stay within 45..56.
constexpr int C = 48, D = 50, E = 52, F = 53, G = 55, A = 45, B = 47;
}

std::vector<Recipe> MusicRecipes() {
    return {
        {"music_menu",
         [] {
             return RenderSong({84.0f, 0, false, 2, {{C}, {G}, {A, true}, {F}}, 0, 11});
         }},
        {"music_world_1",
         [] {
             return RenderSong({96.0f, 7, false, 2, {{G}, {E, true}, {C}, {D}, {E, true}, {C}}, 0, 21});
         }},
        {"music_world_2",
         [] {
             return RenderSong({108.0f, 9, true, 2, {{A, true}, {F}, {C}, {G}, {A, true}, {F}}, 1, 31});
         }},
        {"music_world_3",
         [] {
             return RenderSong({76.0f, 2, false, 2, {{D, false, true}, {A}, {B, true, true}, {G, false, true}}, 0, 41});
         }},
    };
}

} // namespace soundgen
