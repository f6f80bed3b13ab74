// The sheet's operations are one-liners kept in the header so that the broker's
// loop over a request can inline them; this unit checks the header stands alone.
#include "Quandor/StockInfo.h"
