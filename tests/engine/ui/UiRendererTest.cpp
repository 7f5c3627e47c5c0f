#include "engine/object/GameObject.h"
#include "engine/render/Batch2D.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture2D.h"
#include "engine/render/null/NullRenderBackend.h"
#include "engine/ui/ElementGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;

namespace {

// A 64 x 32 sheet with one sprite in its right half, border 8 all round.
constexpr const char* kSheet = R"({ "texture": "ui/test", "sprites": [
  { "name": "panel", "rect": {"x": 32, "y": 0, "width": 32, "height": 32},
    "border": {"x": 8, "y": 8, "z": 8, "w": 8} } ] })";

class UiRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        harness.AddContent("ui/test.json", kSheet);
        harness.GetRuntime().Assets().Put<Texture>("ui/test", std::make_shared<Texture2D>(64, 32));
        canvas = test::UiBuilder::MakeCanvas();
    }

    const Batch2D& Build() {
        batch.Clear();
        UiSystem& ui = Runtime::Current().Ui();
        ui.Renderer().Draw(ui, batch);
        return batch;
    }

    Label* MakeLabel(const std::string& name, Vector2 position, const std::string& text) {
        Label* label = test::UiBuilder::MakeElement(*canvas, name, position, {300, 60})->GetGameObject().AddComponent<Label>();
        label->SetText(text);
        return label;
    }

    test::EngineHarness harness;
    Canvas* canvas = nullptr;
    Batch2D batch;
};

// Area and centroid of a command's triangles.
struct Coverage {
    float area = 0.0f;
    Vector2 centroid;
};

Coverage Cover(const Batch2D& batch, const Batch2DCommand& command) {
    Coverage c;
    Vector2 weighted;
    for (uint32_t i = command.firstIndex; i + 3 <= command.firstIndex + command.indexCount; i += 3) {
        const Vector2 a = batch.Vertices()[batch.Indices()[i]].position;
        const Vector2 b = batch.Vertices()[batch.Indices()[i + 1]].position;
        const Vector2 d = batch.Vertices()[batch.Indices()[i + 2]].position;
        const float area = std::abs((b.x - a.x) * (d.y - a.y) - (d.x - a.x) * (b.y - a.y)) * 0.5f;
        c.area += area;
        weighted = weighted + Vector2((a.x + b.x + d.x) / 3.0f, (a.y + b.y + d.y) / 3.0f) * area;
    }
    if (c.area > 0.0f) c.centroid = weighted * (1.0f / c.area);
    return c;
}

} // namespace

