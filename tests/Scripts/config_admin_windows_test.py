#!/usr/bin/env python3
"""The elevated Windows-configuration mode as the console starts it: `adminserveur CONFIG_ADMIN_WINDOWS
<request>` on a display of the test's own shows its window under the request's title, and ends
with 0 once its "Fermer" is clicked. Run as root, the copy is elevated and its screen editable;
run as another user, the screen is read-only (and says so in a box of its own).

    config_admin_windows_test.py build/asan/AdminServeur/adminserveur
"""
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import essais_x11  # noqa: E402

DELAI_FENETRE = 120
TITRE = "Essai de configuration"
# Both tabs, no action: the text form of the request.
REQUETE = "CAW3;0;0;03;" + TITRE + ";0;;0;;;;GASW_Aucune;;;;;;;;;"


def un_lancement(affichage, programme, requete, titre):
    """None, or what went wrong."""
    with tempfile.TemporaryDirectory(prefix="vn-config-windows-") as dossier:
        env = affichage.environnement(dossier, ASAN_OPTIONS="detect_leaks=0")
        with open(os.path.join(dossier, "sortie"), "w+b") as sortie:
            p = subprocess.Popen([programme, "CONFIG_ADMIN_WINDOWS", requete], env=env, stdin=subprocess.DEVNULL,
                                 stdout=sortie, stderr=subprocess.STDOUT)
            fenetre = affichage.attendre(lambda: p.poll() is not None or affichage.fenetres_visibles(nom=titre),
                                         DELAI_FENETRE, 0.5)
            fini_avant = p.poll() is not None
            if fenetre and not fini_avant:
                # The screen's own "Fermer", at the bottom right of its window.
                x, y, largeur, hauteur, _ = affichage.geometrie(fenetre[0])
                affichage.x(["xdotool", "mousemove", str(x + largeur - 50), str(y + hauteur - 22), "click", "1"])
                affichage.attendre(lambda: p.poll() is not None, 30, 0.2)
            code = essais_x11.arreter(p)
            sortie.seek(0)
            texte = sortie.read().decode(errors="replace")
            if fini_avant:
                return f"fini avant sa fenêtre « {titre} » ({code}) : {texte}"
            if not fenetre:
                return f"aucune fenêtre « {titre} » après {DELAI_FENETRE} s"
            if code != 0:
                return f"code de sortie {code} au lieu de 0 : {texte}"
            return None


def main():
    if len(sys.argv) < 2 or not os.access(sys.argv[1], os.X_OK):
        print("programme adminserveur absent : essai ignoré")
        return essais_x11.CODE_IGNORE
    absents = essais_x11.outils_absents()
    if absents:
        print("outils absents (" + ", ".join(absents) + ") : essai ignoré")
        return essais_x11.CODE_IGNORE
    echecs = []
    with essais_x11.AffichageEssai() as affichage:
        e = un_lancement(affichage, sys.argv[1], REQUETE, TITRE)
        if e:
            echecs.append(f"{REQUETE} : {e}")
    for e in echecs:
        print(e)
    return 1 if echecs else 0


if __name__ == "__main__":
    sys.exit(main())
