# A transcript whose expectation is wrong fails, and its failure names the .t file and the line
# of that expectation and shows the expected and the written bytes as they are, runs of blanks
# and line ends included.
#   PROGRAM   the executable
#   WORK      a folder for the transcript and its expansion
#   TESTS     the tests' source folder
include(${TESTS}/Transcripts.cmake)
file(MAKE_DIRECTORY ${WORK})
set(source ${WORK}/wrong.t)
# The refusal as the program writes it, but for the two blanks after "solo": one in the file.
file(WRITE ${source} "# A wrong expectation, on line 4.
> @MENU@
< 4
> \\n ********  le scelte sono solo 0,1,2,3, ripetere
> @MENU@
< 0
> \\n\\n\\n FINE DEL PROGRAMMA
> \\n\\n
")
estravoline_expand_transcript(${source} "" ${WORK}/wrong.in ${WORK}/wrong.out FALSE)
execute_process(COMMAND ${CMAKE_COMMAND} -DPROGRAM=${PROGRAM} -DINPUT=${WORK}/wrong.in
                        -DEXPECTED=${WORK}/wrong.out -DSOURCE=${source}
                        -DACTUAL=${WORK}/wrong.actual -P ${TESTS}/drivers/run_transcript.cmake
                RESULT_VARIABLE status OUTPUT_VARIABLE shown ERROR_VARIABLE errors)
if(status EQUAL 0)
    message(FATAL_ERROR "a wrong transcript passed")
endif()
foreach(wanted "${source}:4: the output differs"
               "  expected:  \\x20le scelte sono solo 0,1,2,3, ripetere\\n\\n _____"
               "  written:   le scelte sono solo 0,1,2,3, ripetere\\n\\n ______")
    string(FIND "${shown}" "${wanted}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "the failure does not show \"${wanted}\":\n${shown}")
    endif()
endforeach()
