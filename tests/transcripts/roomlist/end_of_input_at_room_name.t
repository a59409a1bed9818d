# The input ends at the room name: the closing line.
> @MENU@
< 1
> \n***LISTA ESTRAVOLINE***
> \n\n\n dammi il nome della stanza (max 14 car)
<  \x20
> \n\n\n FINE DEL PROGRAMMA
> \n\n
