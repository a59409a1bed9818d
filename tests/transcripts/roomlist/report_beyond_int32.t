# Weights and prices beyond the int32 range are written whole.
> @MENU@
< 1
> \n***LISTA ESTRAVOLINE***
> \n\n\n dammi il nome della stanza (max 14 car)
< a
> @LISTING@
> \n\nStai preparando l'estravoline per la stanza:--> a
> \n\n\n\n Scegli il prodotto digitando il codice XXXXX (0 per uscire): -->
< 40001 -2147483000
> \n Hai scelto il codice 40001, quanti ne vuoi?  \t\t\t\t\t\tOK INSERITO  40001
> \n\n ***ESEGUI NUOVO INSERIMENTO***
> \n\n\n\n Scegli il prodotto digitando il codice XXXXX (0 per uscire): -->
< 40002 -2147483000
> \n Hai scelto il codice 40002, quanti ne vuoi?  \t\t\t\t\t\tOK INSERITO  40002
> \n\n ***ESEGUI NUOVO INSERIMENTO***
> \n\n\n\n Scegli il prodotto digitando il codice XXXXX (0 per uscire): -->
< 40009 -2147483000
> \n Hai scelto il codice 40009, quanti ne vuoi?  \t\t\t\t\t\tOK INSERITO  40009
> \n\n ***ESEGUI NUOVO INSERIMENTO***
> \n\n\n\n Scegli il prodotto digitando il codice XXXXX (0 per uscire): -->
< 0
> \n***FINE INSERIMENTO****
> \n\n\nHai inserito la stanza: --> a
> \nNumero di inserimenti:-->  3
> \n\nCod.\tQTY\tCol  Serie\tMat\tPeso\tCosto\tMon\tNome
> \n-------------------------------------------------------------------------------
> \n40001\t-2147483000\tn\tTop\tLegno\t-25769796000\t-751619050000\t5\tarmadio TP1
> \n40002\t-2147483000\tb\tTop\tLegno\t-25769796000\t-751619050000\t5\tarmadio TP1
> \n40009\t-2147483000\tn\tTop\tLegno\t-19327347000\t-966367350000\t5\ttavolo riunioni
> \n-------------------------------------------------------------------------------
> \n Per un totale di Kg -70866939000 alprezzo di EUR -2469605450000
> \n\n-------------------------------------------------------------------------------
> \nBatti un carattere per continuare
<
> @MENU@
< 0
> \n\n\n FINE DEL PROGRAMMA
> \n\n
