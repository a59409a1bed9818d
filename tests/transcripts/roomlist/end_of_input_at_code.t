# The input ends at the code prompt: no report, and the closing line.
> @MENU@
< 1
> \n***LISTA ESTRAVOLINE***
> \n\n\n dammi il nome della stanza (max 14 car)
< x
> @LISTING@
> \n\nStai preparando l'estravoline per la stanza:--> x
> \n\n\n\n Scegli il prodotto digitando il codice XXXXX (0 per uscire): -->
> \n\n\n FINE DEL PROGRAMMA
> \n\n
