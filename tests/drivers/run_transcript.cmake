# Runs the program on one transcript and compares its whole standard output, byte for byte.
#   PROGRAM   the executable (with EMULATOR, a ;-list, in front of it when set)
#   SOURCE    the transcript, expanded here, as it stands now, into the input that it types and
#             the whole output that it expects; the exit status must be 0 and standard error
#             empty. A failure names the transcript's line
#   PASSWORD_LITERAL  the password setting that fills the transcript's placeholders; empty
#             leaves them as they are
#   CRLF      when true, the input's lines end in CR LF
#   PIPED     when true, the input comes through a pipe instead of a redirected file
#   TRICKLE   when set, the program that writes the input into that pipe a few bytes at a time
#   ACTUAL    a path to keep the expansion and what the program wrote at, with .in, .expected
#             and .out after it
#   WINDOWS_OUTPUT  when true, the output is the Windows build's: every line end must be CR
#             LF, and what follows the expected output nothing or what "pause" writes in the
#             language that the tests set for Wine; the line ends are then turned into LF and
#             the pause dropped before comparing
include(${CMAKE_CURRENT_LIST_DIR}/../Transcripts.cmake)
set(INPUT ${ACTUAL}.in)
set(EXPECTED ${ACTUAL}.expected)
estravoline_expand_transcript(${SOURCE} "${PASSWORD_LITERAL}" ${INPUT} ${EXPECTED} "${CRLF}")
set(ACTUAL ${ACTUAL}.out)
set(writer ${CMAKE_COMMAND} -E cat)
if(TRICKLE)
    set(PIPED TRUE)
    set(writer ${TRICKLE})
endif()
if(PIPED)
    execute_process(
        COMMAND ${writer} ${INPUT}
        COMMAND ${EMULATOR} ${PROGRAM}
        OUTPUT_FILE ${ACTUAL}
        ERROR_VARIABLE errors
        RESULTS_VARIABLE statuses
        TIMEOUT 60)
    list(GET statuses 1 status)
else()
    execute_process(
        COMMAND ${EMULATOR} ${PROGRAM}
        INPUT_FILE ${INPUT}
        OUTPUT_FILE ${ACTUAL}
        ERROR_VARIABLE errors
        RESULT_VARIABLE status
        TIMEOUT 60)
endif()
if(NOT status STREQUAL "0")
    message(FATAL_ERROR "${SOURCE}: exit status ${status}, expected 0\n${errors}")
endif()
# A whole dialogue says nothing on standard error.
if(NOT errors STREQUAL "")
    message(FATAL_ERROR "${SOURCE}: standard error is not empty: ${errors}")
endif()

if(WINDOWS_OUTPUT)
    # Every line feed went out as CR LF, and what follows the last closing line is nothing, or
    # what "pause" writes, in the system's language; then the output is compared as Linux's.
    include(${CMAKE_CURRENT_LIST_DIR}/crlf_text.cmake)
    count_line_ends(${ACTUAL} line_feed_count crlf_count)
    if(NOT line_feed_count EQUAL crlf_count)
        message(FATAL_ERROR "${SOURCE}: of ${line_feed_count} line feeds, only ${crlf_count} "
                            "went out as CR LF")
    endif()
    file(READ ${ACTUAL} text)
    file(READ ${EXPECTED} expected_text)
    string(LENGTH "${expected_text}" expected_size)
    string(SUBSTRING "${text}" 0 ${expected_size} head)
    if(head STREQUAL expected_text)
        string(SUBSTRING "${text}" ${expected_size} -1 after)
        if(NOT after STREQUAL "" AND
           NOT after MATCHES "^Press any key to continue")
            message(FATAL_ERROR "${SOURCE}: after the expected output comes no pause but: ${after}")
        endif()
        set(text "${head}")
    endif()
    file(WRITE ${ACTUAL} "${text}")
endif()

execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${EXPECTED} ${ACTUAL}
                RESULT_VARIABLE different)
if(NOT different)
    return()
endif()

