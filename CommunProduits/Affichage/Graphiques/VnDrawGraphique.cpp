/*
 * Holds the chart's option setters, its construction and the copying of one chart into another. An
 * option setter writes its field, limited where a bound applies, then ends in Changer, which
 * reaches the chart's Redessiner through the shared FGraphique reference. Limits are skipped while
 * the chart is loading. Copying a chart replaces its series, then passes through the Assign of the
 * option objects.
 */
#include "CommunProduits/Affichage/Graphiques/VnDrawGraphique.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "CommunProduits/Fondation/FormatDateHeure.h"
#include "CommunProduits/Fondation/Mathematique.h"
#include "Plateforme/Dessin/Arrondi.h"

namespace
{
const double NaN = std::numeric_limits<double>::quiet_NaN();

// The Assign methods accept any TObject, so the real type is checked here. The exception leaves
// before the caller has written anything: a refused copy changes no field.
template <class T>
const T& Source(const TObject& ASource)
{
  const T* LSource = dynamic_cast<const T*>(&ASource);
  if (!LSource)
    throw EConvertError("Impossible d'affecter ces options : elles ne sont pas du même genre");
  return *LSource;
}

// The setters hand over Changer as a member pointer because it is protected: this free function
// could not name it, while the option classes can.
template <class T>
void Modifier(T& AChamp, const T& AValeur, TOptionsGraphique* AOptions, void (TOptionsGraphique::*AChanger)())
{
  AChamp = AValeur;
  (AOptions->*AChanger)();
}
}  // namespace

void TOptionsGraphique::Changer() { FGraphique.Redessiner(); }

bool TOptionsGraphique::EnChargement() const { return FGraphique.EnChargement(); }

void TBarSizes::SetMinSize(int32_t AValeur)
{
  // With the initial FMaxSize of 0, SetMinSize(20) stores 0 outside loading: raise the maximum
  // first or use SetMinMaxSize. During loading, a minimum read before its maximum would be cut
  // down, hence the exception.
  FMinSize = EnChargement() ? AValeur : std::min(AValeur, FMaxSize);
  Changer();
}

void TBarSizes::SetMaxSize(int32_t AValeur)
{
  FMaxSize = EnChargement() ? AValeur : std::max(AValeur, FMinSize);
  Changer();
}

void TBarSizes::SetBarSpace(int32_t AValeur) { Modifier(FBarSpace, AValeur, this, &TBarSizes::Changer); }

void TBarSizes::SetBarValueSpace(int32_t AValeur) { Modifier(FBarValueSpace, AValeur, this, &TBarSizes::Changer); }

void TBarSizes::SetMinMaxSize(int32_t AMin, int32_t AMax)
{
  // The pair is checked as a whole, so it can move past the old range in one call. An inverted
  // pair is ignored without an error.
  if ((AMin == FMinSize && AMax == FMaxSize) || AMin > AMax)
    return;
  FMinSize = AMin;
  FMaxSize = AMax;
  Changer();
}

void TBarSizes::Assign(const TObject& ASource)
{
  const auto& L = Source<TBarSizes>(ASource);
  FMinSize = L.FMinSize;
  FMaxSize = L.FMaxSize;
  Changer();
}

// The colours match TCouleur by position: an enumerator inserted in the middle shifts those after
// it unless this list follows.
TGraphColors::TGraphColors(TVnDrawGraphique& AGraphique)
    : TOptionsGraphique(AGraphique), FCouleurs{0xC5C5C5, clBlack,  0xE47501, clHighlightText, clWhite,
                                               clWhite,  0x4B4B4B, clBlack,  0xE47501,        0xEDEDED}
{}

void TGraphColors::SetCouleur(TCouleur ACouleur, TColor AValeur)
{
  FCouleurs[ACouleur] = AValeur;
  Changer();
}

void TGraphColors::Assign(const TObject& ASource)
{
  FCouleurs = Source<TGraphColors>(ASource).FCouleurs;
  Changer();
}

void TGraphStrings::SetTitle(const std::string& AValeur) { Modifier(FTitle, AValeur, this, &TGraphStrings::Changer); }
void TGraphStrings::SetAbsString(const std::string& AValeur) { Modifier(FAbsString, AValeur, this, &TGraphStrings::Changer); }
void TGraphStrings::SetOrdString(const std::string& AValeur) { Modifier(FOrdString, AValeur, this, &TGraphStrings::Changer); }
void TGraphStrings::SetAbs0String(const std::string& AValeur) { Modifier(FAbs0String, AValeur, this, &TGraphStrings::Changer); }

