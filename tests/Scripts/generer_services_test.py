#!/usr/bin/env python3
"""The generator of the declared services on a small contract of its own: what it lets through,
what it refuses (the method numbers against their order and against their record), and its output
against a reference.

The reference output is ServicesCalcul.h.attendu / ServicesCalcul.cpp.attendu beside this file.
After a deliberate change of the generated code, write it again and review its diff:

    python3 tests/Scripts/generer_services_test.py --regenerer
"""
import os
import subprocess
import sys
import tempfile
import unittest

ICI = os.path.dirname(os.path.abspath(__file__))
SCRIPT = os.path.join(ICI, "..", "..", "scripts", "generer_services.py")
REFERENCE = os.path.join(ICI, "ServicesCalcul")

CONTRAT = """# A base, a callback, a derived interface: numbers follow on from the inherited methods.
inclure "CommunProduits/Serialisation/ProxyServiceInvocable.h"

interface IServiceCalcul {3C0B5A51-9F0B-4F43-8E0A-2C71D64B0B11} autorisations 0x100
  3: function Additionner(A: int32_t; B: int32_t): int32_t;
  4: procedure Decrire(const ATexte: std::string; out ALongueur: int32_t; var ACompte: int32_t);
  5: function Sommer(const AValeurs: array of int32_t): int64_t autorisations 0x200;
fin

interface IRappelCalcul {5D2C7B18-3E4F-4A6B-9C8D-1E2F3A4B5C44}
  3: procedure Progresser(APourcent: int32_t);
fin

interface IServiceCalculEtendu : IServiceCalcul {6B1F0C2D-5E4A-4A8B-9C3D-7E2F1A0B4C22}
  6: procedure Dater(out AQuand: TDateTime);
  7: procedure Suivre(rappel const ARappel: IPtr<IRappelCalcul>; ANombre: int32_t);
  8: procedure Arreter();
fin
"""

RELEVE = """# the record of the contract above
IServiceCalcul {3C0B5A51-9F0B-4F43-8E0A-2C71D64B0B11} Additionner 3
IServiceCalcul {3C0B5A51-9F0B-4F43-8E0A-2C71D64B0B11} Decrire 4
IServiceCalcul {3C0B5A51-9F0B-4F43-8E0A-2C71D64B0B11} Sommer 5
IRappelCalcul {5D2C7B18-3E4F-4A6B-9C8D-1E2F3A4B5C44} Progresser 3
IServiceCalculEtendu {6B1F0C2D-5E4A-4A8B-9C3D-7E2F1A0B4C22} Dater 6
IServiceCalculEtendu {6B1F0C2D-5E4A-4A8B-9C3D-7E2F1A0B4C22} Suivre 7
IServiceCalculEtendu {6B1F0C2D-5E4A-4A8B-9C3D-7E2F1A0B4C22} Arreter 8
"""

ADDITIONNER = "  3: function Additionner(A: int32_t; B: int32_t): int32_t;\n"
DECRIRE = "  4: procedure Decrire(const ATexte: std::string; out ALongueur: int32_t; var ACompte: int32_t);\n"
ARRETER = "  8: procedure Arreter();\n"
LIGNE_ARRETER = "IServiceCalculEtendu {6B1F0C2D-5E4A-4A8B-9C3D-7E2F1A0B4C22} Arreter 8\n"

