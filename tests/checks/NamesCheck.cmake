# The test-name check's own test: tests/common/TestNames.cmake run on listings
# in the form of `ctest -N`, planted in the build, each a sound listing with
# one bad name added, must refuse each and name it; the sound listing must
# pass, and so must one short of names never.
#   cmake -DCHECK=tests/common/TestNames.cmake -DWORK=build/names -P NamesCheck.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/Judge.cmake)

set(sound "Test project /build\n")
foreach(i RANGE 1 120)
  string(APPEND sound "  Test  #${i}: Suite${i}.CaseNamedForWhatItShows\n")
endforeach()
string(APPEND sound "  Test #121: Rows/TableTest.EachRow/OneRowByItsName\n\nTotal Tests: 121\n")

# A name, the bad test name (empty: none), what the check must say.
set(cases
  "sound listing||"
  "pointer address|Ships/TableTest.Moves/0x55d0c0ffee00|0x55d0c0ffee00"
  "raw bytes of a parameter|Ships/TableTest.Moves/32-byte object <01-00>|32-byte object"
  "printed parameter|Ships/TableTest.Moves/Case  # GetParam() = 3|GetParam() = 3"
  "blank in a name|Ships/TableTest.Moves/a b|Moves/a b"
  "case known by its index|Ships/TableTest.Moves/3|Ships/TableTest.Moves/3")

set(failed "")
file(MAKE_DIRECTORY ${WORK})
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 name)
  list(GET fields 1 bad)
  list(GET fields 2 expect)
  set(listing "${sound}")
  if(NOT bad STREQUAL "")
    string(APPEND listing "  Test #122: ${bad}\n")
  endif()
  string(MAKE_C_IDENTIFIER "${name}" id)
  file(WRITE ${WORK}/${id}.txt "${listing}")
  kv_judge_check(NAME "${name}" EXPECT "${expect}" FAILED failed ARGS -DLISTING=${WORK}/${id}.txt -P ${CHECK})
endforeach()
# A listing that was not read (a few names) is refused, not passed as clean.
file(WRITE ${WORK}/short.txt "Test project /build\n  Test #1: Suite.Case\n\nTotal Tests: 1\n")
execute_process(COMMAND ${CMAKE_COMMAND} -DLISTING=${WORK}/short.txt -P ${CHECK} RESULT_VARIABLE rc
                OUTPUT_QUIET ERROR_QUIET)
if(rc EQUAL 0)
  string(APPEND failed "\n  a listing of one name: passed")
endif()
if(failed)
  message(FATAL_ERROR "the test-name check misjudged planted listings:${failed}")
endif()
message(STATUS "the test-name check judged every planted listing right")
