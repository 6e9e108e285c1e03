# kickvale_library(NAME DIR...): a static library of every .cpp directly in the given folders. Folders
# without sources are fine as long as one of them has some; a library of no sources at all is an error.
function(kickvale_library name)
  set(sources "")
  foreach(dir ${ARGN})
    if(NOT IS_DIRECTORY "${CMAKE_SOURCE_DIR}/${dir}")
      continue()
    endif()
    file(GLOB found CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${dir}/*.cpp")
    list(APPEND sources ${found})
  endforeach()
  if(NOT sources)
    message(FATAL_ERROR "kickvale_library(${name}): no .cpp file in ${ARGN}")
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC "${CMAKE_SOURCE_DIR}")
endfunction()

# kickvale_require_targets(WHAT LIBS...): stops with a message naming every one of LIBS that is no target
# (a library that was not found, or a misspelt name).
function(kickvale_require_targets what)
  foreach(lib ${ARGN})
    if(NOT TARGET ${lib})
      message(FATAL_ERROR "${what}: '${lib}' is not a known library or target")
    endif()
  endforeach()
endfunction()

# kickvale_link(NAME LIBS...): links NAME to LIBS, each of which must exist.
function(kickvale_link name)
  kickvale_require_targets("kickvale_link(${name})" ${name} ${ARGN})
  target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()

# kickvale_tests(NAME DIR LIBS...): one GoogleTest executable of every .cpp in tests/DIR, linked to LIBS
# (each must exist); none when the folder has no tests yet.
function(kickvale_tests name dir)
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/tests/${dir}/*.cpp")
  if(NOT sources)
    return()
  endif()
  kickvale_require_targets("kickvale_tests(${name})" ${ARGN})
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARGN} test_support GTest::gmock)
  # Labels, one a test: "online" for the whole matches between processes (the gtest filter
  # KICKVALE_ONLINE_TESTS_<NAME>, slow), "golden" for the comparisons with a committed picture (a name with
  # "Golden"), "fast" for the rest. The discovered tests' properties are passed as a flat list, so each must
  # have a single value. The online tests get 600 s whatever the run's default time-out: the longest plays a
  # drill and a first match in one process.
  set(online "${KICKVALE_ONLINE_TESTS_${name}}")
  if(online)
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 TEST_FILTER "${online}" PROPERTIES LABELS online TIMEOUT 600)
    set(online ":${online}")
  endif()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 TEST_FILTER "-*Golden*${online}" PROPERTIES LABELS fast)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 TEST_FILTER "*Golden*-${online}" PROPERTIES LABELS golden)
endfunction()
