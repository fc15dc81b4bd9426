/*
 * Remembers the edited cell with its two rectangles, and works out the edition's next steps from
 * arguments alone. Encadrer sets all three, Suivre refreshes the rectangles of an unchanged cell,
 * and Oublier empties them. The static functions read no member: bounds and tests come from the
 * caller.
 */
#include "CommunProduits/Affichage/Liste/Grille/GrilleEdition.h"

#include <cstdlib>

namespace
{
void AplatirSousCellules(std::vector<TypeInfosCell>& ACellules, std::vector<TypeInfosCell*>& AListe)
{
  for (TypeInfosCell& LSous : ACellules) {
    // Recursing before the push puts parts ahead of the cell they divide: A and B, with B split
    // into B1 and B2, give A, B1, B2, B. The pointers aim into the caller's vectors, which must
    // not be resized meanwhile.
    if (LSous.FDrawCell == dwSplittedCell)
      AplatirSousCellules(LSous.FSplittedCells, AListe);
    AListe.push_back(&LSous);
  }
}
}  // namespace

void TGrilleEdition::Encadrer(const TListCoord& ACellule, const TRect& ARect, const TRect& AEcran)
{
  FCellule = ACellule;
  Suivre(ARect, AEcran);
}

void TGrilleEdition::Suivre(const TRect& ARect, const TRect& AEcran)
{
  FRect = ARect;
  FRectEcran = AEcran;
}

void TGrilleEdition::Oublier()
{
  FCellule = TListCoord::Create(-1, -1);
  FRect = {};
  FRectEcran = {};
}

TListCoord TGrilleEdition::Pas(TypeToucheDeValidation ATouche, bool ASequenceCreation)
{
  if (ASequenceCreation)
    return (ATouche == tvRetour || ATouche == tvTabulationAvant) ? TListCoord::Create(1, 0) : TListCoord::Create(0, 0);
  switch (ATouche) {
    case tvRetour:
    case tvFlecheBas:
    case tvPageBas: return TListCoord::Create(0, 1);
    case tvTabulationAvant:
    case tvFin:
    case tvFlecheDroite: return TListCoord::Create(1, 0);
    case tvFlecheHaut:
    case tvPageHaut: return TListCoord::Create(0, -1);
    case tvTabulationArriere:
    case tvDebut:
    case tvFlecheGauche: return TListCoord::Create(-1, 0);
    default: return TListCoord::Create(0, 0);
  }
}

int32_t TGrilleEdition::LigneApres(int32_t ADepart, int32_t AAvance, int32_t APremiere, int32_t ADerniere,
                                   const std::function<bool(int32_t ARow)>& AVisible)
{
  const int32_t LPas = AAvance < 0 ? -1 : 1;
  const int32_t LVoulu = std::abs(AAvance);
  int32_t LCompte = 0;
  // Hidden rows are passed but not counted: from 5, an advance of 2 with row 6 hidden gives 8.
  // Falling short gives -1, not the last visible row reached.
  for (int32_t r = ADepart + LPas; r >= APremiere && r <= ADerniere; r += LPas)
    if (AVisible(r) && ++LCompte == LVoulu)
      return r;
  return -1;
}

int32_t TGrilleEdition::ColonneEditableApres(int32_t ADepart, int32_t APas, int32_t ANombre,
                                             const std::function<bool(int32_t ACol)>& AEditable)
{
  // APas must not be 0, or a refused column would be tested forever.
  for (int32_t c = ADepart + APas; c >= 0 && c < ANombre; c += APas)
    if (AEditable(c))
      return c;
  return -1;
}

TRect TGrilleEdition::RectangleSaisie(const TRect& ARect, int32_t AMarge, int32_t AHauteur)
{
  if (AMarge <= 0)
    return ARect;
  TRect r = ARect;
  // The margin is kept above only if the entry fits with both margins. A height of 20 is under 18
  // + 2 * 2, so an entry of 18 is centred, 1 below the top.
  if (r.Height() >= AHauteur + 2 * AMarge) {
    r.Top += AMarge;
    r.Bottom -= AMarge;
  } else
    r.Top += (r.Height() - AHauteur) / 2;
  r.Left += AMarge;
  r.Right -= AMarge;
  r.Bottom = r.Top + AHauteur;
  return r;
}

std::vector<TypeInfosCell*> TGrilleEdition::ElementsScindes(TypeInfosCell& ACellule)
{
  std::vector<TypeInfosCell*> r;
  AplatirSousCellules(ACellule.FSplittedCells, r);
  r.push_back(&ACellule);
  return r;
}