# Where the two outputs first differ: the common start of their bytes, in hex, which holds
# every byte (zeros too), found by halving.
file(READ ${EXPECTED} expected_hex HEX)
file(READ ${ACTUAL} actual_hex HEX)
string(LENGTH "${expected_hex}" expected_length)
string(LENGTH "${actual_hex}" actual_length)
set(low 0)
set(high ${expected_length})
if(actual_length LESS high)
    set(high ${actual_length})
endif()
math(EXPR high "${high} / 2")
while(low LESS high)
    math(EXPR middle "(${low} + ${high} + 1) / 2")
    math(EXPR hex_length "${middle} * 2")
    string(SUBSTRING "${expected_hex}" 0 ${hex_length} expected_start)
    string(SUBSTRING "${actual_hex}" 0 ${hex_length} actual_start)
    if(expected_start STREQUAL actual_start)
        set(low ${middle})
    else()
        math(EXPR high "${middle} - 1")
    endif()
endwhile()
set(first_difference ${low})

# The expectation of the transcript that the first differing byte belongs to.
set(failed_line "?")
if(EXISTS ${EXPECTED}.lines)
    file(STRINGS ${EXPECTED}.lines expectations)
    foreach(expectation IN LISTS expectations)
        string(REPLACE " " ";" expectation "${expectation}")
        list(GET expectation 0 begins_at)
        if(begins_at GREATER first_difference)
            break()
        endif()
        list(GET expectation 1 failed_line)
    endforeach()
endif()

# Bytes from at, at most count of them, as a transcript writes them: \n, \t, \r, \\ and \xHH
# for the bytes that do not show, \x20 for a blank at either end.
function(escaped_bytes hex at count out)
    string(LENGTH "${hex}" length)
    math(EXPR from "${at} * 2")
    math(EXPR most "${count} * 2")
    if(from GREATER length)
        set(from ${length})
    endif()
    string(SUBSTRING "${hex}" ${from} ${most} hex)
    string(LENGTH "${hex}" length)
    set(text "")
    set(i 0)
    while(i LESS length)
        string(SUBSTRING "${hex}" ${i} 2 byte)
        math(EXPR code "0x${byte}")
        if(byte STREQUAL "0a")
            string(APPEND text "\\n")
        elseif(byte STREQUAL "09")
            string(APPEND text "\\t")
        elseif(byte STREQUAL "0d")
            string(APPEND text "\\r")
        elseif(byte STREQUAL "5c")
            string(APPEND text "\\\\")
        elseif(code LESS 32 OR code GREATER 126 OR byte STREQUAL "3b")
            string(APPEND text "\\x${byte}")
        else()
            string(ASCII ${code} character)
            string(APPEND text "${character}")
        endif()
        math(EXPR i "${i} + 2")
    endwhile()
    string(REGEX REPLACE " $" "\\\\x20" text "${text}")
    string(REGEX REPLACE "^ " "\\\\x20" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

# The transcript's name as tools/refresh-transcripts takes it: its path below transcripts/,
# without .t.
string(REGEX REPLACE "^.*/transcripts/(.*)\\.t$" "\\1" refresh_name "${SOURCE}")

set(context 40)
math(EXPR context_at "${first_difference} - ${context}")
if(context_at LESS 0)
    set(context_at 0)
endif()
math(EXPR before_count "${first_difference} - ${context_at}")
escaped_bytes("${expected_hex}" ${context_at} ${before_count} before)
escaped_bytes("${expected_hex}" ${first_difference} 60 expected_bytes)
escaped_bytes("${actual_hex}" ${first_difference} 60 actual_bytes)
math(EXPR expected_size "${expected_length} / 2")
math(EXPR actual_size "${actual_length} / 2")
# Written as it is, not through message(), which would flow the lines and join runs of blanks.
execute_process(COMMAND ${CMAKE_COMMAND} -E echo
    "${SOURCE}:${failed_line}: the output differs from this expectation on, at byte ${first_difference} of ${expected_size} (${actual_size} written)
  before it: ${before}
  expected:  ${expected_bytes}
  written:   ${actual_bytes}
the whole outputs: diff -u ${EXPECTED} ${ACTUAL}
where the program's output is meant to have changed: tools/refresh-transcripts ${refresh_name}")
message(FATAL_ERROR "the output is not the transcript's")
