#pragma once

#include <cstdint>
#include <vector>

namespace game {

// The streamer's settings, read from the world state's configuration record
// on every use so that a changed record takes effect at once; without a world
// state or a record, the built-in fallbacks (which differ from the record's
// defaults for the start chunk and the closing delay).
class ChunkStreamingSettings {
public:
    // Grid width in chunks (ChunkGrid reads a width below 1 as 1).
    static int32_t ChunksPerRow();
    static std::vector<int32_t> PreloadChunkIndexes();
    static int32_t DefaultInitialChunkIndex();
    static float CameraCatchUpDelaySeconds();
    static float SpawnSafeguardWindowSeconds();
    static int32_t FramesBetweenLayers();
    static float DelayBetweenLayersSeconds();
    static bool DeferTreeSceneActivation();
    static int32_t FramesBeforeTreeActivation();
    static float DelayBeforeTreeActivationSeconds();
    static float UpdateInterval();
    static float PredictiveLoadSeconds();
    static int32_t MaxConcurrentLoads();
    static float LoadTimeoutSeconds();
    static float UnloadTimeoutSeconds();
    static float StuckStateTimeoutSeconds();
    static float RecoveryCooldownSeconds();
    static float ViewCullGraceSeconds();
    static bool UnloadOnlyWhenBehindCamera();
    // Real seconds a finished chunk waits before its load counts as done.
    static float DelayAfterChunkLoaded();
};

} // namespace game
