# tools/refresh-transcripts writes a transcript anew from the program: given only the input
# lines and the comments of a transcript, it gives back the whole transcript as it stands. It
# works in a folder of its own with the write_transcript of this build, and builds nothing.
#   SOURCE_DIR  the project's source folder
#   WRITER      the write_transcript that it runs
#   WORK        a folder for the transcript to fill in
#   NAME        the transcript, as roomlist/stock_exceeded
set(original ${SOURCE_DIR}/tests/transcripts/${NAME}.t)
file(STRINGS ${original} lines)
set(inputs_only "")
foreach(line IN LISTS lines)
    if(NOT line MATCHES "^> ")
        string(APPEND inputs_only "${line}\n")
    endif()
endforeach()
file(REMOVE_RECURSE ${WORK})
get_filename_component(folder ${WORK}/${NAME}.t DIRECTORY)
file(MAKE_DIRECTORY ${folder})
file(WRITE ${WORK}/${NAME}.t "${inputs_only}")
execute_process(COMMAND ${CMAKE_COMMAND} -E env ESTRAVOLINE_WRITE_TRANSCRIPT=${WRITER}
                        ESTRAVOLINE_TRANSCRIPTS=${WORK} ${SOURCE_DIR}/tools/refresh-transcripts
                        ${NAME}
                RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "tools/refresh-transcripts failed (${status}): ${errors}")
endif()
file(READ ${original} expected)
file(READ ${WORK}/${NAME}.t written)
if(NOT written STREQUAL expected)
    message(FATAL_ERROR "tools/refresh-transcripts wrote ${WORK}/${NAME}.t, not ${original}")
endif()
