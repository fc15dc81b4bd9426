#!/usr/bin/env python3
"""The architecture map and the folder READMEs against the tree.

docs/ARCHITECTURE.md names every folder of the layer table (the vn_ajouter_bibliotheque lines of
the root CMakeLists.txt, with the programs' and the peers' folders) with its README.md and draws
every library of the table in its layer drawing (its first code block), each of those READMEs
exists, and every path of the tree that the map, the root README and the folder
READMEs name exists. A path is a backquoted name or a link target that starts with a top folder of
the checkout; a module named without its extension counts when its header or source exists.
Run with no argument from anywhere: the root is two folders above this file.
"""
import glob
import os
import re
import unittest

RACINE = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
CARTE = "docs/ARCHITECTURE.md"
# Names that look like paths but stand for a pattern or a place outside the checkout.
MARQUES_GABARIT = ("<", ">", "…", "...", "$", "{", "}", "%", "://", "build/")
# The placeholder names of the text ("bench/X.cpp becomes bench_X").
COMPOSANTS_GABARIT = ("X", "X.cpp", "Y.cpp")
EXTENSIONS_MODULE = (".h", ".cpp", ".services", ".py", ".sh", ".cmake")
BIBLIOTHEQUE = re.compile(r"^\s*vn_ajouter_bibliotheque\((\S+)\s+([^\s)]+)")
CODE = re.compile(r"`([^`\n]+)`")
LIEN = re.compile(r"\]\(([^)\s]+)\)")


def couches(racine):
    """The (library, folder) pairs of the layer table, in its order, with those of the programs and
    the peers."""
    paires = []
    chemins = [os.path.join(racine, "CMakeLists.txt")]
    chemins += sorted(glob.glob(os.path.join(racine, "*", "CMakeLists.txt")))
    chemins += sorted(glob.glob(os.path.join(racine, "*", "*", "CMakeLists.txt")))
    for chemin in chemins:
        if os.sep + "tests" + os.sep in chemin or os.sep + "bench" + os.sep in chemin:
            continue
        with open(chemin, encoding="utf-8") as f:
            for ligne in f:
                m = BIBLIOTHEQUE.match(ligne)
                if m and not m.group(2).startswith("${") and (m.group(1), m.group(2)) not in paires:
                    paires.append((m.group(1), m.group(2)))
    return paires


def dossiers_couches(racine):
    return [dossier for _, dossier in couches(racine)]


def dessin(carte):
    """The first fenced block of the map: the layer drawing."""
    m = re.search(r"^```[^\n]*\n(.*?)^```", carte, re.M | re.S)
    return m.group(1) if m else ""


def dossiers_premiers(racine):
    return {n for n in os.listdir(racine) if os.path.isdir(os.path.join(racine, n)) and n not in ("build",)}


def chemins_nommes(texte, premiers):
    """Each (line number, path) the text names: backquoted names and link targets whose first
    folder is a top folder of the checkout."""
    for numero, ligne in enumerate(texte.split("\n"), 1):
        candidats = CODE.findall(ligne) + LIEN.findall(ligne)
        for c in candidats:
            c = c.strip().split(" ")[0].split("(")[0].split("#")[0].rstrip(".,;:")
            if "/" not in c or any(m in c for m in MARQUES_GABARIT):
                continue
            if any(p in COMPOSANTS_GABARIT for p in c.split("/")):
                continue
            if c.split("/", 1)[0] not in premiers:
                continue
            yield numero, c


def existe(racine, chemin):
    complet = os.path.join(racine, chemin)
    if "*" in chemin:
        return bool(glob.glob(complet))
    if os.path.exists(complet):
        return True
    return any(os.path.exists(complet + e) for e in EXTENSIONS_MODULE)


def liens_relatifs(texte):
    """The relative link targets of a README ([text](../Liste/README.md))."""
    for numero, ligne in enumerate(texte.split("\n"), 1):
        for cible in LIEN.findall(ligne):
            cible = cible.split("#")[0]
            if cible and not re.match(r"^[a-z]+:", cible):
                yield numero, cible


def fautes_document(racine, document, premiers):
    fautes = []
    with open(os.path.join(racine, document), encoding="utf-8") as f:
        texte = f.read()
    for numero, chemin in chemins_nommes(texte, premiers):
        if not existe(racine, chemin):
            fautes.append(f"{document}:{numero}: {chemin} does not exist")
    dossier = os.path.dirname(document)
    for numero, cible in liens_relatifs(texte):
        if cible.split("/", 1)[0] in premiers and not cible.startswith("."):
            continue  # checked above as a path from the root
        if not os.path.exists(os.path.normpath(os.path.join(racine, dossier, cible))):
            fautes.append(f"{document}:{numero}: the link {cible} leads nowhere")
    return fautes


