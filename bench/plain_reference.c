/* The same dialogue written the plain way, with printf and scanf: the benchmark's yardstick.
   It is not part of the program and handles only well-formed answers. The tests' byte-for-byte
   model of the dialogue is tests/support/plain_dialogue.cpp; this one stays in C, so that the
   benchmark times the program against the plain C library's formatting and reading. The
   password is the build's setting, which bench.py passes as INITIAL_PASSWORD. */
#include <stdio.h>

#ifndef INITIAL_PASSWORD
#error "compile with -DINITIAL_PASSWORD=N, the password setting of the build"
#endif

/* One catalogue row. Weight and cost are per unit; the report multiplies them by the quantity
   taken, while the listing prints them as they stand. */
struct article {
    int code;
    const char* name;
    char colour;
    const char *series, *material;
    int weight, cost;
    /* A fraction such as 0.05, never printed directly: hundredths turns it into the whole number
       shown under Mon. */
    float mon;
    /* The one field that changes during a run; room_list lowers it as lines are accepted. */
    int stock;
};

/* Not const, because room_list takes units out of stock here. The table lasts as long as the
   process, so a second list in the same run starts from the stock the first one left. */
static struct article catalogue[] = {
    {10001, "armadio TP2", 'r', "Eco", "plstc", 10, 210, 0.05f, 6},
    {10002, "armadio TP2", 'g', "Eco", "plstc", 10, 220, 0.05f, 3},
    {10003, "mobile dattilo", 'r', "Eco", "plstc", 5, 50, 0.05f, 30},
    {10004, "mobile dattilo", 'g', "Eco", "plstc", 3, 50, 0.05f, 22},
    {10005, "poltroncina TP2", 'v', "Eco", "plstc", 3, 150, 0.03f, 20},
    {10006, "poltroncina TP2", 'r', "Eco", "plstc", 4, 150, 0.03f, 21},
    {10007, "scrivania TP2", 'g', "Eco", "Truc", 8, 250, 0.05f, 22},
    {10008, "scrivania TP2", 'b', "Eco", "Truc", 7, 220, 0.05f, 26},
    {10009, "sedia", 'v', "Eco", "plstc", 2, 35, 0.02f, 77},
    {10010, "sedia", 'r', "Eco", "plstc", 2, 40, 0.02f, 66},
    {20001, "poltrona TP1", 'n', "MegaT", "pelle", 3, 300, 0.03f, 8},
    {20002, "poltrona TP1", 'm', "MegaT", "pelle", 3, 250, 0.03f, 5},
    {20003, "scrivania TP1", 'n', "MegaT", "Legno", 5, 300, 0.05f, 11},
    {30001, "armadio TP1", 'r', "std", "plstc", 10, 250, 0.05f, 20},
    {30002, "armadio TP1", 'g', "std", "plstc", 10, 260, 0.05f, 22},
    {30003, "armadio TP2", 'n', "std", "Truc", 12, 180, 0.05f, 7},
    {30004, "armadio TP2", 'b', "std", "Truc", 12, 180, 0.05f, 12},
    {30005, "mobile dattilo", 'n', "std", "Truc", 4, 45, 0.05f, 10},
    {30006, "mobile dattilo", 'b', "std", "Truc", 4, 45, 0.05f, 1},
    {30007, "poltrona TP1", 'v', "std", "stoffa", 2, 200, 0.03f, 8},
    {30008, "poltrona TP1", 'r', "std", "stoffa", 2, 200, 0.03f, 7},
    {30009, "poltroncina TP1", 'b', "std", "stoffa", 3, 200, 0.03f, 11},
    {30010, "poltroncina TP1", 'n', "std", "stoffa", 4, 210, 0.03f, 16},
    {30011, "poltroncina TP2", 'n', "std", "stoffa", 3, 180, 0.03f, 24},
    {30012, "poltroncina TP2", 'm', "std", "stoffa", 4, 190, 0.03f, 24},
    {30013, "schedario", 'r', "std", "plstc", 4, 70, 0.05f, 9},
    {30014, "schedario", 'g', "std", "plstc", 5, 75, 0.05f, 4},
    {30015, "scrivania TP1", 'b', "std", "lamin", 6, 250, 0.05f, 7},
    {30016, "scrivania TP2", 'n', "std", "lamin", 8, 260, 0.05f, 12},
    {30017, "scrivania TP2", 'r', "std", "lamin", 7, 260, 0.05f, 17},
    {30018, "sedia", 'n', "std", "stoffa", 2, 60, 0.02f, 44},
    {30019, "sedia", 'm', "std", "stoffa", 2, 65, 0.02f, 74},
    {30020, "tavolo riunioni", 'r', "std", "plstc", 8, 300, 0.05f, 10},
    {30021, "tavolo riunioni", 'g', "std", "plstc", 8, 280, 0.05f, 12},
    {40001, "armadio TP1", 'n', "Top", "Legno", 12, 350, 0.05f, 10},
    {40002, "armadio TP1", 'b', "Top", "Legno", 12, 350, 0.05f, 5},
    {40003, "poltroncina TP1", 'r', "Top", "alcan", 3, 220, 0.03f, 9},
    {40004, "poltroncina TP1", 'g', "Top", "alcan", 4, 230, 0.03f, 23},
    {40005, "schedario", 'n', "Top", "Legno", 5, 60, 0.05f, 14},
    {40006, "schedario", 'b', "Top", "Legno", 4, 75, 0.05f, 19},
    {40007, "scrivania TP1", 'r', "Top", "Legno", 6, 350, 0.05f, 5},
    {40008, "scrivania TP1", 'g', "Top", "Legno", 7, 340, 0.05f, 9},
    {40009, "tavolo riunioni", 'n', "Top", "Legno", 9, 450, 0.05f, 9},
    {40010, "tavolo riunioni", 'b', "Top", "Legno", 9, 400, 0.05f, 8},
};
/* The row count follows from the initialiser, so adding a row needs no other edit. The cast to int
   keeps the comparisons with int indexes free of signed and unsigned mixing. */
