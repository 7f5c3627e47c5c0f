#pragma once

#include <cstdint>
#include <unordered_map>

namespace engine {

// Drops the cache entries whose source is gone: those never held by a
// shared_ptr (kept for one frame only) and those whose owner expired.
// Entries have `shared` and a weak `owner`; release frees their GL objects.
template <class Entry, class Release>
void SweepExpired(std::unordered_map<uint64_t, Entry>& entries, Release release) {
    for (auto it = entries.begin(); it != entries.end();) {
        if (!it->second.shared || it->second.owner.expired()) {
            release(it->second);
            it = entries.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace engine
