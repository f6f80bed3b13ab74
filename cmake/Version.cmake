# What the version promises. Before 1.0 each minor release may break the
# interface, so the minor version is part of the SONAME (libquandor.so.0.1)
# and of what the package calls compatible (0.1.x only); from 1.0 on, the major
# version alone. The generated Quandor/Version.h gives the version to code.

if(PROJECT_VERSION_MAJOR EQUAL 0)
  set(QUANDOR_SOVERSION "0.${PROJECT_VERSION_MINOR}")
  set(QUANDOR_COMPATIBILITY SameMinorVersion)
else()
  set(QUANDOR_SOVERSION "${PROJECT_VERSION_MAJOR}")
  set(QUANDOR_COMPATIBILITY SameMajorVersion)
endif()

# Generated headers, beside the sources' own when the project is built and in
# the same folder when installed.
set(QUANDOR_GENERATED_INCLUDE_DIR "${PROJECT_BINARY_DIR}/include")
configure_file("${CMAKE_CURRENT_LIST_DIR}/Version.h.in"
               "${QUANDOR_GENERATED_INCLUDE_DIR}/Quandor/Version.h" @ONLY)
