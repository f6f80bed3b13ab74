#include "Quandor/Quandor.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "FloatBits.h"

namespace {

using Quandor::StockInfo;
using Quandor::StockInfoRequest;

constexpr std::uint32_t kSiemens = 0x42C475C3;
constexpr std::uint32_t kIbm = 0x42C575C3;
constexpr std::uint32_t kOracle = 0x4269C28F;
constexpr std::uint32_t kMicrosoft = 0x4240851F;
constexpr std::uint32_t kNaN = 0x7FC00000;

std::map<std::string, std::uint32_t> bitsOn(const StockInfo& sheet) {
  std::map<std::string, std::uint32_t> bits;
  for (const auto& [name, quote] : sheet.quotes()) bits[name] = bitsOf(quote);
  return bits;
}

TEST(QuandorTest, CollectInfoHoldsEachDistinctListedName) {
  const struct {
    const char* label;
    std::vector<std::string> stocks;
    std::uint32_t count;
    std::map<std::string, std::uint32_t> sheet;
  } kCases[] = {
      {"count 0", {}, 0, {}},
      {"count 0 of a longer list", {"IBM", "Oracle"}, 0, {}},
      {"all seeds",
       {"Siemens", "IBM", "Oracle", "Microsoft"},
       4,
       {{"Siemens", kSiemens},
        {"IBM", kIbm},
        {"Oracle", kOracle},
        {"Microsoft", kMicrosoft}}},
      {"a name twice",
       {"IBM", "Oracle", "IBM"},
       3,
       {{"IBM", kIbm}, {"Oracle", kOracle}}},
      {"only the first count names",
       {"IBM", "Oracle", "Siemens"},
       2,
       {{"IBM", kIbm}, {"Oracle", kOracle}}},
      {"a name not stored", {"ibm", "IBM"}, 2, {{"ibm", kNaN}, {"IBM", kIbm}}},
  };
  const Quandor::Quandor broker;
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.label);
    std::vector<std::string> stocks = c.stocks;
    const auto sheet =
        broker.collectInfo(StockInfoRequest(stocks.data(), c.count));
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(bitsOn(*sheet), c.sheet);
    EXPECT_EQ(stocks, c.stocks);
  }
}

TEST(QuandorTest, CountZeroNeverReadsTheList) {
  const Quandor::Quandor broker;
  const auto sheet = broker.collectInfo(StockInfoRequest(nullptr, 0));
  EXPECT_EQ(sheet->size(), 0U);
}

TEST(QuandorTest, TwoRequestsGiveIndependentSheetsAndLeaveTheStore) {
  const Quandor::Quandor broker;
  std::string stocks[] = {"Siemens", "IBM", "nobody"};
  const StockInfoRequest request(stocks, 3);
  const auto first = broker.collectInfo(request);
  const auto second = broker.collectInfo(request);
  ASSERT_NE(first.get(), second.get());
  EXPECT_EQ(bitsOn(*first), bitsOn(*second));

  first->addQuote("IBM", 1.0F);
  EXPECT_EQ(bitsOf(second->getQuote("IBM")), kIbm);

  const auto third = broker.collectInfo(request);
  EXPECT_EQ(bitsOn(*third), bitsOn(*second));
  EXPECT_EQ(third->size(), 3U);
}

}  // namespace
