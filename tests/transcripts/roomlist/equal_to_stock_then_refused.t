# A quantity equal to the stock is accepted and leaves 0; one more unit is then refused.
> @MENU@
< 1
> \n***LISTA ESTRAVOLINE***
> \n\n\n dammi il nome della stanza (max 14 car)
< cucina
> @LISTING@
> \n\nStai preparando l'estravoline per la stanza:--> cucina
> \n\n\n\n Scegli il prodotto digitando il codice XXXXX (0 per uscire): -->
< 30006
> \n Hai scelto il codice 30006, quanti ne vuoi? \x20
< 1
> \t\t\t\t\t\tOK INSERITO  30006
> \n\n ***ESEGUI NUOVO INSERIMENTO***
> \n\n\n\n Scegli il prodotto digitando il codice XXXXX (0 per uscire): -->
< 30006
> \n Hai scelto il codice 30006, quanti ne vuoi? \x20
< 1
> \n\n Richiesta di  1 superiore a magazzino di 0
> \n\n\n Scegli il prodotto digitando il codice XXXXX (0 per uscire): -->
< 0
> \n***FINE INSERIMENTO****
> \n\n\nHai inserito la stanza: --> cucina
> \nNumero di inserimenti:-->  1
> \n\nCod.\tQTY\tCol  Serie\tMat\tPeso\tCosto\tMon\tNome
> \n-------------------------------------------------------------------------------
> \n30006\t1\tb\tstd\tTruc\t4\t45\t5\tmobile dattilo
> \n-------------------------------------------------------------------------------
> \n Per un totale di Kg 4 alprezzo di EUR 45
> \n\n-------------------------------------------------------------------------------
> \nBatti un carattere per continuare
<
> @MENU@
< 0
> \n\n\n FINE DEL PROGRAMMA
> \n\n
