# Test helpers shared by every folder.
#
# tandrel_add_test(NAME <name> TARGET <exe> [WINDOWS] [TIMEOUT <seconds>] [ARGS ...])
#   Runs a GoogleTest program under Wine. Each program writes a JUnit report (by its
#   Wine path: a bare Unix path goes nowhere) into
#   ${CMAKE_BINARY_DIR}/reports, from which tools/run-tests.py counts the single cases.
#   WINDOWS marks programs that open windows: they take the "desktop" lock, so they run
#   one at a time while window-free programs run in parallel.
set(TANDREL_REPORTS ${CMAKE_BINARY_DIR}/reports)
file(MAKE_DIRECTORY ${TANDREL_REPORTS})

set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)

function(tandrel_add_test)
  cmake_parse_arguments(T "WINDOWS" "NAME;TARGET;TIMEOUT" "ARGS" ${ARGN})
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 600)
  endif()
  add_test(NAME ${T_NAME}
           COMMAND ${T_TARGET} --gtest_output=xml:Z:${TANDREL_REPORTS}/${T_NAME}.xml ${T_ARGS})
  set_tests_properties(${T_NAME} PROPERTIES TIMEOUT ${T_TIMEOUT})
  if(T_WINDOWS)
    set_tests_properties(${T_NAME} PROPERTIES RESOURCE_LOCK desktop)
  endif()
endfunction()
