/*
 * Times the layout of one paragraph, first alone and then together with building its glyph quads.
 * Both benchmarks use the same text, settings and lazily loaded fonts, so the gap between their
 * times is mainly the cost of the quads.
 */
#include "engine/render/text/FontRegistry.h"
#include "engine/render/text/GlyphAtlas.h"
#include "engine/render/text/TextShaper.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// About 200 characters, with a little rich text, as a HUD help panel would have.
const std::string kParagraph =
    "Drive to the <b>loading zone</b> and wait until the crane has put the logs on your trailer. "
    "Deliver them to the <color=#FFD000>sawmill</color> before dark; deep mud will slow you down, "
    "so lock the differentials.";

engine::FontRegistry& Fonts() {
    static engine::FontRegistry fonts;
    // The comma expression makes RegisterDefaults run once, on the first call, as part of
    // initialising the static; later calls only return the fonts.
    static bool loaded = (fonts.RegisterDefaults(), true);
    (void)loaded;
    return fonts;
}

engine::TextSettings Panel() {
    engine::TextSettings s;
    s.fontSize = 18;
    s.boxWidth = 360;
    return s;
}

void ShapeAndLayOutParagraph(benchmark::State& state) {
    engine::TextShaper shaper(Fonts());
    engine::TextSettings settings = Panel();
    for (auto _ : state) {
        engine::TextLayout layout = shaper.Layout(kParagraph, settings);
        benchmark::DoNotOptimize(layout.size);
    }
    // Items are bytes of the source string, so the markup tags count too.
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(kParagraph.size()));
}
BENCHMARK(ShapeAndLayOutParagraph);

// The same with quads from a warm atlas, as a renderer would ask each frame.
void LayOutAndBuildQuads(benchmark::State& state) {
    engine::TextShaper shaper(Fonts());
    engine::GlyphAtlas atlas;
    engine::TextSettings settings = Panel();
    // Puts the paragraph's glyphs in the atlas before timing, so that no iteration pays for the
    // first fill.
    atlas.Quads(shaper.Layout(kParagraph, settings));
    for (auto _ : state) {
        auto quads = atlas.Quads(shaper.Layout(kParagraph, settings));
        benchmark::DoNotOptimize(quads.data());
    }
}
BENCHMARK(LayOutAndBuildQuads);

} // namespace

BENCHMARK_MAIN();
