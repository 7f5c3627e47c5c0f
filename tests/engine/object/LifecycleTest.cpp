/*
 * Checks when component callbacks run and what object lookups return, by driving a small engine
 * harness frame by frame. A Traced component writes each callback it gets, with its tag and the
 * frame number, into the fixture's trace through a global pointer that is set for the length of a
 * test. Tests change objects, step the harness, then compare what Take returns with an exact list,
 * so the order of callbacks counts as much as their number. The later tests leave callbacks aside
 * and check queries by component, hierarchy, scene, name and tag.
 */
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "support/EngineHarness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// Null outside SetUp and TearDown. Say tests it first, so a callback that fires while no test body
// is running is dropped.
std::vector<std::string>* g_trace = nullptr;

class Traced : public Component {
public:
    explicit Traced(std::string tag_ = "") : tag(std::move(tag_)) {}
    std::string tag;
    void Say(const char* what) {
        // An entry reads tag:callback@frame, such as "early:Start@1". Events made before the first
        // Step carry frame 0.
        if (g_trace) g_trace->push_back(tag + ":" + what + "@" + std::to_string(Time::FrameCount()));
    }
    void Awake() override { Say("Awake"); }
    void OnEnable() override { Say("OnEnable"); }
    void Start() override { Say("Start"); }
    void Update() override { Say("Update"); }
    void OnDisable() override { Say("OnDisable"); }
    void OnDestroy() override { Say("OnDestroy"); }
};

Traced* AddTraced(GameObject* object, std::string tag) { return object->AddComponent<Traced>(std::move(tag)); }

class Lifecycle : public ::testing::Test {
protected:
    void SetUp() override { g_trace = &trace; }
    // Runs before the fixture's members are destroyed, so callbacks fired while the harness goes
    // down do not reach the trace.
    void TearDown() override { g_trace = nullptr; }
    // Copies and empties the trace, so the next expectation sees only what happened since. Tests
    // also call it just to throw away setup events.
    std::vector<std::string> Take() {
        auto out = trace;
        trace.clear();
        return out;
    }
    std::vector<std::string> trace;
    test::EngineHarness harness;
};

using Trace = std::vector<std::string>;

TEST_F(Lifecycle, StartRunsOnceBeforeTheFirstUpdateAlsoForComponentsAddedMidFrame) {
    struct Spawner : Component {
        bool spawned = false;
        void Update() override {
            // Without this guard a new "late" component would be added each frame, and the list
            // for frame 2 would hold more Awake and OnEnable entries.
            if (spawned) return;
            spawned = true;
            AddTraced(&GetGameObject(), "late");
        }
    };
    GameObject* object = GameObject::Create();
    // Added ahead of "early" so that its Update runs first: in frame 1 the Awake and OnEnable of
    // "late" come before early:Update. Both fire inside AddComponent, while Start waits.
    object->AddComponent<Spawner>();
    AddTraced(object, "early");
    Take();
    harness.Step();
    // "late" was made during frame 1's Updates: it starts in frame 2, before its first Update.
    EXPECT_EQ(Take(), (Trace{"early:Start@1", "late:Awake@1", "late:OnEnable@1", "early:Update@1"}));
    harness.Step();
    EXPECT_EQ(Take(), (Trace{"late:Start@2", "early:Update@2", "late:Update@2"}));
}

TEST_F(Lifecycle, AwakeOnceWhenFirstActiveAndEnableFollowsActivityAndTheFlag) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child");
    child->GetTransform().SetParent(&parent->GetTransform());
    parent->SetActive(false);
    Traced* t = AddTraced(child, "c");
    EXPECT_TRUE(Take().empty()) << "no Awake while the parent is inactive";

    parent->SetActive(true);
    EXPECT_EQ(Take(), (Trace{"c:Awake@0", "c:OnEnable@0"}));
    t->SetEnabled(false);
    // The second call changes nothing and must add no second OnDisable.
    t->SetEnabled(false);
    parent->SetActive(false);
    // With its own flag off, the component hears nothing of the parent going off and on. The one
    // OnDisable below comes from SetEnabled.
    parent->SetActive(true);
    EXPECT_EQ(Take(), (Trace{"c:OnDisable@0"}));
    t->SetEnabled(true);
    child->SetActive(false);
    // Awake is missing from the list that follows, since it ran when the parent first became
    // active. Later activity only brings OnDisable and OnEnable.
    child->SetActive(true);
    EXPECT_EQ(Take(), (Trace{"c:OnEnable@0", "c:OnDisable@0", "c:OnEnable@0"}));
    EXPECT_TRUE(t->IsActiveAndEnabled());
}

