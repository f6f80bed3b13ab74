// SPDX-FileCopyrightText: 2026 The Quandor authors
// SPDX-License-Identifier: MIT
#include "Quandor/Client.h"

#include <iostream>
#include <stdexcept>
#include <string_view>

#include "Quandor/Quandor.h"
#include "Quandor/StockInfoRequest.h"
#include "Quandor/internal/QuoteText.h"
#include "Quandor/internal/SingleRounding.h"

namespace Quandor {
inline namespace QUANDOR_ABI_NAMESPACE {

namespace {

// One line as one unformatted write, so that the stream's format and locale
// never apply and a stream shared between threads gets it whole.
void writeLine(std::ostream& out, std::string_view line) {
  out.write(line.data(), static_cast<std::streamsize>(line.size()));
  out.flush();
}

}  // namespace

void Client_Base::run(const std::string* stocks, std::uint32_t count) const {
  run(stocks, count, std::cout);
}

void Client_Base::run(const std::string* stocks, std::uint32_t count,
                      std::ostream& out) const {
  if (broker_ == nullptr) {
    throw std::invalid_argument("Quandor::Client::run: the broker is null");
  }
  const StockInfoRequest request(stocks, count);
  const auto sheet = broker_->collectInfo(request);
  std::string nameLine;
  nameLine.reserve(name_.size() + 2);
  nameLine.append(name_).append(":\n");
  writeLine(out, nameLine);
  internal::QuoteTextBuffer text{};
  for (std::uint32_t i = 0; i < count; ++i) {
    const std::string_view quote =
        internal::quoteText(sheet->getQuote(stocks[i]), text);
    // The text never fills the buffer, which leaves room for the line end.
    text.at(quote.size()) = '\n';
    writeLine(out, {text.data(), quote.size() + 1});
  }
  writeLine(out, "\n");
}

void Client::charge(const StockInfoRequest& request) {
  balance_ = internal::roundedToFloat(balance_ - request.price());
}

}  // namespace QUANDOR_ABI_NAMESPACE
}  // namespace Quandor
