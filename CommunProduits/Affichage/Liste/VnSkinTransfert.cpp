/*
 * Moves numbered elements between an origin list and a destination list, by buttons, double click
 * or drag, and lets a handler reorder the destination. The two containers hold the truth: the
 * origin places an element itself on insertion, the destination keeps the order in which elements
 * were appended or moved. The list controls hold row counts and selections, and the element at
 * position p stands in row p + 1, under one title row. The commands pass through Transferer, which
 * asks the handlers, moves the accepted elements and puts selections back by element. Callers then
 * bring row counts, buttons and column widths in line through Actualiser, and rows must exist
 * before they can be selected.
 */
#include "CommunProduits/Affichage/Liste/VnSkinTransfert.h"

#include <algorithm>
#include <span>
#include <vector>

#include "CommunProduits/Affichage/DonneesListe/DragControlVarne.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "CommunProduits/Affichage/Liste/TypeInfoColonne.h"
#include "CommunProduits/Affichage/Liste/VnSkinListeLibelles.h"
#include "CommunProduits/Fondation/Generics.Commun.h"

namespace
{
constexpr int EspaceBoutons = 2;
constexpr int LargeurInitiale = 314, HauteurInitiale = 174;

// The destination is reordered in a plain vector, where the standard algorithms work, and then
// replaced as a whole through this function.
TypeListe<uint32_t> ListeDepuis(const std::vector<uint32_t>& AValeurs)
{
  return TypeListe<uint32_t>::CreateDepuisTableau(std::span<const uint32_t>(AValeurs.data(), AValeurs.size()));
}

TTableauCardinaux TableauDepuis(const TypeEnsemble<uint32_t>& AEnsemble)
{
  return TTableauCardinaux(std::span<const uint32_t>(AEnsemble.begin(), AEnsemble.end()));
}
}  // namespace

TVnSkinTransfert::TVnSkinTransfert(TComponent* AOwner) : TVnSkinPanel(AOwner) {}

TVnSkinTransfert::~TVnSkinTransfert() = default;

// The order matters: the button panel must exist before CreerBouton, which takes it as parent, and
// the lists and buttons before Disposer and MettreAJourBoutons, which use them. FBoutonAucun is
// created last of the four, so these two methods test it alone to know whether construction has
// gone far enough, for instance if a Resize arrives early.
void TVnSkinTransfert::AfterConstruction()
{
  TVnSkinPanel::AfterConstruction();
  SetCaption("");
  SetBevelOuter(bvNone);
  SetBounds(GetLeft(), GetTop(), LargeurInitiale, HauteurInitiale);
  FToutSelectionnerSurToutTransferer = false;

  FPanneauBoutons = Creer<TVnSkinPanel>(this);
  FPanneauBoutons->SetBevelOuter(bvNone);
  FPanneauBoutons->SetParent(this);
  FPanneauBoutons->SetAlign(alClient);

  FSkinListeOrigine = CreerListe("SkinListeOrigine", alLeft);
  FSkinListeDestination = CreerListe("SkinListeDestination", alRight);

  FBoutonVersDestination = CreerBouton(">>", &TVnSkinTransfert::ClicVersDestination);
  FBoutonVersOrigine = CreerBouton("<<", &TVnSkinTransfert::ClicVersOrigine);
  FBoutonTous = CreerBouton(VnSkinTransfert_RS_Tous.Texte(), &TVnSkinTransfert::ClicTous);
  FBoutonAucun = CreerBouton(VnSkinTransfert_RS_Aucun.Texte(), &TVnSkinTransfert::ClicAucun);

  FSkinListeDestination->SetAvecBoutonsFleches(true);
  FSkinListeDestination->OnBoutonFlecheClick = TEvenementBoutonFleche(this, &TVnSkinTransfert::FlecheClic);
  FSkinListeDestination->SurUpdateEtatBoutonsFleches = TEvenementEtatBoutonsFleches(this, &TVnSkinTransfert::EtatFleches);
  Disposer();
  MettreAJourBoutons();
}

// Both lists get the same settings; the name and the final alignment differ. The single fixed row
// is the title, and the conversions between rows and positions throughout the class count on it.
// The events are bound last, once the list is configured.
TVnSkinListe* TVnSkinTransfert::CreerListe(const std::string& ANom, TAlign AAlignement)
{
  auto* LListe = Creer<TVnSkinListe>(this);
  LListe->SetParent(this);
  LListe->SetAlign(alClient);
  LListe->SetKltOptions({AvecMultiSelec, AvecDragMulti, AvecDragDrop});
  LListe->SetRowCount(1);
  LListe->SetShowHint(true);
  LListe->SetColCount(1);
  LListe->SetFixedCols(0);
  LListe->SetFixedRows(1);
  LListe->LibelleExtraction()->SetVisible(false);
  LListe->LibelleSelection()->SetVisible(false);
  LListe->SetAvecBoutonExportCSV(false);
  LListe->SetScrollBars(ssVertical);
  LListe->SupprimerColonnes();
  LListe->SetName(ANom);
  LListe->SetAlign(AAlignement);
  LListe->SetAvecBoutonRecherche(true);
  LListe->SetCalculHauteursTitreDesactive(true);
  LListe->SetTailleLignes(0);
  LierEvenementsListe(LListe);
  return LListe;
}

