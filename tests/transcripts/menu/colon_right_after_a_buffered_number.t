# A colon right after a number already in the buffer ends the number: 9 is refused, then 0 ends the run.
> @MENU@
< 9
> \n ******** le scelte sono solo 0,1,2,3, ripetere
> @MENU@
< 0:
> \n\n\n FINE DEL PROGRAMMA
> \n\n
