/*
 * Prints a report's recorded pages on the current printer and carries settings between that
 * printer and the report's options. PreparerGeneration saves the printer's settings and applies
 * the options to them, and LibererGeneration puts them back; an empty FParametresSauvegardes means
 * there is nothing to restore. Lancer works out the page range, has a large count confirmed, then
 * gives one or several documents to ImprimerDocument. Each page goes through DessinerPage, which
 * turns it when its orientation differs from the printer's.
 */
#include "CommunProduits/Affichage/Impression/ImpressionCibleRapportImprimante.h"

#include <cairo.h>

#include <cmath>

#include "CommunProduits/Affichage/Fiches/I_GestionMessageSimple.h"
#include "CommunProduits/Affichage/Impression/ImpressionCible.h"
#include "CommunProduits/Affichage/Impression/Utilitaire_GestionImprimante.h"
#include "CommunProduits/Fondation/Chaine.h"

namespace
{
// The settings of the current printer, without telling the user when they cannot be read.
std::shared_ptr<TParametresImpression> ReglagesCourants()
{
  try {
    return Printer().Reglages();
  } catch (const Exception&) {
    return nullptr;
  }
}

constexpr int ReponseNon = 7;
}  // namespace

TSize TCibleRapportImprimante::GetTaillePage()
{
  // A printer that cannot be read gives a size of 0 x 0 instead of an exception.
  try {
    return {Printer().PageWidth(), Printer().PageHeight()};
  } catch (const Exception&) {
    return {};
  }
}

std::unique_ptr<TConvertisseurUnitesImp> TCibleRapportImprimante::CreerConvertisseur()
{
  return std::make_unique<TConvertisseurUnitesImp>(ghcImprimante, FRapport->GetPrinterHandle());
}

std::unique_ptr<TSurfaceEnregistrement> TCibleRapportImprimante::NouvellePage()
{
  const TSize LTaille = GetTaillePage();
  auto LPage = std::make_unique<TSurfaceEnregistrement>(LTaille.cx, LTaille.cy);
  // Without a resolution the recording's font is left as it was created.
  if (const std::optional<TContexteResolution> LImprimante = FRapport->GetPrinterHandle())
    TDessinImp::AdapterResolutionFont(TConvertisseurUnitesImp::GetResolution(*LImprimante).cy, LPage->Canvas().Font());
  return LPage;
}

void TCibleRapportImprimante::GetTailleFeuille(TSize& ATaille)
{
  // The report gets the printable size here, while ATaille receives the size of the whole sheet.
  FRapport->SetTaillePage(GetTaillePage());
  if (OptionsImprimante()->FormatPapier != DMPAPER_USER) {
    try {
      ATaille = Printer().TaillePhysique();
    } catch (const Exception&) {
      ATaille = {};
    }
    return;
  }
  // A custom format takes its size from the settings, in tenths of a millimetre. If they cannot be
  // read, ATaille keeps the caller's value.
  const std::shared_ptr<TParametresImpression> LReglages = ReglagesCourants();
  if (!LReglages)
    return;
  const TConvertisseurUnitesImp LConvertisseur(ghcImprimante, FRapport->GetPrinterHandle());
  const bool LPaysage = Printer().GetOrientation() == poLandscape;
  // The settings hold the sides for an upright sheet, so landscape swaps them: 2100 x 2970 gives a
  // sheet 2970 wide and 2100 high.
  ATaille.cx = LConvertisseur.Convert10eMillimetresEnPixelsX(LPaysage ? LReglages->LongueurPapier : LReglages->LargeurPapier);
  ATaille.cy = LConvertisseur.Convert10eMillimetresEnPixelsY(LPaysage ? LReglages->LargeurPapier : LReglages->LongueurPapier);
}

void TCibleRapportImprimante::PreparerGeneration()
{
  FParametresSauvegardes.reset();
  THandleImprimante LHandle;
  if (TUtilitaireGestionImprimante::GetPrinterHandle(LHandle) && LHandle) {
    TParametresImpression& LReglages = *LHandle;
    // The copy has to be taken before the assignments below, which change the printer's settings
    // through the reference.
    FParametresSauvegardes = LReglages;
    FOrientationSauvegardee = Printer().GetOrientation();
    const TOptionsCibleImprimante& LOptions = *OptionsImprimante();
    // For the copies, the quality and the paper format, 0 in the options leaves the printer's own
    // value; collation and colour are always overwritten.
    if (LOptions.NbCopies > 0)
      LReglages.Copies = LOptions.NbCopies;
    if (LOptions.Qualite != 0)
      LReglages.Qualite = LOptions.Qualite;
    LReglages.Assembler = LOptions.CopiesTriees;
    LReglages.Couleur = LOptions.NoirEtBlanc ? 1 : 2;
    if (LOptions.FormatPapier != 0)
      LReglages.CodePapier = LOptions.FormatPapier;
  }
  const TPrinterOrientation LOrientation = FRapport->Options()->Orientation;
  // Once this has succeeded, DefinirOrientation finds the orientation in place and only recomputes
  // the paper size and the margins. If it fails, DefinirOrientation tries again and withdraws the
  // report's resolution when that fails too.
  try {
    Printer().SetOrientation(LOrientation);
  } catch (const Exception&) {}
  DefinirOrientation(LOrientation);
}

