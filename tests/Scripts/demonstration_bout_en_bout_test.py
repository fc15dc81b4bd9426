#!/usr/bin/env python3
"""The README's run command as a user meets it, end to end: scripts/demarrer-demo.sh on a display of
the test's own with a window manager, driven with the mouse and the keyboard through the X server
(xdotool), looked at through screenshots (ImageMagick's import).

    demonstration_bout_en_bout_test.py BUILD_FOLDER

First run, on a fresh data folder: the main window shows; a tab click asks for the first
super-administrator, who is created; each menu of the bar opens (mouse, Alt+letter, F10) and closes
with Escape; Fichier → Quitter ends the console and the script with 0. Second run, on the same
folder: the login; the main window resized to 1200×800 (the users list and the security page
whole) and back; the users list's context menu; the server killed, and the disconnected page
compared with its reference. Third run: Ctrl+C in the script's terminal ends the console, the
server and the script (130).

Every step is run and reported, a step that cannot be reached is said so; the screenshots go to
BUILD_FOLDER/Testing/bout-en-bout/. VN_MAJ_REFERENCES=1 writes the disconnected page's reference
(tests/References/Scripts/PageDeconnectee.png: look at it before committing). Skipped (code 77)
when Xvfb, a window manager (openbox or twm), xdotool, xwininfo or ImageMagick are absent.
"""
import os
import signal
import subprocess
import sys
import tempfile
import time
import traceback

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import essais_x11  # noqa: E402

RACINE = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
SCRIPT = os.path.join(RACINE, "scripts", "demarrer-demo.sh")
REFERENCE_PAGE_DECONNECTEE = os.path.join(RACINE, "tests", "References", "Scripts", "PageDeconnectee.png")
MOT_DE_PASSE = "Mot de passe 7"
TITRE_FENETRE = "Administration Serveur"
# What a start, a dialog or a page may take on a loaded machine (sanitizer build).
DELAI = 90

# Places in the main window (its own coordinates, at its first size 720×650): the menu bar's
# titles, the page tabs, the first row of the users list.
MENUS = [("Fichier", (26, 14), "alt+f"), ("Configuration", (98, 14), "alt+c")]
ONGLET_UTILISATEURS = (110, 175)
ONGLET_SECURITE = (110, 379)
PREMIERE_LIGNE_UTILISATEURS = (410, 230)
# With the list of remote servers (--deux-serveurs), the server bar's entries (each 100 pixels
# high, their pictures at the top), and the page tabs moved right by the bar.
GESTION_SERVEURS_DISTANTS = (52, 60)
SERVEUR_1 = (52, 185)
SERVEUR_2 = (52, 285)
ONGLET_UTILISATEURS_AVEC_BARRE = (215, 175)
# The window without the server bar: the banner and the page.
SANS_BARRE = (105, 0, 615, 650)
# The fields of "Création d'un superadministrateur" (its own coordinates): name, first name,
# login, password, confirmation.
CHAMPS_CREATION = [(146, 103), (146, 148), (146, 193), (146, 238), (146, 283)]
# How long one try of an action waits for its effect before the action is tried again.
ESSAI = 4


def pixels_differents(a, b, differences=None, zone=None):
    """How many pixels differ between two pictures, or between their ZONE (x, y, width, height)."""
    if zone:
        decoupe = "{2}x{3}+{0}+{1}".format(*zone)
        a, b = f"{a}[{decoupe}]", f"{b}[{decoupe}]"
    r = subprocess.run(["compare", "-metric", "AE", "-fuzz", "10%", a, b, differences or "null:"], capture_output=True)
    try:
        return float(r.stderr.split()[0])
    except (IndexError, ValueError):
        return float("inf")  # sizes that differ


class EchecEtape(Exception):
    pass


def verifier(condition, message):
    if not condition:
        raise EchecEtape(message)


