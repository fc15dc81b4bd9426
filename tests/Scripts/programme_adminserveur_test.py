#!/usr/bin/env python3
"""The console's program as a user starts it: how it ends when it cannot start, with its exit code
and the line it writes on the error output (README's table of exit codes).

    programme_adminserveur_test.py build/asan/AdminServeur/adminserveur
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

PROGRAMME = sys.argv.pop(1) if len(sys.argv) > 1 else ""
# A start that fails ends at once; a hang fails the case instead of holding the suite.
DELAI = 120


def environnement(dossier, **variables):
    """The caller's environment without its display, with the console's folders in DOSSIER."""
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER")}
    for nom, sous in (("VN_DOSSIER_MACHINE", "machine"), ("XDG_CONFIG_HOME", "config"),
                      ("XDG_DATA_HOME", "donnees"), ("XDG_RUNTIME_DIR", "execution")):
        os.makedirs(os.path.join(dossier, sous), mode=0o700, exist_ok=True)
        env[nom] = os.path.join(dossier, sous)
    # The sanitizers' own report would join the error output that the cases read.
    env["ASAN_OPTIONS"] = env.get("ASAN_OPTIONS", "") + ":detect_leaks=0"
    env.update(variables)
    return env


@unittest.skipUnless(PROGRAMME and os.access(PROGRAMME, os.X_OK), "programme adminserveur absent")
class ProgrammeAdminServeur(unittest.TestCase):
    def setUp(self):
        self.dossier = tempfile.TemporaryDirectory(prefix="vn-programme-")

    def tearDown(self):
        self.dossier.cleanup()

    def lancer(self, arguments, **variables):
        return subprocess.run([PROGRAMME] + arguments, env=environnement(self.dossier.name, **variables),
                              stdin=subprocess.DEVNULL, capture_output=True, timeout=DELAI)

    def test_sans_affichage_la_console_le_dit_et_sort_en_1(self):
        # (case, variables, what the message names)
        cas = [
            ("aucune variable", {}, "DISPLAY n'est pas définie, WAYLAND_DISPLAY n'est pas définie"),
            ("un affichage qui ne répond pas", {"DISPLAY": ":59999"}, "DISPLAY vaut « :59999 »"),
            ("le pilote qui ne montre rien, demandé", {"SDL_VIDEODRIVER": "offscreen"}, "DISPLAY n'est pas définie"),
        ]
        for nom, variables, detail in cas:
            with self.subTest(nom):
                r = self.lancer(["-AdminDistance", "-AdresseServeur", "127.0.0.1", "-PortServeur", "1"], **variables)
                erreur = r.stderr.decode("utf-8", "replace")
                self.assertEqual(r.returncode, 1, erreur)
                self.assertIn("La console ne peut pas s'afficher : aucun affichage graphique n'est accessible", erreur)
                self.assertIn(detail, erreur)

    def test_sans_ses_ressources_la_console_dit_pourquoi_et_sort_en_1(self):
        # The program alone in a folder: nothing of its bundle beside it.
        seul = os.path.join(self.dossier.name, "seul", "bin")
        os.makedirs(seul)
        copie = os.path.join(seul, "adminserveur")
        try:
            os.link(PROGRAMME, copie)
        except OSError:
            shutil.copy2(PROGRAMME, copie)
        r = subprocess.run([copie, "-AdminDistance", "-AdresseServeur", "127.0.0.1", "-PortServeur", "1"],
                           env=environnement(self.dossier.name), stdin=subprocess.DEVNULL,
                           capture_output=True, timeout=DELAI)
        erreur = r.stderr.decode("utf-8", "replace")
        self.assertEqual(r.returncode, 1, erreur)
        self.assertIn("La console n'a pas pu démarrer : ", erreur)
        self.assertIn("introuvable", erreur)
        self.assertNotIn("terminate called", erreur)

    def test_un_mode_sans_fenetre_se_passe_d_affichage(self):
        # The update mode with no remote server: nothing to ask, it ends at once with 0.
        r = self.lancer(["-maj"])
        self.assertEqual(r.returncode, 0, r.stderr)
        self.assertNotIn("n'est pas disponible", r.stderr.decode("utf-8", "replace"))

    def test_la_trace_de_demarrage_nomme_chaque_module_seulement_quand_on_la_demande(self):
        ligne = re.compile(r"VN_TRACE_DEMARRAGE [0-9]+\.[0-9]{3} ms \S.*")
        # (case, the variable's value or None when absent, lines expected)
        for nom, valeur, attendues in (("demandée", "1", True), ("absente", None, False), ("0", "0", False)):
            with self.subTest(nom):
                env = environnement(self.dossier.name)
                env.pop("VN_TRACE_DEMARRAGE", None)
                if valeur is not None:
                    env["VN_TRACE_DEMARRAGE"] = valeur
                r = subprocess.run([PROGRAMME, "-maj"], env=env, stdin=subprocess.DEVNULL, capture_output=True, timeout=DELAI)
                erreur = r.stderr.decode("utf-8", "replace")
                self.assertEqual(r.returncode, 0, erreur)
                lignes = [l for l in erreur.splitlines() if l.startswith("VN_TRACE_DEMARRAGE")]
                for l in lignes:
                    self.assertRegex(l, ligne)
                modules = [l for l in lignes if " ms début module " in l or " ms fin module " in l]
                self.assertEqual(bool(modules), attendues, erreur)
                self.assertEqual(len(lignes) > 0, attendues, erreur)

    @unittest.skipUnless(os.environ.get("DISPLAY") and shutil.which("xdotool"), "pas d'affichage ou pas de xdotool")
    def test_un_echec_au_demarrage_se_montre_s_ecrit_et_sort_en_1(self):
        # (case, the server's address and port, the line on the error output)
        cas = [
            ("nom de serveur introuvable", "serveur.invalid", "49300", "Échec à l'initialisation - [Exception] "),
            ("port hors des limites", "127.0.0.1", "70000",
             "Échec à l'initialisation - [EConvertError] Le port '70000' est hors des limites (1 à 65535)."),
        ]
        for nom, adresse, port, ligne in cas:
            with self.subTest(nom):
                erreur = self.lancer_et_fermer_la_boite(["-AdminDistance", "-AdresseServeur", adresse, "-PortServeur", port])
                self.assertIn(ligne, erreur)
                self.assertIn(adresse if port == "49300" else port, erreur)

    def lancer_et_fermer_la_boite(self, arguments):
        """Starts the program, closes with Enter the box that shows the failure (it waits for the
        user), and gives the error output once the program has ended with 1."""
        env = environnement(self.dossier.name, DISPLAY=os.environ["DISPLAY"])
        with tempfile.TemporaryFile() as sortie:
            p = subprocess.Popen([PROGRAMME] + arguments, env=env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                 stderr=sortie)
            try:
                fin = time.monotonic() + DELAI
                boite = []
                while not boite and p.poll() is None and time.monotonic() < fin:
                    time.sleep(0.2)
                    boite = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(p.pid)], env=env,
                                           capture_output=True).stdout.split()[:1]
                self.assertTrue(boite, "pas de boîte de message")
                subprocess.run(["xdotool", "windowfocus", "--sync", boite[0], "key", "Return"], env=env, check=True,
                               timeout=DELAI)
                self.assertEqual(p.wait(timeout=DELAI), 1)
            finally:
                if p.poll() is None:
                    p.kill()
                    p.wait()
            sortie.seek(0)
            return sortie.read().decode("utf-8", "replace")


if __name__ == "__main__":
    unittest.main()
