// SPDX-FileCopyrightText: 2026 The Quandor authors
// SPDX-License-Identifier: MIT
#pragma once
// The quote map shared by the store and the quote sheet: stock name to quote.
// Names are compared byte by byte as unsigned bytes, on every machine, so they
// are case-sensitive and may hold any byte, NUL included.

#include <limits>
#include <map>
#include <string>

#include "Quandor/Export.h"

namespace Quandor {
inline namespace QUANDOR_ABI_NAMESPACE {

using QuoteMap = std::map<std::string, float>;

// "No quote": what a lookup of an absent name gives, the platform's quiet NaN
// (bits 0x7FC00000 on most machines, 0x7FFFFFFF on m68k, 0x7FBFFFFF on MIPS
// and PA-RISC), and the lookup inserts nothing; a quote of 0 would read as a
// real price. Code built with -ffinite-math-only (part of -ffast-math and
// -Ofast) cannot test for it with std::isnan, which the compiler then folds to
// false: compare its bits (copied into a std::uint32_t with std::memcpy), or
// test in a unit built without that flag.
inline constexpr float kNoQuote = std::numeric_limits<float>::quiet_NaN();

namespace internal {

// The quote stored under `name`, or kNoQuote; never inserts.
inline float findQuote(const QuoteMap& quotes, const std::string& name) {
  const auto it = quotes.find(name);
  return it == quotes.end() ? kNoQuote : it->second;
}

}  // namespace internal

}  // namespace QUANDOR_ABI_NAMESPACE
}  // namespace Quandor
