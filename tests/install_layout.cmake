# cmake --install into an empty prefix: the program, its manual page and its documents, where
# users and distributions look for them.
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
