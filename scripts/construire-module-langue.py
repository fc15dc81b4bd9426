#!/usr/bin/env python3
"""Makes the program's language module: a zip archive holding its manifest (version and
languages), the translations of each language as CHAINES/<language identifier>, and the resources
that differ by language under their kind and name: the cursors and the frames of the gauges
(PNG/<name>, from the pictures' index) and the help sheets (HTML/<name>, from the sheets' index).

The entries keep a fixed date, so that the same sources make the same bytes, and the archive is
written beside its place and renamed onto it.

Usage: construire-module-langue.py --sortie OUT --version 1.0.0 --chaines 1036=PATH [...]
       --images DIR --fiches DIR
"""
import argparse
import os
import sys
import zipfile

DATE_FIXE = (2000, 1, 1, 0, 0, 0)
# The pictures that depend on the language: the custom cursors and the frames of the gauges.
PREFIXES_IMAGES = ("Curseur", "LoaderSequence")


def lire_index(dossier, colonnes):
    """The (name, file) lines of an index: NAME<TAB>[KIND<TAB>]file, "#" lines are comments."""
    chemin = os.path.join(dossier, "Index.txt")
    lignes = []
    with open(chemin, encoding="utf-8") as f:
        for ligne in f:
            ligne = ligne.rstrip("\r\n")
            if not ligne or ligne.startswith("#"):
                continue
            champs = ligne.split("\t")
            if len(champs) != colonnes:
                continue
            lignes.append((champs[0], champs[1:]))
    return lignes


def ajouter(archive, nom, octets):
    info = zipfile.ZipInfo(nom, DATE_FIXE)
    info.compress_type = zipfile.ZIP_DEFLATED
    info.external_attr = 0o644 << 16
    archive.writestr(info, octets)


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--sortie", required=True)
    p.add_argument("--version", required=True)
    p.add_argument("--chaines", action="append", default=[], help="LANGUAGE=PATH")
    p.add_argument("--images", required=True)
    p.add_argument("--fiches", required=True)
    a = p.parse_args()

    chaines = []
    for c in a.chaines:
        langue, _, chemin = c.partition("=")
        if not langue.isdigit() or not 0 < int(langue) <= 0xFFFF:
            sys.exit(f"langue invalide : {langue}")
        chaines.append((int(langue), chemin))

    temporaire = a.sortie + ".tmp"
    os.makedirs(os.path.dirname(os.path.abspath(a.sortie)), exist_ok=True)
    with zipfile.ZipFile(temporaire, "w") as z:
        manifeste = "[Module]\r\nVersion=%s\r\nLangues=%s\r\n" % (a.version, ",".join(str(l) for l, _ in chaines))
        ajouter(z, "MANIFESTE", manifeste.encode("utf-8"))
        for langue, chemin in chaines:
            with open(chemin, "rb") as f:
                ajouter(z, "CHAINES/%d" % langue, f.read())
        for nom, (genre, fichier) in lire_index(a.images, 3):
            if genre == "PNG" and nom.startswith(PREFIXES_IMAGES):
                with open(os.path.join(a.images, fichier), "rb") as f:
                    ajouter(z, "PNG/" + nom, f.read())
        for nom, (fichier,) in lire_index(a.fiches, 2):
            with open(os.path.join(a.fiches, fichier), "rb") as f:
                ajouter(z, "HTML/" + nom, f.read())
    os.replace(temporaire, a.sortie)


if __name__ == "__main__":
    main()
