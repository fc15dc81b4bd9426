#!/usr/bin/env python3
"""Every program of the build answers its help switches in French on its output, exit 0, without
a display and without starting anything (no data folder made, nothing on the error output).

    aide_programmes_test.py build/asan
"""
import os
import subprocess
import sys
import tempfile
import unittest

CONSTRUCTION = sys.argv.pop(1) if len(sys.argv) > 1 else ""

# (program in the build folder, the first words of its usage line, a line of its help)
PROGRAMMES = [
    ("AdminServeur/adminserveur", "Utilisation : adminserveur [options]", "-AdresseServeur ADRESSE"),
    ("AdminServeur/ecrire-fichiers-bureau", "Utilisation : ecrire-fichiers-bureau", "--programme CHEMIN"),
    ("Simulateurs/ServeurDemo", "Utilisation : ServeurDemo", "--dossier DOSSIER"),
    ("Simulateurs/ServiceAssistanceDemo", "Utilisation : ServiceAssistanceDemo", "--reponse MODE"),
    ("Simulateurs/ServiceMiseAJourDemo", "Utilisation : ServiceMiseAJourDemo", "--inscrire-machine"),
]
SWITCHES = ["--help", "-h", "--aide"]


@unittest.skipUnless(CONSTRUCTION and os.path.isdir(CONSTRUCTION), "dossier de construction absent")
class AideProgrammes(unittest.TestCase):
    def test_chaque_programme_repond_a_son_aide(self):
        for programme, usage, ligne in PROGRAMMES:
            chemin = os.path.join(CONSTRUCTION, programme)
            for switch in SWITCHES:
                with self.subTest(programme=programme, switch=switch), tempfile.TemporaryDirectory() as dossier:
                    # A home and machine folder of the case's own: the help must leave them empty.
                    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
                    env.update(HOME=dossier, VN_DOSSIER_MACHINE=os.path.join(dossier, "machine"),
                               XDG_CONFIG_HOME=os.path.join(dossier, "config"),
                               XDG_DATA_HOME=os.path.join(dossier, "donnees"))
                    r = subprocess.run([chemin, switch], env=env, stdin=subprocess.DEVNULL,
                                       capture_output=True, timeout=60)
                    sortie = r.stdout.decode()
                    self.assertEqual(r.returncode, 0, r.stderr.decode())
                    self.assertEqual(r.stderr.decode(), "")
                    self.assertTrue(sortie.startswith(usage), sortie)
                    self.assertIn(ligne, sortie)
                    self.assertIn("affiche cette aide", sortie)
                    self.assertEqual(os.listdir(dossier), [])


if __name__ == "__main__":
    unittest.main()
