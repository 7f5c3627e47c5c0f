/*
 * Drives one frame by calling the clock, objects, routines, systems and scenes of a runtime in a
 * fixed order. It keeps no state between frames; all of that lives in the runtime.
 */
#include "engine/runtime/FrameLoop.h"

#include "engine/log/Log.h"
#include "engine/runtime/Runtime.h"

#include <exception>

namespace engine {

namespace {
template <class Hook>
void CallSystems(Runtime& runtime, const char* name, Hook hook) {
    runtime.ForEachSystem([&](FrameSystem& system) {
        // The try block sits inside the loop, so a system that throws a std::exception is logged
        // and the remaining systems still get the hook.
        try {
            hook(system);
        } catch (const std::exception& e) {
            Log::Error(std::string("Exception in a frame system's ") + name + ": " + e.what());
        }
    });
}
} // namespace

void FrameLoop::RunFrame(Runtime& runtime, double unscaledDelta) {
    Clock& clock = runtime.GetClock();
    ObjectStore& objects = runtime.Objects();
    RoutineScheduler& routines = runtime.Routines();

    // 1
    clock.BeginFrame(unscaledDelta);
    CallSystems(runtime, "OnFrameBegin", [](FrameSystem& s) { s.OnFrameBegin(); });
    // 2
    while (clock.BeginFixedStep()) {
        objects.RunFixedUpdate();
        CallSystems(runtime, "OnFixedStep", [](FrameSystem& s) { s.OnFixedStep(); });
        routines.ResumeFixedStep();
        clock.EndFixedStep();
    }
    CallSystems(runtime, "OnFixedStepsDone", [](FrameSystem& s) { s.OnFixedStepsDone(); });
    // 3
    CallSystems(runtime, "OnUiEvents", [](FrameSystem& s) { s.OnUiEvents(); });
    // 4
    objects.RunStarts();
    objects.RunUpdate();
    // 5
    routines.ResumeFrame();
    // 6
    CallSystems(runtime, "OnTweens", [](FrameSystem& s) { s.OnTweens(); });
    // 7
    objects.RunLateUpdate();
    // 8
    CallSystems(runtime, "OnRender", [](FrameSystem& s) { s.OnRender(); });
    // 9
    routines.ResumeEndOfFrame();
    CallSystems(runtime, "OnEndOfFrame", [](FrameSystem& s) { s.OnEndOfFrame(); });
    // Comes after the last routines and hooks, so destroys they request are still handled this
    // frame, before the scenes advance.
    objects.FlushDestroys();
    runtime.Scenes().Advance();
}

} // namespace engine
