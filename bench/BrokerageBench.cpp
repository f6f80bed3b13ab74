// SPDX-FileCopyrightText: 2026 The Quandor authors
// SPDX-License-Identifier: MIT
// The broker's work beside the bare work it stands for, so that the cost of
// the design shows as a ratio measured in one run.

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "DiscardBuffer.h"
#include "Quandor/Client.h"
#include "Quandor/DBBroker.h"
#include "Quandor/Quandor.h"
#include "Quandor/StockInfoRequest.h"

namespace {

const std::array<std::string, 4> kSeedNames{"Siemens", "IBM", "Oracle",
                                            "Microsoft"};

// Request lengths: the demo's own, and two long enough to read per name.
void listLengths(benchmark::internal::Benchmark* bench) {
  constexpr std::array<std::int64_t, 3> kLengths{4, 1024, 65536};
  for (const std::int64_t length : kLengths) bench->Arg(length);
}

std::vector<std::string> cycledSeeds(std::int64_t count) {
  std::vector<std::string> names(static_cast<std::size_t>(count));
  for (std::size_t i = 0; i < names.size(); ++i) {
    names[i] = kSeedNames.at(i % kSeedNames.size());
  }
  return names;
}

void BM_CollectInfo(benchmark::State& state) {
  std::vector<std::string> names = cycledSeeds(state.range(0));
  const Quandor::Quandor broker;
  const Quandor::StockInfoRequest request(
      names.data(), static_cast<std::uint32_t>(names.size()));
  for (auto _ : state) {
    auto sheet = broker.collectInfo(request);
    benchmark::DoNotOptimize(sheet.get());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_CollectInfo)->Apply(listLengths);

// Per name one lookup in a four-entry map and one store into a fresh map,
// the map created on the heap: what collectInfo must cost at the least.
void BM_BareWork(benchmark::State& state) {
  const std::vector<std::string> names = cycledSeeds(state.range(0));
  const std::map<std::string, float> store{{"Siemens", 98.23F},
                                           {"IBM", 98.73F},
                                           {"Oracle", 58.44F},
                                           {"Microsoft", 48.13F}};
  for (auto _ : state) {
    auto sheet = std::make_unique<std::map<std::string, float>>();
    for (const std::string& name : names) {
      (*sheet)[name] = store.find(name)->second;
    }
    benchmark::DoNotOptimize(sheet.get());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_BareWork)->Apply(listLengths);

// The loop over `state` changes it, which cppcheck does not see.
// cppcheck-suppress constParameterCallback
void BM_DBBrokerConstruction(benchmark::State& state) {
  for (auto _ : state) {
    Quandor::DBBroker db;
    benchmark::DoNotOptimize(&db);
  }
}
BENCHMARK(BM_DBBrokerConstruction);

void BM_ClientRun(benchmark::State& state) {
  std::array<std::string, 4> names = kSeedNames;
  Quandor::Quandor broker;
  const Quandor::Client client("Orvik", &broker);
  DiscardBuffer discard;
  std::ostream out(&discard);
  for (auto _ : state) {
    client.run(names.data(), static_cast<std::uint32_t>(names.size()), out);
  }
}
BENCHMARK(BM_ClientRun);

}  // namespace
