// Column groups: titles above runs of adjacent columns, and the merged rectangle in which a
// column's title or its group's title is drawn.

#include <algorithm>

#include "CommunProduits/Affichage/Dessin/DessinTexte.h"
#include "CommunProduits/Affichage/Liste/VnSkinListe.h"

TGroupeColonne* TVarneListe::GroupeParId(int32_t AID, int32_t ARow)
{
  for (TGroupeColonne& LGroupe : FGroupesColonnes)
    if (LGroupe.ID == AID && LGroupe.Row == ARow)
      return &LGroupe;
  return nullptr;
}

namespace
{
TGroupeColonne NouveauGroupe(int32_t AID, int32_t ARow, const std::string& ATitre, int32_t AIndex)
{
  TGroupeColonne LGroupe;
  LGroupe.ID = AID;
  LGroupe.Row = ARow;
  LGroupe.Titre = ATitre;
  LGroupe.Index = AIndex;
  return LGroupe;
}
}  // namespace

int32_t TVarneListe::DeclarerGroupeColonnes(const std::string& ANomColonne, int32_t AID, int32_t ARow, const std::string& ATitre)
{
  if (TGroupeColonne* LGroupe = GroupeParId(AID, ARow)) {
    const int32_t LIndex = LGroupe->Index;
    if (LGroupe->NomsColonnes.Inclure(ANomColonne))
      AppliquerColonnes();
    return LIndex;
  }
  TGroupeColonne LGroupe = NouveauGroupe(AID, ARow, ATitre, static_cast<int32_t>(FGroupesColonnes.size()));
  (void)LGroupe.NomsColonnes.Inclure(ANomColonne);
  FGroupesColonnes.push_back(std::move(LGroupe));
  const int32_t LIndex = static_cast<int32_t>(FGroupesColonnes.size()) - 1;
  AppliquerColonnes();
  return LIndex;
}

void TVarneListe::DefinirTitreGroupe(int32_t AID, const std::string& ATitre, int32_t ARow)
{
  if (TGroupeColonne* LGroupe = GroupeParId(AID, ARow)) {
    LGroupe->Titre = ATitre;
    return;
  }
  FGroupesColonnes.push_back(NouveauGroupe(AID, ARow, ATitre, static_cast<int32_t>(FGroupesColonnes.size())));
}

bool TVarneListe::TrouverGroupe(int32_t AID, TGroupeColonne& AGroupe, int32_t ARow) const
{
  for (const TGroupeColonne& LGroupe : FGroupesColonnes)
    if (LGroupe.ID == AID && LGroupe.Row == ARow) {
      AGroupe = LGroupe;
      return true;
    }
  return false;
}

bool TVarneListe::TrouverGroupeDeColonne(const std::string& ANomColonne, TGroupeColonne& AGroupe, int32_t ARow) const
{
  for (const TGroupeColonne& LGroupe : FGroupesColonnes)
    if (LGroupe.Row == ARow && LGroupe.NomsColonnes.Contient(ANomColonne)) {
      AGroupe = LGroupe;
      return true;
    }
  return false;
}

void TVarneListe::MettreAJourGroupe(const TGroupeColonne& AGroupe)
{
  if (AGroupe.Index >= 0 && AGroupe.Index < static_cast<int32_t>(FGroupesColonnes.size()))
    FGroupesColonnes[static_cast<size_t>(AGroupe.Index)] = AGroupe;
}

void TVarneListe::ViderGroupesColonnes(bool AConserver)
{
  if (!AConserver)
    FGroupesColonnes.clear();
}

int32_t TVarneListe::LigneTitres() const { return FFixedRows - 1 - (FKltOptions.Contient(AvecCreation) ? 1 : 0); }

