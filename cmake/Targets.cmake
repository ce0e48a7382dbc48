include(GoogleTest)

# qv_sources(<variable> <folder>...): the C++ sources that lie directly in the folders.
function(qv_sources variable)
  list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
  file(GLOB sources CONFIGURE_DEPENDS ${patterns})
  set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# qv_add_tests(<name> [FOLDERS <folder>...] [USES <target>...] [NEEDS <target>...] [DISPLAY] [TIMEOUT <seconds>])
#
# A test program of the sources in FOLDERS (default: this one), linked with USES. NEEDS are modules that it loads at
# run time. Each test runs in a process of its own, labelled <name>. DISPLAY tests open windows, and get the
# same common controls as the sample host.
function(qv_add_tests name)
  cmake_parse_arguments(arg "DISPLAY" "TIMEOUT" "FOLDERS;USES;NEEDS" ${ARGN})
  if(NOT arg_FOLDERS)
    set(arg_FOLDERS .)
  endif()
  if(NOT arg_TIMEOUT)
    set(arg_TIMEOUT 60)
  endif()
  if(arg_DISPLAY)
    list(APPEND arg_USES common_controls)
  endif()

  qv_sources(sources ${arg_FOLDERS})
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE test_support ${arg_USES})
  if(arg_NEEDS)
    add_dependencies(${name} ${arg_NEEDS})
  endif()
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                       WORKING_DIRECTORY ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}
                       PROPERTIES LABELS ${name} TIMEOUT ${arg_TIMEOUT})
endfunction()

# qv_add_native_check(<test name> <source> <label>): a test that the build machine's own compiler, where there is one,
# takes the source, which is to need nothing but the standard library and the headers of this tree.
function(qv_add_native_check name source label)
  find_program(QV_NATIVE_CXX NAMES g++ c++)
  if(QV_NATIVE_CXX)
    add_test(NAME ${name} COMMAND ${QV_NATIVE_CXX} -std=c++20 -Wall -Wextra -Wshadow=local -Werror -fsyntax-only
                                  -I${PROJECT_SOURCE_DIR} ${source})
    set_tests_properties(${name} PROPERTIES LABELS ${label})
  endif()
endfunction()

# qv_add_benchmark(<name> [USES <target>...] [NEEDS <target>...]): the program bench_<name> from <name>.cpp.
function(qv_add_benchmark name)
  cmake_parse_arguments(arg "" "" "USES;NEEDS" ${ARGN})
  add_executable(bench_${name} EXCLUDE_FROM_ALL ${name}.cpp)
  target_link_libraries(bench_${name} PRIVATE ${arg_USES})
  if(arg_NEEDS)
    add_dependencies(bench_${name} ${arg_NEEDS})
  endif()
  add_dependencies(benchmarks bench_${name})
endfunction()
