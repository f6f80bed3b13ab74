#pragma once
// The quote map shared by the store and the quote sheet: stock name to quote,
// ordered byte by byte, so names are case-sensitive.

#include <limits>
#include <map>
#include <string>

namespace Quandor {

using QuoteMap = std::map<std::string, float>;

// "No quote": what a lookup of an absent name gives. A quote of 0 would read as
// a real price.
inline constexpr float kNoQuote = std::numeric_limits<float>::quiet_NaN();

// The quote stored under `name`, or kNoQuote; never inserts.
inline float findQuote(const QuoteMap& quotes, const std::string& name) {
  const auto it = quotes.find(name);
  return it == quotes.end() ? kNoQuote : it->second;
}

}  // namespace Quandor
