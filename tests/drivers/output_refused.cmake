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
