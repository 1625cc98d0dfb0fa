# Fails when a CTest name of this build would not be the same in the next one,
# or does not say which case it is: a pointer address or the raw bytes of a
# parameter ("0x55..", "32-byte object <..>"), a printed parameter
# ("# GetParam() = .."), or a parameterised case known only by its index
# ("/3": it names another case once a row is added). Every
# INSTANTIATE_TEST_SUITE_P gives its cases names of their own (common/TestNames.h).
# -DCTEST=ctest -DBUILD=dir reads the listing of that build; -DLISTING=file a
# listing in the same form (the check's own test, tests/checks/NamesCheck.cmake).
if(LISTING)
  file(READ ${LISTING} listing)
  set(BUILD ${LISTING})
else()
  execute_process(COMMAND ${CTEST} -N WORKING_DIRECTORY ${BUILD} OUTPUT_VARIABLE listing RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "ctest -N failed in ${BUILD}")
  endif()
endif()
string(REPLACE ";" "\\;" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
set(count 0)
set(bad "")
foreach(line IN LISTS lines)
  if(NOT line MATCHES "^ *Test +#[0-9]+: (.*)$")
    continue()
  endif()
  set(name "${CMAKE_MATCH_1}")
  math(EXPR count "${count} + 1")
  if(name MATCHES "0x[0-9a-fA-F]" OR name MATCHES "-byte object" OR name MATCHES "GetParam|#| "
     OR name MATCHES "/[0-9]+$")
    string(APPEND bad "\n  ${name}")
  endif()
endforeach()
if(count LESS 100)
  message(FATAL_ERROR "only ${count} tests listed in ${BUILD}: the listing was not read")
endif()
if(bad)
  message(FATAL_ERROR "test names that change from build to build or say nothing of their case:${bad}")
endif()
message(STATUS "${count} test names, each its own and the same in every build")
