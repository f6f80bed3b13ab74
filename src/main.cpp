// The demonstration: one broker, two clients, one request each.

#include <array>
#include <string>

#include "Quandor/Client.h"
#include "Quandor/Quandor.h"

int main() {
  Quandor::Quandor broker;

  Quandor::Client orvik("Orvik", &broker);
  std::array<std::string, 4> orvikStocks{"Siemens", "IBM", "Oracle",
                                         "Microsoft"};
  orvik.run(orvikStocks.data(), orvikStocks.size());

  Quandor::Client talyn("Talyn", &broker);
  std::array<std::string, 2> talynStocks{"Siemens", "IBM"};
  talyn.run(talynStocks.data(), talynStocks.size());

  return 0;
}
