# SPDX-FileCopyrightText: 2026 The Quandor authors
# SPDX-License-Identifier: MIT
# Which of its inline namespaces (Quandor/Export.h) the library is compiled
# into, read afresh on every configure from a probe compiled with this build's
# flags, so that a reconfigure with other flags is never answered from the
# cache. What sets that namespace apart from the standard library's default
# is handed to the library's users, through the target and the pkg-config
# file, so that a user built through either needs to know nothing of it:
# -stdlib=libc++, libstdc++'s old string ABI and libstdc++'s debug mode, each of
# which changes the layout of the library's classes. A user who bypasses both
# fails to link, naming the namespace it wants.
#
# Sets QUANDOR_ABI_NAMESPACE_NAME (the release's and the standard library's,
# as in v<major>_<minor>_libstdcxx), QUANDOR_STDLIB (the standard library's
# part of it), and QUANDOR_USER_COMPILE_FLAGS and QUANDOR_USER_LINK_FLAGS
# (what users are handed, as lists).
function(quandor_read_standard_library target)
  set(probe "${CMAKE_CURRENT_BINARY_DIR}/abi-namespace")
  file(WRITE "${probe}/probe.cpp"
       "#include \"Quandor/Export.h\"\n"
       "extern const char kNamespace[];\n"
       "const char kNamespace[] = \"QUANDOR_ABI_NAMESPACE[\" "
       "QUANDOR_INTERNAL_STRING(QUANDOR_ABI_NAMESPACE) \"] QUANDOR_STDLIB[\" "
       "QUANDOR_INTERNAL_STRING(QUANDOR_INTERNAL_STDLIB) \"]\";\n")
  # An object compiled for link-time optimisation holds no plain strings.
  set(options "")
  if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    set(options -fno-lto)
  endif()
  # What the directory compiles the library with besides CMAKE_CXX_FLAGS: a
  # parent's add_compile_definitions and add_compile_options. An entry that
  # is a generator expression has no value before generation, and is left
  # out.
  get_directory_property(definitions COMPILE_DEFINITIONS)
  list(TRANSFORM definitions PREPEND "-D")
  get_directory_property(directory_options COMPILE_OPTIONS)
  list(APPEND definitions ${directory_options})
  list(FILTER definitions EXCLUDE REGEX "\\$<")
  set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)
  if(CMAKE_BUILD_TYPE)
    set(CMAKE_TRY_COMPILE_CONFIGURATION "${CMAKE_BUILD_TYPE}")
  endif()
  try_compile(compiled "${probe}/build" SOURCES "${probe}/probe.cpp"
              CMAKE_FLAGS "-DINCLUDE_DIRECTORIES=${CMAKE_CURRENT_SOURCE_DIR}"
              COMPILE_DEFINITIONS ${definitions} ${options}
              CXX_STANDARD 17
              OUTPUT_VARIABLE log COPY_FILE "${probe}/probe.a")
  if(compiled)
    file(STRINGS "${probe}/probe.a" found REGEX "QUANDOR_ABI_NAMESPACE\\[[A-Za-z0-9_]+]")
  endif()
  if(NOT compiled OR NOT found MATCHES
     "QUANDOR_ABI_NAMESPACE\\[([A-Za-z0-9_]+)] QUANDOR_STDLIB\\[([A-Za-z0-9_]+)]")
    message(FATAL_ERROR "Quandor could not read its inline namespace from a probe:\n${log}")
  endif()
  set(name "${CMAKE_MATCH_1}")
  set(stdlib "${CMAKE_MATCH_2}")

  set(compile_flags "")
  set(link_flags "")
  if(stdlib STREQUAL "libcxx" AND CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    list(APPEND compile_flags -stdlib=libc++)
    list(APPEND link_flags -stdlib=libc++)
  endif()
  if(stdlib MATCHES "^libstdcxx_cow")
    list(APPEND compile_flags -D_GLIBCXX_USE_CXX11_ABI=0)
  endif()
  if(stdlib MATCHES "^libstdcxx.*_debug$")
    list(APPEND compile_flags -D_GLIBCXX_DEBUG)
  endif()
  target_compile_options(${target} INTERFACE ${compile_flags})
  target_link_options(${target} INTERFACE ${link_flags})
  if(compile_flags)
    list(JOIN compile_flags " " shown)
    message(STATUS "Quandor is built into Quandor::${name}: its users are compiled "
                   "with ${shown} too")
  endif()

  set(QUANDOR_ABI_NAMESPACE_NAME "${name}" PARENT_SCOPE)
  set(QUANDOR_STDLIB "${stdlib}" PARENT_SCOPE)
  set(QUANDOR_USER_COMPILE_FLAGS "${compile_flags}" PARENT_SCOPE)
  set(QUANDOR_USER_LINK_FLAGS "${link_flags}" PARENT_SCOPE)
endfunction()
