# One static library per source folder. Sources are globbed so that adding a file never needs a CMake edit.

function(gearyard_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
endfunction()

if(GEARYARD_SANITIZE)
  include(${CMAKE_CURRENT_LIST_DIR}/Sanitizers.cmake)
endif()

# The .cpp files of a folder and its sub-folders, less the sub-folders named in `excluded` (paths relative to
# the folder), which build as modules of their own.
function(gearyard_folder_sources out folder excluded)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
  foreach(sub IN LISTS excluded)
    list(FILTER sources EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/${folder}/${sub}/")
  endforeach()
  set(${out} ${sources} PARENT_SCOPE)
endfunction()

# gearyard_test(NAME folder DEPS targets... [EXCLUDE sub-folders...]) — one GoogleTest program from every .cpp
# in a folder.
function(gearyard_test name folder)
  cmake_parse_arguments(ARG "" "" "DEPS;EXCLUDE" ${ARGN})
  gearyard_folder_sources(sources ${folder} "${ARG_EXCLUDE}")
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} gearyard_testsupport GTest::gtest_main GTest::gmock)
  gearyard_warnings(${name})
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy;GEARYARD_ASSETS=${PROJECT_SOURCE_DIR}/assets")
endfunction()

# gearyard_bench(NAME SOURCES files DEPS targets...)
function(gearyard_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark)
  gearyard_warnings(${name})
endfunction()

# A module whose sources are the files of one folder below the current one; EXCLUDE names sub-folders that
# are modules of their own.
function(gearyard_module_dir name folder)
  cmake_parse_arguments(ARG "" "" "DEPS;EXCLUDE" ${ARGN})
  gearyard_folder_sources(sources ${folder} "${ARG_EXCLUDE}")
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  if(NOT sources)
    # A folder that has only headers so far.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
    return()
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  gearyard_warnings(${name})
endfunction()

# Lets two static module libraries use each other (an interface one has nothing to link yet).
function(gearyard_link_cycle a b)
  get_target_property(type ${a} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_link_libraries(${a} INTERFACE ${b})
  else()
    target_link_libraries(${a} PUBLIC ${b})
  endif()
endfunction()
