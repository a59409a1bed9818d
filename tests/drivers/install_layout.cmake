# cmake --install into an empty prefix: the program, its manual page and its documents, where
# users and distributions look for them; then a staged install removed again after cpack.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${status}")
endif()
foreach(file bin/estravoline share/man/man1/estravoline.1.gz share/doc/estravoline/copyright
        share/doc/estravoline/changelog.gz)
    if(NOT EXISTS ${PREFIX}/${file})
        message(FATAL_ERROR "${file} is not installed")
    endif()
endforeach()
# The compressed manual page holds the sections a reader looks for.
execute_process(COMMAND gzip -dc ${PREFIX}/share/man/man1/estravoline.1.gz
                OUTPUT_VARIABLE manual RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "the manual page is not a gzip file")
endif()
foreach(section "NOME" "SINTASSI" "DESCRIZIONE" "OPZIONI" "RESOCONTO" "PASSWORD DI MANUTENZIONE"
        "STATO D'USCITA" "VEDI ANCHE")
    if(NOT manual MATCHES "\\.SH ${section}")
        message(FATAL_ERROR "the manual page has no section ${section}")
    endif()
endforeach()
# It names the password that this build puts in force, and uses it.
if(NOT manual MATCHES "\n\\.ds PW ${PASSWORD}\n" OR NOT manual MATCHES "\\\\[*][(]PW")
    message(FATAL_ERROR "the manual page does not name the password ${PASSWORD}")
endif()

# A staged install (DESTDIR) into a prefix of its own, then cpack, which installs as well into
# a folder of its own, then the removal: every installed file and every folder that the install
# created are gone, and nothing else is touched.
set(stage ${PREFIX}-staged)
file(REMOVE_RECURSE ${stage})
file(WRITE ${stage}/opt/kept.txt "not the install's\n")
execute_process(COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${stage}
                        ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix /opt/estravoline
                RESULT_VARIABLE status OUTPUT_QUIET)
file(GLOB_RECURSE staged LIST_DIRECTORIES true ${stage}/opt/estravoline/*)
list(LENGTH staged staged_count)
if(NOT status EQUAL 0 OR staged_count LESS 4)
    message(FATAL_ERROR "the staged install failed (${status}) or put too little in ${stage}")
endif()
execute_process(COMMAND ${CPACK} --config ${BUILD_DIR}/CPackConfig.cmake -B ${PREFIX}-packages
                RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "cpack failed: ${status}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${stage}
                        ${CMAKE_COMMAND} -DPREFIX=/opt/estravoline -P ${BUILD_DIR}/uninstall.cmake
                RESULT_VARIABLE status OUTPUT_QUIET)
file(GLOB_RECURSE left LIST_DIRECTORIES true ${stage}/*)
if(NOT status EQUAL 0 OR NOT left STREQUAL "${stage}/opt;${stage}/opt/kept.txt")
    message(FATAL_ERROR "the removal failed (${status}), or left or took the wrong paths: ${left}")
endif()
file(REMOVE_RECURSE ${stage} ${PREFIX}-packages)