void TCibleRapportImprimante::LibererGeneration()
{
  if (!FParametresSauvegardes)
    return;
  const TParametresImpression LSauvegarde = *FParametresSauvegardes;
  // Cleared before the early return below, so a second call restores nothing.
  FParametresSauvegardes.reset();
  const std::shared_ptr<TParametresImpression> LReglages = ReglagesCourants();
  // The user may have chosen another printer meanwhile: its settings are its own.
  if (!LReglages || LReglages->NomImprimante != LSauvegarde.NomImprimante)
    return;
  *LReglages = LSauvegarde;
  try {
    Printer().SetOrientation(FOrientationSauvegardee);
  } catch (const Exception&) {}
}

void TCibleRapportImprimante::DefinirOrientation(TPrinterOrientation AOrientation)
{
  const bool LImprimante = TUtilitaireGestionImprimante::ImprimanteParDefautExiste();
  if (LImprimante && Printer().GetOrientation() != AOrientation) {
    try {
      Printer().SetOrientation(AOrientation);
      // The resolution is read again after the turn because the conversions below rely on the
      // report's handle.
      FRapport->SetPrinterHandle(TContexteResolution{Printer().Resolution()});
    } catch (const Exception&) {
      FRapport->SetPrinterHandle(std::nullopt);
    }
  }
  // A4 in tenths of a millimetre, used when there is no default printer to ask.
  TSize LPapier{2100, 2970};
  if (LImprimante) {
    TSize LFeuille;
    // This call also updates the report's page size in pixels.
    GetTailleFeuille(LFeuille);
    const TConvertisseurUnitesImp LConvertisseur(ghcImprimante, FRapport->GetPrinterHandle());
    LPapier = {static_cast<int>(std::floor(LConvertisseur.PixelsEn10eMillimetresX(LFeuille.cx))),
               static_cast<int>(std::floor(LConvertisseur.PixelsEn10eMillimetresY(LFeuille.cy)))};
  }
  FRapport->SetTaillePapier(LPapier);
  OptionsImprimante()->CalculerMargesNonImprimable();
}

void TCibleRapportImprimante::LireParametresPeripherique(bool& AFormatChange)
{
  AFormatChange = false;
  TOptionsCibleImprimante& LOptions = *OptionsImprimante();
  if (const std::shared_ptr<TParametresImpression> LReglages = ReglagesCourants()) {
    // This size stays in force if the physical size cannot be read further down; otherwise it is
    // replaced by the converted one.
    FRapport->SetTaillePapier({LReglages->LargeurPapier, LReglages->LongueurPapier});
    LOptions.NbCopies = LReglages->Copies;
    LOptions.Qualite = static_cast<int16_t>(LReglages->Qualite);
    LOptions.CopiesTriees = LReglages->Assembler;
    // Compared before the next line overwrites the option, or a change would never be seen.
    AFormatChange = LReglages->CodePapier != LOptions.FormatPapier;
    LOptions.FormatPapier = static_cast<int16_t>(LReglages->CodePapier);
  }
  RemplirFormatsPapier(LOptions.FormatPapierDisponible);
  // Has to come after the list is filled, since the format is checked against it.
  VerifierFormatPapier();
  TSize LFeuille;
  try {
    LFeuille = Printer().TaillePhysique();
  } catch (const Exception&) {
    return;
  }
  TDetenteConvertisseur LDetente(this, std::make_unique<TConvertisseurUnitesImp>(ghcImprimante, FRapport->GetPrinterHandle()));
  const TConvertisseurUnitesImp& LConvertisseur = *ConvertisseurCourant();
  FRapport->SetTaillePapier({static_cast<int>(std::lround(LConvertisseur.PixelsEn10eMillimetresX(LFeuille.cx))),
                             static_cast<int>(std::lround(LConvertisseur.PixelsEn10eMillimetresY(LFeuille.cy)))});
}

void TCibleRapportImprimante::RemplirFormatsPapier(std::vector<std::pair<std::string, int>>& AListe)
{
  std::vector<TMediaImprimante> LMedias;
  // The list is replaced only once the printer has named at least one medium; a failure or an
  // empty answer keeps the previous entries.
  try {
    LMedias = Printer().Medias();
  } catch (const Exception&) {
    return;
  }
  if (LMedias.empty())
    return;
  AListe.clear();
  for (const TMediaImprimante& m : LMedias)
    AListe.emplace_back(m.Libelle.empty() ? m.Nom : m.Libelle, CodePapierDuNomMedia(m.Nom));
}

