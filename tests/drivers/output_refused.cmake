# The program with standard output on /dev/full: a non-zero exit status and one line on
# standard error that names the reason, whatever the dialogue would have been.
execute_process(
    COMMAND ${PROGRAM}
    INPUT_FILE /dev/null
    OUTPUT_FILE /dev/full
    ERROR_VARIABLE errors
    RESULT_VARIABLE status
    TIMEOUT 60)
if(status STREQUAL "0")
    message(FATAL_ERROR "exit status 0 although nothing could be written")
endif()
if(NOT errors STREQUAL "estravoline: impossibile scrivere sull'uscita standard: No space left on device\n")
    message(FATAL_ERROR "expected one line on standard error, got: '${errors}'")
endif()

# The same for --help and --version: their text is refused, which is told as a write error,
# never as a read error or as success.
foreach(option --help --version)
    execute_process(COMMAND ${PROGRAM} ${option} INPUT_FILE /dev/null OUTPUT_FILE /dev/full
                    ERROR_VARIABLE errors RESULT_VARIABLE status TIMEOUT 60)
    if(NOT status STREQUAL "1" OR NOT errors STREQUAL
       "estravoline: impossibile scrivere sull'uscita standard: No space left on device\n")
        message(FATAL_ERROR "${option} into /dev/full: status ${status}, standard error '${errors}'")
    endif()
endforeach()

# A pipe that its reader closes early ends the program by SIGPIPE, as it ends cat: status 141
# from the shell, and nothing on standard error.
execute_process(
    COMMAND bash -c "yes '1
x
0

' | head -c 2000000 | \"$0\" 2>\"$1\" | head -c 10 >/dev/null; echo \${PIPESTATUS[2]}"
            ${PROGRAM} ${CMAKE_CURRENT_BINARY_DIR}/output_closed.err
    OUTPUT_VARIABLE piped_status OUTPUT_STRIP_TRAILING_WHITESPACE
    TIMEOUT 60)
file(READ ${CMAKE_CURRENT_BINARY_DIR}/output_closed.err piped_errors)
if(NOT piped_status STREQUAL "141" OR NOT piped_errors STREQUAL "")
    message(FATAL_ERROR "a closed output pipe: status ${piped_status} (SIGPIPE gives 141), "
                        "standard error '${piped_errors}'")
endif()
