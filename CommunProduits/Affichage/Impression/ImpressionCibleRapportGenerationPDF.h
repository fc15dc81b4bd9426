#pragma once
// The image target with the system's PDF exporter: it writes one document's pages into a PDF,
// in a stream or a file. The report uses it as a temporary target to turn each document into a
// PDF stream; it cannot be launched itself.
#include <memory>

#include "CommunProduits/Affichage/Impression/ImpressionCibleRapportImage.h"
#include "CommunProduits/Affichage/Impression/ImpressionPDF.h"

VN_RESOURCESTRING(ImpressionCibleRapportGenerationPDF_RS_PasDeLancer, "TCibleRapportGenerationPDF ne gère pas Lancer");

// oedHexadecimal is taken and ignored: Cairo and the protection write binary streams, and no
// reader here needs the hexadecimal form.
VN_ENUMERATION(TypeOptionEcritureDocument, oedHexadecimal, oedPageBlancheFinale);
using TypeOptionsEcritureDocument = TEnsemble<TypeOptionEcritureDocument>;

class TCibleRapportGenerationPDF : public TCibleRapportImage
{
  VN_CLASSE(TCibleRapportGenerationPDF, TCibleRapportImage)
public:
  using TCibleRapportImage::TCibleRapportImage;
  ~TCibleRapportGenerationPDF() override;

  std::unique_ptr<TOptionsCible> CreerOptions() override { return std::make_unique<TOptionsCiblePDF>(); }
  // Raises: the report only borrows this target to make PDF streams.
  bool Lancer() override;
  virtual void AvantExport() {}
  // True when the failure was dealt with (the document then counts as written).
  virtual bool GererErreurExport(const Exception& E) { return false; }
  // In memory; AVersFichier is the file target's concern.
  virtual void CreerExportateur(bool AVersFichier);
  virtual TOptionsCiblePDF* GetOptionsPDF() const { return static_cast<TOptionsCiblePDF*>(Options()); }

  TPDFVarne* Exportateur() const { return FExportateur.get(); }
  void LibererExportateur() { FExportateur.reset(); }
  // The document's pages (within the page limits unless one document per resource) into the
  // exporter, into AFlux when given; false for a document without pages.
  bool EcrireDocument(const TDocument* ADocument, TBytesStream* AFlux, TypeOptionsEcritureDocument AOptions);

protected:
  std::unique_ptr<TPDFVarne> FExportateur;
};
