#pragma once
// The two-list transfer panel: the elements not chosen on the left (origin, always in ascending
// order), the chosen ones on the right (destination, in the order the user gives them), four
// buttons between them (">>", "<<", "Tous >", "< Aucun"), double click, drag and drop from list
// to list and reordering of the destination. The panel knows its elements only as numbers chosen
// by the screen and draws nothing itself: the screen adds to each list the columns that find a
// row's element through GetOrigine / GetDestination, and decides through the events which
// element may move.
//
//   auto* LTransfert = Creer<TVnSkinTransfert>(LFiche);
//   LTransfert->SetParent(LFiche);
//   LTransfert->AjouterColonne(false, LColonneCachees);   // the lists own their columns
//   LTransfert->AjouterColonne(true, LColonneAffichees);
//   for (uint32_t e : LElements)
//     LTransfert->AjouterElement(e, EstAffiche(e), false);
//   LTransfert->SetSurRequetePassage(TRequetePassage(this, &TFiche::PassageAutorise));
//   LTransfert->Actualiser();
//
// Main thread only.

#include <cstdint>
#include <map>
#include <string>

#include "CommunProduits/Affichage/Fiches/VnSkinPanel.h"
#include "CommunProduits/Affichage/Liste/VnSkinListePanneau.h"
#include "CommunProduits/Fondation/Generics.Ensemble.h"
#include "CommunProduits/Fondation/Generics.Liste.h"
#include "Plateforme/Systeme/ChaineRessource.h"

class TVnButton;

// The kind of move a line is asked about.
enum class TypeRequete : uint8_t { SelecVersOrig, SelecVersDest, ToutVersOrig, ToutVersDest };

VN_RESOURCESTRING(VnSkinTransfert_RS_Tous, "Tous >");
VN_RESOURCESTRING(VnSkinTransfert_RS_Aucun, "< Aucun");
// What a drag over the lists says.
VN_RESOURCESTRING(VnSkinTransfert_RS_AjouterSelection, "Ajouter les lignes sélectionnées de la liste de gauche");
VN_RESOURCESTRING(VnSkinTransfert_RS_ImpossibleAjouterSelection, "Ces lignes ne peuvent pas être ajoutées");
VN_RESOURCESTRING(VnSkinTransfert_RS_LigneFixe, "Cette ligne ne peut pas être déplacée");
VN_RESOURCESTRING(VnSkinTransfert_RS_DepotMonoRefuse, "Cette ligne ne peut pas être déposée ici");
VN_RESOURCESTRING(VnSkinTransfert_RS_DepotMultiRefuse, "Ces lignes ne peuvent pas être déposées ici");
VN_RESOURCESTRING(VnSkinTransfert_RS_RetirerSelection, "Retirer les lignes sélectionnées de la liste de droite");
VN_RESOURCESTRING(VnSkinTransfert_RS_ImpossibleRetirerSelection, "Ces lignes ne peuvent pas être retirées de la liste de droite");

// ---- Events of the panel (Sender the panel unless said) ------------------------------------------

// May this element make this move; unassigned: yes.
using TRequetePassage = TDelegue<bool(TObject* ASender, uint32_t AElement, TypeRequete ATypeRequete)>;
// Confirms a transfer of AAccordes of ADemandes candidate lines; unassigned: yes.
using TRequeteTransfert = TDelegue<bool(TObject* ASender, uint32_t ADemandes, uint32_t AAccordes)>;
// The elements that have just changed sides, ascending.
using TPassageEvent = TDelegue<void(TObject* ASender, const TTableauCardinaux& AListeElements)>;
// A reorder of the destination: the element that moves and the element whose place it takes.
using TTriEvent = TDelegue<void(TObject* ASender, uint32_t ANouvelElementInf, uint32_t ANouvelElementSup)>;
// May the destination line at AOldPos be dropped at ANewPos (0-based); unassigned: yes.
using TTriAcceptEvent = TDelegue<bool(TObject* ASender, int32_t AOldPos, int32_t ANewPos)>;
// An extra condition of an arrow button of the destination.
using TRequeteAutoriser = TDelegue<bool(TObject* ASender)>;
// Relayed from a list's SurAccederAuPremier / SurAvancer; unassigned: false.
using TRequeteEvent = TDelegue<bool(TObject* ASender, const TListCoord& ACellule)>;
// The caption of the drag image (Sender the list asking); the row is a data row from 0.
using TChaineEvent = TDelegue<std::string(TObject* ASender, int32_t ACol, int32_t ARow)>;

