/*
 * Gives a reactive value its operators, with Derived as the result type so that expressions yield
 * the concrete class. Integer sums, differences, products and negations are computed in a wider
 * type and cut back by Wrap. Add and Set go through SetValue and so notify subscribers, while the
 * operators build fresh objects that have none.
 */
#pragma once

#include "engine/text/TextFormat.h"
#include "game/util/ReactiveProperty.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace game {

// The arithmetic shared by RFloat and RInt: every operator makes a new value
// and leaves its operands alone. Integer arithmetic wraps around.
template <class Derived, class N>
class ReactiveNumber : public ReactiveProperty<N> {
public:
    ReactiveNumber() : ReactiveProperty<N>(N(0)) {}
    // Not explicit, so a plain number can be one operand, as in a + 3.
    ReactiveNumber(N val) { this->SetValue(val); }
    ReactiveNumber(const ReactiveNumber& other) : ReactiveProperty<N>(other) {}

    // Raises OnChanged even when val is 0, but not OnChangedFromTo.
    void Add(N val) { this->SetValue(Wrap(static_cast<Wide>(this->_value) + static_cast<Wide>(val))); }
    void Set(N val) { this->SetValue(val); }

    Derived operator+() const { return Derived(this->_value); }
    Derived operator-() const { return Derived(Wrap(-static_cast<Wide>(this->_value))); }
    friend Derived operator+(const Derived& a, const Derived& b) {
        return Derived(Wrap(static_cast<Wide>(a.Value()) + static_cast<Wide>(b.Value())));
    }
    friend Derived operator-(const Derived& a, const Derived& b) {
        return Derived(Wrap(static_cast<Wide>(a.Value()) - static_cast<Wide>(b.Value())));
    }
    friend Derived operator*(const Derived& a, const Derived& b) {
        return Derived(Wrap(static_cast<Wide>(a.Value()) * static_cast<Wide>(b.Value())));
    }
    // Throws std::domain_error when b holds 0; integers truncate toward zero.
    friend Derived operator/(const Derived& a, const Derived& b) {
        // Applies to floats too, so a zero divisor throws instead of giving infinity.
        if (b.Value() == N(0)) throw std::domain_error("Attempted to divide by zero.");
        if constexpr (std::is_integral_v<N>) {
            // The lowest integer divided by -1 has no N result, and the plain division would be
            // undefined behaviour, so it is caught first.
            if (a.Value() == std::numeric_limits<N>::min() && b.Value() == N(-1))
                throw std::overflow_error("Arithmetic operation resulted in an overflow.");
        }
        return Derived(a.Value() / b.Value());
    }
    friend bool operator==(const Derived& a, const Derived& b) { return a.Value() == b.Value(); }
    friend bool operator!=(const Derived& a, const Derived& b) { return !(a == b); }

    explicit operator float() const { return static_cast<float>(this->_value); }
    // Floats truncate toward zero; out of range (and NaN) gives the lowest integer.
    explicit operator int32_t() const {
        if constexpr (std::is_integral_v<N>) {
            return this->_value;
        } else {
            const double v = this->_value;
            // The bounds are exclusive and lie one past the range, so -2147483648.5 still
            // truncates to -2147483648. NaN fails both comparisons and takes this branch.
            if (!(v > -2147483649.0 && v < 2147483648.0)) return std::numeric_limits<int32_t>::min();
            return static_cast<int32_t>(v);
        }
    }

    // The value as "{0}" formats it (invariant culture).
    std::string ToString() const { return engine::TextFormat::Format("{0}", this->_value); }

private:
    using Wide = std::conditional_t<std::is_integral_v<N>, int64_t, N>;
    // Keeps the low bits: for 32-bit integers, 2147483647 + 1 becomes -2147483648. Floats pass
    // through unchanged.
    static N Wrap(Wide v) {
        if constexpr (std::is_integral_v<N>)
            return static_cast<N>(static_cast<std::make_unsigned_t<N>>(static_cast<uint64_t>(v)));
        else
            return v;
    }
};

} // namespace game
