# A quantity that is not a number is refused, and the code is typed again.
> @MENU@
< 1
> \n***LISTA ESTRAVOLINE***
> \n\n\n dammi il nome della stanza (max 14 car)
< r
> @LISTING@
> \n\nStai preparando l'estravoline per la stanza:--> r
> \n\n\n\n Scegli il prodotto digitando il codice XXXXX (0 per uscire): -->
< 10009
> \n Hai scelto il codice 10009, quanti ne vuoi? \x20
< abc
> \n\n Richiesta non valida: la quantita' deve essere un numero intero
> \n\n\n Scegli il prodotto digitando il codice XXXXX (0 per uscire): -->
< 10009
> \n Hai scelto il codice 10009, quanti ne vuoi? \x20
< 3000000000
> \n\n Richiesta non valida: la quantita' deve essere un numero intero
> \n\n\n Scegli il prodotto digitando il codice XXXXX (0 per uscire): -->
< 10009
> \n Hai scelto il codice 10009, quanti ne vuoi? \x20
< -
> \n\n Richiesta non valida: la quantita' deve essere un numero intero
> \n\n\n Scegli il prodotto digitando il codice XXXXX (0 per uscire): -->
< 0
> \n***FINE INSERIMENTO****
> \n\n\nHai inserito la stanza: --> r
> \nNumero di inserimenti:-->  0
> \n\nCod.\tQTY\tCol  Serie\tMat\tPeso\tCosto\tMon\tNome
> \n-------------------------------------------------------------------------------
> \n-------------------------------------------------------------------------------
> \n Per un totale di Kg 0 alprezzo di EUR 0
> \n\n-------------------------------------------------------------------------------
> \nBatti un carattere per continuare
<
> @MENU@
< 1
> \n***LISTA ESTRAVOLINE***
> \n\n\n dammi il nome della stanza (max 14 car)
< r2
> @LISTING@
> \n\nStai preparando l'estravoline per la stanza:--> r2
> \n\n\n\n Scegli il prodotto digitando il codice XXXXX (0 per uscire): -->
< 0
> \n***FINE INSERIMENTO****
> \n\n\nHai inserito la stanza: --> r2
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
