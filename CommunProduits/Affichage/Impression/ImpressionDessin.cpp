/*
 * Converts lengths between paper units, printer pixels and screen pixels, and keeps track of the
 * converter the engine is using. A converter settles both resolutions when it is built, from a
 * context, the current printer, the screen or 600 dpi, and the conversions then only multiply or
 * divide by them. The installed converter and its holder are globals, which guards set and later
 * put back. Guards must end in the reverse order of their creation, because each one restores what
 * it found.
 */
#include "CommunProduits/Affichage/Impression/ImpressionDessin.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "CommunProduits/Fondation/Chaine.h"
#include "Plateforme/Dessin/Arrondi.h"
#include "Plateforme/Impression/Printer.h"
#include "Plateforme/Systeme/Unicode.h"
#include "Plateforme/Vcl/Forms.h"

namespace
{
constexpr double InchesParCentimetre = 0.3937007874015748;
constexpr double InchesParPoint = 0.013888888888888888;
constexpr TSize ResolutionParDefaut{600, 600};

// A device that reads 0 would make every conversion divide by zero: it counts as no device.
TSize OuDefaut(TSize AResolution)
{
  // One bad axis replaces both: 300 by 0 becomes 600 by 600.
  if (AResolution.cx <= 0 || AResolution.cy <= 0)
    return ResolutionParDefaut;
  return AResolution;
}

std::unique_ptr<TConvertisseurUnitesImp> GConvertisseur;
const void* GDetenteur = nullptr;
}  // namespace

TConvertisseurUnitesImp::TConvertisseurUnitesImp(TypeGenreHandleConvertisseur AGenreHandle, std::optional<TContexteResolution> AContexte)
    : FGenreHandle(AGenreHandle), FPixelsPerInchScreen(PixelsPerInchScreen())
{
  switch (AGenreHandle) {
    case ghcImprimante:
      // A context wins over the printer, which is then not queried at all. With neither, the
      // default resolution serves.
      FPixelsPerInchPrinter = OuDefaut(AContexte ? AContexte->Resolution : ResolutionImprimanteCourante().value_or(ResolutionParDefaut));
      break;
    case ghcEcran: FPixelsPerInchPrinter = AContexte ? OuDefaut(AContexte->Resolution) : FPixelsPerInchScreen; break;
    case ghcSpecifique: FPixelsPerInchPrinter = OuDefaut(AContexte ? AContexte->Resolution : TSize{}); break;
    case ghcManuel: FPixelsPerInchPrinter = ResolutionParDefaut; break;
  }
}

TConvertisseurUnitesImp::~TConvertisseurUnitesImp()
{
  FPixelsPerInchPrinter = {};
  FPixelsPerInchScreen = {};
}

TSize TConvertisseurUnitesImp::PixelsPerInchScreen()
{
  // Before the Screen object exists, 96 dpi is assumed.
  int LPpp = Screen ? Screen->PixelsPerInch() : 96;
  return {LPpp, LPpp};
}

std::optional<TSize> TConvertisseurUnitesImp::ResolutionImprimanteCourante()
{
  try {
    return Printer().Resolution();
  } catch (const Exception&) {}
  try {
    // The first attempt failed, so the default printer (index -1) is selected and asked instead.
    // That selection stays in force after the call.
    Printer().SetPrinterIndex(-1);
    return Printer().Resolution();
  } catch (const Exception&) {
    return std::nullopt;
  }
}

void TConvertisseurUnitesImp::SetPixelsPerInchPrinter(TSize AValeur)
{
  // For the other kinds the call is silently ignored, so their resolution stays the one settled at
  // construction.
  if (FGenreHandle == ghcManuel)
    FPixelsPerInchPrinter = OuDefaut(AValeur);
}

