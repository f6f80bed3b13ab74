// SPDX-FileCopyrightText: 2026 The Quandor authors
// SPDX-License-Identifier: MIT
#include "Quandor/StockInfoRequest.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FloatBits.h"

namespace {

using Quandor::StockInfoRequest;

// A const list will do: the request only reads it.
TEST(StockInfoRequestTest, RefersToTheCallersList) {
  const std::string stocks[] = {"IBM", "Oracle"};
  const StockInfoRequest request(stocks, 2);
  EXPECT_EQ(request.getStocks(), stocks);
  EXPECT_EQ(request.num(), 2U);
}

// The bits are those of single-precision arithmetic with every operation
// rounded once to the nearest float, ties to even, computed apart from the code
// with exact rational arithmetic. Each way of computing with more or other
// rounding shows in some row: a fused multiply-add or x87 excess precision in
// 13, the tax kept unrounded into the price in 47, the count not rounded to a
// float on its own in 2^24 + 1, fast-math's price as basic x 1.1 in 5 and
// 2^31, its tax as n x 0.02 + 0.5 in 4.
TEST(StockInfoRequestTest, PriceDependsOnTheCountAlone) {
  const struct {
    std::uint32_t count;
    std::uint32_t basicPrice;
    std::uint32_t tax;
    std::uint32_t price;
  } kCases[] = {
      {0, 0x40A00000, 0x3F000000, 0x40B00000},           // 5, 0.5, 5.5
      {1, 0x40A66666, 0x3F051EB8, 0x40B70A3D},           // 5.2, 0.52, 5.72
      {2, 0x40ACCCCD, 0x3F0A3D71, 0x40BE147B},           // 5.4, 0.54, 5.94
      {4, 0x40B9999A, 0x3F147AE2, 0x40CC28F6},           // 5.8, 0.58, 6.38
      {5, 0x40C00000, 0x3F19999A, 0x40D33333},           // 6, 0.6, 6.6
      {13, 0x40F33334, 0x3F428F5D, 0x4105C290},          // 7.6, 0.76, 8.36
      {47, 0x41666667, 0x3FB851EC, 0x417D70A4},          // 14.4, 1.44, 15.84
      {100, 0x41C80000, 0x40200000, 0x41DC0000},         // 25, 2.5, 27.5
      {16777217, 0x4A4CCCE1, 0x48A3D71B, 0x4A6147C4},    // 3.35545e+06, ...
      {2147483648, 0x4DCCCCCD, 0x4C23D70B, 0x4DE147AE},  // 4.29497e+08, ...
      {4294967295, 0x4E4CCCCD, 0x4CA3D70B, 0x4E6147AE},  // 8.58993e+08, ...
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.count);
    // The price never reads the list, so no list stands behind the count.
    const StockInfoRequest request(nullptr, c.count);
    EXPECT_EQ(bitsOf(request.basicPrice()), c.basicPrice);
    EXPECT_EQ(bitsOf(request.tax()), c.tax);
    EXPECT_EQ(bitsOf(request.price()), c.price);
  }
}

// 1/3 and 1/25 as the machine divides them now: to nearest, 1/3 rounds up and
// 1/25 down, so every directed mode that is honoured changes one of them.
std::uint64_t thirdAndTwentyFifth() {
  volatile float one = 1.0F;
  volatile float three = 3.0F;
  volatile float twentyFive = 25.0F;
  const float third = one / three;
  const float twentyFifth = one / twentyFive;
  return (std::uint64_t{bitsOf(third)} << 32U) | bitsOf(twentyFifth);
}

// Whether the directed mode now set is honoured: the two quotients differ from
// `toNearest`.
bool honoured(std::uint64_t toNearest) {
  return thirdAndTwentyFifth() != toNearest;
}

// Where the machine does not say that it ignores modes, every mode set was
// checked.
void expectEveryModeSetChecked(int set, int checked) {
  if (std::getenv("QUANDOR_ROUNDING_MODES_IGNORED") != nullptr) return;
  EXPECT_EQ(checked, set)
      << "a mode was set, and a division still rounds to nearest";
}

// The bits hold in the default rounding mode; a caller that sets another gets
// each operation rounded once in it, every time it asks. A machine whose
// floating point has no other mode (soft float) refuses to set one: that row
// is skipped. One that takes the mode and still rounds to nearest (valgrind,
// alpha's instructions, armel's software) says so, through its build or its
// gate (QUANDOR_ROUNDING_MODES_IGNORED): anywhere else, every mode set is
// checked, so that a broken test of whether it is honoured cannot skip a row.
TEST(StockInfoRequestTest, EachOperationRoundsInTheCallersRoundingMode) {
  const struct {
    const char* name;
    int mode;
    std::uint32_t basicPrice;
    std::uint32_t tax;
    std::uint32_t price;
  } kCases[] = {
      {"upward", FE_UPWARD, 0x40B9999A, 0x3F147AE2, 0x40CC28F7},
      {"downward", FE_DOWNWARD, 0x40B99999, 0x3F147AE0, 0x40CC28F5},
      {"toward zero", FE_TOWARDZERO, 0x40B99999, 0x3F147AE0, 0x40CC28F5},
      {"to nearest", FE_TONEAREST, 0x40B9999A, 0x3F147AE2, 0x40CC28F6},
  };
  const StockInfoRequest request(nullptr, 4);
  const int before = std::fegetround();
  const std::uint64_t toNearest = thirdAndTwentyFifth();
  int set = 0;
  int checked = 0;
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    if (std::fesetround(c.mode) != 0) continue;
    ++set;
    if (c.mode != FE_TONEAREST && !honoured(toNearest)) {
      std::fesetround(before);
      continue;
    }
    ++checked;
    const float basicPrice = request.basicPrice();
    const float tax = request.tax();
    const float price = request.price();
    std::fesetround(before);
    EXPECT_EQ(bitsOf(basicPrice), c.basicPrice);
    EXPECT_EQ(bitsOf(tax), c.tax);
    EXPECT_EQ(bitsOf(price), c.price);
  }
  expectEveryModeSetChecked(set, checked);
}

TEST(StockInfoRequestTest, SameCountSamePriceWhateverTheNames) {
  std::string seeds[] = {"Siemens", "IBM", "Oracle"};
  std::string others[] = {"nobody", "", "nobody"};
  const StockInfoRequest a(seeds, 3);
  const StockInfoRequest b(others, 3);
  EXPECT_EQ(bitsOf(a.price()), bitsOf(b.price()));
  EXPECT_EQ(bitsOf(a.basicPrice()), bitsOf(b.basicPrice()));
}

}  // namespace
