#pragma once
// Settings documents (.xcfg): an XML file of settings shared by the processes of the machine,
// kept in memory, guarded by a machine-wide mutex named from the file's path, with sections that
// carry their own "VERSION".
//
//   IPtr<IPersistanceParametresApplicatifPartages> LDoc =
//     TPersistanceParametresApplicatif::CreateConfig(LIdentite, LDossiers, NDS_AppliVersionnee);
//   xmlNode* LSection = LDoc->AjouterNoeud("MESSAGERIE", 2, false);
//   TXMLUtils::AjouterNoeudTexte(LSection, "SERVEUR", "smtp.exemple.fr");
//   LDoc->EcrireFichier();
//
// A file that does not parse, or whose root is not "ROOT", is set aside as X.corrompu.ext with
// the error in X.corrompu.ext.txt and replaced by an empty document; GetCorrompu tells the owner.
// A file that cannot be read for a moment (or at all) is never set aside: the reading is tried
// again for a short while and then fails with EPersistanceParametresApplicatif.
// Every write goes to a temporary beside the file, is flushed and renamed.

#include <cstdint>
#include <string>

#include "CommunProduits/Fondation/ObjetInterfacable.h"
#include "Plateforme/Systeme/DateHeure.h"
#include "CommunProduits/Parametres/I_PersistanceParametresApplicatif.h"
#include "CommunProduits/Parametres/MutexNomme.h"
#include "CommunProduits/Serialisation/SurveillantModificationFichier.h"

VN_DECLARER_EXCEPTION(EPersistanceParametresApplicatif, Exception);

VN_RESOURCESTRING(PersistanceParametresApplicatif_RS_ErreurLectureXml, "Erreur lecture fichier XML");
VN_RESOURCESTRING(PersistanceParametresApplicatif_RS_RootInvalide, "root invalide");
VN_RESOURCESTRING(PersistanceParametresApplicatif_RS_LectureImpossible_SS, "Le fichier de paramètres « %s » ne peut pas être lu : %s");

inline constexpr const char* ExtensionParametresApplicatif = ".xcfg";
inline constexpr const char* NomRacineParametresApplicatif = "ROOT";
inline constexpr const char* AttributVersionParametresApplicatif = "VERSION";
inline constexpr const char* SuffixeFichierCorrompu = ".corrompu";
inline constexpr const char* NomFichierConfig = "config.xcfg";
inline constexpr const char* CommutateurSuffixeXcfg = "ForcerSuffixeXFCGApp";
// Reading a file that cannot be opened is tried this many times, with this pause between tries.
inline constexpr int NombreEssaisOuvertureParametres = 6;
inline constexpr int PauseEssaiOuvertureParametresMs = 100;

class TPersistanceParametresApplicatif : public TObjetInterfacable, public IPersistanceParametresApplicatifPartages
{
  VN_CLASSE(TPersistanceParametresApplicatif, TObjetInterfacable,
            TVia<IPersistanceParametresApplicatif, IPersistanceParametresApplicatifPartages>, IPersistanceParametresApplicatifPartages)
public:
  // The path: a file; a folder (ending with "/"), for the file named like the executable with
  // ".xcfg" in it; empty, for the executable's path with ".xcfg". Loads the file.
  TPersistanceParametresApplicatif(const std::string& AChemin, const std::string& AVersion, TypeNiveauDossierSpecial ANiveau = NDS_Societe);
  ~TPersistanceParametresApplicatif() override;

  static IPtr<IPersistanceParametresApplicatifPartages> CreateAvecVersion(const std::string& AChemin, const std::string& AVersion);
  // The identity's version, all its numbers joined by ".".
  static IPtr<IPersistanceParametresApplicatifPartages> Create(const IPtr<IInformationApplication>& AInformation,
                                                               const std::string& AChemin);
  // "config.xcfg" of the shared data folder of that level (created, with the country).
  static IPtr<IPersistanceParametresApplicatifPartages> CreateConfig(const IPtr<IInformationApplication>& AInformation,
                                                                     const IPtr<IDossierSpecial>& ADossierSpecial,
                                                                     TypeNiveauDossierSpecial ANiveau);
  // The executable's name (with "_" and the value of the switch ForcerSuffixeXFCGApp when given)
  // and ".xcfg", in the application folder.
  static IPtr<IPersistanceParametresApplicatifPartages> CreateExe(const IPtr<IInformationApplication>& AInformation,
                                                                  const IPtr<IDossierSpecial>& ADossierSpecial);

