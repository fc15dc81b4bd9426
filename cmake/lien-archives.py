#!/usr/bin/env python3
"""Link launcher: runs a link command with some outside libraries taken from their archives.

    lien-archives.py NAME... -- LINK COMMAND...

Each shared library /dir/libNAME.so on the command line is replaced by /dir/libNAME.a when that
archive exists; a named library that the line does not hold (one that another archive needs,
such as libxml2's lzma) is added from its archive in the system's library folder; the system
libraries the archives use (dl, pthread, m) come last. A library without an archive stays shared.
"""
import os
import sys

DOSSIER_SYSTEME = "/usr/lib/x86_64-linux-gnu"


def main(argv):
    if "--" not in argv:
        sys.stderr.write("lien-archives.py : « -- » manque avant la commande de lien\n")
        return 2
    fin = argv.index("--")
    noms, commande = argv[:fin], argv[fin + 1:]
    if not commande:
        sys.stderr.write("lien-archives.py : la commande de lien manque\n")
        return 2
    vus = set()
    resultat = []
    for arg in commande:
        dossier, fichier = os.path.split(arg)
        nom = fichier[3:-3] if fichier.startswith("lib") and fichier.endswith(".so") else None
        if dossier and nom in noms:
            archive = os.path.join(dossier, "lib" + nom + ".a")
            if os.path.exists(archive):
                vus.add(nom)
                resultat.append(archive)
                continue
        resultat.append(arg)
    for nom in noms:
        archive = os.path.join(DOSSIER_SYSTEME, "lib" + nom + ".a")
        if nom not in vus and os.path.exists(archive):
            resultat.append(archive)
    resultat += ["-ldl", "-lpthread", "-lm"]
    os.execvp(resultat[0], resultat)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
