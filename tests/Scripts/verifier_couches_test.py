#!/usr/bin/env python3
"""The layer check on a small tree of its own: what it lets through and what it refuses."""
import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(__file__), "..", "..", "scripts", "verifier-couches.py")

TABLE = """vn_plateforme|Plateforme|RECURSIF|
vn_bas|CommunProduits/Bas|RECURSIF|vn_plateforme
vn_cote|CommunProduits/Cote|RECURSIF|vn_plateforme
vn_haut|CommunProduits/Haut|RECURSIF|vn_bas,vn_cote
vn_tete|CommunProduits|SEUL|vn_haut
"""

# A tree in order; each case adds one file and says whether the check must refuse it.
ARBRE = {
    "Plateforme/Systeme/S.h": "#pragma once\n",
    "CommunProduits/Bas/B.h": '#include "Plateforme/Systeme/S.h"\n',
    "CommunProduits/Cote/C.h": "#pragma once\n",
    "CommunProduits/Haut/H.h": '#include "CommunProduits/Bas/B.h"\n#include "CommunProduits/Cote/C.h"\n',
    "CommunProduits/Tete.cpp": '#include "CommunProduits/Haut/H.h"\n',
    "tests/Commun.h": "#pragma once\n",
    "tests/Commun/Captures.h": '#include "tests/Commun.h"\n#include "Plateforme/Systeme/S.h"\n',
    "tests/CommunProduits/Bas/Outils.h": '#include "tests/Commun.h"\n',
    "tests/CommunProduits/Haut/HTest.cpp": '#include "tests/CommunProduits/Bas/Outils.h"\n#include "CommunProduits/Haut/H.h"\n',
}

CAS = [
    # (name, added file, its text, refused, part of the message)
    ("upward include", "CommunProduits/Bas/B2.cpp", '#include "CommunProduits/Haut/H.h"\n', True,
     "CommunProduits/Bas/B2.cpp:1: CommunProduits/Haut/H.h (vn_haut) is not below vn_bas"),
    ("upward include in angle brackets", "CommunProduits/Bas/B6.cpp", '#include <CommunProduits/Haut/H.h>\n', True,
     "CommunProduits/Bas/B6.cpp:1: CommunProduits/Haut/H.h (vn_haut) is not below vn_bas"),
    ("a neighbour's name in angle brackets is an outside header", "CommunProduits/Bas/B7.cpp", '#include <B.h>\n',
     False, ""),
    ("product code including a test in angle brackets", "CommunProduits/Haut/H4.cpp", '#include <tests/Commun.h>\n',
     True, "includes the test file tests/Commun.h"),
    ("sideways include", "CommunProduits/Cote/C2.cpp", '\n#include "CommunProduits/Bas/B.h"\n', True,
     "CommunProduits/Cote/C2.cpp:2"),
    ("the top's own list from below", "CommunProduits/Haut/H2.cpp", '#include "CommunProduits/Tete.h"\n', True,
     "(vn_tete) is not below vn_haut"),
    ("a test reaching a higher test", "tests/CommunProduits/Bas/BTest.cpp",
     '#include "tests/CommunProduits/Haut/Aide.h"\n', True, "is not below vn_bas"),
    ("product code including a test", "CommunProduits/Haut/H3.cpp", '#include "tests/Commun.h"\n', True,
     "includes the test file"),
    ("relative include of a neighbour", "CommunProduits/Bas/B3.cpp", '#include "B.h"\n', False, ""),
    ("outside headers and generated files", "CommunProduits/Bas/B4.cpp",
     '#include <vector>\n#include "GlyvoFontGlyphes.inc"\n', False, ""),
    ("a file no library holds", "AdminServeur/X.h", "#pragma once\n", True, "no library of the layer table"),
    ("a lowest test using the shared helpers", "tests/Plateforme/Systeme/STest.cpp",
     '#include "tests/Commun/Captures.h"\n#include "Plateforme/Systeme/S.h"\n', False, ""),
    ("product code including a shared helper", "CommunProduits/Bas/B5.cpp", '#include "tests/Commun/Captures.h"\n',
     True, "includes the test file"),
]


def ecrire(racine, chemin, texte):
    complet = os.path.join(racine, chemin)
    os.makedirs(os.path.dirname(complet), exist_ok=True)
    with open(complet, "w", encoding="utf-8") as f:
        f.write(texte)


def verifier(racine):
    table = os.path.join(racine, "couches.txt")
    return subprocess.run([sys.executable, SCRIPT, "--racine", racine, "--couches", table],
                          capture_output=True, text=True)


class VerificationCouches(unittest.TestCase):
    def arbre(self, racine, en_plus=None):
        ecrire(racine, "couches.txt", TABLE)
        for chemin, texte in ARBRE.items():
            ecrire(racine, chemin, texte)
        ecrire(racine, "tests/CommunProduits/Haut/Aide.h", "#pragma once\n")
        if en_plus:
            ecrire(racine, *en_plus)

    def test_arbre_en_ordre(self):
        with tempfile.TemporaryDirectory() as racine:
            self.arbre(racine)
            r = verifier(racine)
            self.assertEqual(r.returncode, 0, r.stderr)
            self.assertEqual(r.stderr, "")

    def test_cas(self):
        for nom, chemin, texte, refuse, message in CAS:
            with self.subTest(nom), tempfile.TemporaryDirectory() as racine:
                self.arbre(racine, (chemin, texte))
                r = verifier(racine)
                self.assertEqual(r.returncode, 1 if refuse else 0, r.stderr)
                if refuse:
                    self.assertIn(message, r.stderr)
                    self.assertEqual(len(r.stderr.strip().splitlines()), 1, r.stderr)


if __name__ == "__main__":
    unittest.main()
