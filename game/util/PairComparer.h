#pragma once

#include "game/util/Pair.h"

namespace game {

// Orders pairs by `one`, then by `two`.
struct PairComparer {
    template <class A, class B>
    int Compare(const Pair<A, B>& x, const Pair<A, B>& y) const {
        if (int first = Order(x.one, y.one); first != 0) return first;
        return Order(x.two, y.two);
    }
    // As a less-than for sorted containers.
    template <class A, class B>
    bool operator()(const Pair<A, B>& x, const Pair<A, B>& y) const {
        return Compare(x, y) < 0;
    }

private:
    template <class T>
    static int Order(const T& a, const T& b) {
        return a < b ? -1 : (b < a ? 1 : 0);
    }
};

} // namespace game
