// SPDX-FileCopyrightText: 2026 The Quandor authors
// SPDX-License-Identifier: MIT
#include "Quandor/Client.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <clocale>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ios>
#include <iostream>
#include <locale>
#include <map>
#include <sstream>
#include <stdexcept>
#include <streambuf>
#include <string>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

#include "FloatBits.h"
#include "Quandor/Quandor.h"
#include "Quandor/StockInfoRequest.h"

namespace {

using Quandor::Client;
using Quandor::StockInfoRequest;

// Keeps what is written to it, and what it held at each flush.
class FlushRecorder : public std::stringbuf {
 public:
  const std::vector<std::string>& flushed() const { return flushed_; }

 protected:
  int sync() override {
    flushed_.push_back(str());
    return 0;
  }

 private:
  std::vector<std::string> flushed_;
};

// Sends everything written to std::cout to a recorder for each test's life.
// Clients are bound to a const broker, as answering never changes it.
class ClientTest : public ::testing::Test {
 protected:
  void SetUp() override { saved_ = std::cout.rdbuf(&captured_); }
  void TearDown() override { std::cout.rdbuf(saved_); }

  std::string printed() const { return captured_.str(); }
  const std::vector<std::string>& flushed() const {
    return captured_.flushed();
  }

  const Quandor::Quandor broker_{};

 private:
  FlushRecorder captured_;
  std::streambuf* saved_ = nullptr;
};

TEST_F(ClientTest, RunPrintsNameQuotesAndAnEmptyLine) {
  const struct {
    const char* label;
    std::string name;
    std::vector<std::string> stocks;
    std::uint32_t count;
    std::string printed;
  } kCases[] = {
      {"all seeds",
       "Orvik",
       {"Siemens", "IBM", "Oracle", "Microsoft"},
       4,
       "Orvik:\n98.23\n98.73\n58.44\n48.13\n\n"},
      {"count 0", "Orvik", {"IBM"}, 0, "Orvik:\n\n"},
      {"a name twice",
       "Talyn",
       {"IBM", "Siemens", "IBM"},
       3,
       "Talyn:\n98.73\n98.23\n98.73\n\n"},
      {"list order, not name order",
       "Talyn",
       {"Oracle", "IBM"},
       2,
       "Talyn:\n58.44\n98.73\n\n"},
      {"name as stored",
       " Mixed Case: ",
       {"Oracle"},
       1,
       " Mixed Case: :\n58.44\n\n"},
      {"empty name", "", {}, 0, ":\n\n"},
      {"a long name",
       std::string(40, 'N'),
       {},
       0,
       std::string(40, 'N') + ":\n\n"},
      {"a stock not stored", "Orvik", {"oracle"}, 1, "Orvik:\nnan\n\n"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.label);
    std::ostringstream out;
    const Client client(c.name, &broker_);
    EXPECT_EQ(client.name(), c.name);
    client.run(c.stocks.data(), c.count, out);
    EXPECT_EQ(out.str(), c.printed);
  }
  EXPECT_EQ(printed(), "");
}

// The name is the caller's own copy: a reference bound to the name of a
// temporary client still reads it, which a sanitizer build would report
// otherwise.
TEST_F(ClientTest, NameIsACopyThatOutlivesTheClient) {
  static_assert(std::is_same_v<decltype(std::declval<const Client&>().name()),
                               std::string>);
  const std::string& name =
      Client("a name too long for a short string", &broker_).name();
  EXPECT_EQ(name, "a name too long for a short string");
}

// What `run` throws as std::invalid_argument, or "" when it throws nothing.
std::string invalidArgumentOf(const Client& client, std::ostream& out) {
  const std::string stocks[] = {"IBM"};
  try {
    client.run(stocks, 1, out);
  } catch (const std::invalid_argument& e) {
    return e.what();
  }
  return "";
}

// A client made without a broker can be charged, which never asks the broker,
// but not run: the run is refused, saying why, before anything is written.
TEST_F(ClientTest, RunRefusesANullBroker) {
  Client client("Orvik", nullptr);
  std::ostringstream out;
  EXPECT_NE(invalidArgumentOf(client, out).find("broker is null"),
            std::string::npos);
  const std::string stocks[] = {"IBM"};
  EXPECT_THROW(client.run(stocks, 1), std::invalid_argument);
  EXPECT_EQ(out.str(), "");
  EXPECT_EQ(printed(), "");

  client.charge(StockInfoRequest(stocks, 1));
  EXPECT_EQ(bitsOf(client.balance()), 0xC0B70A3DU);  // -5.72
}

// Each line is flushed as it ends, so the transcript goes out line by line.
TEST_F(ClientTest, RunWritesToStandardOutputFlushingEachLine) {
  std::string stocks[] = {"Siemens", "IBM"};
  const Client client("Talyn", &broker_);
  client.run(stocks, 2);
  EXPECT_EQ(printed(), "Talyn:\n98.23\n98.73\n\n");
  EXPECT_EQ(flushed(), (std::vector<std::string>{
                           "Talyn:\n",
                           "Talyn:\n98.23\n",
                           "Talyn:\n98.23\n98.73\n",
                           "Talyn:\n98.23\n98.73\n\n",
                       }));
}

// A locale that writes numbers as "1.2.3,5": a comma for the point, and a dot
// between every digit of the integer part.
class CommaDecimal : public std::numpunct<char> {
 protected:
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return '.'; }
  std::string do_grouping() const override { return "\1"; }
};

