// SPDX-FileCopyrightText: 2026 The Quandor authors
// SPDX-License-Identifier: MIT
// A planted fault for the memory checkers' controls: one block that is never
// freed and that nothing points to at exit.

#include <memory>

namespace {
int* volatile sink = nullptr;
}  // namespace

int main(int argc, char** /*argv*/) {
  sink = std::make_unique<int[]>(4).release();
  sink[0] = argc;
  sink = nullptr;
  return 0;
}
