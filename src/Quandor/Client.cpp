#include "Quandor/Client.h"

#include <iostream>

#include "Quandor/Quandor.h"
#include "Quandor/StockInfoRequest.h"

namespace Quandor {

void Client_Base::run(std::string* stocks, std::uint32_t count) const {
  run(stocks, count, std::cout);
}

void Client_Base::run(std::string* stocks, std::uint32_t count,
                      std::ostream& out) const {
  const StockInfoRequest request(stocks, count);
  const auto sheet = broker_->collectInfo(request);
  out << name_ << ':' << std::endl;
  for (std::uint32_t i = 0; i < count; ++i) {
    out << sheet->getQuote(stocks[i]) << std::endl;
  }
  out << std::endl;
}

void Client::charge(const StockInfoRequest& request) {
  balance_ -= request.price();
}

}  // namespace Quandor
