// SPDX-FileCopyrightText: 2026 The Quandor authors
// SPDX-License-Identifier: MIT
// Drops the sheet collectInfo returns, which a build with warnings as errors
// refuses; with KEEP defined, keeps it, which builds.

#include <string>

#include "Quandor/Quandor.h"

int main() {
  const Quandor::Quandor broker;
  const std::string stocks[] = {"IBM"};
#ifdef KEEP
  const auto sheet = broker.collectInfo(Quandor::StockInfoRequest(stocks, 1));
  return sheet->size() == 1 ? 0 : 1;
#else
  broker.collectInfo(Quandor::StockInfoRequest(stocks, 1));
  return 0;
#endif
}
