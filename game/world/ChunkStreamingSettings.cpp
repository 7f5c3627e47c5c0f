/*
 * Looks up each streaming setting in the world's configuration record, with a fixed fallback when
 * there is none. The getters go through Read and keep no cached copy, so two calls in one routine
 * may return different values if the record changes between them.
 */
#include "game/world/ChunkStreamingSettings.h"

#include "game/core/GameWorld.h"

#include <algorithm>

namespace game {

namespace {

// Reads one record member through a pointer to member and returns a copy. T is deduced from both
// arguments, so the fallback must have exactly the field's type: 1.0f for a float, not 1.
template <class T>
T Read(T GameConfig::*field, T fallback) {
    const GameWorld* world = GameWorld::Self;
    // The fallback covers a missing world or record, not an odd value: a zero or negative number
    // in the record is returned as it stands.
    if (!world || !world->gameConfig) return fallback;
    return (*world->gameConfig).*field;
}

} // namespace

int32_t ChunkStreamingSettings::ChunksPerRow() { return Read(&GameConfig::chunkStreamingChunksPerRow, 4); }

std::vector<int32_t> ChunkStreamingSettings::PreloadChunkIndexes() {
    return Read(&GameConfig::chunkStreamingPreloadChunkIndexes, std::vector<int32_t>{});
}

// Not checked against the chunk count here; with 8 chunks or fewer, index 8 does not exist, so the
// caller must test it.
int32_t ChunkStreamingSettings::DefaultInitialChunkIndex() { return Read(&GameConfig::chunkStreamingInitialChunkIndex, 8); }

float ChunkStreamingSettings::CameraCatchUpDelaySeconds() {
    return Read(&GameConfig::chunkStreamingCameraCatchUpDelaySeconds, 1.0f);
}

float ChunkStreamingSettings::SpawnSafeguardWindowSeconds() {
    return Read(&GameConfig::chunkStreamingSpawnSafeguardWindowSeconds, 3.0f);
}

int32_t ChunkStreamingSettings::FramesBetweenLayers() { return Read(&GameConfig::chunkStreamingFramesBetweenLayers, 4); }

float ChunkStreamingSettings::DelayBetweenLayersSeconds() {
    return Read(&GameConfig::chunkStreamingDelayBetweenLayersSeconds, 0.15f);
}

bool ChunkStreamingSettings::DeferTreeSceneActivation() {
    return Read(&GameConfig::chunkStreamingDeferTreeSceneActivation, true);
}

int32_t ChunkStreamingSettings::FramesBeforeTreeActivation() {
    return Read(&GameConfig::chunkStreamingFramesBeforeTreeActivation, 6);
}

float ChunkStreamingSettings::DelayBeforeTreeActivationSeconds() {
    return Read(&GameConfig::chunkStreamingDelayBeforeTreeActivationSeconds, 0.15f);
}

// Zero or less makes the streamer tick on each frame.
float ChunkStreamingSettings::UpdateInterval() { return Read(&GameConfig::chunkStreamingUpdateInterval, 0.2f); }

// Zero or less switches off the look-ahead when loads are sorted.
float ChunkStreamingSettings::PredictiveLoadSeconds() {
    return Read(&GameConfig::chunkStreamingPredictiveLoadSeconds, 2.0f);
}

// Below 1 nothing would ever load.
int32_t ChunkStreamingSettings::MaxConcurrentLoads() {
    return std::max(Read(&GameConfig::chunkStreamingMaxConcurrentLoads, 1), 1);
}

float ChunkStreamingSettings::LoadTimeoutSeconds() { return Read(&GameConfig::chunkStreamingLoadTimeoutSeconds, 20.0f); }

float ChunkStreamingSettings::UnloadTimeoutSeconds() {
    return Read(&GameConfig::chunkStreamingUnloadTimeoutSeconds, 10.0f);
}

float ChunkStreamingSettings::StuckStateTimeoutSeconds() {
    return Read(&GameConfig::chunkStreamingStuckStateTimeoutSeconds, 10.0f);
}

float ChunkStreamingSettings::RecoveryCooldownSeconds() {
    return Read(&GameConfig::chunkStreamingRecoveryCooldownSeconds, 2.0f);
}

float ChunkStreamingSettings::ViewCullGraceSeconds() {
    return Read(&GameConfig::chunkStreamingViewCullGraceSeconds, 2.5f);
}

bool ChunkStreamingSettings::UnloadOnlyWhenBehindCamera() {
    return Read(&GameConfig::chunkStreamingUnloadOnlyWhenBehindCamera, true);
}

float ChunkStreamingSettings::DelayAfterChunkLoaded() { return Read(&GameConfig::DelayAfterChunkLoaded, 0.6f); }

} // namespace game
