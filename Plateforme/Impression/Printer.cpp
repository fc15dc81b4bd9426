/*
 * Prints by drawing pages on a Cairo PDF surface whose bytes go, as they are produced, to a job of
 * the print service. BeginDoc fixes paper, resolution, margins and options for the whole job;
 * Canvas and NewPage then work on it until EndDoc sends it or Abort drops it. The chosen printer
 * is held as a position in the service's list and turned into a name when needed, and the settings
 * are cached for that name. Paper lengths in hundredths of a millimetre become pixels for callers
 * and points for Cairo.
 */
#include "Plateforme/Impression/Printer.h"

#include <cairo-pdf.h>

#include <algorithm>
#include <cmath>

#include "Plateforme/Dessin/CanvasCairo.h"
#include "Plateforme/Systeme/Format.h"

namespace
{
struct TMedia
{
  int Code;
  const char* Nom;
  int Largeur;  // hundredths of a millimetre
  int Longueur;
};
constexpr TMedia Medias[] = {
  {DMPAPER_LETTER, "na_letter_8.5x11in", 21590, 27940}, {DMPAPER_LEGAL, "na_legal_8.5x14in", 21590, 35560},
  {DMPAPER_A3, "iso_a3_297x420mm", 29700, 42000},       {DMPAPER_A4, "iso_a4_210x297mm", 21000, 29700},
  {DMPAPER_A5, "iso_a5_148x210mm", 14800, 21000},
};

constexpr int CentiemesParPouce = 2540;
constexpr int ResolutionParDefaut = 600;

// The product is taken in 64 bits so that a long sheet at a high resolution does not overflow, and
// the division truncates: A4 at 600 per inch is 21000 * 600 / 2540 = 4960 pixels wide.
int EnPixels(int ACentiemes, int AParPouce) { return static_cast<int>(static_cast<int64_t>(ACentiemes) * AParPouce / CentiemesParPouce); }
double EnPoints(int ACentiemes) { return ACentiemes * 72.0 / CentiemesParPouce; }

// Millimetres as a media name writes them: no decimals when whole.
std::string Millimetres(int ADixiemes)
{
  if (ADixiemes % 10 == 0)
    return std::to_string(ADixiemes / 10);
  return std::to_string(ADixiemes / 10) + "." + std::to_string(ADixiemes % 10);
}

// The margins as the sheet lies: a landscape page is the portrait one turned a quarter to the
// left, so that the portrait's top is its left.
void MargesOrientees(const TMediaImprimante& AMedia, TPrinterOrientation AOrientation, int& AGauche, int& AHaut, int& ADroite, int& ABas)
{
  if (AOrientation == poPortrait) {
    AGauche = AMedia.MargeGauche, AHaut = AMedia.MargeHaut, ADroite = AMedia.MargeDroite, ABas = AMedia.MargeBas;
    return;
  }
  // Portrait margins left 1, top 2, right 3, bottom 4 become left 2, top 3, right 4, bottom 1.
  AGauche = AMedia.MargeHaut, AHaut = AMedia.MargeDroite, ADroite = AMedia.MargeBas, ABas = AMedia.MargeGauche;
}

int IndiceParDefaut(const std::vector<TDescriptionImprimante>& AImprimantes)
{
  for (size_t i = 0; i < AImprimantes.size(); ++i)
    if (AImprimantes[i].ParDefaut)
      return static_cast<int>(i);
  return AImprimantes.empty() ? -1 : 0;
}
}  // namespace

std::string NomMediaDuCodePapier(int ACode)
{
  for (const TMedia& m : Medias)
    if (m.Code == ACode)
      return m.Nom;
  return {};
}

int CodePapierDuNomMedia(const std::string& ANom)
{
  for (const TMedia& m : Medias)
    if (ANom == m.Nom)
      return m.Code;
  return DMPAPER_USER;
}

// The open job: the PDF stream its pages make, written to the spooler as Cairo hands it out.
struct TPrinter::TDocument
{
  // Destroyed after the destructor's body, so it still exists while closing the surface calls
  // Ecrire.
  std::unique_ptr<ITravailImpression> Travail;
  cairo_surface_t* Surface = nullptr;
  std::unique_ptr<TCanvasCairo> Canvas;
  std::string Erreur;  // the spooler's refusal of a write, said at the end
  bool Jeter = false;  // cancelled: what Cairo still writes is dropped

