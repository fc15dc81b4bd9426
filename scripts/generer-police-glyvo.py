#!/usr/bin/python3
"""Makes the Glyvo-Font icon font from the Material Design Icons font.

The console draws its pictograms as private-use characters of a face named "Glyvo-Font".
This script keeps, from the source font, the glyphs that the correspondence table chose
for each of our glyph names and puts them at our code points.

  generer-police-glyvo.py SOURCE.ttf CorrespondanceGlyphes.tsv SORTIE.ttf [GLYPHES.inc]

GLYPHES.inc, when given, receives one line VN_GLYPHE(name, code) per glyph for the C++ code.
"""
import os
import sys
import tempfile

from fontTools.subset import Options, Subsetter
from fontTools.ttLib import TTFont, newTable
from fontTools.ttLib.tables._c_m_a_p import cmap_format_4

NOM_POLICE = "Glyvo-Font"


def lire_table(chemin):
    """(name, code point, source glyph) of every line; a bad line stops the build."""
    lignes = []
    with open(chemin, encoding="utf-8") as f:
        for numero, ligne in enumerate(f, 1):
            ligne = ligne.rstrip("\n")
            if not ligne or ligne.startswith("#"):
                continue
            champs = ligne.split("\t")
            if len(champs) != 3:
                sys.exit(f"{chemin}:{numero}: three tab-separated fields expected")
            nom, code, glyphe = champs
            lignes.append((nom, int(code, 16), glyphe))
    codes = [c for _, c, _ in lignes]
    if len(set(codes)) != len(codes):
        sys.exit(f"{chemin}: a code point is given twice")
    return lignes


def ecrire_remplacement(chemin, ecrire):
    """Writes beside the target and renames, so that a failed run leaves no half file."""
    dossier = os.path.dirname(os.path.abspath(chemin))
    os.makedirs(dossier, exist_ok=True)
    fd, temporaire = tempfile.mkstemp(dir=dossier, suffix=".tmp")
    os.close(fd)
    try:
        ecrire(temporaire)
        os.chmod(temporaire, 0o644)
        os.replace(temporaire, chemin)
    except BaseException:
        os.unlink(temporaire)
        raise


def main():
    if len(sys.argv) not in (4, 5):
        sys.exit(__doc__)
    source, table, sortie = sys.argv[1:4]
    lignes = lire_table(table)
    if len(sys.argv) == 5:
        def ecrire_inc(chemin):
            with open(chemin, "w", encoding="utf-8") as f:
                f.write("// Made by scripts/generer-police-glyvo.py from Ressources/GlyvoFont; do not edit.\n")
                for nom, code, _ in lignes:
                    f.write(f"VN_GLYPHE({nom}, 0x{code:04X})\n")
        ecrire_remplacement(sys.argv[4], ecrire_inc)
    police = TTFont(source)
    connus = set(police.getGlyphOrder())
    absents = sorted({g for _, _, g in lignes if g not in connus})
    if absents:
        sys.exit(f"{table}: glyphs missing from {source}: {', '.join(absents)}")

    options = Options()
    options.glyph_names = True
    options.notdef_outline = True
    options.name_IDs = ["*"]
    options.layout_features = []
    sous = Subsetter(options)
    sous.populate(glyphs=sorted({g for _, _, g in lignes}))
    sous.subset(police)

    # Our code points only: the source's own character map would leave its icons reachable.
    carte = cmap_format_4(4)
    carte.platformID, carte.platEncID, carte.language = 3, 1, 0
    carte.cmap = {code: glyphe for _, code, glyphe in lignes}
    unicode = cmap_format_4(4)
    unicode.platformID, unicode.platEncID, unicode.language = 0, 3, 0
    unicode.cmap = dict(carte.cmap)
    police["cmap"] = newTable("cmap")
    police["cmap"].tableVersion = 0
    police["cmap"].tables = [unicode, carte]
    os2 = police["OS/2"]
    os2.usFirstCharIndex = min(carte.cmap)
    os2.usLastCharIndex = max(carte.cmap)

    noms = police["name"]
    noms.names = []
    for ident, texte in ((1, NOM_POLICE), (2, "Regular"), (3, NOM_POLICE + " Regular"),
                         (4, NOM_POLICE), (6, NOM_POLICE)):
        noms.setName(texte, ident, 3, 1, 0x409)
        noms.setName(texte, ident, 1, 0, 0)

    ecrire_remplacement(sortie, police.save)

if __name__ == "__main__":
    main()
