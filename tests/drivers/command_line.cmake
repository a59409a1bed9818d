# The command line against the rule that src/menu/command_line.cpp states: a table of argument
# lists, each against the dialogue without arguments or the option's text.
#   PROGRAM   the executable
#   VERSION   the project's version
#   INPUT     an input script of a whole session
#   TRANSCRIPT  the transcript whose input INPUT is, expanded with PASSWORD_LITERAL into WORK
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../Transcripts.cmake)
estravoline_expand_transcript(${TRANSCRIPT} "${PASSWORD_LITERAL}" ${WORK}.in ${WORK}.expected FALSE)
file(READ ${WORK}.expected whole_session)

# Runs the program with the arguments in the list named by arguments_list and sets output,
# errors and status in the caller's scope.
function(run_program arguments_list)
    set(command ${PROGRAM})
    foreach(argument IN LISTS ${arguments_list})
        list(APPEND command "${argument}")
    endforeach()
    execute_process(COMMAND ${command} INPUT_FILE ${INPUT} OUTPUT_VARIABLE output
                    ERROR_VARIABLE errors RESULT_VARIABLE status TIMEOUT 60)
    set(output "${output}" PARENT_SCOPE)
    set(errors "${errors}" PARENT_SCOPE)
    set(status "${status}" PARENT_SCOPE)
endfunction()

set(none "")
run_program(none)
set(dialogue "${output}")
if(NOT status STREQUAL "0" OR NOT errors STREQUAL "" OR NOT dialogue STREQUAL whole_session)
    message(FATAL_ERROR "without arguments: status ${status}, errors '${errors}'")
endif()

string(ASCII 127 delete)
# argument(s), comma-separated | what standard output must match, or DIALOGUE for the dialogue
# exactly as without arguments; standard error must be empty and the status 0 in every case
set(cases
    "--version|^estravoline ${VERSION}\n$"
    # where the password in force at every start comes from, and choice 3
    "--help|^Uso: estravoline .*--help.*--version.*ignorato.*password di manutenzione[^\n]*si fissa alla compilazione.*scelta 3.*Vedi anche: man estravoline\n$"
    # the first option acts, whatever follows it and whatever comes before it
    "--help,--version|^Uso: estravoline "
    "--version,--help|^estravoline ${VERSION}\n$"
    "--help,extra|^Uso: estravoline "
    "extra,--version|^estravoline ${VERSION}\n$"
    "-x,--version|^estravoline ${VERSION}\n$"
    "--,--help|^Uso: estravoline "
    # anything else is ignored without a word: a word, unknown options, a typing error, "--",
    # an empty argument, a blank, control bytes, several of them
    "stanza|DIALOGUE"
    "-x|DIALOGUE"
    "--versione|DIALOGUE"
    "--|DIALOGUE"
    "|DIALOGUE"
    "sala riunioni|DIALOGUE"
    "a\tb,a${delete}b|DIALOGUE"
    "stanza,-y,ufficio|DIALOGUE"
    # Windows' way of asking for help is an argument like any other here
    "/?|DIALOGUE")
foreach(case IN LISTS cases)
    string(REPLACE "|" ";" fields "${case}")
    list(GET fields 0 arguments)
    list(GET fields 1 expected_output)
    string(REPLACE "," ";" arguments "${arguments}")
    if(arguments STREQUAL "")
        # Unquoted, an empty argument would vanish.
        execute_process(COMMAND ${PROGRAM} "" INPUT_FILE ${INPUT} OUTPUT_VARIABLE output
                        ERROR_VARIABLE errors RESULT_VARIABLE status TIMEOUT 60)
    else()
        run_program(arguments)
    endif()
    set(output_ok FALSE)
    if(expected_output STREQUAL "DIALOGUE" AND output STREQUAL dialogue)
        set(output_ok TRUE)
    elseif(NOT expected_output STREQUAL "DIALOGUE" AND output MATCHES "${expected_output}")
        set(output_ok TRUE)
    endif()
    if(NOT status STREQUAL "0" OR NOT errors STREQUAL "" OR NOT output_ok)
        message(SEND_ERROR "estravoline '${arguments}': status ${status}, standard error "
                           "'${errors}', standard output:\n${output}")
    endif()
endforeach()

# The help never shows the password of the build: the only numbers in it are the count of the
# catalogue's articles and menu choice 3, whatever the setting.
set(help_only --help)
run_program(help_only)
string(REGEX MATCHALL "[0-9]+" numbers "${output}")
list(REMOVE_DUPLICATES numbers)
set(allowed 3 ${CATALOGUE_SIZE})
list(SORT numbers)
list(SORT allowed)
if(NOT numbers STREQUAL allowed)
    message(SEND_ERROR "--help shows the numbers ${numbers}, not ${allowed}")
endif()
if(NOT output MATCHES "catalogo di ${CATALOGUE_SIZE} mobili")
    message(SEND_ERROR "--help does not give the catalogue's ${CATALOGUE_SIZE} articles")
endif()
include(${CMAKE_CURRENT_LIST_DIR}/help_width.cmake)
expect_help_within_80_columns("${output}")

# Only the arguments after the program's own name are options: started under the name --version
# or --help, with no option after it, the program runs the dialogue.
foreach(name --version --help)
    execute_process(COMMAND bash -c "exec -a \"$1\" \"$0\" extra" ${PROGRAM} ${name}
                    INPUT_FILE ${INPUT} OUTPUT_VARIABLE output ERROR_VARIABLE errors
                    RESULT_VARIABLE status TIMEOUT 60)
    if(NOT status STREQUAL "0" OR NOT output STREQUAL dialogue)
        message(SEND_ERROR "started as ${name}: status ${status}, standard error '${errors}', "
                           "standard output:\n${output}")
    endif()
endforeach()
