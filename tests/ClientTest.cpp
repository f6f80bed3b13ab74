#include "Quandor/Client.h"

#include <gtest/gtest.h>

#include <ios>
#include <iostream>
#include <sstream>
#include <string>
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
      {"a stock not stored", "Orvik", {"oracle"}, 1, "Orvik:\nnan\n\n"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.label);
    std::ostringstream out;
    std::vector<std::string> stocks = c.stocks;
    const Client client(c.name, &broker_);
    client.run(stocks.data(), c.count, out);
    EXPECT_EQ(out.str(), c.printed);
    EXPECT_EQ(stocks, c.stocks);
  }
  EXPECT_EQ(printed(), "");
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

// Quotes print in the default format whatever the caller's stream is set to,
// and the caller gets its stream back in the format it had.
TEST_F(ClientTest, RunLeavesTheStreamsFormatAsItWas) {
  const struct {
    const char* label;
    std::ios_base::fmtflags flags;
    std::streamsize precision;
  } kCases[] = {
      {"default", std::ios_base::dec | std::ios_base::skipws, 6},
      {"scientific",
       std::ios_base::scientific | std::ios_base::showpos |
           std::ios_base::uppercase,
       2},
      {"fixed", std::ios_base::fixed | std::ios_base::showpoint, 9},
      {"hexfloat", std::ios_base::fixed | std::ios_base::scientific, 4},
  };
  std::string stocks[] = {"Oracle"};
  const Client client("Orvik", &broker_);
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.label);
    std::ostringstream out;
    out.flags(c.flags);
    out.precision(c.precision);
    client.run(stocks, 1, out);
    EXPECT_EQ(out.str(), "Orvik:\n58.44\n\n");
    EXPECT_EQ(out.flags(), c.flags);
    EXPECT_EQ(out.precision(), c.precision);
  }
}

TEST_F(ClientTest, RunningTwiceWritesTheBlockTwice) {
  std::string stocks[] = {"Microsoft"};
  const Client client("Orvik", &broker_);
  client.run(stocks, 1);
  client.run(stocks, 1);
  EXPECT_EQ(printed(), "Orvik:\n48.13\n\nOrvik:\n48.13\n\n");
}

TEST_F(ClientTest, ClientsOfOneBrokerPrintTheSameQuote) {
  std::string stocks[] = {"Oracle"};
  const Client first("A", &broker_);
  const Client second("B", &broker_);
  first.run(stocks, 1);
  second.run(stocks, 1);
  EXPECT_EQ(printed(), "A:\n58.44\n\nB:\n58.44\n\n");
}

TEST_F(ClientTest, NameIsTheClientsOwnCopy) {
  std::string name = "Orvik";
  const Client client(name, &broker_);
  name[0] = 'X';
  EXPECT_EQ(client.name(), "Orvik");
}

TEST_F(ClientTest, NewClientHasBalanceZero) {
  const Client client("Orvik", &broker_);
  EXPECT_EQ(bitsOf(client.balance()), 0U);
}

TEST_F(ClientTest, ChargeTakesEachPriceFromTheBalance) {
  const struct {
    const char* label;
    std::vector<std::uint32_t> counts;
    std::vector<std::uint32_t> balances;  // the bits after each charge
  } kCases[] = {
      {"four stocks, then two", {4, 2}, {0xC0CC28F6, 0xC1451EB8}},  // -12.32
      {"zero stocks", {0}, {0xC0B00000}},                           // -5.5
      {"one stock twice", {1, 1}, {0xC0B70A3D, 0xC1370A3D}},        // -11.44
  };
  std::string stocks[] = {"Siemens", "IBM", "Oracle", "Microsoft"};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.label);
    Client client("Orvik", &broker_);
    for (std::size_t i = 0; i < c.counts.size(); ++i) {
      client.charge(StockInfoRequest(stocks, c.counts[i]));
      EXPECT_EQ(bitsOf(client.balance()), c.balances[i]);
    }
  }
  EXPECT_EQ(printed(), "");
}

TEST_F(ClientTest, ChargingARequestTwiceTakesItsPriceTwice) {
  std::string stocks[] = {"IBM"};
  const StockInfoRequest request(stocks, 1);
  Client client("Talyn", &broker_);
  client.charge(request);
  client.charge(request);
  EXPECT_EQ(bitsOf(client.balance()), 0xC1370A3DU);  // -11.44
}

}  // namespace
