# Run by cpack once the packages are written: each member of a .deb (debian-binary,
# control.tar.gz, data.tar.gz) gets the mode 100644 in its ar header, whatever the umask under
# which CPack wrote it, so that the package's bytes follow the commit alone.
foreach(package IN LISTS CPACK_PACKAGE_FILES)
    if(NOT package MATCHES "\\.deb$")
        continue()
    endif()
    file(SIZE ${package} size)
    file(READ ${package} magic LIMIT 8)
    if(NOT magic STREQUAL "!<arch>\n")
        message(FATAL_ERROR "${package} is not an ar archive")
    endif()
    # Each member: a header of 60 bytes (its mode at 40, 8 bytes; its size at 48, 10 bytes),
    # then its bytes, padded to an even count.
    set(at 8)
    while(at LESS size)
        math(EXPR mode_at "${at} + 40")
        math(EXPR size_at "${at} + 48")
        file(READ ${package} member_size OFFSET ${size_at} LIMIT 10)
        string(STRIP "${member_size}" member_size)
        if(NOT member_size MATCHES "^[0-9]+$")
            message(FATAL_ERROR "${package}: no member size at byte ${size_at}")
        endif()
        execute_process(COMMAND dd of=${package} bs=1 seek=${mode_at} conv=notrunc status=none
                        INPUT_FILE ${CMAKE_CURRENT_LIST_DIR}/deb-member-mode
                        RESULT_VARIABLE status)
        if(NOT status EQUAL 0)
            message(FATAL_ERROR "could not set the mode of a member of ${package}")
        endif()
        math(EXPR at "${at} + 60 + ${member_size} + ${member_size} % 2")
    endwhile()
endforeach()
