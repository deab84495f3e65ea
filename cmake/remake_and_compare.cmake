# cmake -DTOOL=... -DARG1=... [-DARG2=...] -DOUTPUT=... -DCOMMITTED=... -P remake_and_compare.cmake
# Runs TOOL ARG1 [ARG2] in a fresh folder for OUTPUT, then fails unless OUTPUT
# equals COMMITTED byte for byte.
get_filename_component(folder ${OUTPUT} DIRECTORY)
file(REMOVE_RECURSE ${folder})
file(MAKE_DIRECTORY ${folder})
execute_process(COMMAND ${TOOL} ${ARG1} ${ARG2} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${TOOL} failed: ${status}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUTPUT} ${COMMITTED} RESULT_VARIABLE different)
if(NOT different EQUAL 0)
  message(FATAL_ERROR "${OUTPUT} differs from ${COMMITTED}")
endif()
