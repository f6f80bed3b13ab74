// SPDX-FileCopyrightText: 2026 The Quandor authors
// SPDX-License-Identifier: MIT
#include "Quandor/Quandor.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "FloatBits.h"
#include "Quandor/Client.h"
#include "SeedBits.h"

namespace {

using Quandor::StockInfo;
using Quandor::StockInfoRequest;

// The sheet as bits, because a NaN equals nothing, itself included: two maps of floats that both
// hold "nobody" would never compare equal.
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
      {"count 0, no list", {}, 0, {}},
      {"count 0 of a longer list", {"IBM", "Oracle"}, 0, {}},
      {"all seeds",
       {"Siemens", "IBM", "Oracle", "Microsoft"},
       4,
       {{"Siemens", kSiemensBits},
        {"IBM", kIbmBits},
        {"Oracle", kOracleBits},
        {"Microsoft", kMicrosoftBits}}},
      {"a name twice",
       {"IBM", "Oracle", "IBM"},
       3,
       {{"IBM", kIbmBits}, {"Oracle", kOracleBits}}},
      {"only the first count names",
       {"IBM", "Oracle", "Siemens"},
       2,
       {{"IBM", kIbmBits}, {"Oracle", kOracleBits}}},
      {"a name not stored",
       {"ibm", "IBM"},
       2,
       {{"ibm", kNoQuoteBits}, {"IBM", kIbmBits}}},
  };
  const Quandor::Quandor broker;
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.label);
    // Count 0 never reads the list, so there need be none.
    const std::string* const list =
        c.stocks.empty() ? nullptr : c.stocks.data();
    // The temporary request lasts until the end of this statement, while the sheet is read after
    // it.
    const auto sheet = broker.collectInfo(StockInfoRequest(list, c.count));
    // An assertion, not an expectation, so that a null sheet ends the test before it is
    // dereferenced below.
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(bitsOn(*sheet), c.sheet);
  }
}

TEST(QuandorTest, TwoRequestsGiveIndependentSheetsAndLeaveTheStore) {
  const Quandor::Quandor broker;
  std::string stocks[] = {"Siemens", "IBM", "nobody"};
  const StockInfoRequest request(stocks, 3);
  const auto first = broker.collectInfo(request);
  const auto second = broker.collectInfo(request);
  ASSERT_NE(first.get(), second.get());
  EXPECT_EQ(bitsOn(*first), bitsOn(*second));

  // Changes one sheet only. The second must still read the seed quote for IBM, and a third,
  // collected afterwards, must match the second, which shows that the 1.0 did not reach the store
  // either.
  first->addQuote("IBM", 1.0F);
  EXPECT_EQ(bitsOf(second->getQuote("IBM")), kIbmBits);

  const auto third = broker.collectInfo(request);
  EXPECT_EQ(bitsOn(*third), bitsOn(*second));
  // Three, not two: "nobody" has no quote but still takes an entry, holding the NaN.
  EXPECT_EQ(third->size(), 3U);
}

// Answering only reads the broker, so several threads may share one const
// broker; each writes to its own stream. Under ThreadSanitizer this also shows
// that nothing shared is written.
TEST(QuandorTest, ThreadsShareOneConstBroker) {
  const char* const kNames[] = {"A", "B", "C", "D"};
  constexpr std::size_t kThreads = std::size(kNames);
  constexpr int kRounds = 50;
  const Quandor::Quandor broker;
  // Both vectors get their full size before any thread starts, so no element moves while threads
  // run, and each thread writes only the element at its own index.
  std::vector<std::string> transcripts(kThreads);
  std::vector<int> goodSheets(kThreads, 0);
  std::vector<std::thread> threads;
  for (std::size_t t = 0; t < kThreads; ++t) {
    // `t` is copied because the loop goes on changing it. The rest is captured by reference and
    // has to outlive the threads, which the joins below ensure.
    threads.emplace_back([&broker, &transcripts, &goodSheets, t, &kNames] {
      std::string stocks[] = {"Oracle", "IBM", "nobody"};
      const Quandor::Client client(kNames[t], &broker);
      std::ostringstream out;
      for (int round = 0; round < kRounds; ++round) {
        const auto sheet = broker.collectInfo(StockInfoRequest(stocks, 3));
        const bool good = sheet->size() == 3 &&
                          bitsOf(sheet->getQuote("Oracle")) == kOracleBits &&
                          bitsOf(sheet->getQuote("IBM")) == kIbmBits &&
                          bitsOf(sheet->getQuote("nobody")) == kNoQuoteBits;
        // Tallied here and checked after the joins: one bad sheet in 50 rounds leaves 49, which
        // fails against kRounds.
        goodSheets[t] += good ? 1 : 0;
        client.run(stocks, 3, out);
      }
      transcripts[t] = out.str();
    });
  }
  // Joining orders each thread's writes before the reads below. It must also come before the
  // vector is destroyed, since destroying a joinable thread ends the program.
  for (auto& thread : threads) thread.join();
  for (std::size_t t = 0; t < kThreads; ++t) {
    SCOPED_TRACE(t);
    EXPECT_EQ(goodSheets[t], kRounds);
    std::string expected;
    for (int round = 0; round < kRounds; ++round) {
      // One run's block, in list order: Oracle, IBM, then "nobody" as nan. Each thread's stream
      // must hold 50 of these under its own name, with nothing from the other threads mixed in.
      expected += std::string(kNames[t]) + ":\n58.44\n98.73\nnan\n\n";
    }
    EXPECT_EQ(transcripts[t], expected);
  }
}

}  // namespace
