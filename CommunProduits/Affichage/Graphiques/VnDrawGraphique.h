#pragma once
// The bar and point chart: series of values side by side along numbered abscissae, measured
// against an ordinate axis. The options are held by five objects that repaint the chart on each
// change; the layout of a painting is kept between paintings for the mapping of the mouse and
// the hit test.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "CommunProduits/Affichage/Fiches/VnDoubleBufferedCtrl.h"
#include "CommunProduits/Affichage/Graphiques/VnGraphObjects.h"
#include "Plateforme/Systeme/Objet.h"

class TVnDrawGraphique;

// Common to the option objects: they know their chart and repaint it.
class TOptionsGraphique : public TObject
{
public:
  explicit TOptionsGraphique(TVnDrawGraphique& AGraphique) : FGraphique(AGraphique) {}

protected:
  void Changer();
  bool EnChargement() const;
  TVnDrawGraphique& FGraphique;
};

class TBarSizes : public TOptionsGraphique
{
public:
  using TOptionsGraphique::TOptionsGraphique;
  int32_t MinSize() const { return FMinSize; }
  int32_t MaxSize() const { return FMaxSize; }
  int32_t BarSpace() const { return FBarSpace; }
  int32_t BarValueSpace() const { return FBarValueSpace; }
  void SetMinSize(int32_t AValeur);
  void SetMaxSize(int32_t AValeur);
  void SetBarSpace(int32_t AValeur);
  void SetBarValueSpace(int32_t AValeur);
  void SetMinMaxSize(int32_t AMin, int32_t AMax);
  // The two sizes only.
  void Assign(const TObject& ASource);

private:
  int32_t FMinSize = 0;
  int32_t FMaxSize = 0;
  int32_t FBarSpace = 0;
  int32_t FBarValueSpace = 0;
};

class TGraphColors : public TOptionsGraphique
{
public:
  enum TCouleur : uint8_t {
    TitleBkgColor,
    TitleTxtColor,
    SelectedColor,
    SelectedTxtColor,
    AbsColor,
    OrdsColor,
    GraphTxtColor,
    AxisColor,
    SelectedFrameColor,
    GraphBkgClr,
    NbCouleurs
  };
  explicit TGraphColors(TVnDrawGraphique& AGraphique);
  TColor Couleur(TCouleur ACouleur) const { return FCouleurs[ACouleur]; }
  void SetCouleur(TCouleur ACouleur, TColor AValeur);
  void Assign(const TObject& ASource);

private:
  std::array<TColor, NbCouleurs> FCouleurs;
};

class TGraphStrings : public TOptionsGraphique
{
public:
  using TOptionsGraphique::TOptionsGraphique;
  const std::string& Title() const { return FTitle; }
  const std::string& AbsString() const { return FAbsString; }
  const std::string& OrdString() const { return FOrdString; }
  const std::string& Abs0String() const { return FAbs0String; }
  void SetTitle(const std::string& AValeur);
  void SetAbsString(const std::string& AValeur);
  void SetOrdString(const std::string& AValeur);
  void SetAbs0String(const std::string& AValeur);
  void Assign(const TObject& ASource);

private:
  std::string FTitle = "TITRE";
  std::string FAbsString = "ABSCISSES";
  std::string FOrdString = "ORDONNEES";
  std::string FAbs0String;
};


class TGraphAxisOptions : public TOptionsGraphique
{
public:
  using TOptionsGraphique::TOptionsGraphique;
  bool AutoOrds() const { return FAutoOrds; }
  double MinOrd() const { return FMinOrd; }
  double MaxOrd() const { return FMaxOrd; }
  int32_t NbMinOrdLines() const { return FNbMinOrdLines; }
  bool DrawAbsLines() const { return FDrawAbsLines; }
  bool DrawOrdsLines() const { return FDrawOrdsLines; }
  bool AbsLabelOnAbsLine() const { return FAbsLabelOnAbsLine; }
  bool ForceFullLabels() const { return FForceFullLabels; }
  TVerticalAlignment AbsLabelVAlignment() const { return FAbsLabelVAlignment; }
  int32_t PenWidth() const { return FPenWidth; }
  void SetAutoOrds(bool AValeur);
  void SetMinOrd(double AValeur);
  void SetMaxOrd(double AValeur);
  void SetNbMinOrdLines(int32_t AValeur);
  void SetDrawAbsLines(bool AValeur);
  void SetDrawOrdsLines(bool AValeur);
  void SetAbsLabelOnAbsLine(bool AValeur);
  void SetForceFullLabels(bool AValeur);
  void SetAbsLabelVAlignment(TVerticalAlignment AValeur);
  void SetPenWidth(int32_t AValeur);
  void Assign(const TObject& ASource);

private:
  friend class TVnDrawGraphique;
  bool FAutoOrds = true;
  double FMinOrd = -10.0;
  double FMaxOrd = 10.0;
  int32_t FNbMinOrdLines = 5;
  bool FDrawAbsLines = true;
  bool FDrawOrdsLines = true;
  bool FAbsLabelOnAbsLine = false;
  bool FForceFullLabels = false;
  TVerticalAlignment FAbsLabelVAlignment = taAlignBottom;
  int32_t FPenWidth = 1;
};

