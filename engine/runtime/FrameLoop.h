#pragma once

namespace engine {

class Runtime;

// One frame, always in this order (every test relies on it):
//
//  1. Begin: the clocks advance (unscaled delta; scaled delta = unscaled x
//     time scale; real time read at the call); systems' OnFrameBegin (input
//     poll: the device backend, or scripted input in headless runs).
//  2. Fixed steps while the accumulator allows (it takes at most the maximum
//     delta per frame): for each step, the FixedUpdate callbacks, then the
//     systems' OnFixedStep (pending forces applied, the physics world steps
//     once, contact and trigger callbacks), then routines waiting for the
//     fixed step. Time::DeltaTime() is the fixed delta meanwhile. Then the
//     systems' OnFixedStepsDone (interpolated bodies show their pose between
//     their last two steps until the next frame begins).
//  3. Systems' OnUiEvents (touches and the mouse: down, up, click, drag, end drag).
//  4. Start of every component that has not started, then the Update
//     callbacks, in scene load order, then creation order. A component made
//     during step 4's Updates starts in the next frame's step 4.
//  5. Routines resume: next frame, N frames, game seconds, real seconds,
//     until / while a condition.
//  6. Systems' OnTweens.
//  7. LateUpdate callbacks (same order as Update).
//  8. Systems' OnRender (only a window run has a renderer).
//  9. End of frame: routines waiting for the end of the frame, systems'
//     OnEndOfFrame, deferred destroys, then scene unloads and scene load
//     progress and activation (objects built, Awake / OnEnable, the
//     scene-loaded event).
//
// FixedUpdate, Update and LateUpdate only reach components that have run
// Start, and only while they are enabled and their object is active.
class FrameLoop {
public:
    static void RunFrame(Runtime& runtime, double unscaledDelta);
};

} // namespace engine
