// SPDX-FileCopyrightText: 2026 The Quandor authors
// SPDX-License-Identifier: MIT
#include "Quandor/StockInfoRequest.h"

#include "Quandor/internal/SingleRounding.h"

namespace Quandor {
// Prices a request as fee, then tax, then total, passing each operation's result through
// roundedToFloat before the next one uses it.
inline namespace QUANDOR_ABI_NAMESPACE {

using internal::roundedToFloat;

float StockInfoRequest::basicPrice() const {
  const float count = roundedToFloat(static_cast<float>(num()));
  const float perStock = roundedToFloat(kRatePerStock * count);
  return roundedToFloat(kBaseFee + perStock);
}

float StockInfoRequest::tax() const {
  return roundedToFloat(basicPrice() * kTaxRate);
}

// For 4 names: 5 + 0.8 = 5.8 basic, 0.58 tax, about 6.38 in all.
float StockInfoRequest::price() const {
  const float basic = basicPrice();
  return roundedToFloat(basic + tax());
}

}  // namespace QUANDOR_ABI_NAMESPACE
}  // namespace Quandor
