#pragma once
// The console's operations journal: one current file, JournalOperations.xml (the list of the
// previous files, newest first, and the events, oldest first), and up to 49 previous files
// JournalOperations_<n>.xml that rotation moves the oldest events into.
//
//   IPtr<IAdminJournalEvenement> LJournal(Creer<TAdminServeurJournalEvenement>(LDossierSpecial));
//   LJournal->AjouterEvenement({"HIST"}, StatutEvenementInformation, "Connexion");
//
// The whole current file is held in memory and written back atomically after each event, so a
// crash never leaves half a journal. Writing never fails for its caller: what could not reach
// the disk stays in memory until the next successful write.

#include <cstdint>
#include <string>
#include <vector>

#include "CommunProduits/Fondation/ObjetInterfacable.h"
#include "CommunProduits/Journal/I_AdminJournalEvenement.h"
#include "CommunProduits/Parametres/DossiersParticuliers.h"
#include "CommunProduits/Parametres/Types_ConfigMajJournal.h"
#include "Plateforme/Systeme/Interface.h"
#include "Plateforme/Xml/Xml.h"

inline constexpr const char* NomSousRepertoireJournalOperations = "JournalOperations";
inline constexpr const char* NomFichierJournalOperations = "JournalOperations.xml";
inline constexpr const char* ModeleFichierJournalOperationsPrecedent = "JournalOperations_%d.xml";

struct TParametresJournalOperations
{
  // The journals' root; the journal's folder is its sub-folder NomSousRepertoire.
  std::string Repertoire;
  // Written as an event "HIST" when not empty.
  std::string MessageCreation;
  std::string NomSousRepertoire = NomSousRepertoireJournalOperations;
  std::string ModeleNomPrecedent = ModeleFichierJournalOperationsPrecedent;
  std::string NomFichierCourant = NomFichierJournalOperations;
  int32_t NombreMaxEvenements = 500;
  // The current file included.
  int32_t NombreMaxFichiers = 50;
  int64_t TailleMaxFichier = 512000;
};

// The console's settings: 500 events, 50 files, 512000 bytes, no creation message.
inline TParametresJournalOperations ParametresJournalOperations(const std::string& ARepertoire)
{
  TParametresJournalOperations LParametres;
  LParametres.Repertoire = ARepertoire;
  return LParametres;
}

class TAdminServeurJournalEvenement : public TObjetInterfacable, public IAdminJournalEvenement, public ISourceJournalEvenements
{
  VN_CLASSE(TAdminServeurJournalEvenement, TObjetInterfacable, IAdminJournalEvenement, ISourceJournalEvenements)
public:
  // In "Journaux" of the application's shared data folder.
  explicit TAdminServeurJournalEvenement(const IPtr<IDossierSpecial>& ADossierSpecial);
  // In the sub-folder "JournalOperations" of ARepertoire.
  explicit TAdminServeurJournalEvenement(const std::string& ARepertoire);
  explicit TAdminServeurJournalEvenement(const TParametresJournalOperations& AParametres);

  void AjouterEvenement(const std::vector<std::string>& ACategories, int32_t AStatut, const std::string& AMessage) override;
  void AjouterEvenementJournal(const std::vector<std::string>& ACategories, int32_t AStatut,
                               const IPtr<IEvenementJournal>& AEvenement) override;
  void SetOffuscateur(const IPtr<IOffuscateur>& AOffuscateur) override { FOffuscateur = AOffuscateur; }
  void SetExtracteur(const IPtr<IExtracteurJournalEvenement>& AExtracteur) override { FExtracteur = AExtracteur; }
  std::string GetCheminFichier() override { return FCheminFichier; }
  std::string GetJournal(const std::vector<std::string>& ACategories, int32_t AIndiceJournal) override;
  std::string GetExtractionJournal(const TypeDescripteurArticle& ADescripteur) override;
  TDocumentXml GetNoeudJournal(const std::vector<std::string>& ACategories, int32_t AIndiceJournal) override;
  std::string MarquerParametre(const std::string& AValeur) override;

  TDocumentXml GetDocumentJournal(const std::vector<std::string>& ACategories, int32_t AIndiceJournal) override;
  TDocumentXml GetDocumentExtraction(const TypeDescripteurArticle& ADescripteur) override;

  const std::string& Repertoire() const { return FRepertoire; }

private:
  void Ouvrir();
  void Enregistrer();
  void Ecrire(const std::vector<std::string>& ACategories, int32_t AStatut, std::string AMessage, IEvenementJournal* AEvenement);
  void Basculer();
  bool Purger(int32_t ANombreMax);
  bool JournalExiste(int32_t AIndice);
  xmlNode* JournauxPrecedents() const;
  // The file of a "JOURNAL" entry; empty for a text that is no plain file name.
  std::string CheminPrecedent(const std::string& ANom) const;

  std::string FModeleNomFichierPrecedent;
  int32_t FNombreMaxEvenements;
  int32_t FNombreMaxFichiers;
  int64_t FTailleMaxFichier;
  TDocumentXml FDocument;
  xmlNode* FNoeudEvenements = nullptr;
  std::string FCheminFichier;
  std::string FRepertoire;
  // The previous file that the last query read.
  TDocumentXml FDocumentRequete;
  IPtr<IOffuscateur> FOffuscateur;
  IPtr<IExtracteurJournalEvenement> FExtracteur;
};
