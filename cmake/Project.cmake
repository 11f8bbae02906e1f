# Shared build rules: warnings, sanitizers and the helpers every folder uses.

set(TW_WARNINGS -Wall -Wextra -Wpedantic -Werror -Wnon-virtual-dtor)
# GCC 12 reports -Wrestrict false positives inside libstdc++'s own string code
# at -O2 and above (GCC bug 105329); the warning stays on for clang.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  list(APPEND TW_WARNINGS -Wno-restrict)
  # With link-time optimisation GCC 12 reports a coroutine defined in a header
  # and used from several files as an ODR violation: it names the frame's
  # temporaries after per-file counters, so two identical frames differ in
  # field names only (two files and one awaited temporary are enough). The
  # check runs only at such links, so the optimised builds go without it.
  if(CMAKE_INTERPROCEDURAL_OPTIMIZATION)
    add_link_options(-Wno-odr)
  endif()
endif()

if(TW_SANITIZE)
  set(TW_SANITIZER_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  add_compile_options(${TW_SANITIZER_FLAGS})
  add_link_options(${TW_SANITIZER_FLAGS})
endif()

if(TW_FUZZ)
  # Instrument every library for coverage; only the fuzz targets link the driver.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

# Adds each listed subdirectory that has a CMakeLists.txt, recursing into
# folders without one (engine/, platform/, tests/...) so that every leaf
# folder declares its own target.
function(tw_add_subdirectories)
  foreach(dir IN LISTS ARGN)
    set(path "${CMAKE_CURRENT_SOURCE_DIR}/${dir}")
    if(EXISTS "${path}/CMakeLists.txt")
      add_subdirectory(${dir})
    elseif(IS_DIRECTORY "${path}")
      file(GLOB children RELATIVE "${path}" "${path}/*")
      list(SORT children)
      set(subdirs "")
      foreach(child IN LISTS children)
        if(IS_DIRECTORY "${path}/${child}" AND NOT child STREQUAL "node_modules")
          list(APPEND subdirs "${dir}/${child}")
        endif()
      endforeach()
      if(subdirs)
        tw_add_subdirectories(${subdirs})
      endif()
    endif()
  endforeach()
endfunction()

# Working trees shared by several people can hold a CMakeLists.txt whose
# sources are not written yet. With TW_TOLERATE_MISSING_SOURCES those sources
# (and targets left without any) are skipped with a warning; CI never sets it.
option(TW_TOLERATE_MISSING_SOURCES "Skip listed sources that do not exist yet" OFF)
function(tw_existing_sources out name)
  set(kept "")
  foreach(src IN LISTS ARGN)
    if(TW_TOLERATE_MISSING_SOURCES AND NOT IS_ABSOLUTE "${src}" AND NOT EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/${src}")
      message(WARNING "${name}: skipping missing source ${src}")
    else()
      list(APPEND kept "${src}")
    endif()
  endforeach()
  set(${out} "${kept}" PARENT_SCOPE)
endfunction()

# tw_library(<name> [STATIC] SOURCES ... [DEPS ...])
# A static library whose public include root is the repository root, so that
# code includes "engine/core/GameObject.h", "json/Json.h" and so on.
#
# With TW_SHARED_LIBS the library is a shared object instead. The sanitized
# test build uses it: statically, each of its many test programs carried its
# own copy of all the code it reaches, sanitizer data included (some 700 MB a
# program), and together they filled a build machine's disk. A library that
# links GoogleTest stays static, so that every test program holds exactly one
# test registry; tw_check_shared_libraries refuses a shared one built on it.
# STATIC keeps a library static in every build: one whose definitions must be
# the executable's own (a replaced operator new, which the sanitizer runtime's
# would otherwise win over from a shared object).
function(tw_library name)
  cmake_parse_arguments(ARG "STATIC" "" "SOURCES;DEPS" ${ARGN})
  tw_existing_sources(ARG_SOURCES ${name} ${ARG_SOURCES})
  set(type STATIC)
  if(TW_SHARED_LIBS AND NOT ARG_STATIC)
    set(type SHARED)
    get_property(static_libraries GLOBAL PROPERTY TW_GTEST_LIBRARIES)
    foreach(dep IN LISTS ARG_DEPS)
      if(dep MATCHES "^GTest::" OR dep IN_LIST static_libraries)
        set(type STATIC)
      endif()
    endforeach()
    if(type STREQUAL "STATIC")
      set_property(GLOBAL APPEND PROPERTY TW_GTEST_LIBRARIES ${name})
    endif()
  endif()
  add_library(${name} ${type} ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_compile_options(${name} PRIVATE ${TW_WARNINGS})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  set_property(GLOBAL APPEND PROPERTY TW_LIBRARIES ${name})
endfunction()

# tw_check_shared_libraries()
# Called once every folder has been added: fails the configuration when a
# shared library depends on one that links GoogleTest (declared later than it,
# so tw_library could not see it), which would give its test programs two test
# registries.
function(tw_check_shared_libraries)
  if(NOT TW_SHARED_LIBS)
    return()
  endif()
  get_property(libraries GLOBAL PROPERTY TW_LIBRARIES)
  get_property(static_libraries GLOBAL PROPERTY TW_GTEST_LIBRARIES)
  foreach(lib IN LISTS libraries)
    if(lib IN_LIST static_libraries)
      continue()
    endif()
    get_target_property(deps ${lib} LINK_LIBRARIES)
    foreach(dep IN LISTS deps)
      if(dep IN_LIST static_libraries)
        message(FATAL_ERROR "${lib} is shared but depends on ${dep}, which links GoogleTest")
      endif()
    endforeach()
  endforeach()
endfunction()

# tw_write_library_manifest(<file>)
# Writes, for every tw_library, its folder, its sources (including those that
# other folders add with target_sources) and its dependencies among the
# project's libraries, one tab-separated record a line with paths relative to
# the repository root. Called once every folder has been added; the
# LibraryGraph tests (tests/layering) read it to check that the libraries form no cycle.
function(tw_write_library_manifest file)
  get_property(libraries GLOBAL PROPERTY TW_LIBRARIES)
  set(lines "")
  foreach(lib IN LISTS libraries)
    get_target_property(dir ${lib} SOURCE_DIR)
    file(RELATIVE_PATH rel_dir "${PROJECT_SOURCE_DIR}" "${dir}")
    string(APPEND lines "library\t${lib}\t${rel_dir}\n")
    get_target_property(sources ${lib} SOURCES)
    foreach(src IN LISTS sources)
      if(NOT IS_ABSOLUTE "${src}")
        set(src "${dir}/${src}")
      endif()
      file(RELATIVE_PATH rel_src "${PROJECT_SOURCE_DIR}" "${src}")
      string(APPEND lines "source\t${lib}\t${rel_src}\n")
    endforeach()
    get_target_property(deps ${lib} LINK_LIBRARIES)
    foreach(dep IN LISTS deps)
      if(dep IN_LIST libraries)
        string(APPEND lines "dep\t${lib}\t${dep}\n")
      endif()
    endforeach()
  endforeach()
  file(CONFIGURE OUTPUT "${file}" CONTENT "${lines}" @ONLY)
endfunction()

# tw_test(<name> SOURCES ... [DEPS ...] [LABELS ...] [FIXTURES ...] [TIMEOUT s]
#         [RESOURCE_LOCK name])
# A GoogleTest executable; each test case becomes one CTest test. Cases that
# share a RESOURCE_LOCK never run at the same time (a server whose state they
# change).
function(tw_test name)
  cmake_parse_arguments(ARG "" "TIMEOUT;RESOURCE_LOCK" "SOURCES;DEPS;LABELS;FIXTURES" ${ARGN})
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 60)
  endif()
  tw_existing_sources(ARG_SOURCES ${name} ${ARG_SOURCES})
  if(NOT ARG_SOURCES)
    return()
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_compile_options(${name} PRIVATE ${TW_WARNINGS})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  tw_link_leak_suppressions(${name})
  # gtest_discover_tests flattens PROPERTIES through several layers, so a
  # property with several values would be split and its later values read as
  # property names (a second label once swallowed the fixture). Refuse lists.
  list(LENGTH ARG_LABELS label_count)
  list(LENGTH ARG_FIXTURES fixture_count)
  if(label_count GREATER 1 OR fixture_count GREATER 1)
    message(FATAL_ERROR "tw_test(${name}): give at most one label and one fixture")
  endif()
  # Tests read the data assets from the source tree.
  set(props TIMEOUT ${ARG_TIMEOUT} ENVIRONMENT "TARNWICK_ASSETS_DIR=${PROJECT_SOURCE_DIR}/assets")
  if(ARG_LABELS)
    list(APPEND props LABELS ${ARG_LABELS})
  endif()
  if(ARG_FIXTURES)
    list(APPEND props FIXTURES_REQUIRED ${ARG_FIXTURES})
  endif()
  if(ARG_RESOURCE_LOCK)
    list(APPEND props RESOURCE_LOCK "${ARG_RESOURCE_LOCK}")
  endif()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 30 PROPERTIES ${props})
endfunction()

# tw_bench(<name> SOURCES ... [DEPS ...])
function(tw_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_compile_options(${name} PRIVATE ${TW_WARNINGS})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark)
endfunction()

# tw_fuzz(<name> SOURCES ... [DEPS ...] [CORPUS dir] [SECONDS n])
# A libFuzzer target, plus a CTest test that runs it for a bounded time on its
# seed corpus (copied to a scratch folder so the checkout stays clean).
function(tw_fuzz name)
  cmake_parse_arguments(ARG "" "CORPUS;SECONDS" "SOURCES;DEPS" ${ARGN})
  if(NOT ARG_SECONDS)
    set(ARG_SECONDS 20)
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_compile_options(${name} PRIVATE ${TW_WARNINGS})
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS})
  set(work "${CMAKE_CURRENT_BINARY_DIR}/${name}-corpus")
  set(seed "")
  if(ARG_CORPUS)
    set(seed "${ARG_CORPUS}")
  endif()
  add_test(NAME fuzz.${name}
    COMMAND ${CMAKE_COMMAND} -E env
      ${PROJECT_SOURCE_DIR}/scripts/run-fuzzer $<TARGET_FILE:${name}> ${work} ${ARG_SECONDS} ${seed})
  set_tests_properties(fuzz.${name} PROPERTIES TIMEOUT 300 LABELS fuzz)
endfunction()

# The leak checker's suppressions for libraries that never free their
# process-wide caches; every sanitized test program and the program link them.
if(TW_SANITIZE)
  add_library(tw_leak_suppressions OBJECT ${PROJECT_SOURCE_DIR}/cmake/LeakSuppressions.cpp)
endif()
function(tw_link_leak_suppressions target)
  if(TARGET tw_leak_suppressions)
    target_link_libraries(${target} PRIVATE tw_leak_suppressions)
  endif()
endfunction()

include(GoogleTest OPTIONAL)
