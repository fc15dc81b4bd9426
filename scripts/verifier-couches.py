#!/usr/bin/env python3
"""Refuses an include that reaches upward in the layer table.

The table (couches.txt, written by the build) has one library a line:
    name|folder|RECURSIF or SEUL|library,library,...   (the libraries it links directly)
A source belongs to the library of the longest folder that holds it (SEUL: the folder's own
files only). A source may include the files of its own library and of every library below it;
a test under tests/<folder> may also include the tests of those libraries and the shared files
at the top of tests/ and in tests/Commun/ (helpers of every test program, such as the screenshot
comparison). Benchmarks and fuzz targets link every layer and are not checked.

Exit status 0 when every include is in order; 1 with one line per fault otherwise.
"""
import argparse
import os
import re
import sys

DOSSIERS_PRODUIT = ("Plateforme", "CommunProduits", "AdminServeur", "Simulateurs")
# Both forms: the whole tree is on the include path, so <CommunProduits/...> finds the same file.
INCLUDE = re.compile(r'^\s*#\s*include\s+(?:"([^"]+)"|<([^>]+)>)')
EXTENSIONS = (".h", ".cpp", ".services")


def lire_couches(chemin):
    couches = []
    with open(chemin, encoding="utf-8") as f:
        for ligne in f:
            ligne = ligne.strip()
            if not ligne:
                continue
            champs = ligne.split("|")
            nom, dossier, profondeur = champs[0], champs[1], champs[2]
            liens = [l for l in (champs[3].split(",") if len(champs) > 3 else []) if l]
            couches.append((nom, dossier, profondeur == "SEUL", liens))
    return couches


class Couches:
    def __init__(self, couches):
        self.couches = couches
        self.liens = {nom: liens for nom, _, _, liens in couches}
        self._dessous = {}

    def bibliotheque(self, chemin):
        """The library of a path relative to the root (a file or a folder), or None."""
        meilleure, longueur = None, -1
        dossier_fichier = os.path.dirname(chemin)
        for nom, dossier, seul, _ in self.couches:
            if seul:
                tient = dossier_fichier == dossier or chemin == dossier
            else:
                tient = chemin == dossier or chemin.startswith(dossier + "/")
            if tient and len(dossier) > longueur:
                meilleure, longueur = nom, len(dossier)
        return meilleure

    def dessous(self, nom):
        """The library and every library below it."""
        if nom not in self._dessous:
            vues, a_voir = set(), [nom]
            while a_voir:
                b = a_voir.pop()
                if b in vues:
                    continue
                vues.add(b)
                a_voir.extend(self.liens.get(b, []))
            self._dessous[nom] = vues
        return self._dessous[nom]


def sources(racine, dossiers):
    for d in dossiers:
        base = os.path.join(racine, d)
        for rep, sous, fichiers in os.walk(base):
            sous[:] = sorted(s for s in sous if s not in ("build", "corpus"))
            for f in sorted(fichiers):
                if f.endswith(EXTENSIONS):
                    yield os.path.relpath(os.path.join(rep, f), racine)


# The folders under tests/ that hold shared helpers of every test program, not the tests of a library.
DOSSIERS_TESTS_COMMUNS = ("", "Commun")


def cible_include(racine, fichier, inclus, chevrons=False):
    """The included file as a path relative to the root, or None when it is not in the tree
    (generated files, outside libraries). An include in angle brackets never names a neighbour."""
    premier = inclus.split("/", 1)[0]
    if premier in DOSSIERS_PRODUIT or premier == "tests":
        return inclus
    if chevrons:
        return None
    voisin = os.path.normpath(os.path.join(os.path.dirname(fichier), inclus))
    if os.path.exists(os.path.join(racine, voisin)):
        return voisin
    return None


def verifier(racine, couches):
    fautes = []
    for fichier in sources(racine, DOSSIERS_PRODUIT + ("tests",)):
        est_test = fichier.startswith("tests/")
        if est_test:
            dossier = os.path.dirname(fichier)[len("tests/"):]
            if dossier in DOSSIERS_TESTS_COMMUNS:
                continue  # the shared files of every test program
            lib = couches.bibliotheque(dossier)
        else:
            lib = couches.bibliotheque(fichier)
        if lib is None:
            fautes.append(f"{fichier}: no library of the layer table holds this file")
            continue
        permises = couches.dessous(lib)
        with open(os.path.join(racine, fichier), encoding="utf-8", errors="replace") as f:
            for numero, ligne in enumerate(f, 1):
                m = INCLUDE.match(ligne)
                if not m:
                    continue
                inclus = m.group(1) or m.group(2)
                cible = cible_include(racine, fichier, inclus, chevrons=m.group(1) is None)
                if cible is None:
                    continue
                if cible.startswith("tests/"):
                    if not est_test:
                        fautes.append(f"{fichier}:{numero}: includes the test file {inclus}")
                        continue
                    dossier_cible = os.path.dirname(cible)[len("tests/"):]
                    if dossier_cible in DOSSIERS_TESTS_COMMUNS:
                        continue
                    lib_cible = couches.bibliotheque(dossier_cible)
                else:
                    lib_cible = couches.bibliotheque(cible)
                if lib_cible is None:
                    fautes.append(f"{fichier}:{numero}: {inclus} belongs to no library of the layer table")
                elif lib_cible not in permises:
                    fautes.append(f"{fichier}:{numero}: {inclus} ({lib_cible}) is not below {lib}: "
                                  f"an include may not reach upward")
    return fautes


def main():
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("--racine", required=True, help="root of the checkout")
    p.add_argument("--couches", required=True, help="the layer table written by the build")
    args = p.parse_args()
    fautes = verifier(args.racine, Couches(lire_couches(args.couches)))
    for faute in fautes:
        print(faute, file=sys.stderr)
    return 1 if fautes else 0


if __name__ == "__main__":
    sys.exit(main())
