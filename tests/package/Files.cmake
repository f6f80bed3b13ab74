# SPDX-FileCopyrightText: 2026 The Quandor authors
# SPDX-License-Identifier: MIT
# The installed headers are the public ones, those directly in src/Quandor/,
# and none of the library's own; the licence and the changelog are installed
# in the package's own documents folder.
include("${FACTS}")
file(GLOB public RELATIVE "${SOURCE_DIR}/src/Quandor" "${SOURCE_DIR}/src/Quandor/*.h")
set(headers "${PREFIX}/${INCLUDEDIR}/Quandor")
file(GLOB_RECURSE installed RELATIVE "${headers}" "${headers}/*")
if(NOT installed STREQUAL public)
  message(FATAL_ERROR "installed headers in ${headers}: ${installed}; public: ${public}")
endif()
foreach(document IN ITEMS LICENSE CHANGELOG.md)
  if(NOT EXISTS "${PREFIX}/${DOCDIR}/${document}")
    message(FATAL_ERROR "no ${document} installed in ${PREFIX}/${DOCDIR}")
  endif()
endforeach()