TVnButton* TVnSkinTransfert::CreerBouton(const std::string& ACaption, void (TVnSkinTransfert::*AClic)(TObject*))
{
  auto* LBouton = Creer<TVnButton>(this);
  LBouton->SetParent(FPanneauBoutons);
  LBouton->SetAutoSize(true);
  LBouton->SetCaption(ACaption);
  LBouton->OnClick = TNotifyEvent(this, AClic);
  return LBouton;
}

// The two lists share the same handlers, which tell them apart through EstOrigine(ASender). A
// handler bound to one list alone, such as FlecheClic, is set in AfterConstruction instead.
void TVnSkinTransfert::LierEvenementsListe(TVnSkinListe* AListe)
{
  AListe->SurSelection = TNotifyEvent(this, &TVnSkinTransfert::ListeSelection);
  AListe->SurAvancer = TEvenementRequeteListe(this, &TVnSkinTransfert::ListeAvancer);
  AListe->SurAccederAuPremier = TEvenementRequeteListe(this, &TVnSkinTransfert::ListeAccederAuPremier);
  AListe->SurSauverPointeurs = TNotifyEvent(this, &TVnSkinTransfert::ListeSauver);
  AListe->SurRestaurerPointeurs = TNotifyEvent(this, &TVnSkinTransfert::ListeRestaurer);
  AListe->SurSuppression = TNotifyEvent(this, &TVnSkinTransfert::ListeSuppression);
  AListe->OnDragTitle = TEvenementTitreDrag(this, &TVnSkinTransfert::ListeTitreDrag);
  AListe->OnMouseDown = TMouseEvent(this, &TVnSkinTransfert::ListeMouseDown);
  AListe->OnMouseUp = TMouseEvent(this, &TVnSkinTransfert::ListeMouseUp);
  AListe->SurAccederHint = TEvenementAccederHint(this, &TVnSkinTransfert::ListeAccederHint);
  AListe->SurForcerHint = TEvenementForcerHint(this, &TVnSkinTransfert::ListeForcerHint);
  AListe->OnDragInfos = TEvenementDragInfos(this, &TVnSkinTransfert::ListeDragInfos);
  AListe->OnDropInfos = TEvenementDropInfos(this, &TVnSkinTransfert::ListeDropInfos);
}

// ---- Containers ---------------------------------------------------------------------------------

TypeEnsemble<uint32_t> TVnSkinTransfert::GetSelectionDestination()
{
  return FSkinListeDestination ? FSkinListeDestination->GetSelection() : TypeEnsemble<uint32_t>();
}

// Takes the element out of AOldPos and puts it at ANewPos, the elements between them shifting by
// one. Only the container changes: row counts and selection are left to the caller.
void TVnSkinTransfert::DeplacerDestination(int32_t AOldPos, int32_t ANewPos)
{
  const int32_t n = FElementsDestination.Count();
  // A negative position counts from the end: with 5 elements, -1 becomes 4 and -6 becomes -1,
  // which is out of range. Both positions are checked before the list changes, and in an empty
  // list no position passes.
  auto Normaliser = [n](int32_t APosition) {
    const int32_t p = APosition < 0 ? APosition + n : APosition;
    if (p < 0 || p >= n)
      LeverErreurEtendue();
    return p;
  };
  const int32_t LDe = Normaliser(AOldPos), LVers = Normaliser(ANewPos);
  if (LDe == LVers)
    return;
  std::vector<uint32_t> LElements = FElementsDestination.EnVecteur();
  // With 10, 20, 30, 40, a move from 0 to 2 rotates the first three places and gives 20, 30, 10,
  // 40. A move from 3 to 1 takes the other branch and gives 10, 40, 20, 30.
  if (LDe < LVers)
    std::rotate(LElements.begin() + LDe, LElements.begin() + LDe + 1, LElements.begin() + LVers + 1);
  else
    std::rotate(LElements.begin() + LVers, LElements.begin() + LDe, LElements.begin() + LDe + 1);
  FElementsDestination = ListeDepuis(LElements);
}

// AComparer answers as a three-way comparison, negative when A goes before B, and must be
// consistent for the sort to be valid. Without it the elements sort by ascending number. The sort
// is stable: elements that compare equal keep their present order.
void TVnSkinTransfert::TrierDestination(TComparaison<uint32_t> AComparer)
{
  std::vector<uint32_t> LElements = FElementsDestination.EnVecteur();
  if (AComparer)
    std::stable_sort(LElements.begin(), LElements.end(), [AComparer](uint32_t A, uint32_t B) { return AComparer(A, B) < 0; });
  else
    std::stable_sort(LElements.begin(), LElements.end());
  FElementsDestination = ListeDepuis(LElements);
}

// Empties the elements, selections and columns of both sides, so the columns must be declared
// again before the next filling. The hints stay in FHintsElements.
void TVnSkinTransfert::Vider()
{
  FElementsOrigine.Vider();
  FElementsDestination.Vider();
  for (TVnSkinListe* LListe : {FSkinListeOrigine, FSkinListeDestination}) {
    LListe->ViderSelection();
    LListe->SupprimerColonnes();
  }
}

