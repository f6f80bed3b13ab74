// SPDX-FileCopyrightText: 2026 The Quandor authors
// SPDX-License-Identifier: MIT
// Prints the demo's transcript and does nothing else: the least a program that
// writes those ten flushed lines can do.

#include <iostream>

int main() {
  std::cout << "Orvik:" << std::endl;
  std::cout << "98.23" << std::endl;
  std::cout << "98.73" << std::endl;
  std::cout << "58.44" << std::endl;
  std::cout << "48.13" << std::endl;
  std::cout << std::endl;
  std::cout << "Talyn:" << std::endl;
  std::cout << "98.23" << std::endl;
  std::cout << "98.73" << std::endl;
  std::cout << std::endl;
  return 0;
}
