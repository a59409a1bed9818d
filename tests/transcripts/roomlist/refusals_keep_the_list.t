# Refused codes and quantities leave the list and the stock as they were.
> @MENU@
< 1
> \n***LISTA ESTRAVOLINE***
> \n\n\n dammi il nome della stanza (max 14 car)
< ufficio
> @LISTING@
> \n\nStai preparando l'estravoline per la stanza:--> ufficio
> \n\n\n\n Scegli il prodotto digitando il codice XXXXX (0 per uscire): -->
< 10009
> \n Hai scelto il codice 10009, quanti ne vuoi? \x20
< 4
> \t\t\t\t\t\tOK INSERITO  10009
> \n\n ***ESEGUI NUOVO INSERIMENTO***
> \n\n\n\n Scegli il prodotto digitando il codice XXXXX (0 per uscire): -->
< 30001
> \n Hai scelto il codice 30001, quanti ne vuoi? \x20
< 2
> \t\t\t\t\t\tOK INSERITO  30001
> \n\n ***ESEGUI NUOVO INSERIMENTO***
> \n\n\n\n Scegli il prodotto digitando il codice XXXXX (0 per uscire): -->
< 10009 abc
> \n Hai scelto il codice 10009, quanti ne vuoi? \x20
> \n\n Richiesta non valida: la quantita' deve essere un numero intero
> \n\n\n Scegli il prodotto digitando il codice XXXXX (0 per uscire): -->
< 30006 -2147483647
> \n Hai scelto il codice 30006, quanti ne vuoi? \x20
> \n\n Richiesta di  -2147483647 non accettata: il magazzino di 1 supererebbe il massimo
> \n\n\n Scegli il prodotto digitando il codice XXXXX (0 per uscire): -->
< 0
> \n***FINE INSERIMENTO****
> \n\n\nHai inserito la stanza: --> ufficio
> \nNumero di inserimenti:-->  2
> \n\nCod.\tQTY\tCol  Serie\tMat\tPeso\tCosto\tMon\tNome
> \n-------------------------------------------------------------------------------
> \n10009\t4\tv\tEco\tplstc\t8\t140\t2\tsedia
> \n30001\t2\tr\tstd\tplstc\t20\t500\t5\tarmadio TP1
> \n-------------------------------------------------------------------------------
> \n Per un totale di Kg 28 alprezzo di EUR 640
> \n\n-------------------------------------------------------------------------------
> \nBatti un carattere per continuare
<
> @MENU@
< 0
> \n\n\n FINE DEL PROGRAMMA
> \n\n
