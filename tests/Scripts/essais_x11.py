"""What the tests that drive the console's real program on an X display share: a display of their own
(Xvfb), a window manager on it, the console's folders in a temporary folder, and the X tools that
find, look at and drive the windows.

    with AffichageEssai(gestionnaire=True) as affichage:
        env = affichage.environnement(dossier)
        fenetre = affichage.attendre_fenetre(pid, "Brevane", 60)
"""
import os
import shutil
import signal
import subprocess
import threading
import time

# The tests run only where these programs are (scripts/installer-dependances.sh installs them);
# elsewhere they are skipped.
OUTILS = ("Xvfb", "xdotool", "xwininfo", "import")
GESTIONNAIRES = ("openbox", "twm")
# The code CTest reads as a skipped test (SKIP_RETURN_CODE).
CODE_IGNORE = 77


def outils_absents(gestionnaire=False):
    absents = [o for o in OUTILS if not shutil.which(o)]
    if gestionnaire and not any(shutil.which(g) for g in GESTIONNAIRES):
        absents.append(" ou ".join(GESTIONNAIRES))
    return absents


def dossiers_console(dossier):
    """The console's folders (machine's, user's, run-time) inside DOSSIER, private."""
    variables = {}
    for nom, sous in (("VN_DOSSIER_MACHINE", "machine"), ("XDG_CONFIG_HOME", "config"),
                      ("XDG_DATA_HOME", "donnees"), ("XDG_RUNTIME_DIR", "execution")):
        chemin = os.path.join(dossier, sous)
        os.makedirs(chemin, mode=0o700, exist_ok=True)
        variables[nom] = chemin
    return variables


class AffichageEssai:
    def __init__(self, gestionnaire=False, taille="1920x1080x24", clients_max=None):
        self.gestionnaire = gestionnaire
        self.taille = taille
        self.clients_max = clients_max
        self.processus = []
        self.display = None

    def __enter__(self):
        lecture, ecriture = os.pipe()
        commande = ["Xvfb", "-displayfd", str(ecriture), "-screen", "0", self.taille, "-nolisten", "tcp"]
        if self.clients_max:
            commande += ["-maxclients", str(self.clients_max)]
        xvfb = subprocess.Popen(commande, pass_fds=(ecriture,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(ecriture)
        self.processus.append(xvfb)
        numero = b""
        with os.fdopen(lecture, "rb") as f:
            numero = f.readline().strip()
        if not numero:
            raise RuntimeError("Xvfb n'a pas démarré")
        self.display = ":" + numero.decode()
        if self.gestionnaire:
            nom = next(g for g in GESTIONNAIRES if shutil.which(g))
            self.processus.append(subprocess.Popen([nom], env=self.environnement(), stdout=subprocess.DEVNULL,
                                                   stderr=subprocess.DEVNULL))
            # The manager has taken the screen once it owns the root window's substructure.
            self.attendre(lambda: b"_NET_SUPPORTING_WM_CHECK" in self.x(["xprop", "-root"]) or nom == "twm", 20)
        return self

    def __exit__(self, *exception):
        for p in reversed(self.processus):
            if p.poll() is None:
                p.terminate()
                try:
                    p.wait(timeout=10)
                except subprocess.TimeoutExpired:
                    p.kill()
                    p.wait()

    def environnement(self, dossier=None, **variables):
        env = {k: v for k, v in os.environ.items() if k not in ("WAYLAND_DISPLAY", "SDL_VIDEODRIVER")}
        env["DISPLAY"] = self.display
        if dossier:
            env.update(dossiers_console(dossier))
        env.update(variables)
        return env

    def x(self, commande, verifier=False):
        r = subprocess.run(commande, env=self.environnement(), capture_output=True, timeout=60)
        if verifier and r.returncode != 0:
            raise RuntimeError(f"{' '.join(commande)} : {r.stderr.decode(errors='replace')}")
        return r.stdout

    @staticmethod
    def attendre(condition, delai, pas=0.1):
        fin = time.monotonic() + delai
        while True:
            valeur = condition()
            if valeur or time.monotonic() >= fin:
                return valeur
            time.sleep(pas)

    def fenetres_visibles(self, pid=None, nom=None):
        """The viewable top-level windows of process PID (by _NET_WM_PID), or of title NOM."""
        commande = ["xdotool", "search", "--onlyvisible"]
        commande += ["--pid", str(pid)] if pid else ["--name", nom]
        return [int(w) for w in self.x(commande).split()]

    def attendre_fenetre(self, delai, pid=None, nom=None):
        fenetres = self.attendre(lambda: self.fenetres_visibles(pid, nom), delai, 0.2)
        return fenetres[0] if fenetres else None

    def geometrie(self, fenetre):
        """(x, y, width, height) of a window, from xwininfo."""
        texte = self.x(["xwininfo", "-id", str(fenetre)]).decode()
        valeurs = {}
        for ligne in texte.splitlines():
            ligne = ligne.strip()
            for cle in ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height", "Map State"):
                if ligne.startswith(cle + ":"):
                    valeurs[cle] = ligne.split(":", 1)[1].strip()
        return (int(valeurs["Absolute upper-left X"]), int(valeurs["Absolute upper-left Y"]), int(valeurs["Width"]),
                int(valeurs["Height"]), valeurs.get("Map State"))

    def capture(self, chemin, fenetre="root"):
        self.x(["import", "-window", str(fenetre), chemin], verifier=True)
        return chemin


class ChargeClientsX:
    """The X server kept near its maximum of clients, as a busy session's is: idle clients fill all
    but MARGE places for a second, then LACHES of them leave for a second, and so on. A program that
    connects meanwhile may be refused and must try again."""

    def __init__(self, affichage, marge=6, laches=16):
        self.affichage = affichage
        self.cible = affichage.clients_max - marge
        self.laches = laches
        self.clients = []
        self.fin = threading.Event()
        self.fil = threading.Thread(target=self.tourner, daemon=True)

    def __enter__(self):
        self.fil.start()
        return self

    def __exit__(self, *exception):
        self.fin.set()
        self.fil.join()
        for c in self.clients:
            arreter(c, 5)

    def tourner(self):
        while not self.fin.is_set():
            self.clients = [c for c in self.clients if c.poll() is None]
            while len(self.clients) < self.cible and not self.fin.is_set():
                self.clients.append(subprocess.Popen(["xprop", "-root", "-spy"], env=self.affichage.environnement(),
                                                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
            self.fin.wait(1.0)
            for c in self.clients[:self.laches]:
                c.terminate()
                c.wait()
            self.fin.wait(1.0)


def arreter(processus, delai=20):
    """SIGTERM, then SIGKILL after DELAI s; the exit status."""
    if processus.poll() is None:
        processus.send_signal(signal.SIGTERM)
    try:
        return processus.wait(timeout=delai)
    except subprocess.TimeoutExpired:
        processus.kill()
        return processus.wait()
