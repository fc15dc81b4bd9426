#pragma once
// Lengths of the report engine between centimetres, inches, tenths of a millimetre, points,
// printer pixels and screen pixels, and the stateless drawing operations every printed page
// goes through.
//
//   TDetenteConvertisseur LDetente(this, std::make_unique<TConvertisseurUnitesImp>(ghcImprimante));
//   int LMarge = ConvertisseurCourant()->CentimetresEnPixelsX(1.5);
//   TDessinImp::EcrireTexteAjuste(ACanvas, LRect, "Bulletin", 5, taCenter, taCenter, true, "...");

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Plateforme/Dessin/Canvas.h"
#include "Plateforme/Rtti/Rtti.h"
#include "Plateforme/Systeme/ChaineRessource.h"
#include "Plateforme/Systeme/Ensemble.h"
#include "Plateforme/Systeme/Exception.h"
#include "Plateforme/Vcl/Controls.h"

VN_RESOURCESTRING(ImpressionDessin_RS_ConvertisseurDetenu,
                  "Une autre génération d'impression est déjà en cours : attendez qu'elle se termine");

VN_ENUMERATION(TypeUniteImp, impCentimetre, impPixel, impInch);
VN_ENUMERATION(TypeTraitCellule, impTraitHaut, impTraitBas, impTraitGauche, impTraitDroite, impTraitCadre);
using TypeTraitsCellule = TEnsemble<TypeTraitCellule>;
VN_ENUMERATION(TypeGenreHandleConvertisseur, ghcImprimante, ghcEcran, ghcSpecifique, ghcManuel);

// A font size in points.
using TypePica = int32_t;
using TypeMillimetres = double;

// What stands for a device context here: the resolution it reports. A zero resolution is a
// device that could not be read.
struct TContexteResolution
{
  TSize Resolution;
};

class TConvertisseurUnitesImp
{
public:
  // Without a context, the current printer (ghcImprimante) or the screen (ghcEcran).
  explicit TConvertisseurUnitesImp(TypeGenreHandleConvertisseur AGenreHandle, std::optional<TContexteResolution> AContexte = std::nullopt);
  ~TConvertisseurUnitesImp();

  static TSize GetResolution(const TContexteResolution& AContexte) { return AContexte.Resolution; }
  static TSize PixelsPerInchScreen();
  // The resolution of the current printer, else of the default one; nullopt when no printer
  // can be reached. Never raises.
  static std::optional<TSize> ResolutionImprimanteCourante();

  TypeGenreHandleConvertisseur GenreHandle() const { return FGenreHandle; }
  TSize GetPixelsPerInchPrinter() const { return FPixelsPerInchPrinter; }
  // Only a manual converter takes it.
  void SetPixelsPerInchPrinter(TSize AValeur);
  TSize GetPixelsPerInchScreenLu() const { return FPixelsPerInchScreen; }

  int InchesEnPixelsX(double AValeur) const;
  int InchesEnPixelsY(double AValeur) const;
  int CentimetresEnPixelsX(double AValeur) const;
  int CentimetresEnPixelsY(double AValeur) const;
  int Convert10eMillimetresEnPixelsX(double AValeur) const;
  int Convert10eMillimetresEnPixelsY(double AValeur) const;
  int PicasEnPixelsY(double AValeur) const;
  double PixelsEn10eMillimetresX(int AValeur) const;
  double PixelsEn10eMillimetresY(int AValeur) const;
  int MillimetresEnPixelsEcranX(double AValeur) const;
  int MillimetresEnPixelsEcranY(double AValeur) const;
  double PixelsEcranXEnMillimetres(int AValeur) const;
  double PixelsEcranYEnMillimetres(int AValeur) const;
  int PixelsEnPixelsEcranX(int AValeur) const;
  int PixelsEnPixelsEcranY(int AValeur) const;

private:
  TypeGenreHandleConvertisseur FGenreHandle;
  TSize FPixelsPerInchPrinter{};
  TSize FPixelsPerInchScreen{};
};

VN_DECLARER_EXCEPTION(EConvertisseurDetenu, Exception);