TEST_F(Lifecycle, DisabledComponentsDoNotStartOrUpdateUntilEnabled) {
    GameObject* object = GameObject::Create();
    Traced* t = AddTraced(object, "t");
    t->SetEnabled(false);
    Take();
    // Frames 1 and 2 pass while the component is off. Enabling it then logs OnEnable@2 at once,
    // and the next Step is frame 3, where the delayed Start runs just before the first Update.
    harness.Step(2);
    EXPECT_TRUE(Take().empty());
    t->SetEnabled(true);
    harness.Step();
    EXPECT_EQ(Take(), (Trace{"t:OnEnable@2", "t:Start@3", "t:Update@3"}));
}

TEST_F(Lifecycle, DestroyIsDeferredToTheEndOfTheFrameAndEmptiesRefs) {
    GameObject* root = GameObject::Create("root");
    GameObject* child = GameObject::Create("child");
    child->GetTransform().SetParent(&root->GetTransform());
    Traced* t = AddTraced(child, "child");
    Ref<GameObject> rootRef = root;
    Ref<Traced> componentRef = t;
    Ref<Transform> childTransform = &child->GetTransform();
    // Gets Start and the first Update out of the way, so the list below holds only frame 2.
    harness.Step();
    Take();

    Object::Destroy(root);
    // Asking twice must still give one OnDisable and one OnDestroy.
    Object::Destroy(root);
    // The request only marks the object: the ref stays set and the child still gets its Update in
    // frame 2. Refs to the child, its component and its transform empty once that frame has ended.
    EXPECT_TRUE(rootRef);
    EXPECT_TRUE(root->IsDestroyRequested());
    harness.Step();
    EXPECT_EQ(Take(), (Trace{"child:Update@2", "child:OnDisable@2", "child:OnDestroy@2"}));
    EXPECT_FALSE(rootRef);
    EXPECT_FALSE(componentRef);
    EXPECT_FALSE(childTransform);
    EXPECT_TRUE(rootRef == nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene().RootCount(), 0);
}

TEST_F(Lifecycle, DestroyingAComponentLeavesItsObject) {
    GameObject* object = GameObject::Create("keeper");
    Traced* t = AddTraced(object, "t");
    Ref<Traced> ref = t;
    Take();
    // Destroyed before its first frame, the component still gets Start and Update in frame 1,
    // because removal waits for the end of that frame.
    Object::Destroy(t);
    harness.Step();
    EXPECT_FALSE(ref);
    EXPECT_EQ(object->GetComponent<Traced>(), nullptr);
    EXPECT_EQ(Take(), (Trace{"t:Start@1", "t:Update@1", "t:OnDisable@1", "t:OnDestroy@1"}));

    LogCapture capture;
    // The request is refused with an error in the log.
    Object::Destroy(&object->GetTransform());
    EXPECT_TRUE(capture.Has(LogLevel::Error, "A Transform cannot be destroyed"));
}

TEST_F(Lifecycle, ObjectsNeverActivatedGetNoOnDestroy) {
    GameObject* object = GameObject::Create();
    object->SetActive(false);
    AddTraced(object, "sleeper");
    // The component was added to an inactive object, so it never had Awake, and OnDestroy is left
    // out to match.
    Object::Destroy(object);
    harness.Step();
    EXPECT_TRUE(Take().empty());
}

