#pragma once
// The target that writes the report's documents to PDF files: one file for everything or one per
// document, in a folder the user may choose, then opens the file or the folder.
#include "CommunProduits/Affichage/Impression/ImpressionCibleRapportGenerationPDF.h"

VN_RESOURCESTRING(ImpressionCible_RS_GenerationEnCours, "Génération en cours...");
VN_RESOURCESTRING(ImpressionCible_RS_CreationFichiersPDF, "Création des fichiers PDF");
VN_RESOURCESTRING(ImpressionCible_RS_FichierOuvert, "Vérifiez qu'il n'est pas déjà ouvert par un autre programme.");
VN_RESOURCESTRING(ImpressionCible_RS_ErreurGeneration, "Une erreur est survenue pendant la génération");
VN_RESOURCESTRING(ImpressionCible_RS_CreationImpossible_S, "Création de \"%s\" impossible !");
VN_RESOURCESTRING(ImpressionCible_RS_ErreurJournal, "Erreur lors de la génération PDF : ");

class TCibleRapportPDF : public TCibleRapportGenerationPDF
{
  VN_CLASSE(TCibleRapportPDF, TCibleRapportGenerationPDF)
public:
  using TCibleRapportGenerationPDF::TCibleRapportGenerationPDF;
  // False when the user cancelled the choice of the folder (the pages are then released).
  bool Lancer() override;
  // An existing file of that name goes first.
  void AvantExport() override;
  // The exporter's failures only: a warning, and an event in the operations journal when there is
  // one.
  bool GererErreurExport(const Exception& E) override;
  void CreerExportateur(bool AVersFichier) override;
  // The file of a document when each has its own: the base name followed by the document's name,
  // without the job name when both hold it, else after "_".
  static std::string NomFichierDocument(const std::string& ANomBase, const std::string& ANomJob, const std::string& ANomDocument);
};
