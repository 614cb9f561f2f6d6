# Collects the C++ sources below the given folders.
function(halcyra_glob result)
  list(TRANSFORM ARGN APPEND /*.cpp)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${ARGN})
  set(${result} ${files} PARENT_SCOPE)
endfunction()

# The headers that nearly every source includes are precompiled once for the modules and once for the tests.
# Sources still include what they use.
if(HALCYRA_PRECOMPILE)
  file(CONFIGURE OUTPUT Empty.cpp CONTENT "")
  foreach(kind modules tests)
    add_library(precompiled-${kind} OBJECT ${CMAKE_BINARY_DIR}/Empty.cpp)
    target_link_libraries(precompiled-${kind} PRIVATE fmt::fmt)
    target_precompile_headers(precompiled-${kind} PRIVATE <algorithm> <array> <chrono> <cmath> <coroutine> <deque>
      <filesystem> <functional> <map> <memory> <mutex> <optional> <span> <string> <unordered_map> <unordered_set>
      <variant> <vector> <fmt/core.h>)
  endforeach()
  target_link_libraries(precompiled-tests PRIVATE GTest::gmock)
  target_compile_options(precompiled-tests PRIVATE -O0)
  target_precompile_headers(precompiled-tests PRIVATE <gmock/gmock.h>)

  # No two precompilations give the same bytes, so the compiler cache is told what went into one instead.
  foreach(kind modules tests)
    get_target_property(headers precompiled-${kind} PRECOMPILE_HEADERS)
    file(CONFIGURE OUTPUT CMakeFiles/precompiled-${kind}.dir/cmake_pch.hxx.gch.sum
         CONTENT "@headers@ @CMAKE_CXX_COMPILER_VERSION@ @fmt_VERSION@ @GTest_VERSION@" @ONLY)
  endforeach()
endif()

# Has a target that links fmt use the headers precompiled for "modules" (the default) or for "tests".
function(halcyra_precompile target)
  set(kind modules)
  if(ARGN)
    set(kind tests)
  endif()
  if(HALCYRA_PRECOMPILE)
    target_precompile_headers(${target} REUSE_FROM precompiled-${kind})
  endif()
endfunction()

# A module: one static library of every source in the calling folder. The arguments go to target_link_libraries.
function(halcyra_add_module target)
  halcyra_glob(sources ${CMAKE_CURRENT_SOURCE_DIR})
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${target} ${ARGN})
  halcyra_precompile(${target})
endfunction()

# A program that the tests run: built with sanitizers, it passes over the same faults of libraries as the tests do.
function(halcyra_sanitized target)
  if(HALCYRA_SANITIZERS)
    target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/Sanitizers.cpp)
  endif()
endfunction()

# A test program, test-<folder>, of every source below the calling folder, linked with the given libraries.
function(halcyra_add_tests)
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR}/tests ${CMAKE_CURRENT_SOURCE_DIR})
  string(REPLACE / - name ${folder})
  halcyra_glob(sources ${CMAKE_CURRENT_SOURCE_DIR})
  add_executable(test-${name} ${sources} ${PROJECT_SOURCE_DIR}/cmake/Sanitizers.cpp)
  target_link_libraries(test-${name} PRIVATE ${ARGN} test-support GTest::gmock GTest::gtest_main)
  add_dependencies(all-tests test-${name})
  # Optimising assertion macros takes far longer than running them.
  target_compile_options(test-${name} PRIVATE -O0)
  halcyra_precompile(test-${name} tests)
  gtest_discover_tests(test-${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 TEST_PREFIX ${folder}/
                       PROPERTIES TIMEOUT 300)
endfunction()
