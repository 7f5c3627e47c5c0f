#pragma once

namespace game {

class GroundPaint;

// Diagnostic entry points of the ground paint pool (for tools; the game
// never calls them). Reports go through the mud log's diagnostic channel.
class GroundPaintSystemDebug {
public:
    static void DumpState();
    static void ForceCatchUp();
    static void ForceFadeTick();
    static void LogDiagnosticFor(GroundPaint* paint);
};

} // namespace game
