// A plain model of the whole dialogue, written the obvious way, that tests and the fuzzer
// compare the program's output with byte for byte. It shares nothing with the program but the
// catalogue's data and the limits of a list and a room name.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The model's texts that tests also look for in the program's output, each as the model writes
// it, with LF line ends; the formats are printf's.
namespace plain {
inline constexpr char MENU_LAST_LINE[] = "\n\n\n\t\t 0 - esci dal sistema\n\n \t -->";
inline constexpr char REFUSED_CHOICE[] = "\n ******** le scelte sono solo 0,1,2,3, ripetere";
inline constexpr char PASSWORD_PROMPT[] = "\n\n\n\t Dammi la password-->";
inline constexpr char MAINTENANCE[] = "\n\n\n\n\n\n  **MANUTENZIONE** \n\n";
inline constexpr char WRONG_PASSWORD[] = "\n ******** password errata, ripetere";
inline constexpr char OLD_PASSWORD_PROMPT[] = "\n\ndammi la vecchia password-->";
inline constexpr char NEW_PASSWORD_PROMPT[] = "\n\ndammi la nuova password-->";
inline constexpr char PASSWORD_CHANGED[] = "\n\n\t  PASSWORD CAMBIATA REGOLARMENTE\n";
inline constexpr char ROOM_PROMPT[] = "\n\n dammi il nome della stanza (max 14 car)";
inline constexpr char CODE_PROMPT[] =
    "\n\n Scegli il prodotto digitando il codice XXXXX (0 per uscire): -->";
inline constexpr char QUESTION[] = "\n Hai scelto il codice %d, quanti ne vuoi?  ";
inline constexpr char ABOVE_STOCK[] = "\n\n Richiesta di  %d superiore a magazzino di %d\n";
inline constexpr char LINE_COUNT[] = "\nNumero di inserimenti:-->  %d\n";
inline constexpr char TOTALS[] = "\n Per un totale di Kg %lld alprezzo di EUR %lld\n\n";
inline constexpr char ASK_FOR_A_KEY[] = "\nBatti un carattere per continuare";
inline constexpr char CLOSING_LINE[] = "\n\n\n FINE DEL PROGRAMMA\n\n";
// Written at a terminal only, where the program waits for a key after choice 0.
inline constexpr char KEY_PROMPT[] = "Premere un tasto per continuare . . . ";
// Written on standard error, with the system's reason, when the input cannot be read or the
// output cannot be written.
inline constexpr char READ_ERROR[] = "estravoline: impossibile leggere l'ingresso standard: %s\n";
inline constexpr char WRITE_ERROR[] =
    "estravoline: impossibile scrivere sull'uscita standard: %s\n";
} // namespace plain

// What the program does with one whole input.
struct PlainRun {
    std::string output;  // everything written on standard output
    bool waited_for_key; // the run ended on choice 0, where the program waits for a key
    std::vector<std::vector<std::int32_t>> listings; // the stocks of each listing, as shown
};

// The dialogue for input, with password in force at the start: the menu until choice 0 or
// the end of input, every answer read as the console readers read it.
PlainRun plain_dialogue(std::string_view input, std::int32_t password);

// The table of available articles with the given stocks, one per article in catalogue order.
std::string plain_listing(const std::vector<std::int32_t>& stocks);

// The stock of every article when the program starts.
std::vector<std::int32_t> starting_stocks();
