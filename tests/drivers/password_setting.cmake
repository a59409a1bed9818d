# The build setting ESTRAVOLINE_INITIAL_PASSWORD: each value of the table is checked in a
# CMake run of its own, since a refused value stops that run.
#   with VALUE set: prints the literal for VALUE, or stops with the configure error
#   without it: runs the table
cmake_minimum_required(VERSION 3.25)
if(DEFINED VALUE)
    include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/InitialPassword.cmake)
    estravoline_password_literal("${VALUE}")
    message(STATUS "literal=${ESTRAVOLINE_PASSWORD_LITERAL}")
    return()
endif()

# value | the literal, or ERROR for a refused value
set(cases
    "1234|1234"                     # the default
    "+0042|42"                      # plus sign and leading zeros
    "-0|0"                          # minus zero is zero
    "0000|0"                        # only zeros
    "2147483647|2147483647"         # int32 maximum
    "-2147483648|-2147483648"       # int32 minimum
    "-000002147483648|-2147483648"  # the minimum behind leading zeros
    "2147483648|ERROR"              # one past the maximum
    "-2147483649|ERROR"             # one past the minimum
    "99999999999999999999999|ERROR" # far beyond 64 bits
    "12a|ERROR"                     # not digits
    " 5|ERROR"                      # a blank
    "+|ERROR"                       # a sign alone
    "|ERROR")                       # empty
foreach(case IN LISTS cases)
    string(REPLACE "|" ";" case "${case}")
    list(GET case 0 value)
    list(GET case 1 expected)
    execute_process(COMMAND ${CMAKE_COMMAND} "-DVALUE=${value}" -P ${CMAKE_CURRENT_LIST_FILE}
                    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
    if(expected STREQUAL "ERROR")
        # The error names the refused value and both ways out of the cache.
        string(REPLACE "+" "\\+" shown "${value}")
        string(REGEX REPLACE "[ \n]+" " " err "${err}")
        if(status EQUAL 0 OR NOT err MATCHES "ESTRAVOLINE_INITIAL_PASSWORD=\"${shown}\" is refused"
           OR NOT err MATCHES "-UESTRAVOLINE_INITIAL_PASSWORD"
           OR NOT err MATCHES "-DESTRAVOLINE_INITIAL_PASSWORD=NUMBER")
            message(SEND_ERROR "'${value}' should be refused with a clear error, got: ${out}${err}")
        endif()
    elseif(NOT status EQUAL 0 OR NOT out MATCHES "literal=${expected}\n")
        message(SEND_ERROR "'${value}' should give ${expected}, got: ${out}${err}")
    endif()
endforeach()
