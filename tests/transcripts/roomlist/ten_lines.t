# A list of ten lines: ten rows, in the order accepted.
> @MENU@
< 1
> \n***LISTA ESTRAVOLINE***
> \n\n\n dammi il nome della stanza (max 14 car)
< grande
> @LISTING@
> \n\nStai preparando l'estravoline per la stanza:--> grande
> \n\n\n\n Scegli il prodotto digitando il codice XXXXX (0 per uscire): -->
< 10001
> \n Hai scelto il codice 10001, quanti ne vuoi? \x20
< 1
> \t\t\t\t\t\tOK INSERITO  10001
> \n\n ***ESEGUI NUOVO INSERIMENTO***
> \n\n\n\n Scegli il prodotto digitando il codice XXXXX (0 per uscire): -->
< 10002
> \n Hai scelto il codice 10002, quanti ne vuoi? \x20
< 2
> \t\t\t\t\t\tOK INSERITO  10002
> \n\n ***ESEGUI NUOVO INSERIMENTO***
> \n\n\n\n Scegli il prodotto digitando il codice XXXXX (0 per uscire): -->
< 10003
> \n Hai scelto il codice 10003, quanti ne vuoi? \x20
< 0
> \t\t\t\t\t\tOK INSERITO  10003
> \n\n ***ESEGUI NUOVO INSERIMENTO***
> \n\n\n\n Scegli il prodotto digitando il codice XXXXX (0 per uscire): -->
< 20001
> \n Hai scelto il codice 20001, quanti ne vuoi? \x20
< -1
> \t\t\t\t\t\tOK INSERITO  20001
> \n\n ***ESEGUI NUOVO INSERIMENTO***
> \n\n\n\n Scegli il prodotto digitando il codice XXXXX (0 per uscire): -->
< 20002
> \n Hai scelto il codice 20002, quanti ne vuoi? \x20
< 3
> \t\t\t\t\t\tOK INSERITO  20002
> \n\n ***ESEGUI NUOVO INSERIMENTO***
> \n\n\n\n Scegli il prodotto digitando il codice XXXXX (0 per uscire): -->
< 30004
> \n Hai scelto il codice 30004, quanti ne vuoi? \x20
< 1
> \t\t\t\t\t\tOK INSERITO  30004
> \n\n ***ESEGUI NUOVO INSERIMENTO***
> \n\n\n\n Scegli il prodotto digitando il codice XXXXX (0 per uscire): -->
< 30010
> \n Hai scelto il codice 30010, quanti ne vuoi? \x20
< 2
> \t\t\t\t\t\tOK INSERITO  30010
> \n\n ***ESEGUI NUOVO INSERIMENTO***
> \n\n\n\n Scegli il prodotto digitando il codice XXXXX (0 per uscire): -->
< 30021
> \n Hai scelto il codice 30021, quanti ne vuoi? \x20
< 1
> \t\t\t\t\t\tOK INSERITO  30021
> \n\n ***ESEGUI NUOVO INSERIMENTO***
> \n\n\n\n Scegli il prodotto digitando il codice XXXXX (0 per uscire): -->
< 40005
> \n Hai scelto il codice 40005, quanti ne vuoi? \x20
< 1
> \t\t\t\t\t\tOK INSERITO  40005
> \n\n ***ESEGUI NUOVO INSERIMENTO***
> \n\n\n\n Scegli il prodotto digitando il codice XXXXX (0 per uscire): -->
< 40010
> \n Hai scelto il codice 40010, quanti ne vuoi? \x20
< 8
> \t\t\t\t\t\tOK INSERITO  40010
> \n\n ***ESEGUI NUOVO INSERIMENTO***
> \n\n\n\n Scegli il prodotto digitando il codice XXXXX (0 per uscire): -->
< 0
> \n***FINE INSERIMENTO****
> \n\n\nHai inserito la stanza: --> grande
> \nNumero di inserimenti:-->  10
> \n\nCod.\tQTY\tCol  Serie\tMat\tPeso\tCosto\tMon\tNome
> \n-------------------------------------------------------------------------------
> \n10001\t1\tr\tEco\tplstc\t10\t210\t5\tarmadio TP2
> \n10002\t2\tg\tEco\tplstc\t20\t440\t5\tarmadio TP2
> \n10003\t0\tr\tEco\tplstc\t0\t0\t5\tmobile dattilo
> \n20001\t-1\tn\tMegaT\tpelle\t-3\t-300\t3\tpoltrona TP1
> \n20002\t3\tm\tMegaT\tpelle\t9\t750\t3\tpoltrona TP1
> \n30004\t1\tb\tstd\tTruc\t12\t180\t5\tarmadio TP2
> \n30010\t2\tn\tstd\tstoffa\t8\t420\t3\tpoltroncina TP1
> \n30021\t1\tg\tstd\tplstc\t8\t280\t5\ttavolo riunioni
> \n40005\t1\tn\tTop\tLegno\t5\t60\t5\tschedario
> \n40010\t8\tb\tTop\tLegno\t72\t3200\t5\ttavolo riunioni
> \n-------------------------------------------------------------------------------
> \n Per un totale di Kg 141 alprezzo di EUR 5240
> \n\n-------------------------------------------------------------------------------
> \nBatti un carattere per continuare
<
> @MENU@
< 0
> \n\n\n FINE DEL PROGRAMMA
> \n\n
