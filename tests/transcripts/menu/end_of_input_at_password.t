# The input ends at the maintenance password: the run ends with the closing line.
> @MENU@
< 2
> \n\n\n\t Dammi la password-->
> \n\n\n FINE DEL PROGRAMMA
> \n\n
