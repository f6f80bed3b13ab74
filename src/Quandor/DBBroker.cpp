// SPDX-FileCopyrightText: 2026 The Quandor authors
// SPDX-License-Identifier: MIT
#include "Quandor/DBBroker.h"

#include <array>

namespace Quandor {
inline namespace QUANDOR_ABI_NAMESPACE {

namespace {

struct Seed {
  const char* name;
  float quote;
};

constexpr std::array<Seed, 4> kSeeds{{
    {"Siemens", 98.23F},
    {"IBM", 98.73F},
    {"Oracle", 58.44F},
    {"Microsoft", 48.13F},
}};

}  // namespace

DBBroker::DBBroker() {
  for (const Seed& seed : kSeeds) put(seed.name, seed.quote);
}

}  // namespace QUANDOR_ABI_NAMESPACE
}  // namespace Quandor
