/*
 * Shows the past operations of a database in a four-column list and supplies the labels, icon
 * names and category bits that go with it. The columns hold no data: asked to paint a cell, a
 * column hands the job to the frame, which turns the grid row into a line number and reads that
 * line from the provider. Painting, hints and the optional toggle row after the last line share
 * this numbering from 1. The toggle's text rectangle is recorded while painting and reused by the
 * mouse handlers.
 */
#include "AdminServeur/Bases/InformationBase.h"

#include <algorithm>

#include "AdminServeur/Bases/FicheConfigurationGrilleHoraire.h"
#include "CommunProduits/Affichage/Dessin/AdaptationDPI.h"
#include "CommunProduits/Affichage/Dessin/I_GestionCacheImages.h"
#include "CommunProduits/Affichage/Fiches/PanneauxFiche.h"
#include "CommunProduits/Affichage/Fiches/VnSkinPanel.h"
#include "CommunProduits/Affichage/Liste/VnSkinListePanneau.h"
#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"

namespace
{
// Indexed by TypeColListeOperations, so the order must follow colDate, colAppli, colLibelle,
// colMode. The hint and resize handlers recognise columns by these same names.
constexpr const char* NomsColonnes[] = {"ColDate", "ColAppli", "ColLibelle", "ColMode"};
constexpr int LargeurMinLibelle = 200;

// Null means no picture: an empty name is answered without asking the cache, and a missing cache
// service gives the same result.
const TVnPngImage* ImageCache(const std::string& ANom)
{
  if (ANom.empty())
    return nullptr;
  IPtr<IGestionCacheImages> LCache = TSingletonDictionnaireExtensions::Get<IGestionCacheImages>(true);
  return LCache ? LCache->Image(ANom) : nullptr;
}

bool EstUnDe(TypeGenreApplicationVarne AGenre, std::initializer_list<TypeGenreApplicationVarne> AGenres)
{
  return std::find(AGenres.begin(), AGenres.end(), AGenre) != AGenres.end();
}
}  // namespace

// Sets the low bits, one per category: 3 categories would give (1 << 3) - 1 = 7, bits 0 to 2. The
// 64-bit constant is needed because 36 bits do not fit in a 32-bit int.
uint64_t CategoriesDisponibles() { return (1ull << CNombreDonneesQuantitativesBaseHlv) - 1; }

std::string LibelleDonnee(TypeDonneeQuantitativeBaseHlv ADonnee) { return NomDonneeQuantitative(ADonnee); }

std::string LibelleGroupe(int32_t AGroupe) { return TitreGroupeDonneesQuantitatives(AGroupe); }

// The relay and administration kinds listed in a branch share its server icon. A kind that the
// product does not list gets an empty name, which ImageCache turns into no picture:
// GAI_ServeurHttp has an icon under PVN_BREVANE and none under PVN_KLT.
std::string IconeApplicationOperation(TypeProduitVarneth AProduit, TypeGenreApplicationVarne AGenre)
{
  switch (AProduit) {
    case PVN_KLT:
      if (AGenre == GAI_Monoposte)
        return "IconeMonoposteKlt";
      if (AGenre == GAI_Client)
        return "IconeClientKlt";
      if (EstUnDe(AGenre, {GAI_ServeurDonnees, GAI_Relais, GAI_AdminServeurDonnees, GAI_AdminRelais}))
        return "IconeServeurKlt";
      return {};
    case PVN_BREVANE:
      if (AGenre == GAI_Monoposte)
        return "IconeMonoposteBV";
      if (AGenre == GAI_Client)
        return "IconeClientBV";
      if (EstUnDe(AGenre,
                  {GAI_ServeurDonnees, GAI_Relais, GAI_ServeurHttp, GAI_AdminServeurDonnees, GAI_AdminRelais, GAI_AdminServeurHttp}))
        return "IconeServeurBV";
      return {};
    case PVN_BREVANEJNV:
      if (AGenre == GAI_Client)
        return "IconeClientBVJnv";
      if (EstUnDe(AGenre, {GAI_ServeurDonnees, GAI_AdminServeurDonnees}))
        return "IconeServeurBVJnv";
      return {};
    default: return {};
  }
}

// ---- Columns -------------------------------------------------------------------------------------

