// SPDX-FileCopyrightText: 2026 The Quandor authors
// SPDX-License-Identifier: MIT
// No fault at all: the program that memcheck's coverage control passes over,
// which the gate must then refuse for leaving it out.

int main() { return 0; }