class TGraphDrawOptions : public TOptionsGraphique
{
public:
  enum TDrawValueStyle : uint8_t { dvsNot, dvsVertical, dvsHorizontal };
  enum TDrawBarStyle : uint8_t { bsHistogram, bsRepartition };
  enum TDrapeau : uint8_t {
    DrawAbsValues,
    ContrastedTxt,
    DrawLabels,
    ShowLegend,
    ShowTarget,
    SelectionAbscisse,
    DrawDotLines,
    BarGradientColor,
    BarVerticalGradient,
    BarDarkPerimeterColor,
    NbDrapeaux
  };
  explicit TGraphDrawOptions(TVnDrawGraphique& AGraphique);
  bool Drapeau(TDrapeau ADrapeau) const { return FDrapeaux[ADrapeau]; }
  void SetDrapeau(TDrapeau ADrapeau, bool AValeur);
  // At the current DPI.
  int32_t DotSize() const;
  TDrawValueStyle DrawValueBarStyle() const { return FDrawValueBarStyle; }
  TDrawValueStyle DrawValueDotStyle() const { return FDrawValueDotStyle; }
  TDrawBarStyle DrawBarStyle() const { return FDrawBarStyle; }
  void SetDotSize(int32_t AValeur);
  void SetDrawValueBarStyle(TDrawValueStyle AValeur);
  void SetDrawValueDotStyle(TDrawValueStyle AValeur);
  void SetDrawBarStyle(TDrawBarStyle AValeur);
  // All but the four painting flags of dots and bars.
  void Assign(const TObject& ASource);

private:
  std::array<bool, NbDrapeaux> FDrapeaux;
  int32_t FDotSize = 8;
  TDrawValueStyle FDrawValueBarStyle = dvsVertical;
  TDrawValueStyle FDrawValueDotStyle = dvsHorizontal;
  TDrawBarStyle FDrawBarStyle = bsHistogram;
};

class TVnDrawGraphique : public TVnDoubleBufferedCtrl
{
  VN_CLASSE(TVnDrawGraphique, TVnDoubleBufferedCtrl)
public:
  struct TAbscisse
  {
    TGraphValue::TDomain AbsDomain;
    std::string AbsText;
    TColor AbsPenClr = clNone;
    TPenStyle AbsPenStyle = psSolid;
    TColor AbsBkgBrushColor = clNone;
    TColor AbsLblBrushColor = clNone;
    TBrushStyle AbsLblBrushStyle = bsSolid;
    static TAbscisse Default(const std::string& AText)
    {
      TAbscisse L;
      L.AbsText = AText;
      return L;
    }
  };
  enum TypeTextPosition : uint8_t { tpHorizontal, tpVertical };
  using TAbsTextEvent = TDelegue<void(TObject*, int32_t, std::string&)>;
  using TOrdTextEvent = TDelegue<void(TObject*, double, std::string&)>;
  using TValueTextEvent = TDelegue<void(TObject*, TGraphValue*, TypeTextPosition, std::string&)>;
  using TValueDrawEvent = TDelegue<void(TObject*, TCanvas&, TGraphValue*, bool&)>;

  explicit TVnDrawGraphique(TComponent* AOwner = nullptr);
  ~TVnDrawGraphique() override;

  TSeries& Series() { return *FSeries; }
  std::vector<TAbscisse>& Abscisses();
  void AjouterSerie(TSerie* ASerie);
  TSerie* CreerSerie(const std::string& AName, TColor AColor, TSerieKind AKind);
  // Raises EInvalidCast for anything but a chart; neither the abscissae nor the events follow.
  void Assign(const TObject* ASource);

