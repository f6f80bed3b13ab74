#include "Quandor/Client.h"

#include <gtest/gtest.h>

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

// Sends everything written to std::cout to a string for the fixture's life.
class ClientTest : public ::testing::Test {
 protected:
  ClientTest() : saved_(std::cout.rdbuf(captured_.rdbuf())) {}
  ~ClientTest() override { std::cout.rdbuf(saved_); }
  ClientTest(const ClientTest&) = delete;
  ClientTest& operator=(const ClientTest&) = delete;

  std::string printed() const { return captured_.str(); }

  Quandor::Quandor broker_;

 private:
  std::ostringstream captured_;
  std::streambuf* saved_;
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

TEST_F(ClientTest, RunWritesToStandardOutput) {
  std::string stocks[] = {"Siemens", "IBM"};
  const Client client("Talyn", &broker_);
  client.run(stocks, 2);
  EXPECT_EQ(printed(), "Talyn:\n98.23\n98.73\n\n");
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
  EXPECT_EQ(client.balance(), -(request.price() + request.price()));
  EXPECT_EQ(client.balance(), -11.44F);
}

}  // namespace
