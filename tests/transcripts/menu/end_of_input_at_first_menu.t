# No input at all: the menu, then the closing line.
> @MENU@
> \n\n\n FINE DEL PROGRAMMA
> \n\n