  // The names of the files beside a settings file.
  static std::string NomFichierCorrompu(const std::string& AFichier);
  static std::string NomFichierErreurCorruption(const std::string& AFichier);
  static std::string NomFichierSauvegarde(const std::string& AFichier, TDateTime AMaintenantLocal);
  // "Global\" and the upper-case MD5 of the lower-cased path.
  static std::string NomMutex(const std::string& AFichier);
  // The settings file a path names (the rules of the constructor).
  static std::string CheminFichier(const std::string& AChemin);

  const std::string& GetNomFichier() const { return FNomFichier; }

  TPtrDocumentXml GetDocument() override { return FDocument; }
  TypeVersion GetVersion() override;
  bool GetCorrompu() override { return FCorrompu; }
  [[nodiscard]] bool EcrireFichier() override;
  void LireFichier() override;
  xmlNode* GetNodeRoot() override { return FDocument ? FDocument->Racine() : nullptr; }
  bool AtteindreNoeud(const std::string& aNom, xmlNode*& aNoeud, bool& aModele, int32_t& aVersion) override;
  xmlNode* AjouterNoeud(const std::string& aNom, int32_t aVersion, bool aRecreer) override;
  void ReInitialiserDocument(bool AConserverAncienFichier) override;
  void EffacerCorruption() override;
  TypeNiveauDossierSpecial GetNiveauDossierSpecial() override { return FNiveau; }

  IPtr<ITraitementModifExternePersistanceApplicatif> GetTraitementModifExterne() override { return FTraitementModifExterne; }
  void SetTraitementModifExterne(const IPtr<ITraitementModifExternePersistanceApplicatif>& ATraitement) override
  {
    FTraitementModifExterne = ATraitement;
  }
  bool GetAvecServiceVarneSurveillance() override { return static_cast<bool>(FServiceSurveillance); }
  void SetAvecServiceVarneSurveillance(bool AAvecServiceVarne) override;
  void VerifierModifExterne() override;

private:
  void NouveauDocumentAvecRacine();
  // The bytes of the file, tried again while it cannot be read.
  std::vector<uint8_t> LireOctetsFichier();
  void MettreDeCote(const std::string& AErreur);

  std::string FNomFichier;
  std::string FVersion;
  TPtrDocumentXml FDocument;
  TypeNiveauDossierSpecial FNiveau;
  TMutexNomme FMutex;
  IPtr<ITraitementModifExternePersistanceApplicatif> FTraitementModifExterne;
  IPtr<IServiceVarne> FServiceSurveillance;
  IPtr<ITraitementSurModificationFichier> FTraitementSurveillance;
  int64_t FDateFichier = 0;  // last write, ns since 1970; 0 when unknown
  bool FCorrompu = false;
};

// Given to the file watcher: a change of the file makes the document check it.
class TTraitementModifExternePersistanceApplicatif : public TObjetInterfacable, public ITraitementSurModificationFichier
{
  VN_CLASSE(TTraitementModifExternePersistanceApplicatif, TObjetInterfacable, ITraitementSurModificationFichier)
public:
  explicit TTraitementModifExternePersistanceApplicatif(IPersistanceParametresApplicatifPartages* APersistance) : FPersistance(APersistance)
  {}
  void SurModification(const std::string&) override
  {
    if (FPersistance)
      FPersistance->VerifierModifExterne();
  }
  void SurErreurSurveillance(const std::string&, std::exception_ptr) override {}
  void Detacher() { FPersistance = nullptr; }

private:
  IPersistanceParametresApplicatifPartages* FPersistance;  // weak: the document removes the watcher first
};
