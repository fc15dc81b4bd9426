/*
 * Draws recorded pages into a PDF kept in memory by Cairo, then finalises the bytes and delivers
 * them. BeginDoc opens the document, DessinerPage and PageBlanche add pages, and EndDoc closes it
 * and picks the destination: the output stream if one is set, else the file, else FMemoire. These
 * public calls wrap their work in EnExceptionExport, so that callers have one exception class to
 * catch. Abort is the common reset, used before a start, after a failure and just before delivery.
 */
#include "CommunProduits/Affichage/Impression/ImpressionPDF.h"

#include <functional>

// Without PointerHolder: the library then gives std::shared_ptr only.
#define POINTERHOLDER_TRANSITION 4

#include <cairo.h>

#include <cstdio>

#include "CommunProduits/Affichage/Impression/FinalisationPdf.h"
#include "CommunProduits/Fondation/Chaine.h"
#include "CommunProduits/Fondation/Codage.h"
#include "CommunProduits/Fondation/HorodatageTraces.h"
#include "Plateforme/Systeme/EcritureAtomique.h"

namespace
{
// A4 in points: Cairo needs a size at creation, each page then sets its own.
constexpr double CLargeurA4 = 595, CHauteurA4 = 842;

// "D:yyyymmddhhmmss+hh'mm'", the PDF date of an instant of the traces' clock (tests fix it).
std::string DatePdf(const TypeHeureLocaleTrace& h)
{
  // The offset is split without its sign, as the division would otherwise put a minus on both
  // parts: -210 minutes gives 210, written as -03'30'.
  const int LDecalage = h.DecalageMinutes < 0 ? -h.DecalageMinutes : h.DecalageMinutes;
  char LTexte[40];
  std::snprintf(LTexte, sizeof LTexte, "D:%04d%02d%02d%02d%02d%02d%c%02d'%02d'", h.Annee, h.Mois, h.Jour, h.Heure, h.Minute, h.Seconde,
                h.DecalageMinutes < 0 ? '-' : '+', LDecalage / 60, LDecalage % 60);
  return LTexte;
}

}  // namespace

TPDFVarne::TPDFVarne() = default;
// Members go in reverse order of declaration, so the surface is destroyed before the buffer it
// writes to.
TPDFVarne::~TPDFVarne() = default;

void TPDFVarne::SetEcrireFichier(bool AValeur)
{
  FEcrireFichier = AValeur;
  if (!AValeur)
    FFilename.clear();
}

void TPDFVarne::SetFluxSortie(TStream* AFlux)
{
  // A stream replaces any file name given earlier; going back to a file needs a new SetFilename,
  // even after passing null here.
  FFilename.clear();
  FFluxSortie = AFlux;
}

std::string TPDFVarne::NouveauMotDePasseProprietaire() const { return TCustomCodage::GetRandomString(10, false, {tcNum, tcMaj}, {}); }

void TPDFVarne::BeginDoc()
{
  EnExceptionExport([&] { Commencer(); });
}

void TPDFVarne::Commencer()
{
  // A document still in progress is dropped, so BeginDoc can be called again at any time.
  Abort();
  if (!FFilename.empty()) {
    // Only the part after the last slash is cleaned, so the directories stay as given. For
    // "/tmp/a?.pdf" the slash is at 4 and cleaning starts at 5. The cleaned name replaces
    // FFilename, so Filename() returns the name really used.
    const size_t LSeparateur = FFilename.rfind('/');
    const size_t LDebutNom = LSeparateur == std::string::npos ? 0 : LSeparateur + 1;
    FFilename = FFilename.substr(0, LDebutNom) + NettoyerNomFichier(std::string_view(FFilename).substr(LDebutNom));
  }
  if (FEcrireFichier && !FFluxSortie && FFilename.empty())
    throw Exception(ImpressionPDF_RS_SansNomDeFichier.Texte());
  FMotDePasseProprietaire = FSansProtection ? std::string() : NouveauMotDePasseProprietaire();
  // Abort leaves the previous result alone, because Terminer calls it before filling FMemoire; it
  // is therefore emptied here.
  FMemoire.clear();
  FTampon = std::make_unique<TMemoryStream>();
  FDocument = std::make_unique<TSurfacePdf>(*FTampon, CLargeurA4, CHauteurA4);
  FNombrePages = 0;
}

