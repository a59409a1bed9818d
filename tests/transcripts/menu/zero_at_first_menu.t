# Choice 0 at the first menu: the menu and the closing line, nothing else.
> @MENU@
< 0
> \n\n\n FINE DEL PROGRAMMA
> \n\n