// The one converter of the engine while a report generates. A guard installs it for its
// holder: the same holder may install another one (nested guards put the previous one back),
// another holder is refused with EConvertisseurDetenu while the first holds it.
TConvertisseurUnitesImp* ConvertisseurCourant();

class TDetenteConvertisseur
{
public:
  TDetenteConvertisseur(const void* ADetenteur, std::unique_ptr<TConvertisseurUnitesImp> AConvertisseur);
  ~TDetenteConvertisseur();
  TDetenteConvertisseur(const TDetenteConvertisseur&) = delete;
  TDetenteConvertisseur& operator=(const TDetenteConvertisseur&) = delete;
  // Frees the installed converter and installs this one in its place.
  void Remplacer(std::unique_ptr<TConvertisseurUnitesImp> AConvertisseur);

private:
  const void* FDetenteurPrecedent;
  std::unique_ptr<TConvertisseurUnitesImp> FPrecedent;
};

class TGraphic;

class TDessinImp
{
public:
  TDessinImp() = delete;

  static bool AdapterResolutionFont(int APixelsPerInch, TFont& AFont);
  static void EncadrerRect(TCanvas& ACanvas, const TRect& ARect, TypeTraitsCellule ATraits);
  static void TracerTrait(TCanvas& ACanvas, int X1, int Y1, int X2, int Y2);
  // AAngle in tenths of a degree, anticlockwise.
  static std::unique_ptr<TFont> CreerPoliceInclinee(const TFont& AModele, int AAngle);
  // Vertical alignments: taLeftJustify = top, taRightJustify = bottom, taCenter = middle.
  static void EcrireTexte(TCanvas& ACanvas, const TRect& ARect, const std::string& ATexte, TAlignment AAlignHoriz, TAlignment AAlignVert,
                          bool ACouperSiDepasse, const std::string& ATexteCoupure);
  static std::string CouperTexte(TCanvas& ACanvas, int ALargeur, const std::string& ATexte, const std::string& ATexteCoupure);
  static int CalculerTaillePolice(TCanvas& ACanvas, const TRect& ARect, const std::string& ATexte);
  static void EcrireTexteAjuste(TCanvas& ACanvas, const TRect& ARect, const std::string& ATexte, int ATailleMin, TAlignment AAlignHoriz,
                                TAlignment AAlignVert, bool ACouperSiDepasse, const std::string& ATexteCoupure);
  static void EcrireTextesDroiteEtGaucheAjustes(TCanvas& ACanvas, const TRect& ARect, const std::string& ATexteDroite,
                                                const std::string& ATexteGauche, int ATailleMin, TAlignment AAlignVert);
  static bool DecomposerTexte(TCanvas& ACanvas, const std::string& AChaineADecouper, int ALargeurMax, const std::string& ASeparateur,
                              std::vector<std::string>* ATableauChaine, bool ACouperChaineSansSeparateur);
  static bool DecomposerTexteAvecRetourChariot(TCanvas& ACanvas, const std::string& AChaineADecouper, int ALargeurMax,
                                               const std::string& ASeparateur, std::vector<std::string>* ATableauChaine,
                                               bool ACouperChaineSansSeparateur);
  static bool EcrireTexteMultiligne(TCanvas& ACanvas, const TRect& ARect, const std::string& ATexte, TAlignment AAlignHoriz,
                                    TAlignment AAlignVert, int AMargeVertical, const std::string& ASeparateur,
                                    const std::string& ATexteCoupure, bool ACouperChaineSansSeparateur);
  // Needs a current converter.
  static void FixerPolice(TFont& APolice, const std::string& ANomPolice, TypePica AHauteur);
  static TRect ReduireRect(const TRect& ARect, double ATauxReduction);
  // The picture flattened over its background (clNone: the canvas brush colour), in greys when
  // asked, stretched into the rectangle. Nothing without a picture.
  static void DessinerImageSurCanvas(TCanvas& ACanvas, const TRect& ARect, const TGraphic* AImage, bool ANiveauDeGris,
                                     TColor AColorFondImage);
};
