# On Windows, /? asks for the help as --help does: the same text, status 0, nothing on standard
# error; and the help points to the text that the zip holds, since it holds no manual page.
#   EMULATOR  what runs the .exe (wine), a ;-list
#   PROGRAM   the executable
cmake_minimum_required(VERSION 3.25)
foreach(option --help /?)
    execute_process(COMMAND ${EMULATOR} ${PROGRAM} ${option} OUTPUT_VARIABLE output
                    ERROR_VARIABLE errors RESULT_VARIABLE status TIMEOUT 60)
    if(NOT status STREQUAL "0" OR NOT errors STREQUAL "" OR NOT output MATCHES "^Uso: estravoline ")
        message(FATAL_ERROR "estravoline ${option}: status ${status}, standard error '${errors}', "
                            "standard output:\n${output}")
    endif()
    if(NOT DEFINED help)
        set(help "${output}")
    elseif(NOT output STREQUAL help)
        message(FATAL_ERROR "/? and --help give different texts:\n${output}")
    endif()
endforeach()
if(NOT help MATCHES "Vedi anche: LEGGIMI.txt")
    message(FATAL_ERROR "the help does not point to LEGGIMI.txt:\n${help}")
endif()
# The usage names /?, and every line fits a console of 80 columns, its CR LF apart.
if(NOT help MATCHES "^Uso: estravoline \\[--help \\| /\\? \\| --version\\]\r?\n")
    message(FATAL_ERROR "the usage line does not name /?:\n${help}")
endif()
include(${CMAKE_CURRENT_LIST_DIR}/help_width.cmake)
expect_help_within_80_columns("${help}")
