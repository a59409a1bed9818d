# A stock raised to the int32 maximum; a further raise is refused, and the stock stays.
> @MENU@
< 1
> \n***LISTA ESTRAVOLINE***
> \n\n\n dammi il nome della stanza (max 14 car)
< a
> @LISTING@
> \n\nStai preparando l'estravoline per la stanza:--> a
> \n\n\n\n Scegli il prodotto digitando il codice XXXXX (0 per uscire): -->
< 10009 -2147483647
> \n Hai scelto il codice 10009, quanti ne vuoi? \x20
> \n\n Richiesta di  -2147483647 non accettata: il magazzino di 77 supererebbe il massimo
> \n\n\n Scegli il prodotto digitando il codice XXXXX (0 per uscire): -->
< 10009 -2147483570
> \n Hai scelto il codice 10009, quanti ne vuoi?  \t\t\t\t\t\tOK INSERITO  10009
> \n\n ***ESEGUI NUOVO INSERIMENTO***
> \n\n\n\n Scegli il prodotto digitando il codice XXXXX (0 per uscire): -->
< 0
> \n***FINE INSERIMENTO****
> \n\n\nHai inserito la stanza: --> a
> \nNumero di inserimenti:-->  1
> \n\nCod.\tQTY\tCol  Serie\tMat\tPeso\tCosto\tMon\tNome
> \n-------------------------------------------------------------------------------
> \n10009\t-2147483570\tv\tEco\tplstc\t-4294967140\t-75161924950\t2\tsedia
> \n-------------------------------------------------------------------------------
> \n Per un totale di Kg -4294967140 alprezzo di EUR -75161924950
> \n\n-------------------------------------------------------------------------------
> \nBatti un carattere per continuare
<
> @MENU@
< 1
> \n***LISTA ESTRAVOLINE***
> \n\n\n dammi il nome della stanza (max 14 car)
< b
> @LISTING 10009=2147483647@
> \n\nStai preparando l'estravoline per la stanza:--> b
> \n\n\n\n Scegli il prodotto digitando il codice XXXXX (0 per uscire): -->
< 10009 -1
> \n Hai scelto il codice 10009, quanti ne vuoi? \x20
> \n\n Richiesta di  -1 non accettata: il magazzino di 2147483647 supererebbe il massimo
> \n\n\n Scegli il prodotto digitando il codice XXXXX (0 per uscire): -->
< 10009 2147483647
> \n Hai scelto il codice 10009, quanti ne vuoi?  \t\t\t\t\t\tOK INSERITO  10009
> \n\n ***ESEGUI NUOVO INSERIMENTO***
> \n\n\n\n Scegli il prodotto digitando il codice XXXXX (0 per uscire): -->
< 0
> \n***FINE INSERIMENTO****
> \n\n\nHai inserito la stanza: --> b
> \nNumero di inserimenti:-->  1
> \n\nCod.\tQTY\tCol  Serie\tMat\tPeso\tCosto\tMon\tNome
> \n-------------------------------------------------------------------------------
> \n10009\t2147483647\tv\tEco\tplstc\t4294967294\t75161927645\t2\tsedia
> \n-------------------------------------------------------------------------------
> \n Per un totale di Kg 4294967294 alprezzo di EUR 75161927645
> \n\n-------------------------------------------------------------------------------
> \nBatti un carattere per continuare
<
> @MENU@
< 0
> \n\n\n FINE DEL PROGRAMMA
> \n\n
