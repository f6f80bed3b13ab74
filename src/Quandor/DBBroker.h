#pragma once
// The broker's store of current quotes by stock name; it stands in for a
// database and seeds itself with four stocks when constructed.

#include <string>

#include "Quandor/QuoteMap.h"

namespace Quandor {

class DBBroker : public QuoteMap {
 public:
  // Holds exactly the seed stocks: Siemens, IBM, Oracle and Microsoft.
  DBBroker();

  // Stores `value` as the quote of `name`, adding the name or overwriting it.
  void put(const std::string& name, float value) { (*this)[name] = value; }

  // The stored quote of `name`; a quiet NaN when the name is not stored, and
  // then nothing is inserted.
  float get(const std::string& name) const { return findQuote(*this, name); }
};

}  // namespace Quandor