# Each case edits the declarations or the record: (name, declarations, record, part of the message).
# A message names the file, the line, the interface and the method.
REFUS = [
    ("a method without its number", CONTRAT.replace("  5: function Sommer", "  function Sommer"), RELEVE,
     "ServicesCalcul.services : ligne 7 : interface IServiceCalcul, méthode Sommer sans numéro"),
    ("two methods swapped", CONTRAT.replace(ADDITIONNER + DECRIRE, DECRIRE + ADDITIONNER), RELEVE,
     "ServicesCalcul.services : ligne 5 : interface IServiceCalcul, méthode Decrire : numéro 4 à la place du 3"),
    ("a gap", CONTRAT.replace("  5: function Sommer", "  6: function Sommer"), RELEVE,
     "ligne 7 : interface IServiceCalcul, méthode Sommer : numéro 6 où 5 est attendu"),
    ("a number given twice", CONTRAT.replace("  5: function Sommer", "  4: function Sommer"), RELEVE,
     "ligne 7 : interface IServiceCalcul, méthode Sommer : numéro 4 déjà porté par Decrire (ligne 6)"),
    ("a derived interface numbered from 3", CONTRAT.replace("  6: procedure Dater", "  3: procedure Dater"), RELEVE,
     "ligne 15 : interface IServiceCalculEtendu, méthode Dater : numéro 3, or les numéros de l'interface "
     "commencent à 6, après les méthodes héritées de IServiceCalcul"),
    ("swapped and renumbered", CONTRAT.replace(ADDITIONNER + DECRIRE, DECRIRE.replace("4:", "3:") + ADDITIONNER.replace("3:", "4:")),
     RELEVE, "ligne 5 : interface IServiceCalcul, méthode Decrire : numéro 3, relevé 4 (ligne 3 de ServicesCalcul.services.numeros)"),
    ("a method appended but not recorded", CONTRAT.replace(ARRETER, ARRETER + "  9: procedure Reprendre();\n"), RELEVE,
     "ligne 18 : interface IServiceCalculEtendu, méthode Reprendre (numéro 9) absente du relevé ServicesCalcul.services.numeros : "
     "une méthode ajoutée à la suite est enregistrée par « scripts/generer_services.py --enregistrer"),
    ("a recorded method removed", CONTRAT.replace(ARRETER, ""), RELEVE,
     "ServicesCalcul.services.numeros : ligne 8 : interface IServiceCalculEtendu, méthode Arreter (numéro 8) relevée mais "
     "plus déclarée"),
    ("a GUID changed", CONTRAT.replace("{5D2C7B18-3E4F-4A6B-9C8D-1E2F3A4B5C44}", "{5D2C7B18-3E4F-4A6B-9C8D-1E2F3A4B5C45}"), RELEVE,
     "ligne 11 : interface IRappelCalcul, méthode Progresser : GUID {5D2C7B18-3E4F-4A6B-9C8D-1E2F3A4B5C45}, relevé"),
    ("no record", CONTRAT, None, "ServicesCalcul.services : aucun relevé des numéros (ServicesCalcul.services.numeros)"),
    ("a record line unreadable", CONTRAT, RELEVE.replace("Sommer 5", "Sommer cinq"),
     "ServicesCalcul.services.numeros : ligne 4 : ligne de relevé illisible"),
    ("a function without a result", CONTRAT.replace("): int32_t;", ");"), RELEVE,
     "ligne 5 : une function a un résultat, une procedure n'en a pas"),
]


def ecrire(chemin, texte):
    with open(chemin, "w", encoding="utf-8") as f:
        f.write(texte)


def lire(chemin):
    with open(chemin, encoding="utf-8") as f:
        return f.read()


def preparer(dossier, contrat=CONTRAT, releve=RELEVE):
    chemin = os.path.join(dossier, "ServicesCalcul.services")
    ecrire(chemin, contrat)
    if releve is not None:
        ecrire(chemin + ".numeros", releve)
    return chemin


def generer(chemin, sortie):
    return subprocess.run([sys.executable, SCRIPT, chemin, sortie, "CommunProduits/Calcul"], capture_output=True, text=True)


def enregistrer(chemin):
    return subprocess.run([sys.executable, SCRIPT, "--enregistrer", chemin], capture_output=True, text=True)


