# Collects the C++ sources below the given folders.
function(halcyra_glob result)
  list(TRANSFORM ARGN APPEND /*.cpp)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${ARGN})
  set(${result} ${files} PARENT_SCOPE)
endfunction()

# Precompiles the headers that nearly every source includes. Sources still include what they use.
function(halcyra_precompile target)
  if(HALCYRA_PRECOMPILE)
    target_precompile_headers(${target} PRIVATE <algorithm> <array> <cmath> <coroutine> <deque> <filesystem>
      <functional> <map> <memory> <mutex> <optional> <span> <string> <unordered_map> <unordered_set> <variant> <vector>
      <fmt/format.h> ${ARGN})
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

# A test program, test-<folder>, of every source below the calling folder, linked with the given libraries.
function(halcyra_add_tests)
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR}/tests ${CMAKE_CURRENT_SOURCE_DIR})
  string(REPLACE / - name ${folder})
  halcyra_glob(sources ${CMAKE_CURRENT_SOURCE_DIR})
  add_executable(test-${name} ${sources})
  target_link_libraries(test-${name} PRIVATE ${ARGN} test-support GTest::gmock GTest::gtest_main)
  add_dependencies(all-tests test-${name})
  # Optimising assertion macros takes far longer than running them.
  target_compile_options(test-${name} PRIVATE -O0)
  halcyra_precompile(test-${name} <gmock/gmock.h>)
  gtest_discover_tests(test-${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 TEST_PREFIX ${folder}/
                       PROPERTIES TIMEOUT 300)
endfunction()
