#!/usr/bin/env python3
"""The generator of the name map and of the French translations on a small tree of its own: the
declarations it finds (literals joined, escapes, comments skipped), the exact form of its two
outputs, and what stops the build.
"""
import os
import subprocess
import sys
import tempfile
import unittest

ICI = os.path.dirname(os.path.abspath(__file__))
SCRIPT = os.path.join(ICI, "..", "..", "scripts", "generer-carte-noms.py")

ENTETE = r'''#pragma once
// An example in a comment declares nothing:
//   VN_RESOURCESTRING(Exemple_RS_Commentaire, "jamais");
/* VN_RESOURCESTRING(Exemple_RS_Bloc, "jamais non plus"); */
#define VN_RESOURCESTRING(Nom, Texte) inline constexpr TChaineRessource Nom { #Nom, Texte }
VN_RESOURCESTRING(Module_RS_Simple, "Fermer");
VN_RESOURCESTRING(Module_RS_Accents, "Élève été");
VN_RESOURCESTRING(Module_RS_Joint_S,
                  "Première partie, "
                  "seconde : %s");
VN_RESOURCESTRING(Module_RS_Echappements, "a\tb\r\nc \"q\" \\ <&> 'x' \x41\101\u00e9");
VN_RESOURCESTRING(Module_RS_Url, "http://exemple.fr/ // pas un commentaire");
VN_RESOURCESTRING(Module_RS_Bords, " (ligne \r\n");
'''


def generer(fichiers):
    with tempfile.TemporaryDirectory() as racine:
        for chemin, texte in fichiers.items():
            complet = os.path.join(racine, chemin)
            os.makedirs(os.path.dirname(complet), exist_ok=True)
            with open(complet, "w", encoding="utf-8") as f:
                f.write(texte)
        carte = os.path.join(racine, "sortie", "Noms.drc")
        chaines = os.path.join(racine, "sortie", "CHAINES", "1036")
        r = subprocess.run([sys.executable, SCRIPT, "--racine", racine, "--carte", carte, "--chaines", chaines],
                           capture_output=True, text=True)
        if r.returncode != 0:
            return r.returncode, r.stderr, None, None
        with open(carte, "rb") as f:
            octets_carte = f.read()
        with open(chaines, "rb") as f:
            octets_chaines = f.read()
        return 0, r.stderr, octets_carte, octets_chaines


class GenerateurCarteNoms(unittest.TestCase):
    def test_sorties_exactes(self):
        code, erreurs, carte, chaines = generer({"CommunProduits/Module/Module.h": ENTETE,
                                                 "tests/Ignore.h": 'VN_RESOURCESTRING(Essai_RS_X, "x");\n'})
        self.assertEqual(code, 0, erreurs)
        attendue = ("/* Resource strings of the program, made by the build. */\r\n"
                    "#define Module_RS_Accents 65535\r\n"
                    "#define Module_RS_Bords 65534\r\n"
                    "#define Module_RS_Echappements 65533\r\n"
                    "#define Module_RS_Joint_S 65532\r\n"
                    "#define Module_RS_Simple 65531\r\n"
                    "#define Module_RS_Url 65530\r\n"
                    "\r\nSTRINGTABLE\r\nBEGIN\r\n"
                    "\tModule_RS_Accents,\tL\"\\x00C9l\\x00E8ve \\x00E9t\\x00E9\"\r\n"
                    "\tModule_RS_Bords,\tL\" (ligne \\r\\n\"\r\n"
                    "\tModule_RS_Echappements,\tL\"a\\tb\\r\\nc \\\"q\\\" \\\\ <&> 'x' AA\\x00E9\"\r\n"
                    "\tModule_RS_Joint_S,\tL\"Premi\\x00E8re partie, seconde : %s\"\r\n"
                    "\tModule_RS_Simple,\tL\"Fermer\"\r\n"
                    "\tModule_RS_Url,\tL\"http://exemple.fr/ // pas un commentaire\"\r\n"
                    "END\r\n")
        self.assertEqual(carte.decode("ascii"), attendue)
        attendues = ('<chaine numero="65535" cle="Module_RS_Accents">Élève été</chaine>\n'
                     '<chaine numero="65534" cle="Module_RS_Bords">&#32;(ligne&#32;&#13;&#10;</chaine>\n'
                     '<chaine numero="65533" cle="Module_RS_Echappements">a\tb\r\nc &quot;q&quot; \\ &lt;&amp;&gt; \'x\' AAé</chaine>\n'
                     '<chaine numero="65532" cle="Module_RS_Joint_S">Première partie, seconde : %s</chaine>\n'
                     '<chaine numero="65531" cle="Module_RS_Simple">Fermer</chaine>\n'
                     '<chaine numero="65530" cle="Module_RS_Url">http://exemple.fr/ // pas un commentaire</chaine>\n')
        self.assertEqual(chaines.decode("utf-8"), attendues)

    def test_caractere_hors_du_premier_plan_en_deux_unites(self):
        code, erreurs, carte, _ = generer({"Plateforme/A.h": 'VN_RESOURCESTRING(A_RS_Emoji, "\U0001F600");\n'})
        self.assertEqual(code, 0, erreurs)
        self.assertIn(b'L"\\xD83D\\xDE00"', carte)

    def test_meme_nom_meme_texte_une_seule_fois(self):
        code, erreurs, carte, _ = generer({"Plateforme/A.h": 'VN_RESOURCESTRING(A_RS_X, "x");\n',
                                           "AdminServeur/B.cpp": 'VN_RESOURCESTRING(A_RS_X, "x");\n'})
        self.assertEqual(code, 0, erreurs)
        self.assertEqual(carte.count(b"#define A_RS_X "), 1)

    def test_meme_nom_deux_textes_refuse(self):
        code, erreurs, _, _ = generer({"Plateforme/A.h": 'VN_RESOURCESTRING(A_RS_X, "x");\n',
                                       "AdminServeur/B.cpp": 'VN_RESOURCESTRING(A_RS_X, "y");\n'})
        self.assertEqual(code, 1)
        self.assertIn("Plateforme/A.h: A_RS_X déjà déclarée avec un autre texte dans AdminServeur/B.cpp", erreurs)

    def test_texte_qui_n_est_pas_litteral_refuse(self):
        code, erreurs, _, _ = generer({"Plateforme/A.h": '#define TEXTE "x"\nVN_RESOURCESTRING(A_RS_X, TEXTE);\n'})
        self.assertEqual(code, 1)
        self.assertIn("Plateforme/A.h: A_RS_X : le texte n'est pas fait de littéraux", erreurs)

    def test_sortie_inchangee_non_reecrite(self):
        with tempfile.TemporaryDirectory() as racine:
            os.makedirs(os.path.join(racine, "Plateforme"))
            with open(os.path.join(racine, "Plateforme", "A.h"), "w", encoding="utf-8") as f:
                f.write('VN_RESOURCESTRING(A_RS_X, "x");\n')
            carte = os.path.join(racine, "Noms.drc")
            chaines = os.path.join(racine, "1036")
            commande = [sys.executable, SCRIPT, "--racine", racine, "--carte", carte, "--chaines", chaines]
            subprocess.run(commande, check=True)
            os.utime(carte, (1, 1))
            subprocess.run(commande, check=True)
            self.assertEqual(os.stat(carte).st_mtime, 1)


if __name__ == "__main__":
    unittest.main()
