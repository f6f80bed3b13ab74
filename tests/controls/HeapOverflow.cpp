// SPDX-FileCopyrightText: 2026 The Quandor authors
// SPDX-License-Identifier: MIT
// A planted fault for the memory checkers' controls: a read one element past
// the end of a heap block, at an index the compiler cannot see.

#include <memory>

namespace {
volatile int sink = 0;
}  // namespace

int main(int argc, char** /*argv*/) {
  const auto block = std::make_unique<int[]>(2);
  sink = block[static_cast<unsigned>(argc) + 1];  // argc is 1: block[2]
  return 0;
}
