# A transcript whose expectation is wrong fails, and its failure names the .t file and the line
# of that expectation, shows the expected and the written bytes as they are, runs of blanks and
# line ends included, and names the command that writes the transcript anew.
#   PROGRAM   the executable
#   WORK      a folder for the transcript and its expansion
#   TESTS     the tests' source folder
include(${TESTS}/Transcripts.cmake)
file(MAKE_DIRECTORY ${WORK}/transcripts)
# A transcript of the project's whose line 4 is the refusal of a menu choice, "\n ***...",
# made wrong by a second blank after its line feed.
file(STRINGS ${TESTS}/transcripts/menu/end_of_input_after_refusal.t lines)
list(GET lines 3 refusal)
if(NOT refusal MATCHES "^> \\\\n (.+)$")
    message(FATAL_ERROR "line 4 of menu/end_of_input_after_refusal.t is not a refusal: ${refusal}")
endif()
set(after_blank "${CMAKE_MATCH_1}")
string(SUBSTRING "${after_blank}" 0 20 shown)
list(REMOVE_AT lines 3)
list(INSERT lines 3 "> \\n  ${after_blank}")
set(source ${WORK}/transcripts/wrong.t)
list(JOIN lines "\n" text)
file(WRITE ${source} "${text}\n")
execute_process(COMMAND ${CMAKE_COMMAND} -DPROGRAM=${PROGRAM} -DSOURCE=${source}
                        -DACTUAL=${WORK}/wrong -P ${TESTS}/drivers/run_transcript.cmake
                RESULT_VARIABLE status OUTPUT_VARIABLE shown_failure ERROR_VARIABLE errors)
if(status EQUAL 0)
    message(FATAL_ERROR "a wrong transcript passed")
endif()
foreach(wanted "${source}:4: the output differs"
               "  expected:  \\x20${shown}"
               "  written:   ${shown}"
               "tools/refresh-transcripts wrong")
    string(FIND "${shown_failure}" "${wanted}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "the failure does not show \"${wanted}\":\n${shown_failure}")
    endif()
endforeach()
