/*
 * Builds a PDF exporter from the PDF options and replays the recorded pages of one document into
 * it. CreerExportateur has to run before EcrireDocument, which returns false without an exporter.
 * EcrireDocument calls the hooks AvantExport and GererErreurExport, through which a derived target
 * prepares the output and decides what becomes of a failure. The report's orientation changes from
 * page to page during the export, because GetTaillePage reads it.
 */
#include "CommunProduits/Affichage/Impression/ImpressionCibleRapportGenerationPDF.h"

#include <utility>

TCibleRapportGenerationPDF::~TCibleRapportGenerationPDF() { LibererExportateur(); }

bool TCibleRapportGenerationPDF::Lancer() { throw EExceptionImpression(ImpressionCibleRapportGenerationPDF_RS_PasDeLancer.Texte()); }

void TCibleRapportGenerationPDF::CreerExportateur(bool AVersFichier)
{
  LibererExportateur();
  FExportateur = std::make_unique<TPDFVarne>();
  FExportateur->SetEcrireFichier(false);
  const TOptionsCiblePDF& LOptions = *GetOptionsPDF();
  FExportateur->SetImpressionAutorisee(LOptions.PDFImprimable && LOptions.AutorisePDFImprimable);
  FExportateur->SetSansProtection(LOptions.PDFModifiable && LOptions.AutorisePDFImprimable);
  // UTF-8 as typed: the protection takes any text, so the password typed opens the document.
  if (!FExportateur->SansProtection())
    FExportateur->SetMotDePasseUtilisateur(LOptions.PDFProtegeParMdp ? LOptions.PDFMotDePasse : std::string());
}

bool TCibleRapportGenerationPDF::EcrireDocument(const TDocument* ADocument, TBytesStream* AFlux, TypeOptionsEcritureDocument AOptions)
{
  if (!ADocument || ADocument->Pages().Count() == 0 || !FExportateur)
    return false;
  // The extension is added at each call, so the caller sets a name without it before each
  // document.
  FExportateur->SetFilename(FExportateur->Filename() + ".pdf");
  AvantExport();
  if (AFlux)
    FExportateur->SetFluxSortie(AFlux);
  const TOptionsCiblePDF& LOptions = *GetOptionsPDF();
  TOptionsRapport& LOptionsRapport = *FRapport->Options();
  const TPrinterOrientation LOrientationAvant = LOptionsRapport.Orientation;
  TSize LPortrait = GetTaillePage();
  try {
    FExportateur->BeginDoc();
    for (int i = 0; i < ADocument->Pages().Count(); ++i) {
      const TPage& LPage = ADocument->Pages().GetElement(i);
      // A last page limit of 0 or less means no upper limit: limits 3 and 0 write page 3 and all
      // that follow.
      if (!LOptions.GetUnDocumentParRessource() &&
          (LPage.FNumeroPage < LOptions.GetLimiteNumeroPremierePage() ||
           (LOptions.GetLimiteNumeroDernierePage() > 0 && LPage.FNumeroPage > LOptions.GetLimiteNumeroDernierePage())))
        continue;
      // Set before GetTaillePage is called below, which swaps the sides of a paper format
      // according to it.
      LOptionsRapport.Orientation = LPage.FOrientation;
      const TSurfaceEnregistrement* LEnregistrement = FRapport->GetPageApercu(LPage.FNumeroPage);
      if (!LEnregistrement)
        continue;
      const TSize LTaille = GetTaillePage();
      // A landscape page of 7016 x 4961 is kept as 4961 x 7016, so that a final blank page is
      // upright.
      LPortrait = LPage.FOrientation == poLandscape ? TSize{LTaille.cy, LTaille.cx} : LTaille;
      FExportateur->DessinerPage(*LEnregistrement, LTaille.cx, LTaille.cy, GetResolution().cx);
      FRapport->Progresser(1);
    }
    if (AOptions.Contient(oedPageBlancheFinale))
      FExportateur->PageBlanche(LPortrait.cx, LPortrait.cy, GetResolution().cx);
    FExportateur->EndDoc();
  } catch (const Exception& E) {
    LOptionsRapport.Orientation = LOrientationAvant;
    FExportateur->Abort();
    if (!GererErreurExport(E))
      throw;
    return true;
  }
  LOptionsRapport.Orientation = LOrientationAvant;
  return true;
}
