# A quantity of 0 adds a line of 0 units; a negative one raises the stock.
> @MENU@
< 1
> \n***LISTA ESTRAVOLINE***
> \n\n\n dammi il nome della stanza (max 14 car)
< bagno
> @LISTING@
> \n\nStai preparando l'estravoline per la stanza:--> bagno
> \n\n\n\n Scegli il prodotto digitando il codice XXXXX (0 per uscire): -->
< 10001
> \n Hai scelto il codice 10001, quanti ne vuoi? \x20
< 0
> \t\t\t\t\t\tOK INSERITO  10001
> \n\n ***ESEGUI NUOVO INSERIMENTO***
> \n\n\n\n Scegli il prodotto digitando il codice XXXXX (0 per uscire): -->
< 10001
> \n Hai scelto il codice 10001, quanti ne vuoi? \x20
< -5
> \t\t\t\t\t\tOK INSERITO  10001
> \n\n ***ESEGUI NUOVO INSERIMENTO***
> \n\n\n\n Scegli il prodotto digitando il codice XXXXX (0 per uscire): -->
< 0
> \n***FINE INSERIMENTO****
> \n\n\nHai inserito la stanza: --> bagno
> \nNumero di inserimenti:-->  2
> \n\nCod.\tQTY\tCol  Serie\tMat\tPeso\tCosto\tMon\tNome
> \n-------------------------------------------------------------------------------
> \n10001\t0\tr\tEco\tplstc\t0\t0\t5\tarmadio TP2
> \n10001\t-5\tr\tEco\tplstc\t-50\t-1050\t5\tarmadio TP2
> \n-------------------------------------------------------------------------------
> \n Per un totale di Kg -50 alprezzo di EUR -1050
> \n\n-------------------------------------------------------------------------------
> \nBatti un carattere per continuare
<
> @MENU@
< 1
> \n***LISTA ESTRAVOLINE***
> \n\n\n dammi il nome della stanza (max 14 car)
< atrio
> @LISTING 10001=11@
> \n\nStai preparando l'estravoline per la stanza:--> atrio
> \n\n\n\n Scegli il prodotto digitando il codice XXXXX (0 per uscire): -->
< 0
> \n***FINE INSERIMENTO****
> \n\n\nHai inserito la stanza: --> atrio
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
