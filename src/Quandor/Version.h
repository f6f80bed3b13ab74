// SPDX-FileCopyrightText: 2026 The Quandor authors
// SPDX-License-Identifier: MIT
#pragma once
// The version of the Quandor headers in use, for checks at compile time. These
// three numbers and the pre-release flag are the version: the build reads it
// from here.

#define QUANDOR_VERSION_MAJOR 0
#define QUANDOR_VERSION_MINOR 3
#define QUANDOR_VERSION_PATCH 0
// 1 in the tree between two releases, which is a pre-release of the version
// above, "<version>-dev": its interface may still change, so its inline
// namespace, SONAME and archive are its own, and nothing built from it links
// with the release's objects. 0 in a release.
#define QUANDOR_VERSION_PRERELEASE 1

#define QUANDOR_INTERNAL_STRING(x) QUANDOR_INTERNAL_STRING_(x)
#define QUANDOR_INTERNAL_STRING_(x) #x

#if QUANDOR_VERSION_PRERELEASE
#define QUANDOR_INTERNAL_PRERELEASE "-dev"
#else
#define QUANDOR_INTERNAL_PRERELEASE ""
#endif

// The version as text, "major.minor.patch", with "-dev" after it in a
// pre-release.
// clang-format off
#define QUANDOR_VERSION                              \
  QUANDOR_INTERNAL_STRING(QUANDOR_VERSION_MAJOR) "." \
  QUANDOR_INTERNAL_STRING(QUANDOR_VERSION_MINOR) "." \
  QUANDOR_INTERNAL_STRING(QUANDOR_VERSION_PATCH)     \
  QUANDOR_INTERNAL_PRERELEASE
// clang-format on
