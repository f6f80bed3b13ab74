#pragma once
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
