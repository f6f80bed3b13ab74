# The Quandor package: defines the imported target Quandor::quandor.
include("${CMAKE_CURRENT_LIST_DIR}/QuandorTargets.cmake")
