#!/usr/bin/env python3
"""Makes the name map of the program's resource strings and their French "CHAINES" text.

Every VN_RESOURCESTRING(Nom, "texte" ...) of the product's sources is one resource string. Each
gets a 16-bit identifier, counting down from 65535 in the order of the names (so that an
identifier always has five digits), and the two outputs list them in that order:

- the name map: "#define NOM 65535" lines ended by CR LF (the reader steps exactly five digits and
  the line break past the space), then a string table, one line per name: a tab, the name, a
  comma, a tab, L and the text between double quotes, with \\r \\n \\t \\" \\\\ and \\xHHHH (one
  UTF-16 unit) escapes; the file is plain ASCII;
- the French translations (language 1036) in UTF-8: one <chaine numero="ID" cle="NOM">texte</chaine>
  line per name, the text with its XML entities.

A name declared twice with two texts, a declaration whose text is not made of literals (it
would be left out of the map), or more names than five-digit identifiers, stops the build: the
translation dictionary would refuse to start on such a map, or miss a text.

Usage: generer-carte-noms.py --racine SRC --carte OUT.drc --chaines OUT_1036 [--depend OUT.d]
"""
import argparse
import os
import re
import sys

DOSSIERS = ("Plateforme", "CommunProduits", "AdminServeur")
EXTENSIONS = (".h", ".cpp")
PREMIER_IDENTIFIANT = 65535
DERNIER_IDENTIFIANT = 10000

DECLARATION = re.compile(r'\bVN_RESOURCESTRING\(\s*([A-Za-z_][A-Za-z0-9_]*)\s*,\s*((?:"(?:[^"\\\n]|\\.)*"\s*)+)\)')
# Literals kept, comments dropped: an example in a comment declares nothing.
JETONS = re.compile(r'"(?:[^"\\\n]|\\.)*"|\'(?:[^\'\\\n]|\\.)*\'|//[^\n]*|/\*.*?\*/', re.S)
APPEL = re.compile(r'\bVN_RESOURCESTRING\(\s*([A-Za-z_][A-Za-z0-9_]*)\s*,')
LITTERAL = re.compile(r'"((?:[^"\\\n]|\\.)*)"')
ECHAPPEMENTS_SIMPLES = {"n": 0x0A, "t": 0x09, "r": 0x0D, "0": 0x00, "\\": 0x5C, '"': 0x22, "'": 0x27, "?": 0x3F,
                        "a": 0x07, "b": 0x08, "f": 0x0C, "v": 0x0B}


def decoder_litteral(corps):
    """The bytes of a C++ narrow string literal (UTF-8 source)."""
    octets = bytearray()
    i = 0
    source = corps.encode("utf-8")
    while i < len(source):
        c = source[i]
        if c != 0x5C:
            octets.append(c)
            i += 1
            continue
        e = chr(source[i + 1])
        if e == "x":
            j = i + 2
            while j < len(source) and chr(source[j]) in "0123456789abcdefABCDEF":
                j += 1
            octets.append(int(source[i + 2:j], 16) & 0xFF)
            i = j
        elif e in "01234567":
            j = i + 1
            while j < len(source) and j < i + 4 and chr(source[j]) in "01234567":
                j += 1
            octets.append(int(source[i + 1:j], 8) & 0xFF)
            i = j
        elif e in ("u", "U"):
            n = 4 if e == "u" else 8
            octets += chr(int(source[i + 2:i + 2 + n], 16)).encode("utf-8")
            i += 2 + n
        else:
            octets.append(ECHAPPEMENTS_SIMPLES[e])
            i += 2
    return octets.decode("utf-8")