  ~TDocument()
  {
    // A document not ended sends nothing more: its job is cancelled with it.
    Jeter = true;
    // The canvas goes before the surface: a Cairo context still holding the surface would put off
    // its closing until this document no longer exists to receive the writes.
    Canvas.reset();
    if (Surface)
      cairo_surface_destroy(Surface);
  }

  // Cairo holds the plain address of the document, which therefore stays on the heap and changes
  // owner only by unique_ptr. An Exception must not cross Cairo's C code, so a refusal is stored
  // and turned into a status.
  static cairo_status_t Ecrire(void* ADocument, const unsigned char* AOctets, unsigned int ATaille)
  {
    auto* LDocument = static_cast<TDocument*>(ADocument);
    // After a cancellation Cairo is told that all is well; after a refused write it keeps failing,
    // so Erreur holds the first refusal.
    if (LDocument->Jeter || !LDocument->Erreur.empty())
      return LDocument->Jeter ? CAIRO_STATUS_SUCCESS : CAIRO_STATUS_WRITE_ERROR;
    try {
      LDocument->Travail->Ecrire(AOctets, ATaille);
      return CAIRO_STATUS_SUCCESS;
    } catch (const Exception& E) {
      LDocument->Erreur = E.Message.empty() ? std::string(Printer_RS_EcritureTravail) : E.Message;
      return CAIRO_STATUS_WRITE_ERROR;
    }
  }
};

TPrinter::TPrinter() = default;
TPrinter::~TPrinter() = default;

std::vector<std::string> TPrinter::Printers()
{
  std::vector<std::string> LNoms;
  if (FService)
    for (const TDescriptionImprimante& d : FService->Imprimantes())
      LNoms.push_back(d.Nom);
  return LNoms;
}

int TPrinter::GetPrinterIndex()
{
  if (!FService)
    return -1;
  if (FIndex)
    return *FIndex;
  return IndiceParDefaut(FService->Imprimantes());
}

void TPrinter::SetPrinterIndex(int AIndex)
{
  if (AIndex == -1) {
    FIndex.reset();
    return;
  }
  int LNombre = static_cast<int>(Printers().size());
  if (AIndex < 0 || AIndex >= LNombre)
    throw EPrinter(Format(Printer_RS_IndiceImprimanteIncorrect_D, {AIndex}));
  FIndex = AIndex;
}

// Resolution, Medias, Reglages and BeginDoc call this before they use FService, since it throws
// when there is no service.
std::string TPrinter::NomCourant()
{
  if (!FService)
    throw EPrinter(Printer_RS_AucuneImprimanteChoisie);
  std::vector<TDescriptionImprimante> LImprimantes = FService->Imprimantes();
  int LIndice = FIndex ? *FIndex : IndiceParDefaut(LImprimantes);
  // The list may have shrunk since the printer was chosen.
  if (LIndice < 0 || LIndice >= static_cast<int>(LImprimantes.size()))
    throw EPrinter(Printer_RS_AucuneImprimanteChoisie);
  return LImprimantes[LIndice].Nom;
}

TSize TPrinter::Resolution()
{
  std::string LNom = NomCourant();
  return FService->Resolution(LNom);
}

TParametresImpression TPrinter::ParametresCourants()
{
  std::string LNom = NomCourant();
  return FService->Parametres(LNom);
}

std::shared_ptr<TParametresImpression> TPrinter::Reglages()
{
  std::string LNom = NomCourant();
  // Changes made through the shared pointer last while the same printer is current. With another
  // name the service is asked again, and a pointer handed out earlier no longer affects printing.
  if (!FReglages || FNomReglages != LNom) {
    FReglages = std::make_shared<TParametresImpression>(FService->Parametres(LNom));
    FNomReglages = LNom;
  }
  return FReglages;
}

std::vector<TMediaImprimante> TPrinter::Medias()
{
  std::string LNom = NomCourant();
  return FService->Medias(LNom);
}

void TPrinter::SetOrientation(TPrinterOrientation AOrientation)
{
  if (FTravail)
    throw EPrinter(Printer_RS_ImprimeDeja);
  FOrientation = AOrientation;
}

