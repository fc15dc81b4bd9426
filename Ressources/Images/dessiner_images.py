#!/usr/bin/env python3
"""Draws the console's own pictures of the resource bundle (run once; the PNGs are committed).

Each picture is a list of layers (a shape and an RGBA colour) composed over transparency,
with 4 x 4 samples a pixel for smooth edges. Also writes the index of the bundle and the
palette and greyscale strips that the tests use.

The console's lock picture is a JPEG (the lock screen scales it): drawn here opaque and written
as a PPM beside the script, then encoded with libjpeg at quality 90 (cjpeg -quality 90 -optimize
EcranVerrouillage.ppm > EcranVerrouillage.jpg), the PPM removed. `dessiner_images.py verrouillage`
draws that picture alone, `dessiner_images.py choixcolonnes` the column chooser's pictures,
`dessiner_images.py aproposbase` the product pictures of the database information dialog,
`dessiner_images.py connexions` the exclusive-use marks of the connected-users list,
`dessiner_images.py onglets` the users page's tab strip, `dessiner_images.py assistance` the maker's
mark of the assistance window. The other page tabs, the entities' and the
product's pictures and the wait animations come from scripts/dessiner-icones.sh.
"""
import math
import os
import struct
import zlib

ICI = os.path.dirname(os.path.abspath(__file__))
DONNEES_TESTS = os.path.join(ICI, '..', '..', 'tests', 'CommunProduits', 'Affichage', 'Dessin', 'Donnees')
ECH = 4


def chunk(genre, donnees):
    return struct.pack('>I', len(donnees)) + genre + donnees + struct.pack('>I', zlib.crc32(genre + donnees) & 0xFFFFFFFF)


def png(largeur, hauteur, type_couleur, lignes, palette=None):
    brut = b''.join(b'\x00' + bytes(l) for l in lignes)
    res = b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', largeur, hauteur, 8, type_couleur, 0, 0, 0))
    if palette:
        res += chunk(b'PLTE', bytes(c for rgb in palette for c in rgb))
    return res + chunk(b'IDAT', zlib.compress(brut, 9)) + chunk(b'IEND', b'')


def segment(ax, ay, bx, by, e):
    def dedans(x, y):
        dx, dy = bx - ax, by - ay
        t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)))
        return math.hypot(x - ax - t * dx, y - ay - t * dy) <= e / 2
    return dedans


def disque(cx, cy, r):
    return lambda x, y: math.hypot(x - cx, y - cy) <= r


def anneau(cx, cy, r1, r2):
    return lambda x, y: r1 <= math.hypot(x - cx, y - cy) <= r2


def rect(x0, y0, x1, y1, r=0.0):
    def dedans(x, y):
        if not (x0 <= x <= x1 and y0 <= y <= y1):
            return False
        qx = max(x0 + r - x, 0, x - (x1 - r))
        qy = max(y0 + r - y, 0, y - (y1 - r))
        return math.hypot(qx, qy) <= r if r else True
    return dedans


def polygone(points):
    def dedans(x, y):
        c = False
        for i in range(len(points)):
            (x1, y1), (x2, y2) = points[i], points[i - 1]
            if (y1 > y) != (y2 > y) and x < (x2 - x1) * (y - y1) / (y2 - y1) + x1:
                c = not c
        return c
    return dedans


def rendre(largeur, hauteur, couches):
    lignes = []
    for py in range(hauteur):
        ligne = []
        for px in range(largeur):
            r = g = b = a = 0.0
            for forme, (cr, cg, cb, ca) in couches:
                n = sum(1 for i in range(ECH) for j in range(ECH)
                        if forme(px + (i + 0.5) / ECH, py + (j + 0.5) / ECH))
                if not n:
                    continue
                k = n / (ECH * ECH) * ca / 255
                r, g, b = r * (1 - k) + cr * k * 1, g * (1 - k) + cg * k, b * (1 - k) + cb * k
                a = a * (1 - k) + k
            if a > 0:
                # The layers were composed premultiplied; straight colour for the file.
                r, g, b = r / a, g / a, b / a
            ligne += [round(min(255, r)), round(min(255, g)), round(min(255, b)), round(a * 255)]
        lignes.append(ligne)
    return lignes


VERT, ROUGE, GRIS, BLEU, BLANC = (40, 150, 60, 255), (210, 40, 40, 255), (90, 90, 100, 255), (30, 110, 200, 255), (255, 255, 255, 255)


def fleche(s, vers_haut):
    m = s / 2
    pointe, base = (2.5, s - 2.5) if vers_haut else (s - 2.5, 2.5)
    mi = (pointe + base) / 2 + (-0.5 if vers_haut else 0.5)
    return [(polygone([(m, pointe), (s - 2.5, mi), (2.5, mi)]), BLEU), (rect(m - 1.6, min(mi, base), m + 1.6, max(mi, base)), BLEU)]


