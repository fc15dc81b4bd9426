#pragma once
// What the database screens ask of a managed server, played by the tests: the database-file
// service, the file search, the backup settings and the put-into-service adapter, each writing
// down its calls.

#include <functional>
#include <string>
#include <vector>

#include "AdminServeur/Serveurs/GestionASArchivageEtSauvegarde.h"
#include "AdminServeur/Serveurs/GestionASExploitationArchive.h"
#include "CommunProduits/Parametres/ContratsServeursAdministres.h"
#include "Plateforme/Systeme/Exception.h"

// One file the search answers: its name, the index of its mask, its date, and its card (the
// GetInfosBase answer; Absente: the file is not of the base).
struct TFichierServeurEssai
{
  std::string Nom;
  int32_t Masque = 0;
  double Date = 0;
  std::string Carte;
  bool Absente = false;
};

class TRechercheSauvegardesEssai : public TObjetInterfacable, public IServiceRechercheSauvegardeArchivage
{
  VN_CLASSE(TRechercheSauvegardesEssai, TObjetInterfacable, IServiceRechercheSauvegardeArchivage)
public:
  void GetListeBases(const std::vector<std::string>& AMasques, const std::vector<TBooleen>& ASousRepertoires,
                     std::vector<std::string>& ANoms, std::vector<int32_t>& AIndex, std::vector<double>& ADates) override
  {
    FMasques = AMasques;
    FSousRepertoires.clear();
    for (const TBooleen& B : ASousRepertoires)
      FSousRepertoires.push_back(B.Valeur);
    if (FEchecListe)
      FEchecListe();
    for (const TFichierServeurEssai& F : FFichiers) {
      ANoms.push_back(F.Nom);
      AIndex.push_back(F.Masque);
      ADates.push_back(F.Date);
    }
  }
  bool GetInfosBase(const std::string& AFichier, const std::string& AFiltre, std::string& ACarte) override
  {
    FFiltres.push_back(AFiltre);
    if (FEchecFichier && FEchecFichier(AFichier))
      throw Exception("Connexion perdue");
    for (const TFichierServeurEssai& F : FFichiers)
      if (F.Nom == AFichier) {
        ACarte = F.Carte;
        return !F.Absente;
      }
    return false;
  }

  std::vector<TFichierServeurEssai> FFichiers;
  std::vector<std::string> FMasques;
  std::vector<bool> FSousRepertoires;
  std::vector<std::string> FFiltres;
  std::function<void()> FEchecListe;
  // Raises an abort or another failure for the files it answers true for.
  std::function<bool(const std::string&)> FEchecFichier;
};

class TInfosFichiersServeurEssai : public TObjetInterfacable, public IServiceInfosFichiersServeur
{
  VN_CLASSE(TInfosFichiersServeurEssai, TObjetInterfacable, IServiceInfosFichiersServeur)
public:
  void ExisteRepertoireOuFichier(const TypesExisteAVerifier&, const std::string& ANom, TypesExisteCptr& ACptr) override
  {
    FVerifies.push_back(ANom);
    ACptr = {};
    bool LExiste = false;
    for (const std::string& E : FExistants)
      LExiste = LExiste || E == ANom;
    if (!LExiste)
      ACptr.Inclure(eTEC_FichierNotExiste);
  }
  void SupprimerFichier(const std::string& ANom) override
  {
    FSupprimes.push_back(ANom);
    if (FRefusSuppression)
      throw Exception("Suppression refusée");
  }
  bool DateHeureDerniereModifFichier(const std::string&, TDateTime&) override { return false; }
  bool TailleFichier(const std::string&, int64_t&) override { return false; }
  std::string NomExecutable() override { return {}; }
  std::string NomCompletBaseEnMemoire() override
  {
    if (FEchecNom)
      throw Exception("Connexion perdue");
    return FBaseEnService;
  }
  bool ChangerDeSnapshotEnService(const std::string&, bool, bool) override { return false; }
  void ChangerBaseServeurEnService(const std::string& A, const std::string& B, const TypesActionAFaireAvant&) override
  {
    FMisesEnService.push_back(A + " " + B);
  }
  void CreerEtChargerBaseVideServeurEnService(const std::string&, const TypeParametresGrilleNouvelleBase&) override {}
  std::string CarteIdentiteBaseEnMemoire() override
  {
    if (FEchecCarte)
      throw Exception("Connexion perdue");
    return FCarteBase;
  }
  TypeFichiersAnnexesArchives FichiersAnnexesArchivesPertinentsBaseEnMemoire(const TypeFichiersAnnexesArchives& A) override { return A; }
  void ArchiverManuellement() override {}

  std::string FBaseEnService;
  std::string FCarteBase;
  bool FEchecCarte = false;
  bool FEchecNom = false;
  bool FRefusSuppression = false;
  std::vector<std::string> FExistants;
  std::vector<std::string> FVerifies;
  std::vector<std::string> FSupprimes;
  std::vector<std::string> FMisesEnService;
};

class TArchivageSauvegardeEssai : public TObjetInterfacable, public IAdminGestionArchivageSauvegarde
{
  VN_CLASSE(TArchivageSauvegardeEssai, TObjetInterfacable, IAdminGestionArchivageSauvegarde)
public:
  TypeParametresArchivage GetParametresArchivage() override { return FArchivage; }
  TypeParametresSauvegarde GetParametresSauvegarde() override { return FSauvegarde; }
  int32_t GetIntervalleSauvegardes() override { return 24; }
  std::string VerifierRepertoireArchivage() override { return {}; }
  std::string VerifierRepertoireSauvegarde() override { return {}; }
  bool RepertoireArchivageOK() override { return true; }
  bool RepertoireSauvegardeOK() override { return true; }
  bool BaseChargee() override { return true; }
  bool GetContexteSAVBaseClient() override { return false; }
  void Initialiser(bool) override {}
  void InitialiserArchivage(bool) override {}
  void InitialiserSauvegarde() override {}
  void ModifierParametresArchivage(const TypeParametresArchivage&) override {}
  void ModifierParametresSauvegarde(const TypeParametresSauvegarde&) override {}
  void SauvegarderManuellement() override {}
  void Reserve16() override {}
  void LancerArchivageSpecial() override {}

  TypeParametresArchivage FArchivage;
  TypeParametresSauvegarde FSauvegarde;
};
