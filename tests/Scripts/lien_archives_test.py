#!/usr/bin/env python3
"""The link launcher that takes outside libraries from their archives: which shared libraries of a
link line it replaces, which it keeps, what it adds, and how it refuses a command line without
its separator. The "linker" is this interpreter printing the arguments it gets.
"""
import os
import subprocess
import sys
import tempfile
import unittest

ICI = os.path.dirname(os.path.abspath(__file__))
SCRIPT = os.path.join(ICI, "..", "..", "cmake", "lien-archives.py")
ECHO = ["-c", "import sys; print('\\n'.join(sys.argv[1:]))"]


class LienArchives(unittest.TestCase):
    def setUp(self):
        self.dossier = tempfile.TemporaryDirectory()
        for fichier in ("libfoo.so", "libfoo.a", "libbar.so", "libqux.so", "libqux.a"):
            open(os.path.join(self.dossier.name, fichier), "w").close()

    def tearDown(self):
        self.dossier.cleanup()

    def lancer(self, noms, arguments):
        commande = [sys.executable, SCRIPT] + noms + ["--", sys.executable] + ECHO + arguments
        return subprocess.run(commande, capture_output=True, text=True)

    def test_remplace_seulement_les_bibliotheques_nommees_qui_ont_une_archive(self):
        d = self.dossier.name
        ligne = ["-o", "prog", "main.o", f"{d}/libfoo.so", f"{d}/libbar.so", f"{d}/libqux.so", f"{d}/libfoo.so", "-latomic"]
        fini = self.lancer(["foo", "bar"], ligne)
        self.assertEqual(fini.returncode, 0, fini.stderr)
        self.assertEqual(fini.stdout.split("\n")[:-1],
                         ["-o", "prog", "main.o", f"{d}/libfoo.a", f"{d}/libbar.so", f"{d}/libqux.so", f"{d}/libfoo.a",
                          "-latomic", "-ldl", "-lpthread", "-lm"])

    @unittest.skipUnless(os.path.exists("/usr/lib/x86_64-linux-gnu/liblzma.a"), "pas d'archive de lzma ici")
    def test_ajoute_l_archive_d_une_bibliotheque_nommee_absente_de_la_ligne(self):
        fini = self.lancer(["lzma", "absente-partout"], ["main.o"])
        self.assertEqual(fini.returncode, 0, fini.stderr)
        self.assertEqual(fini.stdout.split("\n")[:-1],
                         ["main.o", "/usr/lib/x86_64-linux-gnu/liblzma.a", "-ldl", "-lpthread", "-lm"])

    def test_refuse_une_ligne_sans_separateur_ou_sans_commande(self):
        for arguments in (["foo", sys.executable], ["foo", "--"]):
            fini = subprocess.run([sys.executable, SCRIPT] + arguments, capture_output=True, text=True)
            self.assertEqual(fini.returncode, 2)
            self.assertIn("lien-archives.py :", fini.stderr)
            self.assertEqual(fini.stdout, "")


if __name__ == "__main__":
    unittest.main()
