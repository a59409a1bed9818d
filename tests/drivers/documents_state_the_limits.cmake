# The documents give the catalogue's size, a list's lines and a room name's length as src/ sets
# them: the README, the manual page, LEGGIMI.txt and the benchmark's reference and notes.
#   SOURCE_DIR      the project's source folder
#   CATALOGUE_SIZE  MAX_LIST_LINES  ROOM_NAME_MAX   the constants of src/
set(failures "")

# Each file's text with every run of white space, line breaks and groff's line ends included,
# as one blank, into the variable named out.
function(read_flat path out)
    file(READ ${SOURCE_DIR}/${path} text)
    string(REGEX REPLACE "[ \t\r\n]+" " " text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

# path: the file below SOURCE_DIR; wanted: the words that must stand in it, once the numbers
# are in; then what they tell, for the failure.
macro(expect_told path wanted what)
    read_flat(${path} flat)
    string(FIND "${flat}" "${wanted}" at)
    if(at EQUAL -1)
        list(APPEND failures "${path} does not say \"${wanted}\" (${what})")
    endif()
endmacro()

expect_told(README.md "catalogue of ${CATALOGUE_SIZE} office-furniture articles" "the articles")
expect_told(README.md "A list holds at most ${MAX_LIST_LINES} lines" "a list's lines")
expect_told(doc/estravoline.1 "catalogo fisso di ${CATALOGUE_SIZE}" "the articles")
expect_told(doc/estravoline.1 "Una lista ha al massimo ${MAX_LIST_LINES} righe" "a list's lines")
expect_told(doc/estravoline.1 "al massimo ${ROOM_NAME_MAX} caratteri" "a room name's length")
expect_told(README.md "one word of at most ${ROOM_NAME_MAX} characters" "a room name's length")
expect_told(doc/LEGGIMI.txt "catalogo fisso di ${CATALOGUE_SIZE}" "the articles")
expect_told(doc/LEGGIMI.txt "al massimo ${MAX_LIST_LINES} righe" "a list's lines")
expect_told(doc/LEGGIMI.txt "al massimo ${ROOM_NAME_MAX} caratteri" "a room name's length")
expect_told(bench/NOTES.md "up to ${CATALOGUE_SIZE} steps" "the articles")

# The benchmark's reference program holds a catalogue of its own: a row per article.
file(STRINGS ${SOURCE_DIR}/bench/plain_reference.c rows REGEX "^ *\\{[0-9]+, \"")
list(LENGTH rows row_count)
if(NOT row_count EQUAL CATALOGUE_SIZE)
    list(APPEND failures "bench/plain_reference.c has ${row_count} articles, not ${CATALOGUE_SIZE}")
endif()

if(failures)
    list(JOIN failures "\n" shown)
    message(FATAL_ERROR "${shown}")
endif()
