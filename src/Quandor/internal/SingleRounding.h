// SPDX-FileCopyrightText: 2026 The Quandor authors
// SPDX-License-Identifier: MIT
#pragma once
// Money is single precision with every operation rounded on its own; this is
// what holds each step to that, whatever flags the code is compiled with.

#include "Quandor/Export.h"

namespace Quandor {
inline namespace QUANDOR_ABI_NAMESPACE {
namespace internal {

// `value` rounded to a float, kept apart from the expressions around it.
// Passing through a volatile float is a real store of 32 bits, so excess
// precision (x87), a fused multiply-add (-ffp-contract, link-time inlining)
// and fast-math reassociation cannot reach across it.
inline float roundedToFloat(float value) {
  volatile float rounded = value;
  return rounded;
}

}  // namespace internal
}  // namespace QUANDOR_ABI_NAMESPACE
}  // namespace Quandor
