#pragma once
// The toolkit's label: its look comes from a style (LblStyle); the two link styles underline
// on hover, show the hand cursor and open their address on click; the automatic hint shows the
// caption only when the caption does not fit.
//
//   auto* LLien = Creer<TVnLabel>(this);
//   LLien->SetLblStyle(lHyperText);
//   LLien->SetURL("https://www.varneth.fr");
//   LLien->SetCaption(MaFiche_RS_SiteInternet.Texte());

#include <string>

#include "Plateforme/Vcl/StdCtrls.h"

VN_ENUMERATION(TypeLblStyle, lDefault, lHyperText, lBaseConnaissance, LMainInformation, lDark, lWarning);
// Where a caption too wide for the label loses its characters: nowhere (cut by the edge), in
// the middle of a path (its last component kept whole), at the end, or at the end of a word.
VN_ENUMERATION(TEllipsisPosition, epNone, epPathEllipsis, epEndEllipsis, epWordEllipsis);

// The toolkit's clickable cursor ("CurseurClic" of the custom cursors).
inline constexpr TCursor crCurseurClic = 25;

using TLabelHintEvent = TDelegue<void(THintInfo&)>;

class TVnCustomLabel : public TCustomLabel
{
  VN_CLASSE(TVnCustomLabel, TCustomLabel)
public:
  explicit TVnCustomLabel(TComponent* AOwner = nullptr);

  TypeLblStyle GetLblStyle() const { return FLblStyle; }
  void SetLblStyle(TypeLblStyle A);
  // An explicit hint turns the automatic one off for good.
  void SetHint(const std::string& AHint);
  bool HintAutomatique() const { return FHintAutomatique; }
  // The address a link style opens on click.
  const std::string& GetURL() const { return FURL; }
  void SetURL(const std::string& A) { FURL = A; }
  bool EstLien() const { return FLblStyle == lHyperText || FLblStyle == lBaseConnaissance; }
  bool Survole() const { return FSurvole; }
  TEllipsisPosition GetEllipsisPosition() const { return FEllipsisPosition; }
  void SetEllipsisPosition(TEllipsisPosition A);
  // The DrawText flags of the caption as Paint draws it: the platform's, with the ellipsis.
  uint32_t FormatTexteAffiche() const;

  // The bounds the label takes for a width (the height fitted, word wrap included), without
  // keeping them: alignment and auto-size are given back. With AAlignementLibre the label is
  // measured unaligned.
  void AjusterTaillePourLargeur(TRect& ABounds, int AWidth, bool AAlignementLibre);

  void Click() override;
  void ChangeScale(int M, int D) override;

  TLabelHintEvent OnHint;

protected:
  // OuvrirURL; tests watch it.
  virtual void OuvrirAdresse(const std::string& AAdresse);
  void Paint() override;
  void CMMouseEnter(TMessage& AMessage) override;
  void CMMouseLeave(TMessage& AMessage) override;
  void CMFontChanged(TMessage& AMessage) override;
  void CMTextChanged(TMessage& AMessage) override;
  void CMEnabledChanged(TMessage& AMessage) override;
  void CMHintShow(TMessage& AMessage) override;

private:
  void AppliquerStyle(bool ASurvol);
  TypeLblStyle FLblStyle = lDefault;
  TEllipsisPosition FEllipsisPosition = epNone;
  bool FHintAutomatique = true;
  bool FStyleEnCours = false;
  bool FSurvole = false;
  std::string FURL;
};

class TVnLabel : public TVnCustomLabel
{
  VN_CLASSE(TVnLabel, TVnCustomLabel)
public:
  using TVnCustomLabel::TVnCustomLabel;
};

// A label whose font its owner sets (size, weight, colour of a banner or of a list of links):
// the style does not restyle a font given from outside, nor on a change of the enabled state.
class TVnLabelPoliceLibre : public TVnLabel
{
  VN_CLASSE(TVnLabelPoliceLibre, TVnLabel)
public:
  using TVnLabel::TVnLabel;

protected:
  void CMFontChanged(TMessage& AMessage) override { TCustomLabel::CMFontChanged(AMessage); }
  void CMEnabledChanged(TMessage& AMessage) override { TCustomLabel::CMEnabledChanged(AMessage); }
};
