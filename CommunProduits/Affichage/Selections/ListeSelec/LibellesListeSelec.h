#pragma once
// What a selection list tells and shows beside its lines, as its surface reads it: the hints of
// titles, cells and grouping buttons, the captions under the list (extraction, selection, free
// zone), the type-ahead that leads to a line, HTML links and nodes in cells, the selection kind a
// cell asks the content for, and the owner's closures (right click, context menu). Each asks the
// content; the list derives from it and wires the list control's events to these handlers.
//
//   LListe->SetLibelleSelection([] { return std::string("3 élèves"); });
//   LListe->FRechercheParOrdre = false;        // type-ahead finds the first line the text starts
//
// Main thread only.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "CommunProduits/Affichage/Liste/VnSkinListePanneau.h"
#include "CommunProduits/Affichage/Selections/ListeSelec/ChoixListeSelec.h"

class THtmlContent;
class THtmlBlock;
class THtmlInLine;

class TLibellesListeSelec : public TChoixListeSelec
{
public:
  // The owner's closures and providers; all empty at first.
  std::function<void(TListeSelec* AListe, int32_t ALigne, int32_t AColonne, TPoint APoint)> FSurClicDroit;
  TPopupMenuProc FProcMenuContextuel;
  std::function<std::string()> FLibelleExtraction;
  std::function<std::string()> FHintExtraction;
  std::function<std::string()> FLibelleSelection;
  std::function<std::string()> FLibelleZoneLibre;
  // Type-ahead: the first line the typed text sorts before (else the last line), or the first
  // line it starts; from FLigneDepartRecherche, in FColonneRecherche (-1: the first sort column,
  // else the first displayed one).
  bool FRechercheParOrdre = true;
  int32_t FLigneDepartRecherche = 0;
  int32_t FColonneRecherche = -1;

  // The line the typed text leads to; -1 when none.
  int32_t RechercherLigne(const std::string& ATexte);
  // The menu is built by AProc each time it pops up, with the chosen lines.
  void SetProcMenuContextuel(TPopupMenuProc AProc);
  // A text function shows the caption; a function giving a non-empty text is kept (the caption is
  // no longer automatic); a hint function sets the hint at once and is kept.
  void SetLibelleExtraction(std::function<std::string()> ATexte, std::function<std::string()> AHint = {});
  void SetLibelleSelection(std::function<std::string()> ATexte);
  // After the column has drawn a title cell.
  virtual void ApresDessinCellule(int32_t ALigneTitre, int32_t AColonne, TCanvas* ACanvas, const TRect& ARect);

protected:
  using TChoixListeSelec::TChoixListeSelec;
  ~TLibellesListeSelec() = default;

  // The caption providers dropped with the content.
  virtual void OublierFournisseursLibelles();
  virtual void GenreSelectionCellule(TVnCustomSkinListe* ASender, int32_t ACol, int32_t ARow, TypeCellSelectKind& AGenre);

  std::string ListeChoixHintTitre(TObject* ASender, int32_t ACol, int32_t ARow);
  bool ListeChoixSurForcerHint(TObject* ASender, int32_t ARow, const std::string& ANom);
  std::string ListeChoixBoutonCumulHint(uint32_t AArticle, TypeBoutonCumul ABouton);
  void ListeChoixBoutonCumulClick(TObject* ASender, uint32_t AArticle, TypeBoutonCumul ABouton, const TRect& ARect);
  void ListeChoixBoutonDeploiementClick(TObject* ASender);
  int32_t ListeChoixSurParseur(TObject* ASender, const std::string& ATexte);
  void ListeChoixHtmlBeforeBrowse(TObject* ASender, int32_t ACol, int32_t ARow, THtmlContent* ALien, bool& AExecuter);
  void ListeChoixHtmlNodeMouseUp(TObject* ASender, int32_t ACol, int32_t ARow, TAbstractInfoColonne* AColonne,
                                 const std::vector<THtmlBlock*>& ABlocs, const std::vector<THtmlInLine*>& AEnLigne);
  void ListeChoixSurRequeteSelectionBloc(TObject* ASender) {}
  void ListeChoixSurAfficherInfos(TObject* ASender);
  void ConstruireMenuContextuel(TObject* ASender);

private:
  bool FMenuContextuelBranche = false;
};
