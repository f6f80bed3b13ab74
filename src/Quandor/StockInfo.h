// SPDX-FileCopyrightText: 2026 The Quandor authors
// SPDX-License-Identifier: MIT
#pragma once
// The quote sheet that answers one request: the quote of each requested stock.

#include <cstddef>
#include <string>

#include "Quandor/Export.h"
#include "Quandor/QuoteMap.h"

namespace Quandor {
inline namespace QUANDOR_ABI_NAMESPACE {

class QUANDOR_EXPORT StockInfo {
 public:
  // Stores `value` as the quote of `name`, adding the name or overwriting it.
  void addQuote(const std::string& name, float value) { quotes_[name] = value; }

  // The quote of `name` on the sheet; a quiet NaN when the name is not on it,
  // and then nothing is inserted.
  float getQuote(const std::string& name) const {
    return internal::findQuote(quotes_, name);
  }

  // The number of distinct names on the sheet.
  std::size_t size() const { return quotes_.size(); }

  // Every quote on the sheet, in name order.
  const QuoteMap& quotes() const { return quotes_; }

 private:
  QuoteMap quotes_;
};

}  // namespace QUANDOR_ABI_NAMESPACE
}  // namespace Quandor