void TInfoColonneListeOperations::CreateCol(TFrameHlvInformationBase* AFiche, TVnSkinListe* AListe, TypeColListeOperations AColonne,
                                            int32_t ALargeur, const std::string& ADefaultHintCelluleTitre)
{
  FFiche = AFiche;
  FColonne = AColonne;
  // Same order as the enumeration, since AColonne is the index. The table keeps pointers rather
  // than texts, so the wording is read when a column is created and not frozen at the first call.
  static const TChaineRessource* const Titres[] = {&InformationBase_RS_TitreDate, &InformationBase_RS_TitreAppli,
                                                   &InformationBase_RS_TitreLibelle, &InformationBase_RS_TitreMode};
  const std::string LTitre = Titres[AColonne]->Texte();
  CreateTitre(AListe, {}, NomsColonnes[AColonne], LTitre, LTitre, ALargeur, ADefaultHintCelluleTitre, true, nullptr);
}

// Painting is delegated because the provider and the toggle state live in the frame. Before
// CreateCol has set the frame, the cell is left unpainted.
void TInfoColonneListeOperations::DessinerCellule(int32_t, int32_t ARow, TRect& ARect, TListKltDrawState AState)
{
  if (FFiche)
    FFiche->DessinerCelluleOperation(this, ARow, ARect, AState);
}

void TInfoColonneListeOperations::DessinerCelluleTitre(int32_t, int32_t, TRect& ARect, TListKltDrawState AState)
{
  if (TVarneListe* G = GetKltStringList())
    (void)G->DrawFixedCell(ARect, TitreCourt, AState, taCenter);
}

// ---- Frame ---------------------------------------------------------------------------------------

TFrameHlvInformationBase::TFrameHlvInformationBase(TComponent* AOwner, const IPtr<IGestionAProposBaseHlv>& AGestionAProposBase,
                                                   bool AAvecBascule)
    : TVnSkinFrame(AOwner), FGestionAProposBase(AGestionAProposBase), FAvecBascule(AAvecBascule), FHistoriqueComplet(!AAvecBascule)
{}

void TFrameHlvInformationBase::ConstruireFrame()
{
  const auto D = [this](int v) { return ::AdapterAuDPI(v, GetCurrentPPI()); };
  FPanelHistorique = CreerPanneauNu(this, this, "PanelHistorique", alClient);
  FPanelHistorique->OnResize = TNotifyEvent(this, &TFrameHlvInformationBase::PanelHistoriqueResize);
  // The list lays itself out after the panel's first sizes: the label column widens once it has.
  OnPostResize = TNotifyEvent(this, &TFrameHlvInformationBase::PanelHistoriqueResize);

  auto* L = Creer<TVnSkinListe>(this);
  FListeOperations = L;
  L->SetName("ListeOperations");
  L->SetAlignWithMargins(true);
  L->Margins().Definir(0, D(3), 0, 0);
  L->SetAlign(alClient);
  L->SetParent(FPanelHistorique);
  L->SetKltOptions({});
  L->SetFixedRows(1);
  L->SetFixedCols(0);
  L->SetScrollBars(ssVertical);
  L->SetShowHint(true);
  L->SetShowHintTitre(true);
  L->SetAvecBoutonRecherche(true);
  L->SetAvecBoutonExportCSV(false);
  L->OnMouseDown = TMouseEvent(this, &TFrameHlvInformationBase::ListeOperationsMouseDown);
  L->OnMouseMove = TMouseMoveEvent(this, &TFrameHlvInformationBase::ListeOperationsMouseMove);
  L->SurAccederHint = TEvenementAccederHint(this, &TFrameHlvInformationBase::ListeOperationsSurAccederHint);
  L->SurForcerHint = TEvenementForcerHint(this, &TFrameHlvInformationBase::ListeOperationsSurForcerHint);

  L->SupprimerColonnes();
  // The creation order gives the positions on screen. colDate has to stay first and colMode last,
  // because the toggle row is painted by colMode over a rectangle that starts at column 0.
  Creer<TInfoColonneListeOperations>()->CreateCol(this, L, colDate, 100, "");
  Creer<TInfoColonneListeOperations>()->CreateCol(this, L, colAppli, 18, InformationBase_RS_HintAppli.Texte());
  Creer<TInfoColonneListeOperations>()->CreateCol(this, L, colLibelle, 200, "");
  Creer<TInfoColonneListeOperations>()->CreateCol(this, L, colMode, 18, InformationBase_RS_HintMode.Texte());
  L->SetKltOptions({SansSelection});
  DefinirNombreLignes();
}