void TGraphStrings::Assign(const TObject& ASource)
{
  const auto& L = Source<TGraphStrings>(ASource);
  FTitle = L.FTitle;
  FAbsString = L.FAbsString;
  FOrdString = L.FOrdString;
  FAbs0String = L.FAbs0String;
  Changer();
}

void TGraphAxisOptions::SetAutoOrds(bool AValeur)
{
  FAutoOrds = AValeur;
  // The range is computed at once, so MinOrd and MaxOrd follow the data before the next painting.
  // When automatic mode is switched off, the last range stays as the manual one, with a minimum of
  // 0 in repartition style.
  FGraphique.CalculerOrdonnees();
  Changer();
}

void TGraphAxisOptions::SetMinOrd(double AValeur)
{
  // From the initial -10 to 10, SetMinOrd(20) stores 10; to reach 20 to 50, set the maximum first.
  // In automatic mode the next layout replaces the value.
  FMinOrd = EnChargement() ? AValeur : std::min(AValeur, FMaxOrd);
  Changer();
}

void TGraphAxisOptions::SetMaxOrd(double AValeur)
{
  FMaxOrd = EnChargement() ? AValeur : std::max(AValeur, FMinOrd);
  Changer();
}

void TGraphAxisOptions::SetNbMinOrdLines(int32_t AValeur)
{
  FNbMinOrdLines = EnChargement() ? AValeur : std::clamp(AValeur, 2, 50);
  Changer();
}

void TGraphAxisOptions::SetDrawAbsLines(bool AValeur) { Modifier(FDrawAbsLines, AValeur, this, &TGraphAxisOptions::Changer); }
void TGraphAxisOptions::SetDrawOrdsLines(bool AValeur) { Modifier(FDrawOrdsLines, AValeur, this, &TGraphAxisOptions::Changer); }
void TGraphAxisOptions::SetAbsLabelOnAbsLine(bool AValeur) { Modifier(FAbsLabelOnAbsLine, AValeur, this, &TGraphAxisOptions::Changer); }
void TGraphAxisOptions::SetForceFullLabels(bool AValeur) { Modifier(FForceFullLabels, AValeur, this, &TGraphAxisOptions::Changer); }
void TGraphAxisOptions::SetAbsLabelVAlignment(TVerticalAlignment AValeur)
{
  Modifier(FAbsLabelVAlignment, AValeur, this, &TGraphAxisOptions::Changer);
}

void TGraphAxisOptions::SetPenWidth(int32_t AValeur)
{
  FPenWidth = EnChargement() ? AValeur : std::clamp(AValeur, 1, 8);
  Changer();
}

void TGraphAxisOptions::Assign(const TObject& ASource)
{
  const auto& L = Source<TGraphAxisOptions>(ASource);
  FAutoOrds = L.FAutoOrds;
  FMinOrd = L.FMinOrd;
  FMaxOrd = L.FMaxOrd;
  FNbMinOrdLines = L.FNbMinOrdLines;
  FDrawAbsLines = L.FDrawAbsLines;
  FDrawOrdsLines = L.FDrawOrdsLines;
  FAbsLabelOnAbsLine = L.FAbsLabelOnAbsLine;
  FForceFullLabels = L.FForceFullLabels;
  FAbsLabelVAlignment = L.FAbsLabelVAlignment;
  FPenWidth = L.FPenWidth;
  Changer();
}

TGraphDrawOptions::TGraphDrawOptions(TVnDrawGraphique& AGraphique) : TOptionsGraphique(AGraphique)
{
  FDrapeaux.fill(true);
  FDrapeaux[BarVerticalGradient] = false;
}

void TGraphDrawOptions::SetDrapeau(TDrapeau ADrapeau, bool AValeur)
{
  FDrapeaux[ADrapeau] = AValeur;
  Changer();
}

// FDotSize stays unscaled and is converted on each read, so Assign can copy the raw field without
// scaling it twice.
int32_t TGraphDrawOptions::DotSize() const { return FGraphique.ValeurSelonDPI(FDotSize); }

void TGraphDrawOptions::SetDotSize(int32_t AValeur) { Modifier(FDotSize, AValeur, this, &TGraphDrawOptions::Changer); }
void TGraphDrawOptions::SetDrawValueBarStyle(TDrawValueStyle AValeur)
{
  Modifier(FDrawValueBarStyle, AValeur, this, &TGraphDrawOptions::Changer);
}
void TGraphDrawOptions::SetDrawValueDotStyle(TDrawValueStyle AValeur)
{
  Modifier(FDrawValueDotStyle, AValeur, this, &TGraphDrawOptions::Changer);
}
void TGraphDrawOptions::SetDrawBarStyle(TDrawBarStyle AValeur) { Modifier(FDrawBarStyle, AValeur, this, &TGraphDrawOptions::Changer); }

