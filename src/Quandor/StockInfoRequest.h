#pragma once
// A request for the quotes of a caller's list of stocks.

#include <cstdint>
#include <string>

namespace Quandor {

// Which stocks are asked for: a link to the caller's list and its length. The
// list is never copied or owned, so it must outlive the request.
class StockInfoRequest_Base {
 public:
  // Refers to the `count` names starting at `stocks`.
  StockInfoRequest_Base(std::string* stocks, std::uint32_t count)
      : stocks_(stocks), count_(count) {}

  // The first name of the caller's list.
  std::string* getStocks() const { return stocks_; }

  // How many names the list holds.
  std::uint32_t num() const { return count_; }

 private:
  std::string* stocks_;
  std::uint32_t count_;
};

// The request the broker answers.
class StockInfoRequest : public StockInfoRequest_Base {
 public:
  // Refers to the `count` names starting at `stocks`.
  StockInfoRequest(std::string* stocks, std::uint32_t count)
      : StockInfoRequest_Base(stocks, count) {}
};

}  // namespace Quandor