// The panel as its screens drive it; the operations keep this order.
struct ITransfertOrigineDestination : IInterface
{
  VN_IID(ITransfertOrigineDestination, "{6B0A58E3-91C4-4F27-A6D2-3E47C1B9F0D5}");
  // Copies of the two containers.
  virtual TypeEnsemble<uint32_t> GetOrigine() = 0;
  virtual TypeListe<uint32_t> GetDestination() = 0;
  // The selected data rows (from 1) of the destination list.
  virtual TypeEnsemble<uint32_t> GetSelectionDestination() = 0;
  // Moves the element at AOldPos to ANewPos, those between shifting (from 0; a negative position
  // counts from the end); a position out of range raises the range error.
  virtual void DeplacerDestination(int32_t AOldPos, int32_t ANewPos) = 0;
  // Ascending without a comparer.
  virtual void TrierDestination(TComparaison<uint32_t> AComparer) = 0;
  // Appended without any check.
  virtual void AjouterDestination(uint32_t AElement) = 0;
  // False when already there.
  virtual bool AjouterOrigine(uint32_t AElement) = 0;
  // Both containers and selections emptied, every column of both lists removed.
  virtual void Vider() = 0;
  // The buttons, the row counts of both lists (their selections brought into view), the column
  // widths.
  virtual void Actualiser() = 0;
  // Added only when absent from that side; true when added (and then refreshed with AActualiser).
  virtual bool AjouterElement(uint32_t AElement, bool ADestination, bool AActualiser) = 0;
  // From the list that holds it (the destination first); the selection below follows it up.
  // Nothing refreshed.
  virtual void RetirerElement(uint32_t AElement) = 0;
  // The destination's arrow buttons show exactly while the event is assigned.
  virtual void SetOnMoveItem(const TTriEvent& AEvent) = 0;
  virtual void SetLibellesBoutonsTout(const std::string& ATous, const std::string& AAucun) = 0;
  // Only a list column (TAbstractInfoColonne) is taken, owned by the list from then on; anything
  // else is ignored (and stays the caller's).
  virtual void AjouterColonne(bool ADestination, TObject* AColonne) = 0;
  virtual void SupprimerColonnes() = 0;
  // A list of several columns gets one group over them all, titled by its first column.
  virtual void RegrouperColonnes() = 0;
  virtual TWinControl* GetControle() = 0;
  virtual void SetOnListeChange(const TNotifyEvent& AEvent) = 0;
  virtual void SetSurRequetePassage(const TRequetePassage& AEvent) = 0;
  virtual void SetSurRequeteTransfert(const TRequeteTransfert& AEvent) = 0;
  virtual void SetOnAcceptMove(const TTriAcceptEvent& AEvent) = 0;
  virtual void SetSurInfoDragDestination(const TChaineEvent& AEvent) = 0;
  virtual void SetSurInfoDragOrigine(const TChaineEvent& AEvent) = 0;
  virtual void SetSurPassageVersOrigine(const TPassageEvent& AEvent) = 0;
  virtual void SetSurPassageVersDestination(const TPassageEvent& AEvent) = 0;
  virtual void SetSurAutoriserBoutonHaut(const TRequeteAutoriser& AEvent) = 0;
  virtual void SetSurAutoriserBoutonBas(const TRequeteAutoriser& AEvent) = 0;
};

class TVnSkinTransfert : public TVnSkinPanel, public ITransfertOrigineDestination
{
  VN_CLASSE(TVnSkinTransfert, TVnSkinPanel, ITransfertOrigineDestination)
public:
  // Create it with Creer<T>: the lists and the buttons are made once the panel stands.
  explicit TVnSkinTransfert(TComponent* AOwner = nullptr);
  ~TVnSkinTransfert() override;
  void AfterConstruction() override;

