# The Windows build at the console's edges, under Wine: --version and the arguments that are
# ignored, standard input that cannot be read and standard output that refuses every byte. Each
# line on either output ends in CR LF, and standard error holds nothing, or the one line that
# names a failure.
#   EMULATOR  what runs the .exe (wine), a ;-list
#   PROGRAM   the executable
#   VERSION   the project's version
#   INPUT     an input script of a whole session
#   ENDED     the transcript of a dialogue that meets the end of input at the first menu, which
#             standard output holds in LF form when standard input cannot be read
#   WORK      a path to keep the outputs at, with .out and .err after it
cmake_minimum_required(VERSION 3.25)

include(${CMAKE_CURRENT_LIST_DIR}/crlf_text.cmake)

# The text of the file at path, into out, once each line feed in it is found to follow a
# carriage return (a failure names what otherwise); the carriage returns are left out.
function(read_crlf_text path what out)
    count_line_ends(${path} line_feed_count line_end_count)
    if(NOT line_feed_count EQUAL line_end_count)
        message(SEND_ERROR "${what}: of ${line_feed_count} line feeds only ${line_end_count} "
                           "follow a carriage return")
    endif()
    file(READ ${path} text)
    string(REPLACE "\r" "" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

# Runs the program with the arguments that follow, input from the file given, and sets output
# (unless output_to names where it goes), errors and status in the caller's scope, each line
# end checked and turned into a line feed.
function(run_program input)
    set(output_file ${WORK}.out)
    if(DEFINED output_to)
        set(output_file ${output_to})
    endif()
    execute_process(COMMAND ${EMULATOR} ${PROGRAM} ${ARGN} INPUT_FILE ${input}
                    OUTPUT_FILE ${output_file} ERROR_FILE ${WORK}.err RESULT_VARIABLE status
                    TIMEOUT 60)
    if(NOT DEFINED output_to)
        read_crlf_text(${output_file} "standard output of '${ARGN}' from ${input}" output)
        set(output "${output}" PARENT_SCOPE)
    endif()
    read_crlf_text(${WORK}.err "standard error of '${ARGN}' from ${input}" errors)
    set(errors "${errors}" PARENT_SCOPE)
    set(status "${status}" PARENT_SCOPE)
endfunction()

include(${CMAKE_CURRENT_LIST_DIR}/../Transcripts.cmake)
estravoline_expand_transcript(${ENDED} "" ${WORK}.ended.in ${WORK}.ended FALSE)
file(READ ${WORK}.ended ended)
# The closing line: what follows the menu's prompt, the last thing the ended dialogue writes.
string(FIND "${ended}" "-->" prompt_at REVERSE)
math(EXPR closing_at "${prompt_at} + 3")
string(SUBSTRING "${ended}" ${closing_at} -1 closing)

run_program(${INPUT})
set(dialogue "${output}")
string(FIND "${dialogue}" "${closing}" closing_found)
if(NOT status STREQUAL "0" OR NOT errors STREQUAL "" OR closing_found EQUAL -1)
    message(FATAL_ERROR "without arguments: status ${status}, standard error '${errors}'")
endif()

# --version: the version alone, on a line of its own.
run_program(${INPUT} --version)
if(NOT status STREQUAL "0" OR NOT errors STREQUAL "" OR
   NOT output STREQUAL "estravoline ${VERSION}\n")
    message(SEND_ERROR "--version: status ${status}, standard error '${errors}', "
                       "standard output '${output}'")
endif()

# Every other argument is ignored without a word: the dialogue as without arguments.
foreach(argument foo -x --versione -- "/h" "-?")
    run_program(${INPUT} ${argument})
    if(NOT status STREQUAL "0" OR NOT errors STREQUAL "" OR NOT output STREQUAL dialogue)
        message(SEND_ERROR "'${argument}': status ${status}, standard error '${errors}', "
                           "standard output:\n${output}")
    endif()
endforeach()

# Standard input that cannot be read (a directory): the dialogue ends as at the end of input,
# then one line names the failure, and the status is 1.
get_filename_component(directory ${INPUT} DIRECTORY)
run_program(${directory})
if(NOT status STREQUAL "1" OR NOT output STREQUAL ended OR
   NOT errors MATCHES "^estravoline: [^\n]+: [^\n]+\n$")
    message(SEND_ERROR "unreadable input: status ${status}, standard error '${errors}', "
                       "standard output:\n${output}")
endif()

# Standard output that refuses every byte: status 1 and one line that names the reason.
set(output_to /dev/full)
run_program(${INPUT})
unset(output_to)
if(NOT status STREQUAL "1" OR
   NOT errors MATCHES "^estravoline: [^\n]+: [^\n]+\n$")
    message(SEND_ERROR "output refused: status ${status}, standard error '${errors}'")
endif()