// Returns false when the element is already on the requested side. The other side is not looked
// at, so keeping an element on one side at a time is up to the caller. A caller adding many
// elements can pass AActualiser as false and call Actualiser once at the end.
bool TVnSkinTransfert::AjouterElement(uint32_t AElement, bool ADestination, bool AActualiser)
{
  bool LAjoute;
  if (ADestination) {
    // The destination is an ordered list that accepts duplicates, hence the search before
    // appending; for the origin, Inclure itself tells whether the element was new.
    LAjoute = !FElementsDestination.Contient(AElement);
    if (LAjoute)
      FElementsDestination.Ajouter(AElement);
  } else
    LAjoute = FElementsOrigine.Inclure(AElement);
  if (LAjoute && AActualiser)
    Actualiser();
  return LAjoute;
}

void TVnSkinTransfert::RetirerElement(uint32_t AElement)
{
  // The destination is searched first; the origin is tried if the element is not there, and its
  // search then fills LPosition. An element found on neither side changes nothing.
  int32_t LPosition = FElementsDestination.Rechercher(AElement);
  const bool LDestination = LPosition >= 0;
  if (!LDestination && !FElementsOrigine.Rechercher(AElement, LPosition))
    return;
  TVnSkinListe* LListe = LDestination ? FSkinListeDestination : FSkinListeOrigine;
  // The rows below the element's climb by one: the selection follows their elements.
  const uint32_t LLigne = static_cast<uint32_t>(LPosition) + 1;
  (void)LListe->DeselectionnerLigne(LLigne);
  // The loop runs over a copy, since it changes the list's selection as it goes. Ascending rows
  // are needed: if row 2 is removed while 3 and 4 are selected, 3 becomes 2, then 4 becomes 3. The
  // other way round, 4 would become 3 and that 3 would then be taken for the old one, leaving row
  // 2 alone selected.
  const TypeEnsemble<uint32_t> LSelection = LListe->GetSelection();
  for (uint32_t r : LSelection)
    if (r > LLigne) {
      (void)LListe->DeselectionnerLigne(r);
      (void)LListe->SelectionnerLigne(r - 1);
    }
  if (LDestination)
    FElementsDestination.Supprimer(LPosition);
  else
    (void)FElementsOrigine.Exclure(AElement);
}

// ---- Hints --------------------------------------------------------------------------------------

void TVnSkinTransfert::AjouterHint(uint32_t AElement, const std::string& AHint) { (void)FHintsElements.emplace(AElement, AHint); }

// An element without a hint gives an empty string. AjouterHint inserts with emplace, so the first
// hint given for an element stays and later ones are ignored.
std::string TVnSkinTransfert::HintElement(uint32_t AElement) const
{
  const auto i = FHintsElements.find(AElement);
  return i == FHintsElements.end() ? std::string() : i->second;
}

// ---- Columns ------------------------------------------------------------------------------------

void TVnSkinTransfert::AjouterColonne(bool ADestination, TObject* AColonne)
{
  // An object of another type, or null, gives a null cast and is ignored.
  auto* LColonne = dynamic_cast<TAbstractInfoColonne*>(AColonne);
  if (!LColonne)
    return;
  (void)(ADestination ? FSkinListeDestination : FSkinListeOrigine)->AjouterColonne(LColonne);
}

void TVnSkinTransfert::SupprimerColonnes()
{
  FSkinListeOrigine->SupprimerColonnes();
  FSkinListeDestination->SupprimerColonnes();
}

// Puts all the columns of a list under one group, titled with the long title of the column at the
// first rank. Ranks count from 1, and a list with fewer than two columns has nothing to group.
void TVnSkinTransfert::RegrouperColonnes()
{
  for (TVnSkinListe* LListe : {FSkinListeOrigine, FSkinListeDestination}) {
    const int32_t n = LListe->NombreColonnes();
    if (n <= 1)
      continue;
    const TAbstractInfoColonne* LPremiere = LListe->GetInfoColonne(LListe->NumeroColonneAuRang(1));
    const std::string LTitre = LPremiere ? LPremiere->TitreLong : std::string();
    for (int32_t i = 1; i <= n; ++i)
      (void)LListe->Grille()->DeclarerGroupeColonnes(LListe->NomColonne(LListe->NumeroColonneAuRang(i)), 1, 0, LTitre);
  }
}

// ---- Refresh, buttons, layout ---------------------------------------------------------------------

void TVnSkinTransfert::DefinirNombresLignes()
{
  // The counts are those of the elements; the title row is not added to them.
  FSkinListeOrigine->DefinirNombreLignesEtLigneCourante(FElementsOrigine.Count(), 2, 0);
  FSkinListeDestination->DefinirNombreLignesEtLigneCourante(FElementsDestination.Count(), 2, 0);
}

// To be called after a change to either container, since the changes made there do not reach the
// lists or the buttons by themselves.
void TVnSkinTransfert::Actualiser()
{
  MettreAJourBoutons();
  DefinirNombresLignes();
  RepartirLargeursColonnes();
}

// Without a handler every passage is granted. The handler is asked both to enable the buttons and
// during the transfer itself, so it should answer without side effects.
bool TVnSkinTransfert::PassageAccorde(uint32_t AElement, TypeRequete ATypeRequete)
{
  return !SurRequetePassage || SurRequetePassage(this, AElement, ATypeRequete);
}

