# The program with standard input a directory, which read(2) refuses: the dialogue ends as at
# the end of input, then one line on standard error names the failure, and the exit status is 1.
#   PROGRAM   the executable
#   ENDED     the transcript of a dialogue ended by the end of input at the first menu, which
#             standard output must hold
#   ACTUAL    a path to keep the transcript's expansion and what the program wrote at
include(${CMAKE_CURRENT_LIST_DIR}/../Transcripts.cmake)
set(EXPECTED ${ACTUAL}.expected)
estravoline_expand_transcript(${ENDED} "" ${ACTUAL}.in ${EXPECTED} FALSE)
set(ACTUAL ${ACTUAL}.out)
get_filename_component(directory ${EXPECTED} DIRECTORY)
execute_process(
    COMMAND ${PROGRAM}
    INPUT_FILE ${directory}
    OUTPUT_FILE ${ACTUAL}
    ERROR_VARIABLE errors
    RESULT_VARIABLE status
    TIMEOUT 60)
if(NOT status STREQUAL "1")
    message(SEND_ERROR "exit status ${status}, expected 1")
endif()
if(NOT errors MATCHES "^estravoline: [^\n]*standard: Is a directory\n$")
    message(SEND_ERROR "expected one line on standard error that names the failure, got: '${errors}'")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${EXPECTED} ${ACTUAL}
                RESULT_VARIABLE different)
if(different)
    message(SEND_ERROR "standard output differs from ${EXPECTED} (kept in ${ACTUAL})")
endif()
