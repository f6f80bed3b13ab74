#include "Quandor/StockInfo.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Quandor::StockInfo;

TEST(StockInfoTest, StartsEmpty) {
  const StockInfo sheet;
  EXPECT_EQ(sheet.size(), 0U);
  EXPECT_TRUE(std::isnan(sheet.getQuote("IBM")));
}

TEST(StockInfoTest, AddQuoteAddsThenOverwrites) {
  StockInfo sheet;
  sheet.addQuote("IBM", 98.73F);
  sheet.addQuote("Oracle", 58.44F);
  sheet.addQuote("IBM", 1.0F);
  EXPECT_EQ(sheet.size(), 2U);
  EXPECT_EQ(sheet.getQuote("IBM"), 1.0F);
  EXPECT_EQ(sheet.getQuote("Oracle"), 58.44F);
}

TEST(StockInfoTest, AbsentNameGivesNaNAndAddsNothing) {
  StockInfo sheet;
  sheet.addQuote("IBM", 98.73F);
  EXPECT_TRUE(std::isnan(sheet.getQuote("ibm")));
  EXPECT_EQ(sheet.size(), 1U);
}

}  // namespace
