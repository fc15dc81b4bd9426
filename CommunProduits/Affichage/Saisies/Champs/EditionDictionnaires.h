#pragma once
// The editor of the user dictionaries known to the spell checker: a combo box of the
// dictionaries that have a word file, the words of the chosen one, adding, changing and deleting
// words (a word already there, whatever its letter case, is refused), and Valider writing the
// changed word files back with their language header in front again.
//
//   EditerDictionnairesPersonnalises();   // modal, owned by the foreground form
//
// The dictionary objects belong to the checker: the dialog edits their words in place and holds
// the checker for as long as it shows, so that they outlive it. Main thread only.

#include <functional>
#include <string>
#include <vector>

#include "CommunProduits/Affichage/Fiches/VnForm.h"
#include "CommunProduits/Affichage/Saisies/VarneSpellChecker.h"
#include "CommunProduits/Affichage/Saisies/VnListBox.h"

class TVnButton;
class TVnComboBox;
class TVnLabel;

VN_RESOURCESTRING(EditionDictionnaires_RS_Caption, "Edition des dictionnaires personnalisés du système");
VN_RESOURCESTRING(EditionDictionnaires_RS_ListeDictionnaires, "Liste des dictionnaires installés");
VN_RESOURCESTRING(EditionDictionnaires_RS_Ajouter, "Ajouter...");
VN_RESOURCESTRING(EditionDictionnaires_RS_Modifier, "Modifier");
VN_RESOURCESTRING(EditionDictionnaires_RS_Supprimer, "Supprimer");
VN_RESOURCESTRING(EditionDictionnaires_RS_ParDefaut, "(par défaut)");
VN_RESOURCESTRING(EditionDictionnaires_RS_AucunDictionnaire, "Il n'y a pas de dictionnaires recensés");
VN_RESOURCESTRING(EditionDictionnaires_RS_AucunCorrecteur, "Il n'y a pas de correcteur orthographique chargé");
VN_RESOURCESTRING(EditionDictionnaires_RS_TitreAjout, "Ajouter un mot dans le dictionnaire personnalisé");
VN_RESOURCESTRING(EditionDictionnaires_RS_TitreModification, "Modifier le mot du dictionnaire personnalisé");
VN_RESOURCESTRING(EditionDictionnaires_RS_Mot, "Mot");
VN_RESOURCESTRING(EditionDictionnaires_RS_EcritureImpossible_S, "Impossible d'écrire le fichier \"%s\".");

// Asks the user for one line of text: the title, the prompt and the value shown first, which
// holds the answer on return; false when the user cancelled.
using TDemandeTexte = std::function<bool(const std::string& ATitre, const std::string& AInvite, std::string& AValeur)>;

// The platform's input query: a small dialog with the prompt, an edit and Valider / Annuler.
bool DemanderTexte(const std::string& ATitre, const std::string& AInvite, std::string& AValeur);

// A list box whose items are selected each on its own: a click selects one item, Ctrl+click
// toggles one, Shift+click extends from the last item clicked. OnSelection follows every change
// the user makes.
class TListeMotsSelection : public TVnListBox
{
  VN_CLASSE(TListeMotsSelection, TVnListBox)
public:
  explicit TListeMotsSelection(TComponent* AOwner = nullptr);

  void DefinirElements(std::vector<std::string> AElements);
  void AjouterElement(const std::string& AElement);
  void RemplacerElement(int AIndice, const std::string& AElement);
  void SupprimerElement(int AIndice);

  bool GetSelected(int AIndice) const;
  void SetSelected(int AIndice, bool ASelectionne);
  int SelCount() const;
  void ViderSelection();
  void ToutSelectionner();

  void MouseDown(TMouseButton AButton, TShiftState AShift, int X, int Y) override;
  TNotifyEvent OnSelection;

protected:
  void DrawItem(int AIndex, TRect ARect, uint32_t AEtat) override;

private:
  std::vector<bool> FSelection;
  int FAncre = -1;
};

class TFormEditCustomDicts : public TVnSkinForm
{
  VN_CLASSE(TFormEditCustomDicts, TVnSkinForm)
public:
  // ADemande stands for the input box (tests give their own); none: DemanderTexte.
  explicit TFormEditCustomDicts(TComponent* AOwner, TDemandeTexte ADemande = {});
  ~TFormEditCustomDicts() override;

  TPanel* PanelObject() const { return FPanelObject; }
  TVnLabel* LblDictNames() const { return FLblDictNames; }
  TVnComboBox* CBDictNames() const { return FCBDictNames; }
  TPanel* PanelBtns() const { return FPanelBtns; }
  TVnButton* BtnOK() const { return FBtnOK; }
  TVnButton* BtnCancel() const { return FBtnCancel; }
  TListeMotsSelection* LBWords() const { return FLBWords; }
  TPanel* PanelCmd() const { return FPanelCmd; }
  TVnButton* BtnAdd() const { return FBtnAdd; }
  TVnButton* BtnMod() const { return FBtnMod; }
  TVnButton* BtnDel() const { return FBtnDel; }
  // The dictionary whose words are listed; nil when none is.
  TFileDicObj* CurrentDic() const { return FCurrentDic; }

  // Insert adds, Delete deletes, F2 changes, each when its button is enabled; Ctrl+A selects
  // every word.
  void VnSkinFormKeyUp(TObject* ASender, WPARAM& AKey, TShiftState AShift);

protected:
  void ConstruireFiche() override;

private:
  void VnSkinFormCreate();
  void CBDictNamesChange(TObject*);
  void BtnOKClick(TObject*);
  void BtnAddClick(TObject*);
  void BtnModClick(TObject*);
  void BtnDelClick(TObject*);
  void LBWordsClick(TObject*);
  void MettreAJourBoutons();
  bool MotPresent(const std::string& AMot) const;

  TDemandeTexte FDemande;
  IPtr<IVarneSpellChecker> FChecker;
  // The dictionary of each item of the combo box, in its order.
  std::vector<TFileDicObj*> FDictionnaires;
  TFileDicObj* FCurrentDic = nullptr;
  TPanel* FPanelObject = nullptr;  // the controls are owned by the form
  TVnLabel* FLblDictNames = nullptr;
  TVnComboBox* FCBDictNames = nullptr;
  TPanel* FPanelBtns = nullptr;
  TVnButton* FBtnOK = nullptr;
  TVnButton* FBtnCancel = nullptr;
  TListeMotsSelection* FLBWords = nullptr;
  TPanel* FPanelCmd = nullptr;
  TVnButton* FBtnAdd = nullptr;
  TVnButton* FBtnMod = nullptr;
  TVnButton* FBtnDel = nullptr;
};

// Opens the editor modally, owned by the foreground form, and frees it; whether Valider closed it.
bool EditerDictionnairesPersonnalises();
