// The command line's options: --help and --version; every other argument is ignored.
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
    "Agisce la prima delle due opzioni; ogni altro argomento e' ignorato, e senza\n"
    "opzioni il programma avvia il dialogo.\n"
    "\n"
    "La password di manutenzione, a ogni avvio, e' ";
constexpr std::string_view HELP_AFTER_PASSWORD =
    ".\n"
    "La scelta 3 del menu la cambia fino alla fine dell'esecuzione.\n"
    "\n"
    "Vedi anche: man estravoline\n";

} // namespace

// Kept apart from the dialogue: see bench/NOTES.md on what inlining it into main costs.
[[gnu::cold, gnu::noinline]] int run_command_line(int argc, const char* const* argv) {
    // As GNU tools do, the arguments are read in order and the first --help or --version acts.
    // Any other argument is ignored, wherever it stands: a launcher or a shortcut that passes
    // one still gets the dialogue.
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--help") {
            write_text(HELP);
            write_int(initial_password);
            write_text(HELP_AFTER_PASSWORD);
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
    }
    return NO_OPTION;
}
