# Runs one script in the headless game on a fresh data folder.
# A script's first lines may carry "#! ARGS" with extra program flags (e.g. "#! --seed 7").
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/data)
file(STRINGS ${SCRIPT} header LIMIT_COUNT 5 REGEX "^#! ")
set(extra "")
foreach(line ${header})
  string(SUBSTRING "${line}" 3 -1 args)
  separate_arguments(a UNIX_COMMAND "${args}")
  list(APPEND extra ${a})
endforeach()
execute_process(COMMAND ${MODIQUE} --headless --data-dir ${WORK}/data --seed 1
                        --clock 2026-03-02T10:00:00 ${extra} --script ${SCRIPT}
                WORKING_DIRECTORY ${WORK}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("${out}")
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "script failed (exit ${rc}):\n${err}")
endif()
