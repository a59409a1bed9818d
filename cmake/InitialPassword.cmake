# Checks ESTRAVOLINE_INITIAL_PASSWORD and turns it into a C++ literal; an accepted value is
# never printed. Sets ESTRAVOLINE_PASSWORD_LITERAL; stops the configure with a clear error for
# a value that is not a signed 32-bit whole number.

# The refused value stays in the cache, so the error says how to get out of it.
function(estravoline_refuse_password value)
    string(CONCAT why ${ARGN})
    message(FATAL_ERROR
        "ESTRAVOLINE_INITIAL_PASSWORD=\"${value}\" is refused: ${why}. The value stays in the "
        "CMake cache, so configure again with a valid one, "
        "-DESTRAVOLINE_INITIAL_PASSWORD=NUMBER, or with -UESTRAVOLINE_INITIAL_PASSWORD to go back "
        "to the default.")
endfunction()

function(estravoline_password_literal value)
    if(NOT value MATCHES "^([+-]?)([0-9]+)$")
        estravoline_refuse_password("${value}"
            "it must be a signed 32-bit whole number (-2147483648 to 2147483647), written with "
            "digits and an optional sign")
    endif()
    set(sign "${CMAKE_MATCH_1}")
    string(REGEX REPLACE "^0+" "" digits "${CMAKE_MATCH_2}")
    if(digits STREQUAL "")
        set(digits 0)
    endif()
    string(LENGTH "${digits}" length)
    # Ten digits at most, so that the numeric comparison is exact.
    set(fits FALSE)
    if(sign STREQUAL "-")
        set(most 2147483648)
    else()
        set(most 2147483647)
    endif()
    if(length LESS_EQUAL 10 AND digits LESS_EQUAL most)
        set(fits TRUE)
    endif()
    if(NOT fits)
        estravoline_refuse_password("${value}"
            "it is outside the signed 32-bit range (-2147483648 to 2147483647)")
    endif()
    if(sign STREQUAL "-" AND NOT digits STREQUAL "0")
        set(ESTRAVOLINE_PASSWORD_LITERAL "-${digits}" PARENT_SCOPE)
    else()
        set(ESTRAVOLINE_PASSWORD_LITERAL "${digits}" PARENT_SCOPE)
    endif()
endfunction()
