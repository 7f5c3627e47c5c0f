// The map's regions, fog and static zone icons.
#include <algorithm>
#include <functional>

#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/time/Time.h"
#include "game/core/GameManager.h"
#include "game/core/GameWorld.h"
#include "game/data/GameConfig.h"
#include "game/data/GameData.h"
#include "game/map/MapController.h"
#include "game/orders/CleanCarZoneView.h"
#include "game/orders/Order.h"
#include "game/orders/OrdersController.h"
#include "game/orders/OrdersDataModel.h"
#include "game/orders/RepairCarZoneView.h"
#include "game/orders/TakeOrderZoneView.h"
#include "game/orders/UnlockableZoneView.h"
#include "game/services/RLM.h"

namespace game {

using engine::Vector3;

namespace {
const engine::Color Grey{0.5f, 0.5f, 0.5f, 1.0f};
// Used for the fog of regions the player may open only when there is no config to supply the
// colour.
const engine::Color EligibleFogColor{221.0f / 255.0f, 166.0f / 255.0f, 0.0f, 1.0f};

// Follows the chain from world to manager to controller and gives null as soon as a link is
// missing. Callers differ on null: the icons then treat every zone as having orders, while the
// state hash becomes 0.
OrdersController* HostOrdersController(GameWorld* world) {
    GameManager* host = world ? world->CurrentGameManager.Get() : nullptr;
    return host ? host->OrdersController() : nullptr;
}
} // namespace

// Copies the live zones into plain values for the map arithmetic. Null references are left out, so
// an index into the result need not match the same index in unlockableZones.
std::vector<map::RegionZone> MapController::RegionZones() const {
    std::vector<map::RegionZone> zones;
    zones.reserve(unlockableZones.size());
    for (const auto& z : unlockableZones) {
        if (!z) continue;
        zones.push_back({z->ZoneId, z->region, z->RequiredLevel, z->IsUnlocked, z->GetTransform().Position()});
    }
    return zones;
}

void MapController::BuildZonesByRegion() {
    _zonesByRegion.clear();
    // A negative region is filed under 0, the same rule RegionTable::Build follows, so both
    // groupings agree.
    for (auto& z : unlockableZones)
        if (z) _zonesByRegion[std::max(0, z->region)].push_back(z);
}

// Writes the level labels, which depend on the zones alone, and leaves everything that depends on
// the player's level to UpdateZoneFogVisuals at the end.
void MapController::InitializeZoneFogs() {
    if (!ui || ui->zoneFogElements.empty()) return;
    const std::vector<map::RegionZone> zones = RegionZones();
    map::RegionTable table;
    // The table holds indexes into this vector, so the same vector has to be passed to its queries
    // below.
    table.Build(zones);
    for (size_t i = 0; i < ui->zoneFogElements.size(); ++i) {
        FogOfWarElement* e = ui->zoneFogElements[i].Get();
        if (!e) continue;
        // The colour is taken once, from the first element with a fog image, and before the update
        // below can tint it. Taken later, it could be the eligible colour, and locked regions
        // would then keep that tint.
        if (!_defaultFogColorInitialized && e->img_FogOfWar) {
            _defaultFogColor = e->img_FogOfWar->GetColor();
            _defaultFogColorInitialized = true;
        }
        if (engine::Label* label = e->txt_zoneLevel.Get()) {
            const int32_t region = static_cast<int32_t>(i);
            const bool hasZones = region < static_cast<int32_t>(table.zonesByRegion.size()) && !table.zonesByRegion[region].empty();
            const int32_t level = hasZones ? table.RequiredLevel(zones, region) : 0;
            // Region 0 has no level label, nor has a region without zones. The upper bound shuts
            // out the largest int32 value, from which RequiredLevel starts its minimum. A region
            // whose zones need levels 5 and 8 is labelled with 5.
            if (i != 0 && hasZones && level >= 1 && level <= 2147483646)
                label->SetText(RLM::Translate("ui_level_map") + " " + std::to_string(level));
            else
                label->SetText("");
        }
    }
    UpdateZoneFogVisuals();
}

// Recomputes all fog from the current zones and level and keeps no state between calls, so it may
// be called after any change to either.
void MapController::UpdateZoneFogVisuals() {
    if (!ui || ui->zoneFogElements.empty() || !gameWorld || !gameWorld->currentGameData) return;
    const int32_t level = gameWorld->currentGameData->CurrentPlayerLevel;
    const GameConfig* config = Config();
    const std::vector<map::RegionZone> zones = RegionZones();
    map::RegionTable table;
    table.Build(zones);
    for (size_t i = 0; i < ui->zoneFogElements.size(); ++i) {
        FogOfWarElement* e = ui->zoneFogElements[i].Get();
        if (!e) continue;
        const map::RegionFogState s = table.FogOf(zones, static_cast<int32_t>(i), level);
        if (engine::Image* fog = e->img_FogOfWar.Get()) {
            // The whole object is switched, so anything placed beneath the fog image disappears
            // with it.
            fog->GetGameObject().SetActive(s.fogged);
            // At player level 5, a locked region that needs level 4 takes the eligible colour,
            // while one that needs 7 goes back to the default. If no default was ever captured,
            // the colour is left as it is.
            if (s.fogged && s.eligible)
                fog->SetColor(config ? config->MapEligibleZoneFogColor : EligibleFogColor);
            else if (s.fogged && _defaultFogColorInitialized)
                fog->SetColor(_defaultFogColor);
        }
        if (engine::Image* outline = e->img_Outline.Get()) outline->GetGameObject().SetActive(s.fogged);
    }
}

// The level passed in is ignored. The update reads CurrentPlayerLevel from the game data, so that
// must hold the new level before this handler runs.
void MapController::HandlePlayerLeveledUp(int32_t) { UpdateZoneFogVisuals(); }

// Clears the fog of the zone's region at once, then recomputes all regions. The zone's IsUnlocked
// must already be set by then, because the recomputation relies on it and would otherwise bring
// the fog back.
void MapController::HandleZoneUnlocked(UnlockableZoneView* zone) {
    if (!zone || !ui || ui->zoneFogElements.empty()) return;
    if (zone->region < 0 || zone->region >= static_cast<int32_t>(ui->zoneFogElements.size())) return;
    if (FogOfWarElement* e = ui->zoneFogElements[zone->region].Get()) {
        if (e->img_FogOfWar) e->img_FogOfWar->GetGameObject().SetActive(false);
        if (e->img_Outline) e->img_Outline->GetGameObject().SetActive(false);
        if (e->txt_zoneName) e->txt_zoneName->SetColor({0, 0, 0, 1});
        if (e->txt_zoneLevel) e->txt_zoneLevel->SetColor({0, 0, 0, 1});
    }
    UpdateZoneFogVisuals();
    // Icons of zones that lay inside the locked area were left out until now, so the icon lists
    // are assigned again.
    InitializeStaticZoneIcons();
}

// Tells whether a world point lies in an area the player has not opened yet. Region 0 never counts
// as locked, and a zone without a collider cannot cover any point.
bool MapController::IsPointInsideLockedUnlockableZone(Vector3 p) const {
    for (size_t i = 0; i < unlockableZones.size(); ++i) {
        const UnlockableZoneView* z = unlockableZones[i].Get();
        if (!z || z->region == 0 || z->IsUnlocked) continue;
        // Colliders are matched to zones by index, so the two lists must be kept in the same
        // order. A collider list that is too short only leaves the remaining zones without a test.
        const engine::Collider* c = i < unlockableZoneColliders.size() ? unlockableZoneColliders[i].Get() : nullptr;
        if (!c) continue;
        // A point inside a collider is its own closest point, which gives a distance of zero. The
        // limit is on the squared distance, so points up to 0.01 units outside count as inside
        // too.
        if ((c->ClosestPoint(p) - p).SqrMagnitude() < 0.0001f) return true;
    }
    return false;
}

// ---------------------------------------------------------------- icon helpers

void MapController::SetText(OrderObjectiveOverlayIcon* icon, const std::string& text, bool visible, bool toggleContainer) {
    // A hidden label is also emptied, so old text cannot show up when it is activated again.
    // Active states are written only when they differ, which avoids needless activation work on
    // repeated calls.
    if (!icon || !icon->text) return;
    engine::Label* label = icon->text.Get();
    label->SetText(visible ? text : std::string());
    if (label->GetGameObject().ActiveSelf() != visible) label->GetGameObject().SetActive(visible);
    // With toggleContainer the label's parent follows the label, so a backing that holds the text
    // does not stay behind empty.
    if (toggleContainer)
        if (engine::Transform* parent = label->GetTransform().Parent())
            if (parent->GetGameObject().ActiveSelf() != visible) parent->GetGameObject().SetActive(visible);
}

void MapController::SetUndercoatActive(OrderObjectiveOverlayIcon* icon, bool active) {
    if (!icon || !icon->undercoat) return;
    engine::GameObject& o = icon->undercoat->GetGameObject();
    if (o.ActiveSelf() != active) o.SetActive(active);
}

void MapController::ApplyTextColor(OrderObjectiveOverlayIcon* icon) const {
    const GameConfig* config = Config();
    if (!icon || !icon->text || !config) return;
    icon->text->SetColor(config->MapTextColor);
}

// An active object stays invisible under an inactive parent, so the ancestors are switched on as
// well. The climb stops below the content, whose own state is left alone; for an icon outside the
// content it would run up to the root.
void MapController::SetTakeOrderIconActive(OrderObjectiveOverlayIcon* icon) {
    if (!icon || !ui || !ui->contentRect) return;
    const engine::Transform* stop = &ui->contentRect->GetTransform();
    for (engine::Transform* t = icon->GetTransform().Parent(); t && t != stop; t = t->Parent())
        if (!t->GetGameObject().ActiveSelf()) t->GetGameObject().SetActive(true);
    if (!icon->GetGameObject().ActiveSelf()) icon->GetGameObject().SetActive(true);
}

// ---------------------------------------------------------------- static icons

template <class Zone>
void MapController::InitializeZoneIcons(std::vector<engine::Ref<Zone>>& zones, std::vector<engine::Ref<OrderObjectiveOverlayIcon>>& icons,
                                        float scale, const std::string& textKey, const engine::AssetRef<engine::Sprite>* sprite) {
    // All icons are hidden first, so those assigned in an earlier pass do not linger when fewer
    // zones qualify now.
    for (auto& icon : icons)
        if (icon) icon->GetGameObject().SetActive(false);
    if (zones.empty() || icons.empty()) return;
    const GameConfig* config = Config();
    size_t k = 0;
    for (auto& ref : zones) {
        // The counter k moves on only for zones that pass the tests below, so icons are handed out
        // without gaps. Once they run out, the remaining zones are not shown.
        if (k >= icons.size()) break;
        Zone* z = ref.Get();
        if (!z) continue;
        const Vector3 p = z->GetTransform().Position();
        if (IsPointInsideLockedUnlockableZone(p)) continue;
        // The parent check supplements the collider check: a zone may belong to a locked area
        // without standing inside its collider. As above, a parent in region 0 does not hide it.
        const UnlockableZoneView* parent = z->ParentUnlockableZone.Get();
        if (parent && !parent->IsUnlocked && parent->region != 0) continue;
        OrderObjectiveOverlayIcon* icon = icons[k++].Get();
        if (!icon) continue;
        SetIconTransform(icon, p, scale, 0.0f);
        SetText(icon, RLM::Translate(textKey), true, true);
        if (config) {
            // The sprite is replaced only if the config's asset resolves, so the icon otherwise
            // keeps the picture it already has.
            if (sprite && icon->icon && sprite->Get()) icon->icon->SetSprite(*sprite);
            ApplyTextColor(icon);
            SetUndercoatActive(icon, true);
        }
        if (icon->icon) icon->icon->SetColor({1, 1, 1, 1});
    }
}

// Reassigns the icons from scratch, so it can be repeated whenever zones, orders or level change.
// RefreshStaticIconsIfNeeded decides when that is due.
void MapController::InitializeStaticZoneIcons() {
    const GameConfig* config = Config();
    if (!config || !ui) return;
    // The multiplier has a floor of 0.1 so that a zero in the config does not make the icons
    // vanish: a scale of 0.5 with a multiplier of 0 gives 0.05.
    const float s = config->MapObjectiveIconScale * std::max(0.1f, config->MapObjectiveIconVisibilityMultiplier);
    for (auto& icon : ui->turnInOrderIcons)
        if (icon) icon->GetGameObject().SetActive(false);
    if (gameWorld && gameWorld->currentGameData) {
        unlockableZoneIcons.clear();
        for (auto& icon : ui->unlockableZonesIcons)
            if (icon) icon->GetGameObject().SetActive(false);
    }
    InitializeZoneIcons(repairZones, ui->repairZonesIcons, s, "ui_fuel_map", &config->MapFuelUpZoneIcon);
    InitializeZoneIcons(cleaningZones, ui->cleaningZonesIcons, s, "ui_cleaning_map", &config->MapRepairZoneIcon);
    InitializeAvailableOrderIcons();
}

void MapController::InitializeAvailableOrderIcons() {
    std::vector<engine::Ref<TakeOrderZoneView>>& zones = GetTakeOrderZones();
    if (zones.empty() || !ui) return;
    if (ui->availableOrderIcons.empty()) {
        engine::Log::Warning("[Map] Take-order zones exist but the map panel has no take-order icons");
        return;
    }
    // Sorts the list behind the returned reference in place, so its other users see the new order
    // too. Zones go by level, then by id, with null references last: (3, b), null, (1, z), (3, a)
    // becomes z, a, b, null. Two nulls compare as equal, which the sort needs for a consistent
    // order.
    std::stable_sort(zones.begin(), zones.end(), [](const engine::Ref<TakeOrderZoneView>& a, const engine::Ref<TakeOrderZoneView>& b) {
        if (!a || !b) return static_cast<bool>(a) && !b;
        if (a->RequiredLevel != b->RequiredLevel) return a->RequiredLevel < b->RequiredLevel;
        return a->ZoneId < b->ZoneId; // ordinal
    });
    // This list names the icons that UpdateAvailableOrderIcons recolours, so it is emptied before
    // the icons are given out anew. An icon left in it would go on pulsing after turning grey.
    _activeTakeOrderIcons.clear();
    OrdersController* orders = HostOrdersController(gameWorld);
    const GameConfig* config = Config();
    const float s = config ? config->MapObjectiveIconScale * std::max(0.1f, config->MapObjectiveIconVisibilityMultiplier) : 1.0f;
    size_t k = 0;
    for (auto& ref : zones) {
        TakeOrderZoneView* z = ref.Get();
        if (!z) continue;
        const Vector3 p = z->GetTransform().Position();
        // This test comes before an icon is taken, so hidden zones do not use up slots.
        if (IsPointInsideLockedUnlockableZone(p)) continue;
        if (k >= ui->availableOrderIcons.size()) break;
        OrderObjectiveOverlayIcon* icon = ui->availableOrderIcons[k++].Get();
        if (!icon) continue;
        SetIconTransform(icon, p, s, 0.0f);
        SetTakeOrderIconActive(icon);
        // Take-order icons carry no text, so the label and its container are both switched off.
        SetText(icon, "", false, true);
        if (!config) continue;
        if (icon->icon && config->TakeOrderIcon.Get()) icon->icon->SetSprite(config->TakeOrderIcon);
        // A zone pulses if it has orders or is unlocked, and also when there is no controller to
        // ask. The others are grey and stay out of the active list, so the pulse does not
        // overwrite them.
        if (!orders || orders->HasAvailableOrdersForZone(z->ZoneId) || z->IsUnlocked) {
            if (icon->icon) icon->icon->SetColor(config->MapTakeOrderPingpongColorA);
            _activeTakeOrderIcons.emplace_back(icon);
        } else if (icon->icon) {
            icon->icon->SetColor(Grey);
        }
        SetUndercoatActive(icon, false);
    }
    // The first k slots were assigned above and are switched on; the rest are switched off, which
    // removes icons left over from a longer earlier assignment.
    for (size_t i = 0; i < ui->availableOrderIcons.size(); ++i) {
        OrderObjectiveOverlayIcon* icon = ui->availableOrderIcons[i].Get();
        if (!icon) continue;
        if (i < k) SetTakeOrderIconActive(icon);
        else if (icon->GetGameObject().ActiveSelf()) icon->GetGameObject().SetActive(false);
    }
    _availableOrderIconsInitialized = k > 0;
}

void MapController::UpdateAvailableOrderIcons() {
    const GameConfig* config = Config();
    if (_activeTakeOrderIcons.empty() || !config) return;
    // The phase goes from 0 to 1 and back as speed times time advances by 2, so a speed of 0.5
    // gives a cycle of 4 s. The speed's floor keeps the pulse moving, and unscaled time keeps it
    // going in a pause.
    const float t = map::PingPong01(std::max(0.01f, config->MapTakeOrderPingpongSpeed) * engine::Time::UnscaledTime());
    const engine::Color c = config->MapTakeOrderPingpongColorA + (config->MapTakeOrderPingpongColorB - config->MapTakeOrderPingpongColorA) * t;
    for (auto& icon : _activeTakeOrderIcons)
        if (icon && icon->icon) icon->icon->SetColor(c);
}

// Recolours the icons that unlockableZoneIcons maps to their zones, and does nothing while that
// map is empty.
void MapController::UpdateUnlockableZoneIcons() {
    const GameConfig* config = Config();
    if (!gameWorld || !gameWorld->currentGameData || !config || unlockableZoneIcons.empty()) return;
    const float t = map::PingPong01(std::max(0.01f, config->MapUnlockZonePingpongSpeed) * engine::Time::UnscaledTime());
    const int32_t level = gameWorld->currentGameData->CurrentPlayerLevel;
    for (auto& [zone, ref] : unlockableZoneIcons) {
        OrderObjectiveOverlayIcon* icon = ref.Get();
        if (!zone || !icon || !icon->icon) continue;
        if (zone->IsUnlocked) {
            icon->icon->SetColor(Grey);
            SetText(icon, "Unlocked", true, false);
        } else {
            // At player level 4, a zone that needs 5 is plain red, and one that needs 4 pulses
            // between the two config colours.
            icon->icon->SetColor(level < zone->RequiredLevel
                                     ? engine::Color{1, 0, 0, 1}
                                     : config->MapUnlockZonePingpongColorA +
                                           (config->MapUnlockZonePingpongColorB - config->MapUnlockZonePingpongColorA) * t);
            SetText(icon, "Lv " + std::to_string(zone->RequiredLevel), true, false);
        }
    }
}

// Looks at the first active order only. Null covers a missing model, no orders and an order
// without a turn-in zone, so callers cannot tell these apart.
TurnInOrderZoneView* MapController::CurrentTurnInZone() const {
    if (!gameWorld || !gameWorld->dataModelOrders || gameWorld->dataModelOrders->ActiveOrders.empty()) return nullptr;
    const auto& order = gameWorld->dataModelOrders->ActiveOrders.front();
    return order ? order->TurnInOrderZone() : nullptr;
}

// A short fingerprint of which zones are unlocked, used to notice changes without storing a copy.
// It depends on the order of the zones, and an empty list gives 0.
int32_t MapController::UnlockableZonesStateHash() const {
    if (unlockableZones.empty()) return 0;
    uint32_t h = 17;
    for (const auto& z : unlockableZones)
        if (z) h = h * 961u + 31u * (z->IsUnlocked ? 1u : 0u) + static_cast<uint32_t>(z->region);
    return static_cast<int32_t>(h);
}

int32_t MapController::AvailableOrdersStateHash() {
    OrdersController* orders = HostOrdersController(gameWorld);
    std::vector<engine::Ref<TakeOrderZoneView>>& zones = GetTakeOrderZones();
    if (!orders || zones.empty()) return 0;
    uint32_t h = 17;
    for (auto& z : zones) {
        if (!z) continue;
        // std::hash promises equal results for equal strings only within one run of the program,
        // so this value must not be saved and compared later.
        const auto id = static_cast<uint32_t>(std::hash<std::string>{}(z->ZoneId));
        h = h * 961u + 31u * id + (orders->HasAvailableOrdersForZone(z->ZoneId) ? 1u : 0u);
    }
    return static_cast<int32_t>(h);
}

// Meant to be called often: it compares four values with those of the last rebuild and returns if
// all match. A rise from level 4 to 5 alone is enough to rebuild the icons.
void MapController::RefreshStaticIconsIfNeeded() {
    const TurnInOrderZoneView* turnIn = CurrentTurnInZone();
    const int32_t unlockHash = UnlockableZonesStateHash();
    const int32_t offerHash = AvailableOrdersStateHash();
    const int32_t level = gameWorld && gameWorld->currentGameData ? gameWorld->currentGameData->CurrentPlayerLevel : 0;
    if (turnIn == lastTurnInZone && unlockHash == lastUnlockableZonesStateHash && offerHash == lastAvailableOrdersStateHash &&
        level == lastPlayerLevel)
        return;
    // The new values are all stored before the rebuild, so the next call compares against the
    // state that led to it.
    lastTurnInZone = turnIn;
    lastUnlockableZonesStateHash = unlockHash;
    lastAvailableOrdersStateHash = offerHash;
    lastPlayerLevel = level;
    InitializeStaticZoneIcons();
}

} // namespace game