def fautes_carte(racine):
    fautes = []
    premiers = dossiers_premiers(racine)
    with open(os.path.join(racine, CARTE), encoding="utf-8") as f:
        carte = f.read()
    nommes = {c for _, c in chemins_nommes(carte, premiers)}
    noms_dessin = set(re.findall(r"\bvn_[a-z_]+", dessin(carte)))
    for bibliotheque, dossier in couches(racine):
        if bibliotheque not in noms_dessin:
            fautes.append(f"{CARTE}: the layer drawing does not show {bibliotheque} ({dossier})")
    readmes = []
    for dossier in dossiers_couches(racine):
        readme = f"{dossier}/README.md"
        if not os.path.exists(os.path.join(racine, readme)):
            fautes.append(f"{dossier}: the folder of the layer table has no README.md")
        if readme not in nommes:
            fautes.append(f"{CARTE}: the layer table's folder {dossier} is not named with its {readme}")
        readmes.append(readme)
    # Every README the map names is read too (the Plateforme subfolders, tests/, bench/, fuzz/).
    for c in sorted(nommes):
        if c.endswith("README.md") and c not in readmes and os.path.exists(os.path.join(racine, c)):
            readmes.append(c)
    for document in [CARTE, "README.md"] + readmes:
        if os.path.exists(os.path.join(racine, document)):
            fautes += fautes_document(racine, document, premiers)
    return fautes


class TestCarteArchitecture(unittest.TestCase):
    def test_la_carte_et_les_readme_de_l_arbre(self):
        fautes = fautes_carte(RACINE)
        self.assertEqual(fautes, [], "\n" + "\n".join(fautes))


class TestVerificateurSurUnPetitArbre(unittest.TestCase):
    """The checker itself, on a tree of its own: a missing README, a folder the map forgets, a
    path that does not exist and a dead relative link are each named; patterns are not paths."""

    def setUp(self):
        import tempfile
        self.racine = tempfile.mkdtemp()
        self.addCleanup(__import__("shutil").rmtree, self.racine)

    def ecrire(self, chemin, texte=""):
        complet = os.path.join(self.racine, chemin)
        os.makedirs(os.path.dirname(complet), exist_ok=True)
        with open(complet, "w", encoding="utf-8") as f:
            f.write(texte)

    def preparer(self, carte, readme_b="# B\n"):
        self.ecrire("CMakeLists.txt", "vn_ajouter_bibliotheque(vn_a A)\nvn_ajouter_bibliotheque(vn_b A/B SEUL DEPEND vn_a)\n")
        self.ecrire("A/Module.h")
        self.ecrire("A/README.md", "# A\n\nSee [B](B/README.md) and `A/Module`.\n")
        if readme_b is not None:
            self.ecrire("A/B/README.md", readme_b)
        self.ecrire("README.md", "# Root\n")
        self.ecrire("docs/ARCHITECTURE.md", carte)

    def test_cas(self):
        dessin = "```\nvn_b ─▶ vn_a\n```\n"
        cas = [
            ("everything in order", dessin + "`A/README.md` `A/B/README.md` `build/asan/x` `tests/<folder>/x`", "# B\n", []),
            ("a library the drawing forgets", "```\nvn_b\n```\n`A/README.md` `A/B/README.md` `vn_a`", "# B\n",
             ["docs/ARCHITECTURE.md: the layer drawing does not show vn_a (A)"]),
            ("a folder the map forgets", dessin + "`A/README.md`", "# B\n",
             ["docs/ARCHITECTURE.md: the layer table's folder A/B is not named with its A/B/README.md"]),
            ("a README missing", dessin + "`A/README.md` `A/B/README.md`", None,
             ["A/B: the folder of the layer table has no README.md",
              "docs/ARCHITECTURE.md:4: A/B/README.md does not exist",
              "A/README.md:3: the link B/README.md leads nowhere"]),
            ("a path of the map gone", dessin + "`A/README.md` `A/B/README.md` `A/Ancien.cpp`", "# B\n",
             ["docs/ARCHITECTURE.md:4: A/Ancien.cpp does not exist"]),
            ("a folder README's dead link", dessin + "`A/README.md` `A/B/README.md`", "# B\n\n[up](../Parti.md)\n",
             ["A/B/README.md:3: the link ../Parti.md leads nowhere"]),
        ]
        for nom, carte, readme_b, attendu in cas:
            with self.subTest(nom):
                self.preparer(carte, readme_b)
                if readme_b is None and os.path.exists(os.path.join(self.racine, "A/B/README.md")):
                    os.remove(os.path.join(self.racine, "A/B/README.md"))
                self.assertEqual(fautes_carte(self.racine), attendu)


if __name__ == "__main__":
    unittest.main()
