# On a full list a code and 0 on one line: the quantity is asked and the line refused, then 0 closes it.
> @MENU@
< 1
> \n***LISTA ESTRAVOLINE***
> \n\n\n dammi il nome della stanza (max 14 car)
< piena
> @LISTING@
> \n\nStai preparando l'estravoline per la stanza:--> piena
> \n\n\n\n Scegli il prodotto digitando il codice XXXXX (0 per uscire): -->
< 10001 1
> \n Hai scelto il codice 10001, quanti ne vuoi?  \t\t\t\t\t\tOK INSERITO  10001
> \n\n ***ESEGUI NUOVO INSERIMENTO***
> \n\n\n\n Scegli il prodotto digitando il codice XXXXX (0 per uscire): -->
< 10002 1
> \n Hai scelto il codice 10002, quanti ne vuoi?  \t\t\t\t\t\tOK INSERITO  10002
> \n\n ***ESEGUI NUOVO INSERIMENTO***
> \n\n\n\n Scegli il prodotto digitando il codice XXXXX (0 per uscire): -->
< 10003 1
> \n Hai scelto il codice 10003, quanti ne vuoi?  \t\t\t\t\t\tOK INSERITO  10003
> \n\n ***ESEGUI NUOVO INSERIMENTO***
> \n\n\n\n Scegli il prodotto digitando il codice XXXXX (0 per uscire): -->
< 10004 1
> \n Hai scelto il codice 10004, quanti ne vuoi?  \t\t\t\t\t\tOK INSERITO  10004
> \n\n ***ESEGUI NUOVO INSERIMENTO***
> \n\n\n\n Scegli il prodotto digitando il codice XXXXX (0 per uscire): -->
< 10005 1
> \n Hai scelto il codice 10005, quanti ne vuoi?  \t\t\t\t\t\tOK INSERITO  10005
> \n\n ***ESEGUI NUOVO INSERIMENTO***
> \n\n\n\n Scegli il prodotto digitando il codice XXXXX (0 per uscire): -->
< 10006 1
> \n Hai scelto il codice 10006, quanti ne vuoi?  \t\t\t\t\t\tOK INSERITO  10006
> \n\n ***ESEGUI NUOVO INSERIMENTO***
> \n\n\n\n Scegli il prodotto digitando il codice XXXXX (0 per uscire): -->
< 10007 1
> \n Hai scelto il codice 10007, quanti ne vuoi?  \t\t\t\t\t\tOK INSERITO  10007
> \n\n ***ESEGUI NUOVO INSERIMENTO***
> \n\n\n\n Scegli il prodotto digitando il codice XXXXX (0 per uscire): -->
< 10008 1
> \n Hai scelto il codice 10008, quanti ne vuoi?  \t\t\t\t\t\tOK INSERITO  10008
> \n\n ***ESEGUI NUOVO INSERIMENTO***
> \n\n\n\n Scegli il prodotto digitando il codice XXXXX (0 per uscire): -->
< 10010 1
> \n Hai scelto il codice 10010, quanti ne vuoi?  \t\t\t\t\t\tOK INSERITO  10010
> \n\n ***ESEGUI NUOVO INSERIMENTO***
> \n\n\n\n Scegli il prodotto digitando il codice XXXXX (0 per uscire): -->
< 20001 1
> \n Hai scelto il codice 20001, quanti ne vuoi?  \t\t\t\t\t\tOK INSERITO  20001
> \n\n ***ESEGUI NUOVO INSERIMENTO***
> \n\n\n\n Scegli il prodotto digitando il codice XXXXX (0 per uscire): -->
< 10009 0
> \n Hai scelto il codice 10009, quanti ne vuoi? \x20
> \n\n Lista completa: al massimo 10 righe, batti 0 per chiudere la lista
> \n\n\n Scegli il prodotto digitando il codice XXXXX (0 per uscire): -->
< 0
> \n***FINE INSERIMENTO****
> \n\n\nHai inserito la stanza: --> piena
> \nNumero di inserimenti:-->  10
> \n\nCod.\tQTY\tCol  Serie\tMat\tPeso\tCosto\tMon\tNome
> \n-------------------------------------------------------------------------------
> \n10001\t1\tr\tEco\tplstc\t10\t210\t5\tarmadio TP2
> \n10002\t1\tg\tEco\tplstc\t10\t220\t5\tarmadio TP2
> \n10003\t1\tr\tEco\tplstc\t5\t50\t5\tmobile dattilo
> \n10004\t1\tg\tEco\tplstc\t3\t50\t5\tmobile dattilo
> \n10005\t1\tv\tEco\tplstc\t3\t150\t3\tpoltroncina TP2
> \n10006\t1\tr\tEco\tplstc\t4\t150\t3\tpoltroncina TP2
> \n10007\t1\tg\tEco\tTruc\t8\t250\t5\tscrivania TP2
> \n10008\t1\tb\tEco\tTruc\t7\t220\t5\tscrivania TP2
> \n10010\t1\tr\tEco\tplstc\t2\t40\t2\tsedia
> \n20001\t1\tn\tMegaT\tpelle\t3\t300\t3\tpoltrona TP1
> \n-------------------------------------------------------------------------------
> \n Per un totale di Kg 55 alprezzo di EUR 1640
> \n\n-------------------------------------------------------------------------------
> \nBatti un carattere per continuare
<
> @MENU@
< 0
> \n\n\n FINE DEL PROGRAMMA
> \n\n
