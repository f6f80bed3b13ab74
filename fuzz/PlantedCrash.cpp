// SPDX-FileCopyrightText: 2026 The Quandor authors
// SPDX-License-Identifier: MIT
// The fuzzer's control (fuzz.control-planted-crash): a fuzz target with a
// planted heap overflow behind a three-byte key, which the fuzzer must find,
// report and save as a crash.

#include <cstddef>
#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  if (size >= 3 && data[0] == 'Q' && data[1] == 'D' && data[2] == 'X') {
    const std::vector<std::uint8_t> copy(data, data + size);
    return copy[size];  // one past the end
  }
  return 0;
}