class Demonstration:
    """One run of the run command: the script in a session of its own, as from a terminal (its
    SIGINT is not ignored), and the console it starts."""

    def __init__(self, affichage, construction, dossier, donnees, *options):
        self.affichage = affichage
        env = affichage.environnement(dossier, ASAN_OPTIONS="detect_leaks=0")
        self.sortie = open(os.path.join(dossier, f"sortie-{time.monotonic_ns()}"), "w+")
        self.script = subprocess.Popen([SCRIPT, "--construction", construction, "--dossier", donnees, *options], env=env,
                                       start_new_session=True, stdin=subprocess.DEVNULL, stdout=self.sortie,
                                       stderr=subprocess.STDOUT,
                                       preexec_fn=lambda: signal.signal(signal.SIGINT, signal.SIG_DFL))
        self.fenetre = None

    def enfants(self, nom):
        r = subprocess.run(["pgrep", "-P", str(self.script.pid), "-f", nom], capture_output=True)
        return [int(p) for p in r.stdout.split()]

    def console(self):
        pids = self.enfants("AdminServeur/adminserveur")
        return pids[0] if pids else None

    def attendre_fenetre_principale(self):
        self.fenetre = self.affichage.attendre(
            lambda: self.script.poll() is not None or self.affichage.attendre_fenetre(0.5, nom=TITRE_FENETRE), DELAI)
        verifier(self.script.poll() is None and self.fenetre, f"pas de fenêtre principale ; {self.journal()}")
        return self.fenetre

    def fenetres(self):
        pid = self.console()
        return set(self.affichage.fenetres_visibles(pid=pid)) if pid else set()

    def nouvelle_fenetre(self, avant, delai=10):
        """A window of the console's that was not there before (a dialog, a menu)."""
        nouvelles = self.affichage.attendre(lambda: self.fenetres() - avant, delai, 0.1)
        return min(nouvelles) if nouvelles else None

    def jusqua_effet(self, action, effet, delai=DELAI):
        """ACTION, tried again until EFFET answers (at most DELAI s); what EFFET answered.

        While the console waits for its server (a login, a page that reads its settings) its
        windows are disabled, as the wait for a peer does, and a click or a key then goes nowhere:
        the user would try again, and so does the test."""
        fin = time.monotonic() + delai
        while True:
            action()
            resultat = self.affichage.attendre(effet, min(ESSAI, max(0.0, fin - time.monotonic())), 0.1)
            if resultat or time.monotonic() >= fin:
                return resultat

    def ouvrir_fenetre(self, action, delai=DELAI):
        """ACTION, tried again until a window of the console's shows (a menu, a dialog)."""
        avant = self.fenetres()
        nouvelles = self.jusqua_effet(action, lambda: self.fenetres() - avant, delai)
        return min(nouvelles) if nouvelles else None

    def fermer_fenetre(self, fenetre, *touches):
        """The keys given to FENETRE until it is gone."""
        return self.jusqua_effet(lambda: self.touches(*touches, fenetre=fenetre), lambda: fenetre not in self.fenetres(), 30)

    def origine(self):
        x, y, *_ = self.affichage.geometrie(self.fenetre)
        return x, y

    def cliquer(self, position, bouton=1, fenetre=None):
        x, y, *_ = self.affichage.geometrie(fenetre or self.fenetre)
        self.affichage.x(["xdotool", "mousemove", str(x + position[0]), str(y + position[1]), "click", str(bouton)], verifier=True)

    def touches(self, *touches, fenetre=None):
        cible = fenetre or self.fenetre
        if cible in self.fenetres():
            self.affichage.x(["xdotool", "windowfocus", "--sync", str(cible)])
        for t in touches:
            self.affichage.x(["xdotool", "key", t], verifier=True)

    def taper(self, texte):
        self.affichage.x(["xdotool", "type", "--delay", "20", texte], verifier=True)

    def journal(self):
        self.sortie.seek(0)
        return self.sortie.read()[-2000:]

    def terminer(self):
        statut = self.script.returncode
        if statut is None:
            os.killpg(self.script.pid, signal.SIGTERM)
            statut = essais_x11.arreter(self.script, 30)
        self.sortie.close()
        return statut


