/*
 * Turns a generated report into PDF files on disk. Lancer settles the folder and base name, has
 * the pages generated when there are none yet, creates the exporter, then passes the single
 * document, or each document in turn, to the inherited EcrireDocument. That method calls back
 * AvantExport before writing and GererErreurExport when an export fails. The exporter is the state
 * they share, and its file name has to be set before each document.
 */
#include "CommunProduits/Affichage/Impression/ImpressionCible.h"

#include "CommunProduits/Affichage/Fiches/I_GestionMessageSimple.h"
#include "CommunProduits/Affichage/Selections/DialogueFichiers.h"
#include "CommunProduits/Fondation/Chaine.h"
#include "CommunProduits/Fondation/ProcessusExterne.h"
#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"
#include "CommunProduits/Journal/I_AdminJournalEvenement.h"

namespace
{
std::string PartieNom(const std::string& AChemin)
{
  // A path ending in '/' gives an empty name, which makes NomFichierDocument leave out the "_".
  const size_t LSeparateur = AChemin.rfind('/');
  return LSeparateur == std::string::npos ? AChemin : AChemin.substr(LSeparateur + 1);
}

std::string JoindreChemin(const std::string& ARepertoire, const std::string& ANom)
{
  if (ARepertoire.empty())
    return ANom;
  return ARepertoire.back() == '/' ? ARepertoire + ANom : ARepertoire + "/" + ANom;
}
}  // namespace

std::string TCibleRapportPDF::NomFichierDocument(const std::string& ANomBase, const std::string& ANomJob, const std::string& ANomDocument)
{
  const std::string F(Trim(PartieNom(ANomBase)));
  // With base "/out/Devis", job "Devis" and document "Devis_Lot1", the job name is cut from the
  // document's and the result is "/out/Devis_Lot1". An empty job name is ruled out first because
  // find would match it at position 0.
  if (!ANomJob.empty() && F.find(ANomJob) != std::string::npos && ANomDocument.find(ANomJob) != std::string::npos) {
    std::string D = ANomDocument;
    D.erase(D.find(ANomJob), ANomJob.size());
    return ANomBase + D;
  }
  return ANomBase + (F.empty() ? "" : "_") + ANomDocument;
}

void TCibleRapportPDF::CreerExportateur(bool AVersFichier)
{
  TCibleRapportGenerationPDF::CreerExportateur(AVersFichier);
  // Has to follow the inherited call, which creates a new exporter with file writing switched off.
  FExportateur->SetEcrireFichier(AVersFichier);
}

void TCibleRapportPDF::AvantExport()
{
  // EcrireDocument has already added ".pdf" to the name at this point, so this is the final file
  // name.
  if (FExportateur && FExportateur->EcrireFichier())
    (void)TVnDialogueFichiers::SupprimerFichierExistant(FExportateur->Filename());
}

bool TCibleRapportPDF::GererErreurExport(const Exception& E)
{
  // False makes EcrireDocument rethrow. True lets Lancer go on with the next document after the
  // warning.
  if (!dynamic_cast<const EExceptionExportPDF*>(&E))
    return false;
  const bool LVersFichier = FExportateur && FExportateur->EcrireFichier();
  const std::string LNom = FExportateur ? PartieNom(FExportateur->Filename()) : std::string();
  (void)AfficherAvertissementAvecTitre(LVersFichier ? ImpressionCible_RS_FichierOuvert.Texte()
                                                    : ImpressionCible_RS_ErreurGeneration.Texte(),
                                       Format(ImpressionCible_RS_CreationImpossible_S, {LNom}));
  if (IPtr<IAdminJournalEvenement> LJournal = TSingletonDictionnaireExtensions::Get<IAdminJournalEvenement>(true))
    LJournal->AjouterEvenement({"TRACE"}, StatutEvenementErreur, ImpressionCible_RS_ErreurJournal.Texte() + E.Message);
  return true;
}

bool TCibleRapportPDF::Lancer()
{
  FRapport->MasquerProgression();
  TOptionsCiblePDF& LOptions = *GetOptionsPDF();
  std::string LRepertoire = LOptions.Repertoire;
  const std::string LNomJob = NettoyerNomFichier(FRapport->Options()->NomDuJob);
  std::string LBase = LNomJob;
  if (LOptions.ConfirmationRepertoire) {
    if (!TVnDialogueFichiers::EnregistrerLeFichierSous(LRepertoire, LBase, !LOptions.GetUnDocumentParRessource(), "pdf", "pdf")) {
      FRapport->LibererPages();
      return false;
    }
  } else
    LBase = JoindreChemin(LRepertoire, LNomJob);
  FRapport->AfficherProgression();
  LOptions.Repertoire = LRepertoire;
  // A last page number of 0 means that nothing has been generated; existing pages are reused as
  // they are.
  if (FRapport->NumeroDernierePage() == 0) {
    FRapport->TitreInfoProgression(ImpressionCible_RS_GenerationEnCours.Texte());
    FRapport->GenererPages();
  }
  FRapport->ValiderGenerationPage();
  CreerExportateur(true);
  try {
    FRapport->InitProgression(static_cast<uint32_t>(Documents().NombrePagesTotal()));
    FRapport->TitreInfoProgression(ImpressionCible_RS_CreationFichiersPDF.Texte() + " ...");
    if (LOptions.GetUnDocumentParRessource())
      for (int i = 0; i < Documents().Count(); ++i) {
        const TDocument* LDocument = Documents().GetValeur(i);
        FExportateur->SetFilename(NomFichierDocument(LBase, LNomJob, LDocument->NomEnAscii()));
        EcrireDocument(LDocument, nullptr, {});
      }
    else {
      FExportateur->SetFilename(LBase);
      EcrireDocument(&Documents().DocumentUnique(), nullptr, {});
      // LBase still lacks the extension here, since EcrireDocument added it only to the exporter's
      // own copy of the name.
      if (LOptions.OuvertureFichier)
        (void)LancerViaShell(LBase + ".pdf", {}, "", "open", false, 1, false);
    }
  } catch (...) {
    LibererExportateur();
    throw;
  }
  LibererExportateur();
  if (LOptions.OuvertureDossier)
    TVnDialogueFichiers::OuvertureExplorateur(LRepertoire);
  return true;
}
