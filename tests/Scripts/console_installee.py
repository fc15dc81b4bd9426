#!/usr/bin/env python3
"""The installed console on the installed demonstration server, as a user of the install meets it:
the server of PREFIX/bin started on a fresh data folder, the console started by the command of its
installed desktop entry (with the server's address and port, which the entry cannot know), the
first super-administrator created, and the page of the connected users shown.

    console_installee.py [--racine RACINE] PREFIX [CAPTURES]

With --racine the programs are those of a system installed in the folder RACINE (a chroot where
the package is installed, PREFIX then /usr), run by chroot: RACINE must see this machine's /tmp
(a bind mount), where the display's socket and the run's folders are.

Ends with 0 when the users page shows, 1 otherwise (the screenshots are in CAPTURES, by default
PREFIX/captures), 77 when Xvfb, a window manager or the X tools are absent.
"""
import glob
import os
import shlex
import socket
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import essais_x11  # noqa: E402
import demonstration_bout_en_bout_test as bout  # noqa: E402


def port_libre(genre):
    with socket.socket(socket.AF_INET, genre) as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def commande_entree_bureau(racine, prefixe):
    """The program and its arguments from the Exec line of the installed desktop entry."""
    entrees = glob.glob(racine + os.path.join(prefixe, "share", "applications", "*.desktop"))
    if len(entrees) != 1:
        raise bout.EchecEtape(f"une entrée de bureau attendue dans {prefixe}/share/applications : {entrees}")
    with open(entrees[0], encoding="utf-8") as f:
        lignes = [ligne[5:].strip() for ligne in f if ligne.startswith("Exec=")]
    bout.verifier(lignes, f"{entrees[0]} n'a pas de ligne Exec")
    # The entry's own escapes (a backslash doubled in a quoted argument) then the shell's quoting.
    commande = shlex.split(lignes[0].replace("\\\\", "\\"))
    bout.verifier([a for a in commande if a.startswith("%")] == [], f"champ inattendu dans {lignes[0]}")
    return commande


class ConsoleInstallee(bout.Demonstration):
    """The console started straight from the command of its entry, beside an installed server."""

    def __init__(self, affichage, commande, dossier, port):
        self.affichage = affichage
        env = affichage.environnement(dossier, ASAN_OPTIONS="detect_leaks=0")
        self.sortie = open(os.path.join(dossier, "sortie-console"), "w+")
        self.script = subprocess.Popen(commande + ["-AdminDistance", "-AdresseServeur", "127.0.0.1", "-PortServeur", str(port)],
                                       env=env, stdin=subprocess.DEVNULL, stdout=self.sortie, stderr=subprocess.STDOUT)
        self.fenetre = None

    def console(self):
        return self.script.pid if self.script.poll() is None else None


def demarrer_serveur(affichage, lanceur, prefixe, dossier):
    env = affichage.environnement(dossier, ASAN_OPTIONS="detect_leaks=0")
    annonce = open(os.path.join(dossier, "sortie-serveur"), "w+")
    tcp = port_libre(socket.SOCK_STREAM)
    serveur = subprocess.Popen(lanceur + [os.path.join(prefixe, "bin", "ServeurDemo"), "--dossier", os.path.join(dossier, "serveur"),
                                "--port-tcp", str(tcp), "--port-udp", str(port_libre(socket.SOCK_DGRAM)),
                                "--tube", f"Installation/ServeurDemo-{os.getpid()}"],
                               env=env, stdin=subprocess.DEVNULL, stdout=annonce, stderr=subprocess.STDOUT)

    def pret():
        annonce.seek(0)
        return f"TCP sur le port {tcp}" in annonce.read() or serveur.poll() is not None

    if not affichage.attendre(pret, bout.DELAI) or serveur.poll() is not None:
        essais_x11.arreter(serveur)
        annonce.seek(0)
        raise bout.EchecEtape(f"le serveur installé n'a pas démarré : {annonce.read()}")
    return serveur, tcp


def main():
    arguments = sys.argv[1:]
    racine = ""
    if arguments[:1] == ["--racine"] and len(arguments) > 1:
        racine, arguments = os.path.abspath(arguments[1]), arguments[2:]
    if not arguments:
        print(__doc__)
        return 2
    lanceur = ["chroot", racine] if racine else []
    prefixe = os.path.abspath(arguments[0])
    captures = os.path.abspath(arguments[1]) if len(arguments) > 1 else os.path.join(racine + prefixe, "captures")
    absents = essais_x11.outils_absents(gestionnaire=True)
    if absents:
        print("absents (" + ", ".join(absents) + ") : essai ignoré")
        return essais_x11.CODE_IGNORE
    os.makedirs(captures, exist_ok=True)
    # The end-to-end test's dialog steps, with the screenshots in CAPTURES.
    essai = bout.BoutEnBout.__new__(bout.BoutEnBout)
    essai.captures, essai.resultats = captures, []
    with essais_x11.AffichageEssai(gestionnaire=True) as affichage, \
            tempfile.TemporaryDirectory(prefix="vn-console-installee-") as dossier:
        serveur = console = None
        try:
            commande = lanceur + commande_entree_bureau(racine, prefixe)
            serveur, port = demarrer_serveur(affichage, lanceur, prefixe, dossier)
            console = ConsoleInstallee(affichage, commande, dossier, port)
            console.attendre_fenetre_principale()
            avant = essai.capture(affichage, "console-installee-avant-connexion", console.fenetre)
            essai.creer_premier_superadministrateur(console)
            # The users page of the server, its rows read from the server: the page area is no
            # longer the empty one shown before the login.
            apres = essai.capture(affichage, "console-installee-utilisateurs", console.fenetre)
            _, _, largeur, hauteur, _ = affichage.geometrie(console.fenetre)
            differents = bout.pixels_differents(avant, apres, zone=(215, 155, largeur - 215, hauteur - 155))
            bout.verifier(differents > 10000, f"la page des utilisateurs connectés ne s'affiche pas (capture {apres})")
            print(f"console installée : page des utilisateurs connectés affichée (capture {apres})")
            return 0
        except bout.EchecEtape as e:
            print(f"console installée : {e}", file=sys.stderr)
            if console:
                print(console.journal(), file=sys.stderr)
            return 1
        finally:
            for processus in (console.script if console else None, serveur):
                if processus:
                    essais_x11.arreter(processus, 30)


if __name__ == "__main__":
    sys.exit(main())
