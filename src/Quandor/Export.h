// SPDX-FileCopyrightText: 2026 The Quandor authors
// SPDX-License-Identifier: MIT
#pragma once
// How the library's binary interface is marked: what a shared library exports,
// and the namespace that every name of the library is declared in.

#include <cstddef>  // for the standard library's own macros, tested below

#include "Quandor/Version.h"

// QUANDOR_EXPORT marks the classes a shared library exports and its users
// import. A static library, which a plain build of the sources makes, needs no
// macro; a shared one is compiled with QUANDOR_LIB_EXPORT and used with
// QUANDOR_SHARED, which the CMake target and the pkg-config file both set.
#if defined(QUANDOR_LIB_EXPORT) || defined(QUANDOR_SHARED)
#if defined(_WIN32) || defined(__CYGWIN__)
#ifdef QUANDOR_LIB_EXPORT
#define QUANDOR_EXPORT __declspec(dllexport)
#else
#define QUANDOR_EXPORT __declspec(dllimport)
#endif
#elif defined(__GNUC__)
#define QUANDOR_EXPORT __attribute__((visibility("default")))
#endif
#endif
#ifndef QUANDOR_EXPORT
#define QUANDOR_EXPORT
#endif

// The library's inline namespace, such as Quandor::v0_<minor>_libstdcxx: named
// for the release whose interface it is (the minor release before 1.0, the
// major one after; a pre-release's has _dev after it) and the standard library
// it is compiled against, with the string of libstdc++'s old ABI
// (_GLIBCXX_USE_CXX11_ABI=0) and libstdc++'s debug mode (_GLIBCXX_DEBUG, whose
// containers are laid out differently) each a library of its own. Code compiled
// against other headers, or against another standard library, whose maps and
// strings are laid out differently, then fails to link, naming the namespace it
// wants, instead of running on the other's objects. Callers still write
// Quandor::Client.
#if defined(_LIBCPP_VERSION)
#define QUANDOR_INTERNAL_STDLIB libcxx
#elif defined(__GLIBCXX__) && _GLIBCXX_USE_CXX11_ABI && defined(_GLIBCXX_DEBUG)
#define QUANDOR_INTERNAL_STDLIB libstdcxx_debug
#elif defined(__GLIBCXX__) && _GLIBCXX_USE_CXX11_ABI
#define QUANDOR_INTERNAL_STDLIB libstdcxx
#elif defined(__GLIBCXX__) && defined(_GLIBCXX_DEBUG)
#define QUANDOR_INTERNAL_STDLIB libstdcxx_cow_debug
#elif defined(__GLIBCXX__)
#define QUANDOR_INTERNAL_STDLIB libstdcxx_cow  // the pre-C++11 string
#elif defined(_MSVC_STL_VERSION)
#define QUANDOR_INTERNAL_STDLIB msvcstl
#else
#define QUANDOR_INTERNAL_STDLIB stdlib
#endif

#define QUANDOR_INTERNAL_PASTE(release, stdlib) v##release##_##stdlib
#define QUANDOR_INTERNAL_NAME(release, stdlib) \
  QUANDOR_INTERNAL_PASTE(release, stdlib)
#define QUANDOR_INTERNAL_PASTE_MINOR(minor) 0_##minor
#define QUANDOR_INTERNAL_MINOR(minor) QUANDOR_INTERNAL_PASTE_MINOR(minor)
#define QUANDOR_INTERNAL_PASTE_DEV(release) release##_dev
#define QUANDOR_INTERNAL_DEV(release) QUANDOR_INTERNAL_PASTE_DEV(release)
#if QUANDOR_VERSION_MAJOR == 0
#define QUANDOR_INTERNAL_INTERFACE QUANDOR_INTERNAL_MINOR(QUANDOR_VERSION_MINOR)
#else
#define QUANDOR_INTERNAL_INTERFACE QUANDOR_VERSION_MAJOR
#endif
// A pre-release is an interface of its own: v0_<minor>_dev_<stdlib>.
#if QUANDOR_VERSION_PRERELEASE
#define QUANDOR_INTERNAL_RELEASE \
  QUANDOR_INTERNAL_DEV(QUANDOR_INTERNAL_INTERFACE)
#else
#define QUANDOR_INTERNAL_RELEASE QUANDOR_INTERNAL_INTERFACE
#endif
#define QUANDOR_ABI_NAMESPACE \
  QUANDOR_INTERNAL_NAME(QUANDOR_INTERNAL_RELEASE, QUANDOR_INTERNAL_STDLIB)
