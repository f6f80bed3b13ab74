// SPDX-FileCopyrightText: 2026 The Quandor authors
// SPDX-License-Identifier: MIT
#include "Quandor/Quandor.h"

#include <cstdint>
#include <string>

namespace Quandor {
// Answers a request by copying the store's quote for each listed name into a fresh sheet, which
// passes to the caller.
inline namespace QUANDOR_ABI_NAMESPACE {

std::unique_ptr<StockInfo> Quandor::collectInfo(
    const StockInfoRequest& request) const {
  const std::string* const stocks = request.getStocks();
  auto sheet = std::make_unique<StockInfo>();
  for (std::uint32_t i = 0; i < request.num(); ++i) {
    // A repeated name just overwrites its entry with the same quote.
    sheet->addQuote(stocks[i], db_.get(stocks[i]));
  }
  return sheet;
}

}  // namespace QUANDOR_ABI_NAMESPACE
}  // namespace Quandor
