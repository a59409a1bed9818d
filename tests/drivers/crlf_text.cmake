# The line ends of the Windows build's output, every one of which must be CR LF. CMake drops
# carriage returns where it reads text, so they are counted in the bytes, one "xx " a byte.

# The line feeds in the file at path, into the variable named lf_out, and those of them that
# follow a carriage return, into the one named crlf_out.
function(count_line_ends path lf_out crlf_out)
    file(READ ${path} hex HEX)
    string(REGEX REPLACE "(..)" "\\1 " bytes "${hex}")
    string(REGEX MATCHALL "0a " line_feeds "${bytes}")
    string(REGEX MATCHALL "0d 0a " line_ends "${bytes}")
    list(LENGTH line_feeds line_feed_count)
    list(LENGTH line_ends line_end_count)
    set(${lf_out} ${line_feed_count} PARENT_SCOPE)
    set(${crlf_out} ${line_end_count} PARENT_SCOPE)
endfunction()
