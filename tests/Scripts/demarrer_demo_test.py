#!/usr/bin/env python3
"""The run command's checks before it starts anything: each missing or wrong folder is said by name,
in French, with the script's exit code (2 for a wrong command line, 1 for what is missing)."""
import os
import subprocess
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(__file__), "..", "..", "scripts", "demarrer-demo.sh")


class DemarrerDemo(unittest.TestCase):
    def test_dossiers_verifies(self):
        with tempfile.TemporaryDirectory() as dossier:
            fichier = os.path.join(dossier, "fichier")
            open(fichier, "w").close()
            vide = os.path.join(dossier, "construction-vide")
            os.mkdir(vide)
            # A build folder with what the script looks for, programs that are never started.
            construite = os.path.join(dossier, "construction")
            for programme in ("Simulateurs/ServeurDemo", "AdminServeur/adminserveur"):
                chemin = os.path.join(construite, programme)
                os.makedirs(os.path.dirname(chemin), exist_ok=True)
                with open(chemin, "w") as f:
                    f.write("#!/bin/sh\nexit 99\n")
                os.chmod(chemin, 0o755)
            sans_ressources = os.path.join(dossier, "sans-ressources")
            subprocess.run(["cp", "-r", construite, sans_ressources], check=True)
            with open(os.path.join(sans_ressources, "AdminServeur", "adminserveur.distrib"), "w") as f:
                f.write("PAYSDISTRIBUTION=FRANCE\n")
            subprocess.run(["cp", "-r", sans_ressources, os.path.join(dossier, "complete")], check=True)
            construite_complete = os.path.join(dossier, "complete")
            os.makedirs(os.path.join(construite_complete, "share", "brevane", "Ressources"))
            # (case, arguments, exit code, what the message says)
            cas = [
                ("construction absente", ["--construction", os.path.join(dossier, "absent")], 1,
                 "le dossier de construction « " + os.path.join(dossier, "absent") + " » n'existe pas"),
                ("construction qui est un fichier", ["--construction", fichier], 1,
                 "« " + fichier + " » n'est pas un dossier de construction"),
                ("construction sans programmes", ["--construction", vide], 1,
                 "programme absent : " + os.path.join(vide, "Simulateurs", "ServeurDemo")),
                ("construction sans le pays de distribution", ["--construction", construite], 1,
                 "fichier absent : " + os.path.join(construite, "AdminServeur", "adminserveur.distrib")),
                ("construction sans ressources", ["--construction", sans_ressources], 1,
                 "dossier absent : " + os.path.join(sans_ressources, "share", "brevane", "Ressources")),
                ("dossier de données qui est un fichier", ["--construction", construite_complete, "--dossier", fichier], 1,
                 "« " + fichier + " » n'est pas un dossier (voir --dossier)"),
                ("option sans valeur", ["--construction"], 2, "--construction attend un dossier"),
                ("option inconnue", ["--serveurs"], 2, "option inconnue « --serveurs »"),
            ]
            for nom, arguments, code, message in cas:
                with self.subTest(nom):
                    r = subprocess.run(["bash", SCRIPT] + arguments, capture_output=True, timeout=60,
                                       env=dict(os.environ, VN_CONSTRUCTION=""))
                    self.assertEqual(r.returncode, code, r.stderr)
                    self.assertIn("demarrer-demo : " + message, r.stderr.decode())

    def test_aide(self):
        r = subprocess.run(["bash", SCRIPT, "--aide"], capture_output=True, timeout=60)
        self.assertEqual(r.returncode, 0)
        self.assertIn("--deux-serveurs", r.stdout.decode())


if __name__ == "__main__":
    unittest.main()
