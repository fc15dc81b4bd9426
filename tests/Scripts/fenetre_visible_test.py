#!/usr/bin/env python3
"""The console's main window shows at every start, under load: 50 starts of the real program, 8 at a
time, on a display of the test's own kept near its maximum of clients (a program that connects is
refused now and then, as under a busy session), each start's window looked for as the X server
sees it (mapped and viewable, by the console's process number). A start whose window never shows,
or that ends before, is a failure, with what the process was doing or said.

    fenetre_visible_test.py build/asan/AdminServeur/adminserveur [STARTS] [AT_ONCE]
"""
import concurrent.futures
import os
import socket
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import essais_x11  # noqa: E402

# A start under load may take long; one that shows nothing within this time never will.
DELAI_FENETRE = 120


def port_ferme():
    """A loopback port that nothing listens on: the console shows its server as unreachable."""
    s = socket.socket()
    s.bind(("127.0.0.1", 0))
    port = s.getsockname()[1]
    s.close()
    return port


def etat_processus(pid):
    try:
        with open(f"/proc/{pid}/status") as f:
            etat = next((l.strip() for l in f if l.startswith("State:")), "")
        with open(f"/proc/{pid}/wchan") as f:
            return f"{etat}, attente {f.read().strip()}"
    except OSError:
        return "fini"


def un_demarrage(affichage, programme, rang):
    with tempfile.TemporaryDirectory(prefix=f"vn-fenetre-{rang}-") as dossier:
        env = affichage.environnement(dossier, ASAN_OPTIONS="detect_leaks=0")
        with open(os.path.join(dossier, "sortie"), "w+b") as sortie:
            p = subprocess.Popen([programme, "-AdminDistance", "-AdresseServeur", "127.0.0.1", "-PortServeur", str(port_ferme())],
                                 env=env, stdin=subprocess.DEVNULL, stdout=sortie, stderr=subprocess.STDOUT)
            fenetre = affichage.attendre(lambda: p.poll() is not None or affichage.fenetres_visibles(pid=p.pid),
                                         DELAI_FENETRE, 0.5)
            echec = None
            if p.poll() is not None:
                sortie.seek(0)
                echec = f"démarrage {rang} : fini avant sa fenêtre ({p.returncode}) : {sortie.read().decode(errors='replace')}"
            elif not fenetre:
                echec = f"démarrage {rang} : aucune fenêtre visible après {DELAI_FENETRE} s ({etat_processus(p.pid)})"
            essais_x11.arreter(p)
            return echec


def main():
    if len(sys.argv) < 2 or not os.access(sys.argv[1], os.X_OK):
        print("programme adminserveur absent : essai ignoré")
        return essais_x11.CODE_IGNORE
    absents = essais_x11.outils_absents()
    if absents:
        print("outils absents (" + ", ".join(absents) + ") : essai ignoré")
        return essais_x11.CODE_IGNORE
    programme = sys.argv[1]
    demarrages = int(sys.argv[2]) if len(sys.argv) > 2 else 50
    ensemble = int(sys.argv[3]) if len(sys.argv) > 3 else 8
    with essais_x11.AffichageEssai(clients_max=64) as affichage, essais_x11.ChargeClientsX(affichage):
        with concurrent.futures.ThreadPoolExecutor(ensemble) as groupe:
            echecs = [e for e in groupe.map(lambda r: un_demarrage(affichage, programme, r), range(1, demarrages + 1)) if e]
    for e in echecs:
        print(e)
    print(f"{demarrages - len(echecs)} démarrages sur {demarrages} ont montré leur fenêtre")
    return 1 if echecs else 0


if __name__ == "__main__":
    sys.exit(main())
