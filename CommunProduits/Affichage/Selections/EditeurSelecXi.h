#pragma once
// The record editor of a selection content over a typed display table. It carries out the
// list's editing protocol: one cell of an existing line, the creation line filled in then added,
// a whole line edited then written back, and several rows entered at once by a custom entry
// method. While a creation or a line edit is open it holds the uncommitted record, so that the
// list shows and draws it instead of the stored one.
//
//   FEditeur = std::make_unique<TEditeurSelecXi<T>>(this, ASaisieCustom);
//   ...
//   if (FEditeur->GetTexteStd(AListe, ACol, ALigne, LTexte))
//     return LTexte;                                   // the uncommitted record's text
//
// The editor knows its content only through IEditableSelecXi<T>, which it does not own.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "CommunProduits/Affichage/Selections/ContenuSelec.h"
#include "CommunProduits/Affichage/Selections/ListeSelec.h"
#include "CommunProduits/Affichage/Selections/TableAff.h"
#include "CommunProduits/Affichage/Selections/Type_ListeSelec.h"
#include "Plateforme/Systeme/Objet.h"

// The rows a custom entry creates: it gets the list and the screen rectangle of the clicked cell;
// empty for none.
template <class T>
using TMethodeSaisieCustom = std::function<std::vector<T>(TListeSelec* AListe, const TRect& ARectEcran)>;

// What the editor asks of its content: every read, write and drawing goes through it.
template <class T>
struct IEditableSelecXi
{
  virtual TXiTableAffListeSelec<T>* GetXi() = 0;
  virtual bool GetNumeroDeLigne(int32_t ALigne, uint32_t& ANumero) = 0;
  virtual void PersonnaliserParametres(T& AContenu) = 0;
  // True when the display table gave the record a number.
  virtual bool AjouterContenu(const T& AContenu, uint32_t& ANumero) = 0;
  virtual void ModifierContenu(const T& AContenu, uint32_t ANumero, int32_t ALigne) = 0;
  virtual void ApresEditionCellule(uint32_t ANumero, const T& AContenu, int32_t ACol) = 0;
  virtual void GetTexte(std::string& ATexte, uint32_t ANumero, const T& AContenu, int32_t ACol) = 0;
  virtual void DessinerCelluleContenu(TListeSelec* AListe, uint32_t ANumero, const T& AContenu, int32_t ACol, int32_t ALigne,
                                      TypeOptionsAffichageCellule& AOptions, TCanvas* ACanvas, TRect& ARect) = 0;
  // True when the record was changed (ARow may move).
  virtual bool EditerContenu(TListeSelec* AListe, TypeModeEditionSelec AModeEdit, int32_t ACol, int32_t& ARow, T& AContenu) = 0;

protected:
  ~IEditableSelecXi() = default;  // never freed through the interface
};

// The article being edited while the creation line is filled in.
inline constexpr uint32_t cNumeroArticleCreation = 0xFFFFFFFFu;

template <class T>
class TEditeurSelecXi : public TObject
{
public:
  using TypeMeta = typename TObject::TypeMeta;
  VN_CLASSE(TEditeurSelecXi, TObject)
public:
  TEditeurSelecXi(IEditableSelecXi<T>* AEditable, TMethodeSaisieCustom<T> ASaisieCustom)
      : FEditable(AEditable), FSaisieCustom(std::move(ASaisieCustom))
  {}

  // The article edited; 0 when nothing changed. A cell edit leaves the open edit alone.
  uint32_t OnEdit(TListeSelec* ASender, TypeModeEditionSelec AModeEdit, int32_t ACol, int32_t& ARow, T& AContenu);
  // The article created on cValidationOk; 0 otherwise.
  uint32_t OnNouveau(TListeSelec* ASender, TypeEtatValidation AEtat);
  // The article of the line edit; 0 when none is open.
  uint32_t OnMultiEdit(TListeSelec* ASender, TypeEtatValidation AEtat, int32_t ARow);
  // True when the editor gives the cell's text: the creation line never shows a stored record.
  bool GetTexteStd(TListeSelec* ASender, int32_t ACol, int32_t ARow, std::string& ATexte);
  bool EstEditable(TListeSelec* ASender, int32_t ACol, int32_t ARow);
  // True when the editor drew the cell, or left the empty creation line undrawn.
  bool DessinerCellule(TListeSelec* ASender, int32_t ACol, int32_t ARow, TypeOptionsAffichageCellule& AOptionsAffichage, TCanvas* ACanvas,
                       TRect& ARect);

  uint32_t NumeroArticleEnEdition() const { return FNumeroArticleEnEdition; }
  const T& ContenuEdition() const { return FContenuEdition; }

private:
  static bool EstLigneCreation(int32_t ARow) { return ARow == -1; }
  // The article of a stored line being edited (never the creation line).
  bool EstLigneEnEdition(int32_t ARow);
  TRect RectEcranCellule(TListeSelec* ASender, int32_t ACol, int32_t ARow);

  T FContenuEdition{};
  uint32_t FNumeroArticleEnEdition = 0;
  IEditableSelecXi<T>* FEditable;  // weak: the content owns the editor
  TMethodeSaisieCustom<T> FSaisieCustom;
};