  TBarSizes& GraphBarSizes() { return FBarSizes; }
  TGraphColors& GraphColors() { return FColors; }
  TGraphStrings& GraphStrings() { return FStrings; }
  TGraphAxisOptions& GraphAxisOptions() { return FAxisOptions; }
  TGraphDrawOptions& GraphDrawOptions() { return FDrawOptions; }
  void SetGraphBarSizes(const TBarSizes& A);
  void SetGraphColors(const TGraphColors& A);
  void SetGraphStrings(const TGraphStrings& A);
  void SetGraphAxisOptions(const TGraphAxisOptions& A);
  void SetGraphDrawOptions(const TGraphDrawOptions& A);

  // While set (a chart read from a stored form), the option limits are not applied.
  void SetChargement(bool AValeur) { FChargement = AValeur; }
  bool EnChargement() const { return FChargement; }

  // The margins follow the control's scaling.
  void ChangeScale(int M, int D) override;

  int32_t MargeDroite = 20;
  int32_t MargeBas = 10;
  int32_t DecalageDebordement = 8;
  int32_t DecalageAbscisseZero = 1;

  TAbsTextEvent OnAbsTxtEvt;
  TOrdTextEvent OnOrdTxtEvt;
  TValueTextEvent OnValTxtEvt;
  TValueDrawEvent OnValDrawEvt;
  TValueDrawEvent OnValAfterDrawEvt;

  // Layout of the last painting.
  void SynchroniserAbscisses();
  void CalculerOrdonnees();
  bool ValeursToutesEntieres() const;
  bool CalculerGraduations(double& AMin, double& AMax);
  virtual void MesurerLegende();
  virtual void LimiterLegende();
  virtual void DessinerLegende();
  virtual void AfficherDefilement(bool) {}
  virtual void PreparerDefilement() {}
  virtual void CalculerZoneVerticale();
  void CalculerZoneHorizontale();
  void CalculerLargeurAbscisse();
  void CalculerAbscissesVisibles();
  void CalculerDomaines();
  // All the steps that come before any drawing, in their order.
  void CalculerDisposition();

  int32_t XAbscisse(int32_t AIndice, bool ADefile) const;
  int32_t YValeur(double AValeur, bool ALimiter) const;
  double AbscisseDeX(int32_t X) const;
  double ValeurDeY(int32_t Y) const;
  std::unique_ptr<TSeries> SeriesOrdreDessin() const;
  int32_t NbEmplacementsBarres() const;
  TGraphValue* ValeurA(int32_t X, int32_t Y) const;
  std::string TexteOrdonnee(double AOrd);

  int32_t NbAbscisses = 0;
  int32_t LargeurAbscisse = 0;
  int32_t PremiereAbscisseVisible = 0;
  int32_t DerniereAbscisseVisible = 0;
  int32_t NbAbscissesVisibles = 0;
  int32_t HauteurTexte = 0;
  TRect RectGraphe;
  int32_t XAxe = 0;
  int32_t YZero = 0;
  int32_t LargeurLibellesOrdonnees = 0;
  int32_t LargeurLegende = 0;
  int32_t HauteurLegende = 0;
  std::vector<double> ValeursOrdonnees;
  std::vector<double> SommesAbscisses;

