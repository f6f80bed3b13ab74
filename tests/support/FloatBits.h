// SPDX-FileCopyrightText: 2026 The Quandor authors
// SPDX-License-Identifier: MIT
#pragma once
// Compares floats by their bits, so that a check tells 98.23 from its
// neighbours and "no quote" from a number, even in a build that assumes
// finite math and so folds std::isnan to false.

#include <cstdint>
#include <cstring>

inline std::uint32_t bitsOf(float value) {
  std::uint32_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

// The float whose bits are `bits`: a NaN or an infinity made this way is not
// folded away by a build that assumes finite math.
inline float floatOf(std::uint32_t bits) {
  float value = 0.0F;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

// The bits of "no quote": the platform's quiet NaN, which a lookup of an
// absent name gives. Most machines tell a quiet NaN by the fraction's top bit
// set, 0x7FC00000; m68k's is all ones, and MIPS (but with the 2008 encoding)
// and PA-RISC tell it by that bit clear, where 0x7FC00000 signals.
#if defined(__m68k__)
inline constexpr std::uint32_t kNoQuoteBits = 0x7FFFFFFF;
#elif (defined(__mips__) && !defined(__mips_nan2008)) || defined(__hppa__)
inline constexpr std::uint32_t kNoQuoteBits = 0x7FBFFFFF;
#else
inline constexpr std::uint32_t kNoQuoteBits = 0x7FC00000;
#endif