// What a caller may have set on a stream, and the check that it is still so.
struct StreamState {
  const char* label;
  std::locale locale;
  std::streamsize precision;
  std::streamsize width;
  std::ios_base::fmtflags flags;
  char fill;

  void setOn(std::ostream& out) const {
    out.imbue(locale);
    out.flags(flags);
    out.precision(precision);
    out.width(width);
    out.fill(fill);
  }

  void expectOn(const std::ostream& out) const {
    EXPECT_EQ(out.getloc(), locale);
    EXPECT_EQ(out.precision(), precision);
    EXPECT_EQ(out.width(), width);
    EXPECT_EQ(out.flags(), flags);
    EXPECT_EQ(out.fill(), fill);
  }
};

// The transcript is the same whatever the stream's flags, precision, width,
// fill or locale, and the stream's state is as the caller left it.
TEST_F(ClientTest, RunIsTheSameOnAnyStreamAndLeavesItsStateAlone) {
  const std::locale classic = std::locale::classic();
  const std::locale commaDecimal(classic, new CommaDecimal);
  const StreamState kCases[] = {
      {"untouched", classic, 6, 0, std::ios_base::dec | std::ios_base::skipws,
       ' '},
      {"fixed, precision 2", classic, 2, 0, std::ios_base::fixed, ' '},
      {"scientific, uppercase, showpos", classic, 6, 0,
       std::ios_base::scientific | std::ios_base::uppercase |
           std::ios_base::showpos,
       ' '},
      {"hexfloat", classic, 4, 0,
       std::ios_base::fixed | std::ios_base::scientific, ' '},
      {"showpoint, precision 12", classic, 12, 0, std::ios_base::showpoint,
       ' '},
      {"width 12, fill *", classic, 6, 12, std::ios_base::dec, '*'},
      {"width 12, fill *, left", classic, 6, 12, std::ios_base::left, '*'},
      {"comma decimal, grouped", commaDecimal, 6, 0, std::ios_base::dec, ' '},
  };
  std::string stocks[] = {"Oracle", "nobody", "Siemens"};
  const Client client("Orvik", &broker_);
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.label);
    std::ostringstream out;
    c.setOn(out);
    client.run(stocks, 3, out);
    EXPECT_EQ(out.str(), "Orvik:\n58.44\nnan\n98.23\n\n");
    c.expectOn(out);
  }
}

// A stream whose writes all fail, as to a full disk.
class FullBuffer : public std::streambuf {
 protected:
  int_type overflow(int_type /*c*/) override { return traits_type::eof(); }
  std::streamsize xsputn(const char* /*s*/, std::streamsize /*n*/) override {
    return 0;
  }
};

// A failed write is left on the caller's stream, for the caller to read, and
// throws only where the stream's exceptions ask for it.
TEST_F(ClientTest, RunLeavesAFailedWriteOnTheStream) {
  std::string stocks[] = {"IBM"};
  const Client client("Orvik", &broker_);
  FullBuffer full;
  std::ostream out(&full);
  client.run(stocks, 1, out);
  EXPECT_TRUE(out.bad());

  std::ostream throwing(&full);
  throwing.exceptions(std::ios_base::badbit);
  EXPECT_THROW(client.run(stocks, 1, throwing), std::ios_base::failure);
}

// Whether a missing comma locale fails the test instead of skipping it, as
// the project's CI asks: QUANDOR_REQUIRE_COMMA_LOCALE set to anything but ""
// or "0". A variable of the project's own, so that another CI, which sets CI,
// is not failed for a locale it never made.
bool commaLocaleRequired() {
  const char* const required = std::getenv("QUANDOR_REQUIRE_COMMA_LOCALE");
  const std::string value = required == nullptr ? "" : required;
  return !value.empty() && value != "0";
}