  // ---- ITransfertOrigineDestination
  TypeEnsemble<uint32_t> GetOrigine() override { return FElementsOrigine; }
  TypeListe<uint32_t> GetDestination() override { return FElementsDestination; }
  TypeEnsemble<uint32_t> GetSelectionDestination() override;
  void DeplacerDestination(int32_t AOldPos, int32_t ANewPos) override;
  void TrierDestination(TComparaison<uint32_t> AComparer) override;
  void AjouterDestination(uint32_t AElement) override { FElementsDestination.Ajouter(AElement); }
  bool AjouterOrigine(uint32_t AElement) override { return FElementsOrigine.Inclure(AElement); }
  void Vider() override;
  void Actualiser() override;
  bool AjouterElement(uint32_t AElement, bool ADestination, bool AActualiser) override;
  void RetirerElement(uint32_t AElement) override;
  void SetOnMoveItem(const TTriEvent& AEvent) override;
  void SetLibellesBoutonsTout(const std::string& ATous, const std::string& AAucun) override;
  void AjouterColonne(bool ADestination, TObject* AColonne) override;
  void SupprimerColonnes() override;
  void RegrouperColonnes() override;
  TWinControl* GetControle() override { return this; }
  void SetOnListeChange(const TNotifyEvent& AEvent) override { OnListeChange = AEvent; }
  void SetSurRequetePassage(const TRequetePassage& AEvent) override { SurRequetePassage = AEvent; }
  void SetSurRequeteTransfert(const TRequeteTransfert& AEvent) override { SurRequeteTransfert = AEvent; }
  void SetOnAcceptMove(const TTriAcceptEvent& AEvent) override { OnAcceptMove = AEvent; }
  void SetSurInfoDragDestination(const TChaineEvent& AEvent) override { SurInfoDragDestination = AEvent; }
  void SetSurInfoDragOrigine(const TChaineEvent& AEvent) override { SurInfoDragOrigine = AEvent; }
  void SetSurPassageVersOrigine(const TPassageEvent& AEvent) override { SurPassageVersOrigine = AEvent; }
  void SetSurPassageVersDestination(const TPassageEvent& AEvent) override { SurPassageVersDestination = AEvent; }
  void SetSurAutoriserBoutonHaut(const TRequeteAutoriser& AEvent) override { SurAutoriserBoutonHaut = AEvent; }
  void SetSurAutoriserBoutonBas(const TRequeteAutoriser& AEvent) override { SurAutoriserBoutonBas = AEvent; }

  // ---- Hints of the elements, shared by both lists
  // An element keeps the first hint it was given.
  void AjouterHint(uint32_t AElement, const std::string& AHint);
  void ViderHints() { FHintsElements.clear(); }
  // The stored hint, empty when none.
  std::string HintElement(uint32_t AElement) const;

  // ---- Children
  TVnSkinListe* SkinListeOrigine() const { return FSkinListeOrigine; }
  TVnSkinListe* SkinListeDestination() const { return FSkinListeDestination; }
  TVnSkinPanel* PanneauBoutons() const { return FPanneauBoutons; }
  TVnButton* BoutonVersDestination() const { return FBoutonVersDestination; }
  TVnButton* BoutonVersOrigine() const { return FBoutonVersOrigine; }
  TVnButton* BoutonTous() const { return FBoutonTous; }
  TVnButton* BoutonAucun() const { return FBoutonAucun; }

  // ---- Published properties
  bool GetToutSelectionnerSurToutTransferer() const { return FToutSelectionnerSurToutTransferer; }
  void SetToutSelectionnerSurToutTransferer(bool A) { FToutSelectionnerSurToutTransferer = A; }
  const TTriEvent& GetOnMoveItem() const { return FOnMoveItem; }
  bool EnDoubleClic() const { return FEnDoubleClic; }

  // ---- The commands (what the buttons, the double clicks and the drops run)
  void TransfererSelectionVersDestination();
  void TransfererSelectionVersOrigine();
  void TransfererToutVersDestination();
  void TransfererToutVersOrigine();
  // The selected destination rows move by ADecalage rows through OnMoveItem; nothing unless
  // every one of them stays within the list.
  void DeplacerSelection(int32_t ADecalage);
  // Enables each button when at least one candidate may make its move.
  void MettreAJourBoutons();
  // The lists, the button stack and the column widths after a size change.
  void Disposer();
  // Each list's columns share its free width; the last one takes the remainder.
  void RepartirLargeursColonnes();