void TCibleRapportImprimante::VerifierFormatPapier()
{
  TOptionsCibleImprimante& LOptions = *OptionsImprimante();
  const auto& LListe = LOptions.FormatPapierDisponible;
  // With no list there is nothing to check against, and the chosen format stays.
  if (LListe.empty())
    return;
  int LIndiceFormat = -1, LIndiceA4 = -1;
  for (size_t i = 0; i < LListe.size(); ++i) {
    if (LListe[i].second == LOptions.FormatPapier)
      LIndiceFormat = static_cast<int>(i);
    if (LListe[i].second == DMPAPER_A4)
      LIndiceA4 = static_cast<int>(i);
  }
  if (LIndiceFormat >= 0)
    return;
  // A format the printer does not offer becomes A4 when A4 is listed, else the first entry.
  LOptions.FormatPapier = static_cast<int16_t>(LIndiceA4 >= 0 ? DMPAPER_A4 : LListe.front().second);
}

// True means that the user refused, and Lancer then interrupts the printing; false means go on,
// whether or not the question was asked.
bool TCibleRapportImprimante::ConfirmerNombrePages(int ANbPages)
{
  const TOptionsCible& LOptions = *Options();
  // The limit itself passes without a question: with a limit of 50, 50 pages print at once and 51
  // ask. A limit of 0 or less switches the alert off.
  if (!LOptions.DeclencherAlerteCible || LOptions.LimiteAlerteCible <= 0 || ANbPages <= LOptions.LimiteAlerteCible)
    return false;
  return DemanderConfirmation(Format(ImpressionCibleImprimante_RS_ConfirmerNombrePages_D, {ANbPages}),
                              ImpressionCibleImprimante_RS_Attention.Texte()) == ReponseNon;
}

void TCibleRapportImprimante::AppliquerRotation(cairo_t* ACairo, double ADegres)
{
  cairo_t* c = ACairo;
  // Starting from the identity keeps successive calls from adding up, and makes an angle of 0 a
  // plain reset.
  cairo_identity_matrix(c);
  if (ADegres == 0)
    return;
  // A quarter turn about the corner sends the page off the sheet by exactly one side of the
  // printable area: the shift brings it back.
  const TSize LPage = GetTaillePage();
  // On a printable area of 3000 x 2000, a turn of 90 takes the point (x, y) to (3000 - y, x), so
  // an upright page of 2000 x 3000 fills it exactly. A turn of -90 gives (y, 2000 - x).
  if (ADegres > 0)
    cairo_translate(c, LPage.cx, 0);
  else
    cairo_translate(c, 0, LPage.cy);
  cairo_rotate(c, ADegres * M_PI / 180.0);
}

void TCibleRapportImprimante::DessinerPage(const TSurfaceEnregistrement& APage, TCanvasCairo& ACanvas, double ADegres)
{
  if (ADegres == 0) {
    APage.Rejouer(ACanvas, 0, 0);
    return;
  }
  // The canvas sets its own transformation for each drawing: the page is first replayed upright
  // into a recording, which is then painted through the turned context.
  const TRect LEtendue = APage.Etendue();
  // The recording starts at the origin, so whatever the page holds left of it or above it is cut
  // off. Negative extents are brought up to 0.
  const cairo_rectangle_t LLimites{0, 0, static_cast<double>(std::max(0, LEtendue.Right)),
                                   static_cast<double>(std::max(0, LEtendue.Bottom))};
  cairo_surface_t* LDroite = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, &LLimites);
  {
    TCanvasCairo LCanvas(LDroite);
    APage.Rejouer(LCanvas, 0, 0);
  }
  cairo_t* c = ACanvas.Cairo();
  cairo_save(c);
  AppliquerRotation(c, ADegres);
  // Cairo ties the source to the transformation in force at this call, so the rotation has to be
  // applied before it.
  cairo_set_source_surface(c, LDroite, 0, 0);
  cairo_paint(c);
  AppliquerRotation(c, 0);
  cairo_restore(c);
  // The context held its own reference to the surface as its source until cairo_restore; this
  // gives up the one obtained at creation.
  cairo_surface_destroy(LDroite);
}

std::string TCibleRapportImprimante::TitreTravailDocument(const std::string& ANomJob, const std::string& ANomDocument)
{
  // Job "Devis" and document "Lot1" give "Devis_Lot1", while a document already named "Devis_Lot1"
  // keeps its name. A blank job name adds nothing.
  if (Trim(ANomJob).empty() || ANomDocument.find(ANomJob) != std::string::npos)
    return ANomDocument;
  return ANomJob + "_" + ANomDocument;
}