// A program that makes a comma-decimal locale its own, the C locale with
// setlocale(LC_ALL, "") in a German environment and the global C++ locale with
// std::locale::global, still gets its quotes with a point. The C locale is a
// real one, which the project's CI makes (.ci/install-deps): without it the
// test is skipped, or fails where QUANDOR_REQUIRE_COMMA_LOCALE asks.
TEST_F(ClientTest, RunIsTheSameInAProgramsCommaLocale) {
  // Named as glibc and as the Windows C runtime name it, or as
  // QUANDOR_COMMA_LOCALE names it: the control of the required locale's
  // failure names one that no machine has.
  std::vector<std::string> commaLocales{"de_DE.UTF-8", "German_Germany.1252"};
  if (const char* const named = std::getenv("QUANDOR_COMMA_LOCALE")) {
    commaLocales = {named};
  }
  const std::string savedC = std::setlocale(LC_ALL, nullptr);
  const char* chosen = nullptr;
  for (const std::string& name : commaLocales) {
    if (std::setlocale(LC_ALL, name.c_str()) != nullptr) {
      chosen = name.c_str();
      break;
    }
  }
  if (chosen == nullptr) {
    const std::string missing =
        "no comma-decimal locale: " + commaLocales.front() +
        " (Debian: install locales, enable it in /etc/locale.gen and run "
        "locale-gen)";
    if (commaLocaleRequired()) {
      FAIL() << missing << "; QUANDOR_REQUIRE_COMMA_LOCALE is set, so the "
             << "test fails instead of skipping";
    }
    GTEST_SKIP() << missing;
  }
  std::array<char, 16> probe{};
  // The C library's own formatting shows that the locale is a comma one.
  // NOLINTNEXTLINE(cppcoreguidelines-pro-type-vararg)
  std::snprintf(probe.data(), probe.size(), "%g", 98.23);
  const std::locale savedGlobal = std::locale::global(
      std::locale(std::locale::classic(), new CommaDecimal));
  std::ostringstream out;  // made with the global locale
  std::string stocks[] = {"Siemens", "nobody"};
  const Client client("Orvik", &broker_);
  client.run(stocks, 2, out);
  client.run(stocks, 2);
  std::locale::global(savedGlobal);
  std::setlocale(LC_ALL, savedC.c_str());

  EXPECT_STREQ(probe.data(), "98,23") << chosen << " has no comma";
  EXPECT_EQ(out.str(), "Orvik:\n98.23\nnan\n\n");
  EXPECT_EQ(printed(), "Orvik:\n98.23\nnan\n\n");
}

// Runs keep nothing from one to the next, and a broker answers its clients
// alike: two runs write two blocks, each as one run alone writes it.
TEST_F(ClientTest, TwoRunsWriteTwoBlocks) {
  const struct {
    const char* label;
    const char* secondName;  // the client of the second run
    const char* stock;
    const char* printed;
  } kCases[] = {
      {"one client twice", "Orvik", "Microsoft",
       "Orvik:\n48.13\n\nOrvik:\n48.13\n\n"},
      {"two clients of one broker", "Talyn", "Oracle",
       "Orvik:\n58.44\n\nTalyn:\n58.44\n\n"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.label);
    const std::string stocks[] = {c.stock};
    const Client first("Orvik", &broker_);
    const Client second(c.secondName, &broker_);
    std::ostringstream out;
    first.run(stocks, 1, out);
    second.run(stocks, 1, out);
    EXPECT_EQ(out.str(), c.printed);
  }
}

TEST_F(ClientTest, ChargeTakesEachPriceFromTheBalance) {
  const struct {
    const char* label;
    std::vector<std::uint32_t> counts;
    std::vector<std::uint32_t> balances;  // the bits at first, then after
                                          // each charge
  } kCases[] = {
      {"a new client", {}, {0x00000000}},
      {"four stocks, then two", {4, 2}, {0, 0xC0CC28F6, 0xC1451EB8}},  // -12.32
      {"zero stocks", {0}, {0, 0xC0B00000}},                           // -5.5
      {"one stock twice", {1, 1}, {0, 0xC0B70A3D, 0xC1370A3D}},        // -11.44
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.label);
    Client client("Orvik", &broker_);
    EXPECT_EQ(bitsOf(client.balance()), c.balances.at(0));
    for (std::size_t i = 0; i < c.counts.size(); ++i) {
      // A price never reads the list, so no list stands behind the count.
      client.charge(StockInfoRequest(nullptr, c.counts[i]));
      EXPECT_EQ(bitsOf(client.balance()), c.balances.at(i + 1));
    }
  }
  EXPECT_EQ(printed(), "");
}

// Two threads run one client onto std::cout at once. The real standard output
// is shared, with no lock of the test's own to order the threads, and the two
// start together and run long enough to overlap, so a run that read or changed
// the stream's state would race, which ThreadSanitizer reports; and each line
// arrives whole.
TEST(ClientThreadTest, TwoThreadsRunOneClientOntoStandardOutput) {
  constexpr int kRounds = 500;
  const Quandor::Quandor broker;
  const Client client("Orvik", &broker);
  const std::string stocks[] = {"Oracle", "nobody", "IBM"};
  std::atomic<int> ready{0};
  const auto runs = [&] {
    ++ready;
    while (ready.load() < 2) std::this_thread::yield();
    for (int round = 0; round < kRounds; ++round) client.run(stocks, 3);
  };
  ::testing::internal::CaptureStdout();
  std::thread first(runs);
  std::thread second(runs);
  first.join();
  second.join();
  const std::string captured = ::testing::internal::GetCapturedStdout();

  std::map<std::string, int> lines;
  std::istringstream text(captured);
  for (std::string line; std::getline(text, line);) ++lines[line];
  const std::map<std::string, int> expected{{"Orvik:", 2 * kRounds},
                                            {"58.44", 2 * kRounds},
                                            {"nan", 2 * kRounds},
                                            {"98.73", 2 * kRounds},
                                            {"", 2 * kRounds}};
  EXPECT_EQ(lines, expected);
  EXPECT_TRUE(std::cout.good());
}

}  // namespace
