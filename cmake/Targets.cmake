# One static library per folder (or group of folders), built from every
# source under it, so adding a file never means editing a list.
function(parking_library name)
  set(sources)
  if(name STREQUAL "ExtensityMethodLibrary")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/ui/util/ExtensityMethodLibrary/*.cpp
         ${CMAKE_SOURCE_DIR}/ui/util/ExtensityMethodLibrary/*.h)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/platform)
    return()
  endif()
  foreach(dir ${ARGN})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS
         ${CMAKE_SOURCE_DIR}/${dir}/*.cpp ${CMAKE_SOURCE_DIR}/${dir}/*.h)
    list(APPEND sources ${found})
  endforeach()
  # A folder that is a library of its own is never also part of its parent's.
  list(FILTER sources EXCLUDE REGEX "/ExtensityMethodLibrary/")
  if(NOT sources)
    set(stub ${CMAKE_BINARY_DIR}/empty/${name}.cpp)
    file(WRITE ${stub} "// ${name} has no sources yet\n")
    list(APPEND sources ${stub})
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/platform)
endfunction()

# One GoogleTest program per test folder, registered with CTest. Tests
# matching the gtest filter of PARKING_LONG_RUNS (drawn runs of the real
# game, whose work is fixed but whose wall time follows the machine's load)
# get a time limit with room for a machine busy with other builds.
function(parking_test name dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARGN} testsupport GTest::gtest GTest::gmock)
  target_compile_definitions(${name} PRIVATE
    PARKING_ASSETS_DIR="${CMAKE_SOURCE_DIR}/assets"
    PARKING_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    PARKING_BINARY="$<TARGET_FILE:parking>")
  if(PARKING_LONG_RUNS)
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 TEST_FILTER "-${PARKING_LONG_RUNS}"
                         PROPERTIES TIMEOUT 120)
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 TEST_FILTER "${PARKING_LONG_RUNS}"
                         PROPERTIES TIMEOUT 1200)
  else()
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 120)
  endif()
endfunction()
