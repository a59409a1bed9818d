# The input ends at the quantity question: no report, and the closing line.
> @MENU@
< 1
> \n***LISTA ESTRAVOLINE***
> \n\n\n dammi il nome della stanza (max 14 car)
< x
> @LISTING@
> \n\nStai preparando l'estravoline per la stanza:--> x
> \n\n\n\n Scegli il prodotto digitando il codice XXXXX (0 per uscire): -->
< 10009
> \n Hai scelto il codice 10009, quanti ne vuoi? \x20
> \n\n\n FINE DEL PROGRAMMA
> \n\n
