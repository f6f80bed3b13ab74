// SPDX-FileCopyrightText: 2026 The Quandor authors
// SPDX-License-Identifier: MIT
#pragma once
// The bits of the store's seed quotes, each the float nearest to its decimal
// price, written out here apart from the code that seeds them.

#include <cstdint>

inline constexpr std::uint32_t kSiemensBits = 0x42C475C3;    // 98.23
inline constexpr std::uint32_t kIbmBits = 0x42C575C3;        // 98.73
inline constexpr std::uint32_t kOracleBits = 0x4269C28F;     // 58.44
inline constexpr std::uint32_t kMicrosoftBits = 0x4240851F;  // 48.13