  // ---- Events
  TNotifyEvent OnListeChange;
  TRequetePassage SurRequetePassage;
  TRequeteTransfert SurRequeteTransfert;
  TPassageEvent SurPassageVersDestination;
  TPassageEvent SurPassageVersOrigine;
  TTriAcceptEvent OnAcceptMove;
  TRequeteAutoriser SurAutoriserBoutonHaut;
  TRequeteAutoriser SurAutoriserBoutonBas;
  TRequeteEvent SurAccederAuPremierOrigine;
  TRequeteEvent SurAvancerOrigine;
  TRequeteEvent SurAccederAuPremierDestination;
  TRequeteEvent SurAvancerDestination;
  TNotifyEvent SurSauverOrigine;
  TNotifyEvent SurRestaurerOrigine;
  TNotifyEvent SurSauverDestination;
  TNotifyEvent SurRestaurerDestination;
  TNotifyEvent SurSuppressionOrigine;
  TNotifyEvent SurSuppressionDestination;
  TNotifyEvent SurSelectionOrigine;
  TNotifyEvent SurSelectionDestination;
  TChaineEvent SurInfoDragOrigine;
  TChaineEvent SurInfoDragDestination;

protected:
  void Resize() override;

private:
  TVnSkinListe* CreerListe(const std::string& ANom, TAlign AAlignement);
  TVnButton* CreerBouton(const std::string& ACaption, void (TVnSkinTransfert::*AClic)(TObject*));
  void LierEvenementsListe(TVnSkinListe* AListe);
  bool EstOrigine(TObject* AListe) const { return AListe == FSkinListeOrigine; }
  int32_t NombreElements(bool ADestination) const { return ADestination ? FElementsDestination.Count() : FElementsOrigine.Count(); }
  uint32_t ElementALaPosition(bool ADestination, int32_t APosition) const
  {
    return ADestination ? FElementsDestination[APosition] : FElementsOrigine[APosition];
  }
  bool PassageAccorde(uint32_t AElement, TypeRequete ATypeRequete);
  // Whether one of the selected rows (or every element with ATous) of a side may make the move.
  bool UnCandidatPasse(bool ADestination, bool ATous, TypeRequete ATypeRequete);
  // The skeleton of the four commands.
  struct TResultatTransfert
  {
    TypeEnsemble<uint32_t> Acceptes;
    TypeEnsemble<uint32_t> Refuses;
    bool Confirme = false;
  };
  // AViderCibleAvant: the target's selection goes once the transfer is confirmed; with
  // ASelectionnerALInsertion the elements entering the origin are selected there.
  TResultatTransfert Transferer(bool AVersDestination, bool ATous, TypeRequete ATypeRequete, bool AViderCibleAvant,
                                bool ASelectionnerALInsertion);
  void SelectionnerElements(bool ADestination, const TypeEnsemble<uint32_t>& AElements);
  void DefinirNombresLignes();
  void FireListeChange();

  // The buttons.
  void ClicVersDestination(TObject*) { TransfererSelectionVersDestination(); }
  void ClicVersOrigine(TObject*) { TransfererSelectionVersOrigine(); }
  void ClicTous(TObject*) { TransfererToutVersDestination(); }
  void ClicAucun(TObject*) { TransfererToutVersOrigine(); }
  // The lists' events.
  void ListeSelection(TObject* ASender);
  bool ListeAvancer(TObject* ASender, const TListCoord& ACellule);
  bool ListeAccederAuPremier(TObject* ASender, const TListCoord& ACellule);
  void ListeSauver(TObject* ASender);
  void ListeRestaurer(TObject* ASender);
  void ListeSuppression(TObject* ASender);
  std::string ListeTitreDrag(TObject* ASender, int32_t ACol, int32_t ARow);
  void ListeMouseDown(TObject* ASender, TMouseButton AButton, TShiftState AShift, int X, int Y);
  void ListeMouseUp(TObject* ASender, TMouseButton AButton, TShiftState AShift, int X, int Y);
  std::string ListeAccederHint(TObject* ASender, int32_t ACol, int32_t ARow, const std::string& ANomColonne, int32_t& ALargeurSup);
  bool ListeForcerHint(TObject* ASender, int32_t ARow, const std::string& ANomColonne) { return true; }
  void ListeDragInfos(TObject* ASender, TDragControlVarne* ADrag, TDragState AState, const TListCoord& AOrigine,
                      const TListCoord& ADestination);
  void ListeDropInfos(TObject* ASender, TDragControlVarne* ADrag, TDropTargetInfo ATargetInfo, const TListCoord& AOrigine,
                      const TListCoord& ADestination);
  void FlecheClic(TObject* ASender, intptr_t ATag) { DeplacerSelection(static_cast<int32_t>(ATag)); }
  void EtatFleches(TObject* ASender, bool& ABas, bool& AHaut);

  TypeEnsemble<uint32_t> FElementsOrigine;
  TypeListe<uint32_t> FElementsDestination;
  std::map<uint32_t, std::string> FHintsElements;
  TVnSkinListe* FSkinListeOrigine = nullptr;  // owned as component
  TVnSkinListe* FSkinListeDestination = nullptr;  // owned as component
  TVnSkinPanel* FPanneauBoutons = nullptr;  // owned as component
  TVnButton* FBoutonVersDestination = nullptr;  // owned as component
  TVnButton* FBoutonVersOrigine = nullptr;
  TVnButton* FBoutonTous = nullptr;
  TVnButton* FBoutonAucun = nullptr;
  TTriEvent FOnMoveItem;
  bool FToutSelectionnerSurToutTransferer = false;
  bool FEnDoubleClic = false;
};
