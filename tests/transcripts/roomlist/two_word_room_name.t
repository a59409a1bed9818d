# A room name of two words: the first is the name, the second meets the code prompt.
> @MENU@
< 1
> \n***LISTA ESTRAVOLINE***
> \n\n\n dammi il nome della stanza (max 14 car)
< sala riunioni
> @LISTING@
> \n\nStai preparando l'estravoline per la stanza:--> sala
> \n\n\n\n Scegli il prodotto digitando il codice XXXXX (0 per uscire): -->
> \n\n\n   ERRORE nei dati, il codice deve essere un numero
> \n\n Scegli il prodotto digitando il codice XXXXX (0 per uscire): -->
< 10009 4
> \n Hai scelto il codice 10009, quanti ne vuoi?  \t\t\t\t\t\tOK INSERITO  10009
> \n\n ***ESEGUI NUOVO INSERIMENTO***
> \n\n\n\n Scegli il prodotto digitando il codice XXXXX (0 per uscire): -->
< 0
> \n***FINE INSERIMENTO****
> \n\n\nHai inserito la stanza: --> sala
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
