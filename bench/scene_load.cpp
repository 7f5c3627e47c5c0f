/*
 * Measures how long it takes to load a scene of 5,000 objects additively and run one frame after
 * it. The scene is JSON text built in memory and defined under the name "Forest". Both benchmarks
 * share one loop that loads, runs a frame, then unloads with the clock stopped; they differ only
 * in whether the text is defined again before each load.
 */
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"

#include "BenchOptions.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// The names given in Fields must match the keys in the generated JSON, and its "type" the name
// registered for this class.
class Prop : public engine::Component {
public:
    float mass = 1.0f;
    std::string label;
    engine::Ref<engine::Transform> anchor;
    engine::Vector3 offset;
    template <class V>
    void Fields(V& v) {
        v.Field("mass", mass);
        v.Field("label", label);
        v.Field("anchor", anchor);
        v.Field("offset", offset);
    }
};

// 1,000 roots with 4 children each: 5,000 objects, every one with a transform
// and a component whose fields include a reference.
std::string FiveThousandObjects() {
    std::string json = "{\"objects\": [";
    int id = 0;
    for (int root = 0; root < 1000; ++root) {
        // Ids run from 1 through roots and branches together: root 0 is 1 and its branches 2 to 5,
        // root 1 is 6. The root's id is kept apart because each branch advances the counter and
        // still names its root as anchor.
        int rootId = ++id;
        if (root) json += ",";
        json += "{\"name\": \"tree" + std::to_string(root) + "\", \"id\": " + std::to_string(rootId) +
                ", \"position\": {\"x\": " + std::to_string(root) + ", \"y\": 0, \"z\": 5}, \"children\": [";
        for (int child = 0; child < 4; ++child) {
            if (child) json += ",";
            json += "{\"name\": \"branch\", \"id\": " + std::to_string(++id) +
                    ", \"euler\": {\"x\": 0, \"y\": 45, \"z\": 0}, \"components\": [{\"type\": \"Prop\", \"fields\": "
                    "{\"mass\": 2.5, \"label\": \"pine\", \"anchor\": " +
                    std::to_string(rootId) + ", \"offset\": {\"x\": 1, \"y\": 2, \"z\": 3}}}]}";
        }
        json += "], \"components\": [{\"type\": \"Prop\", \"fields\": {\"mass\": 10}}]}";
    }
    return json + "]}";
}

// The first load of a scene reads and parses its file; later loads of the
// same scene (chunks coming back into view) reuse the parsed document.
void LoadScene(benchmark::State& state, bool parseEachTime) {
    engine::ComponentRegistry::Register<Prop>("Prop");
    engine::Runtime runtime(bench::Options());
    const std::string json = FiveThousandObjects();
    state.counters["json_kb"] = static_cast<double>(json.size()) / 1024.0;
    engine::SceneManager::DefineSceneJson("Forest", json);
    for (auto _ : state) {
        if (parseEachTime) {
            state.PauseTiming();
            // Defined again with the clock stopped, so the timed load has to parse the text but
            // the definition itself is not measured.
            engine::SceneManager::DefineSceneJson("Forest", json);
            state.ResumeTiming();
        }
        engine::SceneManager::LoadScene("Forest", engine::LoadSceneMode::Additive);
        runtime.RunFrame();
        state.PauseTiming();
        // The unload is asynchronous, so it gets an untimed frame before the next load adds the
        // same scene again.
        engine::SceneManager::UnloadSceneAsync("Forest");
        runtime.RunFrame();
        state.ResumeTiming();
    }
}
void LoadSceneOfFiveThousandObjects(benchmark::State& state) { LoadScene(state, true); }
void LoadParsedSceneOfFiveThousandObjects(benchmark::State& state) { LoadScene(state, false); }
BENCHMARK(LoadSceneOfFiveThousandObjects)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadParsedSceneOfFiveThousandObjects)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
