# cmake --install into an empty prefix: the program and its manual page, where users look.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${status}")
endif()
foreach(file bin/estravoline share/man/man1/estravoline.1)
    if(NOT EXISTS ${PREFIX}/${file})
        message(FATAL_ERROR "${file} is not installed")
    endif()
endforeach()
file(READ ${PREFIX}/share/man/man1/estravoline.1 manual)
foreach(section "NOME" "SINTASSI" "DESCRIZIONE" "RESOCONTO" "PASSWORD DI MANUTENZIONE"
        "STATO D'USCITA")
    if(NOT manual MATCHES "\\.SH ${section}")
        message(FATAL_ERROR "the manual page has no section ${section}")
    endif()
endforeach()
