# What follows the key on its line answers the menu.
> @MENU@
< 1
> \n***LISTA ESTRAVOLINE***
> \n\n\n dammi il nome della stanza (max 14 car)
< x
> @LISTING@
> \n\nStai preparando l'estravoline per la stanza:--> x
> \n\n\n\n Scegli il prodotto digitando il codice XXXXX (0 per uscire): -->
< 0
> \n***FINE INSERIMENTO****
> \n\n\nHai inserito la stanza: --> x
> \nNumero di inserimenti:-->  0
> \n\nCod.\tQTY\tCol  Serie\tMat\tPeso\tCosto\tMon\tNome
> \n-------------------------------------------------------------------------------
> \n-------------------------------------------------------------------------------
> \n Per un totale di Kg 0 alprezzo di EUR 0
> \n\n-------------------------------------------------------------------------------
> \nBatti un carattere per continuare
< k 7
> @MENU@
> \n ******** le scelte sono solo 0,1,2,3, ripetere
> @MENU@
< 0
> \n\n\n FINE DEL PROGRAMMA
> \n\n