// Tells whether at least one element could pass, stopping at the first one granted, so the handler
// does not necessarily see all the candidates.
bool TVnSkinTransfert::UnCandidatPasse(bool ADestination, bool ATous, TypeRequete ATypeRequete)
{
  const int32_t n = NombreElements(ADestination);
  if (ATous) {
    for (int32_t i = 0; i < n; ++i)
      if (PassageAccorde(ElementALaPosition(ADestination, i), ATypeRequete))
        return true;
    return false;
  }
  TVnSkinListe* LListe = ADestination ? FSkinListeDestination : FSkinListeOrigine;
  for (uint32_t r : LListe->GetSelection()) {
    // A selected row with no element behind it ends the search. With 3 elements and rows 2 and 5
    // selected, the element of row 2 is asked, and if it is refused the answer is false at row 5.
    if (r < 1 || static_cast<int32_t>(r) > n)
      return false;
    if (PassageAccorde(ElementALaPosition(ADestination, static_cast<int32_t>(r) - 1), ATypeRequete))
      return true;
  }
  return false;
}

// Without a passage handler the counts are enough; with one, a button is enabled when at least one
// of its candidates would pass. ListeDragInfos reads the state of the two selection buttons to
// accept or refuse a drag, so a stale state here would also mislead the drag.
void TVnSkinTransfert::MettreAJourBoutons()
{
  if (!FBoutonAucun)
    return;
  bool LVersDestination, LVersOrigine, LTous, LAucun;
  if (!SurRequetePassage) {
    LVersDestination = FSkinListeOrigine->NombreLignesSelectionnees() > 0;
    LVersOrigine = FSkinListeDestination->NombreLignesSelectionnees() > 0;
    LTous = FElementsOrigine.Count() > 0;
    LAucun = FElementsDestination.Count() > 0;
  } else {
    LVersDestination = UnCandidatPasse(false, false, TypeRequete::SelecVersDest);
    LVersOrigine = UnCandidatPasse(true, false, TypeRequete::SelecVersOrig);
    LTous = UnCandidatPasse(false, true, TypeRequete::ToutVersDest);
    LAucun = UnCandidatPasse(true, true, TypeRequete::ToutVersOrig);
  }
  // The search box of the destination hides lines: "none" would also take those the user does
  // not see.
  if (FSkinListeDestination->EstRechercheActive())
    LAucun = false;
  FBoutonVersDestination->SetEnabled(LVersDestination);
  FBoutonVersOrigine->SetEnabled(LVersOrigine);
  FBoutonTous->SetEnabled(LTous);
  FBoutonAucun->SetEnabled(LAucun);
}

void TVnSkinTransfert::Resize()
{
  TVnSkinPanel::Resize();
  Disposer();
}

// Places the origin, the buttons and the destination side by side, the button column being as wide
// as its widest button. It runs again when the panel is resized and when a caption changes.
void TVnSkinTransfert::Disposer()
{
  if (!FBoutonAucun)
    return;
  TVnButton* const LBoutons[] = {FBoutonVersDestination, FBoutonVersOrigine, FBoutonTous, FBoutonAucun};
  int32_t B = 0, LPile = 0;
  for (TVnButton* b : LBoutons) {
    b->AjusterTaille();
    B = std::max(B, b->GetWidth());
    // The gap is also counted after the last button: four buttons 25 high make a pile of 108. In a
    // panel 174 high the first one starts at 33 and the last ends at 139.
    LPile += b->GetHeight() + EspaceBoutons;
  }
  const int32_t W = ClientWidth(), H = ClientHeight();
  // The odd pixel goes to the destination, so that the three zones fill the width exactly. With W
  // = 315 and B = 40, the origin gets 137 and the destination, starting at 177, gets 138. When the
  // buttons alone exceed the width, both lists shrink to 0 rather than to a negative width.
  const int32_t LMoitie = std::max(0, (W - B) / 2);
  const int32_t LReste = std::max(0, (W - B) % 2);
  FSkinListeOrigine->SetBounds(0, 0, LMoitie, H);
  FPanneauBoutons->SetBounds(LMoitie, 0, B, H);
  FSkinListeDestination->SetBounds(B + LMoitie, 0, LMoitie + LReste, H);
  const int32_t P = FPanneauBoutons->ClientHeight();
  int32_t y = (P - LPile) / 2;
  for (TVnButton* b : LBoutons) {
    b->SetBounds(0, y, B, b->GetHeight());
    y += b->GetHeight() + EspaceBoutons;
  }
  RepartirLargeursColonnes();
}

void TVnSkinTransfert::RepartirLargeursColonnes()
{
  for (TVnSkinListe* LListe : {FSkinListeOrigine, FSkinListeDestination}) {
    if (!LListe)
      continue;
    const int32_t n = LListe->ColCount();
    if (n <= 0)
      continue;
    const int32_t LLibre = std::max(0, LListe->GetWidth() - LListe->LargeurHorsColonnes());
    // The last column takes the remainder of the division: 100 free pixels over 3 columns give 33,
    // 33 and 34.
    for (int32_t c = 0; c < n; ++c)
      LListe->SetColWidths(c, LLibre / n + (c == n - 1 ? LLibre % n : 0));
  }
}

// ---- Events set through the interface ----------------------------------------------------------------

void TVnSkinTransfert::SetOnMoveItem(const TTriEvent& AEvent)
{
  // The arrows follow the handler: DeplacerSelection does nothing without one, so an empty event
  // hides them.
  FOnMoveItem = AEvent;
  FSkinListeDestination->SetAvecBoutonsFleches(static_cast<bool>(AEvent));
}

