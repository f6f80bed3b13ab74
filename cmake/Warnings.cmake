# Warnings for the project's own targets only: linked PRIVATE, never exported,
# never added to global flags.

add_library(quandor_warnings INTERFACE)

if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  target_compile_options(
    quandor_warnings
    INTERFACE -Wall
              -Wextra
              -Wpedantic
              -Wshadow
              -Wconversion
              -Wsign-conversion
              -Wold-style-cast
              -Wnon-virtual-dtor
              -Wdouble-promotion)
  if(QUANDOR_WARNINGS_AS_ERRORS)
    target_compile_options(quandor_warnings INTERFACE -Werror)
  endif()
elseif(MSVC)
  target_compile_options(quandor_warnings INTERFACE /W4)
  if(QUANDOR_WARNINGS_AS_ERRORS)
    target_compile_options(quandor_warnings INTERFACE /WX)
  endif()
endif()

# Standard C++17 without extensions, and the project's warnings.
function(quandor_target_defaults target)
  set_target_properties(
    ${target} PROPERTIES CXX_STANDARD 17 CXX_STANDARD_REQUIRED ON
                         CXX_EXTENSIONS OFF)
  target_compile_features(${target} PUBLIC cxx_std_17)
  target_link_libraries(${target} PRIVATE $<BUILD_INTERFACE:quandor_warnings>)
endfunction()
