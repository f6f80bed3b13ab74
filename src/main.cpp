// SPDX-FileCopyrightText: 2026 The Quandor authors
// SPDX-License-Identifier: MIT
// The demonstration: one broker, two clients, one request each. A transcript
// that cannot be written (a full disk, or a pipe whose reader has gone where
// SIGPIPE is ignored) is reported on standard error, with exit status 1, as
// the standard tools report it; SIGPIPE itself is left to end the program.

#include <array>
#include <cerrno>
#include <cstring>
#include <iostream>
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

  // Every line was flushed, so a failed write has set the stream's state by
  // now; errno still tells why.
  if (!std::cout) {
    const int error = errno;
    std::cerr << "quandor-demo: write error"
              << (error != 0 ? std::string(": ") + std::strerror(error) : "")
              << '\n';
    return 1;
  }
  return 0;
}
