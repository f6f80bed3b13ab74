// SPDX-FileCopyrightText: 2026 The Quandor authors
// SPDX-License-Identifier: MIT
#include "Quandor/DBBroker.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <type_traits>

#include "FloatBits.h"
#include "SeedBits.h"

namespace {

using Quandor::DBBroker;

TEST(DBBrokerTest, HoldsExactlyTheSeedQuotes) {
  const struct {
    const char* name;
    std::uint32_t bits;
  } kCases[] = {
      {"Siemens", kSiemensBits},
      {"IBM", kIbmBits},
      {"Oracle", kOracleBits},
      {"Microsoft", kMicrosoftBits},
  };
  const DBBroker db;
  EXPECT_EQ(db.size(), 4U);
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(bitsOf(db.get(c.name)), c.bits);
  }
}

// "No quote" is the platform's quiet NaN, whose bits the tests know for each
// machine they run on.
TEST(DBBrokerTest, AbsentNameGivesNaNAndAddsNothing) {
  ASSERT_EQ(bitsOf(std::numeric_limits<float>::quiet_NaN()), kNoQuoteBits);
  const char* const kAbsent[] = {"ibm",     "Ibm", "IBM ",    " IBM",
                                 "SIEMENS", "",    "Microsof"};
  const DBBroker db;
  for (const char* name : kAbsent) {
    SCOPED_TRACE(name);
    EXPECT_EQ(bitsOf(db.get(name)), kNoQuoteBits);
  }
  EXPECT_EQ(db.size(), 4U);
  EXPECT_EQ(db.count("ibm"), 0U);
}

// Storing adds a name or overwrites it, and leaves every other quote alone.
TEST(DBBrokerTest, PutAddsOrOverwrites) {
  const struct {
    const char* label;
    std::string name;
    float quote;
    std::size_t size;
  } kCases[] = {
      {"a seeded name", "IBM", 101.5F, 4},
      {"a new name", "ibm", 7.25F, 5},
      {"a name with an embedded NUL", std::string("IBM\0x", 5), 1.5F, 5},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.label);
    DBBroker db;
    db.put(c.name, c.quote);
    EXPECT_EQ(db.get(c.name), c.quote);
    EXPECT_EQ(db.size(), c.size);
    EXPECT_EQ(bitsOf(db.get("Oracle")), kOracleBits);
  }
}

// The read-only views: `count` says whether a name is stored, even when its
// quote is a NaN, and `quotes` holds every stored quote in name order.
TEST(DBBrokerTest, ReadOnlyViewsShowWhatIsStored) {
  const std::string withNul("Tesla\0", 6);
  DBBroker db;
  db.put("Nan", floatOf(kNoQuoteBits));
  db.put(withNul, 2.0F);
  const struct {
    std::string name;
    std::size_t count;
  } kCases[] = {
      {"Nan", 1}, {withNul, 1}, {"Tesla", 0}, {"IBM", 1}, {"nan", 0}, {"", 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(db.count(c.name), c.count);
  }
  std::map<std::string, std::uint32_t> quotes;
  for (const auto& [name, quote] : db.quotes()) quotes[name] = bitsOf(quote);
  EXPECT_EQ(quotes, (std::map<std::string, std::uint32_t>{
                        {"IBM", kIbmBits},
                        {"Microsoft", kMicrosoftBits},
                        {"Nan", kNoQuoteBits},
                        {"Oracle", kOracleBits},
                        {"Siemens", kSiemensBits},
                        {withNul, 0x40000000},
                    }));
}

// The map is a private base: no caller can reach it, and so store through its
// operator[], from a store.
static_assert(!std::is_convertible_v<DBBroker*, Quandor::QuoteMap*>);
static_assert(!std::is_convertible_v<DBBroker&, Quandor::QuoteMap&>);

}  // namespace
