# A wrong old password: the new one is not asked for.
> @MENU@
< 3
> \n\ndammi la vecchia password-->
< @OTHER_PASSWORD@
> \n\n ************ passw ERRATA, non cambiata
> @MENU@
< 0
> \n\n\n FINE DEL PROGRAMMA
> \n\n