// Data rows plus one for the toggle: 5 operations give 6 with it and 5 without. A null provider
// counts as no operation.
void TFrameHlvInformationBase::DefinirNombreLignes()
{
  const int32_t LLignes = FGestionAProposBase ? FGestionAProposBase->GetNombreOperations() : 0;
  FListeOperations->DefinirNombreLignes(LLignes + (FAvecBascule ? 1 : 0), false);
}

// The repaint is needed even when the row count stays the same, since the wording of the toggle
// row depends on the flag.
void TFrameHlvInformationBase::SetHistoriqueComplet(bool A)
{
  FHistoriqueComplet = A;
  DefinirNombreLignes();
  FListeOperations->Invalidate();
}

int32_t TFrameHlvInformationBase::LigneDeRow(int32_t ARow) const
{
  const int32_t LLigne = ARow - FListeOperations->Grille()->FixedRows() + 1;
  const int32_t LNombre = FGestionAProposBase ? FGestionAProposBase->GetNombreOperations() : 0;
  return LLigne >= 1 && LLigne <= LNombre ? LLigne : 0;
}

// The toggle comes right after the last line: row 6 for 5 operations and one title row, row 1 when
// there are none.
bool TFrameHlvInformationBase::EstRowBascule(int32_t ARow) const
{
  const int32_t LNombre = FGestionAProposBase ? FGestionAProposBase->GetNombreOperations() : 0;
  return FAvecBascule && ARow - FListeOperations->Grille()->FixedRows() + 1 == LNombre + 1;
}

void TFrameHlvInformationBase::DessinerCelluleOperation(TInfoColonneListeOperations* AColonne, int32_t ARow, const TRect& ARect,
                                                        TListKltDrawState AState)
{
  TVarneListe* G = FListeOperations->Grille();
  if (EstRowBascule(ARow)) {
    // The toggle's text runs across the whole row, drawn once by the last column.
    if (AColonne->Colonne() != colMode)
      return;
    // ARect covers the last column alone; moving its left edge to that of column 0 makes it span
    // the row, so the text is centred on the whole list.
    TRect LLigne = ARect;
    LLigne.Left = G->CellRect(0, ARow).Left;
    const std::string LTexte =
      FHistoriqueComplet ? InformationBase_RS_MasquerHistorique.Texte() : InformationBase_RS_AfficherHistorique.Texte();
    // The mouse handlers test the rectangle returned here, so their target is as recent as the
    // last painting of this row.
    FRectTexteBascule = G->DrawStdCell(LLigne, LTexte, AState, taCenter, {fsItalic, fsUnderline}, clBlack);
    return;
  }
  const int32_t LNumero = LigneDeRow(ARow);
  if (LNumero == 0 || !FGestionAProposBase)
    return;
  switch (AColonne->Colonne()) {
    case colDate: (void)G->DrawStdCell(ARect, FGestionAProposBase->GetDateOperation(LNumero), AState, taLeftJustify); break;
    case colLibelle: (void)G->DrawStdCell(ARect, FGestionAProposBase->GetLibelleOperation(LNumero), AState, taLeftJustify); break;
    case colAppli: {
      TypeProduitVarneth LProduit = PVN_NONASSIGNE;
      TypeGenreApplicationVarne LGenre = GAI_Indefini;
      const bool LConnue = FGestionAProposBase->GetProduitEtGenreOperation(LNumero, LProduit, LGenre);
      (void)G->DrawPicCell(ARect, LConnue ? ImageCache(IconeApplicationOperation(LProduit, LGenre)) : nullptr, AState, taCenter,
                           taVerticalCenter, "", taLeftJustify, {}, clNone, bsSolid);
      break;
    }
    case colMode:
      (void)G->DrawPicCell(ARect,
                           ImageCache(FGestionAProposBase->GetOperationAutomatique(LNumero) ? "OperationAutomatique" : "OperationManuelle"),
                           AState, taCenter, taVerticalCenter, "", taLeftJustify, {}, clNone, bsSolid);
      break;
  }
}

