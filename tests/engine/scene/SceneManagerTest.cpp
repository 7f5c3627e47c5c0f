/*
 * Checks how scenes load, activate, unload and get built from JSON by driving SceneManager through
 * a harness that advances frames with Step. The fixture registers two components and two scenes
 * built in code; Marker and a SceneLoaded subscriber append to one event list, so a test can
 * compare the exact order of destroying, waking and load notices. Calls on SceneManager only ask
 * for work, so a test steps the harness before it looks at the outcome, whereas harness.LoadScene
 * returns with the scene already loaded. Refusals are checked by an empty operation together with
 * the logged error text.
 */
#include "engine/asset/AssetRef.h"
#include "engine/log/Log.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneManager.h"
#include "support/EngineHarness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// Components are made by the engine and cannot be handed a list, so they reach the running test's
// one through this pointer. It is null outside SetUp and TearDown, which is why each writer checks
// it first.
std::vector<std::string>* g_events = nullptr;

// Records its own waking and destruction under a label. The label is read at the time of the call,
// so it has to be set before Awake runs for the event to carry it.
class Marker : public Component {
public:
    std::string label;
    void Awake() override {
        if (g_events) g_events->push_back("Awake " + label);
    }
    void OnDestroy() override {
        if (g_events) g_events->push_back("OnDestroy " + label);
    }
};

// The record behind an asset reference. Fields names the JSON keys, so the strings there must
// match the keys in config/Tuning.json, and the initial values stand for keys the file leaves out.
struct Tuning {
    float WinchSpeed = 1.0f;
    std::string Title;
    template <class V>
    void Fields(V& v) {
        v.Field("WinchSpeed", WinchSpeed);
        v.Field("Title", Title);
    }
};

// Holds one field for each sort of reference a scene file can express: a transform, another
// component, an object, an asset and a list of components. The type of the Ref decides what an id
// resolves to, so the same id 4 gives a Transform in one field and a Marker in the next.
class Rig : public Component {
public:
    float power = 0.0f;
    Ref<Transform> hook;
    Ref<Marker> marker;
    Ref<GameObject> other;
    AssetRef<Tuning> tuning;
    std::vector<Ref<Rig>> linked;
    // Tells three outcomes apart: empty when Awake never ran, "nothing" when it ran before the
    // references were filled in, and otherwise the name of the hooked object.
    std::string seenInAwake;

    template <class V>
    void Fields(V& v) {
        v.Field("power", power);
        v.Field("hook", hook);
        v.Field("marker", marker);
        v.Field("other", other);
        v.Field("tuning", tuning);
        v.Field("linked", linked);
    }
    void Awake() override { seenInAwake = hook ? hook->GetGameObject().GetName() : "nothing"; }
};

class Scenes : public ::testing::Test {
protected:
    void SetUp() override {
        g_events = &events;
        // The registered names are the strings that "type" holds in a JSON scene. Scenes built in
        // code use AddComponent<T> and do not go through these names.
        ComponentRegistry::Register<Marker>("Marker");
        ComponentRegistry::Register<Rig>("Rig");
        // The label is assigned after AddComponent has returned, yet the tests expect "Awake
        // terrain". That works because a scene's objects wake only once its builder is done;
        // waking inside AddComponent would log an empty label.
        harness.DefineScene("Chunk", [](Scene) {
            GameObject::Create("terrain")->AddComponent<Marker>()->label = "terrain";
        });
        harness.DefineScene("Menu", [](Scene) { GameObject::Create("menu")->AddComponent<Marker>()->label = "menu"; });
        // The mode is part of the text, so a test sees both that the notice came and which kind of
        // load it reported.
        SceneManager::SceneLoaded().Subscribe([this](Scene scene, LoadSceneMode mode) {
            events.push_back("loaded " + scene.Name() + (mode == LoadSceneMode::Additive ? " additive" : " single"));
        });
    }
    // Runs before the fixture's members are destroyed, so markers that die along with the harness
    // find a null pointer and write nothing.
    void TearDown() override { g_events = nullptr; }

    // Declared before the harness on purpose of order: members are destroyed in reverse, so the
    // list is still there while the harness, whose subscriber captures this fixture, goes away.
    std::vector<std::string> events;
    test::EngineHarness harness;
};

