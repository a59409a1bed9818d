# A file saved as "UTF-8 con BOM" by Notepad: the byte-order mark at the very start is not part of the first answer, and a room name with an accent stays as typed.
> @MENU@
< \xef\xbb\xbf1
> \n***LISTA ESTRAVOLINE***
> \n\n\n dammi il nome della stanza (max 14 car)
< sal\xc3\xa0
> @LISTING@
> \n\nStai preparando l'estravoline per la stanza:--> sal\xc3\xa0
> \n\n\n\n Scegli il prodotto digitando il codice XXXXX (0 per uscire): -->
< 10009 4
> \n Hai scelto il codice 10009, quanti ne vuoi?  \t\t\t\t\t\tOK INSERITO  10009
> \n\n ***ESEGUI NUOVO INSERIMENTO***
> \n\n\n\n Scegli il prodotto digitando il codice XXXXX (0 per uscire): -->
< 0
> \n***FINE INSERIMENTO****
> \n\n\nHai inserito la stanza: --> sal\xc3\xa0
> \nNumero di inserimenti:-->  1
> \n\nCod.\tQTY\tCol  Serie\tMat\tPeso\tCosto\tMon\tNome
> \n-------------------------------------------------------------------------------
> \n10009\t4\tv\tEco\tplstc\t8\t140\t2\tsedia
> \n-------------------------------------------------------------------------------
> \n Per un totale di Kg 8 alprezzo di EUR 140
> \n\n-------------------------------------------------------------------------------
> \nBatti un carattere per continuare
<
> @MENU@
< 0
> \n\n\n FINE DEL PROGRAMMA
> \n\n
