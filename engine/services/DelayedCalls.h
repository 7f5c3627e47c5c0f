#pragma once

#include <functional>
#include <vector>

namespace engine {

// Calls put off by whole frames: the services' answers that arrive on a later
// frame than the request. Each RunDue is one frame; the calls due on it run in
// the order they were queued, and a call that queues another waits for a later
// frame.
class DelayedCalls {
public:
    // Runs on the frames-th RunDue from now (the next one for 1 or less).
    void After(int frames, std::function<void()> call);
    // Counts one frame down and runs what is due.
    void RunDue();

private:
    struct Entry {
        int framesLeft;
        std::function<void()> call;
    };
    std::vector<Entry> pending;
};

} // namespace engine