class BoutEnBout:
    def __init__(self, construction):
        self.construction = construction
        self.captures = os.path.join(construction, "Testing", "bout-en-bout")
        os.makedirs(self.captures, exist_ok=True)
        self.resultats = []

    def etape(self, nom, action):
        try:
            action()
            self.resultats.append((nom, "réussie", ""))
        except EchecEtape as e:
            self.resultats.append((nom, "ÉCHEC", str(e)))
        except Exception:  # a broken step is reported, the next ones still run
            self.resultats.append((nom, "ÉCHEC", traceback.format_exc()))

    def capture(self, affichage, nom, fenetre="root"):
        """The picture once the screen has settled: the same over two looks (at most DELAI s)."""
        chemin = os.path.join(self.captures, nom + ".png")
        precedente = None
        fin = time.monotonic() + DELAI
        while True:
            affichage.capture(chemin, fenetre)
            with open(chemin, "rb") as f:
                image = f.read()
            if image == precedente or time.monotonic() >= fin:
                return chemin
            precedente = image
            time.sleep(0.5)

    # ---- The dialogs of the login ------------------------------------------------------------

    def valider_dialogue(self, demo, dialogue):
        """The dialog's Valider button, at the bottom right corner."""
        _, _, largeur, hauteur, _ = demo.affichage.geometrie(dialogue)
        demo.cliquer((largeur - 39, hauteur - 18), fenetre=dialogue)
        if not demo.affichage.attendre(lambda: dialogue not in demo.fenetres(), DELAI, 0.2):
            raise EchecEtape(f"le dialogue ne se ferme pas après Valider (capture {self.capture(demo.affichage, 'dialogue-reste')})")
        # The login goes on after the dialog (the session, the server's state read at once).
        self.capture(demo.affichage, "apres-connexion", demo.fenetre)

    def ouvrir_dialogue_connexion(self, demo, onglet=ONGLET_UTILISATEURS):
        # A tab click asks to log in once the server is reached; before, it does nothing.
        dialogue = demo.ouvrir_fenetre(lambda: demo.cliquer(onglet))
        verifier(dialogue, "aucun dialogue de connexion après un clic sur l'onglet")
        demo.affichage.x(["xdotool", "windowfocus", "--sync", str(dialogue)])
        return dialogue

    def creer_premier_superadministrateur(self, demo, onglet=ONGLET_UTILISATEURS, dialogue=None, nom=("Durand", "Marie", "admin")):
        dialogue = dialogue or self.ouvrir_dialogue_connexion(demo, onglet)
        # Typed once the dialog is drawn and still. Keys that come while the console waits for a
        # server (another server's refresh, the page of the server just chosen) are lost, as the
        # clicks are: Valider then stays disabled, and every field is typed afresh.
        self.capture(demo.affichage, "dialogue-creation", dialogue)
        _, _, largeur, hauteur, _ = demo.affichage.geometrie(dialogue)
        for _ in range(4):
            for position, texte in zip(CHAMPS_CREATION, (*nom, MOT_DE_PASSE, MOT_DE_PASSE)):
                demo.cliquer(position, fenetre=dialogue)
                demo.touches("End", *["BackSpace"] * 30, fenetre=dialogue)
                demo.taper(texte)
            demo.cliquer((largeur - 39, hauteur - 18), fenetre=dialogue)
            if demo.affichage.attendre(lambda: dialogue not in demo.fenetres(), 2 * ESSAI, 0.2):
                self.capture(demo.affichage, "apres-connexion", demo.fenetre)
                return
        raise EchecEtape(f"le dialogue ne se ferme pas après Valider (capture {self.capture(demo.affichage, 'dialogue-reste')})")

    def se_connecter(self, demo):
        dialogue = self.ouvrir_dialogue_connexion(demo)
        self.capture(demo.affichage, "dialogue-connexion", dialogue)
        # The login proposes the last account, or nothing: the field is typed afresh.
        demo.touches("End", *["BackSpace"] * 20, fenetre=dialogue)
        demo.taper("admin")
        demo.touches("Tab", fenetre=dialogue)
        demo.taper(MOT_DE_PASSE)
        self.valider_dialogue(demo, dialogue)

    # ---- Menus ---------------------------------------------------------------------------------

    def ouvrir_menu(self, demo, moyen):
        if isinstance(moyen, tuple):
            return demo.ouvrir_fenetre(lambda: demo.cliquer(moyen))
        return demo.ouvrir_fenetre(lambda: demo.touches(moyen))

    def menus(self, affichage, demo):
        echecs = []
        for nom, position, raccourci in MENUS:
            for moyen, libelle in ((position, "clic"), (raccourci, raccourci)):
                menu = self.ouvrir_menu(demo, moyen)
                if not menu:
                    echecs.append(f"{nom} ({libelle}) ne s'ouvre pas")
                    continue
                self.capture(affichage, f"menu-{nom}-{libelle.replace('+', '-')}")
                if not demo.fermer_fenetre(menu, "Escape"):
                    echecs.append(f"{nom} ({libelle}) ne se ferme pas par Échap")
        menu = self.ouvrir_menu(demo, "F10")
        if menu:
            if not demo.fermer_fenetre(menu, "Escape"):
                echecs.append("le menu de F10 ne se ferme pas par Échap")
        else:
            echecs.append("F10 n'ouvre pas la barre de menus")
        verifier(not echecs, " ; ".join(echecs))

    def quitter(self, demo):
        menu = self.ouvrir_menu(demo, MENUS[0][1])
        verifier(menu, "le menu Fichier ne s'ouvre pas")
        # Quitter is the menu's last item.
        _, _, largeur, hauteur, _ = demo.affichage.geometrie(menu)
        demo.cliquer((largeur // 2, hauteur - 10), fenetre=menu)
        try:
            statut = demo.script.wait(timeout=DELAI)
        except subprocess.TimeoutExpired:
            raise EchecEtape("Fichier → Quitter ne termine pas la console")
        verifier(statut == 0, f"le script sort en {statut} ; {demo.journal()}")

    # ---- Size, context menu, disconnected page ---------------------------------------------------

    def redimensionner(self, affichage, demo):
        x, y, largeur, hauteur, _ = affichage.geometrie(demo.fenetre)
        echecs = []
        for (l, h), nom in (((1200, 800), "1200x800"), ((largeur, hauteur), f"{largeur}x{hauteur}")):
            affichage.x(["xdotool", "windowsize", str(demo.fenetre), str(l), str(h)])
            taille = affichage.attendre(lambda: affichage.geometrie(demo.fenetre)[2:4] == (l, h), 10)
            if not taille:
                echecs.append(f"la fenêtre reste en {affichage.geometrie(demo.fenetre)[2:4]} au lieu de {(l, h)}")
                continue
            utilisateurs = self.capture(affichage, f"utilisateurs-{nom}", demo.fenetre)
            securite = self.changer_de_page(affichage, demo, ONGLET_SECURITE, utilisateurs, f"securite-{nom}")
            if not securite:
                echecs.append(f"la page de sécurité ne s'ouvre pas en {nom}")
            elif not self.changer_de_page(affichage, demo, ONGLET_UTILISATEURS, securite, f"utilisateurs-retour-{nom}"):
                echecs.append(f"la liste des utilisateurs ne revient pas en {nom}")
        verifier(not echecs, " ; ".join(echecs))

    def changer_de_page(self, affichage, demo, position, avant, nom):
        """A click at POSITION until the page area (below the banner, right of the tabs) is no
        longer the one of the picture AVANT; the settled picture NOM (its path), or None. The tab
        is marked at once, the page comes when the console has read it from its server."""
        chemin = os.path.join(self.captures, nom + ".png")
        _, _, largeur, hauteur, _ = affichage.geometrie(demo.fenetre)
        page = (215, 155, largeur - 215, hauteur - 155)

        def changee():
            affichage.capture(chemin, demo.fenetre)
            return pixels_differents(chemin, avant, zone=page) > 10000

        if not demo.jusqua_effet(lambda: demo.cliquer(position), changee):
            return None
        return self.capture(affichage, nom, demo.fenetre)

    def menu_contextuel(self, affichage, demo):
        menu = demo.ouvrir_fenetre(lambda: demo.cliquer(PREMIERE_LIGNE_UTILISATEURS, bouton=3))
        verifier(menu, "un clic droit sur la liste des utilisateurs n'ouvre aucun menu")
        self.capture(affichage, "menu-contextuel-utilisateurs")
        verifier(demo.fermer_fenetre(menu, "Escape"), "le menu contextuel ne se ferme pas par Échap")

    def page_deconnectee(self, affichage, demo):
        serveurs = demo.enfants("Simulateurs/ServeurDemo")
        verifier(serveurs, "pas de serveur de démonstration")
        for pid in serveurs:
            os.kill(pid, signal.SIGKILL)
        # The page changes once the console has seen the connection go.
        avant = affichage.capture(os.path.join(self.captures, "page-avant-deconnexion.png"), demo.fenetre)
        with open(avant, "rb") as f:
            image_avant = f.read()
        fin = time.monotonic() + DELAI
        while True:
            chemin = self.capture(affichage, "page-deconnectee", demo.fenetre)
            with open(chemin, "rb") as f:
                if f.read() != image_avant or time.monotonic() >= fin:
                    break
        if os.environ.get("VN_MAJ_REFERENCES") == "1":
            os.makedirs(os.path.dirname(REFERENCE_PAGE_DECONNECTEE), exist_ok=True)
            subprocess.run(["convert", chemin, REFERENCE_PAGE_DECONNECTEE], check=True)
            return
        verifier(os.path.exists(REFERENCE_PAGE_DECONNECTEE), f"référence absente {REFERENCE_PAGE_DECONNECTEE} (capture {chemin})")
        differents = pixels_differents(chemin, REFERENCE_PAGE_DECONNECTEE,
                                       os.path.join(self.captures, "page-deconnectee.differences.png"))
        # The last error names the server's port, which changes from one run to the next.
        verifier(differents <= 0.01 * 720 * 650, f"page déconnectée : {differents:.0f} pixels diffèrent (capture {chemin})")

    # ---- Two servers -----------------------------------------------------------------------------

    def deux_serveurs(self, affichage, dossier):
        demo = Demonstration(affichage, self.construction, dossier, os.path.join(dossier, "deux-serveurs"), "--deux-serveurs")
        try:
            demo.attendre_fenetre_principale()
            verifier(len(demo.enfants("Simulateurs/ServeurDemo")) == 2, "il n'y a pas deux serveurs de démonstration")
            # The console opens on the first server of its list. Each server, fresh, is logged in
            # through a first super-administrator of its own, whom its list of connected users
            # then shows.
            captures = []
            self.creer_premier_superadministrateur(demo, ONGLET_UTILISATEURS_AVEC_BARRE)
            captures.append(self.capture(affichage, "deux-serveurs-serveur-1", demo.fenetre))
            # A server chosen in the bar for the first time asks for its first super-administrator
            # at once.
            dialogue = demo.ouvrir_fenetre(lambda: demo.cliquer(SERVEUR_2))
            verifier(dialogue, "le second serveur, choisi dans la barre, ne demande pas son premier superadministrateur")
            self.creer_premier_superadministrateur(demo, dialogue=dialogue, nom=("Martin", "Paul", "admin2"))
            captures.append(self.capture(affichage, "deux-serveurs-serveur-2", demo.fenetre))
            verifier(self.changer_de_page(affichage, demo, GESTION_SERVEURS_DISTANTS, captures[-1], "deux-serveurs-serveurs-distants"),
                     "un clic sur la gestion des serveurs distants ne change pas de page")
            captures.append(self.capture(affichage, "deux-serveurs-serveurs-distants", demo.fenetre))
            # Each entry of the bar shows its own page (the bar itself left out): at this width the
            # users list shows the first letters of the console's user, Durand or Martin (about 100
            # pixels); the same page twice differs by none.
            for a, b in ((0, 1), (1, 2)):
                verifier(pixels_differents(captures[a], captures[b], zone=SANS_BARRE) > 40,
                         f"{os.path.basename(captures[b])} montre la même page que {os.path.basename(captures[a])}")
        finally:
            demo.terminer()

    # ---- Ctrl+C --------------------------------------------------------------------------------

    def ctrl_c(self, affichage, dossier, donnees):
        demo = Demonstration(affichage, self.construction, dossier, donnees)
        try:
            demo.attendre_fenetre_principale()
            processus = demo.enfants(".")
            os.killpg(demo.script.pid, signal.SIGINT)
            try:
                statut = demo.script.wait(timeout=30)
            except subprocess.TimeoutExpired:
                raise EchecEtape("Ctrl+C laisse le script bloqué")
            verifier(statut == 130, f"le script sort en {statut} après Ctrl+C")
            restants = [p for p in processus if os.path.exists(f"/proc/{p}")]
            verifier(not restants, f"processus restés après Ctrl+C : {restants}")
        finally:
            demo.terminer()

    def executer(self):
        with essais_x11.AffichageEssai(gestionnaire=True) as affichage, \
                tempfile.TemporaryDirectory(prefix="vn-bout-en-bout-") as dossier:
            donnees = os.path.join(dossier, "donnees-serveur")
            demo = Demonstration(affichage, self.construction, dossier, donnees)
            self.etape("démarrage et fenêtre principale", lambda: (demo.attendre_fenetre_principale(),
                                                                  self.capture(affichage, "fenetre-principale", demo.fenetre)))
            if demo.fenetre:
                self.etape("premier superadministrateur", lambda: self.creer_premier_superadministrateur(demo))
                self.etape("chaque menu s'ouvre et se ferme", lambda: self.menus(affichage, demo))
                self.etape("Fichier → Quitter", lambda: self.quitter(demo))
            demo.terminer()

            demo = Demonstration(affichage, self.construction, dossier, donnees)
            self.etape("second démarrage", demo.attendre_fenetre_principale)
            if demo.fenetre:
                self.etape("connexion avec le compte créé", lambda: self.se_connecter(demo))
                self.etape("fenêtre en 1200×800 puis à sa taille", lambda: self.redimensionner(affichage, demo))
                self.etape("menu contextuel de la liste des utilisateurs", lambda: self.menu_contextuel(affichage, demo))
                self.etape("page du serveur déconnecté", lambda: self.page_deconnectee(affichage, demo))
            demo.terminer()

            self.etape("deux serveurs dans la barre des serveurs", lambda: self.deux_serveurs(affichage, dossier))
            self.etape("Ctrl+C termine la console et le serveur", lambda: self.ctrl_c(affichage, dossier, donnees))
        for nom, etat, detail in self.resultats:
            print(f"{etat:8} {nom}" + (f" : {detail}" if detail else ""))
        print(f"captures dans {self.captures}")
        return 0 if all(etat == "réussie" for _, etat, _ in self.resultats) else 1


def main():
    if len(sys.argv) < 2:
        print(__doc__)
        return 2
    construction = os.path.abspath(sys.argv[1])
    programmes = [os.path.join(construction, p) for p in ("AdminServeur/adminserveur", "Simulateurs/ServeurDemo")]
    absents = [p for p in programmes if not os.access(p, os.X_OK)] + essais_x11.outils_absents(gestionnaire=True)
    if absents:
        print("absents (" + ", ".join(absents) + ") : essai ignoré")
        return essais_x11.CODE_IGNORE
    return BoutEnBout(construction).executer()


if __name__ == "__main__":
    sys.exit(main())
