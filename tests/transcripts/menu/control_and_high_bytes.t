# Control bytes, a zero byte and bytes above 127, in lines ended by CR LF: refused as menu answers, kept in a room name up to the zero byte.
> @MENU@
< \xfd\xfe\r
> \n ******** le scelte sono solo 0,1,2,3, ripetere
> @MENU@
< 1\r
> \n***LISTA ESTRAVOLINE***
> \n\n\n dammi il nome della stanza (max 14 car)
< r\x00x\r
> @LISTING@
> \n\nStai preparando l'estravoline per la stanza:--> r
> \n\n\n\n Scegli il prodotto digitando il codice XXXXX (0 per uscire): -->
< 10009\r
> \n Hai scelto il codice 10009, quanti ne vuoi? \x20
< 4\r
> \t\t\t\t\t\tOK INSERITO  10009
> \n\n ***ESEGUI NUOVO INSERIMENTO***
> \n\n\n\n Scegli il prodotto digitando il codice XXXXX (0 per uscire): -->
< 0\r
> \n***FINE INSERIMENTO****
> \n\n\nHai inserito la stanza: --> r
> \nNumero di inserimenti:-->  1
> \n\nCod.\tQTY\tCol  Serie\tMat\tPeso\tCosto\tMon\tNome
> \n-------------------------------------------------------------------------------
> \n10009\t4\tv\tEco\tplstc\t8\t140\t2\tsedia
> \n-------------------------------------------------------------------------------
> \n Per un totale di Kg 8 alprezzo di EUR 140
> \n\n-------------------------------------------------------------------------------
> \nBatti un carattere per continuare
< \r
> @MENU@
< 0\r
> \n\n\n FINE DEL PROGRAMMA
> \n\n
