# Runs kv_play on a script and compares its output with the expected output;
# a difference fails the run and is printed (diff -u, expected first). With
# KV_GOLDEN_RECORD=1 in the environment the output becomes the expected file
# instead (re-recording a run whose change is meant: read the diff first).
get_filename_component(dir ${ACTUAL} DIRECTORY)
file(MAKE_DIRECTORY ${dir})
execute_process(COMMAND ${PLAY} INPUT_FILE ${SCRIPT} OUTPUT_FILE ${ACTUAL} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "kv_play failed (${rc}) on ${SCRIPT}")
endif()
if("$ENV{KV_GOLDEN_RECORD}")
  file(COPY_FILE ${ACTUAL} ${EXPECTED})
  message(STATUS "recorded ${EXPECTED}")
  return()
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files --ignore-eol ${EXPECTED} ${ACTUAL} RESULT_VARIABLE same)
if(NOT same EQUAL 0)
  get_filename_component(name ${SCRIPT} NAME_WE)
  # Printed as it comes, line by line (a message would reflow it).
  find_program(DIFF diff)
  if(DIFF)
    execute_process(COMMAND ${DIFF} -u --strip-trailing-cr ${EXPECTED} ${ACTUAL})
  endif()
  message(FATAL_ERROR "kv_play output of ${SCRIPT} differs from ${EXPECTED} (the difference above); see ${ACTUAL}.\n"
                      "If the change is meant: KV_GOLDEN_RECORD=1 ctest -R '^golden\\.${name}$' records it again.")
endif()
