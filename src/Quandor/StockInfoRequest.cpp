#include "Quandor/StockInfoRequest.h"

namespace Quandor {

float StockInfoRequest::basicPrice() const {
  const float perStock = kRatePerStock * static_cast<float>(num());
  return kBaseFee + perStock;
}

float StockInfoRequest::tax() const { return basicPrice() * kTaxRate; }

float StockInfoRequest::price() const { return basicPrice() + tax(); }

}  // namespace Quandor