int TPrinter::GetCopies() { return Reglages()->Copies; }

// A count below 1 becomes 1. BeginDoc reads it, so a change during a job acts on a later one.
void TPrinter::SetCopies(int ACopies) { Reglages()->Copies = std::max(1, ACopies); }

TMediaImprimante TPrinter::MediaDesReglages(const TParametresImpression& AReglages)
{
  TMediaImprimante LMedia;
  LMedia.Nom = NomMediaDuCodePapier(AReglages.CodePapier);
  // The printer's own entry is preferred as it carries the margins; the table gives only the two
  // lengths. A code without a name skips the query.
  if (!LMedia.Nom.empty())
    for (const TMediaImprimante& m : FService->Medias(NomCourant()))
      if (m.Nom == LMedia.Nom)
        return m;
  for (const TMedia& m : ::Medias)
    if (m.Code == AReglages.CodePapier) {
      LMedia.Largeur = m.Largeur;
      LMedia.Longueur = m.Longueur;
      return LMedia;
    }
  // A size of the user's, or a paper that has no media name: the lengths of the settings.
  LMedia.Largeur = AReglages.LargeurPapier * 10;
  LMedia.Longueur = AReglages.LongueurPapier * 10;
  // Settings are in tenths of a millimetre: 2105 by 2970 gives 21050 by 29700 hundredths and the
  // name custom_utilisateur_210.5x297mm.
  LMedia.Nom = "custom_utilisateur_" + Millimetres(AReglages.LargeurPapier) + "x" + Millimetres(AReglages.LongueurPapier) + "mm";
  return LMedia;
}

TSize TPrinter::TaillePhysique()
{
  TMediaImprimante LMedia = MediaDesReglages(*Reglages());
  TSize LResolution = Resolution();
  // Only the paper turns: cx stays the horizontal resolution. A4 at 600 by 600 gives 7015 by 4960
  // in landscape.
  if (FOrientation == poLandscape)
    return {EnPixels(LMedia.Longueur, LResolution.cx), EnPixels(LMedia.Largeur, LResolution.cy)};
  return {EnPixels(LMedia.Largeur, LResolution.cx), EnPixels(LMedia.Longueur, LResolution.cy)};
}

// The margins the printer cannot print, in its pixels, as the sheet lies.
TRect TPrinter::MargesEnPixels()
{
  TMediaImprimante LMedia = MediaDesReglages(*Reglages());
  TSize LResolution = Resolution();
  int LGauche, LHaut, LDroite, LBas;
  MargesOrientees(LMedia, FOrientation, LGauche, LHaut, LDroite, LBas);
  return {EnPixels(LGauche, LResolution.cx), EnPixels(LHaut, LResolution.cy), EnPixels(LDroite, LResolution.cx),
          EnPixels(LBas, LResolution.cy)};
}

TPoint TPrinter::DecalagePhysique()
{
  TRect LMarges = MargesEnPixels();
  return {LMarges.Left, LMarges.Top};
}

int TPrinter::PageWidth()
{
  TRect LMarges = MargesEnPixels();
  return TaillePhysique().cx - LMarges.Left - LMarges.Right;
}

int TPrinter::PageHeight()
{
  TRect LMarges = MargesEnPixels();
  return TaillePhysique().cy - LMarges.Top - LMarges.Bottom;
}

