# A file in UTF-16 big-endian with its byte-order mark: read as the same answers in UTF-8.
> @MENU@
< \xfe\xff\x001\x00
> \n***LISTA ESTRAVOLINE***
> \n\n\n dammi il nome della stanza (max 14 car)
< \x00s\x00a\x00l\x00\xe0\x00
> @LISTING@
> \n\nStai preparando l'estravoline per la stanza:--> sal\xc3\xa0
> \n\n\n\n Scegli il prodotto digitando il codice XXXXX (0 per uscire): -->
< \x001\x000\x000\x000\x009\x00 \x004\x00
> \n Hai scelto il codice 10009, quanti ne vuoi?  \t\t\t\t\t\tOK INSERITO  10009
> \n\n ***ESEGUI NUOVO INSERIMENTO***
> \n\n\n\n Scegli il prodotto digitando il codice XXXXX (0 per uscire): -->
< \x000\x00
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
< \x00
> @MENU@
< \x000\x00
> \n\n\n FINE DEL PROGRAMMA
> \n\n
<< \x00
