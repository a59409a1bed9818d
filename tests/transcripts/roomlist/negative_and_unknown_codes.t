# A negative code gets no message; an unknown five-digit code is named as not existing.
> @MENU@
< 1
> \n***LISTA ESTRAVOLINE***
> \n\n\n dammi il nome della stanza (max 14 car)
< sala
> @LISTING@
> \n\nStai preparando l'estravoline per la stanza:--> sala
> \n\n\n\n Scegli il prodotto digitando il codice XXXXX (0 per uscire): -->
< -7
> \n\n Scegli il prodotto digitando il codice XXXXX (0 per uscire): -->
< 12345
> \n\n\n   ERRORE nei dati, il prodotto 12345 non esiste
> \n\n Scegli il prodotto digitando il codice XXXXX (0 per uscire): -->
< 10011
> \n\n\n   ERRORE nei dati, il prodotto 10011 non esiste
> \n\n Scegli il prodotto digitando il codice XXXXX (0 per uscire): -->
< 0
> \n***FINE INSERIMENTO****
> \n\n\nHai inserito la stanza: --> sala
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