#define COUNT ((int)(sizeof catalogue / sizeof catalogue[0]))

/* Walks the table from the top and gives the index of the first row with the code, or -1 when none
   has it. */
static int find(int code) {
    for (int i = 0; i < COUNT; ++i)
        if (catalogue[i].code == code)
            return i;
    return -1;
}

/* Rounds to the nearest by adding a half before the cast cuts off the fraction. The float 0.03f
   lies just below 0.03, so 2.9999999 becomes 3.4999999 and then 3; the cast alone would give 2. */
static int hundredths(const struct article* a) {
    return (int)(a->mon * 100.0 + 0.5);
}

/* Writes no line break of its own, so what follows has to begin with one. */
static void rule(void) {
    for (int i = 0; i < 79; ++i)
        putchar('-');
}

/* Runs one whole list: room name, table of articles, entry loop, then the report. Accepted entries
   live in the two local arrays and are gone on return, but their effect on the stock remains. */
static void room_list(void) {
    char room[15];
    int codes[10], quantities[10], lines = 0, code, quantity;
    printf("\n***LISTA ESTRAVOLINE***\n");
    printf("\n\n dammi il nome della stanza (max 14 car)");
    /* The width 14 leaves the last of the 15 bytes for the terminating zero; change both together. */
    if (scanf("%14s", room) != 1)
        return;
    printf("\n\n\n Articoli disponibili:\n");
    printf("\nCod.\tCol  Serie\tMat\tPeso\tCosto\tMon\tQTY\tNome\n");
    rule();
    for (int i = 0; i < COUNT; ++i) {
        const struct article* a = &catalogue[i];
        printf("\n%d\t%c    %s\t%s\t%4d\t%3d\t%3d\t%3d\t%s", a->code, a->colour, a->series,
               a->material, a->weight, a->cost, hundredths(a), a->stock, a->name);
    }
    printf("\n\nStai preparando l'estravoline per la stanza:--> %s\n\n", room);
    for (;;) {
        printf("\n\n Scegli il prodotto digitando il codice XXXXX (0 per uscire): -->");
        /* A failed read abandons the list without a report. When the input has ended, main's next
           scanf fails as well, and the run ends there. */
        if (scanf("%d", &code) != 1)
            return;
        if (code == 0)
            break;
        /* Negative codes go back to the prompt without the error message that an unknown positive
           code gets. */
        if (code < 0)
            continue;
        /* The result has to be tested before it is used as an index, since -1 means no such
           article. */
        int i = find(code);
        if (i < 0) {
            printf("\n\n\n   ERRORE nei dati, il prodotto %d non esiste", code);
            continue;
        }
        printf("\n Hai scelto il codice %d, quanti ne vuoi?  ", code);
        if (scanf("%d", &quantity) != 1)
            return;
        /* Compares with what earlier entries have left. Article 10002 starts with 3: after 2 are
           taken, another 2 exceed the remaining 1 and are refused, while 1 would still pass. */
        if (quantity > catalogue[i].stock) {
            printf("\n\n Richiesta di  %d superiore a magazzino di %d\n", quantity,
                   catalogue[i].stock);
        } else if (lines < 10) {
            /* The test on lines keeps this index within the ten slots. Code and quantity share a
               slot, so lines may advance only after both are stored. */
            codes[lines] = code;
            quantities[lines++] = quantity;
            printf("\t\t\t\t\t\tOK INSERITO  %d", code);
            catalogue[i].stock -= quantity;
            printf("\n\n ***ESEGUI NUOVO INSERIMENTO***\n\n");
        }
    }
    printf("\n***FINE INSERIMENTO****\n");
    printf("\n\nHai inserito la stanza: --> %s", room);
    printf("\nNumero di inserimenti:-->  %d\n", lines);
    printf("\nCod.\tQTY\tCol  Serie\tMat\tPeso\tCosto\tMon\tNome\n");
    rule();
    long long weight = 0, cost = 0;
    /* One row per entry, not per article: a code chosen twice appears twice and counts as two in
       the number printed above. */
    for (int l = 0; l < lines; ++l) {
        /* find cannot give -1 here, because a code is stored only after it was found. */
        const struct article* a = &catalogue[find(codes[l])];
        /* The cast widens before the multiplication, so the product itself is formed in 64 bits.
           Two of article 10009 add 4 to the weight and 70 to the cost. */
        weight += (long long)a->weight * quantities[l];
        cost += (long long)a->cost * quantities[l];
        printf("\n%d\t%d\t%c\t%s\t%s\t%lld\t%lld\t%d\t%s", codes[l], quantities[l], a->colour,
               a->series, a->material, (long long)a->weight * quantities[l],
               (long long)a->cost * quantities[l], hundredths(a), a->name);
    }
    printf("\n");
    rule();
    printf("\n Per un totale di Kg %lld alprezzo di EUR %lld\n\n", weight, cost);
    rule();
    printf("\nBatti un carattere per continuare");
    /* The first getchar takes the line feed that scanf left behind the closing 0; the second is
       the one that waits for the user. */
    getchar();
    getchar();
}

