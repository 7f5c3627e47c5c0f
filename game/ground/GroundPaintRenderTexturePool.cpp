/*
 * Keeps ground maps in two static lists, free and lent, and moves them across with Get and Return.
 * Initialize fills the free list from the configured texture names, and without one usable map Get
 * gives null and a warning. Neither Get nor Return wipes a map; ClearToWhite is a separate step.
 */
#include "game/ground/GroundPaintRenderTexturePool.h"

#include "engine/asset/Assets.h"
#include "engine/core/StaticReset.h"
#include "engine/log/Log.h"
#include "game/data/GroundPaintPoolConfig.h"
#include "game/ground/MudLog.h"

#include <algorithm>

namespace game {

std::vector<GroundPaintRenderTexturePool::MapPtr> GroundPaintRenderTexturePool::available;
std::vector<GroundPaintRenderTexturePool::MapPtr> GroundPaintRenderTexturePool::inUse;
int GroundPaintRenderTexturePool::resolution = 0;
bool GroundPaintRenderTexturePool::initialized = false;

namespace {

std::string Bool(bool b) { return b ? "True" : "False"; }

} // namespace

void GroundPaintRenderTexturePool::Initialize(const GroundPaintPoolConfig* config) {
    engine::StaticReset::Register(&GroundPaintRenderTexturePool::Shutdown);
    if (!config) {
        MudLog::LogWarning("[RTPOOL] Initialize called with null config.");
        return;
    }
    // Comes after the null check, so a null configuration leaves a running pool as it was.
    // Otherwise both lists start empty, and Return no longer recognises maps lent earlier.
    Shutdown();
    available.reserve(32);
    inUse.reserve(32);
    if (config->poolRenderTextures.empty()) {
        initialized = false;
        MudLog::LogWarning("[RTPOOL] No RenderTextures assigned in GroundPaintPoolConfig.poolRenderTextures. Pool disabled.");
        return;
    }
    resolution = 0;
    for (size_t i = 0; i < config->poolRenderTextures.size(); ++i) {
        const std::string& name = config->poolRenderTextures[i];
        // An empty name is treated like a failed load. Either one skips just that entry, so the
        // pool can end up smaller than the configured list.
        std::shared_ptr<engine::RenderTexture> texture =
            name.empty() ? nullptr : engine::Assets::Load<engine::RenderTexture>(name);
        if (!texture) {
            MudLog::LogWarning("[RTPOOL] Null RenderTexture at index " + std::to_string(i) + " in poolRenderTextures.");
            continue;
        }
        auto map = std::make_shared<engine::GroundMap>(texture);
        if (!map->IsValid()) {
            // Ground maps are painted byte by byte: one channel only.
            MudLog::LogWarning("[RTPOOL] RenderTexture '" + engine::Log::Printable(name) + "' at index " +
                               std::to_string(i) + " is not a single-channel (R8) map; skipped.");
            continue;
        }
        available.push_back(map);
        // The first texture already created sets the resolution for the whole pool.
        if (resolution == 0 && texture->IsCreated()) resolution = texture->Width();
    }
    // Fallback for when no texture was created yet: the width of the first usable map.
    if (resolution < 1 && !available.empty()) resolution = available.front()->Width();
    initialized = !available.empty();
}

GroundPaintRenderTexturePool::MapPtr GroundPaintRenderTexturePool::Get() {
    if (!initialized || available.empty()) {
        MudLog::LogWarning("[RTPOOL] Get() failed. Initialized=" + Bool(initialized) +
                           ", Available=" + std::to_string(available.size()) + ", InUse=" + std::to_string(inUse.size()));
        return nullptr;
    }
    MapPtr map = available.back();
    available.pop_back();
    // A map sits in exactly one list at a time, and Return depends on finding it here.
    inUse.push_back(map);
    return map;
}

void GroundPaintRenderTexturePool::Return(const MapPtr& map) {
    if (!map) {
        MudLog::LogWarning("[RTPOOL] Return(null) called.");
        return;
    }
    auto it = std::find(inUse.begin(), inUse.end(), map);
    // Stops a map from being returned twice; a second entry in the free list would let two
    // surfaces receive the same map.
    if (it == inUse.end()) {
        MudLog::LogWarning("[RTPOOL] Return() called with RT not in use: " + map->GetTexture()->name);
        return;
    }
    inUse.erase(it);
    available.push_back(map);
}

void GroundPaintRenderTexturePool::ClearToWhite(const MapPtr& map) {
    if (!map) {
        MudLog::LogWarning("[RTPOOL] ClearToWhite(null) called.");
        return;
    }
    // 255 is the highest value of the map's single byte channel, hence white.
    map->Clear(255);
}

// Drops only the pool's own shared references; a map still held elsewhere stays alive.
void GroundPaintRenderTexturePool::Shutdown() {
    available.clear();
    inUse.clear();
    initialized = false;
    resolution = 0;
}

std::vector<GroundPaintRenderTexturePool::MapPtr> GroundPaintRenderTexturePool::AllMaps() {
    // A new list that the caller may change freely, though the maps in it are the shared ones.
    std::vector<MapPtr> all = available;
    all.insert(all.end(), inUse.begin(), inUse.end());
    return all;
}

} // namespace game
