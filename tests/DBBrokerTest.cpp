#include "Quandor/DBBroker.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "FloatBits.h"

namespace {

using Quandor::DBBroker;

TEST(DBBrokerTest, HoldsExactlyTheSeedQuotes) {
  const struct {
    const char* name;
    std::uint32_t bits;
  } kCases[] = {
      {"Siemens", 0x42C475C3},
      {"IBM", 0x42C575C3},
      {"Oracle", 0x4269C28F},
      {"Microsoft", 0x4240851F},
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
    EXPECT_TRUE(std::isnan(db.get(name)));
  }
  EXPECT_EQ(db.size(), 4U);
  EXPECT_EQ(db.count("ibm"), 0U);
}

TEST(DBBrokerTest, NameWithEmbeddedNulIsItsOwnStock) {
  DBBroker db;
  const std::string withNul("IBM\0x", 5);
  db.put(withNul, 1.5F);
  EXPECT_EQ(db.get(withNul), 1.5F);
  EXPECT_EQ(bitsOf(db.get("IBM")), 0x42C575C3U);
  EXPECT_EQ(db.size(), 5U);
}

TEST(DBBrokerTest, PutOverwritesAStoredName) {
  DBBroker db;
  db.put("IBM", 101.5F);
  EXPECT_EQ(db.get("IBM"), 101.5F);
  EXPECT_EQ(db.size(), 4U);
  EXPECT_EQ(bitsOf(db.get("Siemens")), 0x42C475C3U);
}

TEST(DBBrokerTest, PutAddsANewName) {
  DBBroker db;
  db.put("ibm", 7.25F);
  EXPECT_EQ(db.size(), 5U);
  EXPECT_EQ(db.get("ibm"), 7.25F);
  EXPECT_EQ(bitsOf(db.get("IBM")), 0x42C575C3U);
}

}  // namespace
