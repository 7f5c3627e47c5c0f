#pragma once

namespace engine {

// Registers the engine's own component types with the ComponentRegistry
// (each subsystem adds its registration call here). Idempotent; the app and
// the test harness call it before loading scenes.
void RegisterEngineTypes();

} // namespace engine