int TConvertisseurUnitesImp::InchesEnPixelsX(double AValeur) const { return Round(AValeur * FPixelsPerInchPrinter.cx); }
int TConvertisseurUnitesImp::InchesEnPixelsY(double AValeur) const { return Round(AValeur * FPixelsPerInchPrinter.cy); }
int TConvertisseurUnitesImp::CentimetresEnPixelsX(double AValeur) const
{
  // At 600 dpi, 1.5 cm gives 1.5 * 600 * 0.3937 = 354.33, rounded to 354 pixels.
  return Round(AValeur * FPixelsPerInchPrinter.cx * InchesParCentimetre);
}
int TConvertisseurUnitesImp::CentimetresEnPixelsY(double AValeur) const
{
  return Round(AValeur * FPixelsPerInchPrinter.cy * InchesParCentimetre);
}
int TConvertisseurUnitesImp::Convert10eMillimetresEnPixelsX(double AValeur) const
{
  // Dividing by 100 turns tenths of a millimetre into centimetres: 254 becomes 2.54 cm, which is
  // 600 pixels at 600 dpi.
  return Round(AValeur / 100 * FPixelsPerInchPrinter.cx * InchesParCentimetre);
}
int TConvertisseurUnitesImp::Convert10eMillimetresEnPixelsY(double AValeur) const
{
  return Round(AValeur / 100 * FPixelsPerInchPrinter.cy * InchesParCentimetre);
}
// A point is 1/72 inch, so 12 points at 600 dpi make 100 pixels.
int TConvertisseurUnitesImp::PicasEnPixelsY(double AValeur) const { return Round(AValeur * InchesParPoint * FPixelsPerInchPrinter.cy); }
// An inch holds 254 tenths of a millimetre. The result is not rounded, unlike the conversions to
// pixels.
double TConvertisseurUnitesImp::PixelsEn10eMillimetresX(int AValeur) const { return AValeur * 254.0 / FPixelsPerInchPrinter.cx; }
double TConvertisseurUnitesImp::PixelsEn10eMillimetresY(int AValeur) const { return AValeur * 254.0 / FPixelsPerInchPrinter.cy; }
int TConvertisseurUnitesImp::MillimetresEnPixelsEcranX(double AValeur) const
{
  return Round(AValeur * 0.1 * FPixelsPerInchScreen.cx * InchesParCentimetre);
}
int TConvertisseurUnitesImp::MillimetresEnPixelsEcranY(double AValeur) const
{
  return Round(AValeur * 0.1 * FPixelsPerInchScreen.cy * InchesParCentimetre);
}
double TConvertisseurUnitesImp::PixelsEcranXEnMillimetres(int AValeur) const
{
  return AValeur * 10 / InchesParCentimetre / FPixelsPerInchScreen.cx;
}
double TConvertisseurUnitesImp::PixelsEcranYEnMillimetres(int AValeur) const
{
  return AValeur * 10 / InchesParCentimetre / FPixelsPerInchScreen.cy;
}
// The product is taken in 32 bits, as the system takes it.
int TConvertisseurUnitesImp::PixelsEnPixelsEcranX(int AValeur) const
{
  // Multiplying as unsigned makes an overflow wrap, where a signed product would be undefined
  // behaviour. In the normal range, 600 printer pixels at 600 dpi give 96 pixels on a 96 dpi
  // screen.
  int32_t LProduit = static_cast<int32_t>(static_cast<uint32_t>(AValeur) * static_cast<uint32_t>(FPixelsPerInchScreen.cx));
  return Round(static_cast<double>(LProduit) / FPixelsPerInchPrinter.cx);
}
int TConvertisseurUnitesImp::PixelsEnPixelsEcranY(int AValeur) const
{
  int32_t LProduit = static_cast<int32_t>(static_cast<uint32_t>(AValeur) * static_cast<uint32_t>(FPixelsPerInchScreen.cy));
  return Round(static_cast<double>(LProduit) / FPixelsPerInchPrinter.cy);
}

TConvertisseurUnitesImp* ConvertisseurCourant() { return GConvertisseur.get(); }

TDetenteConvertisseur::TDetenteConvertisseur(const void* ADetenteur, std::unique_ptr<TConvertisseurUnitesImp> AConvertisseur)
{
  // Checked before anything is changed, so a refused holder leaves the running generation's
  // converter in place.
  if (GDetenteur != nullptr && GDetenteur != ADetenteur)
    throw EConvertisseurDetenu(ImpressionDessin_RS_ConvertisseurDetenu);
  FDetenteurPrecedent = GDetenteur;
  FPrecedent = std::move(GConvertisseur);
  GDetenteur = ADetenteur;
  GConvertisseur = std::move(AConvertisseur);
}

TDetenteConvertisseur::~TDetenteConvertisseur()
{
  // This assignment frees the converter installed last, including one put in by Remplacer, and
  // brings back the outer one, or none for the outermost guard.
  GConvertisseur = std::move(FPrecedent);
  GDetenteur = FDetenteurPrecedent;
}

void TDetenteConvertisseur::Remplacer(std::unique_ptr<TConvertisseurUnitesImp> AConvertisseur)
{
  GConvertisseur = std::move(AConvertisseur);
}
