# Choices 4, 99 and -1 are refused, each time with the whole menu again.
> @MENU@
< 4
> \n ******** le scelte sono solo 0,1,2,3, ripetere
> @MENU@
< 99
> \n ******** le scelte sono solo 0,1,2,3, ripetere
> @MENU@
< -1
> \n ******** le scelte sono solo 0,1,2,3, ripetere
> @MENU@
< 0
> \n\n\n FINE DEL PROGRAMMA
> \n\n
