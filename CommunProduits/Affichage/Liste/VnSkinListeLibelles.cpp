// The captions of the list panel and its sort cursors, with the grid's sorting by a title click.
#include "CommunProduits/Affichage/Liste/VnSkinListePanneau.h"

#include "CommunProduits/Affichage/Liste/VnSkinListeAscenseurs.h"
#include "CommunProduits/Affichage/Liste/VnSkinListeLibelles.h"

#include <algorithm>

#include "CommunProduits/Affichage/Dessin/CalculsCouleurs.h"
#include "CommunProduits/Affichage/Dessin/CouleursSkin.h"
#include "CommunProduits/Affichage/Liste/VnSkinListe.h"
#include "CommunProduits/Fondation/UtilitairesSysteme.h"

// Writes the text and colours of the two captions, keeps the column and direction of a sort
// cursor, and turns title clicks into sorts. The list panel hands counts to a caption, which
// rewrites its label and has the horizontal bar lay itself out again; a colour change goes the
// other way, back to the panel's AfficherInfos. A cursor looks for an acceptable column and asks
// the panel to sort, and the panel is reached through a weak pointer that is tested before use.
// The grid reads the cursors' columns again when it draws the sort triangles.
std::string TexteNombreLibelle(int64_t ANombre) { return EntierAvecSeparateurMilliers(ANombre); }

std::string TexteSelectionCellules(int32_t ALignes, int32_t AColonnes, int64_t ACellules)
{
  // Rows first, as the user reads a block.
  if (ALignes >= 2 && AColonnes >= 2)
    return std::to_string(ALignes) + "x" + std::to_string(AColonnes);
  // A single row or column falls here: 3 rows by 2 columns gives "3x2", while 5 rows by 1 column
  // gives the cell count, 5.
  return TexteNombreLibelle(ACellules);
}

// ---- TInfosLibelle -------------------------------------------------------------------------------

TInfosLibelle::TInfosLibelle(TVnCustomSkinListe* AListe, TVnLabel* ALabel) : FSkinListe(AListe), FLabel(ALabel) {}

TAlignment TInfosLibelle::GetAlignment() const { return FLabel->GetAlignment(); }

void TInfosLibelle::SetAlignment(TAlignment A) { FLabel->SetAlignment(A); }

const std::string& TInfosLibelle::GetCaption() const { return FLabel->GetCaption(); }

void TInfosLibelle::SetCaption(const std::string& A)
{
  FLabel->SetCaption(A);
  // The label's text is already the new one here, so the bar places its controls from it.
  RelayerBarre();
}

bool TInfosLibelle::GetVisible() const { return FLabel->GetVisible(); }

void TInfosLibelle::SetVisible(bool A)
{
  FLabel->SetVisible(A);
  // A label standing in another kind of parent changes its own visibility and nothing else.
  if (auto* LBarre = dynamic_cast<TVnAscenseurHListe*>(FLabel->GetParent()))
    LBarre->MettreAJourVisibilite();
}

void TInfosLibelle::SetAutosize(bool A)
{
  FAutosize = A;
  RelayerBarre();
}

const std::string& TInfosLibelle::GetHint() const { return FLabel->GetHint(); }

void TInfosLibelle::SetHint(const std::string& A)
{
  FLabel->SetHint(A);
  // Setting a hint also turns its display on, even for an empty text.
  FLabel->SetShowHint(true);
}

void TInfosLibelle::SetCustomColor(TColor A)
{
  // AfficherInfos raises SurAfficherInfos, so a handler of that event that sets the same colour
  // again stops here instead of calling itself without end.
  if (A == FCustomColor)
    return;
  FCustomColor = A;
  RafraichirListe();
}

void TInfosLibelle::SetFontColor(TColor A)
{
  if (A == FCustomFontColor)
    return;
  FCustomFontColor = A;
  RafraichirListe();
}

void TInfosLibelle::RelayerBarre()
{
  if (auto* LBarre = dynamic_cast<TVnAscenseurHListe*>(FLabel->GetParent()))
    LBarre->PositionnerControles();
}

void TInfosLibelle::RafraichirListe()
{
  // The panel recomputes both captions and hands each its colours again, so nothing is coloured
  // here directly.
  if (FSkinListe)
    FSkinListe->AfficherInfos();
}

