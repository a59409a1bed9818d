# Runs the program on one transcript and compares its whole standard output, byte for byte.
#   PROGRAM   the executable (with EMULATOR, a ;-list, in front of it when set)
#   INPUT     the input script, given as standard input
#   EXPECTED  the whole expected standard output; the exit status must be 0
#   ACTUAL    where to keep what the program wrote
#   WINDOWS_OUTPUT  when true, the output is the Windows build's: its CR LF line ends are
#             turned into LF before comparing, and whatever follows the last closing line (what
#             "pause" writes) is dropped
execute_process(
    COMMAND ${EMULATOR} ${PROGRAM}
    INPUT_FILE ${INPUT}
    OUTPUT_FILE ${ACTUAL}
    ERROR_VARIABLE errors
    RESULT_VARIABLE status
    TIMEOUT 60)
if(NOT status STREQUAL "0")
    message(FATAL_ERROR "exit status ${status}, expected 0\n${errors}")
endif()

if(WINDOWS_OUTPUT)
    file(READ ${ACTUAL} text)
    string(REPLACE "\r\n" "\n" text "${text}")
    set(closing "\n\n\n FINE DEL PROGRAMMA\n\n")
    string(FIND "${text}" "${closing}" at REVERSE)
    if(at GREATER_EQUAL 0)
        string(LENGTH "${closing}" closing_length)
        math(EXPR keep "${at} + ${closing_length}")
        string(SUBSTRING "${text}" 0 ${keep} text)
    endif()
    file(WRITE ${ACTUAL} "${text}")
endif()

execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${EXPECTED} ${ACTUAL}
                RESULT_VARIABLE different)
if(different)
    find_program(DIFF diff)
    if(DIFF)
        execute_process(COMMAND ${DIFF} -u ${EXPECTED} ${ACTUAL} OUTPUT_VARIABLE shown)
    endif()
    message(FATAL_ERROR "output differs from ${EXPECTED} (kept in ${ACTUAL})\n${shown}")
endif()
