/*
 * Checks which objects each camera draws and in what order, using a null backend so that no
 * graphics device is needed. Tests build a scene, step the harness one frame, then read the draw
 * lists and statistics of that frame from the RenderSystem. A change to the scene therefore shows
 * only after another Step.
 */
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshBuilder.h"
#include "RenderTestScene.h"

#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/null/NullRenderBackend.h"
#include "support/EngineHarness.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace engine;

namespace {

// Adds a RenderSystem to the harness's runtime and keeps a plain pointer to it, which is valid
// only as long as the harness. Drawn reads the last frame's lists through that pointer and turns
// the items into object names, so expectations can be written as lists of names.
class RenderSystemTest : public ::testing::Test {
protected:
    RenderSystemTest() {
        render = &harness.GetRuntime().AddSystem<RenderSystem>(std::make_unique<NullRenderBackend>());
    }

    // Names of the objects the camera drew, in draw order.
    std::vector<std::string> Drawn(size_t camera = 0) const {
        std::vector<std::string> names;
        // A camera index past the last list gives no names instead of reading out of range, as
        // happens when no camera has drawn.
        if (camera >= render->LastDrawLists().size()) return names;
        for (const DrawItem& item : render->LastDrawLists()[camera].items)
            names.push_back(item.renderer->GetGameObject().GetName());
        return names;
    }

    test::EngineHarness harness;
    RenderSystem* render = nullptr;
};

TEST_F(RenderSystemTest, CullsWhatTheCameraCannotSee) {
    Camera* camera = rendertest::AddCamera({0, 0, 0}, {0, 0, 1});
    camera->farClipPlane = 100.0f;
    rendertest::AddBox({0, 0, 10}, Color::White())->SetName("Ahead");
    rendertest::AddBox({0, 0, -10}, Color::White())->SetName("Behind");
    rendertest::AddBox({0, 0, 150}, Color::White())->SetName("BeyondFarClip");
    rendertest::AddBox({200, 0, 10}, Color::White())->SetName("FarLeftOfView");
    // Straddling the far plane: partly visible, so drawn.
    rendertest::AddBox({0, 0, 100.2f}, Color::White())->SetName("OnFarPlane");
    GameObject* hidden = rendertest::AddBox({0, 0, 20}, Color::White());
    hidden->SetName("HiddenLayer");
    hidden->SetLayer(5);
    // Bit n of the mask lets the camera see layer n; clearing bit 5 hides the box on layer 5 and
    // leaves other layers as they were.
    camera->cullingMask &= ~(1u << 5);
    GameObject* off = rendertest::AddBox({0, 0, 30}, Color::White());
    off->SetName("Disabled");
    off->GetComponent<MeshRenderer>()->SetEnabled(false);

    harness.Step();
    // The whole list is compared, so an extra object fails the test just as a lost one does. Both
    // boxes are opaque and come nearest first.
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"Ahead", "OnFarPlane"}));
    EXPECT_EQ(render->Stats().drawCalls, 2);

    // Turning round brings the one behind into view.
    camera->GetTransform().LookAt({0, 0, -1});
    harness.Step();
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"Behind"}));
}

TEST_F(RenderSystemTest, SortsOpaqueFrontToBackAndTransparentBackToFront) {
    rendertest::AddCamera({0, 0, 0}, {0, 0, 1});
    auto glass = std::make_shared<Material>("Particles");
    // The depths are created out of order, so neither creation order nor its reverse can pass for
    // a correct sort.
    for (float z : {30.0f, 10.0f, 20.0f}) {
        rendertest::AddBox({0, 0, z}, Color::White())->SetName("Solid" + std::to_string(static_cast<int>(z)));
        GameObject* clear = rendertest::AddBox({1, 0, z}, Color::White());
        clear->SetName("Glass" + std::to_string(static_cast<int>(z)));
        // The shared "Particles" material is what puts these boxes in the transparent group, which
        // is drawn after the solid ones however near they are.
        clear->GetComponent<MeshRenderer>()->SetSharedMaterial(glass);
    }
    harness.Step();
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"Solid10", "Solid20", "Solid30", "Glass30", "Glass20", "Glass10"}));
}

