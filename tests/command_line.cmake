# The command line: --version and --help answer and end, read in order as GNU tools read them;
# anything else is refused on standard error with status 2 and no dialogue, which would
# otherwise answer the "0" on standard input.
#   PROGRAM  the executable
#   VERSION  the project's version
#   INPUT    a file that holds "0" and a line feed
cmake_minimum_required(VERSION 3.25)
string(ASCII 127 delete)
# argument(s), comma-separated | exit status | what standard output must match | standard error
set(cases
    "--version|0|^estravoline ${VERSION}\n$|^$"
    "--help|0|^Uso: estravoline .*--help.*--version.*standard input|^$"
    # an unknown option, a word, and an option with a typing error are named
    "-x|2|^$|^estravoline: [^\n]*'-x'[^\n]*--help[^\n]*\n$"
    "stanza|2|^$|^estravoline: [^\n]*'stanza'[^\n]*--help[^\n]*\n$"
    "--versione|2|^$|^estravoline: [^\n]*'--versione'[^\n]*--help[^\n]*\n$"
    # read in order, as GNU tools do: the first --help or --version acts, whatever follows
    # it and whatever word that is no option comes before it
    "--help,--version|0|^Uso: estravoline |^$"
    "--version,--help|0|^estravoline ${VERSION}\n$|^$"
    "--help,extra|0|^Uso: estravoline |^$"
    "extra,--version|0|^estravoline ${VERSION}\n$|^$"
    "--version,-x|0|^estravoline ${VERSION}\n$|^$"
    # an unknown option before it is refused; with neither, the first argument is named
    "-x,--help|2|^$|^estravoline: [^\n]*'-x'[^\n]*--help[^\n]*\n$"
    "stanza,-y|2|^$|^estravoline: [^\n]*'-y'[^\n]*--help[^\n]*\n$"
    "stanza,ufficio|2|^$|^estravoline: [^\n]*'stanza'[^\n]*--help[^\n]*\n$"
    # an empty argument is still an argument
    "|2|^$|^estravoline: [^\n]*''[^\n]*--help[^\n]*\n$"
    # control bytes, DEL among them, are not passed to the terminal; a blank is shown as it is
    "a\tb|2|^$|^estravoline: [^\n]*'a[?]b'[^\n]*\n$"
    "a${delete}b|2|^$|^estravoline: [^\n]*'a[?]b'[^\n]*\n$"
    "sala riunioni|2|^$|^estravoline: [^\n]*'sala riunioni'[^\n]*\n$")
foreach(case IN LISTS cases)
    string(REPLACE "|" ";" fields "${case}")
    list(GET fields 0 arguments)
    list(GET fields 1 expected_status)
    list(GET fields 2 expected_output)
    list(GET fields 3 expected_errors)
    string(REPLACE "," ";" arguments "${arguments}")
    if(arguments STREQUAL "")
        # Unquoted, an empty argument would vanish.
        execute_process(COMMAND ${PROGRAM} "" INPUT_FILE ${INPUT} OUTPUT_VARIABLE output
                        ERROR_VARIABLE errors RESULT_VARIABLE status TIMEOUT 60)
    else()
        execute_process(COMMAND ${PROGRAM} ${arguments} INPUT_FILE ${INPUT} OUTPUT_VARIABLE output
                        ERROR_VARIABLE errors RESULT_VARIABLE status TIMEOUT 60)
    endif()
    if(NOT status STREQUAL expected_status OR NOT output MATCHES "${expected_output}"
       OR NOT errors MATCHES "${expected_errors}")
        message(SEND_ERROR "estravoline ${arguments}: status ${status}, expected ${expected_status}\n"
                           "standard output: '${output}'\nstandard error: '${errors}'")
    endif()
endforeach()
