#pragma once
// Compares floats by their bits, so that a test tells 98.23 from its
// neighbours and a NaN from a number.

#include <cstdint>
#include <cstring>

inline std::uint32_t bitsOf(float value) {
  std::uint32_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}
