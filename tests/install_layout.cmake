# cmake --install into an empty prefix: the program, its manual page and its documents, where
# users and distributions look for them; then a staged install removed as the README says.
# Each install names its component, so that it writes install_manifest_Unspecified.txt and
# leaves the build's install_manifest.txt, which may list a real install, as it is.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                        --component Unspecified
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

# The README's removal line after a staged install (DESTDIR): it removes the staged files, and
# only them, with DESTDIR set as it was for the install.
set(stage ${PREFIX}-staged)
file(REMOVE_RECURSE ${stage})
set(manifest ${BUILD_DIR}/install_manifest_Unspecified.txt)
execute_process(COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${stage}
                        ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix /usr/local
                        --component Unspecified
                RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "the staged install failed: ${status}")
endif()
file(GLOB_RECURSE staged LIST_DIRECTORIES false ${stage}/*)
list(LENGTH staged staged_count)
if(staged_count EQUAL 0)
    message(FATAL_ERROR "the staged install put nothing in ${stage}")
endif()
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${stage} sh -c
            "sed \"s|^|$DESTDIR|\" \"$1\" | xargs rm -f && rmdir \"$DESTDIR/usr/local/share/doc/estravoline\""
            sh ${manifest}
    RESULT_VARIABLE status)
file(GLOB_RECURSE left LIST_DIRECTORIES false ${stage}/*)
if(NOT status EQUAL 0 OR left)
    message(FATAL_ERROR "the removal line failed (${status}) or left: ${left}")
endif()