def page(s, l, h):
    x0, y0 = (s - l) / 2, (s - h) / 2
    return [(rect(x0, y0, x0 + l, y0 + h, 1), GRIS), (rect(x0 + 1.2, y0 + 1.2, x0 + l - 1.2, y0 + h - 1.2, 0.5), BLANC)] + [
        (rect(x0 + 3, y0 + 4 + 3 * i, x0 + l - 3, y0 + 5 + 3 * i), (150, 150, 160, 255)) for i in range(int((h - 6) // 3))]


IMAGES = {
    'CocheVerte': (16, [(segment(3, 8.5, 6.5, 12, 2.4), VERT), (segment(6.5, 12, 13, 4, 2.4), VERT)]),
    'CocheCroixRouge': (16, [(segment(4, 4, 12, 12, 2.4), ROUGE), (segment(12, 4, 4, 12, 2.4), ROUGE)]),
    'SystemeRechercher': (20, [(anneau(8, 8, 4.2, 6.2), GRIS), (segment(12.5, 12.5, 17.5, 17.5, 3), GRIS)]),
    'ConsoleFlecheHautPlanning': (16, fleche(16, True)),
    'ConsoleFlecheBasPlanning': (16, fleche(16, False)),
    'ImpPortrait': (32, page(32, 20, 28)),
    'ImpPaysage': (32, page(32, 28, 20)),
    'ImpParametres': (20, [(rect(5, 2, 15, 8, 0.5), GRIS), (rect(6.2, 3.2, 13.8, 8), BLANC), (rect(2, 7, 18, 14, 1.5), GRIS),
                           (rect(5, 12, 15, 18, 0.5), GRIS), (rect(6.2, 12, 13.8, 16.8), BLANC), (disque(15.5, 9.5, 0.9), VERT)]),
    # The state lamps of the managed servers: a dark rim, the lit body, a small highlight.
    'DiodeVerte': (16, [(disque(8, 8, 5.6), (20, 100, 35, 255)), (disque(8, 8, 4.4), VERT), (disque(6.5, 6.5, 1.6), (200, 240, 200, 255))]),
    'DiodeRouge': (16, [(disque(8, 8, 5.6), (130, 20, 20, 255)), (disque(8, 8, 4.4), ROUGE), (disque(6.5, 6.5, 1.6), (250, 200, 200, 255))]),
    'IconeBouclier': (16, [(polygone([(8, 1.5), (14, 3.5), (13.3, 9), (8, 14.8), (2.7, 9), (2, 3.5)]), BLEU),
                           (polygone([(8, 1.5), (14, 3.5), (13.3, 9), (8, 14.8)]), (240, 190, 40, 255))]),
}


def coche_avec_cadre(cote, marque, inactive):
    """A framed check box of the list cells: a grey frame, a white (or, inactive, pale grey) inside
    and the tick in the mark colour (None: empty)."""
    k = cote / 16
    cadre = (150, 150, 150, 255) if inactive else (112, 112, 112, 255)
    fond = (236, 236, 236, 255) if inactive else BLANC
    couches = [(rect(1.5 * k, 1.5 * k, 14.5 * k, 14.5 * k, 1.5 * k), cadre), (rect(2.7 * k, 2.7 * k, 13.3 * k, 13.3 * k, 0.8 * k), fond)]
    if marque:
        couches += [(segment(4.3 * k, 8.3 * k, 7 * k, 11 * k, 2 * k), marque), (segment(7 * k, 11 * k, 11.8 * k, 5 * k, 2 * k), marque)]
    return couches


VERT_PALE = (140, 190, 140, 255)
GRIS_COCHE = (128, 128, 128, 255)
GRIS_PALE = (175, 175, 175, 255)
for _nom, _marque, _inactive in (('CocheVerteAvecCadre', VERT, False), ('CocheGriseAvecCadre', GRIS_COCHE, False),
                                 ('CocheVideAvecCadre', None, False), ('CocheCocheeInactiveAvecCadre', VERT_PALE, True),
                                 ('CocheCocheeGriseInactiveAvecCadre', GRIS_PALE, True), ('CocheInactiveAvecCadre', None, True)):
    # The empty inactive box of normal size is named with a lower-case initial, as the list asks it.
    IMAGES[_nom[0].lower() + _nom[1:] if _nom == 'CocheInactiveAvecCadre' else _nom] = (16, coche_avec_cadre(16, _marque, _inactive))
    IMAGES[_nom + 'Petit'] = (12, coche_avec_cadre(12, _marque, _inactive))

# The six states of a button side by side: normal, disabled, clicked, down, hovered, down and hovered.
ETATS = [((60, 120, 200, 255), BLANC), ((190, 190, 190, 255), (235, 235, 235, 255)), ((20, 70, 140, 255), BLANC),
         ((30, 90, 170, 255), BLANC), ((100, 160, 235, 255), BLANC), ((50, 110, 190, 255), (255, 230, 120, 255))]


def bande(cote):
    couches = []
    for i, (fond, marque) in enumerate(ETATS):
        x = i * cote
        couches += [(rect(x + 1, 1, x + cote - 1, cote - 1, 3), fond), (disque(x + cote / 2, cote / 2, cote / 5), marque)]
    return rendre(6 * cote, cote, couches)


# The 42 mouse cursors of the toolkit (32 x 32): the pointer arrow with a sign at its lower right,
# a brush in the colour of its name, a hand; each with its hot spot, written to Curseurs.txt.
NOIR, JAUNE = (0, 0, 0, 255), (240, 200, 40, 255)
ORANGE, VIOLET, MAGENTA, BLEU_CLAIR = (240, 140, 30, 255), (130, 60, 180, 255), (210, 40, 180, 255), (110, 190, 240, 255)
FLECHE = [(1, 1), (1, 22), (6, 17), (10, 26), (13.5, 24.5), (9.5, 16), (16.5, 16)]


def pointeur():
    interieur = [(2.4, 4.2), (2.4, 18.8), (6.4, 14.8), (10.6, 23.6), (11.6, 23.1), (7.5, 14.6), (13.2, 14.6)]
    return [(polygone(FLECHE), NOIR), (polygone(interieur), BLANC)]


def pastille(fond):
    return [(disque(24, 24, 7.5), NOIR), (disque(24, 24, 6.5), fond)]


def petite_fleche(direction, cx=24, cy=24):
    d = {'bas': (0, 1), 'haut': (0, -1), 'droite': (1, 0), 'gauche': (-1, 0)}[direction]
    px, py = cx + 5 * d[0], cy + 5 * d[1]
    bx, by = cx - 5 * d[0], cy - 5 * d[1]
    nx, ny = -d[1], d[0]
    tete = polygone([(px, py), (cx + nx * 4.5, cy + ny * 4.5), (cx - nx * 4.5, cy - ny * 4.5)])
    return [(segment(bx, by, cx, cy, 2.4), NOIR), (tete, NOIR)]


def avec_poignee(*directions):
    couches = pointeur() + [(rect(16, 16, 31, 31, 2), BLANC)]
    for d in directions:
        couches += petite_fleche(d)
    return couches


def signe(*couches):
    return pointeur() + list(couches)


def pinceau(couleur):
    return [(segment(10, 22, 28, 4, 5.5), NOIR), (segment(10.5, 21.5, 27.5, 4.5, 3.5), (160, 110, 60, 255)),
            (polygone([(1, 31), (3, 22), (8, 19), (13, 24), (10, 29)]), NOIR),
            (polygone([(2.6, 29.4), (4.2, 22.8), (8, 20.6), (11.4, 24), (9.2, 27.8)]), couleur)]


def main_ouverte():
    couches = [(rect(7, 13, 25, 29, 5), NOIR), (rect(8.2, 14.2, 23.8, 27.8, 4), BLANC)]
    for i, h in enumerate((8, 4, 5, 9)):
        x = 8 + 4.4 * i
        couches += [(rect(x, h, x + 3.8, 17, 1.9), NOIR), (rect(x + 1, h + 1, x + 2.8, 17.5, 0.9), BLANC)]
    return couches


def interdit(fond, barre):
    return [(disque(16, 16, 13), NOIR), (disque(16, 16, 11.5), fond), barre]


CURSEURS = [
    ('CurseurDoubleClic', 1, 1, signe(*pastille(BLANC), (anneau(24, 24, 2, 3), NOIR), (anneau(24, 24, 4.5, 5.5), NOIR))),
    ('CurseurClicDroit', 1, 1, signe((rect(17, 14, 31, 31, 5), NOIR), (rect(18.2, 15.2, 29.8, 29.8, 4), BLANC),
                                     (rect(24.5, 15.2, 29.8, 22, 2), BLEU), (rect(17, 22, 31, 23), NOIR))),
    ('CurseurFlecheAvecPoigneeVersLeBas', 1, 1, avec_poignee('bas')),
    ('CurseurFlecheAvecPoigneeVersLeHaut', 1, 1, avec_poignee('haut')),
    ('CurseurFlecheAvecPoigneeDoubleVerticale', 1, 1, avec_poignee('haut', 'bas')),
    ('CurseurFlecheAvecPoigneeVersLaDroite', 1, 1, avec_poignee('droite')),
    ('CurseurFlecheAvecPoigneeVersLaGauche', 1, 1, avec_poignee('gauche')),
    ('CurseurFlecheAvecPoigneeDoubleHorizontale', 1, 1, avec_poignee('gauche', 'droite')),
    ('CurseurAbsence', 1, 1, signe(*pastille(ROUGE), (rect(20, 23, 28, 25), BLANC))),
    ('CurseurRetard', 1, 1, signe(*pastille(ORANGE), (segment(24, 24, 24, 19, 1.8), BLANC), (segment(24, 24, 27.5, 25.5, 1.8), BLANC))),
    ('CurseurEclusion', 1, 1, signe(*pastille(VIOLET), (rect(20, 20, 28, 28), BLANC), (rect(21.5, 21.5, 26.5, 26.5), VIOLET))),
    ('CurseurSensInterdit', 16, 16, interdit(ROUGE, (rect(8, 14, 24, 18), BLANC))),
    ('CurseurPinceau', 1, 30, pinceau(NOIR)),
    ('CurseurPinceauBleu', 1, 30, pinceau(BLEU)),
    ('CurseurPinceauMagenta', 1, 30, pinceau(MAGENTA)),
    ('CurseurPinceauViolet', 1, 30, pinceau(VIOLET)),
    ('CurseurPinceauBleuClair', 1, 30, pinceau(BLEU_CLAIR)),
    ('CurseurPinceauOrange', 1, 30, pinceau(ORANGE)),
    ('CurseurPinceauRouge', 1, 30, pinceau(ROUGE)),
    ('CurseurPinceauVert', 1, 30, pinceau(VERT)),
    ('CurseurCliclong', 1, 1, signe(*pastille(BLANC), (anneau(24, 24, 3.5, 5), BLEU), (disque(24, 24, 1.6), BLEU))),
    ('CurseurMainOuverte', 16, 16, main_ouverte()),
    ('CurseurCreationCours', 1, 1, signe(*pastille(VERT), (rect(20, 23, 28, 25), BLANC), (rect(23, 20, 25, 28), BLANC))),
    ('CurseurInfirmerie', 1, 1, signe(*pastille(BLANC), (rect(20, 22.5, 28, 25.5), ROUGE), (rect(22.5, 20, 25.5, 28), ROUGE))),
    ('CurseurClic', 1, 1, signe(*pastille(BLANC), (disque(24, 24, 2.5), BLEU), (anneau(24, 24, 4.2, 5.2), BLEU))),
    ('CurseurPinceauGris', 1, 30, pinceau(GRIS)),
    ('CurseurAssistantActive', 1, 1, signe(*pastille(JAUNE), (polygone([(24, 18.5), (25.6, 22.6), (29.5, 24), (25.6, 25.4), (24, 29.5),
                                                                         (22.4, 25.4), (18.5, 24), (22.4, 22.6)]), BLANC))),
    ('CurseurPeriodeCloturee', 1, 1, signe((rect(16, 15, 31, 31, 1), NOIR), (rect(17.2, 18.5, 29.8, 29.8), BLANC),
                                           (segment(19.5, 21, 27.5, 28, 1.6), ROUGE), (segment(27.5, 21, 19.5, 28, 1.6), ROUGE))),
    ('CurseurPinceauBlanc', 1, 30, pinceau(BLANC)),
    ('CurseurCtrl+Clic', 1, 1, signe((rect(15, 16, 31, 30, 2), NOIR), (rect(16.2, 17.2, 29.8, 28.8, 1.5), BLANC),
                                     (rect(18, 20, 28, 21.4), NOIR), (rect(18, 23, 26, 24.4), NOIR), (rect(18, 26, 28, 27.4), NOIR))),
    ('CurseurInclureDans', 1, 1, signe((rect(16, 16, 31, 31, 1), NOIR), (rect(17.2, 17.2, 29.8, 29.8), BLANC),
                                       *petite_fleche('bas', 23.5, 22))),
    ('CurseurDeplacerIci', 1, 1, signe(*pastille(BLANC), *petite_fleche('droite'))),
    ('CurseurCalcul2', 1, 1, signe((rect(17, 14, 30, 31, 1.5), NOIR), (rect(18.2, 15.2, 28.8, 20), BLEU_CLAIR),
                                   *[(rect(19 + 3.4 * i, 22 + 3.2 * j, 21.4 + 3.4 * i, 24.2 + 3.2 * j), BLANC)
                                     for i in range(3) for j in range(3)])),
    ('CurseurDevoirCloture', 1, 1, signe((rect(17, 14, 30, 31, 1), NOIR), (rect(18.2, 15.2, 28.8, 29.8), BLANC),
                                         (segment(20, 24, 23, 27, 1.8), VERT), (segment(23, 27, 27.5, 19.5, 1.8), VERT))),
    ('CurseurSilhouetteEleve', 1, 1, signe(*pastille(BLEU), (disque(24, 21.5, 2.6), BLANC),
                                           (rect(19.5, 25, 28.5, 30, 2.5), BLANC))),
    ('CurseurAppelVerrouille', 1, 1, signe((anneau(24, 20, 3, 4.5), NOIR), (rect(17.5, 21, 30.5, 31, 1.5), NOIR),
                                           (rect(18.7, 22.2, 29.3, 29.8, 1), JAUNE), (disque(24, 25.5, 1.5), NOIR))),
    ('CurseurSeuil', 1, 1, signe((rect(15, 27, 31, 29), NOIR), (rect(22, 16, 24, 27), NOIR),
                                 (polygone([(18.5, 19), (23, 14.5), (27.5, 19)]), NOIR))),
    ('CurseurActionImpossible', 16, 16, interdit(BLANC, (segment(7.5, 7.5, 24.5, 24.5, 3), ROUGE))),
    ('CurseurChangerGroupe', 1, 1, signe(*pastille(VERT), (disque(21.5, 22.5, 2), BLANC), (disque(26.5, 22.5, 2), BLANC),
                                         (rect(18.5, 25.5, 29.5, 28.5, 1.5), BLANC))),
    ('CurseurChangerListe', 1, 1, signe((rect(16, 16, 31, 31, 1), NOIR), (rect(17.2, 17.2, 29.8, 29.8), BLANC),
                                        *[(rect(19, 19.5 + 3.4 * i, 28, 21 + 3.4 * i), BLEU) for i in range(3)])),
    ('CurseurChangerOrdre', 1, 1, signe((rect(16, 14, 31, 31, 1), BLANC), *petite_fleche('haut', 20, 22),
                                        *petite_fleche('bas', 27, 23))),
    ('CurseurSuppression', 1, 1, signe(*pastille(ROUGE), (segment(21, 21, 27, 27, 2.2), BLANC), (segment(27, 21, 21, 27, 2.2), BLANC))),
]


# The lock screen: a padlock on a pale card, over a blue-grey ground.
def ecran_verrouillage():
    l, h = 360, 240
    fond = (214, 222, 232, 255)
    carte = (246, 248, 251, 255)
    bleu_fonce = (32, 72, 128, 255)
    return l, h, [
        (rect(0, 0, l, h), fond),
        (rect(60, 24, 300, 216, 18), (190, 200, 214, 255)),
        (rect(64, 28, 296, 212, 16), carte),
        (anneau(180, 102, 34, 46), GRIS),
        (rect(134, 102, 226, 124), carte),
        (rect(134, 96, 146, 124), GRIS),
        (rect(214, 96, 226, 124), GRIS),
        (rect(118, 112, 242, 192, 10), bleu_fonce),
        (rect(122, 116, 238, 188, 8), BLEU),
        (disque(180, 142, 10), bleu_fonce),
        (polygone([(174, 146), (186, 146), (190, 174), (170, 174)]), bleu_fonce),
    ]


# The column chooser's pictures: the cumulable mark (Sigma, and its inactive grey), the colour
# palette of colour columns, and the level strips of the cumul levels 1 to 9 and of the tenth
# level ("CumulSans"), six states side by side like the button strip.
SIGMA = [(4, 3), (12, 3), (12, 5.5), (10.6, 5.5), (10.6, 4.6), (6.8, 4.6), (9.6, 8), (6.8, 11.4), (10.6, 11.4),
         (10.6, 10.5), (12, 10.5), (12, 13), (4, 13), (4, 12), (7.6, 8), (4, 4)]
SEGMENTS_CHIFFRE = {'a': (0, 0, 1, 0), 'b': (1, 0, 1, 1), 'c': (1, 1, 1, 2), 'd': (0, 2, 1, 2), 'e': (0, 1, 0, 2),
                    'f': (0, 0, 0, 1), 'g': (0, 1, 1, 1)}
CHIFFRES = {1: 'bc', 2: 'abged', 3: 'abgcd', 4: 'fgbc', 5: 'afgcd', 6: 'afgedc', 7: 'abc', 8: 'abcdefg', 9: 'abcdfg'}
PICTOS_CHOIX_COLONNES = {
    'Sigma': (16, [(polygone(SIGMA), (30, 90, 170, 255))]),
    'SigmaInactif': (16, [(polygone(SIGMA), (175, 175, 175, 255))]),
    'PaletteDesCouleurs': (16, [(rect(1.5, 1.5, 14.5, 14.5, 1.5), GRIS), (rect(2.5, 2.5, 7.8, 7.8), ROUGE),
                                (rect(8.2, 2.5, 13.5, 7.8), VERT), (rect(2.5, 8.2, 7.8, 13.5), BLEU),
                                (rect(8.2, 8.2, 13.5, 13.5), (240, 200, 40, 255))]),
}


def bande_niveau(chiffre, cote=16):
    """Six states of a cumul-level badge: a rounded square in the state's colour and the level's
    digit in segments (no digit: the dash of the level without its own picture)."""
    couches = []
    for i, (fond, marque) in enumerate(ETATS):
        x = i * cote
        couches.append((rect(x + 1, 1, x + cote - 1, cote - 1, 3), fond))
        if chiffre is None:
            couches.append((segment(x + 4.5, cote / 2, x + cote - 4.5, cote / 2, 2), marque))
            continue
        for s in CHIFFRES[chiffre]:
            x0, y0, x1, y1 = SEGMENTS_CHIFFRE[s]
            couches.append((segment(x + 5.5 + 5 * x0, 3.5 + 4.5 * y0, x + 5.5 + 5 * x1, 3.5 + 4.5 * y1, 1.8), marque))
    return rendre(6 * cote, cote, couches)


def ecrire_choix_colonnes():
    noms = []
    for nom, (cote, couches) in PICTOS_CHOIX_COLONNES.items():
        ecrire(os.path.join(ICI, nom + '.png'), png(cote, cote, 6, rendre(cote, cote, couches)))
        noms.append(nom)
    for chiffre in list(range(1, 10)) + [None]:
        nom = 'DeployerPourListe%d' % chiffre if chiffre else 'CumulSans'
        ecrire(os.path.join(ICI, nom + '.png'), png(96, 16, 6, bande_niveau(chiffre)))
        noms.append(nom)
    return ['%s\tPNG\t%s.png' % (nom, nom) for nom in noms]


# The three product pictures of the dialog "Informations sur la base" (64 x 64).
OMBRE = (40, 40, 40, 50)
TRAIT = (200, 206, 214, 255)


def image_klt():
    # A sheet with a title band and a grid of 5 days x 4 slots, some slots holding lessons.
    c = [(rect(7, 9, 59, 59, 5), OMBRE), (rect(5, 7, 57, 57, 5), BLANC), (rect(5, 7, 57, 19, 5), (46, 139, 87, 255)),
         (rect(5, 14, 57, 19), (46, 139, 87, 255))]
    for i in range(2):
        c.append((rect(15 + i * 30, 3, 19 + i * 30, 12, 2), (70, 70, 70, 255)))
    x0, y0, lc, hc = 9, 22, 9.4, 8.2
    for j in range(5):
        for i in range(4):
            c.append((rect(x0 + j * lc, y0 + i * hc, x0 + j * lc + lc - 1.6, y0 + i * hc + hc - 1.6, 1), (232, 236, 240, 255)))
    cours = {(0, 0): (66, 133, 244), (1, 1): (244, 160, 0), (2, 0): (219, 68, 55), (3, 2): (66, 133, 244), (4, 1): (15, 157, 88),
             (1, 3): (171, 71, 188), (2, 2): (244, 160, 0), (0, 3): (15, 157, 88)}
    for (j, i), (r, g, b) in cours.items():
        c.append((rect(x0 + j * lc, y0 + i * hc, x0 + j * lc + lc - 1.6, y0 + i * hc + hc - 1.6, 1), (r, g, b, 255)))
    return c


def image_registre(bandeau):
    # An open register: two pages with rows, a column of marks, and a bookmark; the edition's
    # badge (an orange disc with a check) over the lower right corner.
    bleu = (31, 94, 168, 255)
    c = [(rect(6, 12, 60, 58, 4), OMBRE), (rect(4, 10, 58, 56, 4), bleu), (rect(7, 12, 30, 53, 2), BLANC),
         (rect(32, 12, 55, 53, 2), BLANC)]
    for i in range(6):
        y = 18 + i * 5.6
        c.append((segment(10, y, 27, y, 1.4), TRAIT))
        c.append((segment(35, y, 44, y, 1.4), TRAIT))
        c.append((rect(47, y - 1.8, 52, y + 1.8, 1), ((15, 157, 88, 255) if i % 3 != 1 else (219, 68, 55, 255))))
    c.append((rect(20, 6, 25, 22), (244, 160, 0, 255)))
    if bandeau:
        orange = (236, 112, 20, 255)
        c.append((disque(50, 50, 11), (255, 255, 255, 255)))
        c.append((disque(50, 50, 9.5), orange))
        c.append((segment(45.5, 50.5, 49, 54, 2.6), BLANC))
        c.append((segment(49, 54, 55, 46, 2.6), BLANC))
    return c


def ecrire_apropos_base():
    images = {'AProposBaseKlt': image_klt(), 'AProposBaseBV': image_registre(False), 'AProposBaseBVJnv': image_registre(True)}
    for nom, couches in images.items():
        ecrire(os.path.join(ICI, nom + '.png'), png(64, 64, 6, rendre(64, 64, couches)))
    return ['%s\tPNG\t%s.png' % (nom, nom) for nom in images]


def completer_index(lignes_ecrites):
    """The index with these lines added at its end where their name is missing."""
    chemin_index = os.path.join(ICI, 'Index.txt')
    with open(chemin_index) as f:
        lignes = f.read().splitlines()
    noms = {l.split('\t')[0] for l in lignes if l and not l.startswith('#')}
    lignes += [l for l in lignes_ecrites if l.split('\t')[0] not in noms]
    ecrire(chemin_index, ('\n'.join(lignes) + '\n').encode())


# The exclusive-use marks of the connected-users list: a closed padlock for the client that
# holds the mode, a barred circle for the connection whose state forbids it.
PICTOS_CONNEXIONS = {
    'ConnexionModeExclusif': (16, [(anneau(8, 6.5, 2.6, 4.1), (150, 95, 20, 255)), (rect(3, 7, 13, 14.5, 1.2), (150, 95, 20, 255)),
                                   (rect(4.2, 8.2, 11.8, 13.3, 0.6), (240, 175, 45, 255)), (disque(8, 10.5, 1.2), (120, 70, 10, 255))]),
    'ConnexionModeExclusifVerrouille': (16, [(anneau(8, 8, 4.6, 6.6), ROUGE), (segment(4.2, 11.8, 11.8, 4.2, 2), ROUGE)]),
}


def ecrire_connexions():
    noms = []
    for nom, (cote, couches) in PICTOS_CONNEXIONS.items():
        ecrire(os.path.join(ICI, nom + '.png'), png(cote, cote, 6, rendre(cote, cote, couches)))
        noms.append(nom)
    return ['%s\tPNG\t%s.png' % (nom, nom) for nom in noms]


# The levels of the journal list's events, and the journal frame's button that sends the
# journal to the support service (a page and an arrow leaving it).
JAUNE, BRUN = (240, 185, 30, 255), (90, 60, 10, 255)
PICTOS_JOURNAL = {
    'EvenementInformation': (16, [(disque(8, 8, 6.8), BLEU), (disque(8, 4.6, 1.2), BLANC), (rect(7, 6.6, 9, 12.4, 0.4), BLANC)]),
    'EvenementAvertissement': (16, [(polygone([(8, 1.2), (15.2, 14.4), (0.8, 14.4)]), BRUN),
                                    (polygone([(8, 2.9), (13.7, 13.4), (2.3, 13.4)]), JAUNE),
                                    (rect(7.1, 5.6, 8.9, 10.2, 0.4), BRUN), (disque(8, 11.8, 1), BRUN)]),
    'EvenementErreur': (16, [(disque(8, 8, 6.8), ROUGE), (segment(5.4, 5.4, 10.6, 10.6, 1.8), BLANC),
                             (segment(10.6, 5.4, 5.4, 10.6, 1.8), BLANC)]),
    'EnvoyerJournalSav': (16, [(rect(1.5, 1, 11.5, 15, 1), GRIS), (rect(2.7, 2.2, 10.3, 13.8, 0.5), BLANC)] +
                          [(rect(4, 4 + 2.5 * i, 9, 5 + 2.5 * i), (150, 150, 160, 255)) for i in range(4)] +
                          [(segment(8, 10, 13, 10, 1.8), VERT), (polygone([(15.5, 10), (12, 6.8), (12, 13.2)]), VERT)]),
}


def ecrire_journal():
    noms = []
    for nom, (cote, couches) in PICTOS_JOURNAL.items():
        ecrire(os.path.join(ICI, nom + '.png'), png(cote, cote, 6, rendre(cote, cote, couches)))
        noms.append(nom)
    return ['%s\tPNG\t%s.png' % (nom, nom) for nom in noms]


# The page-tab strips of the main window: three states side by side (normal, disabled, and
# selected, drawn white over the tab's dark background).
ETATS_ONGLET = [(30, 110, 200, 255), (170, 170, 175, 255), BLANC]


def onglet_utilisateurs(x, couleur):
    """Two people side by side, the front one larger."""
    return [(disque(x + 21, 10, 4.2), couleur), (rect(x + 14.5, 16, x + 27.5, 27, 5), couleur),
            (disque(x + 12, 12, 5.2), couleur), (rect(x + 3.5, 19, x + 20.5, 30, 6), couleur)]


PICTOS_ONGLETS = {'ConsoleUtilisateurConnecte': onglet_utilisateurs}


def ecrire_onglets(cote=32):
    noms = []
    for nom, dessin in PICTOS_ONGLETS.items():
        couches = [c for i, couleur in enumerate(ETATS_ONGLET) for c in dessin(i * cote, couleur)]
        ecrire(os.path.join(ICI, nom + '.png'), png(3 * cote, cote, 6, rendre(3 * cote, cote, couches)))
        noms.append(nom)
    return ['%s\tPNG\t%s.png' % (nom, nom) for nom in noms]


# The maker's mark in the assistance window's footer (over its dark grey): a white capsule holding
# a blue V, beside three white strokes of decreasing length.
def logo_assistance():
    l, h = 96, 28
    couches = [(rect(1, 2, 27, 26, 7), BLANC),
               (polygone([(6, 7), (10.5, 7), (14, 17), (17.5, 7), (22, 7), (16, 22), (12, 22)]), BLEU)]
    for i, longueur in enumerate((62, 50, 38)):
        couches.append((rect(33, 6 + 6.5 * i, 33 + longueur, 9.5 + 6.5 * i, 1.7), BLANC))
    return l, h, couches


def ecrire_assistance():
    l, h, couches = logo_assistance()
    ecrire(os.path.join(ICI, 'AssistanceLogoVarne.png'), png(l, h, 6, rendre(l, h, couches)))
    return ['AssistanceLogoVarne\tPNG\tAssistanceLogoVarne.png']


def ecrire_verrouillage():
    l, h, couches = ecran_verrouillage()
    lignes = rendre(l, h, couches)
    ppm = b'P6 %d %d 255\n' % (l, h) + bytes(c for ligne in lignes for i, c in enumerate(ligne) if i % 4 != 3)
    ecrire(os.path.join(ICI, 'EcranVerrouillage.ppm'), ppm)


def ecrire(chemin, donnees):
    with open(chemin + '.tmp', 'wb') as f:
        f.write(donnees)
    os.replace(chemin + '.tmp', chemin)


def main():
    index = ['# Pictures of the resource bundle: name, kind (PNG, JPEG, BITMAP), file.']
    for nom, (cote, couches) in IMAGES.items():
        ecrire(os.path.join(ICI, nom + '.png'), png(cote, cote, 6, rendre(cote, cote, couches)))
        index.append('%s\tPNG\t%s.png' % (nom, nom))
    ecrire(os.path.join(ICI, 'BandeEtatsBouton.png'), png(96, 16, 6, bande(16)))
    index.append('BandeEtatsBouton\tPNG\tBandeEtatsBouton.png')
    index.append('FondBoutonBitmap\tBITMAP\tBandeEtatsBouton.png')
    ecrire_verrouillage()
    index.append('EcranVerrouillage\tJPEG\tEcranVerrouillage.jpg')
    points_chauds = ['# Mouse cursors of the bundle: name, hot spot x, hot spot y (32 x 32 pictures).']
    for nom, x, y, couches in CURSEURS:
        ecrire(os.path.join(ICI, nom + '.png'), png(32, 32, 6, rendre(32, 32, couches)))
        index.append('%s\tPNG\t%s.png' % (nom, nom))
        points_chauds.append('%s\t%d\t%d' % (nom, x, y))
    index += ecrire_choix_colonnes()
    index += ecrire_connexions()
    index += ecrire_onglets()
    index += ecrire_apropos_base()
    index += ecrire_journal()
    index += ecrire_assistance()
    # Pictures drawn by other tools (the about dialog's) keep their lines, after these.
    chemin_index = os.path.join(ICI, 'Index.txt')
    if os.path.exists(chemin_index):
        with open(chemin_index) as f:
            noms = {l.split('\t')[0] for l in index if not l.startswith('#')}
            index += [l for l in f.read().splitlines() if l and not l.startswith('#') and l.split('\t')[0] not in noms]
    ecrire(chemin_index, ('\n'.join(index) + '\n').encode())
    ecrire(os.path.join(ICI, 'Curseurs.txt'), ('\n'.join(points_chauds) + '\n').encode())

    os.makedirs(DONNEES_TESTS, exist_ok=True)
    palette = [rgb[:3] for rgb, _ in ETATS]
    lignes = [[(x // 16) for x in range(96)] for _ in range(16)]
    ecrire(os.path.join(DONNEES_TESTS, 'BandePalette.png'), png(96, 16, 3, lignes, palette))
    ecrire(os.path.join(DONNEES_TESTS, 'BandeGris.png'), png(96, 16, 0, [[(x // 16) * 40 for x in range(96)] for _ in range(16)]))


if __name__ == '__main__':
    import sys
    if sys.argv[1:] == ['verrouillage']:
        ecrire_verrouillage()
    elif sys.argv[1:] == ['connexions']:
        completer_index(ecrire_connexions())
    elif sys.argv[1:] == ['onglets']:
        completer_index(ecrire_onglets())
    elif sys.argv[1:] == ['choixcolonnes']:
        # Only the column chooser's pictures, their lines added at the end of the index.
        completer_index(ecrire_choix_colonnes())
    elif sys.argv[1:] == ['journal']:
        completer_index(ecrire_journal())
    elif sys.argv[1:] == ['aproposbase']:
        completer_index(ecrire_apropos_base())
    elif sys.argv[1:] == ['assistance']:
        completer_index(ecrire_assistance())
    else:
        main()
