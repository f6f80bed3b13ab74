#pragma once
// How a quote reads in a transcript: the classic default floating-point
// format, whatever stream it goes to.

#include <array>
#include <charconv>
#include <cstddef>
#include <string_view>

namespace Quandor::internal {

// Room for any quote's text: a sign, six digits, a point and an exponent, as in
// "-3.40282e+38"; a float widened to double never needs more.
inline constexpr std::size_t kQuoteTextCapacity = 16;
using QuoteTextBuffer = std::array<char, kQuoteTextCapacity>;

// The text of `quote` as `operator<<` writes a float onto a stream in its
// default state and the classic locale: widened to double, six significant
// digits, trailing zeros and point dropped, an exponent only below 1e-04 or
// from 1e+06, and "nan" for no quote. It is written into `buffer`.
inline std::string_view quoteText(float quote, QuoteTextBuffer& buffer) {
  constexpr int kSignificantDigits = 6;
  char* const first = buffer.data();
  // Every float's text fits, so the conversion cannot fail.
  const auto result =
      std::to_chars(first, first + buffer.size(), static_cast<double>(quote),
                    std::chars_format::general, kSignificantDigits);
  return {first, static_cast<std::size_t>(result.ptr - first)};
}

}  // namespace Quandor::internal
