# The input ends right after a refused choice: the closing line, and no wait for a key.
> @MENU@
<< 4
> \n ******** le scelte sono solo 0,1,2,3, ripetere
> @MENU@
> \n\n\n FINE DEL PROGRAMMA
> \n\n
