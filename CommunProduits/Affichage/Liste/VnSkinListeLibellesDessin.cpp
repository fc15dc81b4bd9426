// The small title decorations of the grid: the sort triangles and the markers at a cell's bottom.
#include <cmath>

#include "CommunProduits/Affichage/Dessin/VnDraw6Etats.h"
#include "CommunProduits/Affichage/Liste/VnSkinListe.h"

int32_t TVarneListe::TailleMarqueur(const TRect& ARect, int32_t& ATop)
{
  // Three quarters of the digit's height, odd so that a triangle has a middle column.
  int32_t LTaille = static_cast<int32_t>(std::lround(GetCanvas().TextHeight("0") * 3.0 / 4.0));
  if (LTaille % 2 == 0)
    ++LTaille;
  ATop = ARect.Bottom - LTaille * 3 / 4 + 1;
  return LTaille;
}

void TVarneListe::DessinerFlecheTri(const TRect& ARect, int32_t ANumeroTri)
{
  if (ANumeroTri != 1 && ANumeroTri != 2)
    return;
  int8_t LSens = 1;
  if (FInterfaceurListe) {
    const TypeSensTri LSensTri = FInterfaceurListe->GetSensTri();
    LSens = LSensTri[static_cast<size_t>(ANumeroTri - 1)];
  }
  int32_t LTop = 0;
  const int32_t s = TailleMarqueur(ARect, LTop);
  const int LDirection = LSens == 1 ? 2 : 3;  // up ascending, down descending
  if (ANumeroTri == 1)
    DessinerFleche(GetCanvas(), ARect.Left + (ARect.Width() - s) / 2, LTop, s, LDirection, clWhite, CouleurTraitsTitre());
  else
    DessinerFleche(GetCanvas(), ARect.Left + (ARect.Width() - s + 2) / 2, LTop, s - 2, LDirection, CouleurTraitsTitre(), clWhite);
}
