/*
 * Keeps components sorted by key while letting them be added and removed during a walk. Each
 * component stores its own index into entries, so removal needs no search. Changes only append,
 * blank or mark entries; Prepare later compacts, sorts and renumbers them in one go.
 */
#include "engine/object/CallbackList.h"

#include "engine/object/Component.h"

#include <algorithm>

namespace engine {

CallbackList::CallbackList(CallbackKind kind) : slot(static_cast<int>(kind)) {}

void CallbackList::Add(Component* component, uint64_t key) {
    if (component->listSlot[slot] >= 0) return;
    component->listSlot[slot] = static_cast<int>(entries.size());
    entries.push_back({key, component});
}

void CallbackList::Remove(Component* component) {
    int at = component->listSlot[slot];
    if (at < 0) return;
    // Blanking instead of erasing keeps the other components' stored indices valid and a running
    // walk undisturbed.
    entries[static_cast<size_t>(at)].component = nullptr;
    component->listSlot[slot] = -1;
    ++holes;
}

void CallbackList::Rekey(Component* component, uint64_t key) {
    int at = component->listSlot[slot];
    if (at < 0) return;
    entries[static_cast<size_t>(at)].key = key;
    // The changed entry may lie in the sorted head, so merging the tail alone would no longer be
    // enough.
    fullSort = true;
}

void CallbackList::Prepare() {
    if (holes == 0 && sortedCount == entries.size() && !fullSort) return;
    auto byKey = [](const Entry& a, const Entry& b) { return a.key < b.key; };
    if (holes > 0) {
        // Compacting keeps both the sorted head and the appended tail in order.
        size_t write = 0, newSorted = 0;
        for (size_t read = 0; read < entries.size(); ++read) {
            if (!entries[read].component) continue;
            // With five entries, three of them sorted, and a hole at index 1, four entries remain
            // and the sorted head shrinks to two.
            if (read < sortedCount) ++newSorted;
            entries[write++] = entries[read];
        }
        entries.resize(write);
        sortedCount = newSorted;
        holes = 0;
    }
    if (fullSort) {
        std::sort(entries.begin(), entries.end(), byKey);
    } else if (sortedCount < entries.size()) {
        auto middle = entries.begin() + static_cast<std::ptrdiff_t>(sortedCount);
        std::sort(middle, entries.end(), byKey);
        // Both halves are sorted by now, which the merge requires; the head need not be sorted
        // again.
        std::inplace_merge(entries.begin(), middle, entries.end(), byKey);
    }
    fullSort = false;
    sortedCount = entries.size();
    // Entries have moved, so stale indices would make Remove blank another component's entry.
    Reslot();
}

void CallbackList::Reslot() {
    for (size_t i = 0; i < entries.size(); ++i) entries[i].component->listSlot[slot] = static_cast<int>(i);
}

} // namespace engine
