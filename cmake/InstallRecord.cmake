# Run by cmake --install, once before the files and once after them (ESTRAVOLINE_RECORD_STEP
# "begin", then "end"): records what this install put in place, the files and the folders it
# had to create, so that uninstall.cmake takes away exactly those. cpack installs as well, into
# a staging folder of its own, and is not recorded: it runs the install in process, not as a
# script. ESTRAVOLINE_RECORDS is the folder of the records, ESTRAVOLINE_INSTALL_DIRS the
# folders installed into, relative to the prefix.
if(NOT CMAKE_SCRIPT_MODE_FILE)
    return()
endif()
cmake_path(SET estravoline_root NORMALIZE "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
if(ESTRAVOLINE_RECORD_STEP STREQUAL "begin")
    set(estravoline_created_dirs)
    foreach(dir IN LISTS ESTRAVOLINE_INSTALL_DIRS)
        cmake_path(SET path NORMALIZE "${estravoline_root}/${dir}")
        # The install script runs with the old policies, where if() has no IN_LIST.
        list(FIND estravoline_created_dirs "${path}" known)
        while(NOT EXISTS "${path}" AND known EQUAL -1)
            list(APPEND estravoline_created_dirs "${path}")
            cmake_path(GET path PARENT_PATH path)
            list(FIND estravoline_created_dirs "${path}" known)
        endwhile()
    endforeach()
    return()
endif()
string(MD5 key "${estravoline_root}")
set(lines "# What cmake --install put into ${estravoline_root}; uninstall.cmake removes it.\n")
foreach(file IN LISTS CMAKE_INSTALL_MANIFEST_FILES)
    string(APPEND lines "file $ENV{DESTDIR}${file}\n")
endforeach()
foreach(dir IN LISTS estravoline_created_dirs)
    string(APPEND lines "folder ${dir}\n")
endforeach()
file(WRITE "${ESTRAVOLINE_RECORDS}/${key}.txt" "${lines}")