TEST_F(UiRendererTest, FilledImagesCoverTheirShareOnTheOriginSide) {
    // A 200 x 100 image centred at (640, 360): x 540..740, y 310..410.
    Image* image = test::UiBuilder::MakeImage(*canvas, "Bar", {}, {200, 100});
    image->SetType(ImageType::Filled);
    struct Case {
        FillMethod method;
        int origin;
        bool clockwise;
        float amount;
        Vector2 centroid;  // where the shown part's middle lies
    };
    const Case cases[] = {
        {FillMethod::Horizontal, 0, true, 0.5f, {590, 360}},
        {FillMethod::Horizontal, 1, true, 0.25f, {715, 360}},
        {FillMethod::Vertical, 0, true, 0.5f, {640, 335}},
        {FillMethod::Vertical, 1, true, 0.5f, {640, 385}},
        // From the bottom, clockwise: the left half; the other way, the right.
        {FillMethod::Radial360, 0, true, 0.5f, {590, 360}},
        {FillMethod::Radial360, 0, false, 0.5f, {690, 360}},
        // From the top, clockwise: the right half.
        {FillMethod::Radial360, 2, true, 0.5f, {690, 360}},
        // About the bottom edge's middle, clockwise from the left: the left half.
        {FillMethod::Radial180, 0, true, 0.5f, {590, 360}},
        // About the bottom-left corner: half of the quarter turn, the upper-left triangle.
        {FillMethod::Radial90, 0, true, 0.5f, {540 + 200.0f / 3, 310 + 100.0f * 2 / 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "method " << static_cast<int>(c.method) << " origin " << c.origin
                                        << " clockwise " << c.clockwise);
        image->SetFillMethod(c.method);
        image->SetFillOrigin(c.origin);
        image->SetFillClockwise(c.clockwise);
        image->SetFillAmount(c.amount);
        const Batch2D& b = Build();
        ASSERT_EQ(b.Commands().size(), 1u);
        const Coverage cover = Cover(b, b.Commands()[0]);
        EXPECT_NEAR(cover.area, 200 * 100 * c.amount, 1.0f);
        EXPECT_NEAR(cover.centroid.x, c.centroid.x, 0.5f);
        EXPECT_NEAR(cover.centroid.y, c.centroid.y, 0.5f);
    }
    // Nothing shows at 0; a full radial fill is the whole rectangle.
    image->SetFillAmount(0.0f);
    EXPECT_TRUE(Build().Empty());
    image->SetFillMethod(FillMethod::Radial360);
    image->SetFillAmount(1.0f);
    EXPECT_NEAR(Cover(Build(), batch.Commands()[0]).area, 200 * 100, 1.0f);
}

TEST_F(UiRendererTest, SpritesMapTheirTextureRectAndSlicedBordersKeepTheirSize) {
    Image* image = test::UiBuilder::MakeImage(*canvas, "Panel", {}, {200, 100});
    image->SetSprite("test/panel");
    const Batch2D& simple = Build();
    ASSERT_EQ(simple.Commands().size(), 1u);
    EXPECT_EQ(simple.Commands()[0].texture->Width(), 64);
    ASSERT_EQ(simple.Vertices().size(), 4u);
    EXPECT_EQ(simple.Vertices()[0].position, Vector2(540, 310));
    EXPECT_EQ(simple.Vertices()[0].uv, Vector2(0.5f, 0.0f));
    EXPECT_EQ(simple.Vertices()[2].uv, Vector2(1.0f, 1.0f));

    image->SetType(ImageType::Sliced);
    const Batch2D& sliced = Build();
    EXPECT_EQ(sliced.Indices().size(), 9u * 6u);
    // The bottom-left patch: 8 units of the element over 8 texels of the sprite.
    EXPECT_EQ(sliced.Vertices()[2].position, Vector2(548, 318));
    EXPECT_EQ(sliced.Vertices()[2].uv, Vector2(40.0f / 64, 8.0f / 32));
    EXPECT_NEAR(Cover(sliced, sliced.Commands()[0]).area, 200 * 100, 0.5f);

    // Too small for its borders: they shrink to meet in the middle.
    image->GetRectTransform().SetSizeDelta({10, 10});
    const Batch2D& tiny = Build();
    EXPECT_EQ(tiny.Vertices()[2].position, Vector2(640, 360));
    EXPECT_NEAR(Cover(tiny, tiny.Commands()[0]).area, 100, 0.01f);

    // Without a sprite: a plain rectangle of the colour, untextured.
    image->SetSprite(AssetRef<Sprite>());
    EXPECT_EQ(Build().Commands()[0].texture, nullptr);
}

TEST_F(UiRendererTest, RotatedAndScaledElementsUseTheirFourCorners) {
    Image* image = test::UiBuilder::MakeImage(*canvas, "Needle", {}, {100, 20});
    image->GetTransform().SetLocalEulerAngles({0, 0, 90});
    image->GetTransform().SetLocalScale({2, 2, 1});
    const Batch2D& b = Build();
    ASSERT_EQ(b.Vertices().size(), 4u);
    // Turned a quarter, twice the size: 40 wide, 200 tall about the centre.
    float xmin = 1e9f, xmax = -1e9f, ymin = 1e9f, ymax = -1e9f;
    for (const Vertex2D& v : b.Vertices()) {
        xmin = std::min(xmin, v.position.x);
        xmax = std::max(xmax, v.position.x);
        ymin = std::min(ymin, v.position.y);
        ymax = std::max(ymax, v.position.y);
    }
    EXPECT_NEAR(xmax - xmin, 40.0f, 0.01f);
    EXPECT_NEAR(ymax - ymin, 200.0f, 0.01f);
    EXPECT_NEAR((xmin + xmax) * 0.5f, 640.0f, 0.01f);
}

TEST_F(UiRendererTest, GroupAlphaMasksAndOrderReachTheBatch) {
    // A half-transparent masked viewport with a row inside, one outside, and a label on top.
    RectTransform* viewport = test::UiBuilder::MakeElement(*canvas, "Viewport", {}, {200, 100});
    viewport->GetGameObject().AddComponent<ElementGroup>()->SetAlpha(0.5f);
    viewport->GetGameObject().AddComponent<RectMask>();
    Image* inside = test::UiBuilder::MakeImage(*viewport, "Row", {0, 30}, {180, 20});
    inside->SetColor({1, 0, 0, 0.8f});
    test::UiBuilder::MakeImage(*viewport, "Hidden", {0, 300}, {180, 20});
    MakeLabel("Title", {0, 200}, "Title");
    test::UiBuilder::MakeImage(*canvas, "Over", {0, 200}, {50, 50});

    const Batch2D& b = Build();
    ASSERT_EQ(b.Commands().size(), 3u);
    // The row: clipped to the viewport, its alpha times the group's; the hidden row adds nothing.
    const Batch2DCommand& row = b.Commands()[0];
    EXPECT_TRUE(row.clipped);
    EXPECT_EQ(row.clip, Rect(540, 310, 200, 100));
    EXPECT_EQ(row.indexCount, 6u);
    EXPECT_FLOAT_EQ(b.Vertices()[b.Indices()[row.firstIndex]].color.a, 0.4f);
    // Then the label's glyphs, then the image over them: kept in order, not merged with the row.
    EXPECT_FALSE(b.Commands()[1].clipped);
    EXPECT_EQ(b.Commands()[1].texture->Format(), TextureFormat::Alpha8);
    EXPECT_EQ(b.Commands()[2].texture, nullptr);
}

TEST_F(UiRendererTest, LabelsShareGlyphPagesThatAreCopiedOnlyWhenGlyphsAreAdded) {
    Label* first = MakeLabel("First", {0, 100}, "Winch");
    Label* second = MakeLabel("Second", {0, 0}, "<color=#ff0000>Fuel</color>");
    second->SetColor({1, 1, 1, 0.5f});
    const Batch2D& b = Build();
    // Two labels of one font: one draw for both.
    ASSERT_EQ(b.Commands().size(), 1u);
    EXPECT_EQ(b.Indices().size(), (5u + 4u) * 6u);
    // The coloured glyphs keep their colour, times the label's alpha.
    const Color last = b.Vertices().back().color;
    EXPECT_FLOAT_EQ(last.r, 1.0f);
    EXPECT_FLOAT_EQ(last.g, 0.0f);
    EXPECT_FLOAT_EQ(last.a, 0.5f);
    // The glyphs sit in their label's rectangle (300 x 60 about its anchored point).
    for (size_t i = 0; i < 5 * 4; ++i) {
        const Vector2 p = b.Vertices()[i].position;
        EXPECT_TRUE(p.x >= 490 && p.x <= 790 && p.y >= 430 && p.y <= 490) << p.x << ", " << p.y;
    }

    UiRenderer& renderer = Runtime::Current().Ui().Renderer();
    ASSERT_EQ(renderer.GlyphPages().size(), 1u);
    const Texture2D& page = *renderer.GlyphPages()[0];
    EXPECT_EQ(page.Format(), TextureFormat::Alpha8);
    EXPECT_EQ(page.Data(), renderer.Atlas().Pixels(0));
    const uint32_t version = page.Version();
    Build();
    EXPECT_EQ(page.Version(), version);
    first->SetText("Winch!");
    Build();
    EXPECT_NE(page.Version(), version);
    EXPECT_EQ(page.Data(), renderer.Atlas().Pixels(0));
}

TEST_F(UiRendererTest, TextIsRasterisedAtItsSizeOnScreen) {
    Label* label = MakeLabel("Big", {}, "I");
    label->SetFontSize(40);
    auto glyphHeight = [&] {
        const Batch2D& b = Build();
        return b.Vertices()[2].position.y - b.Vertices()[0].position.y;
    };
    const float plain = glyphHeight();
    canvas->SetScaleFactor(2.0f);
    EXPECT_NEAR(glyphHeight(), plain * 2.0f, 2.0f);
    // Drawn from a bigger bitmap, not a stretched small one.
    const Batch2D& b = batch;
    const float texels = (b.Vertices()[2].uv.y - b.Vertices()[0].uv.y) * Runtime::Current().Ui().Renderer().Atlas().PageSize();
    EXPECT_NEAR(texels, plain * 2.0f, 2.0f);
}

TEST(UiRendererLayer, CanvasesDrawOnTheRenderSystemsLayer) {
    test::EngineHarness harness;
    RenderSystem& render = harness.GetRuntime().AddSystem<RenderSystem>(std::make_unique<NullRenderBackend>());
    Canvas* canvas = test::UiBuilder::MakeCanvas();
    test::UiBuilder::MakeImage(*canvas, "Panel", {}, {100, 100});
    harness.Step();
    EXPECT_EQ(render.Stats().drawCalls2D, 1);
    EXPECT_EQ(render.Stats().drawCalls, 1);
    canvas->GetGameObject().SetActive(false);
    harness.Step();
    EXPECT_EQ(render.Stats().drawCalls2D, 0);
}

TEST(UiCanvases, DrawOrderFollowsSortingOrderThenEnableOrderAcrossChanges) {
    test::EngineHarness harness;
    Canvas* a = test::UiBuilder::MakeCanvas("A");
    a->SetSortingOrder(1);
    Canvas* b = test::UiBuilder::MakeCanvas("B");
    UiSystem& ui = Runtime::Current().Ui();
    EXPECT_EQ(ui.Canvases(), (std::vector<Canvas*>{b, a}));
    // Equal orders keep the order the canvases were enabled in, whatever the list was before.
    a->SetSortingOrder(0);
    EXPECT_EQ(ui.Canvases(), (std::vector<Canvas*>{a, b}));
    a->SetEnabled(false);
    EXPECT_EQ(ui.Canvases(), (std::vector<Canvas*>{b}));
    a->SetEnabled(true);
    EXPECT_EQ(ui.Canvases(), (std::vector<Canvas*>{b, a}));
    b->SetSortingOrder(2);
    EXPECT_EQ(ui.Canvases(), (std::vector<Canvas*>{a, b}));
}
