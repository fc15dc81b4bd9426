// The selection list's hints, captions, type-ahead, grouping buttons and HTML cells: what its
// list control asks about them, turned into questions to the content and the owner's closures.

#include "CommunProduits/Affichage/Selections/ListeSelec/LibellesListeSelec.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "CommunProduits/Affichage/Dessin/CouleursSkin.h"
#include "CommunProduits/Affichage/Fiches/MenuContextuel.h"
#include "CommunProduits/Affichage/Fiches/VnPopupMenu.h"
#include "CommunProduits/Affichage/HTML/VnDrawHTML.h"
#include "CommunProduits/Affichage/HTML/VnHTMLUtils.h"
#include "CommunProduits/Affichage/Liste/VnSkinListeAscenseurs.h"
#include "CommunProduits/Affichage/Liste/VnSkinListeLibelles.h"
#include "CommunProduits/Affichage/Selections/ContenuSelec.h"
#include "CommunProduits/Affichage/Selections/InfoColonneListeSelec.h"
#include "CommunProduits/Affichage/Selections/ListeSelec.h"
#include "CommunProduits/Fondation/ComparaisonsTypees.h"
#include "Plateforme/Vcl/Menus.h"

namespace
{
// The first ACodes code points of a UTF-8 text.
std::string_view Debut(std::string_view ATexte, size_t ACodes)
{
  // Cuts on code point boundaries: each lead byte takes its continuation bytes (10xxxxxx) with it.
  // Two code points of "Été" make 3 bytes. A shorter text comes back whole. The result is a view,
  // valid only as long as the text it was cut from.
  size_t i = 0;
  for (size_t n = 0; i < ATexte.size() && n < ACodes; ++n) {
    ++i;
    while (i < ATexte.size() && (static_cast<unsigned char>(ATexte[i]) & 0xC0) == 0x80)
      ++i;
  }
  return ATexte.substr(0, i);
}

size_t NombreCodes(std::string_view ATexte)
{
  // Counts the bytes that are not continuation bytes: "Été" has 5 bytes and 3 code points.
  return static_cast<size_t>(
    std::count_if(ATexte.begin(), ATexte.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

int32_t Comparer(std::string_view A, std::string_view B)
{
  int32_t LResultat = 0;
  (void)ComparerTexteSansCasse(A, B, LResultat);
  return LResultat;
}
}  // namespace

// ---- The context menu ---------------------------------------------------------------------------

void TLibellesListeSelec::SetProcMenuContextuel(TPopupMenuProc AProc)
{
  FProcMenuContextuel = std::move(AProc);
  // The menu event is connected once. Later calls only replace the closure, which is read each
  // time the menu is prepared; an empty one leaves the menu without additions from here.
  if (!FMenuContextuelBranche) {
    FListeChoix->GetMenuContextuel()->SurPreparation = TNotifyEvent(this, &TLibellesListeSelec::ConstruireMenuContextuel);
    FMenuContextuelBranche = true;
  }
}

void TLibellesListeSelec::ConstruireMenuContextuel(TObject* ASender)
{
  (void)ASender;
  if (FProcMenuContextuel)
    FProcMenuContextuel(FListeChoix->GetPopupListe(), Liste(), Liste()->GetLignesSelectionnees());
}

// ---- Hints --------------------------------------------------------------------------------------

std::string TLibellesListeSelec::ListeChoixHintTitre(TObject* ASender, int32_t ACol, int32_t ARow)
{
  (void)ASender;
  const int32_t LColonne = GetColonneContenu(ACol);
  if (!FContenu || LColonne < 0)
    return {};
  return FContenu->GetHintTitre(Liste(), LColonne, ARow);
}

bool TLibellesListeSelec::ListeChoixSurForcerHint(TObject* ASender, int32_t ARow, const std::string& ANom)
{
  (void)ASender;
  if (!FContenu)
    return false;
  int32_t LColonne = -1;
  // The check column keeps -1 and is still put to the content. Any other name has to resolve to a
  // column, or no hint is forced.
  if (ANom != cNomColonneCoche) {
    LColonne = GetColonneDeNom(ANom);
    if (LColonne < 0)
      return false;
  }
  bool LForcer = false;
  (void)FContenu->GetHintCellule(Liste(), LColonne, ARow - 1, LForcer);
  return LForcer;
}

std::string TLibellesListeSelec::ListeChoixBoutonCumulHint(uint32_t AArticle, TypeBoutonCumul ABouton)
{
  int32_t LLigne = -1;
  // The grid knows the row by article number, and the content turns it into a line. An article it
  // cannot place gets an empty hint.
  if (!FContenu || !FContenu->GetLigneDeNumeroArticle(AArticle, LLigne))
    return {};
  return FContenu->GetHintBoutonCumul(Liste(), LLigne, ABouton);
}

// ---- Grouping rows ------------------------------------------------------------------------------

void TLibellesListeSelec::ListeChoixBoutonCumulClick(TObject* ASender, uint32_t AArticle, TypeBoutonCumul ABouton, const TRect& ARect)
{
  (void)ASender;
  int32_t LLigne = -1;
  if (FContenu && FContenu->GetLigneDeNumeroArticle(AArticle, LLigne))
    FContenu->SurClicBoutonCumul(Liste(), LLigne, ABouton, ARect);
}

void TLibellesListeSelec::ListeChoixBoutonDeploiementClick(TObject* ASender)
{
  (void)ASender;
  if (!FContenu)
    return;
  const TVnSkinListeBoutonImage* LBouton = FListeChoix->GetBoutonInterne(bDeploiement);
  // A missing button counts as not pressed.
  FContenu->SurClicBoutonDeploiement(Liste(), LBouton && LBouton->EstEnfonce());
}

// ---- Type-ahead ---------------------------------------------------------------------------------

int32_t TLibellesListeSelec::ListeChoixSurParseur(TObject* ASender, const std::string& ATexte)
{
  (void)ASender;
  if (!FContenu || FOptions.Contient(cSelecSansParseur) || FNombreLignes <= 0 || ATexte.empty())
    return -1;
  int32_t LLigne = FContenu->GetRangInsertion(Liste(), ATexte);
  // From the content, -2 hands the search over to RechercherLigne. Another negative value means no
  // line and is returned as it is.
  if (LLigne == -2)
    LLigne = RechercherLigne(ATexte);
  if (LLigne < 0)
    return LLigne;
  if (!FOptions.Contient(cSelecAvecCheck))
    return LLigne + 1;
  FContenu->SurLigneTrouvee(Liste(), LLigne);
  return LLigne;
}

int32_t TLibellesListeSelec::RechercherLigne(const std::string& ATexte)
{
  if (!FContenu)
    return -1;
  int32_t LColonne = FColonneRecherche;
  // The column searched is the one set for searching, else the first sort column, else the first
  // one shown, else 0.
  if (LColonne < 0)
    LColonne = FModeleColonnes.Tri1() >= 0 ? FModeleColonnes.Tri1()
                                           : (FModeleColonnes.Affichees().empty() ? 0 : FModeleColonnes.Affichees().front());
  const size_t LCodes = NombreCodes(ATexte);
  int32_t LDerniere = -1;
  // A negative start is raised to 0. The search runs to the last line and does not wrap round to
  // those before the start.
  for (int32_t l = std::max(0, FLigneDepartRecherche); l < FNombreLignes; ++l) {
    if (!FContenu->EstLigneRecherchable(Liste(), l))
      continue;
    // Remembered for the ordered search, which falls back on the last searchable line.
    LDerniere = l;
    const std::string LTexte = FContenu->GetTexteRecherche(Liste(), LColonne, l);
    // An ordered search stops at the first line not before the typed text: "mar" passes "Lyon" and
    // stops at "Nice". This relies on the lines being sorted on that column. Otherwise the line
    // must begin with the text: "mar" is compared with the first three code points of "Marseille".
    if (FRechercheParOrdre ? Comparer(ATexte, LTexte) <= 0 : Comparer(ATexte, Debut(LTexte, LCodes)) == 0)
      return l;
  }
  // In an ordered search, a text beyond every line lands on the last searchable one, or gives -1
  // when there is none. A prefix search that fails gives -1.
  return FRechercheParOrdre ? LDerniere : -1;
}

// ---- HTML cells and the selection kind ----------------------------------------------------------

void TLibellesListeSelec::ListeChoixHtmlBeforeBrowse(TObject* ASender, int32_t ACol, int32_t ARow, THtmlContent* ALien, bool& AExecuter)
{
  (void)ASender;
  const int32_t LColonne = GetColonneContenu(ACol);
  // Outside the content's columns the caller's AExecuter is left unchanged.
  if (!FContenu || LColonne < 0)
    return;
  bool LVerifier = true;
  // A null link is passed on as an empty address.
  FContenu->AvantNavigationHtml(Liste(), LColonne, GetRangListe(ARow), ALien ? ALien->URL() : std::string(), AExecuter, LVerifier);
}

void TLibellesListeSelec::ListeChoixHtmlNodeMouseUp(TObject* ASender, int32_t ACol, int32_t ARow, TAbstractInfoColonne* AColonne,
                                                    const std::vector<THtmlBlock*>& ABlocs, const std::vector<THtmlInLine*>& AEnLigne)
{
  (void)ASender;
  (void)AColonne;
  const int32_t LColonne = GetColonneContenu(ACol);
  if (FContenu && LColonne >= 0)
    FContenu->SurClicNoeudHtml(Liste(), LColonne, GetRangListe(ARow), ABlocs, AEnLigne);
}

void TLibellesListeSelec::GenreSelectionCellule(TVnCustomSkinListe* ASender, int32_t ACol, int32_t ARow, TypeCellSelectKind& AGenre)
{
  (void)ASender;
  const int32_t LColonne = GetColonneContenu(ACol);
  const int32_t LLigne = GetRangListe(ARow);
  // Every data line is the content's, line 0 included; title rows keep the list's kind.
  if (!FContenu || LColonne < 0 || LLigne < 0)
    return;
  // The kind goes through a byte that the content can change by reference. It starts from the
  // list's own kind, so a content that leaves it alone changes nothing.
  uint8_t LGenre = static_cast<uint8_t>(AGenre);
  FContenu->GetGenreSelection(Liste(), LColonne, LLigne, LGenre);
  AGenre = static_cast<TypeCellSelectKind>(LGenre);
}

void TLibellesListeSelec::ApresDessinCellule(int32_t ALigneTitre, int32_t AColonne, TCanvas* ACanvas, const TRect& ARect)
{
  if (FContenu)
    FContenu->ApresDessinCellule(Liste(), ALigneTitre, AColonne, ACanvas, ARect);
}

// ---- Captions -----------------------------------------------------------------------------------

void TLibellesListeSelec::ListeChoixSurAfficherInfos(TObject* ASender)
{
  (void)ASender;
  TInfosLibelle* LExtraction = FListeChoix->LibelleExtraction();
  TInfosLibelle* LSelection = FListeChoix->LibelleSelection();
  // The content's provider is adopted only while the label is visible and automatic. Adopting one
  // clears the automatic flag, so later refreshes keep it; if the content has none, it is asked
  // again next time.
  if (FContenu && LExtraction->GetVisible() && LExtraction->GetAutomatique()) {
    FLibelleExtraction = FContenu->LibelleExtraction;
    if (FLibelleExtraction)
      LExtraction->SetAutomatique(false);
  }
  if (FContenu && LSelection->GetVisible() && LSelection->GetAutomatique()) {
    FLibelleSelection = FContenu->LibelleSelection;
    if (FLibelleSelection)
      LSelection->SetAutomatique(false);
    else if (FOptions.Contient(cSelecAvecCheck)) {
      // A check list falls back on its own caption when the content gives none. The closure holds
      // this list's pointer, so it must not be called after the list is gone.
      FLibelleSelection = [this] { return GetLibelleSelectionAvecCheck(); };
      LSelection->SetAutomatique(false);
    }
  }
  // Captions are written after the adoption above, so a provider just taken shows its text in the
  // same refresh. The extraction hint is refreshed only along with a caption provider.
  if (FLibelleExtraction) {
    LExtraction->SetCaption(FLibelleExtraction());
    if (FHintExtraction)
      LExtraction->SetHint(FHintExtraction());
  }
  if (FLibelleZoneLibre)
    FListeChoix->ZoneLibre()->SetCaption(FLibelleZoneLibre());
  if (FLibelleSelection)
    LSelection->SetCaption(FLibelleSelection());
  if (FOptions.Contient(cSelecAvecCheck)) {
    // One line in a displayed check state is enough for the focus colour; with none the caption is
    // grey.
    const bool LCochee = GetLignesDEtatsCoches(cEtatsCochesAffiches).Length() > 0;
    LSelection->SetFontColor(LCochee ? CouleurFocus() : clGray);
  }
}

void TLibellesListeSelec::SetLibelleExtraction(std::function<std::string()> ATexte, std::function<std::string()> AHint)
{
  TInfosLibelle* LLibelle = FListeChoix->LibelleExtraction();
  LLibelle->SetVisible(static_cast<bool>(ATexte));
  // The provider is called once here to test its text. If that text is empty the provider is
  // dropped, yet the label stays visible and automatic, so the next refresh may adopt the
  // content's provider instead.
  if (ATexte && !ATexte().empty()) {
    FLibelleExtraction = ATexte;
    LLibelle->SetAutomatique(false);
  } else {
    FLibelleExtraction = {};
    LLibelle->SetAutomatique(true);
  }
  // An empty AHint leaves the earlier hint and its provider in place; it does not clear them.
  if (AHint) {
    LLibelle->SetHint(AHint());
    FHintExtraction = std::move(AHint);
  }
}

void TLibellesListeSelec::SetLibelleSelection(std::function<std::string()> ATexte)
{
  TInfosLibelle* LLibelle = FListeChoix->LibelleSelection();
  LLibelle->SetVisible(static_cast<bool>(ATexte));
  // Same rule as for the extraction label: a provider whose text is empty at this moment is not
  // kept, even if it would return text later.
  if (ATexte && !ATexte().empty()) {
    FLibelleSelection = std::move(ATexte);
    LLibelle->SetAutomatique(false);
  } else {
    FLibelleSelection = {};
    LLibelle->SetAutomatique(true);
  }
}

void TLibellesListeSelec::OublierFournisseursLibelles()
{
  // Lets go of the three closures and whatever they captured. Captions already written stay on the
  // labels, and the automatic flags and the free zone's provider are not touched.
  FLibelleExtraction = {};
  FHintExtraction = {};
  FLibelleSelection = {};
}
