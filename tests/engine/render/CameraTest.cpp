/*
 * Checks how a camera maps world points to screen pixels and back, which camera counts as the main
 * one, and where its pixel size comes from. The projection test runs one body over a table of
 * views, so another pose or viewport needs only another row. Each test starts its own
 * EngineHarness before it creates objects, and the main camera test depends on starting with no
 * camera at all.
 */
#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "support/EngineHarness.h"
#include "support/ExpectNear.h"

#include <gtest/gtest.h>

using namespace engine;
using testsupport::ExpectNear;

namespace {

struct ViewCase {
    const char* name;
    bool orthographic;
    Vector3 position;
    Vector3 euler;
    Rect rect;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in failure
// messages instead of the raw bytes of the struct.
void PrintTo(const ViewCase& c, std::ostream* out) { *out << c.name; }

class CameraProjection : public ::testing::TestWithParam<ViewCase> {};

// Screen points are pixels from the bottom left with z the distance ahead;
// going to the screen and back, and casting a ray through the pixel, must
// land on the same world point.
TEST_P(CameraProjection, WorldToScreenAndBackRoundTrips) {
    test::EngineHarness harness;
    const ViewCase& c = GetParam();
    GameObject* object = GameObject::Create("Camera");
    object->GetTransform().SetPosition(c.position);
    object->GetTransform().SetEulerAngles(c.euler);
    Camera* camera = object->AddComponent<Camera>();
    camera->orthographic = c.orthographic;
    camera->orthographicSize = 8.0f;
    camera->rect = c.rect;

    const Transform& t = object->GetTransform();
    // These points are in the camera's own space, so local.z is already the expected screen depth.
    // They lie off the axis at different distances, so an error that grows with depth or flips a
    // side shows up.
    for (Vector3 local : {Vector3(0, 0, 10), Vector3(3, -2, 25), Vector3(-6, 4, 40)}) {
        Vector3 world = t.TransformPoint(local);
        Vector3 screen = camera->WorldToScreenPoint(world);
        EXPECT_NEAR(screen.z, local.z, 1e-3f);
        ExpectNear(camera->ScreenToWorldPoint(screen), world, 2e-3f);
        Ray ray = camera->ScreenPointToRay(screen);
        Vector3 toPoint = world - ray.origin;
        // Projecting onto the ray gives the distance to its nearest point. A positive value means
        // the point is ahead of the origin, and the comparison after it fails if the ray passes
        // beside the point.
        float along = Vector3::Dot(toPoint, ray.direction);
        EXPECT_GT(along, 0.0f);
        ExpectNear(ray.GetPoint(along), world, 2e-3f);
    }
    // The view's centre looks straight ahead.
    Rect pixels = camera->PixelRect();
    Vector3 centre = camera->WorldToScreenPoint(t.Position() + t.Forward() * 7.0f);
    // With the split screen rect on a 1280 x 720 screen the pixels start at (640, 180) and measure
    // 640 x 360, so the centre is (960, 360).
    EXPECT_NEAR(centre.x, pixels.x + pixels.width / 2, 1e-2f);
    EXPECT_NEAR(centre.y, pixels.y + pixels.height / 2, 1e-2f);
    // Up on the screen is up in the camera.
    EXPECT_GT(camera->WorldToScreenPoint(t.Position() + t.Forward() * 7.0f + t.Up()).y, centre.y);
    EXPECT_GT(camera->WorldToScreenPoint(t.Position() + t.Forward() * 7.0f + t.Right()).x, centre.x);
}

// The last argument turns each row's name into the test's name, so names must be unique and hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Views, CameraProjection,
    ::testing::Values(ViewCase{"Perspective", false, {0, 0, 0}, {0, 0, 0}, {0, 0, 1, 1}},
                      ViewCase{"TurnedPerspective", false, {5, 12, -3}, {30, -60, 0}, {0, 0, 1, 1}},
                      ViewCase{"SplitScreenPerspective", false, {1, 2, 3}, {10, 20, 5}, {0.5f, 0.25f, 0.5f, 0.5f}},
                      ViewCase{"Orthographic", true, {0, 50, 0}, {90, 0, 0}, {0, 0, 1, 1}}),
    [](const ::testing::TestParamInfo<ViewCase>& info) { return std::string(info.param.name); });

TEST(Camera, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    test::EngineHarness harness;
    EXPECT_EQ(Camera::Main(), nullptr);
    GameObject* other = GameObject::Create("Other");
    // This enabled camera is created first but has no MainCamera tag, so it must never be
    // returned, not even at the end when it is the only one left on.
    other->AddComponent<Camera>();
    GameObject* first = GameObject::Create("First");
    first->SetTag("MainCamera");
    Camera* a = first->AddComponent<Camera>();
    GameObject* second = GameObject::Create("Second");
    second->SetTag("MainCamera");
    Camera* b = second->AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(), a);
    a->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), b);
    // Switching off the whole object must count just like disabling the component did for the
    // first camera.
    second->SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);
}

TEST(Camera, PixelSizeFollowsScreenOrTarget) {
    test::EngineHarness harness;
    Camera* camera = GameObject::Create("Camera")->AddComponent<Camera>();
    EXPECT_EQ(camera->PixelWidth(), 1280);
    EXPECT_EQ(camera->PixelHeight(), 720);
    camera->rect = Rect(0, 0, 0.5f, 1.0f);
    EXPECT_EQ(camera->PixelWidth(), 640);
    camera->SetTargetTexture(std::make_shared<RenderTexture>(256, 128));
    // The target's size replaces the screen's, but the half-width rect set above still applies:
    // 256 * 0.5 = 128 wide and 128 * 1 = 128 high, hence the aspect of 1.
    EXPECT_EQ(camera->PixelWidth(), 128);
    EXPECT_EQ(camera->PixelHeight(), 128);
    EXPECT_FLOAT_EQ(camera->Aspect(), 1.0f);
}

} // namespace
