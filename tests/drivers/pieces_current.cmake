# The pieces that transcripts name (transcripts/pieces.t) are what the plain model writes now,
# every one that a transcript names among them: a changed layout or a newly named listing shows
# here first, until tools/refresh-transcripts writes the file anew.
#   WRITER  write_transcript
#   TESTS   the tests' source folder
#   WORK    a file to write the pieces to
file(GLOB transcripts ${TESTS}/transcripts/*/*.t)
execute_process(COMMAND ${WRITER} --pieces ${transcripts} OUTPUT_FILE ${WORK}
                RESULT_VARIABLE status ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "write_transcript --pieces failed (${status}): ${errors}")
endif()
file(STRINGS ${TESTS}/transcripts/pieces.t kept)
file(STRINGS ${WORK} written)
list(LENGTH kept kept_count)
list(LENGTH written written_count)
set(line 0)
while(line LESS kept_count OR line LESS written_count)
    set(kept_line "(none)")
    set(written_line "(none)")
    if(line LESS kept_count)
        list(GET kept ${line} kept_line)
    endif()
    if(line LESS written_count)
        list(GET written ${line} written_line)
    endif()
    math(EXPR line "${line} + 1")
    if(NOT kept_line STREQUAL written_line)
        message(FATAL_ERROR "${TESTS}/transcripts/pieces.t:${line} is not what the model writes; "
                            "tools/refresh-transcripts writes it anew\n"
                            "  in the file: ${kept_line}\n  the model:   ${written_line}")
    endif()
endwhile()
