/*
 * Lets tools look into the running ground paint pool and push it along: its counters go into one
 * report, and its catch-up and fade passes can be forced. The controller's current instance is
 * looked up on each call, so no pointer is kept here that could go stale. Without a controller the
 * report says so and the forced passes do nothing.
 */
#include "game/ground/GroundPaintSystemDebug.h"

#include "game/ground/GroundPaint.h"
#include "game/ground/GroundPaintPoolController.h"
#include "game/ground/GroundPaintRenderTexturePool.h"
#include "game/ground/GroundPaintRuntimeSettings.h"
#include "game/ground/MudLog.h"

namespace game {

namespace {

// std::to_string would print a bool as 0 or 1.
const char* TrueFalse(bool b) { return b ? "True" : "False"; }

} // namespace

void GroundPaintSystemDebug::DumpState() {
    GroundPaintPoolController* pool = GroundPaintPoolController::Instance;
    if (!pool) {
        MudLog::LogDiagnostic("GroundPaint pool: Instance is null (not initialized).");
        return;
    }
    // Holds no line feed, so the report gets a single prefix; it overwrites the previous one in
    // the diagnostic file.
    MudLog::LogDiagnostic("[POOL] registered=" + std::to_string(pool->RegisteredCount()) +
                          ", inUse=" + std::to_string(GroundPaintRenderTexturePool::InUseCount()) +
                          ", available=" + std::to_string(GroundPaintRenderTexturePool::AvailableCount()) +
                          ", resolution=" + std::to_string(GroundPaintRenderTexturePool::Resolution()) +
                          ", poolEnabled=" + TrueFalse(GroundPaintRuntimeSettings::PoolEnabled) +
                          ", foldingEnabled=" + TrueFalse(GroundPaintRuntimeSettings::FoldingEnabled));
}

void GroundPaintSystemDebug::ForceCatchUp() {
    if (GroundPaintPoolController* pool = GroundPaintPoolController::Instance) pool->ForceCatchUp();
}

void GroundPaintSystemDebug::ForceFadeTick() {
    if (GroundPaintPoolController* pool = GroundPaintPoolController::Instance) pool->ForceFadeTick();
}

void GroundPaintSystemDebug::LogDiagnosticFor(GroundPaint* paint) {
    if (!paint) {
        MudLog::LogDiagnostic("LogDiagnosticFor: paint is null.");
        return;
    }
    paint->LogSnowFoldingDiagnostic();
}

} // namespace game
