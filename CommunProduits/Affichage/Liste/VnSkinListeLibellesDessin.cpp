// The small title decorations of the grid: the sort triangles and the markers at a cell's bottom.
#include <cmath>

#include "CommunProduits/Affichage/Dessin/VnDraw6Etats.h"
#include "CommunProduits/Affichage/Liste/VnSkinListe.h"