int main(void) {
    /* The password is a local variable, so a change lasts only until the program ends. */
    int password = INITIAL_PASSWORD, choice, answer;
    for (;;) {
        printf("\n\n _______________________________________________________\n");
        printf("\n\n\t\t ESTRAVOLINE");
        printf("\n\n _______________________________________________________\n");
        printf("\n\n\t\t Esprimi la scelta tra le opzioni seguenti");
        printf("\n\t\t Quando vuoi terminare batti uno 0 (zero)\n\n");
        printf("\n\t\t 1 - Componi una lista per una stanza tipo");
        printf("\n\t\t 2 - Manutenzione");
        printf("\n\t\t 3 - Cambio della Password");
        printf("\n\n\n\t\t 0 - esci dal sistema\n\n \t -->");
        /* Input that is not a number, or its end, leaves the loop just as choice 0 does, and both
           reach the farewell below. */
        if (scanf("%d", &choice) != 1)
            break;
        if (choice == 0)
            break;
        if (choice == 1) {
            room_list();
        } else if (choice == 2) {
            printf("\n\n\n\t Dammi la password-->");
            /* answer is compared only after a successful read, as a failed one stores nothing in
               it. */
            if (scanf("%d", &answer) == 1 && answer == password)
                printf("\n\n\n\n\n\n  **MANUTENZIONE** \n\n");
            else
                printf("\n ******** password errata, ripetere");
        } else if (choice == 3) {
            printf("\n\ndammi la vecchia password-->");
            if (scanf("%d", &answer) != 1 || answer != password) {
                printf("\n\n ************ passw ERRATA, non cambiata");
            } else {
                printf("\n\ndammi la nuova password-->");
                if (scanf("%d", &answer) == 1) {
                    if (answer == password)
                        printf("\n\n\t ************ password uguale alla precedente, non cambiata");
                    else
                        printf("\n\n\t  PASSWORD CAMBIATA REGOLARMENTE\n");
                    /* Runs in both cases; when the two are equal, the assignment changes nothing. */
                    password = answer;
                }
            }
        } else {
            printf("\n ******** le scelte sono solo 0,1,2,3, ripetere");
        }
    }
    printf("\n\n\n FINE DEL PROGRAMMA\n\n");
    return 0;
}
