// What the grid does for its panel: the width limits of a column and the width a column would
// take by itself (the panel spreads its width by them), and the cells of the panel's fixed right
// columns and fixed bottom rows in the paint structure.

#include <algorithm>

#include "CommunProduits/Affichage/Liste/VnSkinListe.h"

int32_t TVarneListe::LargeurColonneBornee(int32_t ACol, int32_t ALargeur)
{
  AppliquerPoliceZoom();
  TCanvas& LCanvas = GetCanvas();
  const int32_t c = LCanvas.TextWidth("0");
  const int32_t g = EcartElements();
  const int32_t m = MargeTexte();
  TAbstractInfoColonne* LColonne = ACol >= 0 && ACol < FColonnesVisibles.Count() ? ColonneAffichee(ACol) : nullptr;
  int32_t LMin = 3 * c, LMax = 100 * c;
  if (LColonne) {
    int32_t LEchantillon = 0;
    if (LColonne->LargeurChaineTypeCol(LEchantillon) && LEchantillon > 0) {
      LMin = LEchantillon;
      LMax = 2 * LEchantillon;
    } else {
      LMin = LColonne->NombreMinChar * c;
      LMax = LColonne->NombreMaxChar * c + 2 * m;
    }
    LMin += 2 * m;
    // The title's buttons and its picture or glyph need their room.
    int32_t e = 0;
    for (TDrawControl* LBouton : {LColonne->BtnTitlePopupMenu(), LColonne->BtnTitleParametre(), LColonne->BtnTitleAction()})
      if (LBouton)
        e += LBouton->GetWidth() + g;
    if (LColonne->GetImage() || LColonne->GetGlyvoFontTitre().FCodeChar != 0 || !LColonne->GetGlyvoFontTitre().FGlyvoString.empty())
      e += c + g;
    if (e > 0) {
      LMin = std::max(LMin, e + g);
      LMax = std::max(LMax, e + g);
    }
  }
  return std::clamp(ALargeur, LMin, std::max(LMin, LMax));
}

int32_t TVarneListe::LargeurNaturelleColonne(int32_t ACol)
{
  if (ACol < 0 || ACol >= FColCount)
    return 0;
  bool LAutorise = true;
  int32_t LLargeur = LargeurDemandee(ACol, LAutorise);
  if (!LAutorise)
    return 0;
  // Cells that show nothing measurable: the width the column has.
  if (LLargeur == 0)
    LLargeur = std::max(0, GetColWidths(ACol) - 2 * MargeTexte());
  if (LLargeur <= 0)
    return 0;
  return std::max(LargeurColonneBornee(ACol, LLargeur) + 2 * MargeTexte(), FDefaultRowHeight);
}

// ---- The panel's fixed right columns and fixed bottom rows in the paint structure ------------------

void TVarneListe::DessinerZonesPanneau(const TListKltDrawInfo& AAxes)
{
  const TypeDelimiteurCadranMatrix& C = FStructPaint.FCadranMatrice;
  auto& M = FStructPaint.FMatricesInfosCells;
  const int32_t LDerniere = std::max(C.GetLimite(cmTopFixed, lFin), C.GetLimite(cmVertNormal, lFin));
  const int32_t LPremiereDroite = C.GetLimite(cmRightFixed, lDebut), LDerniereDroite = C.GetLimite(cmRightFixed, lFin);
  if (LPremiereDroite >= 0)
    for (int32_t p = 0; p <= LDerniere && p < static_cast<int32_t>(M.size()); ++p)
      for (int32_t q = LPremiereDroite; q <= LDerniereDroite && q < static_cast<int32_t>(M[static_cast<size_t>(p)].FCellules.size()); ++q)
        if (TMetaInfosCell* LMeta = M[static_cast<size_t>(p)].FCellules[static_cast<size_t>(q)].get(); LMeta && LMeta->FInitialized)
          DessinerMetaAvecTraits(AAxes, *LMeta);
  PosterControlesDessin(dckFixedRightCells, 1);
  const int32_t LDebutBas = C.GetLimite(cmBottomFixed, lDebut);
  if (LDebutBas >= 0)
    for (int32_t p = LDebutBas; p <= C.GetLimite(cmBottomFixed, lFin) && p < static_cast<int32_t>(M.size()); ++p) {
      auto& LCellules = M[static_cast<size_t>(p)].FCellules;
      for (int32_t q = 0; q < static_cast<int32_t>(LCellules.size()); ++q) {
        TMetaInfosCell* LMeta = LCellules[static_cast<size_t>(q)].get();
        if (!LMeta || !LMeta->FInitialized)
          continue;
        DessinerMetaAvecTraits(AAxes, *LMeta);
        q = std::max(q, LMeta->FPropagateToJ);
      }
    }
  PosterControlesDessin(dckFixedBottomCells, 2);
}
