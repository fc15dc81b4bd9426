// The list panel's published face: the setters that hold rules of their own, and the public
// operations that do more than hand the call to the grid.

#include <algorithm>

#include "CommunProduits/Affichage/Liste/VnSkinListeAscenseurs.h"
#include "CommunProduits/Affichage/Liste/VnSkinListeLibelles.h"
#include "CommunProduits/Affichage/Liste/VnSkinListePanneau.h"

void TVnCustomSkinListe::SetDragCursor(TCursor A)
{
  FListe->SetDragCursor(A);
  TVnCustomSkinPanel::SetDragCursor(A);
}

bool TVnCustomSkinListe::GetEnabled() const
{
  // A panel still being set up has no window: the form designer's value, enabled, stands.
  return !HandleAllocated() || FListe->GetEnabled();
}

void TVnCustomSkinListe::SetNombreNiveaux(int32_t A)
{
  if (A < 0 || A > 9 || A == FListe->GetNombreNiveaux())
    return;
  // The level buttons are made again and the no-grouping button goes with them: it comes back
  // as it was while there are levels.
  const bool LSansCumul = A > 0 && GetAvecBoutonSansCumul();
  FListe->SetNombreNiveaux(A);
  FAscenseurV->CreerBoutonsNiveaux();
  FAscenseurV->AfficherBoutonSansCumul(LSansCumul);
  FAscenseurV->MettreAJourVisibilite();
  FAscenseurV->PositionnerControles();
  FNiveauCourant = std::min(1, A);
}

void TVnCustomSkinListe::SetNiveauCourant(int32_t A)
{
  if (A < 0 || A > GetNombreNiveaux() || (A == 0 && !GetAvecBoutonSansCumul()) || A == FNiveauCourant)
    return;
  FNiveauCourant = A;
}

void TVnCustomSkinListe::SetTopRow(int32_t ALigne)
{
  if (ALigne != FListe->TopRow())
    FListe->SetTopRow(ALigne);
}

int32_t TVnCustomSkinListe::LargeurColonnePourRemplir(int32_t ANumero) { return GetWidth() - LargeurIdeale() + GetLargeurColonne(ANumero); }

int32_t TVnCustomSkinListe::LargeurColonnePourRemplirParNom(const std::string& ANom)
{
  const int32_t LNumero = NumeroColonne(ANom);
  return LNumero < 0 ? 0 : LargeurColonnePourRemplir(LNumero);
}

void TVnCustomSkinListe::SetPremiereColonneCoche(bool A)
{
  FListe->SetPremiereColonneCoche(A);
  // The check column is the first fixed one: there must be one.
  if (A && FListe->FixedCols() < 1 && FListe->ColCount() > 1)
    FListe->SetFixedCols(1);
  if (!FMiseAJourEnCours)
    Reorganiser();
}

void TVnCustomSkinListe::SetZoomAutorise(bool A)
{
  FListe->SetZoomAutorise(A);
  FAscenseurH->MettreAJourVisibilite();
}

std::string TVnCustomSkinListe::NomColonneSousPoint(int32_t X)
{
  TListKltDrawInfo LAxes;
  FListe->CalculerAxes(LAxes);
  auto LDans = [X](const TAbstractInfoColonne* c) {
    const TRect& r = c->GetDisplayRect();
    return r.Right > r.Left && r.Left <= X && X < r.Right;
  };
  if (X > LAxes.ListBoundaryX) {
    for (int32_t i = 0; i < NombreFixedRightCols(); ++i)
      if (const TAbstractInfoColonne* c = ColonneFixeDroite(i); c && LDans(c))
        return c->Nom;
    return {};
  }
  for (const TAbstractInfoColonne* c : FListe->ColonnesVisibles())
    if (LDans(c))
      return c->Nom;
  return {};
}

void TVnCustomSkinListe::GrilleAvantMouseDown(TMouseButton Button, TShiftState Shift, int X, int Y)
{
  // A left press on a border sizes: it is no press on a cell, so it neither asks the selection
  // kind nor is announced.
  if (Button == mbLeft) {
    uint8_t LEtat = TVarneListe::RedimAucun;
    int32_t LNumero = 0, LPosition = 0;
    FListe->EtatRedimensionnement(X, Y, LEtat, LNumero, LPosition);
    if (LEtat != TVarneListe::RedimAucun)
      return;
  }
  const TListCoord LCellule = FListe->MouseCoord(X, Y);
  TListOptions LOptions = FListe->GetOptions();
  TypeCellSelectKind LGenre = LOptions.Contient(goCellSelect) ? ctkCell : ctkRow;
  DoSelectKind(LCellule.X, LCellule.Y, LGenre);
  if (LGenre == ctkCell && !LOptions.Contient(goCellSelect)) {
    LOptions.Inclure(goCellSelect);
    FListe->SetOptions(LOptions);
  } else if (LGenre == ctkRow && LOptions.Contient(goCellSelect)) {
    LOptions.Exclure(goCellSelect);
    FListe->SetOptions(LOptions);
  }
  if (OnBeforeMouseDown)
    OnBeforeMouseDown(this, Button, Shift, X, Y);
}

// ---- The screen's hints and row texts ------------------------------------------------------------
