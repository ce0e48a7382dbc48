# Boost, header-only. The compiler gets a folder with nothing but a link to it, because the Linux C headers lie
# beside Debian's copy.
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/boost)
file(CREATE_LINK /usr/include/boost ${PROJECT_BINARY_DIR}/boost/boost SYMBOLIC)
add_library(boost INTERFACE)
target_include_directories(boost SYSTEM INTERFACE ${PROJECT_BINARY_DIR}/boost)

add_library(openmp INTERFACE)
target_compile_options(openmp INTERFACE $<$<COMPILE_LANGUAGE:CXX>:-fopenmp>)
target_link_options(openmp INTERFACE -fopenmp)

# All modules share one C++ runtime, so that exceptions and memory can pass between them.
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libgomp-1.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                  OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  file(COPY ${path} DESTINATION ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
endforeach()

if(QV_TESTS)
  set(googletest /usr/src/googletest)
  add_library(googletest STATIC ${googletest}/googletest/src/gtest-all.cc ${googletest}/googlemock/src/gmock-all.cc)
  target_include_directories(googletest SYSTEM PUBLIC ${googletest}/googletest/include ${googletest}/googlemock/include
                                               PRIVATE ${googletest}/googletest ${googletest}/googlemock)
endif()
