// SPDX-FileCopyrightText: 2026 The Quandor authors
// SPDX-License-Identifier: MIT
// Drives the store, the broker and a client with arbitrary names, lists and
// counts, and checks what must hold whatever the input.

#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "FloatBits.h"
#include "Quandor/Client.h"
#include "Quandor/DBBroker.h"
#include "Quandor/Quandor.h"
#include "Quandor/StockInfoRequest.h"
#include "SeedBits.h"

namespace {

// Each input is read as a sequence of operations, and every pass of the entry point's loop spends
// some of it on choosing one: a put and lookup on `db`, a request put straight to the broker, or a
// client's whole printed run. `db` and its `shadow` map last for the whole input, so later lookups
// see earlier puts, while `seeds` is only read and gives the answers expected of the broker. A
// check that fails aborts the process, which libFuzzer reports as a crash.
constexpr std::size_t kMaxNameLength = 300;
constexpr std::uint32_t kMaxListLength = 64;
// Six significant digits round-trip a quote to within a relative 5e-6.
constexpr double kPrintTolerance = 1e-5;

void require(bool holds) {
  // Unlike assert, this still checks when NDEBUG is defined.
  if (!holds) std::abort();
}

// Seeded names, their near misses, and arbitrary bytes.
std::string consumeName(FuzzedDataProvider& data) {
  static constexpr std::array<const char*, 8> kKnown{
      "Siemens", "IBM", "Oracle", "Microsoft", "ibm", "Ibm", "IBM ", ""};
  // 0 to 7 index kKnown, 8 gives the name with a NUL inside, and 9 draws arbitrary bytes.
  const auto pick = data.ConsumeIntegralInRange<std::size_t>(0, 9);
  if (pick < kKnown.size()) return kKnown.at(pick);
  // The explicit length keeps the NUL; without it the string would end there and be plain "IBM"
  // again.
  if (pick == kKnown.size()) return {"IBM\0", 4};
  return data.ConsumeRandomLengthString(kMaxNameLength);
}

std::vector<std::string> consumeList(FuzzedDataProvider& data) {
  std::vector<std::string> list(
      data.ConsumeIntegralInRange<std::uint32_t>(0, kMaxListLength));
  for (auto& name : list) name = consumeName(data);
  return list;
}

// The store beside a plain map kept here from every `put`, which it must match
// name for name and bit for bit.
void putAndGet(FuzzedDataProvider& data, Quandor::DBBroker& db,
               std::map<std::string, std::uint32_t>& shadow) {
  const std::string name = consumeName(data);
  if (data.ConsumeBool()) {
    const auto value = data.ConsumeFloatingPoint<float>();
    db.put(name, value);
    shadow[name] = bitsOf(value);
  }
  // Looked up after the optional put, so that it sees the value just stored.
  const auto stored = shadow.find(name);
  // Bits are compared because the NaN of an absent name is unequal even to itself.
  require(bitsOf(db.get(name)) ==
          (stored == shadow.end() ? kNoQuoteBits : stored->second));
  // Checked after the lookup, so it also shows that `get` inserted nothing.
  require(db.size() == shadow.size());
  require(db.count(name) == (stored == shadow.end() ? 0U : 1U));
}

void collect(FuzzedDataProvider& data, const Quandor::Quandor& broker,
             const Quandor::DBBroker& seeds) {
  const std::vector<std::string> list = consumeList(data);
  // The count may stop short of the list, and names beyond it must not reach the sheet.
  const auto count = data.ConsumeIntegralInRange<std::uint32_t>(
      0, static_cast<std::uint32_t>(list.size()));
  const auto sheet =
      broker.collectInfo(Quandor::StockInfoRequest(list.data(), count));
  // Repeats collapse on the sheet: IBM, IBM, Oracle with a count of 3 must give a size of 2.
  const std::set<std::string> listed(list.begin(), list.begin() + count);
  require(sheet->size() == listed.size());
  for (const auto& name : listed) {
    require(bitsOf(sheet->getQuote(name)) == bitsOf(seeds.get(name)));
  }
}

void run(FuzzedDataProvider& data, Quandor::Quandor& broker,
         const Quandor::DBBroker& seeds) {
  Quandor::Client client(data.ConsumeRandomLengthString(kMaxNameLength),
                         &broker);
  const std::vector<std::string> list = consumeList(data);
  const auto count = data.ConsumeIntegralInRange<std::uint32_t>(
      0, static_cast<std::uint32_t>(list.size()));
  std::ostringstream out;
  client.run(list.data(), count, out);

  const std::string printed = out.str();
  const std::string nameLine = client.name() + ":\n";
  // Compared as a prefix, not read with getline, since an arbitrary client name may itself contain
  // line ends.
  require(printed.compare(0, nameLine.size(), nameLine) == 0);
  std::istringstream lines(printed.substr(nameLine.size()));
  std::string line;
  // Unlike the sheet, the transcript has a line for each listed position, repeats included.
  for (std::uint32_t i = 0; i < count; ++i) {
    require(static_cast<bool>(std::getline(lines, line)));
    const float quote = seeds.get(list[i]);
    if (bitsOf(quote) == kNoQuoteBits) {
      require(line == "nan");
    } else {
      const auto expected = static_cast<double>(quote);
      const double printedQuote = std::strtod(line.c_str(), nullptr);
      require(std::fabs(printedQuote - expected) <=
              kPrintTolerance * std::fabs(expected));
    }
  }
  require(static_cast<bool>(std::getline(lines, line)) && line.empty());
  // The empty line must be the last thing written.
  require(lines.peek() == std::char_traits<char>::eof());

  const float balance = client.balance();
  client.charge(Quandor::StockInfoRequest(list.data(), count));
  // Even a count of 0 costs the base fee and its tax, so the balance strictly falls.
  require(client.balance() < balance);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes,
                                      std::size_t size) {
  FuzzedDataProvider data(bytes, size);
  Quandor::DBBroker db;
  // Starts with the seeds because DBBroker's constructor stores them; otherwise the first size
  // check would fail.
  std::map<std::string, std::uint32_t> shadow{{"Siemens", kSiemensBits},
                                              {"IBM", kIbmBits},
                                              {"Oracle", kOracleBits},
                                              {"Microsoft", kMicrosoftBits}};
  Quandor::Quandor broker;
  const Quandor::DBBroker seeds;
  while (data.remaining_bytes() > 0) {
    switch (data.ConsumeIntegralInRange(0, 2)) {
      case 0:
        putAndGet(data, db, shadow);
        break;
      case 1:
        collect(data, broker, seeds);
        break;
      default:
        run(data, broker, seeds);
        break;
    }
  }
  return 0;
}
