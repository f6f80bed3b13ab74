#include "Quandor/DBBroker.h"

#include <gtest/gtest.h>

#include <string>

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

TEST(DBBrokerTest, AbsentNameGivesNaNAndAddsNothing) {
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

TEST(DBBrokerTest, NameWithEmbeddedNulIsItsOwnStock) {
  DBBroker db;
  const std::string withNul("IBM\0x", 5);
  db.put(withNul, 1.5F);
  EXPECT_EQ(db.get(withNul), 1.5F);
  EXPECT_EQ(bitsOf(db.get("IBM")), kIbmBits);
  EXPECT_EQ(db.size(), 5U);
}

TEST(DBBrokerTest, PutOverwritesAStoredName) {
  DBBroker db;
  db.put("IBM", 101.5F);
  EXPECT_EQ(db.get("IBM"), 101.5F);
  EXPECT_EQ(db.size(), 4U);
  EXPECT_EQ(bitsOf(db.get("Siemens")), kSiemensBits);
}

TEST(DBBrokerTest, PutAddsANewName) {
  DBBroker db;
  db.put("ibm", 7.25F);
  EXPECT_EQ(db.size(), 5U);
  EXPECT_EQ(db.get("ibm"), 7.25F);
  EXPECT_EQ(bitsOf(db.get("IBM")), kIbmBits);
}

}  // namespace
