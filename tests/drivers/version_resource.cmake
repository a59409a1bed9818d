# estravoline.exe carries a version resource whose strings give the product, its version and
# its description: each value as UTF-16, the form that Windows reads.
#   PROGRAM   the executable
#   VERSION   the project's version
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
