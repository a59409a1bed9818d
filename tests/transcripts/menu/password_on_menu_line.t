# Choice 2 and the password on one line: the prompt is written, and answered from the rest of the line.
> @MENU@
< 2 @PASSWORD@
> \n\n\n\t Dammi la password-->
> \n\n\n\n\n\n  **MANUTENZIONE**\x20
> \n\n\n\n _______________________________________________________
> \n\n\n\t\t ESTRAVOLINE
> \n\n _______________________________________________________
> \n\n\n\t\t Esprimi la scelta tra le opzioni seguenti
> \n\t\t Quando vuoi terminare batti uno 0 (zero)
> \n\n\n\t\t 1 - Componi una lista per una stanza tipo
> \n\t\t 2 - Manutenzione
> \n\t\t 3 - Cambio della Password
> \n\n\n\t\t 0 - esci dal sistema
> \n\n \t -->
< 0
> \n\n\n FINE DEL PROGRAMMA
> \n\n
