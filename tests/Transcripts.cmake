# Transcripts: an input script and the whole output expected for it, written side by side in one
# file, each expectation beside the input that causes it. A line of a transcript is one of:
#   # text      a comment
#   > text      output that the program writes next
#   > @MENU@    the whole main menu; @LISTING@ the whole table of available articles as at the
#               start, and @LISTING 10009=73 30006=0@ the same with those stocks: pieces that
#               transcripts/pieces.t holds as the plain model writes them
#   < text      an input line: text and a line feed; "<" alone is an empty line
#   << text     input without the line feed, such as a last line that has none
# In text, \n is a line feed, \t a tab, \r a carriage return, \\ a backslash and \xHH any byte;
# a blank at the end of a line is written \x20, so that no editor drops it. An input line may
# name a password placeholder (tests/TestPasswords.cmake), which the build fills in.

include(${CMAKE_CURRENT_LIST_DIR}/TestPasswords.cmake)

set(ESTRAVOLINE_TRANSCRIPT_PIECES ${CMAKE_CURRENT_LIST_DIR}/transcripts/pieces.t)
set(ESTRAVOLINE_ZERO_BYTE ${CMAKE_CURRENT_LIST_DIR}/transcripts/zero.byte)

# The bytes that escaped stands for, into the variable named by out, and in ${out}_zeros the
# positions of the zero bytes, which a CMake string cannot hold: they are left out of the text.
function(estravoline_unescape escaped out)
    set(text "")
    set(zeros "")
    string(LENGTH "${escaped}" length)
    set(at 0)
    while(at LESS length)
        string(FIND "${escaped}" "\\" slash)
        if(slash EQUAL -1)
            string(APPEND text "${escaped}")
            break()
        endif()
        string(SUBSTRING "${escaped}" 0 ${slash} before)
        string(APPEND text "${before}")
        math(EXPR next "${slash} + 1")
        string(SUBSTRING "${escaped}" ${next} 1 kind)
        math(EXPR after "${next} + 1")
        if(kind STREQUAL "n")
            string(APPEND text "\n")
        elseif(kind STREQUAL "t")
            string(APPEND text "\t")
        elseif(kind STREQUAL "r")
            string(APPEND text "\r")
        elseif(kind STREQUAL "\\")
            string(APPEND text "\\")
        elseif(kind STREQUAL "x")
            string(SUBSTRING "${escaped}" ${after} 2 hex)
            math(EXPR after "${after} + 2")
            math(EXPR code "0x${hex}")
            if(code EQUAL 0)
                string(LENGTH "${text}" position)
                list(APPEND zeros ${position})
            else()
                string(ASCII ${code} byte)
                string(APPEND text "${byte}")
            endif()
        else()
            message(FATAL_ERROR "unknown escape \\${kind} in: ${escaped}")
        endif()
        string(SUBSTRING "${escaped}" ${after} -1 escaped)
        string(LENGTH "${escaped}" length)
        set(at 0)
    endwhile()
    set(${out} "${text}" PARENT_SCOPE)
    set(${out}_zeros "${zeros}" PARENT_SCOPE)
endfunction()

# Reads the pieces that transcripts name, as the plain model wrote them: each "= @NAME@" line
# begins one, and its "> " lines follow. Sets ESTRAVOLINE_PIECE_<NAME> in the caller's scope,
# NAME made an identifier.
function(estravoline_read_pieces)
    file(STRINGS ${ESTRAVOLINE_TRANSCRIPT_PIECES} lines ENCODING UTF-8)
    set(names "")
    foreach(line IN LISTS lines)
        if(line MATCHES "^= (@[^@]+@)$")
            string(MAKE_C_IDENTIFIER "${CMAKE_MATCH_1}" name)
            list(APPEND names ${name})
            set(piece_${name} "")
        elseif(line MATCHES "^> (.*)$")
            estravoline_unescape("${CMAKE_MATCH_1}" text)
            string(APPEND piece_${name} "${text}")
        endif()
    endforeach()
    foreach(name IN LISTS names)
        set(ESTRAVOLINE_PIECE_${name} "${piece_${name}}" PARENT_SCOPE)
    endforeach()
    set(ESTRAVOLINE_PIECES_READ TRUE PARENT_SCOPE)
endfunction()

