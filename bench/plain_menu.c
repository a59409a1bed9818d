/* Start-up yardstick: a plain C program that prints the menu, reads one choice and ends. */
#include <stdio.h>

int main(void) {
    int choice;
    printf("\n\n _______________________________________________________\n");
    printf("\n\n\t\t ESTRAVOLINE");
    printf("\n\n _______________________________________________________\n");
    printf("\n\n\t\t Esprimi la scelta tra le opzioni seguenti");
    printf("\n\t\t Quando vuoi terminare batti uno 0 (zero)\n\n");
    printf("\n\t\t 1 - Componi una lista per una stanza tipo");
    printf("\n\t\t 2 - Manutenzione");
    printf("\n\t\t 3 - Cambio della Password");
    printf("\n\n\n\t\t 0 - esci dal sistema\n\n \t -->");
    if (scanf("%d", &choice) == 1 && choice == 0) {
        printf("\n\n\n FINE DEL PROGRAMMA\n\n");
    }
    return 0;
}