using Events = std::vector<std::string>;

TEST_F(Scenes, AnAdditiveLoadHeldBeforeActivationStopsAtNinetyPercent) {
    // A cost of 4 spreads the loading part over four frames. Loading fills only the first 0.9 of
    // the progress, so each frame adds 0.9 / 4 = 0.225.
    SceneManager::SetLoadCost("Chunk", 4);
    auto operation = SceneManager::LoadSceneAsync("Chunk", LoadSceneMode::Additive);
    ASSERT_TRUE(operation);
    operation->SetAllowSceneActivation(false);
    // The handle can be had as soon as the load is asked for. IsValid and IsLoaded differ during
    // this time: the scene is known, but its objects do not exist yet.
    Scene chunk = SceneManager::GetSceneByName("Chunk");
    EXPECT_TRUE(chunk.IsValid());
    EXPECT_FALSE(chunk.IsLoaded());

    std::vector<float> progress;
    // Six steps for a cost of four: the last two show that progress stays at 0.9 while activation
    // is held back, instead of creeping on or finishing.
    for (int i = 0; i < 6; ++i) {
        harness.Step();
        progress.push_back(operation->Progress());
    }
    const float expected[] = {0.225f, 0.45f, 0.675f, 0.9f, 0.9f, 0.9f};
    for (size_t i = 0; i < progress.size(); ++i) EXPECT_NEAR(progress[i], expected[i], 1e-6f) << i;
    EXPECT_FALSE(operation->IsDone());
    // No marker has woken and no notice was sent, so reaching 0.9 has no effect that game code can
    // see.
    EXPECT_TRUE(events.empty());

    // Allowing activation does nothing by itself. The next frame builds the objects, wakes them
    // and then sends the notice, which is the order the event list checks.
    operation->SetAllowSceneActivation(true);
    harness.Step();
    EXPECT_TRUE(operation->IsDone());
    EXPECT_FLOAT_EQ(operation->Progress(), 1.0f);
    EXPECT_TRUE(chunk.IsLoaded());
    EXPECT_EQ(chunk.RootCount(), 1);
    EXPECT_EQ(events, (Events{"Awake terrain", "loaded Chunk additive"}));
}

TEST_F(Scenes, UnloadDestroysTheObjectsAndRemovesTheScene) {
    Scene menu = harness.LoadScene("Menu");
    Scene chunk = harness.LoadScene("Chunk", LoadSceneMode::Additive);
    ASSERT_TRUE(chunk.IsLoaded());
    // An additive load leaves the active scene as it was, so Menu stays active with two scenes
    // present.
    EXPECT_EQ(SceneManager::GetActiveScene(), menu);
    EXPECT_EQ(SceneManager::SceneCount(), 2);
    // A Ref turns false once its object is destroyed, so it can be tested after the unload, when a
    // raw pointer would dangle.
    Ref<GameObject> terrain = chunk.GetRootGameObjects().front();
    // Drops the waking and loading events of the setup so that the final comparison sees the
    // unload alone.
    events.clear();

    // The scene stops counting as loaded in this call, but its objects are destroyed during the
    // next step. The handle becomes invalid only then.
    auto unload = SceneManager::UnloadSceneAsync("Chunk");
    ASSERT_TRUE(unload);
    EXPECT_FALSE(chunk.IsLoaded()) << "a scene being unloaded no longer counts as loaded";
    EXPECT_FALSE(SceneManager::UnloadSceneAsync("Chunk")) << "only once";
    harness.Step();
    EXPECT_TRUE(unload->IsDone());
    EXPECT_FALSE(chunk.IsValid());
    EXPECT_FALSE(terrain);
    EXPECT_EQ(events, (Events{"OnDestroy terrain"}));
    EXPECT_EQ(GameObject::Find("leak"), nullptr);
}