void TInfosLibelle::Colorer(TColor AFond, TColor ATexte)
{
  FLabel->SetColor(AFond);
  // The font is taken as a copy, changed and set back as a whole, and only when the text colour
  // really differs.
  if (FLabel->GetFont().GetColor() != ATexte) {
    TFont LPolice = FLabel->GetFont();
    LPolice.SetColor(ATexte);
    FLabel->SetFont(LPolice);
  }
}

void TInfosLibelle::AfficherExtraction(int64_t ANombre)
{
  if (!FLabel->GetVisible())
    return;
  if (FAutomatique) {
    const std::string LTexte = TexteNombreLibelle(ANombre);
    // An unchanged text is not set again, which spares the bar a new layout at each refresh.
    if (LTexte != GetCaption())
      SetCaption(LTexte);
  }
  // The background is the forced colour, else the parent's, else the label's own when it has no
  // parent.
  const TColor LFond = FCustomColor != clNone ? FCustomColor : (FLabel->GetParent() ? FLabel->GetParent()->GetColor() : FLabel->GetColor());
  // Without a forced font colour, the text colour is worked out from the background just chosen,
  // so LFond has to be settled first.
  Colorer(LFond, FCustomFontColor != clNone ? FCustomFontColor : CouleurTexteContrastee(LFond));
}

void TInfosLibelle::AfficherSelection(bool AModeCellules, int64_t ANombre, int32_t ALignes, int32_t AColonnes, TColor ACouleurSelection)
{
  if (!FLabel->GetVisible())
    return;
  // A forced colour wins over the selection state; otherwise a non-empty selection takes the
  // grid's colour and an empty one is black on gray.
  if (FCustomColor != clNone)
    Colorer(FCustomColor, CouleurTexteContrastee(FCustomColor));
  else if (ANombre > 0)
    Colorer(ACouleurSelection, CouleurTexteSelection());
  else
    Colorer(clGray, clBlack);
  if (FAutomatique) {
    const std::string LTexte = AModeCellules ? TexteSelectionCellules(ALignes, AColonnes, ANombre) : TexteNombreLibelle(ANombre);
    if (LTexte != GetCaption())
      SetCaption(LTexte);
  }
}

// ---- TCurseurTri ---------------------------------------------------------------------------------

void TCurseurTri::Init(int32_t AIdxTri, TVnCustomSkinListe* AListe)
{
  FNumeroTri = AIdxTri;
  FVnSkinListe = AListe;
}

int32_t TCurseurTri::ColonneAutreCurseur() const
{
  // With one sort there is no other cursor to avoid. 0 matches no column, since ColonneAcceptable
  // has already refused numbers of 0 or less.
  if (!FVnSkinListe || FVnSkinListe->NombreTris() != 2)
    return 0;
  TCurseurTri* LAutre = FVnSkinListe->GetCurseurTri(FNumeroTri == 1 ? 2 : 1);
  return LAutre ? LAutre->GetNumeroColonne() : 0;
}

bool TCurseurTri::ColonneAcceptable(int32_t ANumero) const
{
  if (!FVnSkinListe || ANumero <= 0 || ANumero == ColonneAutreCurseur())
    return false;
  TVarneListe* g = FVnSkinListe->Grille();
  if (!g)
    return false;
  // A column shown by the grid is accepted at once; the fixed right columns are searched only for
  // one the grid does not show.
  if (g->EstColonneVisible(ANumero))
    return true;
  // A fixed right column shows its column beside the grid's own.
  if (IPanneauGrille* p = g->PanneauGrille())
    for (int32_t i = 0; i < p->NombreColonnesFixesDroite(); ++i)
      if (const TAbstractInfoColonne* c = p->ColonneFixeDroite(i); c && c->Numero == ANumero)
        return true;
  return false;
}

bool TCurseurTri::TriAutorise(int32_t) const { return true; }

void TCurseurTri::SetNumeroColonne(int32_t ANumero)
{
  if (!FVnSkinListe || !FVnSkinListe->Grille())
    return;
  TVarneListe* g = FVnSkinListe->Grille();
  const int32_t N = g->NombreColonnes();
  // A number outside 1 to N is dropped and the cursor keeps its column; the search below is for
  // existing columns that cannot be taken.
  if (ANumero < 1 || ANumero > N)
    return;
  int32_t LPrise = 0;
  if (ColonneAcceptable(ANumero))
    LPrise = ANumero;
  else {
    // The nearest column in display order, on the left first, then on the right.
    const int32_t p = g->RangColonneOrdonnee(ANumero);
    auto LEssayer = [&](int32_t APosition) {
      const int32_t c = g->NumeroColonneOrdonnee(APosition);
      if (ColonneAcceptable(c) && TriAutorise(c))
        LPrise = c;
      return LPrise != 0;
    };
    // The whole left side is tried before the right. If the wanted column has rank 3 and is
    // hidden, and rank 2 belongs to the other cursor, rank 1 is taken even when rank 4 is shown.
    for (int32_t q = p; q >= 1 && !LEssayer(q); --q) {}
    for (int32_t q = p + 1; LPrise == 0 && q <= N && !LEssayer(q); ++q) {}
  }
  // Asking for the current column sorts nothing and keeps its direction; a new column starts
  // ascending. FNumeroColonne is not written here but in DefinirColonneEtSens.
  if (LPrise != 0 && LPrise != FNumeroColonne)
    FVnSkinListe->TrierSurCurseur(this, LPrise, 1);
}