TEST_F(RenderSystemTest, CamerasDrawTextureTargetsFirstThenByDepth) {
    Camera* overlay = rendertest::AddCamera({0, 0, 0}, {0, 0, 1});
    overlay->depth = 5.0f;
    Camera* main = rendertest::AddCamera({0, 0, 0}, {0, 0, 1});
    main->depth = -1.0f;
    Camera* mirror = rendertest::AddCamera({0, 0, 0}, {0, 0, 1});
    // The highest depth of the three, yet this camera must draw first because it has a target
    // texture. The other two follow by rising depth, -1 before 5, the reverse of their creation
    // order.
    mirror->depth = 10.0f;
    mirror->SetTargetTexture(std::make_shared<RenderTexture>(64, 64));
    rendertest::AddBox({0, 0, 10}, Color::White());
    harness.Step();
    ASSERT_EQ(render->LastDrawLists().size(), 3u);
    EXPECT_EQ(render->LastDrawLists()[0].camera, mirror);
    EXPECT_EQ(render->LastDrawLists()[1].camera, main);
    EXPECT_EQ(render->LastDrawLists()[2].camera, overlay);
    EXPECT_TRUE(mirror->targetTexture->IsCreated());
    // One box seen by three cameras makes three draw calls.
    EXPECT_EQ(render->Stats().drawCalls, 3);
}

TEST_F(RenderSystemTest, LayersOfTwoDrawAfterTheScene) {
    // The scene has no camera and no objects, so the draw calls counted below come from this layer
    // alone. The returned id is what RemoveLayer needs later.
    int id = render->AddLayer([](Batch2D& batch) {
        batch.AddQuad(Rect(0, 0, 10, 10), Color::White());
        // The clip applies to quads added after it, so the first white quad stays in a command of
        // its own.
        batch.SetClipRect(Rect(0, 0, 5, 5));
        batch.AddQuad(Rect(0, 0, 10, 10), Color::Red());
        batch.AddQuad(Rect(2, 2, 10, 10), Color::Red());
    });
    harness.Step();
    // Two commands: the clip change split them; the last two quads share one.
    EXPECT_EQ(render->Stats().drawCalls, 2);
    render->RemoveLayer(id);
    harness.Step();
    EXPECT_EQ(render->Stats().drawCalls, 0);
    EXPECT_EQ(render->LastCapture(), nullptr);
    // A capture is asked for before the step that would take it; the null check just above shows
    // that there was none before the request.
    render->CaptureNextFrame();
    harness.Step();
    // Nothing to read back headless.
    EXPECT_EQ(render->LastCapture(), nullptr);
}

// The renderer keeps its mesh filter between frames and looks again only when
// the object's components change: a filter added, destroyed or replaced shows
// in the next frame's draws.
TEST_F(RenderSystemTest, AMeshRendererFollowsItsFilterAcrossComponentChanges) {
    rendertest::AddCamera({0, 0, 0}, {0, 0, 1});
    GameObject* box = GameObject::Create("Box");
    box->GetTransform().SetPosition({0, 0, 10});
    // The renderer has a material but no mesh filter yet, so the first frame has nothing to draw
    // for it.
    box->AddComponent<MeshRenderer>()->SetSharedMaterial(std::make_shared<Material>("Lit"));
    harness.Step();
    EXPECT_TRUE(Drawn().empty());

    auto cube = MeshBuilder::Box();
    MeshFilter* filter = box->AddComponent<MeshFilter>();
    filter->SetMesh(cube);
    harness.Step();
    ASSERT_EQ(Drawn(), (std::vector<std::string>{"Box"}));
    // Compares addresses: the draw item must point at the very mesh given to the filter, not a
    // copy.
    EXPECT_EQ(render->LastDrawLists()[0].items[0].mesh, cube.get());

    // Destroy does not remove the filter at once, which is why the check waits for a second step.
    // The first step may still draw the box.
    Object::Destroy(filter);
    harness.Step();  // the filter goes at the end of this frame
    harness.Step();
    EXPECT_TRUE(Drawn().empty());

    // A different mesh from the first, so a renderer that held on to the destroyed filter's mesh
    // would fail the address check below.
    auto ball = MeshBuilder::Sphere(0.5f, 8, 6);
    box->AddComponent<MeshFilter>()->SetMesh(ball);
    harness.Step();
    ASSERT_EQ(Drawn(), (std::vector<std::string>{"Box"}));
    EXPECT_EQ(render->LastDrawLists()[0].items[0].mesh, ball.get());
}

} // namespace
