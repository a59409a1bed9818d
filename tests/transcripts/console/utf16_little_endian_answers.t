# A file in UTF-16 with its byte-order mark, as PowerShell 5.1's ">" writes it, lines ended in CR LF: read as the same answers in UTF-8, an accent and a character outside the first 65536 (a surrogate pair) in the room name.
> @MENU@
< \xff\xfe1\x00\r\x00
> \n***LISTA ESTRAVOLINE***
> \n\n\n dammi il nome della stanza (max 14 car)
< \x00s\x00a\x00l\x00\xe0\x00=\xd8\x00\xde\r\x00
> @LISTING@
> \n\nStai preparando l'estravoline per la stanza:--> sal\xc3\xa0\xf0\x9f\x98\x80
> \n\n\n\n Scegli il prodotto digitando il codice XXXXX (0 per uscire): -->
< \x001\x000\x000\x000\x009\x00 \x004\x00\r\x00
> \n Hai scelto il codice 10009, quanti ne vuoi?  \t\t\t\t\t\tOK INSERITO  10009
> \n\n ***ESEGUI NUOVO INSERIMENTO***
> \n\n\n\n Scegli il prodotto digitando il codice XXXXX (0 per uscire): -->
< \x000\x00\r\x00
> \n***FINE INSERIMENTO****
> \n\n\nHai inserito la stanza: --> sal\xc3\xa0\xf0\x9f\x98\x80
> \nNumero di inserimenti:-->  1
> \n\nCod.\tQTY\tCol  Serie\tMat\tPeso\tCosto\tMon\tNome
> \n-------------------------------------------------------------------------------
> \n10009\t4\tv\tEco\tplstc\t8\t140\t2\tsedia
> \n-------------------------------------------------------------------------------
> \n Per un totale di Kg 8 alprezzo di EUR 140
> \n\n-------------------------------------------------------------------------------
> \nBatti un carattere per continuare
< \x00\r\x00
< \x000\x00\r\x00
> @MENU@
> \n\n\n FINE DEL PROGRAMMA
> \n\n
<< \x00