void TPrinter::BeginDoc()
{
  if (FTravail)
    throw EPrinter(Printer_RS_ImprimeDeja);
  std::string LNom = NomCourant();
  std::shared_ptr<TParametresImpression> LReglages = Reglages();
  TMediaImprimante LMedia = MediaDesReglages(*LReglages);
  TSize LResolution = Resolution();
  if (LResolution.cx <= 0 || LResolution.cy <= 0)
    LResolution = {ResolutionParDefaut, ResolutionParDefaut};
  TOptionsTravail LOptions;
  LOptions.Titre = FTitre;
  LOptions.Media = LMedia.Nom;
  LOptions.Copies = std::max(1, LReglages->Copies);
  LOptions.Assembler = LReglages->Assembler;
  LOptions.Couleur = LReglages->Couleur != 1;
  LOptions.Qualite = LReglages->Qualite;
  LOptions.Orientation = FOrientation;

  auto LDocument = std::make_unique<TDocument>();
  LDocument->Travail = FService->CommencerTravail(LNom, LOptions);
  double LLargeur = EnPoints(LMedia.Largeur), LHauteur = EnPoints(LMedia.Longueur);
  if (FOrientation == poLandscape)
    std::swap(LLargeur, LHauteur);
  LDocument->Surface = cairo_pdf_surface_create_for_stream(TDocument::Ecrire, LDocument.get(), LLargeur, LHauteur);
  if (cairo_surface_status(LDocument->Surface) != CAIRO_STATUS_SUCCESS) {
    // FTravail is still empty here, so Abort could not reach this job: it is cancelled directly,
    // and the printer stays ready for another BeginDoc.
    LDocument->Travail->Annuler();
    throw Exception(Printer_RS_EcritureTravail);
  }
  // The pages are drawn in the printer's pixels from the corner of the printable area: the
  // surface turns them into points once for every drawing.
  int LGauche, LHaut, LDroite, LBas;
  MargesOrientees(LMedia, FOrientation, LGauche, LHaut, LDroite, LBas);
  // At 600 per inch one pixel is 72 / 600 = 0.12 point. The offset is already in points and puts
  // pixel (0, 0) at the left and top margins.
  cairo_surface_set_device_scale(LDocument->Surface, 72.0 / LResolution.cx, 72.0 / LResolution.cy);
  cairo_surface_set_device_offset(LDocument->Surface, EnPoints(LGauche), EnPoints(LHaut));
  LDocument->Canvas = std::make_unique<TCanvasCairo>(LDocument->Surface);
  LDocument->Canvas->Font().SetPixelsPerInch(LResolution.cy);
  FTravail = std::move(LDocument);
  FAbandonne = false;
  FNumeroPage = 1;
}

void TPrinter::NewPage()
{
  if (!FTravail)
    throw EPrinter(Printer_RS_NImprimePas);
  // This closes the current page; EndDoc makes no such call and leaves the last page to the
  // finishing of the surface.
  cairo_show_page(FTravail->Canvas->Cairo());
  ++FNumeroPage;
}

TCanvasCairo& TPrinter::Canvas()
{
  if (!FTravail)
    throw EPrinter(Printer_RS_NImprimePas);
  return *FTravail->Canvas;
}

void TPrinter::EndDoc()
{
  if (!FTravail)
    throw EPrinter(Printer_RS_NImprimePas);
  // Taken out first, so that the printer is no longer printing even when an error is thrown below.
  std::unique_ptr<TDocument> LDocument = std::move(FTravail);
  FNumeroPage = 0;
  LDocument->Canvas.reset();
  // Finishing makes Cairo write what it still holds through Ecrire, so the status and Erreur are
  // complete only after it, and Terminer must wait for both.
  cairo_surface_finish(LDocument->Surface);
  if (cairo_surface_status(LDocument->Surface) != CAIRO_STATUS_SUCCESS || !LDocument->Erreur.empty()) {
    LDocument->Travail->Annuler();
    throw Exception(LDocument->Erreur.empty() ? std::string(Printer_RS_EcritureTravail) : LDocument->Erreur);
  }
  LDocument->Travail->Terminer();
}

// Does nothing without a job, so DefinirService can call it at any time. FAbandonne stays set
// until the next BeginDoc or change of service.
void TPrinter::Abort()
{
  if (!FTravail)
    return;
  std::unique_ptr<TDocument> LDocument = std::move(FTravail);
  FNumeroPage = 0;
  FAbandonne = true;
  LDocument->Jeter = true;
  LDocument->Travail->Annuler();
}

void TPrinter::DefinirService(std::unique_ptr<IServiceImpression> AService)
{
  // The open job is cancelled while the service that made it still exists; the index and settings
  // belong to that service's printers and are forgotten with it.
  Abort();
  FService = std::move(AService);
  FIndex.reset();
  FReglages.reset();
  FNomReglages.clear();
  FOrientation = poPortrait;
  FTitre.clear();
  FAbandonne = false;
}

TPrinter& Printer()
{
  static TPrinter GPrinter;
  return GPrinter;
}
