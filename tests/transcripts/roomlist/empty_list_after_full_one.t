# A list with no lines after a full one counts 0 lines and totals of 0.
> @MENU@
< 1
> \n***LISTA ESTRAVOLINE***
> \n\n\n dammi il nome della stanza (max 14 car)
< prima
> @LISTING@
> \n\nStai preparando l'estravoline per la stanza:--> prima
> \n\n\n\n Scegli il prodotto digitando il codice XXXXX (0 per uscire): -->
< 40009 2
> \n Hai scelto il codice 40009, quanti ne vuoi?  \t\t\t\t\t\tOK INSERITO  40009
> \n\n ***ESEGUI NUOVO INSERIMENTO***
> \n\n\n\n Scegli il prodotto digitando il codice XXXXX (0 per uscire): -->
< 0
> \n***FINE INSERIMENTO****
> \n\n\nHai inserito la stanza: --> prima
> \nNumero di inserimenti:-->  1
> \n\nCod.\tQTY\tCol  Serie\tMat\tPeso\tCosto\tMon\tNome
> \n-------------------------------------------------------------------------------
> \n40009\t2\tn\tTop\tLegno\t18\t900\t5\ttavolo riunioni
> \n-------------------------------------------------------------------------------
> \n Per un totale di Kg 18 alprezzo di EUR 900
> \n\n-------------------------------------------------------------------------------
> \nBatti un carattere per continuare
<
> @MENU@
< 1
> \n***LISTA ESTRAVOLINE***
> \n\n\n dammi il nome della stanza (max 14 car)
< vuota
> @LISTING 40009=7@
> \n\nStai preparando l'estravoline per la stanza:--> vuota
> \n\n\n\n Scegli il prodotto digitando il codice XXXXX (0 per uscire): -->
< 0
> \n***FINE INSERIMENTO****
> \n\n\nHai inserito la stanza: --> vuota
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
