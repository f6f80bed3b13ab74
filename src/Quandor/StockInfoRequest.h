// SPDX-FileCopyrightText: 2026 The Quandor authors
// SPDX-License-Identifier: MIT
#pragma once
// A request for the quotes of a caller's list of stocks, and what it costs.

#include <cstdint>
#include <string>

#include "Quandor/Export.h"

namespace Quandor {
inline namespace QUANDOR_ABI_NAMESPACE {

// Which stocks are asked for: a link to the caller's list and its length, a
// std::uint32_t. The list is never copied or owned, so it must outlive the
// request.
class QUANDOR_EXPORT StockInfoRequest_Base {
 public:
  // Refers to the `count` names starting at `stocks`.
  StockInfoRequest_Base(const std::string* stocks, std::uint32_t count)
      : stocks_(stocks), count_(count) {}

  // The first name of the caller's list, which the request only reads.
  const std::string* getStocks() const { return stocks_; }

  // How many names of the list the request asks for.
  std::uint32_t num() const { return count_; }

 private:
  const std::string* stocks_;
  std::uint32_t count_;
};

// The request the broker answers. Its price depends on the count alone and is
// computed in single precision, each operation rounded once to the nearest
// float, ties to even: the bits are the same under any compiler, flags or
// machine, with no flag on the library and none asked of its user. That is in
// the default rounding mode, to nearest, in which every program starts; after
// std::fesetround sets another, each operation is rounded once in that mode.
class QUANDOR_EXPORT StockInfoRequest : public StockInfoRequest_Base {
 public:
  static constexpr float kBaseFee = 5.0F;
  static constexpr float kRatePerStock = 0.2F;
  static constexpr float kTaxRate = 0.1F;

  // A request for the list, as StockInfoRequest_Base above.
  StockInfoRequest(const std::string* stocks, std::uint32_t count)
      : StockInfoRequest_Base(stocks, count) {}

  // The base fee plus the rate for each requested stock: 5 + 0.2 x count, the
  // count first rounded to a float.
  float basicPrice() const;

  // The tax on the basic price: basicPrice() x 0.1.
  float tax() const;

  // The basic price with its tax added: what a client is charged.
  float price() const;
};

}  // namespace QUANDOR_ABI_NAMESPACE
}  // namespace Quandor
