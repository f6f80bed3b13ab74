// SPDX-FileCopyrightText: 2026 The Quandor authors
// SPDX-License-Identifier: MIT
#pragma once
// The broker: answers each request with a new quote sheet filled from the
// quote store it owns. As with the standard library, const operations may run
// on one broker from several threads at once; answering is one of them.

#include <memory>

#include "Quandor/DBBroker.h"
#include "Quandor/Export.h"
#include "Quandor/StockInfo.h"         // IWYU pragma: export
#include "Quandor/StockInfoRequest.h"  // IWYU pragma: export

namespace Quandor {
inline namespace QUANDOR_ABI_NAMESPACE {

class QUANDOR_EXPORT Quandor {
 public:
  // A broker whose store holds the seed stocks.
  Quandor() = default;

  // A new sheet holding, for each distinct name of the request, the store's
  // quote (a quiet NaN for a name not stored). The caller owns the sheet, so
  // it is released exactly once; the broker itself never changes.
  [[nodiscard]] std::unique_ptr<StockInfo> collectInfo(
      const StockInfoRequest& request) const;

 private:
  DBBroker db_;
};

}  // namespace QUANDOR_ABI_NAMESPACE
}  // namespace Quandor
