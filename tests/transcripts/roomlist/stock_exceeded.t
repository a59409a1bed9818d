# A quantity above the stock is refused with the quantity and the stock, and nothing is added.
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
< 2
> \n\n Richiesta di  2 superiore a magazzino di 1
> \n\n\n Scegli il prodotto digitando il codice XXXXX (0 per uscire): -->
< 0
> \n***FINE INSERIMENTO****
> \n\n\nHai inserito la stanza: --> cucina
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