void TVnSkinTransfert::SetLibellesBoutonsTout(const std::string& ATous, const std::string& AAucun)
{
  FBoutonTous->SetCaption(ATous);
  FBoutonAucun->SetCaption(AAucun);
  // New captions can change the widest button, and with it the widths of the two lists.
  Disposer();
}

// ---- The four commands ----------------------------------------------------------------------------

void TVnSkinTransfert::SelectionnerElements(bool ADestination, const TypeEnsemble<uint32_t>& AElements)
{
  // Adds to the present selection without clearing it, and ignores elements absent from that side.
  // The row count must already include the rows concerned. The destination is scanned in order,
  // while the origin can look an element up directly.
  TVnSkinListe* LListe = ADestination ? FSkinListeDestination : FSkinListeOrigine;
  if (ADestination) {
    for (int32_t i = 0; i < FElementsDestination.Count(); ++i)
      if (AElements.Contient(FElementsDestination[i]))
        (void)LListe->SelectionnerLigne(static_cast<uint32_t>(i) + 1);
    return;
  }
  for (uint32_t e : AElements) {
    int32_t LPosition;
    if (FElementsOrigine.Rechercher(e, LPosition))
      (void)LListe->SelectionnerLigne(static_cast<uint32_t>(LPosition) + 1);
  }
}

// Common path of the four commands. It gathers the candidates, asks for each, has the whole
// confirmed, then moves what was accepted. The result tells the caller which elements to select on
// arrival. When the confirmation is refused, Acceptes is still filled although nothing has moved,
// so Confirme must be read before taking it for a list of moved elements.
TVnSkinTransfert::TResultatTransfert TVnSkinTransfert::Transferer(bool AVersDestination, bool ATous, TypeRequete ATypeRequete,
                                                                  bool AViderCibleAvant, bool ASelectionnerALInsertion)
{
  TResultatTransfert LResultat;
  const bool LSourceDestination = !AVersDestination;
  TVnSkinListe* LSource = LSourceDestination ? FSkinListeDestination : FSkinListeOrigine;
  const int32_t n = NombreElements(LSourceDestination);

  // 1. The candidates in row order, each asked.
  std::vector<uint32_t> LCandidats;
  // The candidates are noted as elements, not rows, because the rows shift as soon as the move
  // begins. Selected rows without an element are skipped here.
  if (ATous)
    for (int32_t i = 0; i < n; ++i)
      LCandidats.push_back(ElementALaPosition(LSourceDestination, i));
  else
    for (uint32_t r : LSource->GetSelection())
      if (r >= 1 && static_cast<int32_t>(r) <= n)
        LCandidats.push_back(ElementALaPosition(LSourceDestination, static_cast<int32_t>(r) - 1));
  for (uint32_t e : LCandidats)
    (void)(PassageAccorde(e, ATypeRequete) ? LResultat.Acceptes : LResultat.Refuses).Inclure(e);

  // 2. The screen confirms the whole.
  LResultat.Confirme = !SurRequeteTransfert ||
    SurRequeteTransfert(this, static_cast<uint32_t>(LCandidats.size()), static_cast<uint32_t>(LResultat.Acceptes.Count()));
  // Leaving here keeps both containers and both selections as they were. The handler was given the
  // number of candidates, then the number accepted: 5 and 3 when two of five are refused.
  if (!LResultat.Confirme)
    return LResultat;
  if (AViderCibleAvant)
    (AVersDestination ? FSkinListeDestination : FSkinListeOrigine)->ViderSelection();

  // 3. The move; the lines that may not move stay selected where they are.
  if (AVersDestination) {
    // The accepted elements go to the end of the destination, in the order of the Acceptes set;
    // those already there keep their places.
    for (uint32_t e : LResultat.Acceptes) {
      (void)FElementsOrigine.Exclure(e);
      FElementsDestination.Ajouter(e);
    }
    if (SurPassageVersDestination && LResultat.Acceptes.Count() > 0)
      SurPassageVersDestination(this, TableauDepuis(LResultat.Acceptes));
  } else {
    // The rows of the origin shift under the insertions: its selection follows its elements.
    TypeEnsemble<uint32_t> LSelectionOrigine;
    // With 10 and 30 in rows 1 and 2 and 30 selected, inserting 20 between them moves 30 to row 3;
    // kept by row, the selection would now name 20. When AViderCibleAvant is set, the selection
    // has just been cleared and this set starts empty.
    for (uint32_t r : FSkinListeOrigine->GetSelection())
      if (r >= 1 && static_cast<int32_t>(r) <= FElementsOrigine.Count())
        (void)LSelectionOrigine.Inclure(FElementsOrigine[static_cast<int32_t>(r) - 1]);
    for (uint32_t e : LResultat.Acceptes) {
      // The position is searched again for each element, since the previous removals have shifted
      // those that follow.
      const int32_t p = FElementsDestination.Rechercher(e);
      if (p >= 0)
        FElementsDestination.Supprimer(p);
      (void)FElementsOrigine.Inclure(e);
      if (ASelectionnerALInsertion)
        (void)LSelectionOrigine.Inclure(e);
    }
    // The old rows are dropped first, then the new count is set, and only then are the elements
    // selected in the rows they now have.
    FSkinListeOrigine->ViderSelection();
    FSkinListeOrigine->DefinirNombreLignesEtLigneCourante(FElementsOrigine.Count(), 0, 0);
    SelectionnerElements(false, LSelectionOrigine);
    if (SurPassageVersOrigine && LResultat.Acceptes.Count() > 0)
      SurPassageVersOrigine(this, TableauDepuis(LResultat.Acceptes));
  }
  // The same order serves the source, where the refused elements are found again at their new
  // rows. If rows 1 to 3 were selected and only the second was refused, its element ends in row 1
  // and is selected there.
  LSource->ViderSelection();
  LSource->DefinirNombreLignesEtLigneCourante(NombreElements(LSourceDestination), 0, 0);
  SelectionnerElements(LSourceDestination, LResultat.Refuses);
  return LResultat;
}

