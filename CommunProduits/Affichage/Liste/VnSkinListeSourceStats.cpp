// The statistics source over the grid: what the statistics pages read of the list, and the
// highlights they ask of it.

#include "CommunProduits/Affichage/Liste/VnSkinListeSourceStats.h"

#include "CommunProduits/Affichage/Liste/VnSkinListe.h"
#include "CommunProduits/Affichage/Liste/VnSkinListeAscenseurs.h"
#include "CommunProduits/Affichage/Liste/VnSkinListePanneau.h"
#include "Plateforme/Systeme/Format.h"

namespace
{
constexpr int32_t NombreNomsNiveaux = 9;
constexpr const char* FormatNomNiveau = "Niveau %d";
}  // namespace

bool TGenStatsObjectListe::PreparerColonne(TAbstractInfoColonneBase* AColonne)
{
  // The search returns the grid's own typed pointer, which PreparerStatistiquesColonne takes
  // without a cast. A null AColonne matches nothing and gives false.
  for (int32_t i = 0; i < FListe->ColonnesVisibles().Count(); ++i)
    if (TAbstractInfoColonne* LColonne = FListe->ColonneAffichee(i); AColonne && LColonne == AColonne)
      return FListe->PreparerStatistiquesColonne(LColonne);
  return false;
}

std::vector<TAbstractInfoColonneBase*> TGenStatsObjectListe::GetColonnes(std::string& ANomTri1, std::string& ANomTri2)
{
  // A grid without a panel has no sort names: both come back empty, while the columns are still
  // listed.
  TVnCustomSkinListe* LPanneau = FListe->GetPanneau();
  ANomTri1 = LPanneau ? LPanneau->GetNomColonneTri(1) : "";
  ANomTri2 = LPanneau ? LPanneau->GetNomColonneTri(2) : "";
  std::vector<TAbstractInfoColonneBase*> LColonnes;
  // The index in the result is the display position, the same number that GetColonne accepts.
  for (int32_t i = 0; i < FListe->ColonnesVisibles().Count(); ++i)
    LColonnes.push_back(FListe->ColonneAffichee(i));
  return LColonnes;
}

std::vector<std::string> TGenStatsObjectListe::GetNomsNiveaux()
{
  std::vector<std::string> LNoms;
  for (int32_t k = 0; k < NombreNomsNiveaux; ++k)
    LNoms.push_back(Format(FormatNomNiveau, {k + 1}));
  // Without a panel or its vertical bar the default names stand as they are.
  TVnCustomSkinListe* LPanneau = FListe->GetPanneau();
  TVnAscenseurVListe* LBarre = LPanneau ? LPanneau->AscenseurV() : nullptr;
  if (!LBarre)
    return LNoms;
  // Slot s holds the button of level s + 1; the no-grouping slot stands for no level and has
  // no place among the nine. A button without a caption of its own leaves the default name.
  for (int32_t s = 0; s < NombreEmplacementsNiveaux; ++s)
    if (TVnSkinListeBoutonImage* b = LBarre->BoutonNiveau(s); b && s != EmplacementSansCumul && s < NombreNomsNiveaux)
      if (!b->GetCaption().empty())
        LNoms[static_cast<size_t>(s)] = b->GetCaption();
  return LNoms;
}

TAbstractInfoColonneBase* TGenStatsObjectListe::GetColonne(int32_t APosition)
{
  // Negative positions are refused as well: with 4 shown columns, 0 to 3 pass, and -1 and 4 throw.
  if (APosition < 0 || APosition >= FListe->ColonnesVisibles().Count())
    throw EInvalidListOperation(Format("Index de colonne hors limites (%d)", {APosition}));
  return FListe->ColonneAffichee(APosition);
}

std::string TGenStatsObjectListe::GetTexteCellule(const TPoint& ACellule)
{
  return FListe->NomCellule(TListCoord::Create(ACellule.X, ACellule.Y));
}

void TGenStatsObjectListe::MettreEnEvidenceColonnes(TAbstractInfoColonneBase* AColonneSelection, TAbstractInfoColonneBase* AColonneEvidence)
{
  // The loop goes on after a match, because the columns that follow may still carry an earlier
  // highlight to remove.
  for (int32_t i = 0; i < FListe->ColonnesVisibles().Count(); ++i) {
    TAbstractInfoColonne* LColonne = FListe->ColonneAffichee(i);
    if (!LColonne)
      continue;
    // A null AColonneEvidence makes this false for each column, which clears the highlight.
    LColonne->Highlighted = AColonneEvidence && LColonne == AColonneEvidence;
    if (AColonneSelection && LColonne == AColonneSelection && !LColonne->Selected)
      FListe->SelectionnerColonneSeule(i);
  }
  FListe->Invalidate();
}

void TGenStatsObjectListe::MettreEnEvidenceCellules(const std::vector<TPoint>& ACellules)
{
  // The pending paint is carried out first, since done later it would cover the frames drawn
  // directly on the canvas. The scroll comes next, so that CellRect gives the positions after it.
  FListe->Update();
  if (!ACellules.empty())
    FListe->AfficherCellule(TListCoord::Create(ACellules.front().X, ACellules.front().Y));
  for (const TPoint& LCellule : ACellules)
    FListe->EncadrerCelluleRepere(FListe->GetCanvas(), FListe->CellRect(LCellule.X, LCellule.Y));
  // The picture is presented once, after the last frame, rather than cell by cell.
  FListe->PresenterImage();
}
