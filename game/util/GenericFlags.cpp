/*
 * Reads and writes single bits of Value through a shared one-bit mask.
 */
#include "game/util/GenericFlags.h"

namespace game {

namespace {

// Masking keeps the shift within 0 to 31: bit 33 acts as bit 1, and -1 as bit 31.
uint32_t Mask(int bit) { return 1u << (static_cast<unsigned>(bit) & 31u); }

} // namespace

bool GenericFlags::ReadBit(int bit) const { return (static_cast<uint32_t>(Value) & Mask(bit)) != 0; }

void GenericFlags::SetBit(int bit, bool value) {
    uint32_t bits = static_cast<uint32_t>(Value);
    bits = value ? bits | Mask(bit) : bits & ~Mask(bit);
    Value = static_cast<int32_t>(bits);
}

} // namespace game