void TVnSkinTransfert::FireListeChange()
{
  if (OnListeChange)
    OnListeChange(this);
}

void TVnSkinTransfert::TransfererSelectionVersDestination()
{
  const TResultatTransfert LResultat = Transferer(true, false, TypeRequete::SelecVersDest, true, false);
  // The moved lines are selected in rows that must exist first.
  DefinirNombresLignes();
  FireListeChange();
  SelectionnerElements(true, LResultat.Acceptes);
  Actualiser();
}

// Transferer has already set the origin's row count, so the arrivals can be selected without a
// prior DefinirNombresLignes. That selection comes after Actualiser, hence the second update of
// the buttons, which depend on it.
void TVnSkinTransfert::TransfererSelectionVersOrigine()
{
  const TResultatTransfert LResultat = Transferer(false, false, TypeRequete::SelecVersOrig, true, false);
  FireListeChange();
  Actualiser();
  SelectionnerElements(false, LResultat.Acceptes);
  MettreAJourBoutons();
}

void TVnSkinTransfert::TransfererToutVersDestination()
{
  if (FElementsOrigine.Count() == 0)
    return;
  // With this option the whole list is selected before the handlers are asked. Without it,
  // Transferer still takes all the elements, whatever the selection.
  if (FToutSelectionnerSurToutTransferer)
    for (int32_t r = 1; r <= FElementsOrigine.Count(); ++r)
      (void)FSkinListeOrigine->SelectionnerLigne(static_cast<uint32_t>(r));
  // The destination's selection is not cleared: the arrivals are added to what was selected there.
  const TResultatTransfert LResultat = Transferer(true, true, TypeRequete::ToutVersDest, false, false);
  DefinirNombresLignes();
  FireListeChange();
  SelectionnerElements(true, LResultat.Acceptes);
  Actualiser();
}

// Has the same limit as its button: while the destination's search is active nothing moves, even
// if the call does not come from the button. The arrivals are selected by Transferer itself, so
// its result is not used.
void TVnSkinTransfert::TransfererToutVersOrigine()
{
  if (FElementsDestination.Count() == 0 || FSkinListeDestination->EstRechercheActive())
    return;
  if (FToutSelectionnerSurToutTransferer)
    for (int32_t r = 1; r <= FElementsDestination.Count(); ++r)
      (void)FSkinListeDestination->SelectionnerLigne(static_cast<uint32_t>(r));
  (void)Transferer(false, true, TypeRequete::ToutVersOrig, false, true);
  Actualiser();
  FireListeChange();
}

// ---- Reordering of the destination -----------------------------------------------------------------

void TVnSkinTransfert::DeplacerSelection(int32_t ADecalage)
{
  // The panel does not reorder its destination itself: without a handler nothing may move.
  if (!FOnMoveItem || ADecalage == 0)
    return;
  const TypeEnsemble<uint32_t> LSelection = FSkinListeDestination->GetSelection();
  const int32_t n = FElementsDestination.Count();
  if (LSelection.Count() == 0)
    return;
  // All or nothing: one row that would leave the list cancels the whole move. With 5 elements and
  // rows 2 and 3 selected, an offset of 2 is accepted, but 3 is refused because row 3 would go to
  // 6. The 64-bit sum cannot wrap around.
  for (uint32_t u : LSelection) {
    const int64_t r = u;
    if (r < 1 || r > n || r + ADecalage < 1 || r + ADecalage > n)
      return;
  }
  FSkinListeDestination->ViderSelection();
  // Moving down starts from the lowest row so that the lines do not cross. With 10, 20, 30, 40,
  // rows 1 and 2 selected and an offset of 1, moving 20 past 30 and then 10 past 30 gives 30, 10,
  // 20, 40. Starting with 10 would swap it with 20, and row 2 would then hold 10 again.
  std::vector<int32_t> LLignes(LSelection.begin(), LSelection.end());
  if (ADecalage > 0)
    std::reverse(LLignes.begin(), LLignes.end());
  for (int32_t r : LLignes) {
    // The handler reorders as we go: each pair is read from the list as it stands.
    if (r - 1 >= FElementsDestination.Count() || r - 1 + ADecalage >= FElementsDestination.Count())
      break;
    // The handler must change the destination's elements itself, for example through
    // DeplacerDestination; it receives the element to move and the one now at the target place.
    FOnMoveItem(this, FElementsDestination[r - 1], FElementsDestination[r - 1 + ADecalage]);
  }
  // The new rows are computed from the offset, not searched by element, so they match if the
  // handler made the moves it was asked for.
  for (int32_t r : LLignes)
    (void)FSkinListeDestination->SelectionnerLigne(static_cast<uint32_t>(r + ADecalage));
  Actualiser();
  FireListeChange();
}

