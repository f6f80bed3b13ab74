// SPDX-FileCopyrightText: 2026 The Quandor authors
// SPDX-License-Identifier: MIT
#pragma once
// How a quote reads in a transcript, whatever stream it goes to: the format
// that Client_Base::run promises (Quandor/Client.h).

#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "Quandor/Export.h"

namespace Quandor {
inline namespace QUANDOR_ABI_NAMESPACE {
namespace internal {

// The longest text of a quote, "-3.40282e+38", and a buffer with room for it
// and for the line end that `run` puts after it.
inline constexpr std::size_t kQuoteTextMaxSize = 12;
using QuoteTextBuffer = std::array<char, kQuoteTextMaxSize + 1>;

// The text of `quote`, written into `buffer`: std::to_chars, which no locale
// touches, on the quote widened to double, with six significant digits. A NaN
// is written here, by its sign bit alone, since standard libraries spell a
// negative one differently ("-nan", "-nan(ind)", or a plain "nan" on riscv64
// and MinGW). The bits are tested rather than std::isnan, which fast-math
// folds to false.
inline std::string_view quoteText(float quote, QuoteTextBuffer& buffer) {
  constexpr int kSignificantDigits = 6;
  constexpr std::uint32_t kSign = 0x80000000U;
  constexpr std::uint32_t kExponent = 0x7F800000U;
  constexpr std::uint32_t kFraction = 0x007FFFFFU;
  char* const first = buffer.data();
  std::uint32_t bits = 0;
  std::memcpy(&bits, &quote, sizeof bits);
  if ((bits & kExponent) == kExponent && (bits & kFraction) != 0) {
    constexpr std::string_view kNegativeNan = "-nan";
    const std::string_view nan =
        (bits & kSign) != 0 ? kNegativeNan : kNegativeNan.substr(1);
    nan.copy(first, nan.size());
    return {first, nan.size()};
  }
  // Every other float's text fits, so the conversion cannot fail.
  const auto result = std::to_chars(
      first, first + kQuoteTextMaxSize, static_cast<double>(quote),
      std::chars_format::general, kSignificantDigits);
  return {first, static_cast<std::size_t>(result.ptr - first)};
}

}  // namespace internal
}  // namespace QUANDOR_ABI_NAMESPACE
}  // namespace Quandor
