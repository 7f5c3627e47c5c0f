#pragma once

#include <cstdint>

namespace game {

// 32 flags in one integer; bit numbers are taken modulo 32.
class GenericFlags {
public:
    int32_t Value = 0;

    GenericFlags() = default;
    explicit GenericFlags(int32_t value) : Value(value) {}

    bool ReadBit(int bit) const;
    void SetBit(int bit, bool value);
    void SetBitTrue(int bit) { SetBit(bit, true); }
    void SetBitFalse(int bit) { SetBit(bit, false); }
};

} // namespace game
