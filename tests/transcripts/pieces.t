# The pieces that transcripts name (tests/Transcripts.cmake), as the plain model writes them:
# the menu and the listings. tools/refresh-transcripts writes this file anew; each "= @NAME@"
# line begins one.
= @MENU@
> \n\n _______________________________________________________
> \n\n\n\t\t ESTRAVOLINE
> \n\n _______________________________________________________
> \n\n\n\t\t Esprimi la scelta tra le opzioni seguenti
> \n\t\t Quando vuoi terminare batti uno 0 (zero)
> \n\n\n\t\t 1 - Componi una lista per una stanza tipo
> \n\t\t 2 - Manutenzione
> \n\t\t 3 - Cambio della Password
> \n\n\n\t\t 0 - esci dal sistema
> \n\n \t -->
= @LISTING@
> \n\n\n Articoli disponibili:
> \n\nCod.\tCol  Serie\tMat\tPeso\tCosto\tMon\tQTY\tNome
> \n-------------------------------------------------------------------------------
> \n10001\tr    Eco\tplstc\t  10\t210\t  5\t  6\tarmadio TP2
> \n10002\tg    Eco\tplstc\t  10\t220\t  5\t  3\tarmadio TP2
> \n10003\tr    Eco\tplstc\t   5\t 50\t  5\t 30\tmobile dattilo
> \n10004\tg    Eco\tplstc\t   3\t 50\t  5\t 22\tmobile dattilo
> \n10005\tv    Eco\tplstc\t   3\t150\t  3\t 20\tpoltroncina TP2
> \n10006\tr    Eco\tplstc\t   4\t150\t  3\t 21\tpoltroncina TP2
> \n10007\tg    Eco\tTruc\t   8\t250\t  5\t 22\tscrivania TP2
> \n10008\tb    Eco\tTruc\t   7\t220\t  5\t 26\tscrivania TP2
> \n10009\tv    Eco\tplstc\t   2\t 35\t  2\t 77\tsedia
> \n10010\tr    Eco\tplstc\t   2\t 40\t  2\t 66\tsedia
> \n20001\tn    MegaT\tpelle\t   3\t300\t  3\t  8\tpoltrona TP1
> \n20002\tm    MegaT\tpelle\t   3\t250\t  3\t  5\tpoltrona TP1
> \n20003\tn    MegaT\tLegno\t   5\t300\t  5\t 11\tscrivania TP1
> \n30001\tr    std\tplstc\t  10\t250\t  5\t 20\tarmadio TP1
> \n30002\tg    std\tplstc\t  10\t260\t  5\t 22\tarmadio TP1
> \n30003\tn    std\tTruc\t  12\t180\t  5\t  7\tarmadio TP2
> \n30004\tb    std\tTruc\t  12\t180\t  5\t 12\tarmadio TP2
> \n30005\tn    std\tTruc\t   4\t 45\t  5\t 10\tmobile dattilo
> \n30006\tb    std\tTruc\t   4\t 45\t  5\t  1\tmobile dattilo
> \n30007\tv    std\tstoffa\t   2\t200\t  3\t  8\tpoltrona TP1
> \n30008\tr    std\tstoffa\t   2\t200\t  3\t  7\tpoltrona TP1
> \n30009\tb    std\tstoffa\t   3\t200\t  3\t 11\tpoltroncina TP1
> \n30010\tn    std\tstoffa\t   4\t210\t  3\t 16\tpoltroncina TP1
> \n30011\tn    std\tstoffa\t   3\t180\t  3\t 24\tpoltroncina TP2
> \n30012\tm    std\tstoffa\t   4\t190\t  3\t 24\tpoltroncina TP2
> \n30013\tr    std\tplstc\t   4\t 70\t  5\t  9\tschedario
> \n30014\tg    std\tplstc\t   5\t 75\t  5\t  4\tschedario
> \n30015\tb    std\tlamin\t   6\t250\t  5\t  7\tscrivania TP1
> \n30016\tn    std\tlamin\t   8\t260\t  5\t 12\tscrivania TP2
> \n30017\tr    std\tlamin\t   7\t260\t  5\t 17\tscrivania TP2
> \n30018\tn    std\tstoffa\t   2\t 60\t  2\t 44\tsedia
> \n30019\tm    std\tstoffa\t   2\t 65\t  2\t 74\tsedia
> \n30020\tr    std\tplstc\t   8\t300\t  5\t 10\ttavolo riunioni
> \n30021\tg    std\tplstc\t   8\t280\t  5\t 12\ttavolo riunioni
> \n40001\tn    Top\tLegno\t  12\t350\t  5\t 10\tarmadio TP1
> \n40002\tb    Top\tLegno\t  12\t350\t  5\t  5\tarmadio TP1
> \n40003\tr    Top\talcan\t   3\t220\t  3\t  9\tpoltroncina TP1
> \n40004\tg    Top\talcan\t   4\t230\t  3\t 23\tpoltroncina TP1
> \n40005\tn    Top\tLegno\t   5\t 60\t  5\t 14\tschedario
> \n40006\tb    Top\tLegno\t   4\t 75\t  5\t 19\tschedario
> \n40007\tr    Top\tLegno\t   6\t350\t  5\t  5\tscrivania TP1
> \n40008\tg    Top\tLegno\t   7\t340\t  5\t  9\tscrivania TP1
> \n40009\tn    Top\tLegno\t   9\t450\t  5\t  9\ttavolo riunioni
> \n40010\tb    Top\tLegno\t   9\t400\t  5\t  8\ttavolo riunioni
= @LISTING 10001=11@
> \n\n\n Articoli disponibili:
> \n\nCod.\tCol  Serie\tMat\tPeso\tCosto\tMon\tQTY\tNome
> \n-------------------------------------------------------------------------------
> \n10001\tr    Eco\tplstc\t  10\t210\t  5\t 11\tarmadio TP2
> \n10002\tg    Eco\tplstc\t  10\t220\t  5\t  3\tarmadio TP2
> \n10003\tr    Eco\tplstc\t   5\t 50\t  5\t 30\tmobile dattilo
> \n10004\tg    Eco\tplstc\t   3\t 50\t  5\t 22\tmobile dattilo
> \n10005\tv    Eco\tplstc\t   3\t150\t  3\t 20\tpoltroncina TP2
> \n10006\tr    Eco\tplstc\t   4\t150\t  3\t 21\tpoltroncina TP2
> \n10007\tg    Eco\tTruc\t   8\t250\t  5\t 22\tscrivania TP2
> \n10008\tb    Eco\tTruc\t   7\t220\t  5\t 26\tscrivania TP2
> \n10009\tv    Eco\tplstc\t   2\t 35\t  2\t 77\tsedia
> \n10010\tr    Eco\tplstc\t   2\t 40\t  2\t 66\tsedia
> \n20001\tn    MegaT\tpelle\t   3\t300\t  3\t  8\tpoltrona TP1
> \n20002\tm    MegaT\tpelle\t   3\t250\t  3\t  5\tpoltrona TP1
> \n20003\tn    MegaT\tLegno\t   5\t300\t  5\t 11\tscrivania TP1
> \n30001\tr    std\tplstc\t  10\t250\t  5\t 20\tarmadio TP1
> \n30002\tg    std\tplstc\t  10\t260\t  5\t 22\tarmadio TP1
> \n30003\tn    std\tTruc\t  12\t180\t  5\t  7\tarmadio TP2
> \n30004\tb    std\tTruc\t  12\t180\t  5\t 12\tarmadio TP2
> \n30005\tn    std\tTruc\t   4\t 45\t  5\t 10\tmobile dattilo
> \n30006\tb    std\tTruc\t   4\t 45\t  5\t  1\tmobile dattilo
> \n30007\tv    std\tstoffa\t   2\t200\t  3\t  8\tpoltrona TP1
> \n30008\tr    std\tstoffa\t   2\t200\t  3\t  7\tpoltrona TP1
> \n30009\tb    std\tstoffa\t   3\t200\t  3\t 11\tpoltroncina TP1
> \n30010\tn    std\tstoffa\t   4\t210\t  3\t 16\tpoltroncina TP1
> \n30011\tn    std\tstoffa\t   3\t180\t  3\t 24\tpoltroncina TP2
> \n30012\tm    std\tstoffa\t   4\t190\t  3\t 24\tpoltroncina TP2
> \n30013\tr    std\tplstc\t   4\t 70\t  5\t  9\tschedario
> \n30014\tg    std\tplstc\t   5\t 75\t  5\t  4\tschedario
> \n30015\tb    std\tlamin\t   6\t250\t  5\t  7\tscrivania TP1
> \n30016\tn    std\tlamin\t   8\t260\t  5\t 12\tscrivania TP2
> \n30017\tr    std\tlamin\t   7\t260\t  5\t 17\tscrivania TP2
> \n30018\tn    std\tstoffa\t   2\t 60\t  2\t 44\tsedia
> \n30019\tm    std\tstoffa\t   2\t 65\t  2\t 74\tsedia
> \n30020\tr    std\tplstc\t   8\t300\t  5\t 10\ttavolo riunioni
> \n30021\tg    std\tplstc\t   8\t280\t  5\t 12\ttavolo riunioni
> \n40001\tn    Top\tLegno\t  12\t350\t  5\t 10\tarmadio TP1
> \n40002\tb    Top\tLegno\t  12\t350\t  5\t  5\tarmadio TP1
> \n40003\tr    Top\talcan\t   3\t220\t  3\t  9\tpoltroncina TP1
> \n40004\tg    Top\talcan\t   4\t230\t  3\t 23\tpoltroncina TP1
> \n40005\tn    Top\tLegno\t   5\t 60\t  5\t 14\tschedario
> \n40006\tb    Top\tLegno\t   4\t 75\t  5\t 19\tschedario
> \n40007\tr    Top\tLegno\t   6\t350\t  5\t  5\tscrivania TP1
> \n40008\tg    Top\tLegno\t   7\t340\t  5\t  9\tscrivania TP1
> \n40009\tn    Top\tLegno\t   9\t450\t  5\t  9\ttavolo riunioni
> \n40010\tb    Top\tLegno\t   9\t400\t  5\t  8\ttavolo riunioni
= @LISTING 10001=5 10002=2 10003=29 10004=21 10005=19 10006=20 10007=21 10008=25 10010=65 20001=7@
> \n\n\n Articoli disponibili:
> \n\nCod.\tCol  Serie\tMat\tPeso\tCosto\tMon\tQTY\tNome
> \n-------------------------------------------------------------------------------
> \n10001\tr    Eco\tplstc\t  10\t210\t  5\t  5\tarmadio TP2
> \n10002\tg    Eco\tplstc\t  10\t220\t  5\t  2\tarmadio TP2
> \n10003\tr    Eco\tplstc\t   5\t 50\t  5\t 29\tmobile dattilo
> \n10004\tg    Eco\tplstc\t   3\t 50\t  5\t 21\tmobile dattilo
> \n10005\tv    Eco\tplstc\t   3\t150\t  3\t 19\tpoltroncina TP2
> \n10006\tr    Eco\tplstc\t   4\t150\t  3\t 20\tpoltroncina TP2
> \n10007\tg    Eco\tTruc\t   8\t250\t  5\t 21\tscrivania TP2
> \n10008\tb    Eco\tTruc\t   7\t220\t  5\t 25\tscrivania TP2
> \n10009\tv    Eco\tplstc\t   2\t 35\t  2\t 77\tsedia
> \n10010\tr    Eco\tplstc\t   2\t 40\t  2\t 65\tsedia
> \n20001\tn    MegaT\tpelle\t   3\t300\t  3\t  7\tpoltrona TP1
> \n20002\tm    MegaT\tpelle\t   3\t250\t  3\t  5\tpoltrona TP1
> \n20003\tn    MegaT\tLegno\t   5\t300\t  5\t 11\tscrivania TP1
> \n30001\tr    std\tplstc\t  10\t250\t  5\t 20\tarmadio TP1
> \n30002\tg    std\tplstc\t  10\t260\t  5\t 22\tarmadio TP1
> \n30003\tn    std\tTruc\t  12\t180\t  5\t  7\tarmadio TP2
> \n30004\tb    std\tTruc\t  12\t180\t  5\t 12\tarmadio TP2
> \n30005\tn    std\tTruc\t   4\t 45\t  5\t 10\tmobile dattilo
> \n30006\tb    std\tTruc\t   4\t 45\t  5\t  1\tmobile dattilo
> \n30007\tv    std\tstoffa\t   2\t200\t  3\t  8\tpoltrona TP1
> \n30008\tr    std\tstoffa\t   2\t200\t  3\t  7\tpoltrona TP1
> \n30009\tb    std\tstoffa\t   3\t200\t  3\t 11\tpoltroncina TP1
> \n30010\tn    std\tstoffa\t   4\t210\t  3\t 16\tpoltroncina TP1
> \n30011\tn    std\tstoffa\t   3\t180\t  3\t 24\tpoltroncina TP2
> \n30012\tm    std\tstoffa\t   4\t190\t  3\t 24\tpoltroncina TP2
> \n30013\tr    std\tplstc\t   4\t 70\t  5\t  9\tschedario
> \n30014\tg    std\tplstc\t   5\t 75\t  5\t  4\tschedario
> \n30015\tb    std\tlamin\t   6\t250\t  5\t  7\tscrivania TP1
> \n30016\tn    std\tlamin\t   8\t260\t  5\t 12\tscrivania TP2
> \n30017\tr    std\tlamin\t   7\t260\t  5\t 17\tscrivania TP2
> \n30018\tn    std\tstoffa\t   2\t 60\t  2\t 44\tsedia
> \n30019\tm    std\tstoffa\t   2\t 65\t  2\t 74\tsedia
> \n30020\tr    std\tplstc\t   8\t300\t  5\t 10\ttavolo riunioni
> \n30021\tg    std\tplstc\t   8\t280\t  5\t 12\ttavolo riunioni
> \n40001\tn    Top\tLegno\t  12\t350\t  5\t 10\tarmadio TP1
> \n40002\tb    Top\tLegno\t  12\t350\t  5\t  5\tarmadio TP1
> \n40003\tr    Top\talcan\t   3\t220\t  3\t  9\tpoltroncina TP1
> \n40004\tg    Top\talcan\t   4\t230\t  3\t 23\tpoltroncina TP1
> \n40005\tn    Top\tLegno\t   5\t 60\t  5\t 14\tschedario
> \n40006\tb    Top\tLegno\t   4\t 75\t  5\t 19\tschedario
> \n40007\tr    Top\tLegno\t   6\t350\t  5\t  5\tscrivania TP1
> \n40008\tg    Top\tLegno\t   7\t340\t  5\t  9\tscrivania TP1
> \n40009\tn    Top\tLegno\t   9\t450\t  5\t  9\ttavolo riunioni
> \n40010\tb    Top\tLegno\t   9\t400\t  5\t  8\ttavolo riunioni
= @LISTING 10009=2147483647@
> \n\n\n Articoli disponibili:
> \n\nCod.\tCol  Serie\tMat\tPeso\tCosto\tMon\tQTY\tNome
> \n-------------------------------------------------------------------------------
> \n10001\tr    Eco\tplstc\t  10\t210\t  5\t  6\tarmadio TP2
> \n10002\tg    Eco\tplstc\t  10\t220\t  5\t  3\tarmadio TP2
> \n10003\tr    Eco\tplstc\t   5\t 50\t  5\t 30\tmobile dattilo
> \n10004\tg    Eco\tplstc\t   3\t 50\t  5\t 22\tmobile dattilo
> \n10005\tv    Eco\tplstc\t   3\t150\t  3\t 20\tpoltroncina TP2
> \n10006\tr    Eco\tplstc\t   4\t150\t  3\t 21\tpoltroncina TP2
> \n10007\tg    Eco\tTruc\t   8\t250\t  5\t 22\tscrivania TP2
> \n10008\tb    Eco\tTruc\t   7\t220\t  5\t 26\tscrivania TP2
> \n10009\tv    Eco\tplstc\t   2\t 35\t  2\t2147483647\tsedia
> \n10010\tr    Eco\tplstc\t   2\t 40\t  2\t 66\tsedia
> \n20001\tn    MegaT\tpelle\t   3\t300\t  3\t  8\tpoltrona TP1
> \n20002\tm    MegaT\tpelle\t   3\t250\t  3\t  5\tpoltrona TP1
> \n20003\tn    MegaT\tLegno\t   5\t300\t  5\t 11\tscrivania TP1
> \n30001\tr    std\tplstc\t  10\t250\t  5\t 20\tarmadio TP1
> \n30002\tg    std\tplstc\t  10\t260\t  5\t 22\tarmadio TP1
> \n30003\tn    std\tTruc\t  12\t180\t  5\t  7\tarmadio TP2
> \n30004\tb    std\tTruc\t  12\t180\t  5\t 12\tarmadio TP2
> \n30005\tn    std\tTruc\t   4\t 45\t  5\t 10\tmobile dattilo
> \n30006\tb    std\tTruc\t   4\t 45\t  5\t  1\tmobile dattilo
> \n30007\tv    std\tstoffa\t   2\t200\t  3\t  8\tpoltrona TP1
> \n30008\tr    std\tstoffa\t   2\t200\t  3\t  7\tpoltrona TP1
> \n30009\tb    std\tstoffa\t   3\t200\t  3\t 11\tpoltroncina TP1
> \n30010\tn    std\tstoffa\t   4\t210\t  3\t 16\tpoltroncina TP1
> \n30011\tn    std\tstoffa\t   3\t180\t  3\t 24\tpoltroncina TP2
> \n30012\tm    std\tstoffa\t   4\t190\t  3\t 24\tpoltroncina TP2
> \n30013\tr    std\tplstc\t   4\t 70\t  5\t  9\tschedario
> \n30014\tg    std\tplstc\t   5\t 75\t  5\t  4\tschedario
> \n30015\tb    std\tlamin\t   6\t250\t  5\t  7\tscrivania TP1
> \n30016\tn    std\tlamin\t   8\t260\t  5\t 12\tscrivania TP2
> \n30017\tr    std\tlamin\t   7\t260\t  5\t 17\tscrivania TP2
> \n30018\tn    std\tstoffa\t   2\t 60\t  2\t 44\tsedia
> \n30019\tm    std\tstoffa\t   2\t 65\t  2\t 74\tsedia
> \n30020\tr    std\tplstc\t   8\t300\t  5\t 10\ttavolo riunioni
> \n30021\tg    std\tplstc\t   8\t280\t  5\t 12\ttavolo riunioni
> \n40001\tn    Top\tLegno\t  12\t350\t  5\t 10\tarmadio TP1
> \n40002\tb    Top\tLegno\t  12\t350\t  5\t  5\tarmadio TP1
> \n40003\tr    Top\talcan\t   3\t220\t  3\t  9\tpoltroncina TP1
> \n40004\tg    Top\talcan\t   4\t230\t  3\t 23\tpoltroncina TP1
> \n40005\tn    Top\tLegno\t   5\t 60\t  5\t 14\tschedario
> \n40006\tb    Top\tLegno\t   4\t 75\t  5\t 19\tschedario
> \n40007\tr    Top\tLegno\t   6\t350\t  5\t  5\tscrivania TP1
> \n40008\tg    Top\tLegno\t   7\t340\t  5\t  9\tscrivania TP1
> \n40009\tn    Top\tLegno\t   9\t450\t  5\t  9\ttavolo riunioni
> \n40010\tb    Top\tLegno\t   9\t400\t  5\t  8\ttavolo riunioni
= @LISTING 10009=73 20003=10@
> \n\n\n Articoli disponibili:
> \n\nCod.\tCol  Serie\tMat\tPeso\tCosto\tMon\tQTY\tNome
> \n-------------------------------------------------------------------------------
> \n10001\tr    Eco\tplstc\t  10\t210\t  5\t  6\tarmadio TP2
> \n10002\tg    Eco\tplstc\t  10\t220\t  5\t  3\tarmadio TP2
> \n10003\tr    Eco\tplstc\t   5\t 50\t  5\t 30\tmobile dattilo
> \n10004\tg    Eco\tplstc\t   3\t 50\t  5\t 22\tmobile dattilo
> \n10005\tv    Eco\tplstc\t   3\t150\t  3\t 20\tpoltroncina TP2
> \n10006\tr    Eco\tplstc\t   4\t150\t  3\t 21\tpoltroncina TP2
> \n10007\tg    Eco\tTruc\t   8\t250\t  5\t 22\tscrivania TP2
> \n10008\tb    Eco\tTruc\t   7\t220\t  5\t 26\tscrivania TP2
> \n10009\tv    Eco\tplstc\t   2\t 35\t  2\t 73\tsedia
> \n10010\tr    Eco\tplstc\t   2\t 40\t  2\t 66\tsedia
> \n20001\tn    MegaT\tpelle\t   3\t300\t  3\t  8\tpoltrona TP1
> \n20002\tm    MegaT\tpelle\t   3\t250\t  3\t  5\tpoltrona TP1
> \n20003\tn    MegaT\tLegno\t   5\t300\t  5\t 10\tscrivania TP1
> \n30001\tr    std\tplstc\t  10\t250\t  5\t 20\tarmadio TP1
> \n30002\tg    std\tplstc\t  10\t260\t  5\t 22\tarmadio TP1
> \n30003\tn    std\tTruc\t  12\t180\t  5\t  7\tarmadio TP2
> \n30004\tb    std\tTruc\t  12\t180\t  5\t 12\tarmadio TP2
> \n30005\tn    std\tTruc\t   4\t 45\t  5\t 10\tmobile dattilo
> \n30006\tb    std\tTruc\t   4\t 45\t  5\t  1\tmobile dattilo
> \n30007\tv    std\tstoffa\t   2\t200\t  3\t  8\tpoltrona TP1
> \n30008\tr    std\tstoffa\t   2\t200\t  3\t  7\tpoltrona TP1
> \n30009\tb    std\tstoffa\t   3\t200\t  3\t 11\tpoltroncina TP1
> \n30010\tn    std\tstoffa\t   4\t210\t  3\t 16\tpoltroncina TP1
> \n30011\tn    std\tstoffa\t   3\t180\t  3\t 24\tpoltroncina TP2
> \n30012\tm    std\tstoffa\t   4\t190\t  3\t 24\tpoltroncina TP2
> \n30013\tr    std\tplstc\t   4\t 70\t  5\t  9\tschedario
> \n30014\tg    std\tplstc\t   5\t 75\t  5\t  4\tschedario
> \n30015\tb    std\tlamin\t   6\t250\t  5\t  7\tscrivania TP1
> \n30016\tn    std\tlamin\t   8\t260\t  5\t 12\tscrivania TP2
> \n30017\tr    std\tlamin\t   7\t260\t  5\t 17\tscrivania TP2
> \n30018\tn    std\tstoffa\t   2\t 60\t  2\t 44\tsedia
> \n30019\tm    std\tstoffa\t   2\t 65\t  2\t 74\tsedia
> \n30020\tr    std\tplstc\t   8\t300\t  5\t 10\ttavolo riunioni
> \n30021\tg    std\tplstc\t   8\t280\t  5\t 12\ttavolo riunioni
> \n40001\tn    Top\tLegno\t  12\t350\t  5\t 10\tarmadio TP1
> \n40002\tb    Top\tLegno\t  12\t350\t  5\t  5\tarmadio TP1
> \n40003\tr    Top\talcan\t   3\t220\t  3\t  9\tpoltroncina TP1
> \n40004\tg    Top\talcan\t   4\t230\t  3\t 23\tpoltroncina TP1
> \n40005\tn    Top\tLegno\t   5\t 60\t  5\t 14\tschedario
> \n40006\tb    Top\tLegno\t   4\t 75\t  5\t 19\tschedario
> \n40007\tr    Top\tLegno\t   6\t350\t  5\t  5\tscrivania TP1
> \n40008\tg    Top\tLegno\t   7\t340\t  5\t  9\tscrivania TP1
> \n40009\tn    Top\tLegno\t   9\t450\t  5\t  9\ttavolo riunioni
> \n40010\tb    Top\tLegno\t   9\t400\t  5\t  8\ttavolo riunioni
= @LISTING 10009=73@
> \n\n\n Articoli disponibili:
> \n\nCod.\tCol  Serie\tMat\tPeso\tCosto\tMon\tQTY\tNome
> \n-------------------------------------------------------------------------------
> \n10001\tr    Eco\tplstc\t  10\t210\t  5\t  6\tarmadio TP2
> \n10002\tg    Eco\tplstc\t  10\t220\t  5\t  3\tarmadio TP2
> \n10003\tr    Eco\tplstc\t   5\t 50\t  5\t 30\tmobile dattilo
> \n10004\tg    Eco\tplstc\t   3\t 50\t  5\t 22\tmobile dattilo
> \n10005\tv    Eco\tplstc\t   3\t150\t  3\t 20\tpoltroncina TP2
> \n10006\tr    Eco\tplstc\t   4\t150\t  3\t 21\tpoltroncina TP2
> \n10007\tg    Eco\tTruc\t   8\t250\t  5\t 22\tscrivania TP2
> \n10008\tb    Eco\tTruc\t   7\t220\t  5\t 26\tscrivania TP2
> \n10009\tv    Eco\tplstc\t   2\t 35\t  2\t 73\tsedia
> \n10010\tr    Eco\tplstc\t   2\t 40\t  2\t 66\tsedia
> \n20001\tn    MegaT\tpelle\t   3\t300\t  3\t  8\tpoltrona TP1
> \n20002\tm    MegaT\tpelle\t   3\t250\t  3\t  5\tpoltrona TP1
> \n20003\tn    MegaT\tLegno\t   5\t300\t  5\t 11\tscrivania TP1
> \n30001\tr    std\tplstc\t  10\t250\t  5\t 20\tarmadio TP1
> \n30002\tg    std\tplstc\t  10\t260\t  5\t 22\tarmadio TP1
> \n30003\tn    std\tTruc\t  12\t180\t  5\t  7\tarmadio TP2
> \n30004\tb    std\tTruc\t  12\t180\t  5\t 12\tarmadio TP2
> \n30005\tn    std\tTruc\t   4\t 45\t  5\t 10\tmobile dattilo
> \n30006\tb    std\tTruc\t   4\t 45\t  5\t  1\tmobile dattilo
> \n30007\tv    std\tstoffa\t   2\t200\t  3\t  8\tpoltrona TP1
> \n30008\tr    std\tstoffa\t   2\t200\t  3\t  7\tpoltrona TP1
> \n30009\tb    std\tstoffa\t   3\t200\t  3\t 11\tpoltroncina TP1
> \n30010\tn    std\tstoffa\t   4\t210\t  3\t 16\tpoltroncina TP1
> \n30011\tn    std\tstoffa\t   3\t180\t  3\t 24\tpoltroncina TP2
> \n30012\tm    std\tstoffa\t   4\t190\t  3\t 24\tpoltroncina TP2
> \n30013\tr    std\tplstc\t   4\t 70\t  5\t  9\tschedario
> \n30014\tg    std\tplstc\t   5\t 75\t  5\t  4\tschedario
> \n30015\tb    std\tlamin\t   6\t250\t  5\t  7\tscrivania TP1
> \n30016\tn    std\tlamin\t   8\t260\t  5\t 12\tscrivania TP2
> \n30017\tr    std\tlamin\t   7\t260\t  5\t 17\tscrivania TP2
> \n30018\tn    std\tstoffa\t   2\t 60\t  2\t 44\tsedia
> \n30019\tm    std\tstoffa\t   2\t 65\t  2\t 74\tsedia
> \n30020\tr    std\tplstc\t   8\t300\t  5\t 10\ttavolo riunioni
> \n30021\tg    std\tplstc\t   8\t280\t  5\t 12\ttavolo riunioni
> \n40001\tn    Top\tLegno\t  12\t350\t  5\t 10\tarmadio TP1
> \n40002\tb    Top\tLegno\t  12\t350\t  5\t  5\tarmadio TP1
> \n40003\tr    Top\talcan\t   3\t220\t  3\t  9\tpoltroncina TP1
> \n40004\tg    Top\talcan\t   4\t230\t  3\t 23\tpoltroncina TP1
> \n40005\tn    Top\tLegno\t   5\t 60\t  5\t 14\tschedario
> \n40006\tb    Top\tLegno\t   4\t 75\t  5\t 19\tschedario
> \n40007\tr    Top\tLegno\t   6\t350\t  5\t  5\tscrivania TP1
> \n40008\tg    Top\tLegno\t   7\t340\t  5\t  9\tscrivania TP1
> \n40009\tn    Top\tLegno\t   9\t450\t  5\t  9\ttavolo riunioni
> \n40010\tb    Top\tLegno\t   9\t400\t  5\t  8\ttavolo riunioni
= @LISTING 10009=74@
> \n\n\n Articoli disponibili:
> \n\nCod.\tCol  Serie\tMat\tPeso\tCosto\tMon\tQTY\tNome
> \n-------------------------------------------------------------------------------
> \n10001\tr    Eco\tplstc\t  10\t210\t  5\t  6\tarmadio TP2
> \n10002\tg    Eco\tplstc\t  10\t220\t  5\t  3\tarmadio TP2
> \n10003\tr    Eco\tplstc\t   5\t 50\t  5\t 30\tmobile dattilo
> \n10004\tg    Eco\tplstc\t   3\t 50\t  5\t 22\tmobile dattilo
> \n10005\tv    Eco\tplstc\t   3\t150\t  3\t 20\tpoltroncina TP2
> \n10006\tr    Eco\tplstc\t   4\t150\t  3\t 21\tpoltroncina TP2
> \n10007\tg    Eco\tTruc\t   8\t250\t  5\t 22\tscrivania TP2
> \n10008\tb    Eco\tTruc\t   7\t220\t  5\t 26\tscrivania TP2
> \n10009\tv    Eco\tplstc\t   2\t 35\t  2\t 74\tsedia
> \n10010\tr    Eco\tplstc\t   2\t 40\t  2\t 66\tsedia
> \n20001\tn    MegaT\tpelle\t   3\t300\t  3\t  8\tpoltrona TP1
> \n20002\tm    MegaT\tpelle\t   3\t250\t  3\t  5\tpoltrona TP1
> \n20003\tn    MegaT\tLegno\t   5\t300\t  5\t 11\tscrivania TP1
> \n30001\tr    std\tplstc\t  10\t250\t  5\t 20\tarmadio TP1
> \n30002\tg    std\tplstc\t  10\t260\t  5\t 22\tarmadio TP1
> \n30003\tn    std\tTruc\t  12\t180\t  5\t  7\tarmadio TP2
> \n30004\tb    std\tTruc\t  12\t180\t  5\t 12\tarmadio TP2
> \n30005\tn    std\tTruc\t   4\t 45\t  5\t 10\tmobile dattilo
> \n30006\tb    std\tTruc\t   4\t 45\t  5\t  1\tmobile dattilo
> \n30007\tv    std\tstoffa\t   2\t200\t  3\t  8\tpoltrona TP1
> \n30008\tr    std\tstoffa\t   2\t200\t  3\t  7\tpoltrona TP1
> \n30009\tb    std\tstoffa\t   3\t200\t  3\t 11\tpoltroncina TP1
> \n30010\tn    std\tstoffa\t   4\t210\t  3\t 16\tpoltroncina TP1
> \n30011\tn    std\tstoffa\t   3\t180\t  3\t 24\tpoltroncina TP2
> \n30012\tm    std\tstoffa\t   4\t190\t  3\t 24\tpoltroncina TP2
> \n30013\tr    std\tplstc\t   4\t 70\t  5\t  9\tschedario
> \n30014\tg    std\tplstc\t   5\t 75\t  5\t  4\tschedario
> \n30015\tb    std\tlamin\t   6\t250\t  5\t  7\tscrivania TP1
> \n30016\tn    std\tlamin\t   8\t260\t  5\t 12\tscrivania TP2
> \n30017\tr    std\tlamin\t   7\t260\t  5\t 17\tscrivania TP2
> \n30018\tn    std\tstoffa\t   2\t 60\t  2\t 44\tsedia
> \n30019\tm    std\tstoffa\t   2\t 65\t  2\t 74\tsedia
> \n30020\tr    std\tplstc\t   8\t300\t  5\t 10\ttavolo riunioni
> \n30021\tg    std\tplstc\t   8\t280\t  5\t 12\ttavolo riunioni
> \n40001\tn    Top\tLegno\t  12\t350\t  5\t 10\tarmadio TP1
> \n40002\tb    Top\tLegno\t  12\t350\t  5\t  5\tarmadio TP1
> \n40003\tr    Top\talcan\t   3\t220\t  3\t  9\tpoltroncina TP1
> \n40004\tg    Top\talcan\t   4\t230\t  3\t 23\tpoltroncina TP1
> \n40005\tn    Top\tLegno\t   5\t 60\t  5\t 14\tschedario
> \n40006\tb    Top\tLegno\t   4\t 75\t  5\t 19\tschedario
> \n40007\tr    Top\tLegno\t   6\t350\t  5\t  5\tscrivania TP1
> \n40008\tg    Top\tLegno\t   7\t340\t  5\t  9\tscrivania TP1
> \n40009\tn    Top\tLegno\t   9\t450\t  5\t  9\ttavolo riunioni
> \n40010\tb    Top\tLegno\t   9\t400\t  5\t  8\ttavolo riunioni
= @LISTING 20001=1000 30006=100 30020=0@
> \n\n\n Articoli disponibili:
> \n\nCod.\tCol  Serie\tMat\tPeso\tCosto\tMon\tQTY\tNome
> \n-------------------------------------------------------------------------------
> \n10001\tr    Eco\tplstc\t  10\t210\t  5\t  6\tarmadio TP2
> \n10002\tg    Eco\tplstc\t  10\t220\t  5\t  3\tarmadio TP2
> \n10003\tr    Eco\tplstc\t   5\t 50\t  5\t 30\tmobile dattilo
> \n10004\tg    Eco\tplstc\t   3\t 50\t  5\t 22\tmobile dattilo
> \n10005\tv    Eco\tplstc\t   3\t150\t  3\t 20\tpoltroncina TP2
> \n10006\tr    Eco\tplstc\t   4\t150\t  3\t 21\tpoltroncina TP2
> \n10007\tg    Eco\tTruc\t   8\t250\t  5\t 22\tscrivania TP2
> \n10008\tb    Eco\tTruc\t   7\t220\t  5\t 26\tscrivania TP2
> \n10009\tv    Eco\tplstc\t   2\t 35\t  2\t 77\tsedia
> \n10010\tr    Eco\tplstc\t   2\t 40\t  2\t 66\tsedia
> \n20001\tn    MegaT\tpelle\t   3\t300\t  3\t1000\tpoltrona TP1
> \n20002\tm    MegaT\tpelle\t   3\t250\t  3\t  5\tpoltrona TP1
> \n20003\tn    MegaT\tLegno\t   5\t300\t  5\t 11\tscrivania TP1
> \n30001\tr    std\tplstc\t  10\t250\t  5\t 20\tarmadio TP1
> \n30002\tg    std\tplstc\t  10\t260\t  5\t 22\tarmadio TP1
> \n30003\tn    std\tTruc\t  12\t180\t  5\t  7\tarmadio TP2
> \n30004\tb    std\tTruc\t  12\t180\t  5\t 12\tarmadio TP2
> \n30005\tn    std\tTruc\t   4\t 45\t  5\t 10\tmobile dattilo
> \n30006\tb    std\tTruc\t   4\t 45\t  5\t100\tmobile dattilo
> \n30007\tv    std\tstoffa\t   2\t200\t  3\t  8\tpoltrona TP1
> \n30008\tr    std\tstoffa\t   2\t200\t  3\t  7\tpoltrona TP1
> \n30009\tb    std\tstoffa\t   3\t200\t  3\t 11\tpoltroncina TP1
> \n30010\tn    std\tstoffa\t   4\t210\t  3\t 16\tpoltroncina TP1
> \n30011\tn    std\tstoffa\t   3\t180\t  3\t 24\tpoltroncina TP2
> \n30012\tm    std\tstoffa\t   4\t190\t  3\t 24\tpoltroncina TP2
> \n30013\tr    std\tplstc\t   4\t 70\t  5\t  9\tschedario
> \n30014\tg    std\tplstc\t   5\t 75\t  5\t  4\tschedario
> \n30015\tb    std\tlamin\t   6\t250\t  5\t  7\tscrivania TP1
> \n30016\tn    std\tlamin\t   8\t260\t  5\t 12\tscrivania TP2
> \n30017\tr    std\tlamin\t   7\t260\t  5\t 17\tscrivania TP2
> \n30018\tn    std\tstoffa\t   2\t 60\t  2\t 44\tsedia
> \n30019\tm    std\tstoffa\t   2\t 65\t  2\t 74\tsedia
> \n30020\tr    std\tplstc\t   8\t300\t  5\t  0\ttavolo riunioni
> \n30021\tg    std\tplstc\t   8\t280\t  5\t 12\ttavolo riunioni
> \n40001\tn    Top\tLegno\t  12\t350\t  5\t 10\tarmadio TP1
> \n40002\tb    Top\tLegno\t  12\t350\t  5\t  5\tarmadio TP1
> \n40003\tr    Top\talcan\t   3\t220\t  3\t  9\tpoltroncina TP1
> \n40004\tg    Top\talcan\t   4\t230\t  3\t 23\tpoltroncina TP1
> \n40005\tn    Top\tLegno\t   5\t 60\t  5\t 14\tschedario
> \n40006\tb    Top\tLegno\t   4\t 75\t  5\t 19\tschedario
> \n40007\tr    Top\tLegno\t   6\t350\t  5\t  5\tscrivania TP1
> \n40008\tg    Top\tLegno\t   7\t340\t  5\t  9\tscrivania TP1
> \n40009\tn    Top\tLegno\t   9\t450\t  5\t  9\ttavolo riunioni
> \n40010\tb    Top\tLegno\t   9\t400\t  5\t  8\ttavolo riunioni
= @LISTING 20001=1008 30006=4 30020=0@
> \n\n\n Articoli disponibili:
> \n\nCod.\tCol  Serie\tMat\tPeso\tCosto\tMon\tQTY\tNome
> \n-------------------------------------------------------------------------------
> \n10001\tr    Eco\tplstc\t  10\t210\t  5\t  6\tarmadio TP2
> \n10002\tg    Eco\tplstc\t  10\t220\t  5\t  3\tarmadio TP2
> \n10003\tr    Eco\tplstc\t   5\t 50\t  5\t 30\tmobile dattilo
> \n10004\tg    Eco\tplstc\t   3\t 50\t  5\t 22\tmobile dattilo
> \n10005\tv    Eco\tplstc\t   3\t150\t  3\t 20\tpoltroncina TP2
> \n10006\tr    Eco\tplstc\t   4\t150\t  3\t 21\tpoltroncina TP2
> \n10007\tg    Eco\tTruc\t   8\t250\t  5\t 22\tscrivania TP2
> \n10008\tb    Eco\tTruc\t   7\t220\t  5\t 26\tscrivania TP2
> \n10009\tv    Eco\tplstc\t   2\t 35\t  2\t 77\tsedia
> \n10010\tr    Eco\tplstc\t   2\t 40\t  2\t 66\tsedia
> \n20001\tn    MegaT\tpelle\t   3\t300\t  3\t1008\tpoltrona TP1
> \n20002\tm    MegaT\tpelle\t   3\t250\t  3\t  5\tpoltrona TP1
> \n20003\tn    MegaT\tLegno\t   5\t300\t  5\t 11\tscrivania TP1
> \n30001\tr    std\tplstc\t  10\t250\t  5\t 20\tarmadio TP1
> \n30002\tg    std\tplstc\t  10\t260\t  5\t 22\tarmadio TP1
> \n30003\tn    std\tTruc\t  12\t180\t  5\t  7\tarmadio TP2
> \n30004\tb    std\tTruc\t  12\t180\t  5\t 12\tarmadio TP2
> \n30005\tn    std\tTruc\t   4\t 45\t  5\t 10\tmobile dattilo
> \n30006\tb    std\tTruc\t   4\t 45\t  5\t  4\tmobile dattilo
> \n30007\tv    std\tstoffa\t   2\t200\t  3\t  8\tpoltrona TP1
> \n30008\tr    std\tstoffa\t   2\t200\t  3\t  7\tpoltrona TP1
> \n30009\tb    std\tstoffa\t   3\t200\t  3\t 11\tpoltroncina TP1
> \n30010\tn    std\tstoffa\t   4\t210\t  3\t 16\tpoltroncina TP1
> \n30011\tn    std\tstoffa\t   3\t180\t  3\t 24\tpoltroncina TP2
> \n30012\tm    std\tstoffa\t   4\t190\t  3\t 24\tpoltroncina TP2
> \n30013\tr    std\tplstc\t   4\t 70\t  5\t  9\tschedario
> \n30014\tg    std\tplstc\t   5\t 75\t  5\t  4\tschedario
> \n30015\tb    std\tlamin\t   6\t250\t  5\t  7\tscrivania TP1
> \n30016\tn    std\tlamin\t   8\t260\t  5\t 12\tscrivania TP2
> \n30017\tr    std\tlamin\t   7\t260\t  5\t 17\tscrivania TP2
> \n30018\tn    std\tstoffa\t   2\t 60\t  2\t 44\tsedia
> \n30019\tm    std\tstoffa\t   2\t 65\t  2\t 74\tsedia
> \n30020\tr    std\tplstc\t   8\t300\t  5\t  0\ttavolo riunioni
> \n30021\tg    std\tplstc\t   8\t280\t  5\t 12\ttavolo riunioni
> \n40001\tn    Top\tLegno\t  12\t350\t  5\t 10\tarmadio TP1
> \n40002\tb    Top\tLegno\t  12\t350\t  5\t  5\tarmadio TP1
> \n40003\tr    Top\talcan\t   3\t220\t  3\t  9\tpoltroncina TP1
> \n40004\tg    Top\talcan\t   4\t230\t  3\t 23\tpoltroncina TP1
> \n40005\tn    Top\tLegno\t   5\t 60\t  5\t 14\tschedario
> \n40006\tb    Top\tLegno\t   4\t 75\t  5\t 19\tschedario
> \n40007\tr    Top\tLegno\t   6\t350\t  5\t  5\tscrivania TP1
> \n40008\tg    Top\tLegno\t   7\t340\t  5\t  9\tscrivania TP1
> \n40009\tn    Top\tLegno\t   9\t450\t  5\t  9\ttavolo riunioni
> \n40010\tb    Top\tLegno\t   9\t400\t  5\t  8\ttavolo riunioni
= @LISTING 40009=7@
> \n\n\n Articoli disponibili:
> \n\nCod.\tCol  Serie\tMat\tPeso\tCosto\tMon\tQTY\tNome
> \n-------------------------------------------------------------------------------
> \n10001\tr    Eco\tplstc\t  10\t210\t  5\t  6\tarmadio TP2
> \n10002\tg    Eco\tplstc\t  10\t220\t  5\t  3\tarmadio TP2
> \n10003\tr    Eco\tplstc\t   5\t 50\t  5\t 30\tmobile dattilo
> \n10004\tg    Eco\tplstc\t   3\t 50\t  5\t 22\tmobile dattilo
> \n10005\tv    Eco\tplstc\t   3\t150\t  3\t 20\tpoltroncina TP2
> \n10006\tr    Eco\tplstc\t   4\t150\t  3\t 21\tpoltroncina TP2
> \n10007\tg    Eco\tTruc\t   8\t250\t  5\t 22\tscrivania TP2
> \n10008\tb    Eco\tTruc\t   7\t220\t  5\t 26\tscrivania TP2
> \n10009\tv    Eco\tplstc\t   2\t 35\t  2\t 77\tsedia
> \n10010\tr    Eco\tplstc\t   2\t 40\t  2\t 66\tsedia
> \n20001\tn    MegaT\tpelle\t   3\t300\t  3\t  8\tpoltrona TP1
> \n20002\tm    MegaT\tpelle\t   3\t250\t  3\t  5\tpoltrona TP1
> \n20003\tn    MegaT\tLegno\t   5\t300\t  5\t 11\tscrivania TP1
> \n30001\tr    std\tplstc\t  10\t250\t  5\t 20\tarmadio TP1
> \n30002\tg    std\tplstc\t  10\t260\t  5\t 22\tarmadio TP1
> \n30003\tn    std\tTruc\t  12\t180\t  5\t  7\tarmadio TP2
> \n30004\tb    std\tTruc\t  12\t180\t  5\t 12\tarmadio TP2
> \n30005\tn    std\tTruc\t   4\t 45\t  5\t 10\tmobile dattilo
> \n30006\tb    std\tTruc\t   4\t 45\t  5\t  1\tmobile dattilo
> \n30007\tv    std\tstoffa\t   2\t200\t  3\t  8\tpoltrona TP1
> \n30008\tr    std\tstoffa\t   2\t200\t  3\t  7\tpoltrona TP1
> \n30009\tb    std\tstoffa\t   3\t200\t  3\t 11\tpoltroncina TP1
> \n30010\tn    std\tstoffa\t   4\t210\t  3\t 16\tpoltroncina TP1
> \n30011\tn    std\tstoffa\t   3\t180\t  3\t 24\tpoltroncina TP2
> \n30012\tm    std\tstoffa\t   4\t190\t  3\t 24\tpoltroncina TP2
> \n30013\tr    std\tplstc\t   4\t 70\t  5\t  9\tschedario
> \n30014\tg    std\tplstc\t   5\t 75\t  5\t  4\tschedario
> \n30015\tb    std\tlamin\t   6\t250\t  5\t  7\tscrivania TP1
> \n30016\tn    std\tlamin\t   8\t260\t  5\t 12\tscrivania TP2
> \n30017\tr    std\tlamin\t   7\t260\t  5\t 17\tscrivania TP2
> \n30018\tn    std\tstoffa\t   2\t 60\t  2\t 44\tsedia
> \n30019\tm    std\tstoffa\t   2\t 65\t  2\t 74\tsedia
> \n30020\tr    std\tplstc\t   8\t300\t  5\t 10\ttavolo riunioni
> \n30021\tg    std\tplstc\t   8\t280\t  5\t 12\ttavolo riunioni
> \n40001\tn    Top\tLegno\t  12\t350\t  5\t 10\tarmadio TP1
> \n40002\tb    Top\tLegno\t  12\t350\t  5\t  5\tarmadio TP1
> \n40003\tr    Top\talcan\t   3\t220\t  3\t  9\tpoltroncina TP1
> \n40004\tg    Top\talcan\t   4\t230\t  3\t 23\tpoltroncina TP1
> \n40005\tn    Top\tLegno\t   5\t 60\t  5\t 14\tschedario
> \n40006\tb    Top\tLegno\t   4\t 75\t  5\t 19\tschedario
> \n40007\tr    Top\tLegno\t   6\t350\t  5\t  5\tscrivania TP1
> \n40008\tg    Top\tLegno\t   7\t340\t  5\t  9\tscrivania TP1
> \n40009\tn    Top\tLegno\t   9\t450\t  5\t  7\ttavolo riunioni
> \n40010\tb    Top\tLegno\t   9\t400\t  5\t  8\ttavolo riunioni
