#pragma once

#include "game/util/Pair.h"

#include <cstddef>
#include <cstdint>
#include <functional>

namespace game {

// Equality and hash of pairs, for hashed containers.
struct PairEqualityComparer {
    template <class A, class B>
    bool Equals(const Pair<A, B>& x, const Pair<A, B>& y) const {
        return x.one == y.one && x.two == y.two;
    }
    // (hash of one * 397) XOR hash of two, in 32-bit wrap-around arithmetic.
    template <class A, class B>
    int32_t GetHashCode(const Pair<A, B>& obj) const {
        const uint32_t one = static_cast<uint32_t>(std::hash<A>{}(obj.one));
        const uint32_t two = static_cast<uint32_t>(std::hash<B>{}(obj.two));
        return static_cast<int32_t>((one * 397u) ^ two);
    }

    template <class A, class B>
    bool operator()(const Pair<A, B>& x, const Pair<A, B>& y) const {
        return Equals(x, y);
    }
    template <class A, class B>
    size_t operator()(const Pair<A, B>& obj) const {
        return static_cast<size_t>(static_cast<uint32_t>(GetHashCode(obj)));
    }
};

} // namespace game
