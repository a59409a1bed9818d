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
# It is the page of the source tree as it stands: no build writes its password setting into it,
# and it names the setting and its default instead.
file(READ ${SOURCE_DIR}/doc/estravoline.1 source_manual)
if(NOT manual STREQUAL source_manual)
    message(FATAL_ERROR "the installed manual page is not the one of the source tree")
endif()
if(NOT manual MATCHES "ESTRAVOLINE_INITIAL_PASSWORD" OR NOT manual MATCHES "predefinito [^\n]*\n[.]BR 1234 ,")
    message(FATAL_ERROR "the manual page does not name the password setting and its default")
endif()
# So is the zip's LEGGIMI.txt, but for the version and folder it names and its CR LF line ends:
# file(READ) drops the carriage returns, and the file's size counts them.
file(READ ${BUILD_DIR}/zip/LEGGIMI.txt readme)
file(SIZE ${BUILD_DIR}/zip/LEGGIMI.txt readme_size)
file(READ ${SOURCE_DIR}/doc/LEGGIMI.txt source_readme)
string(REPLACE "@PROJECT_VERSION@" "${VERSION}" source_readme "${source_readme}")
string(REPLACE "@ZIP_FOLDER@" "estravoline-${VERSION}-windows-x86_64" source_readme
       "${source_readme}")
string(LENGTH "${source_readme}" lf_size)
string(REGEX MATCHALL "\n" line_ends "${source_readme}")
list(LENGTH line_ends lines)
math(EXPR crlf_size "${lf_size} + ${lines}")
if(NOT readme STREQUAL source_readme OR NOT readme_size EQUAL crlf_size)
    message(FATAL_ERROR "LEGGIMI.txt is not the text of the source tree with CR LF line ends")
endif()

# Installed a second time into the same prefix, then removed: everything goes, the folders that
# the first install created among them, though the second found them there.
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE status OUTPUT_QUIET)
execute_process(COMMAND ${CMAKE_COMMAND} -DPREFIX=${PREFIX} -P ${BUILD_DIR}/uninstall.cmake
                RESULT_VARIABLE removal OUTPUT_QUIET)
if(NOT status EQUAL 0 OR NOT removal EQUAL 0 OR EXISTS ${PREFIX})
    file(GLOB_RECURSE left LIST_DIRECTORIES true ${PREFIX}/*)
    message(FATAL_ERROR "install twice, then remove: status ${status} and ${removal}, left ${left}")
endif()
# A removal from a prefix that no install used names the prefixes that are recorded, in one line,
# and fails.
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE status OUTPUT_QUIET)
execute_process(COMMAND ${CMAKE_COMMAND} -DPREFIX=${PREFIX}-elsewhere -P ${BUILD_DIR}/uninstall.cmake
                RESULT_VARIABLE removal OUTPUT_VARIABLE said ERROR_VARIABLE said)
string(REGEX MATCH "estravoline: no install into [^\n]*-elsewhere is recorded[^\n]*" line "${said}")
if(NOT status EQUAL 0 OR removal EQUAL 0 OR NOT line MATCHES "recorded installs: [^\n]*${PREFIX}")
    message(FATAL_ERROR "a removal from a prefix with no install: status ${removal}, said:\n${said}")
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

# The install that the removal from another prefix left in place goes too, its record with it,
# so that a later removal does not name an install that the user never made.
execute_process(COMMAND ${CMAKE_COMMAND} -DPREFIX=${PREFIX} -P ${BUILD_DIR}/uninstall.cmake
                RESULT_VARIABLE removal OUTPUT_QUIET)
cmake_path(SET root NORMALIZE "${PREFIX}")
string(MD5 key "${root}")
if(NOT removal EQUAL 0 OR EXISTS ${PREFIX} OR EXISTS ${BUILD_DIR}/installs/${key}.txt)
    message(FATAL_ERROR "the test's own install is left behind (removal status ${removal})")
endif()
