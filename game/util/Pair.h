/*
 * Carries two values as one; a default pair value-initialises both, so numbers start at 0.
 */
#pragma once

#include <utility>

namespace game {

template <class A, class B>
struct Pair {
    A one{};
    B two{};

    Pair() = default;
    Pair(A one_, B two_) : one(std::move(one_)), two(std::move(two_)) {}

    template <class V>
    void Fields(V& v) {
        v.Field("one", one);
        v.Field("two", two);
    }
};

} // namespace game
