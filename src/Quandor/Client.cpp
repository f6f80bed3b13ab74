#include "Quandor/Client.h"

#include <ios>
#include <iostream>
#include <ostream>

#include "Quandor/Quandor.h"
#include "Quandor/SingleRounding.h"
#include "Quandor/StockInfoRequest.h"

namespace Quandor {

namespace {

// Puts `out` in the default floating-point format for its life, then gives the
// caller back the format it had: quotes always print the same way, and the
// caller's later output is not changed by a run.
class DefaultFloatFormat {
 public:
  explicit DefaultFloatFormat(std::ostream& out)
      : out_(out), flags_(out.flags()), precision_(out.precision()) {
    out.unsetf(std::ios_base::floatfield | std::ios_base::showpoint |
               std::ios_base::showpos | std::ios_base::uppercase);
    out.precision(kDefaultPrecision);
  }
  ~DefaultFloatFormat() {
    out_.flags(flags_);
    out_.precision(precision_);
  }
  DefaultFloatFormat(const DefaultFloatFormat&) = delete;
  DefaultFloatFormat& operator=(const DefaultFloatFormat&) = delete;
  DefaultFloatFormat(DefaultFloatFormat&&) = delete;
  DefaultFloatFormat& operator=(DefaultFloatFormat&&) = delete;

 private:
  static constexpr std::streamsize kDefaultPrecision = 6;
  std::ostream& out_;
  std::ios_base::fmtflags flags_;
  std::streamsize precision_;
};

}  // namespace

void Client_Base::run(std::string* stocks, std::uint32_t count) const {
  run(stocks, count, std::cout);
}

void Client_Base::run(std::string* stocks, std::uint32_t count,
                      std::ostream& out) const {
  const StockInfoRequest request(stocks, count);
  const auto sheet = broker_->collectInfo(request);
  const DefaultFloatFormat format(out);
  out << name_ << ':' << std::endl;
  for (std::uint32_t i = 0; i < count; ++i) {
    out << sheet->getQuote(stocks[i]) << std::endl;
  }
  out << std::endl;
}

void Client::charge(const StockInfoRequest& request) {
  balance_ = roundedToFloat(balance_ - request.price());
}

}  // namespace Quandor
