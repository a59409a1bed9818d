# The same code accepted twice gives two lines, and both draw the stock down.
> @MENU@
< 1
> \n***LISTA ESTRAVOLINE***
> \n\n\n dammi il nome della stanza (max 14 car)
< sala
> @LISTING@
> \n\nStai preparando l'estravoline per la stanza:--> sala
> \n\n\n\n Scegli il prodotto digitando il codice XXXXX (0 per uscire): -->
< 10009
> \n Hai scelto il codice 10009, quanti ne vuoi? \x20
< 1
> \t\t\t\t\t\tOK INSERITO  10009
> \n\n ***ESEGUI NUOVO INSERIMENTO***
> \n\n\n\n Scegli il prodotto digitando il codice XXXXX (0 per uscire): -->
< 10009
> \n Hai scelto il codice 10009, quanti ne vuoi? \x20
< 2
> \t\t\t\t\t\tOK INSERITO  10009
> \n\n ***ESEGUI NUOVO INSERIMENTO***
> \n\n\n\n Scegli il prodotto digitando il codice XXXXX (0 per uscire): -->
< 0
> \n***FINE INSERIMENTO****
> \n\n\nHai inserito la stanza: --> sala
> \nNumero di inserimenti:-->  2
> \n\nCod.\tQTY\tCol  Serie\tMat\tPeso\tCosto\tMon\tNome
> \n-------------------------------------------------------------------------------
> \n10009\t1\tv\tEco\tplstc\t2\t35\t2\tsedia
> \n10009\t2\tv\tEco\tplstc\t4\t70\t2\tsedia
> \n-------------------------------------------------------------------------------
> \n Per un totale di Kg 6 alprezzo di EUR 105
> \n\n-------------------------------------------------------------------------------
> \nBatti un carattere per continuare
<
> @MENU@
< 1
> \n***LISTA ESTRAVOLINE***
> \n\n\n dammi il nome della stanza (max 14 car)
< sala2
> @LISTING 10009=74@
> \n\nStai preparando l'estravoline per la stanza:--> sala2
> \n\n\n\n Scegli il prodotto digitando il codice XXXXX (0 per uscire): -->
< 0
> \n***FINE INSERIMENTO****
> \n\n\nHai inserito la stanza: --> sala2
> \nNumero di inserimenti:-->  0
> \n\nCod.\tQTY\tCol  Serie\tMat\tPeso\tCosto\tMon\tNome
> \n-------------------------------------------------------------------------------
> \n-------------------------------------------------------------------------------
> \n Per un totale di Kg 0 alprezzo di EUR 0
> \n\n-------------------------------------------------------------------------------
> \nBatti un carattere per continuare
<
> @MENU@
< 0
> \n\n\n FINE DEL PROGRAMMA
> \n\n