// ALigne counts from 1, so the toggle row (operations + 1) falls outside the range and gets no
// hint. The range test also covers a null provider: the count is then 0, no line passes, and the
// calls below need no test of their own.
std::string TFrameHlvInformationBase::ListeOperationsSurAccederHint(TObject*, int32_t, int32_t ALigne, const std::string& ANomColonne,
                                                                    int32_t&)
{
  const int32_t LNombre = FGestionAProposBase ? FGestionAProposBase->GetNombreOperations() : 0;
  if (ALigne < 1 || ALigne > LNombre)
    return {};
  if (ANomColonne == NomsColonnes[colDate] || ANomColonne == NomsColonnes[colAppli])
    return FGestionAProposBase->GetApplicationOperation(ALigne);
  if (ANomColonne == NomsColonnes[colMode])
    return FGestionAProposBase->GetOperationAutomatique(ALigne) ? InformationBase_RS_OperationAutomatique.Texte()
                                                                : InformationBase_RS_OperationManuelle.Texte();
  if (ANomColonne == NomsColonnes[colLibelle])
    return FGestionAProposBase->GetLibelleOperation(ALigne);
  return {};
}

// Uses the same range as the hint text above. The date and application columns answer true when
// there is an application text to show; the label and mode columns answer true for a valid line
// without looking at the text.
bool TFrameHlvInformationBase::ListeOperationsSurForcerHint(TObject*, int32_t ALigne, const std::string& ANomColonne)
{
  const int32_t LNombre = FGestionAProposBase ? FGestionAProposBase->GetNombreOperations() : 0;
  if (ALigne < 1 || ALigne > LNombre)
    return false;
  if (ANomColonne == NomsColonnes[colDate] || ANomColonne == NomsColonnes[colAppli])
    return !FGestionAProposBase->GetApplicationOperation(ALigne).empty();
  return ANomColonne == NomsColonnes[colMode] || ANomColonne == NomsColonnes[colLibelle];
}

// The button is not looked at: a press with either one inside the recorded text toggles, while the
// rest of the row does not react.
void TFrameHlvInformationBase::ListeOperationsMouseDown(TObject*, TMouseButton, TShiftState, int AX, int AY)
{
  if (AX >= 0 && AY >= 0 && FRectTexteBascule.Contains(TPoint{AX, AY}))
    SetHistoriqueComplet(!FHistoriqueComplet);
}

// Same test as the press handler, so the hand pointer shows exactly where a click acts; the two
// must change together.
void TFrameHlvInformationBase::ListeOperationsMouseMove(TObject*, TShiftState, int AX, int AY)
{
  FListeOperations->SetCursor(AX >= 0 && AY >= 0 && FRectTexteBascule.Contains(TPoint{AX, AY}) ? crHandPoint : crDefault);
}

void TFrameHlvInformationBase::PanelHistoriqueResize(TObject*)
{
  // The panel's handler is attached before the list is created, so a resize during construction
  // can arrive here with no list yet.
  if (!FListeOperations)
    return;
  // The label column takes the free width, with a floor: at 100 % scaling, 350 free pixels give
  // 350 and 150 give 200.
  const int32_t LLibre = FListeOperations->LargeurColonnePourRemplirParNom(NomsColonnes[colLibelle]);
  FListeOperations->SetLargeurColonneParNom(NomsColonnes[colLibelle], std::max(LLibre, AdapterAuDPICourant(LargeurMinLibelle)));
}

// ---- Instanciator --------------------------------------------------------------------------------

TControl* TInstanciateurFramesAProposBaseBases::CreerFrameInformationBase(TComponent* AOwner, TWinControl* AParent, const std::string&,
                                                                          const IPtr<IGestionAProposBaseHlv>& ADonnees)
{
  // The dialog's provider never hides part of the history.
  auto* LFrame = Creer<TFrameHlvInformationBase>(AOwner, ADonnees, false);
  LFrame->SetAlign(alClient);
  LFrame->SetParent(AParent);
  return LFrame;
}

TControl* TInstanciateurFramesAProposBaseBases::CreerFrameStructureGrille(TComponent* AOwner, TWinControl* AParent,
                                                                          const IPtr<IGestionAProposBaseHlv>& ADonnees)
{
  // AOwner owns the frame and AParent gives it its place on screen, so the caller must not delete
  // the pointer it receives.
  auto* LFrame = Creer<TFrameInfoStructureGrille>(AOwner, ADonnees);
  LFrame->SetAlign(alClient);
  LFrame->SetParent(AParent);
  return LFrame;
}
