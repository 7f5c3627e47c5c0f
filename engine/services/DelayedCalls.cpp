/*
 * Keeps a countdown beside each call, takes the finished ones out, then runs them.
 */
#include "engine/services/DelayedCalls.h"

#include <algorithm>

namespace engine {

void DelayedCalls::After(int frames, std::function<void()> call) {
    pending.push_back({std::max(1, frames), std::move(call)});
}

void DelayedCalls::RunDue() {
    // Taken out first: a call may queue another.
    std::vector<Entry> due;
    for (auto it = pending.begin(); it != pending.end();) {
        // Queued with 3, an entry counts 2, 1, 0 and runs on the third RunDue.
        if (--it->framesLeft <= 0) {
            due.push_back(std::move(*it));
            it = pending.erase(it);
        } else {
            ++it;
        }
    }
    for (Entry& entry : due) entry.call();
}

} // namespace engine