void TGraphDrawOptions::Assign(const TObject& ASource)
{
  const auto& L = Source<TGraphDrawOptions>(ASource);
  // DrawDotLines, BarGradientColor, BarVerticalGradient and BarDarkPerimeterColor keep the
  // target's values. A new flag is copied only if it is listed here.
  for (TDrapeau D : {DrawAbsValues, ContrastedTxt, DrawLabels, ShowLegend, ShowTarget, SelectionAbscisse})
    FDrapeaux[D] = L.FDrapeaux[D];
  FDotSize = L.FDotSize;
  FDrawValueBarStyle = L.FDrawValueBarStyle;
  FDrawValueDotStyle = L.FDrawValueDotStyle;
  FDrawBarStyle = L.FDrawBarStyle;
  Changer();
}

TVnDrawGraphique::TVnDrawGraphique(TComponent* AOwner) : TVnDoubleBufferedCtrl(AOwner)
{
  SetCaption("");
  SetColor(0xF8F8F8);
  TFont LPolice = GetFont();
  TFontStyles LStyle = LPolice.GetStyle();
  LStyle.Inclure(fsBold);
  LPolice.SetStyle(LStyle);
  SetFont(LPolice);
}

TVnDrawGraphique::~TVnDrawGraphique() = default;

// The caller may write to any slot through the reference, so the next layout must clear all the
// domains, not just those it placed last. That layout resets the flag: ask again rather than keep
// the reference.
std::vector<TVnDrawGraphique::TAbscisse>& TVnDrawGraphique::Abscisses()
{
  SynchroniserAbscisses();
  FAbscissesAEffacer = true;
  return FAbscisses;
}

void TVnDrawGraphique::AjouterSerie(TSerie* ASerie)
{
  FSeries->Add(ASerie);
  Redessiner();
}

TSerie* TVnDrawGraphique::CreerSerie(const std::string& AName, TColor AColor, TSerieKind AKind)
{
  // The series is filled in before it is added, so the repaint requested by AjouterSerie finds it
  // complete. The chart's list takes it over; the returned pointer is not for deletion.
  auto LSerie = std::make_unique<TSerie>(true);
  LSerie->SerName = AName;
  LSerie->SerColor = AColor;
  LSerie->SerKind = AKind;
  LSerie->SerPenWidth = 1;
  TSerie* LResultat = LSerie.release();
  AjouterSerie(LResultat);
  return LResultat;
}

void TVnDrawGraphique::Assign(const TObject* ASource)
{
  // A null source fails this cast too and raises the same exception, before the chart has changed.
  const auto* L = dynamic_cast<const TVnDrawGraphique*>(ASource);
  if (!L)
    throw EInvalidCast("Conversion de classe invalide : la source n'est pas un graphique");
  // The option copies below each ask for a repaint, hence the update bracket around the whole. The
  // margins keep their current values.
  DebutMiseAJour();
  SetColor(L->GetColor());
  SetFont(L->GetFont());
  SetShowHint(L->GetShowHint());
  FSeries->Vider();
  FSeries->Assign(*L->FSeries);
  FBarSizes.Assign(L->FBarSizes);
  FColors.Assign(L->FColors);
  FStrings.Assign(L->FStrings);
  FAxisOptions.Assign(L->FAxisOptions);
  FDrawOptions.Assign(L->FDrawOptions);
  FinMiseAJour();
}

void TVnDrawGraphique::ChangeScale(int M, int D)
{
  TVnDoubleBufferedCtrl::ChangeScale(M, D);
  // The margins are overwritten, so successive scalings build on each other: 20 and 10 become 30
  // and 15 for 144/96.
  for (int32_t* LMarge : {&MargeDroite, &MargeBas, &DecalageDebordement, &DecalageAbscisseZero})
    *LMarge = MulDiv(*LMarge, M, D);
}

void TVnDrawGraphique::SetGraphBarSizes(const TBarSizes& A) { FBarSizes.Assign(A); }
void TVnDrawGraphique::SetGraphColors(const TGraphColors& A) { FColors.Assign(A); }
void TVnDrawGraphique::SetGraphStrings(const TGraphStrings& A) { FStrings.Assign(A); }
void TVnDrawGraphique::SetGraphAxisOptions(const TGraphAxisOptions& A) { FAxisOptions.Assign(A); }
void TVnDrawGraphique::SetGraphDrawOptions(const TGraphDrawOptions& A) { FDrawOptions.Assign(A); }
