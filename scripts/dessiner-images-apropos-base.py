#!/usr/bin/env python3
"""Draws the three product pictures of the "Informations sur la base" dialog (run once; the PNGs
are committed in Ressources/Images and named in its Index.txt, which this script completes).

  AProposBaseKlt    the timetable product: a week's grid with its coloured lessons
  AProposBaseBV     the school-life product: an open register with its rows of marks
  AProposBaseBVJnv  its Junvel edition: the same register, with the edition's orange badge

Each picture is 64 x 64 pixels at 96 DPI, layers of shapes over transparency, 4 x 4 samples a
pixel for smooth edges.
"""
import math
import os
import struct
import zlib

ICI = os.path.dirname(os.path.abspath(__file__))
IMAGES = os.path.join(ICI, '..', 'Ressources', 'Images')
COTE = 64
ECH = 4


def chunk(genre, donnees):
    return struct.pack('>I', len(donnees)) + genre + donnees + struct.pack('>I', zlib.crc32(genre + donnees) & 0xFFFFFFFF)


def png_rgba(largeur, hauteur, pixels):
    lignes = b''.join(b'\x00' + bytes(c for p in pixels[y * largeur:(y + 1) * largeur] for c in p) for y in range(hauteur))
    return (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', largeur, hauteur, 8, 6, 0, 0, 0)) +
            chunk(b'IDAT', zlib.compress(lignes, 9)) + chunk(b'IEND', b''))


def rect(x0, y0, x1, y1, r=0.0):
    def dedans(x, y):
        if not (x0 <= x <= x1 and y0 <= y <= y1):
            return False
        qx = max(x0 + r - x, 0, x - (x1 - r))
        qy = max(y0 + r - y, 0, y - (y1 - r))
        return math.hypot(qx, qy) <= r if r else True
    return dedans


def disque(cx, cy, r):
    return lambda x, y: math.hypot(x - cx, y - cy) <= r


def segment(ax, ay, bx, by, e):
    def dedans(x, y):
        dx, dy = bx - ax, by - ay
        t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)))
        return math.hypot(x - ax - t * dx, y - ay - t * dy) <= e / 2
    return dedans


def composer(couches):
    """The layers (shape, (r, g, b, a)) composed over transparency, each pixel sampled ECH x ECH times."""
    pixels = []
    for py in range(COTE):
        for px in range(COTE):
            r = g = b = a = 0.0
            for sy in range(ECH):
                for sx in range(ECH):
                    x, y = px + (sx + 0.5) / ECH, py + (sy + 0.5) / ECH
                    cr = cg = cb = ca = 0.0
                    for forme, (lr, lg, lb, la) in couches:
                        if forme(x, y):
                            al = la / 255.0
                            cr, cg, cb = lr * al + cr * (1 - al), lg * al + cg * (1 - al), lb * al + cb * (1 - al)
                            ca = al + ca * (1 - al)
                    # Colours premultiplied while summing.
                    r, g, b, a = r + cr, g + cg, b + cb, a + ca
            n = ECH * ECH
            if a == 0:
                pixels.append((0, 0, 0, 0))
            else:
                pixels.append((round(r / a), round(g / a), round(b / a), round(a * 255 / n)))
    return pixels


OMBRE = (40, 40, 40, 50)
BLANC = (255, 255, 255, 255)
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


def ecrire(nom, octets):
    with open(os.path.join(IMAGES, nom), 'wb') as f:
        f.write(octets)


def main():
    images = {'AProposBaseKlt': image_klt(), 'AProposBaseBV': image_registre(False), 'AProposBaseBVJnv': image_registre(True)}
    for nom, couches in images.items():
        ecrire(nom + '.png', png_rgba(COTE, COTE, composer(couches)))
    chemin = os.path.join(IMAGES, 'Index.txt')
    with open(chemin, encoding='utf-8') as f:
        lignes = f.read().splitlines()
    noms = {l.split('\t')[0] for l in lignes if l and not l.startswith('#')}
    lignes += ['%s\tPNG\t%s.png' % (nom, nom) for nom in images if nom not in noms]
    with open(chemin, 'w', encoding='utf-8', newline='\n') as f:
        f.write('\n'.join(lignes) + '\n')


if __name__ == '__main__':
    main()
