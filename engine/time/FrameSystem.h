#pragma once

namespace engine {

// A subsystem that plugs into the frame loop (input, physics, UI events,
// tweens, renderer, audio, ...). Register it on the Runtime (AddSystem); each
// hook is called at its place in the frame (see runtime/FrameLoop.h), systems in
// registration order. Override only the hooks you need.
class FrameSystem {
public:
    virtual ~FrameSystem() = default;

    // Step 1, after the clocks advanced: poll input.
    virtual void OnFrameBegin() {}
    // Step 2, once per fixed step after the FixedUpdate callbacks: apply the
    // pending forces, step the world once, dispatch contact and trigger callbacks.
    virtual void OnFixedStep() {}
    // End of step 2, after the frame's fixed steps (none in some frames): the
    // physics shows interpolated bodies between their last two steps.
    virtual void OnFixedStepsDone() {}
    // Step 3: UI events from touches and the mouse.
    virtual void OnUiEvents() {}
    // Step 6: tweens advance.
    virtual void OnTweens() {}
    // Step 8: render (only a window run registers a renderer).
    virtual void OnRender() {}
    // Step 9, after the end-of-frame routines, before deferred destroys.
    virtual void OnEndOfFrame() {}
};

} // namespace engine
