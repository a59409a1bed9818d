# The input ends at the old password: the run ends with the closing line.
> @MENU@
<< 3
> \n\ndammi la vecchia password-->
> \n\n\n FINE DEL PROGRAMMA
> \n\n