// Relies on the selection being in ascending order: its first row decides for up, its last for
// down. With 4 elements and rows 2 and 4 selected, up is possible and down is not. The authorising
// handlers are consulted only when the position allows the move.
void TVnSkinTransfert::EtatFleches(TObject*, bool& ABas, bool& AHaut)
{
  const TypeEnsemble<uint32_t> LSelection = FSkinListeDestination->GetSelection();
  AHaut = ABas = false;
  if (LSelection.Count() == 0)
    return;
  AHaut = LSelection[0] >= 2 && (!SurAutoriserBoutonHaut || SurAutoriserBoutonHaut(this));
  ABas = static_cast<int32_t>(LSelection[LSelection.Count() - 1]) < FElementsDestination.Count() &&
    (!SurAutoriserBoutonBas || SurAutoriserBoutonBas(this));
}

// ---- The lists' events ------------------------------------------------------------------------------

void TVnSkinTransfert::ListeSelection(TObject* ASender)
{
  // A double click runs a transfer that rearranges both selections itself; reacting to those
  // changes here could clear lines it has just selected.
  if (FEnDoubleClic)
    return;
  const bool LOrigine = EstOrigine(ASender);
  TVnSkinListe* LAutre = LOrigine ? FSkinListeDestination : FSkinListeOrigine;
  TVnSkinListe* LListe = LOrigine ? FSkinListeOrigine : FSkinListeDestination;
  // Selecting in one list empties the other, so the user works on one side at a time. The test on
  // the count keeps a list that has just been emptied from clearing the other in turn.
  if (LListe->NombreLignesSelectionnees() > 0)
    LAutre->ViderSelection();
  MettreAJourBoutons();
  const TNotifyEvent& LEvenement = LOrigine ? SurSelectionOrigine : SurSelectionDestination;
  if (LEvenement)
    LEvenement(this);
  LAutre->Grille()->Invalidate();
}

// The events of the two lists come out as one event per side, with the panel as sender. Without a
// handler the answer is false.
bool TVnSkinTransfert::ListeAvancer(TObject* ASender, const TListCoord& ACellule)
{
  const TRequeteEvent& LEvenement = EstOrigine(ASender) ? SurAvancerOrigine : SurAvancerDestination;
  return LEvenement && LEvenement(this, ACellule);
}

bool TVnSkinTransfert::ListeAccederAuPremier(TObject* ASender, const TListCoord& ACellule)
{
  const TRequeteEvent& LEvenement = EstOrigine(ASender) ? SurAccederAuPremierOrigine : SurAccederAuPremierDestination;
  return LEvenement && LEvenement(this, ACellule);
}

void TVnSkinTransfert::ListeSauver(TObject* ASender)
{
  const TNotifyEvent& LEvenement = EstOrigine(ASender) ? SurSauverOrigine : SurSauverDestination;
  if (LEvenement)
    LEvenement(this);
}

void TVnSkinTransfert::ListeRestaurer(TObject* ASender)
{
  const TNotifyEvent& LEvenement = EstOrigine(ASender) ? SurRestaurerOrigine : SurRestaurerDestination;
  if (LEvenement)
    LEvenement(this);
}

void TVnSkinTransfert::ListeSuppression(TObject* ASender)
{
  const TNotifyEvent& LEvenement = EstOrigine(ASender) ? SurSuppressionOrigine : SurSuppressionDestination;
  if (LEvenement)
    LEvenement(this);
}

std::string TVnSkinTransfert::ListeTitreDrag(TObject* ASender, int32_t ACol, int32_t ARow)
{
  auto* LListe = static_cast<TVnSkinListe*>(ASender);
  const TChaineEvent& LEvenement = EstOrigine(ASender) ? SurInfoDragOrigine : SurInfoDragDestination;
  // The handler gets the list itself as sender and a row counted from 0 below the titles: with one
  // fixed row, grid row 3 is passed as 2.
  return LEvenement ? LEvenement(LListe, ACol, ARow - LListe->FixedRows()) : std::string();
}

void TVnSkinTransfert::ListeMouseDown(TObject* ASender, TMouseButton, TShiftState AShift, int, int)
{
  // The flag is set again at each press and stays on after the release, so that ListeSelection and
  // ListeMouseUp still see the double click until the next press.
  FEnDoubleClic = AShift.Contient(ssDouble);
  if (!FEnDoubleClic)
    return;
  if (EstOrigine(ASender))
    TransfererSelectionVersDestination();
  else
    TransfererSelectionVersOrigine();
}

void TVnSkinTransfert::ListeMouseUp(TObject* ASender, TMouseButton, TShiftState, int, int)
{
  // The transfer ran on the press, so the row under the mouse may now belong to another element;
  // the release of a double click leaves nothing selected in that list.
  if (FEnDoubleClic)
    static_cast<TVnSkinListe*>(ASender)->ViderSelection();
}

