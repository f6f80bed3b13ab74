// SPDX-FileCopyrightText: 2026 The Quandor authors
// SPDX-License-Identifier: MIT
// Copies 16 bytes into the field of the other unit: an overflow that only
// link-time optimisation sees, and warns of at the link.
#include <cstring>

extern char plantedField[];

int main(int argc, char** argv) {
  std::strncpy(plantedField, argc > 0 ? argv[0] : "", 16);
  return plantedField[0] == 'x' ? 1 : 0;
}
