# The installed headers are the public ones, those directly in src/Quandor/,
# and none of the library's own; the licence is installed.
# Expects: PREFIX, SOURCE_DIR.
file(GLOB public RELATIVE "${SOURCE_DIR}/src/Quandor" "${SOURCE_DIR}/src/Quandor/*.h")
file(GLOB_RECURSE installed RELATIVE "${PREFIX}/include/Quandor"
     "${PREFIX}/include/Quandor/*")
if(NOT installed STREQUAL public)
  message(FATAL_ERROR "installed headers: ${installed}; public: ${public}")
endif()
file(GLOB_RECURSE licence "${PREFIX}/share/doc/LICENSE")
if(NOT licence)
  message(FATAL_ERROR "no LICENSE installed under ${PREFIX}/share/doc")
endif()