TEST_F(Scenes, ASingleLoadReplacesTheScenesButKeepsKeptObjects) {
    harness.LoadScene("Menu");
    GameObject* kept = GameObject::Create("kept");
    // Must come before the single load, which destroys whatever belongs to the old scenes.
    Object::KeepAcrossSceneLoads(kept);
    Ref<GameObject> menuRoot = GameObject::Find("menu");
    events.clear();
    Scene chunk = harness.LoadScene("Chunk");
    ASSERT_TRUE(chunk.IsLoaded());
    EXPECT_FALSE(menuRoot);
    EXPECT_EQ(SceneManager::GetActiveScene(), chunk);
    EXPECT_EQ(GameObject::Find("leak"), nullptr);
    // Compares addresses: the kept object has to be the very same one, not a copy made for the new
    // scene.
    EXPECT_EQ(GameObject::Find("kept"), kept);
    // The order matters to game code: the old world is torn down before the new one wakes, and the
    // notice comes after the new objects have woken.
    EXPECT_EQ(events, (Events{"OnDestroy menu", "Awake terrain", "loaded Chunk single"}));
}

// What counts is the order of the requests. An additive load asked for before a single load
// belongs to the world being replaced, while one asked for after it belongs to the new world.
TEST_F(Scenes, ASingleLoadCancelsAdditiveLoadsAskedForBeforeIt) {
    harness.LoadScene("Menu");
    // The cost of 5 keeps the additive load unfinished when the single load is asked for; a
    // finished one could not be cancelled.
    SceneManager::SetLoadCost("Chunk", 5);
    auto chunk = SceneManager::LoadSceneAsync("Chunk", LoadSceneMode::Additive);
    auto world = SceneManager::LoadSceneAsync("Menu");
    ASSERT_TRUE(chunk && world);
    events.clear();
    harness.Step(10);
    EXPECT_TRUE(world->IsDone());
    EXPECT_FALSE(world->IsCancelled());
    // A cancelled operation also reports done, so code that waits on IsDone does not wait forever.
    // It has to ask IsCancelled to tell the two endings apart.
    EXPECT_TRUE(chunk->IsDone());
    EXPECT_TRUE(chunk->IsCancelled());
    EXPECT_FALSE(SceneManager::GetSceneByName("Chunk").IsValid());
    EXPECT_EQ(GameObject::Find("leak"), nullptr);
    // No Chunk entry may appear here: the cancelled load neither woke an object nor sent a notice.
    EXPECT_EQ(events, (Events{"OnDestroy menu", "Awake menu", "loaded Menu single"}));

    // One asked for after the single load lands in the new world.
    SceneManager::SetLoadCost("Menu", 5);
    // The same two loads in the opposite order. With Menu now costing 5 as well, the single load
    // is still pending when the additive one is asked for.
    world = SceneManager::LoadSceneAsync("Menu");
    chunk = SceneManager::LoadSceneAsync("Chunk", LoadSceneMode::Additive);
    harness.Step(10);
    EXPECT_FALSE(chunk->IsCancelled());
    EXPECT_TRUE(SceneManager::GetSceneByName("Chunk").IsLoaded());
}

TEST_F(Scenes, LoadsThatCannotStartReturnNoOperationAndLogAnError) {
    // Has to exist before the failing calls, since it can only report what is logged during its
    // lifetime.
    LogCapture capture;
    EXPECT_FALSE(SceneManager::LoadSceneAsync("Nowhere"));
    EXPECT_TRUE(capture.Has(LogLevel::Error, "Scene \"Nowhere\" cannot be loaded: there is no such scene"));
    // The scene exists and its name is good, so this reaches a different refusal from the unknown
    // name above, with its own message.
    SceneManager::SetLoadFault("Chunk", SceneLoadFault::FailToStart);
    EXPECT_FALSE(SceneManager::LoadSceneAsync("Chunk", LoadSceneMode::Additive));
    EXPECT_TRUE(capture.Has(LogLevel::Error, "Scene \"Chunk\" failed to start loading"));
    // A load that failed to start leaves no half-known scene behind, which is also why the unload
    // below is refused as not loaded.
    EXPECT_FALSE(SceneManager::GetSceneByName("Chunk").IsValid());
    EXPECT_FALSE(SceneManager::UnloadSceneAsync("Chunk"));
    EXPECT_TRUE(capture.Has(LogLevel::Error, "Cannot unload scene \"Chunk\": it is not loaded"));
}

