// The reveal of regions the player may now open: a glide and zoom to their
// fog, a warm flicker of the fog and an arrow with its text over each.
#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/ElementGroup.h"
#include "engine/ui/UiTweens.h"
#include "game/core/GameWorld.h"
#include "game/data/GameConfig.h"
#include "game/map/MapController.h"
#include "game/orders/UnlockableZoneView.h"

namespace game {

using engine::Vector2;
using engine::Vector3;

namespace {
// Returns the group already on the object and adds one only when it is absent, so repeated reveals
// reuse the same component for their fades.
engine::ElementGroup* EnsureCanvasGroup(engine::GameObject& o) {
    auto* g = o.GetComponent<engine::ElementGroup>();
    return g ? g : o.AddComponent<engine::ElementGroup>();
}
} // namespace

// Ends a running glide before another caller moves or scales the content, since two sequences
// would write to the same transform. The handle is then replaced by an empty one, so a second call
// finds nothing active and does no harm.
void MapController::CancelUnlockRevealSequence() {
    if (_unlockRevealSequence.IsActive()) _unlockRevealSequence.Kill(false);
    _unlockRevealSequence = engine::Sequence();
}

// Arrows and texts are switched off and also made transparent, so a marker shown again starts from
// nothing. A marker that has never been revealed may have no group yet; it is then only
// deactivated, and RevealArrowsForRegions adds the group later.
void MapController::HideAllUnlockRevealMarkersImmediate() {
    if (!ui) return;
    for (auto* list : {&ui->unlockRevealArrows, &ui->unlockRevealArrowTexts})
        for (auto& o : *list) {
            if (!o) continue;
            o->SetActive(false);
            if (auto* g = o->GetComponent<engine::ElementGroup>()) g->SetAlpha(0.0f);
        }
}

// The sequence is cancelled before the markers are hidden, otherwise its pending callbacks could
// show them again. Clearing the frame counter also drops a centring on the player that was still
// waiting.
void MapController::ResetUnlockRevealVisuals() {
    CancelUnlockRevealSequence();
    HideAllUnlockRevealMarkersImmediate();
    _pendingCenterOnPlayerFrames = 0;
}

// Finds the middle of a region's fog image in the content's local space. On failure it returns
// false with the point set to zero, so callers must test the result and not the point.
bool MapController::TryGetFogImageFocusMapPosition(int32_t region, Vector2& point) const {
    point = {};
    if (!ui || !ui->contentRect || region < 0 || region >= static_cast<int32_t>(ui->zoneFogElements.size())) return false;
    const FogOfWarElement* e = ui->zoneFogElements[static_cast<size_t>(region)].Get();
    if (!e || !e->img_FogOfWar) return false;
    const auto* rect = e->img_FogOfWar->GetComponent<engine::RectTransform>();
    if (!rect) return false;
    // Corners 0 and 2 lie diagonally opposite, so their average is the centre of the rectangle
    // whatever its pivot. Corners at (0, 0) and (200, 100) give (100, 50).
    const auto c = rect->WorldCorners();
    const Vector3 local = ui->contentRect->GetTransform().InverseTransformPoint((c[0] + c[2]) * 0.5f);
    point = {local.x, local.y};
    return true;
}

// The child images are looked up once per object, inactive ones included, and kept under its
// instance id. Images added to the arrow after that first lookup are not coloured, while an object
// that had none is searched again at the next call.
void MapController::ApplyArrowColor(engine::GameObject* object, engine::Color color) {
    if (!object) return;
    auto& cached = _unlockArrowImagesCache[object->GetInstanceId()];
    if (cached.empty())
        for (auto* image : object->GetComponentsInChildren<engine::Image>(true)) cached.emplace_back(image);
    // A cached image may have been destroyed since the lookup, so each reference is tested before
    // use.
    for (auto& image : cached)
        if (image) image->SetColor(color);
}

// Works as ApplyArrowColor does, with a separate cache for labels, as the two hold different
// component types under the same kind of key.
void MapController::ApplyArrowTextColor(engine::GameObject* object, engine::Color color) {
    if (!object) return;
    auto& cached = _unlockArrowTextsCache[object->GetInstanceId()];
    if (cached.empty())
        for (auto* label : object->GetComponentsInChildren<engine::Label>(true)) cached.emplace_back(label);
    for (auto& label : cached)
        if (label) label->SetColor(color);
}

void MapController::PlayFogFlickerForRegions(const std::vector<int32_t>& regions, const GameConfig& config) {
    if (regions.empty() || !ui || ui->zoneFogElements.empty()) return;
    for (int32_t r : regions) {
        // The region number is used directly as the index of its fog element, so numbers outside
        // the list are skipped here.
        if (r < 0 || r >= static_cast<int32_t>(ui->zoneFogElements.size())) continue;
        FogOfWarElement* e = ui->zoneFogElements[static_cast<size_t>(r)].Get();
        if (!e || !e->img_FogOfWar) continue;
        engine::Image& fog = *e->img_FogOfWar;
        // This enables the image component only. Whether its object is active is decided by
        // UpdateZoneFogVisuals, which shows fog for regions that are still locked.
        fog.SetEnabled(true);
        // The first colour is set outright so that the tween starts from it and not from the tint
        // the fog had before.
        fog.SetColor(config.MapUnlockRevealFogColorA);
        // One flicker is a leg to the second colour and a leg back, hence the doubling. With 3
        // loops and a half duration of 0.25 s there are 6 legs, 1.5 s in all, and the even count
        // ends on the first colour. The floors keep at least one flicker of non-zero length.
        engine::UiTweens::ColorTo(fog, config.MapUnlockRevealFogColorB, std::max(0.01f, config.MapUnlockRevealFogFlickerHalfDuration))
            .SetLoops(std::max(1, config.MapUnlockRevealFogFlickerLoops) * 2, engine::LoopType::Yoyo)
            .SetUnscaledTime(true);
    }
}

// Arrows and texts sit in two lists that are both indexed by region and may differ in length. Each
// is therefore checked by itself, and a region can get an arrow without a text or the reverse.
void MapController::RevealArrowsForRegions(const std::vector<int32_t>& regions, const GameConfig& config) {
    if (regions.empty() || !ui) return;
    for (int32_t r : regions) {
        if (r < 0) continue;
        const auto index = static_cast<size_t>(r);
        if (index < ui->unlockRevealArrows.size())
            if (engine::GameObject* arrow = ui->unlockRevealArrows[index].Get()) {
                arrow->SetActive(true);
                ApplyArrowColor(arrow, config.MapUnlockRevealArrowColor);
                engine::ElementGroup* group = EnsureCanvasGroup(*arrow);
                // Alpha and scale are set before the tweens are made, so the arrow grows from 0.85
                // to 1 while it fades in. OutBack carries it slightly past full size before it
                // settles.
                group->SetAlpha(0.0f);
                arrow->GetTransform().SetLocalScale({0.85f, 0.85f, 0.85f});
                const float d = std::max(0.01f, config.MapUnlockRevealArrowDuration);
                engine::UiTweens::Fade(*group, 1.0f, d).SetUnscaledTime(true);
                engine::TransformTweens::Scale(arrow->GetTransform(), 1.0f, d).SetEase(engine::Ease::OutBack).SetUnscaledTime(true);
            }
        if (index < ui->unlockRevealArrowTexts.size())
            if (engine::GameObject* text = ui->unlockRevealArrowTexts[index].Get()) {
                text->SetActive(true);
                ApplyArrowTextColor(text, config.MapUnlockRevealArrowTextColor);
                engine::ElementGroup* group = EnsureCanvasGroup(*text);
                group->SetAlpha(0.0f);
                // The delay lets the text follow its arrow. A negative delay from the config
                // counts as none, and the fade lasts at least 0.01 s.
                engine::UiTweens::Fade(*group, 1.0f, std::max(0.01f, config.MapUnlockRevealArrowTextDuration))
                    .SetDelay(std::max(0.0f, config.MapUnlockRevealArrowTextDelay))
                    .SetUnscaledTime(true);
            }
    }
}

// Prepares the map, works out which regions to show and where their middle lies, then builds the
// timed sequence. Nothing is touched when there are no zones, no content or no config.
void MapController::PlayUnlockRevealSequence(const std::vector<UnlockableZoneView*>& zones) {
    if (zones.empty() || !ui || !ui->contentRect) return;
    const GameConfig* config = Config();
    if (!config) return;
    RefreshMapStateOnOpen(false);
    // The old sequence must be stopped before the start zoom is written below, or it would go on
    // scaling the content towards its own target.
    CancelUnlockRevealSequence();
    HideAllUnlockRevealMarkersImmediate();

    engine::Transform& content = ui->contentRect->GetTransform();
    // The start zoom is held within the map's zoom range. std::clamp requires MapZoomMin to be no
    // greater than MapZoomMax.
    const float z0 = std::clamp(config->MapUnlockRevealStartZoom, config->MapZoomMin, config->MapZoomMax);
    content.SetLocalScale({z0, z0, z0});

    // These lists are members that are refilled on each call, so all five must be emptied first.
    // An id left in the seen set would make its zone look like a duplicate.
    _unlockRevealValidZones.clear();
    _unlockRevealRegionIndices.clear();
    _unlockRevealSeenZoneIds.clear();
    _unlockRevealSeenRegions.clear();
    _unlockRevealFocusPoints.clear();
    for (UnlockableZoneView* z : zones) {
        // Null zones, zones without an id and repeated ids are dropped. For zones A and B of
        // region 2 followed by A again, two valid zones remain and region 2 is listed once.
        if (!z || z->ZoneId.empty() || !_unlockRevealSeenZoneIds.insert(z->ZoneId).second) continue;
        _unlockRevealValidZones.push_back(z);
        if (_unlockRevealSeenRegions.insert(z->region).second) _unlockRevealRegionIndices.push_back(z->region);
    }
    if (_unlockRevealValidZones.empty()) return;

    for (int32_t r : _unlockRevealRegionIndices) {
        Vector2 p;
        if (TryGetFogImageFocusMapPosition(r, p)) {
            _unlockRevealFocusPoints.push_back(p);
            continue;
        }
        // Without a usable fog image the first valid zone of the region stands in for it. The
        // break keeps one point per region, so a region with many zones does not pull the centre
        // towards itself.
        for (UnlockableZoneView* z : _unlockRevealValidZones)
            if (z->region == r) {
                _unlockRevealFocusPoints.push_back(GetMapAnchoredPosition(z->GetTransform().Position()));
                break;
            }
    }
    if (_unlockRevealFocusPoints.empty())
        for (UnlockableZoneView* z : _unlockRevealValidZones) _unlockRevealFocusPoints.push_back(GetMapAnchoredPosition(z->GetTransform().Position()));

    Vector2 c;
    for (const Vector2& p : _unlockRevealFocusPoints) c = c + p;
    // The view aims at the plain average of the points: (100, 0) and (300, 200) give (200, 100).
    c = c / static_cast<float>(std::max<size_t>(1, _unlockRevealFocusPoints.size()));
    // A single point allows the close target zoom. With several, the view goes to the smallest
    // zoom to take in as much of the map as it can.
    const float z1 = std::clamp(_unlockRevealFocusPoints.size() == 1 ? config->MapUnlockRevealTargetZoom : config->MapZoomMin,
                                config->MapZoomMin, config->MapZoomMax);
    const Vector3 target = ResolveContentWorldPositionToCenterMapPos(c);

    const float move = std::max(0.01f, config->MapUnlockRevealMoveDuration);
    // The callbacks run later, when the member list may already have been refilled by another
    // call, so they capture a copy of the regions. The shared pointer likewise keeps the config
    // alive until they have run.
    const std::vector<int32_t> regions = _unlockRevealRegionIndices;
    const std::shared_ptr<GameConfig> settings = gameWorld->gameConfig;
    _unlockRevealSequence = engine::Tweens::CreateSequence();
    // Join runs the scaling beside the move, and both callbacks wait for the two to finish. With a
    // start delay of 0.5 s and a move of 1 s, the flicker and the arrows begin together at 1.5 s.
    _unlockRevealSequence.AppendInterval(std::max(0.0f, config->MapUnlockRevealStartDelay))
        .Append(engine::TransformTweens::Move(content, target, move).SetEase(engine::Ease::InOutSine))
        .Join(engine::TransformTweens::Scale(content, z1, move).SetEase(engine::Ease::OutCubic))
        .AppendCallback([this, regions, settings] { PlayFogFlickerForRegions(regions, *settings); })
        .AppendCallback([this, regions, settings] { RevealArrowsForRegions(regions, *settings); });
    // Unscaled time keeps the reveal running while the game's time scale is zero.
    _unlockRevealSequence.SetUnscaledTime(true);
    _unlockRevealSequence.SetTarget(ui);
}

} // namespace game
