# cmake -DBIN=<installed lindenmoor> -DASSETS=<installed assets> -DDATA=<data folder> -DSCRIPT=<scenario>
#       -P RunInstalled.cmake
# Plays a scenario headless with an installed binary and no --assets, and fails unless it passes
# on the installed assets (the developer log names the folder it read).
execute_process(COMMAND ${BIN} --headless --script ${SCRIPT} --data-dir ${DATA}
                        --clock 2026-03-01T09:00:00 --seed 7
                RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${BIN} failed the scenario ${SCRIPT}: ${rc}")
endif()
file(READ ${DATA}/lindenmoor.log log)
string(FIND "${log}" "Assets: ${ASSETS}\n" at)
if(at EQUAL -1)
  message(FATAL_ERROR "The installed binary did not read the installed assets ${ASSETS}")
endif()
