// The command line's options: --help and --version (and /? on Windows); every other argument is
// ignored.
#include "menu/menu.h"

#include "catalogue/catalogue.h"
#include "console/console.h"
#include "console/writer.h"
#include "estravoline_config.h"

#include <string_view>

namespace {

// The help's lines that differ by platform: on Windows /? asks for the help too, a Windows
// user's first try, and the help sends a reader to the text beside the .exe in the zip, which
// holds no manual page.
#ifdef _WIN32
constexpr std::string_view USAGE = "Uso: estravoline [--help | /? | --version]\n";
constexpr std::string_view HELP_OPTIONS = "  --help, /?  mostra questo aiuto ed esce\n"
                                          "  --version   mostra la versione ed esce\n";
constexpr std::string_view SEE_ALSO = "Vedi anche: LEGGIMI.txt, nella cartella dello zip\n";
#else
constexpr std::string_view USAGE = "Uso: estravoline [--help | --version]\n";
constexpr std::string_view HELP_OPTIONS = "  --help     mostra questo aiuto ed esce\n"
                                          "  --version  mostra la versione ed esce\n";
constexpr std::string_view SEE_ALSO = "Vedi anche: man estravoline\n";
#endif

// The help, each line within 80 columns, with the count of the catalogue's articles. It never
// names the password of this build: whoever can run the program could then open maintenance.
// It says only where the password comes from.
constexpr std::string_view HELP_ABOUT =
    "\n"
    "Compone la lista di arredo di una stanza da un catalogo di %d mobili per\n"
    "ufficio, con un dialogo in italiano alla console: rifiuta le quantita' oltre la\n"
    "giacenza, scala il magazzino e stampa il peso e il prezzo di ogni riga e i\n"
    "totali in kg e in EUR. Legge ogni risposta dallo standard input e scrive sullo\n"
    "standard output, sicche' si usa alla tastiera oppure con risposte preparate in\n"
    "un file o in una pipe.\n"
    "\n"
    "Opzioni:\n";
constexpr std::string_view HELP_END =
    "\n"
    "Agisce la prima opzione data; ogni altro argomento e' ignorato, e senza\n"
    "opzioni il programma avvia il dialogo.\n"
    "\n"
    "La password di manutenzione in vigore a ogni avvio si fissa alla compilazione;\n"
    "chi ha compilato il programma sa qual e'. La scelta 3 del menu la cambia fino\n"
    "alla fine dell'esecuzione.\n"
    "\n";

constexpr std::string_view VERSION = "estravoline %s\n";

// True for an argument that asks for the help: --help, and on Windows also /?. Elsewhere /? is
// an argument like any other, and ignored.
bool asks_for_help(std::string_view argument) {
#ifdef _WIN32
    if (argument == "/?") {
        return true;
    }
#endif
    return argument == "--help";
}

} // namespace

int run_command_line(int argc, const char* const* argv) {
    // As GNU tools do, the arguments after the program's own name are read in order and the
    // first option acts. Any other argument is ignored, wherever it stands: a launcher or a
    // shortcut that passes one still gets the dialogue.
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (asks_for_help(argument)) {
            print<USAGE, HELP_ABOUT, HELP_OPTIONS, HELP_END, SEE_ALSO>(CATALOGUE_SIZE);
            flush_output();
            return 0;
        }
        if (argument == "--version") {
            print<VERSION>(program_version);
            flush_output();
            return 0;
        }
    }
    return NO_OPTION;
}
