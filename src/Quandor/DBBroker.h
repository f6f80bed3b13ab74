// SPDX-FileCopyrightText: 2026 The Quandor authors
// SPDX-License-Identifier: MIT
#pragma once
// The broker's store of current quotes by stock name; it stands in for a
// database and seeds itself with four stocks when constructed.

#include <string>

#include "Quandor/Export.h"
#include "Quandor/QuoteMap.h"

namespace Quandor {
inline namespace QUANDOR_ABI_NAMESPACE {

// The quote map is a private base: the map's own operations would let a caller
// write through `db["oracle"]` and so store a quote of 0, which is the very
// thing a lookup of an absent name avoids. Callers store through `put` and read
// through `get`, `size`, `count` and `quotes`.
class QUANDOR_EXPORT DBBroker : private QuoteMap {
 public:
  // Holds exactly the seed stocks: Siemens, IBM, Oracle and Microsoft.
  DBBroker();

  // Stores `value` as the quote of `name`, adding the name or overwriting it.
  void put(const std::string& name, float value) { (*this)[name] = value; }

  // The stored quote of `name`; a quiet NaN when the name is not stored, and
  // then nothing is inserted.
  float get(const std::string& name) const {
    return internal::findQuote(*this, name);
  }

  // Whether `name` is stored (1 or 0), and the number of stored names.
  using QuoteMap::count;
  using QuoteMap::size;

  // Every stored quote, in name order, read-only.
  const QuoteMap& quotes() const { return *this; }
};

}  // namespace QUANDOR_ABI_NAMESPACE
}  // namespace Quandor
