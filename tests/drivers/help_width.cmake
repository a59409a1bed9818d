# Included by the drivers that check the help: every line of it fits a console of 80 columns.
function(expect_help_within_80_columns help)
    string(REPLACE "\r" "" lines "${help}") # Windows' CR LF
    string(REPLACE "\n" ";" lines "${lines}")
    foreach(line IN LISTS lines)
        string(LENGTH "${line}" width)
        if(width GREATER 80)
            message(SEND_ERROR "a line of the help is ${width} columns wide: ${line}")
        endif()
    endforeach()
endfunction()
