# A room name of twelve characters, three of them accented (fifteen bytes), is kept whole.
> @MENU@
< 1
> \n***LISTA ESTRAVOLINE***
> \n\n\n dammi il nome della stanza (max 14 car)
< soggiorno\xc3\xa0\xc3\xa0\xc3\xa0
> @LISTING@
> \n\nStai preparando l'estravoline per la stanza:--> soggiorno\xc3\xa0\xc3\xa0\xc3\xa0
> \n\n\n\n Scegli il prodotto digitando il codice XXXXX (0 per uscire): -->
< 0
> \n***FINE INSERIMENTO****
> \n\n\nHai inserito la stanza: --> soggiorno\xc3\xa0\xc3\xa0\xc3\xa0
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
