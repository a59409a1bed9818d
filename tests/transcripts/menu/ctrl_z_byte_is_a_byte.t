# A byte 0x1A in piped input is a byte like any other, not the end of the input.
> @MENU@
< \x1a
> \n ******** le scelte sono solo 0,1,2,3, ripetere
> @MENU@
< 0
> \n\n\n FINE DEL PROGRAMMA
> \n\n