# Expands the transcript at source: writes its input to input_path, with the placeholders filled
# in for the password setting literal (or left as they are, when literal is empty), and its
# whole expected output to expected_path, unless that is empty; and to expected_path.lines, for
# each expectation, the byte of the output where it begins and its line in source, a pair a
# line. With crlf true, each line feed of the input becomes CR LF, as a script edited on
# Windows has it.
function(estravoline_expand_transcript source literal input_path expected_path crlf)
    if(NOT ESTRAVOLINE_PIECES_READ AND NOT expected_path STREQUAL "")
        estravoline_read_pieces()
    endif()
    if(NOT literal STREQUAL "")
        estravoline_test_passwords("${literal}")
    endif()
    file(STRINGS ${source} lines ENCODING UTF-8)
    set(input "")
    set(zeros "")
    set(expected "")
    set(expectation_lines "")
    set(line_number 0)
    foreach(line IN LISTS lines)
        math(EXPR line_number "${line_number} + 1")
        if(line MATCHES "^> ")
            string(LENGTH "${expected}" begins_at)
            string(APPEND expectation_lines "${begins_at} ${line_number}\n")
        endif()
        if(line MATCHES "^> " AND expected_path STREQUAL "")
            # Only the input is asked for.
        elseif(line MATCHES "^> (@(MENU|LISTING)[^@]*@)$")
            string(MAKE_C_IDENTIFIER "${CMAKE_MATCH_1}" piece)
            # A piece that is missing fails the transcript and the check of the pieces
            # (transcripts/pieces_are_the_models), but not the configure, which
            # tools/refresh-transcripts needs before it can write the piece.
            if(NOT DEFINED ESTRAVOLINE_PIECE_${piece})
                message(WARNING "${source}:${line_number}: ${ESTRAVOLINE_TRANSCRIPT_PIECES} has "
                                "no piece ${CMAKE_MATCH_1}; tools/refresh-transcripts writes it")
            endif()
            string(APPEND expected "${ESTRAVOLINE_PIECE_${piece}}")
        elseif(line MATCHES "^> (.*)$")
            estravoline_unescape("${CMAKE_MATCH_1}" text)
            string(APPEND expected "${text}")
        elseif(line MATCHES "^(<<?)( (.*))?$")
            set(end "\n")
            if(CMAKE_MATCH_1 STREQUAL "<<")
                set(end "")
            endif()
            set(text "${CMAKE_MATCH_3}")
            if(NOT literal STREQUAL "")
                foreach(name PASSWORD PASSWORD_SIGNED PASSWORD_PADDED PASSWORD_ZEROS
                        OTHER_PASSWORD SECOND_OTHER_PASSWORD)
                    string(REPLACE "@${name}@" "${${name}}" text "${text}")
                endforeach()
            endif()
            estravoline_unescape("${text}" bytes)
            string(LENGTH "${input}" offset)
            foreach(zero IN LISTS bytes_zeros)
                math(EXPR zero "${zero} + ${offset}")
                list(APPEND zeros ${zero})
            endforeach()
            if(crlf AND end STREQUAL "\n")
                set(end "\r\n")
            endif()
            string(APPEND input "${bytes}${end}")
        elseif(NOT line MATCHES "^(#.*)?$")
            message(FATAL_ERROR "${source}: a line that is no comment, output or input: ${line}")
        endif()
    endforeach()
    if(NOT expected_path STREQUAL "")
        file(WRITE ${expected_path} "${expected}")
        file(WRITE ${expected_path}.lines "${expectation_lines}")
    endif()
    if(NOT zeros)
        file(WRITE ${input_path} "${input}")
        return()
    endif()
    # The zero bytes go in by cat, between the parts of the input around them.
    set(parts "")
    set(from 0)
    set(count 0)
    foreach(zero IN LISTS zeros)
        math(EXPR length "${zero} - ${from}")
        string(SUBSTRING "${input}" ${from} ${length} part)
        file(WRITE ${input_path}.part${count} "${part}")
        list(APPEND parts ${input_path}.part${count} ${ESTRAVOLINE_ZERO_BYTE})
        set(from ${zero})
        math(EXPR count "${count} + 1")
    endforeach()
    string(SUBSTRING "${input}" ${from} -1 part)
    file(WRITE ${input_path}.part${count} "${part}")
    list(APPEND parts ${input_path}.part${count})
    execute_process(COMMAND ${CMAKE_COMMAND} -E cat ${parts} OUTPUT_FILE ${input_path}
                    RESULT_VARIABLE status)
    list(REMOVE_ITEM parts ${ESTRAVOLINE_ZERO_BYTE})
    file(REMOVE ${parts})
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "could not write ${input_path}")
    endif()
endfunction()

# Run as a script (cmake -P), for tools/refresh-transcripts: expands the input of SOURCE into
# INPUT, with the placeholders filled in for PASSWORD_LITERAL, or left as they are where it is
# empty or not given.
if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
    estravoline_expand_transcript(${SOURCE} "${PASSWORD_LITERAL}" ${INPUT} "" FALSE)
endif()
