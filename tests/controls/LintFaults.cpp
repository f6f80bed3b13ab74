// SPDX-FileCopyrightText: 2026 The Quandor authors
// SPDX-License-Identifier: MIT
// Planted faults for the linters' controls, never compiled into a program:
// an `else` after a `return`, which clang-tidy reports, and a member never
// read, which cppcheck reports.

namespace {

struct Unread {
  int never;
};

}  // namespace

int sign(int value);
int sign(int value) {
  if (value < 0) {
    return -1;
  } else {
    return 1;
  }
}
