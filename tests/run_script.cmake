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
# "#~ catalogue-server [ARGS]" runs it beside the sample cross-promotion catalogue on a loopback
# port of its own (tests/support/catalogue_server.py), the game's configuration pointed at it.
set(wrap "")
file(STRINGS ${SCRIPT} serve LIMIT_COUNT 5 REGEX "^#~ catalogue-server")
if(serve)
  find_program(PYTHON3 python3 REQUIRED)
  string(SUBSTRING "${serve}" 19 -1 serve_args)
  separate_arguments(serve_args UNIX_COMMAND "${serve_args}")
  set(wrap ${PYTHON3} ${CMAKE_CURRENT_LIST_DIR}/support/catalogue_server.py ${serve_args} --)
endif()
execute_process(COMMAND ${wrap} ${MODIQUE} --headless --data-dir ${WORK}/data --seed 1
                        --clock 2026-03-02T10:00:00 ${extra} --script ${SCRIPT}
                WORKING_DIRECTORY ${WORK}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("${out}")
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "script failed (exit ${rc}):\n${err}")
endif()
