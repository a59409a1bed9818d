# Stocks of 100 and of 1000 or more in the table: three columns at least, a wider number whole.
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
< -99
> \t\t\t\t\t\tOK INSERITO  30006
> \n\n ***ESEGUI NUOVO INSERIMENTO***
> \n\n\n\n Scegli il prodotto digitando il codice XXXXX (0 per uscire): -->
< 20001
> \n Hai scelto il codice 20001, quanti ne vuoi? \x20
< -992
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
> \n30006\t-99\tb\tstd\tTruc\t-396\t-4455\t5\tmobile dattilo
> \n20001\t-992\tn\tMegaT\tpelle\t-2976\t-297600\t3\tpoltrona TP1
> \n-------------------------------------------------------------------------------
> \n Per un totale di Kg -3292 alprezzo di EUR -299055
> \n\n-------------------------------------------------------------------------------
> \nBatti un carattere per continuare
<
> @MENU@
< 1
> \n***LISTA ESTRAVOLINE***
> \n\n\n dammi il nome della stanza (max 14 car)
< b
> @LISTING 20001=1000 30006=100 30020=0@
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