template <class T>
uint32_t TEditeurSelecXi<T>::OnEdit(TListeSelec* ASender, TypeModeEditionSelec AModeEdit, int32_t ACol, int32_t& ARow, T& AContenu)
{
  if (AModeEdit == cEditSelecCellule) {
    uint32_t LNumero = 0;
    if (!FEditable->GetNumeroDeLigne(ARow, LNumero) || !FEditable->GetXi()->LireArticle(LNumero, AContenu))
      return 0;
    if (!FEditable->EditerContenu(ASender, AModeEdit, ACol, ARow, AContenu))
      return 0;
    FEditable->ApresEditionCellule(LNumero, AContenu, ACol);
    return LNumero;
  }
  if (AModeEdit == cEditSelecNouveau && FSaisieCustom) {
    std::vector<T> LNouveaux = FSaisieCustom(ASender, RectEcranCellule(ASender, ACol, ARow));
    for (const T& LNouveau : LNouveaux) {
      uint32_t LNumero = 0;
      FEditable->AjouterContenu(LNouveau, LNumero);
    }
    ASender->Actualiser(true);
    return 0;  // several rows, none to select
  }
  if (!FEditable->EditerContenu(ASender, AModeEdit, ACol, ARow, FContenuEdition))
    return 0;
  AContenu = FContenuEdition;
  return FNumeroArticleEnEdition;
}

template <class T>
uint32_t TEditeurSelecXi<T>::OnNouveau(TListeSelec* ASender, TypeEtatValidation AEtat)
{
  switch (AEtat) {
    case cValidationDebut:
      FNumeroArticleEnEdition = cNumeroArticleCreation;
      FContenuEdition = T{};
      FEditable->PersonnaliserParametres(FContenuEdition);
      return 0;
    case cValidationAbort: FNumeroArticleEnEdition = 0; return 0;
    case cValidationOk: {
      // The creation is over whatever the addition does.
      FNumeroArticleEnEdition = 0;
      uint32_t LNumero = 0;
      if (!FEditable->AjouterContenu(FContenuEdition, LNumero))
        return 0;
      return LNumero;
    }
    default: return 0;
  }
}

template <class T>
uint32_t TEditeurSelecXi<T>::OnMultiEdit(TListeSelec* ASender, TypeEtatValidation AEtat, int32_t ARow)
{
  switch (AEtat) {
    case cValidationDebut: {
      uint32_t LNumero = 0;
      FNumeroArticleEnEdition = 0;
      // A line whose record cannot be read opens no edit: nothing would be written back.
      if (!FEditable->GetNumeroDeLigne(ARow, LNumero) || !FEditable->GetXi()->LireArticle(LNumero, FContenuEdition))
        return 0;
      FNumeroArticleEnEdition = LNumero;
      return LNumero;
    }
    case cValidationAbort: FNumeroArticleEnEdition = 0; return 0;
    case cValidationOk: {
      uint32_t LNumero = FNumeroArticleEnEdition;
      FNumeroArticleEnEdition = 0;
      // Without an open line edit there is no article to write over.
      if (LNumero == 0 || LNumero == cNumeroArticleCreation)
        return 0;
      FEditable->ModifierContenu(FContenuEdition, LNumero, ARow);
      return LNumero;
    }
    default: return 0;
  }
}

template <class T>
bool TEditeurSelecXi<T>::EstLigneEnEdition(int32_t ARow)
{
  if (FNumeroArticleEnEdition == 0 || FNumeroArticleEnEdition == cNumeroArticleCreation)
    return false;
  uint32_t LNumero = 0;
  return FEditable->GetNumeroDeLigne(ARow, LNumero) && LNumero == FNumeroArticleEnEdition;
}

template <class T>
bool TEditeurSelecXi<T>::GetTexteStd(TListeSelec* ASender, int32_t ACol, int32_t ARow, std::string& ATexte)
{
  ATexte.clear();
  if (EstLigneCreation(ARow)) {
    if (FNumeroArticleEnEdition == cNumeroArticleCreation)
      FEditable->GetTexte(ATexte, 0, FContenuEdition, ACol);
    return true;
  }
  if (!EstLigneEnEdition(ARow))
    return false;
  FEditable->GetTexte(ATexte, FNumeroArticleEnEdition, FContenuEdition, ACol);
  return true;
}

template <class T>
bool TEditeurSelecXi<T>::EstEditable(TListeSelec* ASender, int32_t ACol, int32_t ARow)
{
  if (EstLigneCreation(ARow))
    return ASender->GetOptions().Contient(cSelecAvecLigneNouveau);
  uint32_t LNumero = 0;
  return FEditable->GetNumeroDeLigne(ARow, LNumero);
}

template <class T>
bool TEditeurSelecXi<T>::DessinerCellule(TListeSelec* ASender, int32_t ACol, int32_t ARow, TypeOptionsAffichageCellule& AOptionsAffichage,
                                         TCanvas* ACanvas, TRect& ARect)
{
  if (EstLigneCreation(ARow)) {
    if (FNumeroArticleEnEdition == cNumeroArticleCreation)
      FEditable->DessinerCelluleContenu(ASender, 0, FContenuEdition, ACol, ARow, AOptionsAffichage, ACanvas, ARect);
    return true;
  }
  if (!EstLigneEnEdition(ARow))
    return false;
  FEditable->DessinerCelluleContenu(ASender, FNumeroArticleEnEdition, FContenuEdition, ACol, ARow, AOptionsAffichage, ACanvas, ARect);
  return true;
}

template <class T>
TRect TEditeurSelecXi<T>::RectEcranCellule(TListeSelec* ASender, int32_t ACol, int32_t ARow)
{
  TRect LRect = ASender->GetRectCellule(ASender->GetColonneListe(ACol), ASender->GetRangVue(ARow));
  if (auto* LListeChoix = ASender->ListeChoix()) {
    TPoint LHaut = LListeChoix->ClientToScreen(TPoint{LRect.Left, LRect.Top});
    LRect = TRect{LHaut.X, LHaut.Y, LHaut.X + LRect.Width(), LHaut.Y + LRect.Height()};
  }
  return LRect;
}