TEST_F(Lifecycle, ComponentQueriesFollowTheHierarchy) {
    GameObject* root = GameObject::Create("root");
    GameObject* middle = GameObject::Create("middle");
    GameObject* leaf = GameObject::Create("leaf");
    middle->GetTransform().SetParent(&root->GetTransform());
    leaf->GetTransform().SetParent(&middle->GetTransform());
    Traced* onRoot = AddTraced(root, "root");
    Traced* onLeaf = AddTraced(leaf, "leaf");
    // Makes leaf inactive as well, through its parent. A search up from leaf therefore passes over
    // onLeaf and finds onRoot, unless inactive objects are asked for.
    middle->SetActive(false);

    EXPECT_EQ(leaf->GetComponentInParent<Traced>(), onRoot) << "inactive objects are skipped";
    EXPECT_EQ(leaf->GetComponentInParent<Traced>(true), onLeaf);
    EXPECT_EQ(root->GetComponentInChildren<Traced>(), onRoot);
    EXPECT_EQ(root->GetComponentsInChildren<Traced>().size(), 1u);
    EXPECT_EQ(root->GetComponentsInChildren<Traced>(true), (std::vector<Traced*>{onRoot, onLeaf}));
    // Searching upward lists the nearest first, the reverse of the order from the root down.
    EXPECT_EQ(leaf->GetComponentsInParent<Traced>(true), (std::vector<Traced*>{onLeaf, onRoot}));
    EXPECT_EQ(root->GetComponent<Transform>(), &root->GetTransform());
    EXPECT_EQ(onLeaf->GetComponent<Traced>(), onLeaf);
}

TEST_F(Lifecycle, FindsCoverLoadedScenesInLoadOrderThenCreationOrder) {
    harness.DefineScene("A", [](Scene) {
        AddTraced(GameObject::Create("a1"), "a1");
        GameObject* hidden = GameObject::Create("a2");
        hidden->SetActive(false);
        AddTraced(hidden, "a2");
    });
    harness.DefineScene("B", [](Scene) { AddTraced(GameObject::Create("b1"), "b1"); });
    ASSERT_TRUE(harness.LoadScene("A").IsValid());
    ASSERT_TRUE(harness.LoadScene("B", LoadSceneMode::Additive).IsValid());
    // Made in scene A (the active one) after B was loaded: still listed with A.
    AddTraced(GameObject::Create("a3"), "a3");
    GameObject* kept = GameObject::Create("kept");
    AddTraced(kept, "kept");
    // Takes the object out of scene A's place in the listing: it was made right after a3, yet
    // comes after b1.
    Object::KeepAcrossSceneLoads(kept);

    auto tags = [](bool includeInactive) {
        std::string out;
        for (Traced* t : Object::FindObjectsOfType<Traced>(includeInactive)) out += t->tag + " ";
        return out;
    };
    EXPECT_EQ(tags(false), "a1 a3 b1 kept ");
    EXPECT_EQ(tags(true), "a1 a2 a3 b1 kept ");
    EXPECT_EQ(Object::FindObjectOfType<Traced>()->tag, "a1");
    // Lookup by name does not return inactive objects.
    EXPECT_EQ(GameObject::Find("a2"), nullptr);
    EXPECT_EQ(GameObject::Find("b1")->GetName(), "b1");
}

TEST_F(Lifecycle, TagsLayersAndPathsFindObjects) {
    GameObject* ground = GameObject::Create("Ground");
    ground->SetTag("SnowGround");
    GameObject* patch = GameObject::Create("Patch");
    patch->GetTransform().SetParent(&ground->GetTransform());
    patch->SetTag("SnowGround");
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("SnowGround"), (std::vector<GameObject*>{ground, patch}));
    EXPECT_EQ(GameObject::Find("Ground/Patch"), patch);
    EXPECT_EQ(GameObject::Find("/Ground/Patch"), patch);
    // The whole path has to match. Finding Ground alone is not enough.
    EXPECT_EQ(GameObject::Find("Ground/Nothing"), nullptr);
    EXPECT_TRUE(patch->CompareTag("SnowGround"));

    LogCapture capture;
    // 40 is out of range, so the layer stays at 0 and an error is logged. 31 is the highest layer
    // accepted.
    patch->SetLayer(40);
    EXPECT_EQ(patch->GetLayer(), 0);
    EXPECT_TRUE(capture.Has(LogLevel::Error, "Layer must be 0..31"));
    patch->SetLayer(31);
    EXPECT_EQ(patch->GetLayer(), 31);
}

} // namespace
