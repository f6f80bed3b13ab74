// SPDX-FileCopyrightText: 2026 The Quandor authors
// SPDX-License-Identifier: MIT
#pragma once
// Declares every class of the library without defining one, as <iosfwd> does
// for the streams: the way to name them in a header that only needs pointers
// and references. The classes live in an inline namespace, so a hand-written
// `namespace Quandor { class Client; }` declares other classes.

#include "Quandor/Export.h"

namespace Quandor {
inline namespace QUANDOR_ABI_NAMESPACE {

class DBBroker;
class StockInfo;
class StockInfoRequest_Base;
class StockInfoRequest;
class Quandor;
class Client_Base;
class Client;

}  // namespace QUANDOR_ABI_NAMESPACE
}  // namespace Quandor
