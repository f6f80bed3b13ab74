// SPDX-FileCopyrightText: 2026 The Quandor authors
// SPDX-License-Identifier: MIT
#pragma once
// A stream buffer that drops what it is given, and so never allocates: what a
// measurement of printing writes to.

#include <ios>
#include <streambuf>

class DiscardBuffer : public std::streambuf {
 protected:
  int_type overflow(int_type c) override { return c; }
  std::streamsize xsputn(const char_type* /*s*/, std::streamsize n) override {
    return n;
  }
};
