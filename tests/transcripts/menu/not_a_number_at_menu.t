# An answer that is not a number is refused like a choice that is no option, with the rest of its line.
> @MENU@
< abc
> \n ******** le scelte sono solo 0,1,2,3, ripetere
> @MENU@
< +
> \n ******** le scelte sono solo 0,1,2,3, ripetere
> @MENU@
< - 1
> \n ******** le scelte sono solo 0,1,2,3, ripetere
> @MENU@
< 99999999999
> \n ******** le scelte sono solo 0,1,2,3, ripetere
> @MENU@
< -2147483649
> \n ******** le scelte sono solo 0,1,2,3, ripetere
> @MENU@
< 2147483648
> \n ******** le scelte sono solo 0,1,2,3, ripetere
> @MENU@
< 0
> \n\n\n FINE DEL PROGRAMMA
> \n\n
