# Installs the demo (component Quandor_Runtime) and the library with its headers
# and CMake package (Quandor_Development), so that another project writes
# find_package(Quandor CONFIG REQUIRED) and links Quandor::quandor. Every path
# in the package is relative to it, so the prefix can be moved.

include(CMakePackageConfigHelpers)

set(QUANDOR_PACKAGE_DIR "${CMAKE_INSTALL_LIBDIR}/cmake/Quandor"
    CACHE STRING "Where the CMake package is installed, under the prefix")
mark_as_advanced(QUANDOR_PACKAGE_DIR)

install(
  TARGETS quandor
  EXPORT QuandorTargets
  RUNTIME COMPONENT Quandor_Runtime
  LIBRARY COMPONENT Quandor_Runtime NAMELINK_COMPONENT Quandor_Development
  ARCHIVE COMPONENT Quandor_Development
  INCLUDES DESTINATION "${CMAKE_INSTALL_INCLUDEDIR}")

install(TARGETS quandor-demo RUNTIME COMPONENT Quandor_Runtime)

install(
  DIRECTORY "${PROJECT_SOURCE_DIR}/src/Quandor"
  DESTINATION "${CMAKE_INSTALL_INCLUDEDIR}"
  COMPONENT Quandor_Development
  FILES_MATCHING
  PATTERN "*.h")

write_basic_package_version_file(
  "${PROJECT_BINARY_DIR}/QuandorConfigVersion.cmake"
  COMPATIBILITY SameMajorVersion)

install(
  FILES "${PROJECT_SOURCE_DIR}/cmake/QuandorConfig.cmake"
        "${PROJECT_BINARY_DIR}/QuandorConfigVersion.cmake"
  DESTINATION "${QUANDOR_PACKAGE_DIR}"
  COMPONENT Quandor_Development)

install(
  EXPORT QuandorTargets
  NAMESPACE Quandor::
  DESTINATION "${QUANDOR_PACKAGE_DIR}"
  COMPONENT Quandor_Development)
