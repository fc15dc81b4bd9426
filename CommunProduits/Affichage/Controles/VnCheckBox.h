#pragma once
// The check boxes and radio buttons of every screen: an anti-aliased mark and a caption laid out
// by the HTML renderer. A plain caption keeps its "&" accelerator as an underlined letter ("&&"
// is one ampersand); an HTML caption (HTMLCaption) may hold links, opened in the browser when
// clicked without changing the box, titles shown as hints, and nodes that report the mouse.
//
//   auto* LCase = Creer<TVnCheckBox>(LFiche);
//   LCase->SetParent(LGroupe);
//   LCase->SetHTMLCaption(true);
//   LCase->SetCaption("J'accepte les <a href=\"https://www.varneth.fr/cgu\">conditions</a>");
//   SetCocheSansClic(LCase, true);              // OnClick stays silent
//
// Radio buttons group by GroupeIndex among the radio buttons of their parent. Main thread only.

#include <memory>
#include <string>
#include <vector>

#include "CommunProduits/Affichage/Dessin/AdaptationDPI.h"
#include "CommunProduits/Affichage/Dessin/Types_Dessin.h"
#include "CommunProduits/Affichage/HTML/VnDrawHTML.h"
#include "Plateforme/Vcl/StdCtrls.h"

using THitNodeEvent = TDelegue<bool(TObject*, TShiftState, const std::vector<THtmlBlock*>&, const std::vector<THtmlInLine*>&)>;
using TOnBeforeBrowse = TDelegue<void(TObject*, THtmlContent*, bool&, bool&)>;

// The HTML source of a caption: unchanged for an HTML caption; otherwise the "&" rules, the text
// escaped, the accelerator underlined, in a <pre> of Arial. An empty caption gives no source.
std::string ConvertirCaptionEnHtml(const std::string& ACaption, bool AHTMLCaption);

// What the check box and the radio button share: the caption document, the layout of the mark
// and of the caption, and the mouse over links and nodes.
class TLegendeCocheHtml
{
public:
  TLegendeCocheHtml(TButtonControl& AControle, const IControleDPI& ADPI, bool ARond);

  THtmlDocument& Document() { return FDocument; }
  bool GetHTMLCaption() const { return FHTMLCaption; }
  void SetHTMLCaption(bool A) { FHTMLCaption = A; }
  void ReconstruireDocument(const std::string& ACaption) { FDocument.SetHTMLString(ConvertirCaptionEnHtml(ACaption, FHTMLCaption)); }
  TTailleCibleDPI& TailleCible() { return FTailleCible; }
  const TRect& RectCoche() const { return FRectCoche; }
  const TRect& RectCaption() const { return FRectCaption; }
  const TypeEtatDessinCoche& Etat() const { return FEtat; }
  THtmlContent* NoeudLien() const { return FNoeudLien; }

  // Whether the drawing state or the focus changed since the last update.
  bool MettreAJourEtat(bool ACoche, bool AIndetermine);
  // The sizing pass (AutoSize, outside painting) or the drawing pass.
  void Disposer(TCanvas& ACanvas, bool ADessiner, bool AAutoSize, TAlignment AAlignement);

  void Appui(TShiftState AShift, TPoint APoint);
  void Survol(TShiftState AShift, TPoint APoint);
  // True when a link took the click: the box keeps its state.
  bool TraiterClicLien(TPoint APoint, TShiftState AShift);
  // The title of the node under the point; false when none has one.
  bool TitreSous(TPoint APoint, std::string& ATitre);

  THitNodeEvent HitNodeMouseDown, HitNodeMouseMove, HitNodeMouseUp;
  TOnBeforeBrowse OnBeforeBrowse;
  // Opens a link's address (the controls let tests watch it).
  TDelegue<void(const std::string&)> Ouvrir;

private:
  void NoeudsA(TPoint APoint, std::vector<THtmlBlock*>& ABlocs, std::vector<THtmlInLine*>& AEnLigne);
  TButtonControl& FControle;
  bool FRond;
  THtmlDocument FDocument;
  bool FHTMLCaption = false;
  TRect FRectCoche, FRectCaption;
  TypeEtatDessinCoche FEtat;
  bool FFocus = false;
  TTailleCibleDPI FTailleCible;
  TPoint FPointAppui{-1000, -1000};
  THtmlContent* FNoeudLien = nullptr;  // weak: a node of the document
};

class TVnCustomCheckBox : public TCustomCheckBox, public IControleDPI
{
  VN_CLASSE(TVnCustomCheckBox, TCustomCheckBox)
public:
  explicit TVnCustomCheckBox(TComponent* AOwner = nullptr);
  ~TVnCustomCheckBox() override;

