/*
 * Numbers entries made from plain functions, runs an entry only while its target lives, and
 * compares entries to spot repeats.
 */
#include "game/ui/ButtonCallback.h"

namespace game {

namespace {
uint64_t lastAnonymousId = 0;
} // namespace

// Pre-increment makes the first id 1, so 0 stays free to mark entries with no plain function.
ButtonCallback::ButtonCallback(std::function<void()> function) : call(std::move(function)), anonymousId(++lastAnonymousId) {}

ButtonCallback::operator bool() const { return call && (!alive || alive()); }

void ButtonCallback::operator()() const {
    if (*this) call();
}

bool ButtonCallback::operator==(const ButtonCallback& other) const {
    if (anonymousId != 0 || other.anonymousId != 0) return anonymousId == other.anonymousId;
    return target == other.target && targetType && other.targetType && *targetType == *other.targetType &&
           method == other.method;
}

} // namespace game
