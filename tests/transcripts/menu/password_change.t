# A changed password is the one that opens maintenance and the one to give as the old one.
> @MENU@
< 3
> \n\ndammi la vecchia password-->
< @PASSWORD@
> \n\ndammi la nuova password-->
< @OTHER_PASSWORD@
> \n\n\t  PASSWORD CAMBIATA REGOLARMENTE
> \n\n\n _______________________________________________________
> \n\n\n\t\t ESTRAVOLINE
> \n\n _______________________________________________________
> \n\n\n\t\t Esprimi la scelta tra le opzioni seguenti
> \n\t\t Quando vuoi terminare batti uno 0 (zero)
> \n\n\n\t\t 1 - Componi una lista per una stanza tipo
> \n\t\t 2 - Manutenzione
> \n\t\t 3 - Cambio della Password
> \n\n\n\t\t 0 - esci dal sistema
> \n\n \t -->
< 2
> \n\n\n\t Dammi la password-->
< @PASSWORD@
> \n ******** password errata, ripetere
> @MENU@
< 2
> \n\n\n\t Dammi la password-->
< @OTHER_PASSWORD@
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
< 3
> \n\ndammi la vecchia password-->
< @PASSWORD@
> \n\n ************ passw ERRATA, non cambiata
> @MENU@
< 3
> \n\ndammi la vecchia password-->
< @OTHER_PASSWORD@
> \n\ndammi la nuova password-->
< @SECOND_OTHER_PASSWORD@
> \n\n\t  PASSWORD CAMBIATA REGOLARMENTE
> \n\n\n _______________________________________________________
> \n\n\n\t\t ESTRAVOLINE
> \n\n _______________________________________________________
> \n\n\n\t\t Esprimi la scelta tra le opzioni seguenti
> \n\t\t Quando vuoi terminare batti uno 0 (zero)
> \n\n\n\t\t 1 - Componi una lista per una stanza tipo
> \n\t\t 2 - Manutenzione
> \n\t\t 3 - Cambio della Password
> \n\n\n\t\t 0 - esci dal sistema
> \n\n \t -->
< 2
> \n\n\n\t Dammi la password-->
< @SECOND_OTHER_PASSWORD@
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
