#include "Quandor/DBBroker.h"

namespace Quandor {

DBBroker::DBBroker() {
  put("Siemens", 98.23F);
  put("IBM", 98.73F);
  put("Oracle", 58.44F);
  put("Microsoft", 48.13F);
}

}  // namespace Quandor
