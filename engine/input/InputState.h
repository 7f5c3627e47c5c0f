#pragma once

#include "engine/input/Key.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"

#include <array>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// What the player's devices report, as one frame sees it: keys held and
// pressed or released this frame, typed text, the mouse (position, buttons,
// wheel) and touches. Backends, scripted input and tests feed it; whatever is
// fed between the end of one frame and the end of the next is what that frame
// reads (the frame's end clears the per-frame parts). The event system reads
// it in frame step 3, game code at any step.
//
// A touch or button that goes down and up before a frame reads it is not
// lost: the frame sees the press, the next one the release.
class InputState {
public:
    static constexpr int kMouseButtons = 3;  // 0 left, 1 right, 2 middle
    // Axis units per pixel of mouse movement ("Mouse X", "Mouse Y").
    static constexpr float kMouseAxisPerPixel = 0.1f;

    // Feeding.
    void SetKey(Key key, bool down);
    void AddText(std::string_view utf8);
    void SetMousePosition(Vector2 position);
    // A backend that knows how far the pointer really moved: a jump (the
    // pointer coming back into the window elsewhere) is no movement.
    void SetMousePosition(Vector2 position, Vector2 moved);
    void SetMouseButton(int button, bool down);
    // Wheel notches; +y scrolls up.
    void AddMouseWheel(Vector2 notches);
    // A finger id already down is moved instead.
    void BeginTouch(int fingerId, Vector2 position);
    void MoveTouch(int fingerId, Vector2 position);
    void EndTouch(int fingerId);
    void CancelTouch(int fingerId);
    // Every key, button and touch let go (the window lost focus).
    void ReleaseAll();
    // Called by the input system at the end of each frame.
    void EndFrame();

    // Reading.
    bool GetKey(Key key) const;
    bool GetKeyDown(Key key) const;
    bool GetKeyUp(Key key) const;
    bool AnyKey() const;
    // UTF-8 text typed this frame.
    const std::string& InputString() const { return text; }

    Vector2 MousePosition() const { return mousePosition; }
    // Pixels moved this frame.
    Vector2 MouseDelta() const { return mouseDelta; }
    Vector2 MouseScrollDelta() const { return wheel; }
    bool GetMouseButton(int button) const;
    bool GetMouseButtonDown(int button) const;
    bool GetMouseButtonUp(int button) const;

    // "Mouse X" and "Mouse Y" (kMouseAxisPerPixel per pixel moved this frame),
    // "Mouse ScrollWheel" (wheel notches this frame, vertical). Any other name
    // reads 0 with one warning per name.
    float GetAxis(std::string_view name) const;

    int TouchCount() const { return static_cast<int>(touches.size()); }
    // In the order the fingers went down; index out of range: a default touch.
    const Touch& GetTouch(int index) const;
    const std::vector<Touch>& Touches() const { return touches; }

private:
    struct Button {
        bool held = false;
        bool down = false;
        bool up = false;
        // Let go in the frame it went down: released next frame.
        bool releasePending = false;
    };
    static void Press(Button& button, bool down);
    static void EndFrame(Button& button);
    Button* KeyButton(Key key);
    const Button* KeyButton(Key key) const;
    Touch* FindTouch(int fingerId);
    void FinishTouch(int fingerId, TouchPhase phase);

    std::array<Button, static_cast<size_t>(Key::Count)> keys{};
    std::array<Button, kMouseButtons> mouseButtons{};
    std::string text;
    Vector2 mousePosition;
    Vector2 mouseDelta;
    Vector2 wheel;
    std::vector<Touch> touches;
    // Fingers that went down and up before a frame saw them: ended next frame.
    std::vector<std::pair<int, TouchPhase>> pendingEnds;
    mutable std::set<std::string, std::less<>> warnedAxes;
};

} // namespace engine