// A prefetched scene file is parsed on a worker and taken when its load
// activates: the same objects as without. A file that does not parse fails
// that load then (cancelled, logged); a file redefined after its prefetch
// loads as redefined; names that are no file are left alone.
TEST_F(Scenes, PrefetchedSceneFilesLoadAsTheyWouldUnprefetched) {
    harness.DefineSceneJson("Trees", R"({"objects": [{"name": "pine", "children": [{"name": "cone"}]}]})");
    SceneManager::PrefetchScene("Trees");
    auto trees = SceneManager::LoadSceneAsync("Trees", LoadSceneMode::Additive);
    ASSERT_TRUE(trees);
    // The limit of 10 frames turns a load that never finishes into a failed test instead of an
    // endless loop.
    ASSERT_TRUE(harness.StepUntil([&] { return trees->IsDone(); }, 10));
    EXPECT_FALSE(trees->IsCancelled());
    EXPECT_TRUE(SceneManager::GetSceneByName("Trees").IsLoaded());
    ASSERT_NE(GameObject::Find("cone"), nullptr);

    // The text is cut off in the middle of an object, so it cannot be parsed.
    harness.DefineSceneJson("Broken", R"({"objects": [{"name": "half")");
    SceneManager::PrefetchScene("Broken");
    {
        LogCapture capture;
        // The operation is granted because the prefetched text has not been found bad yet. The
        // failure shows up later as a cancelled operation, so an operation in hand is no promise
        // of a scene.
        auto broken = SceneManager::LoadSceneAsync("Broken", LoadSceneMode::Additive);
        ASSERT_TRUE(broken);
        ASSERT_TRUE(harness.StepUntil([&] { return broken->IsDone(); }, 10));
        EXPECT_TRUE(broken->IsCancelled());
        EXPECT_TRUE(capture.Has(LogLevel::Error, "Scene \"Broken\" cannot be loaded"));
        EXPECT_FALSE(SceneManager::GetSceneByName("Broken").IsValid());
        // Once known broken, a later load is refused at its start as before.
        EXPECT_FALSE(SceneManager::LoadSceneAsync("Broken", LoadSceneMode::Additive));
    }

    harness.DefineSceneJson("Rocks", R"({"objects": [{"name": "old rock"}]})");
    SceneManager::PrefetchScene("Rocks");
    // Redefining the file after the prefetch makes the parsed copy stale. Finding "old rock" below
    // would mean the stale copy had been used.
    harness.DefineSceneJson("Rocks", R"({"objects": [{"name": "new rock"}]})");
    ASSERT_TRUE(harness.LoadScene("Rocks", LoadSceneMode::Additive).IsLoaded());
    EXPECT_NE(GameObject::Find("new rock"), nullptr);
    EXPECT_EQ(GameObject::Find("old rock"), nullptr);

    // A load at once takes its prefetched file at the start.
    harness.DefineSceneJson("Dirt", R"({"objects": [{"name": "puddle"}]})");
    SceneManager::PrefetchScene("Dirt");
    EXPECT_TRUE(SceneManager::LoadScene("Dirt", LoadSceneMode::Additive));
    harness.Step();
    EXPECT_NE(GameObject::Find("puddle"), nullptr);

    // Built scenes and unknown or bad names: nothing to read, nothing logged.
    LogCapture quiet;
    SceneManager::PrefetchScene("Chunk");
    SceneManager::PrefetchScene("Nowhere");
    SceneManager::PrefetchScene("../x");
    EXPECT_EQ(quiet.Count(LogLevel::Error, ""), 0u);
    EXPECT_TRUE(harness.LoadScene("Chunk", LoadSceneMode::Additive).IsLoaded());
}

