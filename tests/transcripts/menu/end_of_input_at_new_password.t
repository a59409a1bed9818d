# The input ends at the new password: the password in force stays, and the run ends.
> @MENU@
< 3
> \n\ndammi la vecchia password-->
< @PASSWORD@
> \n\ndammi la nuova password-->
> \n\n\n FINE DEL PROGRAMMA
> \n\n
