# A sign right after a number ends it: 4 is refused, then +1 chooses option 1.
> @MENU@
< 4+1
> \n ******** le scelte sono solo 0,1,2,3, ripetere
> @MENU@
> \n***LISTA ESTRAVOLINE***
> \n\n\n dammi il nome della stanza (max 14 car)
< ufficio
> @LISTING@
> \n\nStai preparando l'estravoline per la stanza:--> ufficio
> \n\n\n\n Scegli il prodotto digitando il codice XXXXX (0 per uscire): -->
< 0
> \n***FINE INSERIMENTO****
> \n\n\nHai inserito la stanza: --> ufficio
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
