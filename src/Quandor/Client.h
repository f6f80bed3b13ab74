// SPDX-FileCopyrightText: 2026 The Quandor authors
// SPDX-License-Identifier: MIT
#pragma once
// A named client bound to one broker: it puts requests to the broker, prints
// the quotes it gets back, and keeps an account that requests are charged to.
// Const operations, `run` among them, may run on one client from several
// threads at once; `charge` may not run beside any other call on that client.

#include <cstdint>
#include <iosfwd>
#include <string>
#include <utility>

#include "Quandor/Export.h"
#include "Quandor/Fwd.h"

namespace Quandor {
inline namespace QUANDOR_ABI_NAMESPACE {

class QUANDOR_EXPORT Client_Base {
 public:
  // Keeps its own copy of `name`. The broker is not owned and must outlive the
  // client. It may be null for a client that is only charged, as charging
  // never asks the broker; `run` refuses such a client.
  Client_Base(std::string name, const Quandor* broker)
      : name_(std::move(name)), broker_(broker) {}

  // A copy of the name as given at construction, so that it outlives a
  // temporary client.
  std::string name() const { return name_; }

  // Puts one request for the `count` names starting at `stocks` to the broker
  // and writes to standard output the line "<name>:", the quote of each listed
  // name in list order, one per line, and an empty line, flushing every line.
  // A quote reads as in the default floating-point format of the classic
  // locale: widened to double, six significant digits, trailing zeros and
  // point dropped, an exponent only below 1e-04 or from 1e+06; a NaN reads
  // "nan", or "-nan" with its sign bit set, so "nan" for a name not stored.
  // That holds whatever the stream's flags, precision, width, fill or locale,
  // and whatever the program's global or C locale: each line is unformatted
  // output, written in one piece, so the stream's state is neither read nor
  // changed. A write that fails sets the stream's badbit, which `run` leaves
  // for the caller to read: nothing more is written to a failed stream, and
  // nothing is thrown unless the stream's exceptions ask for it. Runs onto
  // standard output from several threads at once are safe while the standard
  // streams are synchronised with stdio, the default, and their lines may
  // interleave but each is whole; after std::ios_base::sync_with_stdio(false),
  // std::cout is shared between threads as any other stream is, which is not
  // at all. A client made with a null broker has no one to ask: `run` then
  // throws std::invalid_argument and writes nothing.
  void run(const std::string* stocks, std::uint32_t count) const;

  // As above, writing to `out` instead of standard output.
  void run(const std::string* stocks, std::uint32_t count,
           std::ostream& out) const;

 private:
  std::string name_;
  const Quandor* broker_;
};

class QUANDOR_EXPORT Client : public Client_Base {
 public:
  // A client whose account starts at a balance of 0.
  Client(std::string name, const Quandor* broker)
      : Client_Base(std::move(name), broker) {}

  // The account's balance: 0, less every price charged so far. It is a float:
  // past 2^17 (131,072) in magnitude it no longer resolves a cent.
  float balance() const { return balance_; }

  // Takes the price of `request` from the balance, the difference rounded once
  // to single precision whatever flags the code is built with. The request is
  // only priced: it is not run and the broker is not asked.
  void charge(const StockInfoRequest& request);

 private:
  float balance_ = 0.0F;
};

}  // namespace QUANDOR_ABI_NAMESPACE
}  // namespace Quandor
