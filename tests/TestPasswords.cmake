# The answers that transcript inputs type at the password prompts, for any password setting:
# an input line names them as placeholders, and the expansion fills in the values.
#   @PASSWORD@         the password in force at the start
#   @PASSWORD_SIGNED@  the same with its sign written out: +1234, -5
#   @PASSWORD_PADDED@  the same with its sign and leading zeros: +001234, -005
#   @PASSWORD_ZEROS@   the same with leading zeros and no plus: 01234, -05
#   @OTHER_PASSWORD@, @SECOND_OTHER_PASSWORD@
#                      two numbers that differ from it, from each other, and from 0 and +-42,
#                      which the inputs type as passwords of their own

# Sets the placeholders' values from literal, the checked password setting, in the caller's
# scope.
function(estravoline_test_passwords literal)
    if(literal LESS 0)
        math(EXPR magnitude "0 - (${literal})")
        set(PASSWORD_SIGNED "${literal}" PARENT_SCOPE)
        set(PASSWORD_PADDED "-00${magnitude}" PARENT_SCOPE)
        set(PASSWORD_ZEROS "-0${magnitude}" PARENT_SCOPE)
    else()
        set(PASSWORD_SIGNED "+${literal}" PARENT_SCOPE)
        set(PASSWORD_PADDED "+00${literal}" PARENT_SCOPE)
        set(PASSWORD_ZEROS "0${literal}" PARENT_SCOPE)
    endif()
    set(PASSWORD "${literal}" PARENT_SCOPE)
    set(others 777 555 99)
    list(REMOVE_ITEM others "${literal}")
    list(GET others 0 first)
    list(GET others 1 second)
    set(OTHER_PASSWORD "${first}" PARENT_SCOPE)
    set(SECOND_OTHER_PASSWORD "${second}" PARENT_SCOPE)
endfunction()