std::string TCurseurTri::GetNomColonne() const
{
  if (FNumeroColonne <= 0 || !FVnSkinListe || !FVnSkinListe->Grille())
    return {};
  return FVnSkinListe->Grille()->NomColonne(FNumeroColonne);
}

void TCurseurTri::SetNomColonne(const std::string& ANom)
{
  if (FVnSkinListe && FVnSkinListe->Grille())
    SetNumeroColonne(FVnSkinListe->Grille()->NumeroColonne(ANom));
}

void TCurseurTri::DefinirColonneEtSens(int32_t ANumero, int8_t ASens)
{
  FNumeroColonne = ANumero;
  // The direction is reduced to its sign, with 0 counted as ascending: -5 gives -1, 0 gives 1.
  FSensTri = ASens < 0 ? -1 : 1;
}

// ---- Sorting by a title click --------------------------------------------------------------------

void TVarneListe::ClicTitreTri(const std::string& ANomColonne, int32_t AX, int32_t AY)
{
  if (!FPanneau)
    return;
  const int32_t LNumero = NumeroColonne(ANomColonne);
  switch (FPanneau->NombreTris()) {
    case 1: {
      TCurseurTri* c = FPanneau->GetCurseurTri(1);
      if (!c || LNumero < 1)
        return;
      // Without a bound interface nothing is sorted: a click on the sorted column changes nothing.
      if (LNumero == c->GetNumeroColonne()) {
        // The direction flips on the column already sorted: 1 becomes -1, and -1 becomes 1.
        if (FInterfaceurListe)
          FPanneau->TrierSurCurseur(c, LNumero, c->GetSensTri() == 1 ? -1 : 1);
      } else
        FPanneau->TrierSurCurseur(c, LNumero, 1);
      return;
    }
    case 2:
      for (int32_t k = 1; k <= 2; ++k)
        if (TCurseurTri* c = FPanneau->GetCurseurTri(k))
          c->SetInversionPopup(false);
      // With two cursors a click does not sort by itself: it opens the sort menu at the pointer,
      // after both inversion flags are lowered. The menu takes screen coordinates, hence the
      // conversion.
      FPanneau->AfficherMenuTri(LNumero, ClientToScreen(TPoint{AX, AY}));
      return;
    default: return;
  }
}

void TVarneListe::DessinerFlechesCurseursTri()
{
  // Captures measure texts: the triangles are no part of them.
  if (!FPanneau || FCanvasExport)
    return;
  const int32_t LNombre = std::min(2, FPanneau->NombreTris());
  const int32_t LTitres = LigneTitres();
  auto& M = FStructPaint.FMatricesInfosCells;
  // The two painted lists may differ in length; the shorter one bounds the walk.
  const size_t LPeintes = std::min(M.size(), FStructPaint.FListYToRow.size());
  for (int32_t k = 1; k <= LNombre; ++k) {
    TCurseurTri* c = FPanneau->GetCurseurTri(k);
    const int32_t LNumero = c ? c->GetNumeroColonne() : 0;
    if (LNumero <= 0)
      continue;
    // The painted title of the column, in the scrolling part or in a fixed right column.
    for (size_t p = 0; p < LPeintes; ++p) {
      if (M[p].FRow != LTitres)
        continue;
      for (const auto& LMeta : M[p].FCellules)
        if (LMeta && LMeta->FInitialized && LMeta->FInfoCol && LMeta->FInfoCol->Numero == LNumero && LMeta->FCellRect.Width() > 0) {
          DessinerFlecheTri(LMeta->FCellRect, k);
          // This leaves the cells of one painted row; the walk over the painted rows goes on.
          break;
        }
    }
  }
}