int32_t TVarneListe::CalculerRectTitre(const std::string& ANomColonne, int32_t AColonne, TRect& ARect, int32_t ARow, bool AFusionVerticale,
                                       bool AVisibleSeulement, TAbstractInfoColonne* AColonneInfo)
{
  if (!AvecGroupes())
    return 0;
  TListKltDrawInfo LAxes;
  CalcDrawInfo(LAxes, GetWidth(), GetHeight(), 0);
  const int32_t LLigne = LAxes.EffectiveHorzLineWidth;
  TGroupeColonne* LGroupe = nullptr;
  for (TGroupeColonne& G : FGroupesColonnes)
    if (G.Row == ARow && G.NomsColonnes.Contient(ANomColonne)) {
      LGroupe = &G;
      break;
    }

  if (!LGroupe) {
    // A title without a group on this row covers the empty group rows above it.
    const int32_t LTitres = LigneTitres();
    int32_t LPlusBasse = -1;
    for (int32_t r = 0; r <= LTitres; ++r)
      for (const TGroupeColonne& G : FGroupesColonnes)
        if (G.Row == r && G.NomsColonnes.Contient(ANomColonne))
          LPlusBasse = std::max(LPlusBasse, r);
    if ((AFusionVerticale || LPlusBasse < 0) && LPlusBasse < ARow) {
      const int32_t LLigneH = LAxes.EffectiveVertLineWidth;
      for (int32_t r = ARow - 1; r > LPlusBasse; --r)
        if (const int32_t h = GetRowHeights(r); h > 0)
          ARect.Top -= h + LLigneH;
      for (int32_t r = ARow + 1; r <= LTitres; ++r)
        if (const int32_t h = GetRowHeights(r); h > 0)
          ARect.Bottom += h + LLigneH;
    }
    return 0;
  }

  const int32_t LResultat = LGroupe->ID;
  const TypeEnsemble<std::string>& LNoms = LGroupe->NomsColonnes;
  const bool LColonneDroite = AColonneInfo && AColonneInfo->GetFixed();
  const int32_t e = AColonne - 1;
  const bool LFixe = e < FFixedCols;
  const int32_t LDerniere = AVisibleSeulement ? LAxes.GetIndexCol(pcLeftCenter, vComplete) : FColCount - 1;
  const int32_t LDroitesPanneau = FPanneauGrille ? FPanneauGrille->NombreColonnesFixesDroite() : 0;

  if (!LColonneDroite) {
    // Each zone (fixed columns, scrollable columns) merges on its own.
    const int32_t LDebutZone = LFixe ? 0 : FFixedCols;
    const int32_t LFinZone = LFixe ? FFixedCols - 1 : LDerniere;
    for (int32_t c = e - 1; c >= LDebutZone; --c) {
      const TAbstractInfoColonne* LColonne = ColonneAffichee(c);
      if (!LColonne || !LNoms.Contient(LColonne->Nom) || LColonne->GetIsListBreaker())
        break;
      ARect.Left -= GetColWidths(c) + LLigne;
    }
    for (int32_t c = LFixe ? AColonne : std::max(AColonne, LeftCol()); c <= LFinZone; ++c) {
      const TAbstractInfoColonne* LColonne = ColonneAffichee(c);
      if (!LColonne || !LNoms.Contient(LColonne->Nom))
        break;
      if (LColonne->GetIsListBreaker()) {
        ARect.Right -= 2 * FMargeSeparation;
        break;
      }
      ARect.Right += GetColWidths(c) + LLigne;
    }
  } else {
    int32_t k = -1;
    for (int32_t i = 0; i < LDroitesPanneau; ++i)
      if (FPanneauGrille->ColonneFixeDroite(i) == AColonneInfo)
        k = i;
    for (int32_t j = k - 1; j >= 0; --j) {
      const TAbstractInfoColonne* LColonne = FPanneauGrille->ColonneFixeDroite(j);
      if (!LColonne || !LNoms.Contient(LColonne->Nom))
        break;
      if (LColonne->GetIsListBreaker()) {
        ARect.Right -= 2 * FMargeSeparation;
        break;
      }
      ARect.Left -= LColonne->Largeur;
    }
  }

  // The width the title needs: wrapped when the group row holds two lines.
  TCanvas& LCanvas = GetCanvas();
  const int32_t LMarge = MargeTexte();
  int32_t LContenu;
  if (GetRowHeights(ARow) > 2 * (FHauteurTexte + LMarge)) {
    const TRect LZone{0, 0, std::max(0, ARect.Width() - 2 * LMarge), GetRowHeights(ARow)};
    LContenu = TailleTexteMultiligneDPI(&LCanvas.Font(), LGroupe->Titre, LZone, DT_WORDBREAK | DT_CALCRECT, GetCurrentPPI()).cx;
  } else
    LContenu = TailleTexteDPI(&LCanvas.Font(), LGroupe->Titre, GetCurrentPPI()).cx;
  // The title's buttons are cell controls, measured once the grid hosts their kinds.

  // The title stays on screen as the view scrolls under it.
  int32_t LGaucheMin = 0;
  int32_t LDroiteZone = LAxes.ListBoundaryX;
  if (LColonneDroite) {
    const TAbstractInfoColonne* LPremiere = LDroitesPanneau > 0 ? FPanneauGrille->ColonneFixeDroite(0) : nullptr;
    LGaucheMin = LPremiere ? LPremiere->GetDisplayRect().Left : ARect.Left;
    LDroiteZone = std::max(LAxes.CoinFixeDroitX, AColonneInfo->GetDisplayRect().Right);
  } else if (FFixedCols > 0) {
    if (!LFixe && ARect.Right > LAxes.FixedBoundaryX) {
      LGaucheMin = LAxes.FixedBoundaryX;
      ARect.Left = std::max(ARect.Left, LGaucheMin);
    } else {
      LGaucheMin = ARect.Left;
      LDroiteZone = LAxes.FixedBoundaryX - LLigne;
    }
  }
  const int32_t LCentre = (ARect.Left + ARect.Right) / 2;
  if (LCentre - LContenu / 2 < 0)
    ARect.Left = LGaucheMin;
  if (LCentre + (LContenu + 1) / 2 > ClientWidth())
    ARect.Right = std::min(ClientWidth(), LDroiteZone);
  LGroupe->Rect = ARect;
  return LResultat;
}