  bool GetHTMLCaption() const { return FLegende->GetHTMLCaption(); }
  void SetHTMLCaption(bool A);
  int GetTargetWidth() const { return FLegende->TailleCible().GetLargeur(); }
  void SetTargetWidth(int A);
  int GetTargetHeight() const { return FLegende->TailleCible().GetHauteur(); }
  void SetTargetHeight(int A);
  bool GetAutoSize() const override { return FAutoSize; }
  void SetAutoSize(bool A) override;
  TLegendeCocheHtml& Legende() { return *FLegende; }
  const TRect& RectCoche() const { return FLegende->RectCoche(); }
  const TRect& RectCaption() const { return FLegende->RectCaption(); }
  THtmlDocument& Document() { return FLegende->Document(); }

  int GetCurrentPPI() const override { return TCustomCheckBox::GetCurrentPPI(); }
  bool EnConception() const override { return GetComponentState().Contient(csDesigning); }

  void Click() override;
  void SetParent(TWinControl* AParent) override;
  void ChangeScale(int M, int D) override;
  void Redisposer();

protected:
  void Paint() override;
  void Resize() override;
  void MouseDown(TMouseButton AButton, TShiftState AShift, int X, int Y) override;
  void MouseMove(TShiftState AShift, int X, int Y) override;
  void MouseUp(TMouseButton AButton, TShiftState AShift, int X, int Y) override;
  void CMFontChanged(TMessage& AMessage) override;
  void CMTextChanged(TMessage& AMessage) override;
  void CMHintShow(TMessage& AMessage) override;
  void CMEnabledChanged(TMessage& AMessage) override;
  virtual void OuvrirLien(const std::string& AAdresse);

private:
  std::unique_ptr<TLegendeCocheHtml> FLegende;
  bool FAutoSize = true;
  bool FEnDisposition = false;
  bool FRelachementEnAttente = false;
  TPoint FPointRelachement;
  TShiftState FShiftRelachement;
};

class TVnCheckBox : public TVnCustomCheckBox
{
  VN_CLASSE(TVnCheckBox, TVnCustomCheckBox)
public:
  using TVnCustomCheckBox::TVnCustomCheckBox;
};

class TVnRadioButton : public TRadioButton, public IControleDPI
{
  VN_CLASSE(TVnRadioButton, TRadioButton)
public:
  explicit TVnRadioButton(TComponent* AOwner = nullptr);
  ~TVnRadioButton() override;

  bool GetChecked() const { return FCoche; }
  void SetChecked(bool A) { DefinirCoche(A, false); }
  // Checked as a change from inside the control: no OnClick.
  void SetCheckedInterne(bool A) { DefinirCoche(A, true); }
  int GetGroupeIndex() const { return FGroupeIndex; }
  void SetGroupeIndex(int A) { FGroupeIndex = A; }
  TAlignment GetAlignment() const { return FAlignment; }
  void SetAlignment(TAlignment A);

  bool GetHTMLCaption() const { return FLegende->GetHTMLCaption(); }
  void SetHTMLCaption(bool A);
  int GetTargetWidth() const { return FLegende->TailleCible().GetLargeur(); }
  void SetTargetWidth(int A);
  int GetTargetHeight() const { return FLegende->TailleCible().GetHauteur(); }
  void SetTargetHeight(int A);
  bool GetAutoSize() const override { return FAutoSize; }
  void SetAutoSize(bool A) override;
  TLegendeCocheHtml& Legende() { return *FLegende; }
  const TRect& RectCoche() const { return FLegende->RectCoche(); }
  const TRect& RectCaption() const { return FLegende->RectCaption(); }

  int GetCurrentPPI() const override { return TRadioButton::GetCurrentPPI(); }
  bool EnConception() const override { return GetComponentState().Contient(csDesigning); }

  void Click() override;
  void SetParent(TWinControl* AParent) override;
  void ChangeScale(int M, int D) override;
  void Redisposer();

protected:
  void Paint() override;
  void Resize() override;
  void MouseDown(TMouseButton AButton, TShiftState AShift, int X, int Y) override;
  void MouseMove(TShiftState AShift, int X, int Y) override;
  void MouseUp(TMouseButton AButton, TShiftState AShift, int X, int Y) override;
  void CMFontChanged(TMessage& AMessage) override;
  void CMTextChanged(TMessage& AMessage) override;
  void CMHintShow(TMessage& AMessage) override;
  void CMEnabledChanged(TMessage& AMessage) override;
  virtual void OuvrirLien(const std::string& AAdresse);

private:
  void DefinirCoche(bool A, bool AInterne);
  std::unique_ptr<TLegendeCocheHtml> FLegende;
  bool FCoche = false;
  int FGroupeIndex = 0;
  TAlignment FAlignment = taRightJustify;
  bool FAutoSize = true;
  bool FEnDisposition = false;
  bool FRelachementEnAttente = false;
  TPoint FPointRelachement;
  TShiftState FShiftRelachement;
};

// Checked or unchecked with OnClick detached for the call (restored also on error).
void CocherSansEvenement(TControl* AControl, bool AValeur);
void SetCheckedSansClic(TVnRadioButton* ARadio, bool ACoche);
void SetCocheSansClic(TVnCheckBox* ACase, bool ACoche);
// Checked, not grayed.
bool EstCoche(const TVnCheckBox* ACase);
