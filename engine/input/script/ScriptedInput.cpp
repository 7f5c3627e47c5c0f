/*
 * Turns a parsed script into input state changes, one frame for each PlayFrame call. Commands wait
 * in frame order behind a cursor, join the running list when their frame comes, and leave it once
 * Step reports their last step. Step derives what to do from the distance between the current
 * frame and the command's start, so apart from finger ids a running command carries no progress of
 * its own.
 */
#include "engine/input/script/ScriptedInput.h"

#include "engine/device/Application.h"
#include "engine/device/Device.h"
#include "engine/device/Screen.h"
#include "engine/input/Input.h"

#include <algorithm>

namespace engine {

using Kind = ScriptCommand::Kind;

// Running entries point into this script's command vector, so it must stay unchanged while
// commands are in progress.
ScriptedInput::ScriptedInput(InputScript script_) : script(std::move(script_)) {}

// The command being started is not in the running list yet, so its own fingers come in through
// alsoTaken; without that both fingers of a pinch would get one id. With 10 held by a drag, a
// pinch gets 11 and then 12.
int ScriptedInput::FreeFingerId(const std::array<int, 2>& alsoTaken) const {
    auto used = [&](int id) {
        auto holds = [&](const std::array<int, 2>& fingers) { return fingers[0] == id || fingers[1] == id; };
        return holds(alsoTaken) || std::any_of(running.begin(), running.end(), [&](const Running& r) { return holds(r.fingers); });
    };
    int id = kFirstFingerId;
    while (used(id)) ++id;
    return id;
}

void ScriptedInput::PlayFrame() {
    ++frame;
    const auto& commands = script.Commands();
    // Stopping at the first later command is enough because the commands are sorted by frame.
    for (; next < commands.size() && commands[next].frame <= frame; ++next) {
        Running started{&commands[next], frame, {-1, -1}};
        for (int i = 0; i < started.command->FingerCount(); ++i)
            started.fingers[static_cast<size_t>(i)] = FreeFingerId(started.fingers);
        running.push_back(started);
    }
    InputState& state = Input::State();
    // The predicate does the frame's work as well as the removal. Commands ending now still hold
    // their fingers while new ones start above: a tap begun on frame 5 with id 10 lifts on frame
    // 6, and a tap starting on frame 6 gets 11.
    std::erase_if(running, [&](Running& r) { return !Step(r, state); });
}

bool ScriptedInput::Step(Running& running, InputState& state) {
    const ScriptCommand& c = *running.command;
    const int64_t step = frame - running.start;
    const int width = Screen::Width();
    const int height = Screen::Height();
    const Vector2 at = c.points[0].Resolve(width, height);
    // A key held for 2 frames from frame 3 is down on 3 and 4 (steps 0 and 1) and let go on 5
    // (step 2).
    const bool last = step >= c.LastStep();
    // Where a drag's or pinch's movement stands: 0 on its first frame, 1 once it arrived.
    const float progress = c.frames > 0 ? static_cast<float>(std::min<int64_t>(step, c.frames)) / static_cast<float>(c.frames) : 1.0f;
    // The last step only lifts, since the finger arrived a step earlier: a drag over 4 frames has
    // progress 0, 0.25, 0.5, 0.75 and 1 on steps 0 to 4 and ends on step 5.
    auto fingers = [&](const std::array<Vector2, 2>& positions) {
        for (int i = 0; i < c.FingerCount(); ++i) {
            const int id = running.fingers[static_cast<size_t>(i)];
            const Vector2 position = positions[static_cast<size_t>(i)];
            if (step == 0) {
                // A scripted finger makes a touch screen of the device, as a
                // real one does for the window's input.
                if (Device* device = Device::TryCurrent()) device->Facts().touchSupported = true;
                state.BeginTouch(id, position);
            }
            else if (last)
                state.EndTouch(id);
            else
                state.MoveTouch(id, position);
        }
    };

    switch (c.kind) {
    case Kind::KeyDown: state.SetKey(c.key, true); break;
    case Kind::KeyUp: state.SetKey(c.key, false); break;
    case Kind::KeyHold: state.SetKey(c.key, !last); break;
    case Kind::MouseMove: state.SetMousePosition(at); break;
    case Kind::MouseDown: state.SetMouseButton(c.button, true); break;
    case Kind::MouseUp: state.SetMouseButton(c.button, false); break;
    case Kind::Click:
        if (step == 0) state.SetMousePosition(at);
        state.SetMouseButton(c.button, !last);
        break;
    case Kind::Tap: fingers({at, at}); break;
    case Kind::Drag: fingers({Vector2::Lerp(at, c.points[1].Resolve(width, height), progress), {}}); break;
    case Kind::Pinch: {
        // Half the current distance, for one finger each side of the centre: from 100 to 200 at
        // progress 0.5 gives 75, so the fingers are 150 apart.
        const float half = (c.distances[0] + (c.distances[1] - c.distances[0]) * progress) * 0.5f;
        fingers({at - Vector2{half, 0.0f}, at + Vector2{half, 0.0f}});
        break;
    }
    case Kind::Wheel: state.AddMouseWheel({0.0f, c.notches}); break;
    case Kind::Quit: Application::Quit(); break;
    }
    return !last;
}

} // namespace engine