  // Drawing of one value and of the texts of values. A text colour clNone is GraphTxtColor,
  // a background colour clNone no background.
  void DessinerValeur(TGraphValue* AValue);
  void DessinerPoint(const TRect& ARect, const TSerie& ASerie);
  std::string TexteValeur(TGraphValue* AValue, const std::string& AFormat, TypeTextPosition APosition);
  std::string TexteRepartition(TGraphValue* AValue, const std::string& AFormat);
  void DessinerTexteValeur(TGraphValue* AValue);
  void DessinerTexteValeurVertical(TGraphValue* AValue, int32_t ADecalage);
  void DessinerTexte(int X, int Y, const std::string& ATexte, TColor ACouleurTexte, TColor ACouleurFond);
  // Horizontally 0 from X, 1 ending before X, 2 centred; vertically 0 above Y, 1 below, 2 centred.
  void DessinerTexteAligne(int X, int Y, const std::string& ATexte, int AAlignH, int AAlignV, TColor ACouleurTexte, TColor ACouleurFond);
  // Shortened with "..." to the width; nothing when not even one character fits.
  void DessinerTexteTronque(int X, int Y, int ALargeur, const std::string& ATexte, TColor ACouleur);
  // 900 upward from the box's bottom-left corner, any other angle downward from its top-right one.
  void DessinerTexteVertical(const TRect& ARect, int AAngle, const std::string& ATexte, TColor ACouleur);
  TSize TailleTexteVertical(const std::string& ATexte);
  std::string TexteAbscisse(int32_t AAbs);

protected:
  // The whole painting, from the layout to the title.
  void Dessiner(int ALargeur, int AHauteur) override;
  void DessinerGraphique();
  // The control's font on the drawing canvas (at the pixels per inch of a recording).
  void PoliceControle();
  // The surface laid out: the client area, or on a recording the size the rendering was given.
  TRect ZoneGraphique() const { return EstSurMetafile() ? Zone() : GetClientRect(); }
  // A length of the control (a margin) on the drawing surface.
  int32_t Longueur(int32_t ALongueur) const;
  TColor CouleurTexte(TColor ACouleur) const;

private:
  void DessinerBarre(TGraphValue* AValue, const TRect& ARect, bool APattern);
  void DessinerLignesEmpilees(const std::vector<std::string>& ALignes, const TRect& ABoite, int X, TColor ACouleur);
  void DessinerBandes();
  void DessinerFonds();
  void DessinerAbscisses();
  void DessinerLibelleAbscisse(int32_t AAbs, const std::string& ATexte);
  void DessinerGraduations();
  void DessinerValeurs();
  void DessinerBarres(int32_t ALargeurBarre, const TSeries& AOrdre, int32_t& ALargeurTexte);
  void DessinerTextesBarres(int32_t ALargeurBarre, const TSeries& AOrdre, int32_t ALargeurTexte, int32_t& ADecalage);
  void DessinerPoints(TSerie& ASerie);
  void FermerAire(std::vector<TPoint>& APolygone, int32_t X, const TSerie& ASerie);
  void DessinerTextesFonds();
  void DessinerAxes();
  void DessinerMoyennes();
  void DessinerTitre();
  int32_t CalculerNbAbscisses() const;
  bool RepartitionBarres() const { return FDrawOptions.DrawBarStyle() == TGraphDrawOptions::bsRepartition; }

  // What the layout keeps from one painting to the next: the range of the values and whether
  // they are all whole, while no series changed (the same series, versions and kinds).
  struct TEmpreinteSerie
  {
    const TSerie* Serie;
    uint64_t Version;
    TSerieKind Genre;
    bool operator==(const TEmpreinteSerie&) const = default;
  };
  struct TResumeValeurs
  {
    std::vector<TEmpreinteSerie> Empreinte;
    bool EtendueConnue = false;
    bool EtendueRepartition = false;
    double Min = 0;
    double Max = 0;
    int8_t Entieres = -1;  // unknown
  };
  TResumeValeurs& ResumeValeurs() const;
  // The values of a series that the last layout gave a domain (and the drawing a rectangle).
  struct TDomainesPoses
  {
    const TSerie* Serie;
    uint64_t Version;
    int32_t Premiere;
    int32_t Derniere;
  };
  void EffacerDomaines();

  mutable TResumeValeurs FResume;
  std::vector<TDomainesPoses> FDomainesPoses;
  int32_t FPremiereAbscissePosee = 0;
  int32_t FDerniereAbscissePosee = -1;
  bool FAbscissesAEffacer = true;  // the slots were handed out: any of them may hold a domain

  std::unique_ptr<TSeries> FSeries = std::make_unique<TSeries>(true);
  std::vector<TAbscisse> FAbscisses;
  TBarSizes FBarSizes{*this};
  TGraphColors FColors{*this};
  TGraphStrings FStrings{*this};
  TGraphAxisOptions FAxisOptions{*this};
  TGraphDrawOptions FDrawOptions{*this};
  bool FChargement = false;
  int32_t FBarSpacePeinture = 0;
  int FParPouceDessin = 96;
};

// Bar fills: the rectangle drawn (shrunk by the insets when they leave it room) in the colour,
// plain or by a gradient, with a darker outline when asked.
TRect DessinerRectValeur(TCanvas& ACanvas, const TGraphValue& AValue, int AInsetH, int AInsetV, bool ADegrade, bool AVertical,
                         bool AContourSombre);
TRect DessinerRectBarre(TCanvas& ACanvas, TRect ARect, TColor ACouleur, int AInsetH, int AInsetV, bool ADegrade, bool AVertical,
                        bool AContourSombre);
void RemplirDegrade(TCanvas& ACanvas, const TRect& ARect, TColor ACouleur, bool AVertical, bool AContourSombre);