// A name becomes a file name: only letters, digits, '_' and '-' reach the content.
TEST_F(Scenes, NamesOutsideLettersDigitsUnderscoreAndDashAreRefused) {
    // Puts content outside the scene definitions. Its object "leak" would turn up in the final
    // search if one of the refused names were turned into a path to it.
    harness.AddContent("secret.json", R"({"objects": [{"name": "leak"}]})");
    harness.DefineSceneJson("Chunk_07-b", R"({"objects": []})");
    EXPECT_TRUE(SceneManager::SceneExists("Chunk_07-b"));
    EXPECT_TRUE(SceneManager::LoadSceneAsync("Chunk_07-b", LoadSceneMode::Additive));
    // The list mixes separators, a dot, a space and a trailing newline, so a check that looks only
    // for slashes or only at the start of the name does not pass.
    for (const char* name : {"../secret", "../../x", "scenes/Menu", "Menu.json", "Me nu", "Menu\n", "", "/etc/passwd"}) {
        LogCapture capture;
        EXPECT_FALSE(SceneManager::SceneExists(name)) << name;
        EXPECT_FALSE(SceneManager::LoadSceneAsync(name)) << name;
        SceneManager::LoadScene(name);
        // Three calls are made with each name, but exactly two errors are expected. A call that
        // starts or stops logging its refusal changes this count.
        EXPECT_EQ(capture.Count(LogLevel::Error, "a scene name has only letters, digits, _ and -"), 2u) << name;
    }
    // Gives an accepted bad name a frame in which to load, so the search below means something,
    // and lets the good scene finish.
    harness.Step();
    EXPECT_EQ(GameObject::Find("leak"), nullptr);
    EXPECT_TRUE(SceneManager::GetSceneByName("Chunk_07-b").IsLoaded());
}

TEST_F(Scenes, AHeldLoadReportsExactlyNinetyPercent) {
    SceneManager::SetLoadCost("Chunk", 3);
    auto operation = SceneManager::LoadSceneAsync("Chunk", LoadSceneMode::Additive);
    ASSERT_TRUE(operation);
    operation->SetAllowSceneActivation(false);
    harness.Step(3);
    // An exact comparison, unlike the near one for the steps on the way. Code that waits for
    // progress to reach 0.9f would wait forever if rounding left it just below.
    EXPECT_EQ(operation->Progress(), 0.9f);
}

TEST_F(Scenes, AnUnloadFaultRefusesOnlyTheUnload) {
    // The fault concerns unloading alone, so the load on the next line still succeeds.
    SceneManager::SetLoadFault("Chunk", SceneLoadFault::FailToUnload);
    Scene chunk = harness.LoadScene("Chunk", LoadSceneMode::Additive);
    ASSERT_TRUE(chunk.IsLoaded());
    LogCapture capture;
    EXPECT_FALSE(SceneManager::UnloadSceneAsync("Chunk"));
    EXPECT_TRUE(capture.Has(LogLevel::Error, "Scene \"Chunk\" failed to start unloading"));
    harness.Step();
    // The refused unload must leave the scene fully loaded, even after a frame, so that it can be
    // tried again once the fault is lifted.
    EXPECT_TRUE(chunk.IsLoaded());
    SceneManager::SetLoadFault("Chunk", SceneLoadFault::None);
    EXPECT_TRUE(SceneManager::UnloadSceneAsync("Chunk"));
    harness.Step();
    EXPECT_FALSE(chunk.IsValid());
}

TEST_F(Scenes, AStalledLoadGetsNowhereUntilItsFaultIsLifted) {
    SceneManager::SetLoadFault("Chunk", SceneLoadFault::Stall);
    auto operation = SceneManager::LoadSceneAsync("Chunk", LoadSceneMode::Additive);
    ASSERT_TRUE(operation);
    harness.Step(100);
    EXPECT_FALSE(operation->IsDone());
    // Exactly zero after 100 frames: a stalled load makes no progress at all, not merely slow
    // progress.
    EXPECT_EQ(operation->Progress(), 0.0f);
    SceneManager::SetLoadFault("Chunk", SceneLoadFault::None);
    // One frame is enough because no load cost was set in this test. The operation from before the
    // stall carries on; no new request is needed.
    harness.Step();
    EXPECT_TRUE(operation->IsDone());
    EXPECT_TRUE(SceneManager::GetSceneByName("Chunk").IsLoaded());
}

TEST_F(Scenes, ASynchronousLoadHappensAtTheEndOfTheFrame) {
    // A cost of 10 would hold an asynchronous load for several frames. The synchronous one ignores
    // it and is done after a single step, though not yet when the call returns.
    SceneManager::SetDefaultLoadCost(10);
    SceneManager::LoadScene("Menu");
    EXPECT_FALSE(SceneManager::GetSceneByName("Menu").IsLoaded());
    harness.Step();
    EXPECT_TRUE(SceneManager::GetSceneByName("Menu").IsLoaded());
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), "Menu");
}

