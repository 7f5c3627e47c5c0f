/*
 * Draws a dimmed screen with a round opening by laying out six UI images: a hole picture, a rim
 * and four plain bands. Attach stores the material, makes the overlay image clear and builds the
 * pieces as its children. From then on LateUpdate calls Refresh, which reads the hole's values
 * back from the material and repositions and recolours the pieces. The material is thus the shared
 * state: whoever changes its properties moves the spotlight without calling this class.
 */
#include "game/tutorial/TutorialSpotlightCutout.h"

#include "engine/asset/Assets.h"
#include "engine/device/Screen.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/render/Material.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

// The function-local static looks the id up on first use and keeps it, so the per-frame reads
// don't repeat the name lookup.
const engine::ShaderPropertyId& HoleCenterId() {
    static const engine::ShaderPropertyId id = engine::ShaderPropertyId::Of("_HoleCenter");
    return id;
}
const engine::ShaderPropertyId& HoleRadiusId() {
    static const engine::ShaderPropertyId id = engine::ShaderPropertyId::Of("_HoleRadius");
    return id;
}
const engine::ShaderPropertyId& FeatherId() {
    static const engine::ShaderPropertyId id = engine::ShaderPropertyId::Of("_Feather");
    return id;
}
const engine::ShaderPropertyId& DimAlphaId() {
    static const engine::ShaderPropertyId id = engine::ShaderPropertyId::Of("_DimAlpha");
    return id;
}

engine::Image* MakePiece(engine::Transform& parent, const char* name, const char* sprite) {
    engine::GameObject* object = engine::GameObject::Create(name);
    auto* rect = object->AddComponent<engine::RectTransform>();
    object->GetTransform().SetParent(&parent, false);
    // Anchors and pivot all sit at the lower left corner, so the positions given to Place are
    // offsets from the parent's lower left.
    rect->SetAnchors({0, 0}, {0, 0});
    rect->SetPivot({0, 0});
    auto* image = object->AddComponent<engine::Image>();
    image->SetRaycastTarget(false);
    // The bands pass null and stay plain coloured rectangles.
    if (sprite) image->SetSprite(std::string(sprite));
    return image;
}

void Place(engine::Image* image, float x, float y, float w, float h) {
    if (!image) return;
    auto* rect = image->GetComponent<engine::RectTransform>();
    if (!rect) return;
    // A piece with no area is switched off rather than given a zero or negative size; it comes
    // back once a later layout gives it area.
    const bool visible = w > 0.0f && h > 0.0f;
    if (image->GetGameObject().ActiveSelf() != visible) image->GetGameObject().SetActive(visible);
    if (!visible) return;
    rect->SetAnchoredPosition({x, y});
    rect->SetSizeDelta({w, h});
}

} // namespace

bool TutorialSpotlightCutout::IsSupported() {
    engine::Runtime* runtime = engine::Runtime::CurrentOrNull();
    if (!runtime) return false;
    // Looked up quietly: a missing sheet is reported once by the caller's warning.
    return runtime->Content().Exists("ui/tutorial.json");
}

void TutorialSpotlightCutout::Attach(engine::Image& overlay, std::shared_ptr<engine::Material> value) {
    material = std::move(value);
    // The overlay image itself stays clear: the pieces below it draw the dimming.
    engine::Color clear = overlay.GetColor();
    clear.a = 0.0f;
    overlay.SetColor(clear);
    engine::Transform& parent = overlay.GetTransform();
    // Pieces that already exist are kept, so attaching again swaps the material without adding
    // duplicates.
    if (!_hole) _hole = MakePiece(parent, "SpotlightHole", HoleSprite);
    if (!_rim) _rim = MakePiece(parent, "SpotlightRim", RimSprite);
    static const char* bandNames[4] = {"SpotlightBandLeft", "SpotlightBandRight", "SpotlightBandBottom", "SpotlightBandTop"};
    for (int i = 0; i < 4; ++i)
        if (!_bands[i]) _bands[i] = MakePiece(parent, bandNames[i], nullptr);
    Refresh();
}

void TutorialSpotlightCutout::LateUpdate() { Refresh(); }

void TutorialSpotlightCutout::Refresh() {
    // LateUpdate may run before Attach has supplied a material.
    if (!material) return;
    const float width = static_cast<float>(engine::Screen::Width());
    const float height = static_cast<float>(engine::Screen::Height());
    if (width < 1.0f || height < 1.0f) return;
    const float shorter = std::min(width, height);
    const engine::Vector4 centreUv = material->GetVector(HoleCenterId());
    // Radius and feather are shares of the shorter side, which keeps the hole round on any screen
    // shape. On 1920x1080, a radius of 0.1 and a feather of 0.05 give 108 and 54.
    const float holeRadius = std::max(0.0f, material->GetFloat(HoleRadiusId())) * shorter;
    const float feather = std::max(0.0f, material->GetFloat(FeatherId())) * shorter;
    const float dim = engine::Mathf::Clamp01(material->GetFloat(DimAlphaId()));
    const float cx = centreUv.x * width, cy = centreUv.y * height;
    // The hole picture's clear middle ends at the hole's edge; its dark rim is the feather.
    const float outer = std::max(holeRadius + feather, 1.0f);
    const engine::Color dark(0.0f, 0.0f, 0.0f, dim);
    if (_hole) {
        _hole->SetColor(dark);
        Place(_hole.Get(), cx - outer, cy - outer, outer * 2.0f, outer * 2.0f);
    }
    if (_rim) {
        // A faint light ring just outside the hole's edge draws the eye to it.
        const float rimRadius = holeRadius + feather * 0.35f;
        _rim->SetColor(engine::Color(1.0f, 0.86f, 0.45f, 0.55f * dim));
        Place(_rim.Get(), cx - rimRadius, cy - rimRadius, rimRadius * 2.0f, rimRadius * 2.0f);
    }
    // Bands around the hole's square, clipped to the screen.
    const float left = std::clamp(cx - outer, 0.0f, width), right = std::clamp(cx + outer, 0.0f, width);
    // With the hole centred at (960, 540) and outer at 162, the square runs from 798 to 1122
    // across and 378 to 702 up. A hole near an edge clamps to it, and the band on that side gets
    // zero width or height and is hidden.
    const float bottom = std::clamp(cy - outer, 0.0f, height), top = std::clamp(cy + outer, 0.0f, height);
    for (auto& band : _bands)
        if (band) band->SetColor(dark);
    // The side bands take the full height, while the lower and upper ones span only left to right.
    // Without overlap, no strip is dimmed twice when the dark colour is translucent.
    Place(_bands[0].Get(), 0.0f, 0.0f, left, height);
    Place(_bands[1].Get(), right, 0.0f, width - right, height);
    Place(_bands[2].Get(), left, 0.0f, right - left, bottom);
    Place(_bands[3].Get(), left, top, right - left, height - top);
}

} // namespace game
