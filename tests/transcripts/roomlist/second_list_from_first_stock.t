# A second list starts from the stock the first left.
> @MENU@
< 1
> \n***LISTA ESTRAVOLINE***
> \n\n\n dammi il nome della stanza (max 14 car)
< uno
> @LISTING@
> \n\nStai preparando l'estravoline per la stanza:--> uno
> \n\n\n\n Scegli il prodotto digitando il codice XXXXX (0 per uscire): -->
< 10009
> \n Hai scelto il codice 10009, quanti ne vuoi? \x20
< 4
> \t\t\t\t\t\tOK INSERITO  10009
> \n\n ***ESEGUI NUOVO INSERIMENTO***
> \n\n\n\n Scegli il prodotto digitando il codice XXXXX (0 per uscire): -->
< 20003
> \n Hai scelto il codice 20003, quanti ne vuoi? \x20
< 1
> \t\t\t\t\t\tOK INSERITO  20003
> \n\n ***ESEGUI NUOVO INSERIMENTO***
> \n\n\n\n Scegli il prodotto digitando il codice XXXXX (0 per uscire): -->
< 0
> \n***FINE INSERIMENTO****
> \n\n\nHai inserito la stanza: --> uno
> \nNumero di inserimenti:-->  2
> \n\nCod.\tQTY\tCol  Serie\tMat\tPeso\tCosto\tMon\tNome
> \n-------------------------------------------------------------------------------
> \n10009\t4\tv\tEco\tplstc\t8\t140\t2\tsedia
> \n20003\t1\tn\tMegaT\tLegno\t5\t300\t5\tscrivania TP1
> \n-------------------------------------------------------------------------------
> \n Per un totale di Kg 13 alprezzo di EUR 440
> \n\n-------------------------------------------------------------------------------
> \nBatti un carattere per continuare
<
> @MENU@
< 1
> \n***LISTA ESTRAVOLINE***
> \n\n\n dammi il nome della stanza (max 14 car)
< due
> @LISTING 10009=73 20003=10@
> \n\nStai preparando l'estravoline per la stanza:--> due
> \n\n\n\n Scegli il prodotto digitando il codice XXXXX (0 per uscire): -->
< 30001
> \n Hai scelto il codice 30001, quanti ne vuoi? \x20
< 2
> \t\t\t\t\t\tOK INSERITO  30001
> \n\n ***ESEGUI NUOVO INSERIMENTO***
> \n\n\n\n Scegli il prodotto digitando il codice XXXXX (0 per uscire): -->
< 0
> \n***FINE INSERIMENTO****
> \n\n\nHai inserito la stanza: --> due
> \nNumero di inserimenti:-->  1
> \n\nCod.\tQTY\tCol  Serie\tMat\tPeso\tCosto\tMon\tNome
> \n-------------------------------------------------------------------------------
> \n30001\t2\tr\tstd\tplstc\t20\t500\t5\tarmadio TP1
> \n-------------------------------------------------------------------------------
> \n Per un totale di Kg 20 alprezzo di EUR 500
> \n\n-------------------------------------------------------------------------------
> \nBatti un carattere per continuare
<
> @MENU@
< 0
> \n\n\n FINE DEL PROGRAMMA
> \n\n
