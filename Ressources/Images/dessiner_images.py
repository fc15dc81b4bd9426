#!/usr/bin/env python3
"""Draws the console's own pictures of the resource bundle (run once; the PNGs are committed).

Each picture is a list of layers (a shape and an RGBA colour) composed over transparency,
with 4 x 4 samples a pixel for smooth edges. Also writes the index of the bundle and the
palette and greyscale strips that the tests use.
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
    'ConsoleListeServeur': (24, [item for i in range(3) for item in (
        (rect(3, 3 + 6.5 * i, 21, 8.5 + 6.5 * i, 1.2), GRIS), (disque(6.5, 5.75 + 6.5 * i, 1.1), VERT),
        (rect(10, 5.2 + 6.5 * i, 18, 6.3 + 6.5 * i), BLANC))]),
    'ConsoleFlecheHautPlanning': (16, fleche(16, True)),
    'ConsoleFlecheBasPlanning': (16, fleche(16, False)),
    'ImpPortrait': (32, page(32, 20, 28)),
    'ImpPaysage': (32, page(32, 28, 20)),
    'ImpParametres': (20, [(rect(5, 2, 15, 8, 0.5), GRIS), (rect(6.2, 3.2, 13.8, 8), BLANC), (rect(2, 7, 18, 14, 1.5), GRIS),
                           (rect(5, 12, 15, 18, 0.5), GRIS), (rect(6.2, 12, 13.8, 16.8), BLANC), (disque(15.5, 9.5, 0.9), VERT)]),
    'IconeBouclier': (16, [(polygone([(8, 1.5), (14, 3.5), (13.3, 9), (8, 14.8), (2.7, 9), (2, 3.5)]), BLEU),
                           (polygone([(8, 1.5), (14, 3.5), (13.3, 9), (8, 14.8)]), (240, 190, 40, 255))]),
}

# The six states of a button side by side: normal, disabled, clicked, down, hovered, down and hovered.
ETATS = [((60, 120, 200, 255), BLANC), ((190, 190, 190, 255), (235, 235, 235, 255)), ((20, 70, 140, 255), BLANC),
         ((30, 90, 170, 255), BLANC), ((100, 160, 235, 255), BLANC), ((50, 110, 190, 255), (255, 230, 120, 255))]


def bande(cote):
    couches = []
    for i, (fond, marque) in enumerate(ETATS):
        x = i * cote
        couches += [(rect(x + 1, 1, x + cote - 1, cote - 1, 3), fond), (disque(x + cote / 2, cote / 2, cote / 5), marque)]
    return rendre(6 * cote, cote, couches)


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
    ecrire(os.path.join(ICI, 'Index.txt'), ('\n'.join(index) + '\n').encode())

    os.makedirs(DONNEES_TESTS, exist_ok=True)
    palette = [rgb[:3] for rgb, _ in ETATS]
    lignes = [[(x // 16) for x in range(96)] for _ in range(16)]
    ecrire(os.path.join(DONNEES_TESTS, 'BandePalette.png'), png(96, 16, 3, lignes, palette))
    ecrire(os.path.join(DONNEES_TESTS, 'BandeGris.png'), png(96, 16, 0, [[(x // 16) * 40 for x in range(96)] for _ in range(16)]))


if __name__ == '__main__':
    main()