// Ids are shared by objects and components: 1, 4 and 5 are objects, 2 and 6 are components. The
// first Rig refers to 4, 5 and 6 before the file defines them, so references can only be resolved
// after all objects are built. The key "ignored" and the type "NoSuchThing" match nothing and must
// not stop the load.
constexpr const char* RigScene = R"({
  "objects": [
    { "name": "car", "id": 1, "position": {"x": 1, "y": 2, "z": 3}, "euler": {"x": 0, "y": 90, "z": 0},
      "components": [
        { "type": "Rig", "id": 2, "fields": { "power": 250.5, "hook": 4, "marker": 4, "other": 5,
                                              "tuning": "config/Tuning", "linked": [2, 6], "ignored": 1 } }
      ],
      "children": [
        { "name": "hook", "id": 4, "layer": 3, "tag": "Hook", "scale": {"x": 2, "y": 2, "z": 2},
          "components": [ { "type": "Marker", "fields": { } } ] }
      ] },
    { "name": "trailer", "id": 5, "active": false,
      "components": [ { "type": "Rig", "id": 6, "enabled": false }, { "type": "NoSuchThing" } ] }
  ]
})";

TEST_F(Scenes, JsonScenesBuildHierarchyFieldsReferencesAndAssets) {
    // The scene names this asset without its extension, as "config/Tuning".
    harness.AddContent("config/Tuning.json", R"({"WinchSpeed": 3.5, "Title": "winch"})");
    harness.DefineSceneJson("Yard", RigScene);
    LogCapture capture;
    Scene yard = harness.LoadScene("Yard");
    ASSERT_TRUE(yard.IsLoaded());
    // The unknown component is logged with its object's name and left out; the trailer itself is
    // still built.
    EXPECT_TRUE(capture.Has(LogLevel::Error, "unknown component type \"NoSuchThing\" on trailer"));

    std::vector<GameObject*> roots = yard.GetRootGameObjects();
    ASSERT_EQ(roots.size(), 2u);
    // The roots come in the order of the file, so the index identifies them.
    GameObject* car = roots[0];
    GameObject* trailer = roots[1];
    Rig* rig = car->GetComponent<Rig>();
    ASSERT_NE(rig, nullptr);
    Transform* hook = car->GetTransform().Find("hook");
    ASSERT_NE(hook, nullptr);
    EXPECT_FLOAT_EQ(rig->power, 250.5f);
    EXPECT_EQ(rig->hook.Get(), hook);
    EXPECT_EQ(rig->marker.Get(), hook->GetGameObject().GetComponent<Marker>());
    EXPECT_EQ(rig->other.Get(), trailer);
    ASSERT_TRUE(rig->tuning);
    EXPECT_FLOAT_EQ(rig->tuning->WinchSpeed, 3.5f);
    EXPECT_EQ(rig->tuning.Name(), "config/Tuning");
    ASSERT_EQ(rig->linked.size(), 2u);
    // Id 2 is the Rig that holds the list, so a component may refer to itself.
    EXPECT_EQ(rig->linked[0].Get(), rig);
    EXPECT_EQ(rig->linked[1].Get(), trailer->GetComponent<Rig>());
    EXPECT_EQ(rig->seenInAwake, "hook") << "references are in place before Awake";

    EXPECT_NEAR(car->GetTransform().Position().z, 3.0f, 1e-5f);
    // A turn of 90 degrees about y swings forward from +z to +x, which shows that the angles are
    // read as degrees and about the right axis.
    EXPECT_NEAR(car->GetTransform().Forward().x, 1.0f, 1e-5f);
    EXPECT_EQ(hook->GetGameObject().GetLayer(), 3);
    EXPECT_EQ(hook->GetGameObject().GetTag(), "Hook");
    EXPECT_FLOAT_EQ(hook->LossyScale().y, 2.0f);
    EXPECT_FALSE(trailer->ActiveSelf());
    EXPECT_FALSE(trailer->GetComponent<Rig>()->IsEnabled());
    EXPECT_TRUE(trailer->GetComponent<Rig>()->seenInAwake.empty()) << "inactive objects do not wake";
}

