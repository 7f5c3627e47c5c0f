#pragma once

#include "engine/object/ComponentType.h"

#include <cstdint>
#include <vector>

namespace engine {

class Component;

// The components that receive one per-frame callback, kept in the engine's
// deterministic order (scene load order, then creation order). Adding and
// removing while the list is being walked is safe: additions are walked from
// the next Prepare on, removals are skipped at once.
class CallbackList {
public:
    explicit CallbackList(CallbackKind kind);

    void Add(Component* component, uint64_t key);
    void Remove(Component* component);
    // A component's order key changed (its object moved to another scene).
    void Rekey(Component* component, uint64_t key);

    // Puts additions in order and drops removed entries. Not while walking.
    void Prepare();

    template <class F>
    void ForEach(F&& call) {
        const size_t count = entries.size();
        for (size_t i = 0; i < count; ++i)
            if (Component* c = entries[i].component) call(c);
    }

private:
    struct Entry {
        uint64_t key;
        Component* component;
    };

    void Reslot();

    int slot;
    std::vector<Entry> entries;
    size_t sortedCount = 0;
    size_t holes = 0;
    bool fullSort = false;
};

} // namespace engine
