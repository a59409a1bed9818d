# A stock taken to 0, then raised past 999: the table writes it whole and the row moves right.
> @MENU@
< 1
> \n***LISTA ESTRAVOLINE***
> \n\n\n dammi il nome della stanza (max 14 car)
< a
> @LISTING@
> \n\nStai preparando l'estravoline per la stanza:--> a
> \n\n\n\n Scegli il prodotto digitando il codice XXXXX (0 per uscire): -->
< 30020
> \n Hai scelto il codice 30020, quanti ne vuoi? \x20
< 10
> \t\t\t\t\t\tOK INSERITO  30020
> \n\n ***ESEGUI NUOVO INSERIMENTO***
> \n\n\n\n Scegli il prodotto digitando il codice XXXXX (0 per uscire): -->
< 30006
> \n Hai scelto il codice 30006, quanti ne vuoi? \x20
< -3
> \t\t\t\t\t\tOK INSERITO  30006
> \n\n ***ESEGUI NUOVO INSERIMENTO***
> \n\n\n\n Scegli il prodotto digitando il codice XXXXX (0 per uscire): -->
< 20001
> \n Hai scelto il codice 20001, quanti ne vuoi? \x20
< -1000
> \t\t\t\t\t\tOK INSERITO  20001
> \n\n ***ESEGUI NUOVO INSERIMENTO***
> \n\n\n\n Scegli il prodotto digitando il codice XXXXX (0 per uscire): -->
< 0
> \n***FINE INSERIMENTO****
> \n\n\nHai inserito la stanza: --> a
> \nNumero di inserimenti:-->  3
> \n\nCod.\tQTY\tCol  Serie\tMat\tPeso\tCosto\tMon\tNome
> \n-------------------------------------------------------------------------------
> \n30020\t10\tr\tstd\tplstc\t80\t3000\t5\ttavolo riunioni
> \n30006\t-3\tb\tstd\tTruc\t-12\t-135\t5\tmobile dattilo
> \n20001\t-1000\tn\tMegaT\tpelle\t-3000\t-300000\t3\tpoltrona TP1
> \n-------------------------------------------------------------------------------
> \n Per un totale di Kg -2932 alprezzo di EUR -297135
> \n\n-------------------------------------------------------------------------------
> \nBatti un carattere per continuare
<
> @MENU@
< 1
> \n***LISTA ESTRAVOLINE***
> \n\n\n dammi il nome della stanza (max 14 car)
< b
> @LISTING 20001=1008 30006=4 30020=0@
> \n\nStai preparando l'estravoline per la stanza:--> b
> \n\n\n\n Scegli il prodotto digitando il codice XXXXX (0 per uscire): -->
< 0
> \n***FINE INSERIMENTO****
> \n\n\nHai inserito la stanza: --> b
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