void TPDFVarne::NouvellePage(int ALargeur, int AHauteur, int AResolution)
{
  if (!FDocument)
    throw Exception(ImpressionPDF_RS_DocumentNonCommence.Texte());
  // The surface opens with its first page ready, so a page break is needed only from the second
  // page on.
  if (FNombrePages++ > 0)
    FDocument->NouvellePage();
  // Points per pixel: at 600 dpi it is 0.12, so 4961 x 7016 pixels become 595.32 x 841.92 points.
  // A zero or negative resolution counts as 96.
  const double LPoints = 72.0 / (AResolution > 0 ? AResolution : 96);
  FDocument->DefinirTaillePage(ALargeur * LPoints, AHauteur * LPoints);
  // The canvas draws in the recording's pixels; the surface turns them into points.
  cairo_surface_set_device_scale(cairo_get_target(FDocument->Canvas().Cairo()), LPoints, LPoints);
}

void TPDFVarne::DessinerPage(const TSurfaceEnregistrement& APage, int ALargeur, int AHauteur, int AResolution)
{
  EnExceptionExport([&] {
    // Size and scale must be set before the replay, which draws in the recording's pixels.
    NouvellePage(ALargeur, AHauteur, AResolution);
    APage.Rejouer(FDocument->Canvas(), 0, 0);
  });
}

void TPDFVarne::PageBlanche(int ALargeur, int AHauteur, int AResolution)
{
  EnExceptionExport([&] { NouvellePage(ALargeur, AHauteur, AResolution); });
}

void TPDFVarne::EnExceptionExport(const std::function<void()>& AAction)
{
  try {
    AAction();
  } catch (const EExceptionExportPDF&) {
    // Already the right class: it passes unchanged, as when Terminer calls PageBlanche and the
    // wrappers nest.
    throw;
  } catch (const std::exception& E) {
    throw EExceptionExportPDF(std::string(E.what()));
  }
}

void TPDFVarne::Abort()
{
  // The surface goes first, since closing it may still write to the buffer.
  FDocument.reset();
  FTampon.reset();
  FMotDePasseProprietaire.clear();
  FNombrePages = 0;
}

std::vector<uint8_t> TPDFVarne::Finaliser(const uint8_t* AOctets, size_t ATaille) const
{
  TypeFinalisationPdf LFinalisation;
  LFinalisation.Producteur = ProducteurPDFVarne;
  LFinalisation.Titre = FTitre;
  LFinalisation.Date = DatePdf(HeureLocaleTrace(HorlogeTraces()));
  LFinalisation.SansProtection = FSansProtection;
  LFinalisation.MotDePasseUtilisateur = FMotDePasseUtilisateur;
  // Drawn at BeginDoc and erased by Abort, so this must run before Abort.
  LFinalisation.MotDePasseProprietaire = FMotDePasseProprietaire;
  LFinalisation.ImpressionAutorisee = FImpressionAutorisee;
  return FinaliserPdf(AOctets, ATaille, LFinalisation);
}

void TPDFVarne::EndDoc()
{
  EnExceptionExport([&] { Terminer(); });
}

void TPDFVarne::Terminer()
{
  // Without a started document, EndDoc does nothing.
  if (!FDocument)
    return;
  // A document without pages gets one blank A4 page; at 72 dpi a pixel is a point.
  if (FNombrePages == 0)
    PageBlanche(static_cast<int>(CLargeurA4), static_cast<int>(CHauteurA4), 72);
  std::vector<uint8_t> LOctets;
  try {
    // Closing the surface sends the rest of the PDF to the buffer, so the buffer is read only
    // afterwards.
    FDocument->Terminer();
    LOctets = Finaliser(FTampon->Memory(), static_cast<size_t>(FTampon->GetSize()));
  } catch (const Exception&) {
    Abort();
    throw;
  } catch (const std::exception& E) {
    Abort();
    throw Exception(ImpressionPDF_RS_FinalisationImpossible_S, {std::string(E.what())});
  }
  // LOctets holds its own bytes, so the working state can go before delivery. If the write then
  // fails, the document is gone and must be made again from BeginDoc.
  Abort();
  if (FFluxSortie)
    FFluxSortie->WriteBuffer(LOctets.data(), static_cast<int64_t>(LOctets.size()));
  else if (FEcrireFichier)
    EcrireFichierAtomique(FFilename, std::span<const uint8_t>(LOctets), ModeSousMasque(0666));
  else
    FMemoire = std::move(LOctets);
}
