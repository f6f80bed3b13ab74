// SPDX-FileCopyrightText: 2026 The Quandor authors
// SPDX-License-Identifier: MIT
#include "Quandor/internal/QuoteText.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "FloatBits.h"

namespace {

using Quandor::internal::quoteText;
using Quandor::internal::QuoteTextBuffer;

// What `std::cout << quote` prints in the classic locale and the default
// format: six significant digits, no trailing zeros, an exponent of at least
// two digits only below 1e-04 or from 1e+06. Subnormal quotes are left out: a
// program built with fast-math reads them as zero.
TEST(QuoteTextTest, ReadsAsTheDefaultFloatFormat) {
  const struct {
    std::uint32_t bits;
    const char* text;
  } kCases[] = {
      {0x42C475C3, "98.23"},  // 98.2300033569336
      {0x40B00000, "5.5"},
      {0x42C80000, "100"},  // no point
      {0x00000000, "0"},
      {0x80000000, "-0"},
      {0xC240851F, "-48.13"},
      {0x3F9E064B, "1.23457"},  // 1.234567: six digits, rounded
      {0x3EAAAAAB, "0.333333"},
      {0x38D1B717, "0.0001"},        // the least without an exponent
      {0x3727C5AC, "1e-05"},         // 0.00001
      {0x47F12000, "123456"},        // the most without an exponent
      {0x4996B438, "1.23457e+06"},   // 1234567
      {0x497423F8, "1e+06"},         // 999999.5 rounds up to an exponent
      {0x7F7FFFFF, "3.40282e+38"},   // the greatest float
      {0x00800000, "1.17549e-38"},   // the least normal float
      {0xFF7FFFFF, "-3.40282e+38"},  // the longest text
      {kNoQuoteBits, "nan"},         // no quote, on this machine
      {0x7FC00000, "nan"},           // no quote on most machines
      {0x7FBFFFFF, "nan"},           // no quote on MIPS, PA-RISC
      {0xFFC00000, "-nan"},          // what 0.0F / 0.0F gives on x86
      {0xFF800001, "-nan"},          // signalling, negative
      {0x7F800001, "nan"},           // signalling
      {0x7F800000, "inf"},
      {0xFF800000, "-inf"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    QuoteTextBuffer buffer{};
    EXPECT_EQ(std::string(quoteText(floatOf(c.bits), buffer)), c.text);
  }
}

// The longest text leaves room in the buffer for the line end that
// Client_Base::run puts after it.
TEST(QuoteTextTest, LeavesRoomForTheLineEnd) {
  QuoteTextBuffer buffer{};
  const std::string_view text = quoteText(floatOf(0xFF7FFFFF), buffer);
  ASSERT_EQ(text.size(), Quandor::internal::kQuoteTextMaxSize);
  ASSERT_LT(text.size(), buffer.size());
  buffer.at(text.size()) = '\n';
  EXPECT_EQ(std::string(buffer.data(), text.size() + 1), "-3.40282e+38\n");
}

}  // namespace