class GenerationServices(unittest.TestCase):
    def test_declaration_correcte(self):
        with tempfile.TemporaryDirectory() as dossier:
            sortie = os.path.join(dossier, "genere")
            r = generer(preparer(dossier), sortie)
            self.assertEqual((r.returncode, r.stderr), (0, ""))
            cpp = lire(os.path.join(sortie, "ServicesCalcul.cpp"))
            # The derived interface describes and dispatches the inherited methods under their numbers.
            for attendu in ('TConstructeurInfoService L(IServiceCalculEtendu::IID, "IServiceCalculEtendu", AAutorisationsSpeciales | 0, 9);',
                            'L.Methode(5, "Sommer", 512);', 'L.Methode(8, "Arreter", 0);', "FConcentrateur->TraiterAppel(7, LArguments);",
                            "LInfo->GetMethode(7)->GetParametre(0).SetSerialisateur"):
                self.assertIn(attendu, cpp)
            self.assertEqual(cpp.count("    case 3: {"), 3)  # dispatches of Additionner (the base, the derived) and Progresser

    def test_refus(self):
        for nom, contrat, releve, message in REFUS:
            with self.subTest(nom), tempfile.TemporaryDirectory() as dossier:
                sortie = os.path.join(dossier, "genere")
                r = generer(preparer(dossier, contrat, releve), sortie)
                self.assertEqual(r.returncode, 1, r.stderr)
                self.assertIn(message, r.stderr)
                for ligne in r.stderr.strip().splitlines():
                    self.assertTrue(ligne.startswith(os.path.join(dossier, "ServicesCalcul.services")), ligne)
                self.assertFalse(os.path.exists(sortie), "a refused declaration must not leave a module to compile")

    def test_enregistrer(self):
        with tempfile.TemporaryDirectory() as dossier:
            # The first record of a file, then a method appended: recorded, it is accepted.
            chemin = preparer(dossier, releve=None)
            r = enregistrer(chemin)
            self.assertEqual(r.returncode, 0, r.stderr)
            lignes = [l for l in lire(chemin + ".numeros").splitlines() if not l.startswith("#")]
            self.assertEqual(lignes, RELEVE.splitlines()[1:])
            ecrire(chemin, CONTRAT.replace(ARRETER, ARRETER + "  9: procedure Reprendre();\n"))
            r = enregistrer(chemin)
            self.assertEqual(r.returncode, 0, r.stderr)
            self.assertIn("+ IServiceCalculEtendu {6B1F0C2D-5E4A-4A8B-9C3D-7E2F1A0B4C22} Reprendre 9", r.stdout)
            self.assertEqual(generer(chemin, os.path.join(dossier, "genere")).returncode, 0)
            # Recording never takes declarations that the numbering refuses.
            ecrire(chemin, CONTRAT.replace(ADDITIONNER + DECRIRE, DECRIRE + ADDITIONNER))
            avant = lire(chemin + ".numeros")
            r = enregistrer(chemin)
            self.assertEqual(r.returncode, 1)
            self.assertIn("méthode Decrire : numéro 4 à la place du 3", r.stderr)
            self.assertEqual(lire(chemin + ".numeros"), avant)

    def test_sortie_de_reference(self):
        with tempfile.TemporaryDirectory() as dossier:
            sortie = os.path.join(dossier, "genere")
            r = generer(preparer(dossier), sortie)
            self.assertEqual(r.returncode, 0, r.stderr)
            for extension in (".h", ".cpp"):
                with self.subTest(extension):
                    self.assertEqual(lire(os.path.join(sortie, "ServicesCalcul" + extension)), lire(REFERENCE + extension + ".attendu"))


def regenerer():
    with tempfile.TemporaryDirectory() as dossier:
        sortie = os.path.join(dossier, "genere")
        r = generer(preparer(dossier), sortie)
        if r.returncode != 0:
            sys.exit(r.stderr)
        for extension in (".h", ".cpp"):
            ecrire(REFERENCE + extension + ".attendu", lire(os.path.join(sortie, "ServicesCalcul" + extension)))


if __name__ == "__main__":
    if sys.argv[1:] == ["--regenerer"]:
        regenerer()
    else:
        unittest.main()