bool TCibleRapportImprimante::Lancer()
{
  if (Printer().Printing())
    Printer().Abort();
  if (FRapport->NumeroDernierePage() == 0) {
    FRapport->TitreInfoProgression(ImpressionCible_RS_GenerationEnCours.Texte());
    FRapport->GenererPages();
  }
  FRapport->ValiderGenerationPage();
  const TOptionsCible& LOptions = *Options();
  const bool LParDocument = LOptions.GetUnDocumentParRessource();
  int LPremiere, LDerniere;
  // One job per document covers all the pages and ignores the page limits. Otherwise the limits
  // narrow the range: pages 1 to 10 with limits 3 and 7 leave 3 to 7, and a last limit of 0 leaves
  // 3 to 10.
  if (LParDocument) {
    LPremiere = 1;
    LDerniere = Documents().NombrePagesTotal();
  } else {
    LPremiere = std::max(Documents().NumeroPremierePage(), LOptions.GetLimiteNumeroPremierePage());
    LDerniere = Documents().NumeroDernierePage();
    if (LOptions.GetLimiteNumeroDernierePage() > 0 && LOptions.GetLimiteNumeroDernierePage() < LDerniere)
      LDerniere = LOptions.GetLimiteNumeroDernierePage();
  }
  // An empty range, such as a first limit of 12 in a report of 10 pages, ends here before any
  // question or print job.
  if (LDerniere <= 0 || LPremiere <= 0 || LDerniere < LPremiere)
    return false;
  if (ConfirmerNombrePages(LDerniere - LPremiere + 1))
    throw EExceptionImpressionInterruption(ImpressionCibleImprimante_RS_InterruptionUtilisateur.Texte());
  FRapport->InitProgression(static_cast<uint32_t>(LDerniere - LPremiere + 1));
  const std::string& LNomJob = FRapport->Options()->NomDuJob;
  Printer().SetTitle(LNomJob);
  if (!LParDocument)
    return ImprimerDocument(Documents().DocumentUnique(), LPremiere, LDerniere);
  bool LResultat = false;
  for (int i = 0; i < Documents().Count(); ++i) {
    const TDocument& LDocument = *Documents().GetValeur(i);
    Printer().SetTitle(TitreTravailDocument(LNomJob, LDocument.NomEnAscii()));
    // ImprimerDocument stands on the left of the || so that it still runs after an earlier
    // success; the result is true as soon as one document was printed.
    if (AccepteDocument(LDocument))
      LResultat = ImprimerDocument(LDocument, LPremiere, LDerniere) || LResultat;
  }
  return LResultat;
}

bool TCibleRapportImprimante::ImprimerDocument(const TDocument& ADocument, int APremiere, int ADerniere)
{
  if (ADocument.Pages().Count() == 0)
    return false;
  TPrinter& LPrinter = Printer();
  try {
    LPrinter.BeginDoc();
    bool LPremierePage = true;
    for (int i = 0; i < ADocument.Pages().Count(); ++i) {
      const TPage& LPage = ADocument.Pages().GetElement(i);
      if (LPage.FNumeroPage < APremiere || LPage.FNumeroPage > ADerniere)
        continue;
      const TSurfaceEnregistrement* LEnregistrement = FRapport->GetPageApercu(LPage.FNumeroPage);
      // BeginDoc already provides the first sheet, so a new one is asked for only from the second
      // page kept. Pages outside the range do not count.
      if (!LPremierePage)
        LPrinter.NewPage();
      LPremierePage = false;
      TCanvasCairo& LCanvas = LPrinter.Canvas();
      FRapport->TitreInfoProgression(ImpressionCibleImprimante_RS_Impression.Texte() + " " + ImpressionCibleImprimante_RS_EnCours.Texte());
      // A page without a recording still takes its sheet, which stays blank. A portrait page on a
      // landscape printer is turned by 90, a landscape page on a portrait printer by -90.
      if (LEnregistrement)
        DessinerPage(*LEnregistrement, LCanvas,
                     LPage.FOrientation == LPrinter.GetOrientation() ? 0
                       : LPrinter.GetOrientation() == poLandscape    ? 90
                                                                     : -90);
      FRapport->Progresser(1);
    }
    LPrinter.EndDoc();
  } catch (const EPrinter& E) {
    // This one failure is recognised by its text and treated as an interruption: the job is not
    // aborted, the report's pages are released and the exception changes type. Any other failure
    // aborts the job and goes on to the caller unchanged.
    if (E.Message != Printer_RS_NImprimePas.Texte()) {
      LPrinter.Abort();
      throw;
    }
    FRapport->LibererPages();
    throw EExceptionImpressionInterruption(E.Message);
  } catch (...) {
    LPrinter.Abort();
    throw;
  }
  return true;
}