def lire_declarations(racine):
    chaines = {}
    origines = {}
    fichiers = []
    for dossier in DOSSIERS:
        for base, _, noms in os.walk(os.path.join(racine, dossier)):
            for nom in sorted(noms):
                if nom.endswith(EXTENSIONS):
                    fichiers.append(os.path.join(base, nom))
    fautes = []
    for chemin in sorted(fichiers):
        with open(chemin, encoding="utf-8") as f:
            contenu = f.read()
        if "VN_RESOURCESTRING" not in contenu:
            continue
        contenu = JETONS.sub(lambda m: m.group(0) if m.group(0)[0] in "\"'" else " ", contenu)
        lues = {m.start() for m in DECLARATION.finditer(contenu)}
        for m in APPEL.finditer(contenu):
            debut_ligne = contenu.rfind("\n", 0, m.start()) + 1
            if m.start() not in lues and not contenu[debut_ligne:m.start()].lstrip().startswith("#"):
                fautes.append(f"{os.path.relpath(chemin, racine)}: {m.group(1)} : le texte n'est pas fait de littéraux")
        for m in DECLARATION.finditer(contenu):
            nom = m.group(1)
            texte = "".join(decoder_litteral(l) for l in LITTERAL.findall(m.group(2)))
            relatif = os.path.relpath(chemin, racine)
            if nom in chaines and chaines[nom] != texte:
                fautes.append(f"{relatif}: {nom} déjà déclarée avec un autre texte dans {origines[nom]}")
                continue
            chaines[nom] = texte
            origines.setdefault(nom, relatif)
    return chaines, fichiers, fautes


def echapper_table(texte):
    sortie = []
    for unite in utf16(texte):
        if unite == 0x0D:
            sortie.append("\\r")
        elif unite == 0x0A:
            sortie.append("\\n")
        elif unite == 0x09:
            sortie.append("\\t")
        elif unite == 0x22:
            sortie.append('\\"')
        elif unite == 0x5C:
            sortie.append("\\\\")
        elif 0x20 <= unite < 0x7F:
            sortie.append(chr(unite))
        else:
            sortie.append("\\x%04X" % unite)
    return "".join(sortie)


def utf16(texte):
    octets = texte.encode("utf-16-le", "surrogatepass")
    return [octets[i] | (octets[i + 1] << 8) for i in range(0, len(octets), 2)]


def echapper_xml(texte):
    """The XML escapes, and the white space and control characters at either end as character
    references: the reader trims the layout around a text before it decodes the references, so
    the text's own edges stay."""
    texte = texte.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;").replace('"', "&quot;")
    debut = len(texte) - len(texte.lstrip(BORDS))
    fin = len(texte.rstrip(BORDS)) if texte.strip(BORDS) else debut
    reference = lambda c: "&#%d;" % ord(c)
    return "".join(map(reference, texte[:debut])) + texte[debut:fin] + "".join(map(reference, texte[fin:]))


# What the reader counts as white space or control characters (bytes up to the space, and DEL).
BORDS = "".join(chr(c) for c in range(0x21)) + "\x7f"


def ecrire_si_change(chemin, octets):
    os.makedirs(os.path.dirname(os.path.abspath(chemin)), exist_ok=True)
    if os.path.exists(chemin):
        with open(chemin, "rb") as f:
            if f.read() == octets:
                return
    temporaire = chemin + ".tmp"
    with open(temporaire, "wb") as f:
        f.write(octets)
    os.replace(temporaire, chemin)


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--racine", required=True)
    p.add_argument("--carte", required=True)
    p.add_argument("--chaines", required=True)
    a = p.parse_args()

    chaines, _, fautes = lire_declarations(a.racine)
    noms = sorted(chaines)
    if len(noms) > PREMIER_IDENTIFIANT - DERNIER_IDENTIFIANT + 1:
        fautes.append(f"{len(noms)} chaînes de ressource : plus que d'identifiants à cinq chiffres")
    if fautes:
        for f in fautes:
            print(f, file=sys.stderr)
        return 1

    identifiants = {nom: PREMIER_IDENTIFIANT - i for i, nom in enumerate(noms)}
    carte = ["/* Resource strings of the program, made by the build. */"]
    carte += [f"#define {nom} {identifiants[nom]}" for nom in noms]
    carte += ["", "STRINGTABLE", "BEGIN"]
    carte += [f'\t{nom},\tL"{echapper_table(chaines[nom])}"' for nom in noms]
    carte += ["END", ""]
    texte_carte = "\r\n".join(carte)
    ecrire_si_change(a.carte, texte_carte.encode("ascii", "backslashreplace"))

    francais = [f'<chaine numero="{identifiants[nom]}" cle="{nom}">{echapper_xml(chaines[nom])}</chaine>' for nom in noms]
    ecrire_si_change(a.chaines, ("\n".join(francais) + "\n").encode("utf-8"))
    return 0


if __name__ == "__main__":
    sys.exit(main())
