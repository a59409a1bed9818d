// The command line's options: --help, --version, and the refusal of anything else.
#include "menu/menu.h"

#include "console/console.h"
#include "estravoline_config.h"

#include <string_view>

namespace {

constexpr std::string_view HELP =
    "Uso: estravoline [--help | --version]\n"
    "\n"
    "Compone la lista di arredo di una stanza da un catalogo di 44 mobili per ufficio, con\n"
    "un dialogo in italiano alla console: rifiuta le quantita' oltre la giacenza, scala il\n"
    "magazzino e stampa il peso e il prezzo di ogni riga e i totali in kg e in EUR.\n"
    "Legge ogni risposta dallo standard input e scrive sullo standard output, sicche' si\n"
    "usa alla tastiera oppure con risposte preparate in un file o in una pipe.\n"
    "\n"
    "Opzioni:\n"
    "  --help     mostra questo aiuto ed esce\n"
    "  --version  mostra la versione ed esce\n"
    "\n"
    "Senza argomenti avvia il dialogo. Vedi anche: man estravoline\n";

// An exit status for a command line that the program does not take, as usual for commands.
constexpr int USAGE_ERROR = 2;

// The argument as it can be shown on one line of a terminal: control bytes, which could move
// the cursor or end the line, become "?".
void write_argument_to_error(std::string_view argument) {
    char shown[256];
    std::size_t size = 0;
    for (const char c : argument.substr(0, sizeof shown)) {
        const auto byte = static_cast<unsigned char>(c);
        shown[size++] = byte < 0x20 || byte == 0x7f ? '?' : c;
    }
    write_error(std::string_view(shown, size));
}

} // namespace

// Kept apart from the dialogue: where link-time optimisation inlined it into main beside the
// dialogue, the compiler laid out the whole dialogue worse, some 5% more instructions for a
// long session.
[[gnu::cold, gnu::noinline]] int run_command_line(int argc, const char* const* argv) {
    // As GNU tools do: the arguments are read in order, and the first --help or --version
    // acts. An unknown option met before it is refused at once; a word that is no option is
    // refused only when no --help or --version follows.
    std::string_view refused;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--help") {
            write_text(HELP);
            flush_output();
            return 0;
        }
        if (argument == "--version") {
            write_text("estravoline ");
            write_text(program_version);
            write_char('\n');
            flush_output();
            return 0;
        }
        const bool is_option = argument.size() > 1 && argument[0] == '-';
        if (is_option || refused.data() == nullptr) {
            refused = argument;
        }
        if (is_option) {
            break;
        }
    }
    write_error("estravoline: argomento non riconosciuto: '");
    write_argument_to_error(refused);
    write_error("' (vedi estravoline --help)\n");
    return USAGE_ERROR;
}
