// SPDX-FileCopyrightText: 2026 The Quandor authors
// SPDX-License-Identifier: MIT
// A planted fault for the undefined-behaviour checker's control: a signed
// addition that overflows, with an operand the compiler cannot see.

#include <climits>

namespace {
volatile int sink = 0;
}  // namespace

int main(int argc, char** /*argv*/) {
  const int big = INT_MAX;
  sink = big + argc;
  return 0;
}
