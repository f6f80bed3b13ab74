#include "Quandor/StockInfoRequest.h"
