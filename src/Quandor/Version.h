// SPDX-FileCopyrightText: 2026 The Quandor authors
// SPDX-License-Identifier: MIT
#pragma once
// The version of the Quandor headers in use, for checks at compile time. These
// three numbers are the release's version: the build reads it from here.

#define QUANDOR_VERSION_MAJOR 0
#define QUANDOR_VERSION_MINOR 2
#define QUANDOR_VERSION_PATCH 0

#define QUANDOR_INTERNAL_STRING(x) QUANDOR_INTERNAL_STRING_(x)
#define QUANDOR_INTERNAL_STRING_(x) #x

// The version as text, "major.minor.patch".
// clang-format off
#define QUANDOR_VERSION                              \
  QUANDOR_INTERNAL_STRING(QUANDOR_VERSION_MAJOR) "." \
  QUANDOR_INTERNAL_STRING(QUANDOR_VERSION_MINOR) "." \
  QUANDOR_INTERNAL_STRING(QUANDOR_VERSION_PATCH)
// clang-format on
