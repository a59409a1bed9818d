# estravoline.exe carries a version resource whose strings give the product, its version and
# its description: each value as UTF-16, the form that Windows reads; the resource's own
# language is Italian, as its strings are.
#   PROGRAM   the executable
#   VERSION   the project's version
#   WINDRES   the resource compiler, which reads the resources back out of the executable
cmake_minimum_required(VERSION 3.25)
file(READ ${PROGRAM} exe HEX)
# The hex of text in UTF-16 little-endian, as a resource holds it.
function(utf16_hex text out)
    string(HEX "${text}" hex)
    string(REGEX REPLACE "(..)" "\\100" hex "${hex}")
    set(${out} ${hex} PARENT_SCOPE)
endfunction()
foreach(text VS_VERSION_INFO ProductName ESTRAVOLINE ProductVersion ${VERSION} FileDescription
             LegalCopyright)
    utf16_hex("${text}" hex)
    string(FIND "${exe}" "${hex}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "estravoline.exe has no version resource string \"${text}\"")
    endif()
endforeach()

# The resource's language: LANG_ITALIAN (16), SUBLANG_ITALIAN (1).
execute_process(COMMAND ${WINDRES} -i ${PROGRAM} -O rc OUTPUT_VARIABLE resources
                RESULT_VARIABLE status ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${WINDRES} cannot read the resources of ${PROGRAM}: ${errors}")
endif()
if(NOT resources MATCHES "LANGUAGE 16, 1[\r\n]+1 VERSIONINFO")
    message(FATAL_ERROR "the version resource is not in Italian:\n${resources}")
endif()