TEST_F(Scenes, BadValuesInASceneAreLoggedAndTheRestLoads) {
    harness.DefineSceneJson("Broken", R"({"objects": [
        {"name": "a", "components": [{"type": "Rig", "fields": {"power": "lots", "hook": 99}}]},
        {"name": "b", "position": {"x": "far"}},
        "not an object"
    ]})");
    LogCapture capture;
    Scene broken = harness.LoadScene("Broken");
    ASSERT_TRUE(broken.IsLoaded());
    // Three entries, of which the string is skipped. An object with a bad field or position is
    // kept, so two roots remain.
    EXPECT_EQ(broken.RootCount(), 2);
    // Messages give the path of object, component and field, so a bad value can be found in a
    // large scene.
    EXPECT_TRUE(capture.Has(LogLevel::Error, "Scene \"Broken\": a.Rig.power: expected a number, got a string"));
    EXPECT_TRUE(capture.Has(LogLevel::Error, "a.Rig.hook: no object with id 99"));
    EXPECT_TRUE(capture.Has(LogLevel::Error, "b.position.x: expected a number, got a string"));
    EXPECT_TRUE(capture.Has(LogLevel::Error, "an object entry must be a JSON object"));

    harness.DefineSceneJson("Garbage", "{ not json");
    // Without a prefetch the text is parsed at the request, so bad JSON gives no operation at all
    // rather than a cancelled one.
    EXPECT_FALSE(SceneManager::LoadSceneAsync("Garbage"));
    EXPECT_TRUE(capture.Has(LogLevel::Error, "Scene \"Garbage\" cannot be loaded: malformed JSON"));
}

// Objects nested `levels` deep, each the only child of the one above.
std::string NestedScene(int levels) {
    std::string text = R"({"objects": [)";
    // Runs levels - 1 times, since the innermost object is added separately. NestedScene(2) gives
    // one object "n1" whose only child is "deepest".
    for (int i = 1; i < levels; ++i) text += R"({"name": "n)" + std::to_string(i) + R"(", "children": [)";
    text += R"({"name": "deepest"})";
    for (int i = 1; i < levels; ++i) text += "]}";
    return text + "]}";
}

// A hierarchy too deep to build is refused as a whole, with no object made,
// whether the scene check or the JSON depth check sees it first.
TEST_F(Scenes, ScenesNestedTooDeepFailToLoadCleanly) {
    harness.DefineSceneJson("AtTheLimit", NestedScene(SceneLoader::MaxNesting));
    Scene ok = harness.LoadScene("AtTheLimit", LoadSceneMode::Additive);
    ASSERT_TRUE(ok.IsLoaded());
    GameObject* deepest = GameObject::Find("deepest");
    ASSERT_NE(deepest, nullptr);
    // Starts at 1 to count the deepest object itself; the walk then adds one for each parent up to
    // the root.
    int depth = 1;
    for (Transform* t = &deepest->GetTransform(); t->Parent(); t = t->Parent()) ++depth;
    EXPECT_EQ(depth, SceneLoader::MaxNesting);

    struct Case {
        const char* name;
        int levels;
        const char* error;
    };
    // Object k sits at JSON depth 2k + 1, as each level adds an object and an array. At 101 levels
    // that is 203, under the JSON limit of 512, so the scene check refuses it. At 20000 levels it
    // is 40001, and the JSON check refuses it first.
    const Case cases[] = {
        {"OneTooDeep", SceneLoader::MaxNesting + 1, "objects are nested deeper than 100 levels"},
        {"Abyss", 20000, "nested deeper than 512 levels"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        harness.DefineSceneJson(c.name, NestedScene(c.levels));
        LogCapture capture;
        EXPECT_FALSE(SceneManager::LoadSceneAsync(c.name, LoadSceneMode::Additive));
        EXPECT_TRUE(capture.Has(LogLevel::Error, std::string("Scene \"") + c.name + "\" cannot be loaded: "));
        EXPECT_TRUE(capture.Has(LogLevel::Error, c.error));
        harness.Step();
        EXPECT_FALSE(SceneManager::GetSceneByName(c.name).IsValid());
    }
    // The scene at the limit is still loaded, but its names stop at "n99". An "n100" could only
    // come from one of the refused scenes.
    EXPECT_EQ(GameObject::Find("n100"), nullptr);
}

} // namespace
