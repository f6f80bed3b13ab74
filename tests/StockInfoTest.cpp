// SPDX-FileCopyrightText: 2026 The Quandor authors
// SPDX-License-Identifier: MIT
#include "Quandor/StockInfo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "FloatBits.h"

namespace {

using Quandor::StockInfo;

TEST(StockInfoTest, AddQuoteAddsThenOverwrites) {
  StockInfo sheet;
  sheet.addQuote("IBM", 98.73F);
  sheet.addQuote("Oracle", 58.44F);
  sheet.addQuote("IBM", 1.0F);
  EXPECT_EQ(sheet.size(), 2U);
  EXPECT_EQ(sheet.getQuote("IBM"), 1.0F);
  EXPECT_EQ(sheet.getQuote("Oracle"), 58.44F);
}

// A sheet starts empty; a name not on it, the empty sheet's or another's,
// reads as no quote and is not added.
TEST(StockInfoTest, AbsentNameGivesNaNAndAddsNothing) {
  StockInfo sheet;
  EXPECT_EQ(sheet.size(), 0U);
  EXPECT_EQ(bitsOf(sheet.getQuote("IBM")), kNoQuoteBits);
  EXPECT_EQ(sheet.size(), 0U);
  sheet.addQuote("IBM", 98.73F);
  EXPECT_EQ(bitsOf(sheet.getQuote("ibm")), kNoQuoteBits);
  EXPECT_EQ(sheet.size(), 1U);
}

// Names order byte by byte as unsigned bytes, whether `char` is signed (x86-64)
// or unsigned (aarch64, s390x): "\xC3\xA9" comes after "z", and upper case
// before lower case.
TEST(StockInfoTest, QuotesAreInByteOrderOfTheNames) {
  StockInfo sheet;
  const char* const kNames[] = {"z", "\xC3\xA9", "IBM", "ibm", "\x7F", "Z"};
  for (const char* name : kNames) sheet.addQuote(name, 1.0F);
  std::vector<std::string> order;
  std::transform(sheet.quotes().begin(), sheet.quotes().end(),
                 std::back_inserter(order),
                 [](const auto& entry) { return entry.first; });
  EXPECT_EQ(order, (std::vector<std::string>{"IBM", "Z", "ibm", "z", "\x7F",
                                             "\xC3\xA9"}));
}

}  // namespace
