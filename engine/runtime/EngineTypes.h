#pragma once

namespace engine {

class AssetStore;

// Registers the engine's own component types with the ComponentRegistry
// (each subsystem adds its registration call here). Idempotent; the app and
// the test harness call it before loading scenes.
void RegisterEngineTypes();

// Gives a runtime's asset store the loaders of the engine's asset kinds
// (each subsystem adds its loader here). Every runtime calls it when made.
void RegisterEngineAssetLoaders(AssetStore& assets);

} // namespace engine
