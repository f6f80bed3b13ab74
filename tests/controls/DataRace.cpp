// SPDX-FileCopyrightText: 2026 The Quandor authors
// SPDX-License-Identifier: MIT
// A planted fault for the thread checker's control: two threads write one
// variable with nothing ordering the writes.

#include <thread>

namespace {
int shared = 0;
}  // namespace

int main() {
  std::thread other([] { ++shared; });
  ++shared;
  other.join();
  return 0;
}