std::string TVnSkinTransfert::ListeAccederHint(TObject* ASender, int32_t, int32_t ARow, const std::string&, int32_t&)
{
  // The list gives its data rows from 1.
  const bool LDestination = !EstOrigine(ASender);
  const int32_t p = ARow - 1;
  // The title row gives -1 and is turned away here, as is a row beyond the elements.
  if (p < 0 || p >= NombreElements(LDestination))
    return {};
  return HintElement(ElementALaPosition(LDestination, p));
}

// ---- Drag and drop -------------------------------------------------------------------------------

void TVnSkinTransfert::ListeDragInfos(TObject* ASender, TDragControlVarne* ADrag, TDragState AState, const TListCoord& AOrigine,
                                      const TListCoord& ADestination)
{
  if (!ADrag)
    return;
  // ASender is the list under the mouse and LSource the grid the drag started from. Between the
  // two lists it is a transfer, accepted when the matching button is enabled, so drag and button
  // agree. Within the destination it is a change of place, and what comes from elsewhere is
  // refused.
  TControl* LSource = ADrag->Control();
  if (EstOrigine(ASender)) {
    // Only lines of the destination come back.
    if (LSource == FSkinListeDestination->Grille()) {
      const bool LAccepte = FBoutonVersOrigine->GetEnabled();
      ADrag->SetAcceptDrag(LAccepte);
      ADrag->SetLookDragAction(dlaDeplacement);
      ADrag->Hint = LAccepte ? VnSkinTransfert_RS_RetirerSelection.Texte() : VnSkinTransfert_RS_ImpossibleRetirerSelection.Texte();
    } else {
      ADrag->SetAcceptDrag(false);
      ADrag->SetLookDragAction(dlaAucun);
    }
    return;
  }
  if (LSource == FSkinListeOrigine->Grille()) {
    const bool LAccepte = FBoutonVersDestination->GetEnabled();
    ADrag->SetAcceptDrag(LAccepte);
    ADrag->SetLookDragAction(dlaDeplacement);
    ADrag->Hint = LAccepte ? VnSkinTransfert_RS_AjouterSelection.Texte() : VnSkinTransfert_RS_ImpossibleAjouterSelection.Texte();
    return;
  }
  if (LSource != FSkinListeDestination->Grille()) {
    // A list beside the panel: its rows mean nothing here.
    ADrag->SetAcceptDrag(false);
    ADrag->SetLookDragAction(dlaAucun);
    return;
  }
  if (AState == dsDragLeave)
    return;
  ADrag->SetLookDragAction(dlaChangerPosition);
  const int32_t LFixes = FSkinListeDestination->FixedRows();
  const int32_t n = FElementsDestination.Count();
  // Grid rows become positions from 0: with one title row and 3 elements, rows 1 to 3 give 0 to 2.
  // A title, a row past the end or a coordinate of -1 is refused below before OnAcceptMove sees
  // it.
  const int32_t LDe = AOrigine.Y - LFixes, LVers = ADestination.Y - LFixes;
  if (AOrigine.Y == -1 || ADestination.Y == -1 || LDe < 0 || LVers < 0 || LDe >= n || LVers >= n) {
    ADrag->SetLookDragAction(dlaAucun);
    ADrag->SetAcceptDrag(false);
    ADrag->Hint.clear();
    return;
  }
  // The handler is asked twice. The same position given twice asks whether the line may leave its
  // place at all; the next call asks about the real target. The two refusals show different hints.
  if (OnAcceptMove && !OnAcceptMove(this, LDe, LDe)) {
    ADrag->SetAcceptDrag(false);
    ADrag->Hint = VnSkinTransfert_RS_LigneFixe.Texte();
    return;
  }
  if (OnAcceptMove && !OnAcceptMove(this, LDe, LVers)) {
    ADrag->SetAcceptDrag(false);
    ADrag->Hint = FSkinListeDestination->NombreLignesSelectionnees() == 1 ? VnSkinTransfert_RS_DepotMonoRefuse.Texte()
                                                                          : VnSkinTransfert_RS_DepotMultiRefuse.Texte();
    return;
  }
  ADrag->SetAcceptDrag(true);
  // The line marks where the row will land, since it takes the place of its target: from 4 to 2 it
  // lands above row 2, from 1 to 3 below row 3.
  ADrag->OverlayLine = ADestination.Y < AOrigine.Y ? dlpTop : dlpBottom;
  ADrag->HintParDefaut();
}

void TVnSkinTransfert::ListeDropInfos(TObject* ASender, TDragControlVarne* ADrag, TDropTargetInfo ATargetInfo, const TListCoord& AOrigine,
                                      const TListCoord& ADestination)
{
  if (EstOrigine(ASender)) {
    // A transfer by drag runs once, from here: received from the destination, or the origin's
    // lines taken by the destination.
    if (ATargetInfo == dtiReceiveDrop)
      TransfererSelectionVersOrigine();
    else if (ATargetInfo == dtiOuterDrop && ADrag && ADrag->DragTarget() == FSkinListeDestination->Grille())
      TransfererSelectionVersDestination();
    return;
  }
  // The difference of grid rows is also that of positions, the title row cancelling out: from row
  // 2 to row 5 the whole selection moves by 3. DeplacerSelection then checks that no selected line
  // leaves the list.
  if (ATargetInfo == dtiExchangePos && ADestination.Y > 0 && ADestination.Y != AOrigine.Y)
    DeplacerSelection(ADestination.Y - AOrigine.Y);
}
