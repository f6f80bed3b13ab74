// SPDX-FileCopyrightText: 2026 The Quandor authors
// SPDX-License-Identifier: MIT
// What a user's header sees: the forward declarations alone, enough to name
// every class in pointers and references.
#include "Quandor/Fwd.h"

namespace {

struct EveryClassByLink {
  const Quandor::DBBroker* store;
  const Quandor::StockInfo* sheet;
  const Quandor::StockInfoRequest_Base* requestBase;
  const Quandor::StockInfoRequest* request;
  const Quandor::Quandor* broker;
  const Quandor::Client_Base* clientBase;
  Quandor::Client& client;
};

}  // namespace

// What the user's source then includes: the declarations above name the very
// classes that the library defines.
#include <gtest/gtest.h>

#include <string>

#include "Quandor/Client.h"
#include "Quandor/Quandor.h"

namespace {

TEST(FwdTest, DeclaresTheClassesTheLibraryDefines) {
  const Quandor::Quandor broker;
  Quandor::Client client("Orvik", &broker);
  const std::string stocks[] = {"IBM"};
  const Quandor::StockInfoRequest request(stocks, 1);
  const auto sheet = broker.collectInfo(request);
  const EveryClassByLink links{nullptr, sheet.get(), &request, &request,
                               &broker, &client,     client};
  links.client.charge(*links.request);
  EXPECT_EQ(links.client.name(), "Orvik");
  EXPECT_EQ(links.sheet->getQuote("IBM"), 98.73F);
  EXPECT_EQ(links.store, nullptr);
  EXPECT_EQ(links.requestBase, &request);
  EXPECT_EQ(links.broker, &broker);
  EXPECT_EQ(links.clientBase, &client);
}

}  // namespace
