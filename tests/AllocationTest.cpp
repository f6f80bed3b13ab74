// SPDX-FileCopyrightText: 2026 The Quandor authors
// SPDX-License-Identifier: MIT
// Counts the program's heap allocations, so it is a binary of its own: the
// global allocation functions are replaced for everything linked into it.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <ostream>
#include <string>
#include <vector>

#include "DiscardBuffer.h"
#include "Quandor/Client.h"
#include "Quandor/Quandor.h"

namespace {

std::size_t allocations = 0;

void* allocate(std::size_t size) {
  ++allocations;
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t /*size*/) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t /*size*/) noexcept { std::free(p); }

namespace {

using Quandor::StockInfoRequest;

// Allocations made by `work`.
template <typename Work>
std::size_t allocationsOf(Work&& work) {
  const std::size_t before = allocations;
  work();
  return allocations - before;
}

TEST(AllocationTest, CollectInfoAllocatesTheSheetAndOneEntryPerDistinctName) {
  const std::string kLong(64, 'L');
  const struct {
    const char* label;
    std::vector<std::string> stocks;
    std::size_t allocations;
  } kCases[] = {
      {"count 0", {}, 1},
      {"four seeds", {"Siemens", "IBM", "Oracle", "Microsoft"}, 1 + 4},
      {"repeats", {"IBM", "IBM", "Oracle", "IBM", "Oracle"}, 1 + 2},
      {"names not stored", {"ibm", "nobody", "ibm"}, 1 + 2},
      // A key too long for the string's own buffer is one more allocation.
      {"a long name", {kLong, "IBM", kLong}, 1 + 2 + 1},
  };
  const Quandor::Quandor broker;
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.label);
    const StockInfoRequest request(c.stocks.data(),
                                   static_cast<std::uint32_t>(c.stocks.size()));
    EXPECT_EQ(allocationsOf([&] { (void)broker.collectInfo(request); }),
              c.allocations);
  }
}

TEST(AllocationTest, TheDemoAllocatesTwelveTimes) {
  DiscardBuffer discard;
  std::ostream out(&discard);
  const std::size_t count = allocationsOf([&] {
    Quandor::Quandor broker;  // 4 stored quotes
    const Quandor::Client orvik("Orvik", &broker);
    std::string orvikStocks[] = {"Siemens", "IBM", "Oracle", "Microsoft"};
    orvik.run(orvikStocks, 4, out);  // a sheet and 4 entries
    const Quandor::Client talyn("Talyn", &broker);
    std::string talynStocks[] = {"Siemens", "IBM"};
    talyn.run(talynStocks, 2, out);  // a sheet and 2 entries
  });
  EXPECT_EQ(count, 12U);
}

}  // namespace
