#pragma once
// The target that sends a report's pages to the current printer. Before a generation it writes
// its options (copies, quality, collation, colour, paper) into the printer's job settings and
// keeps what was there, which it puts back when the report releases its pages if the user is
// still on the same printer. Pages are laid out at the printer's resolution, each document
// becomes one job, and a page whose orientation differs from the printer's is turned on the
// job's page.
//
//   auto* LCible = Creer<TCibleRapportImprimante>(LRapport);
//   LRapport->ListeCibles()->AjouterCible(LCible, impCibleImprimante);
#include <cairo.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "CommunProduits/Affichage/Impression/ImpressionMecanisme.h"
#include "CommunProduits/Affichage/Impression/ImpressionOptions.h"
#include "Plateforme/Impression/Printer.h"

VN_RESOURCESTRING(ImpressionCibleImprimante_RS_ConfirmerNombrePages_D,
                  "Vous avez lancé une impression de %d pages. Confirmez-vous cette impression ?");
VN_RESOURCESTRING(ImpressionCibleImprimante_RS_Attention, "Attention !");
VN_RESOURCESTRING(ImpressionCibleImprimante_RS_InterruptionUtilisateur, "Interruption impression utilisateur");
VN_RESOURCESTRING(ImpressionCibleImprimante_RS_Impression, "Impression");
VN_RESOURCESTRING(ImpressionCibleImprimante_RS_EnCours, "en cours...");

class TCibleRapportImprimante : public TCibleRapport
{
  VN_CLASSE(TCibleRapportImprimante, TCibleRapport)
public:
  explicit TCibleRapportImprimante(TRapport* ARapport) : TCibleRapport(ARapport) {}
  TOptionsCibleImprimante* OptionsImprimante() const { return static_cast<TOptionsCibleImprimante*>(Options()); }

  std::unique_ptr<TOptionsCible> CreerOptions() override { return std::make_unique<TOptionsCibleImprimante>(); }
  void GetTailleFeuille(TSize& ATaille) override;
  void LibererGeneration() override;
  // The printable area in the printer's pixels; (0, 0) when the printer cannot be read.
  TSize GetTaillePage() override;
  std::unique_ptr<TConvertisseurUnitesImp> CreerConvertisseur() override;
  std::unique_ptr<TSurfaceEnregistrement> NouvellePage() override;
  void LireParametresPeripherique(bool& AFormatChange) override;
  void PreparerGeneration() override;
  void DefinirOrientation(TPrinterOrientation AOrientation) override;
  bool Lancer() override;
  bool EstNoirEtBlanc() override { return OptionsImprimante()->NoirEtBlanc; }
  bool AvecLisibiliteNoirEtBlanc() override { return OptionsImprimante()->LisibiliteNoirEtBlanc; }
  // Whether that document is printed when documents are printed one by one.
  virtual bool AccepteDocument(const TDocument& ADocument) { return true; }

  // True when the user refuses to print that many pages.
  bool ConfirmerNombrePages(int ANbPages);
  // Turns what is drawn next on ACairo by ADegres (90 or -90) about the page's corner and shifts
  // it back onto the page of GetTaillePage; 0 puts the context back upright.
  void AppliquerRotation(cairo_t* ACairo, double ADegres);
  // Replays a page on the job's canvas, turned by ADegres when it is not 0.
  void DessinerPage(const TSurfaceEnregistrement& APage, TCanvasCairo& ACanvas, double ADegres);
  bool ImprimerDocument(const TDocument& ADocument, int APremiere, int ADerniere);
  // The printer's papers, in the spooler's order, each with its paper code; left as it is when
  // the spooler gives none.
  static void RemplirFormatsPapier(std::vector<std::pair<std::string, int>>& AListe);
  // Keeps the options' paper when the printer has it, else A4, else the printer's first.
  void VerifierFormatPapier();
  // The settings kept by PreparerGeneration, until the report releases its pages.
  const std::optional<TParametresImpression>& ParametresSauvegardes() const { return FParametresSauvegardes; }
  // The title of a document's job: the job name and the document's name.
  static std::string TitreTravailDocument(const std::string& ANomJob, const std::string& ANomDocument);

private:
  std::optional<TParametresImpression> FParametresSauvegardes;
  TPrinterOrientation FOrientationSauvegardee = poPortrait;
};
