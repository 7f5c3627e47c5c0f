#pragma once

#include "game/util/ReactiveNumber.h"

#include <typeinfo>

namespace game {

// An observable 32-bit integer with arithmetic and value equality.
class RInt : public ReactiveNumber<RInt, int32_t> {
public:
    using ReactiveNumber::ReactiveNumber;

    bool Equals(const RInt& other) const { return Value() == other.Value(); }
    // False for none, true for this very value, false unless the object is
    // exactly an RInt, else the values compared.
    template <class U>
    bool Equals(const U* other) const {
        if (!other) return false;
        if (static_cast<const void*>(other) == static_cast<const void*>(this)) return true;
        if constexpr (std::is_polymorphic_v<U>) {
            if (typeid(*other) != typeid(RInt)) return false;
            return Equals(dynamic_cast<const RInt&>(*other));
        } else {
            return false;
        }
    }
    // One number for every value, so equal values always hash alike.
    int32_t GetHashCode() const { return HashCode; }

    static constexpr int32_t HashCode = 0x2F6B3C11;
};

} // namespace game
