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
# The layouts of the standard library beside libstdc++'s default, as pairs:
# the part of the namespace's name that Quandor/Export.h gives each, and the
# flag that selects it. libc++'s part is the whole name (libcxx); libstdc++'s
# follow "libstdcxx", each after a "_", in this order (libstdcxx_cow_debug).
# Every list of the layouts, the tests' among them, is this one.
set(QUANDOR_STDLIB_LAYOUTS libcxx -stdlib=libc++ cow -D_GLIBCXX_USE_CXX11_ABI=0
                           debug -D_GLIBCXX_DEBUG)

# Sets `out` to the flags of the layouts that the standard library's part of
# the namespace, `stdlib`, names.
function(quandor_stdlib_flags out stdlib)
  string(REPLACE "_" ";" parts "${stdlib}")
  set(flags "")
  set(layouts ${QUANDOR_STDLIB_LAYOUTS})
  while(layouts)
    list(POP_FRONT layouts part flag)
    if(part IN_LIST parts)
      list(APPEND flags ${flag})
    endif()
  endwhile()
  set(${out} "${flags}" PARENT_SCOPE)
endfunction()

# Sets `out` to the standard library's part of the namespace that a program
# compiled with the flags after it is built into, as the table says.
function(quandor_stdlib_name out)
  set(layouts ${QUANDOR_STDLIB_LAYOUTS})
  list(POP_FRONT layouts libcxx libcxx_flag)
  if(libcxx_flag IN_LIST ARGN)
    set(${out} ${libcxx} PARENT_SCOPE)
    return()
  endif()
  set(name libstdcxx)
  while(layouts)
    list(POP_FRONT layouts part flag)
    if(flag IN_LIST ARGN)
      string(APPEND name "_${part}")
    endif()
  endwhile()
  set(${out} ${name} PARENT_SCOPE)
endfunction()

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
  # out; one that names a layout's flag is said to be unseen.
  get_directory_property(definitions COMPILE_DEFINITIONS)
  list(TRANSFORM definitions PREPEND "-D")
  get_directory_property(directory_options COMPILE_OPTIONS)
  list(APPEND definitions ${directory_options})
  set(unseen ${definitions})
  list(FILTER unseen INCLUDE REGEX "\\$<")
  list(FILTER definitions EXCLUDE REGEX "\\$<")
  set(layout_flags ${QUANDOR_STDLIB_LAYOUTS})
  list(FILTER layout_flags INCLUDE REGEX "^-")
  foreach(entry IN LISTS unseen)
    foreach(flag IN LISTS layout_flags)
      string(REGEX REPLACE "^-D|=.*$" "" macro "${flag}")
      string(FIND "${entry}" "${macro}" at)
      if(NOT at EQUAL -1)
        message(WARNING "The compile option ${entry} may put Quandor in another layout "
                        "of the standard library (${flag}), which configuring cannot see "
                        "in a generator expression: its installed users are not handed "
                        "it, and fail to link. Give it without a generator expression, "
                        "or in CMAKE_CXX_FLAGS.")
      endif()
    endforeach()
  endforeach()
  # A multi-config build has one namespace for all its configurations: a
  # layout's flag in one configuration's flags alone is refused.
  foreach(config IN LISTS CMAKE_CONFIGURATION_TYPES)
    string(TOUPPER "${config}" upper)
    foreach(flag IN LISTS layout_flags)
      string(FIND " ${CMAKE_CXX_FLAGS_${upper}} " " ${flag} " at)
      if(NOT at EQUAL -1)
        message(FATAL_ERROR "CMAKE_CXX_FLAGS_${upper} holds ${flag}, which puts Quandor "
                            "in another layout of the standard library in the ${config} "
                            "configuration alone: a multi-config build gives every "
                            "configuration one namespace and one set of flags for its "
                            "users. Give it in CMAKE_CXX_FLAGS, or build each "
                            "configuration in a build folder of its own.")
      endif()
    endforeach()
  endforeach()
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

  # A flag that chooses the standard library also links with it, and only
  # clang++ takes it.
  quandor_stdlib_flags(compile_flags "${stdlib}")
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    list(FILTER compile_flags EXCLUDE REGEX "^-stdlib=")
  endif()
  set(link_flags ${compile_flags})
  list(FILTER link_flags INCLUDE REGEX "^-stdlib=")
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
