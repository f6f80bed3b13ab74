// SPDX-FileCopyrightText: 2026 The Quandor authors
// SPDX-License-Identifier: MIT
// The sheet's operations are one-liners in the header, where the broker's loop
// inlines them; this unit proves the header stands alone.
#include "Quandor/StockInfo.h"
