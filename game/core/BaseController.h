#pragma once

namespace game {

// The base of the world scene's controllers. GameManager owns them, calls
// Initialize once, Execute from its loop and Dispose when the scene goes.
class BaseController {
public:
    virtual ~BaseController();

    // The loop skips Execute while false.
    bool IsEnabled = true;
    // Least real time between two Execute calls, seconds; 0 or less: every frame.
    float UpdateInterval = 0.0f;
    // When Execute may run next, unscaled seconds; kept by the loop.
    float nextUpdateTime = 0.0f;

    virtual void Initialize() = 0;
    virtual void Execute() = 0;
    virtual void Dispose() = 0;
};

} // namespace game
