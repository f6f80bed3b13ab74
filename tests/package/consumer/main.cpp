// SPDX-FileCopyrightText: 2026 The Quandor authors
// SPDX-License-Identifier: MIT
// Says which version it is built with, asks a broker for two quotes, prints
// them through a client and charges it.

#include <iostream>
#include <string>

#include "Quandor/Client.h"
#include "Quandor/Quandor.h"
#include "Quandor/StockInfoRequest.h"
#include "Quandor/Version.h"

static_assert(QUANDOR_VERSION_MAJOR >= 0 && QUANDOR_VERSION_MINOR >= 0 &&
                  QUANDOR_VERSION_PATCH >= 0,
              "the version is three numbers");

int main() {
  std::cout << "Quandor " << QUANDOR_VERSION << " (" << QUANDOR_VERSION_MAJOR
            << '.' << QUANDOR_VERSION_MINOR << '.' << QUANDOR_VERSION_PATCH
            << ")\n";
  Quandor::Quandor broker;
  std::string stocks[] = {"Oracle", "IBM"};
  const auto sheet = broker.collectInfo(Quandor::StockInfoRequest(stocks, 2));
  std::cout << sheet->size() << " quotes, IBM at " << sheet->getQuote("IBM")
            << '\n';

  Quandor::Client client("Consumer", &broker);
  client.run(stocks, 2);
  client.charge(Quandor::StockInfoRequest(stocks, 2));
  std::cout << "balance " << client.balance() << std::endl;
  return 0;
}
