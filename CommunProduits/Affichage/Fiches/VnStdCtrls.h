#pragma once
// Skinned variants of the platform's standard controls: the push button that sizes itself to
// its caption and packs with the sibling buttons of its alignment group, the scroll bar with
// begin-scroll, end-scroll and before-change events and silent setters, the panel drawn as a
// one-line entry field, and the list view and track bar with the skin's defaults.
//
//   FValider->SetGroupeAlignementIndex(1);   // packed 6 px apart from the right
//   FAnnuler->SetGroupeAlignementIndex(1);
//   FBarre->DefinirParametres(0, LLignes - 1, LPremiere, LVisibles);
//
// The platform has no style engine: there is no style hook to install for these classes.
// Main thread only.

#include <string>

#include "CommunProduits/Affichage/Fiches/I_ControleFacadeEdition.h"
#include "CommunProduits/Affichage/Dessin/AdaptationDPI.h"
#include "Plateforme/Vcl/ComCtrls.h"
#include "Plateforme/Vcl/ExtCtrls.h"
#include "Plateforme/Vcl/ListView.h"
#include "Plateforme/Vcl/StdCtrls.h"

using TLeftRight = TAlignment;  // taLeftJustify or taRightJustify

class TVnButton : public TButton
{
  VN_CLASSE(TVnButton, TButton)
public:
  explicit TVnButton(TComponent* AOwner = nullptr);

  bool GetAutoSize() const override { return FAutoSize; }
  void SetAutoSize(bool A) override;
  TLeftRight GetGroupeAlignement() const { return FGroupeAlignement; }
  // Copied to every other button of the group (nothing is packed).
  void SetGroupeAlignement(TLeftRight A);
  // -1: no group. A new group packs.
  int GetGroupeAlignementIndex() const { return FGroupeAlignementIndex; }
  void SetGroupeAlignementIndex(int A);
  // The button is disabled while its action runs.
  bool GetDesactiverPendantClic() const { return FDesactiverPendantClic; }
  void SetDesactiverPendantClic(bool A) { FDesactiverPendantClic = A; }
  TSize TailleMesuree() const { return FTailleMesuree; }
  TStyleElements GetStyleElements() const { return FStyleElements; }

  // Fits the button to its caption (with AutoSize), then packs its group.
  void AjusterTaille();
  // The siblings of the same group, by left edge.
  std::vector<TVnButton*> Groupe() const;
  void EmballerGroupe();

  void AfterConstruction() override;
  void Click() override;
  void ChangeScale(int M, int D) override;

protected:
  void CMTextChanged(TMessage& AMessage) override;
  void CMFontChanged(TMessage& AMessage) override;

private:
  bool FAutoSize = true;
  TLeftRight FGroupeAlignement = taRightJustify;
  int FGroupeAlignementIndex = -1;
  bool FDesactiverPendantClic = false;
  bool FConstruit = false;
  TSize FTailleMesuree;
  TStyleElements FStyleElements;
};

using TScrollAcceptEvent = TDelegue<void(TObject*, bool&)>;

class TVnScrollBar : public TScrollBar
{
  VN_CLASSE(TVnScrollBar, TScrollBar)
public:
  explicit TVnScrollBar(TComponent* AOwner = nullptr);

  bool EnDefilement() const { return FDefilement; }
  bool MinuterieFinEnCours() const;
  // The position, without OnChange nor OnScroll.
  void SetPositionSansEvenement(int APosition);
  void DefinirParametres(int AMin, int AMax, int APosition, int APageSize);
  bool DoMouseWheel(TShiftState AShift, int ADelta, TPoint APos) override;
  void BeforeDestruction() override;
  TStyleElements GetStyleElements() const { return FStyleElements; }

  TNotifyEvent OnBeginScroll;
  TScrollAcceptEvent OnBeforeChange;
  // The scroll event of this bar (the platform's own is taken by the bar to follow scrolls).
  TScrollEvent OnScroll;
  TNotifyEvent OnEndScroll;

protected:
  virtual void DebutDefilement();
  virtual void FinDefilement();
  void Change() override;

private:
  void SurScroll(TObject* ASender, TScrollCode ACode, int& APosition);
  void FinMinuterie(TObject* ASender);
  bool FDefilement = false;
  bool FDernierCodeConnu = false;
  TScrollCode FDernierCode = scEndScroll;
  TObjetPossede<TTimer> FMinuterieFin;  // timer 1 of the end of scroll
  TStyleElements FStyleElements;
};

class TVnPanelEdit : public TCustomPanel, public IControleFacadeEdition
{
  VN_CLASSE(TVnPanelEdit, TCustomPanel, IControleFacadeEdition)
public:
  explicit TVnPanelEdit(TComponent* AOwner = nullptr);
  // The rectangle where it writes its text, where the in-place editors open whatever their kind.
  TRect RectTexte();
  TRect GetRectangleEdition(int) override { return RectTexte(); }
  void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;

protected:
  void Paint() override;
  void CMEnabledChanged(TMessage& AMessage) override;

private:
  TStyleElements FStyleElements;
};

class TVnListView : public TCustomListView
{
  VN_CLASSE(TVnListView, TCustomListView)
public:
  explicit TVnListView(TComponent* AOwner = nullptr);

private:
  TStyleElements FStyleElements;
};

class TVnTrackBar : public TTrackBar
{
  VN_CLASSE(TVnTrackBar, TTrackBar)
public:
  explicit TVnTrackBar(TComponent* AOwner = nullptr);

private:
  TStyleElements FStyleElements;
};
