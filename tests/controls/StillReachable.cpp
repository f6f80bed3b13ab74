// SPDX-FileCopyrightText: 2026 The Quandor authors
// SPDX-License-Identifier: MIT
// A planted fault for memcheck's control: one block that is never freed but
// that a global still points to at exit, as a cache left behind would.

#include <memory>

namespace {
int* volatile kept = nullptr;
}  // namespace

int main(int argc, char** /*argv*/) {
  kept = std::make_unique<int[]>(4).release();
  kept[0] = argc;
  return 0;
}
