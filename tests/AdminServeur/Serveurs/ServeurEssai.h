#pragma once
// A managed server of the tests: its state, services and sessions are set by the test.

#include <map>
#include <string>
#include <vector>

#include "AdminServeur/Serveurs/GestionServeurAdministre.h"
#include "AdminServeur/Serveurs/I_ClientSvcMaj.h"
#include "CommunProduits/Communication/ConnecteurServiceCommunication.h"
#include "CommunProduits/Communication/Interlocuteur.h"
#include "CommunProduits/Serialisation/InvocateurInterlocuteur.h"
#include "DoublesServeursAdministres.h"
#include "tests/CommunProduits/Serialisation/AttenteConsoleDeTest.h"

class TServeurEssai : public TGestionServeurAdministre
{
  VN_CLASSE(TServeurEssai, TGestionServeurAdministre)
public:
  using TGestionServeurAdministre::TGestionServeurAdministre;

  IPtr<ICollectionAffichage> CreerCollectionAffichage() override { return IPtr<ICollectionAffichage>(FCollection.get()); }
  uint8_t GetGenre() override { return GetLocal() ? 3 : 2; }
  bool Deverrouiller() override
  {
    ++FDeverrouillages;
    return FDeverrouillageAccepte;
  }
  TGestionOptionsDynamiques* CreerGestionOptionsDynamiques() override { return nullptr; }
  void InitialiserGestionSessions() override {}
  void ActionServeurUpdate(TObject*) override {}
  void ActionServeurExecute(TObject*) override {}
  TypeEtatMiseEnService GetEtatMiseEnService() override { return FMiseEnService; }
  uint8_t GetGenreErreur() override { return FGenreErreur; }
  uint8_t GetEtatComplementaire() override { return 0; }
  std::string GetMessageHTMLErreur() override { return "erreur"; }
  std::string GetMessageHTMLServeurLocal() override { return "local"; }
  TypeEtatServeurAdministre GetEtat() override
  {
    TypeEtatServeurAdministre L;
    L.Connecte = FConnecte;
    L.GenreErreur = FGenreErreur;
    L.CommunicationActive = FMiseEnService.CommunicationActive;
    L.BaseChargee = FMiseEnService.BaseChargee;
    L.Publie = FMiseEnService.Publie;
    MemoriserEtat(L);
    return L;
  }
  bool ServiceRecense(const TGUID& AGuid) override { return FServices.count(AGuid) != 0; }
  bool TryGetService(const TGUID& AGuid, IPtr<IInterface>& AService) override
  {
    auto it = FServices.find(AGuid);
    AService = it != FServices.end() ? it->second : nullptr;
    return it != FServices.end();
  }
  IPtr<IInterface> GetInterlocuteurDeRole(uint32_t) override { return nullptr; }
  void DefinirLocal(bool A) { SetLocal(A); }

  IPtr<TCollectionEssai> FCollection{Creer<TCollectionEssai>()};
  bool FConnecte = false;
  int FDeverrouillages = 0;
  bool FDeverrouillageAccepte = true;
  uint8_t FGenreErreur = 0;
  TypeEtatMiseEnService FMiseEnService;
  std::map<TGUID, IPtr<IInterface>> FServices;
};

class TAbonneServeurEssai : public TObjetInterfacable, public IAbonneGestionServeurAdministre, public IAbonneEvenementLoginServeurAdministre
{
  VN_CLASSE(TAbonneServeurEssai, TObjetInterfacable, IAbonneGestionServeurAdministre, IAbonneEvenementLoginServeurAdministre)
public:
  void SurSignalement(const IPtr<IGestionServeurAdministre>&) override { ++FSignalements; }
  void SurChangementEtat(const IPtr<IGestionServeurAdministre>&) override { ++FChangementsEtat; }
  void SurModificationLibelles(const IPtr<IGestionServeurAdministre>&) override { ++FModificationsLibelles; }
  void SurMemorisationLogin(const TypeLoginOffusque&) override {}
  void SurServeurBaseUtilisateursPret() override { ++FBasesPretes; }
  void SurReussiteLogin(const TypeLoginOffusque&, const TypeIdSession&, uint32_t) override {}
  void SurDeLogin(bool) override { ++FDeLogins; }
  int FSignalements = 0, FChangementsEtat = 0, FModificationsLibelles = 0, FBasesPretes = 0, FDeLogins = 0;
};

// The identity of the console used by the tests.
IPtr<IInformationApplication> ApplicationAdministrationEssai(const TypeVersion& AVersion = {2024, 0x300, 5},
                                                             TypePaysDistribution APays = FRANCE);

// The connector of an in-process peer's image: active, with the invokers of the tests.
class TConnecteurImageEssai : public TObjetInterfacable, public IConnecteurInterlocuteur
{
  VN_CLASSE(TConnecteurImageEssai, TObjetInterfacable, IConnecteurInterlocuteur)
public:
  bool GetActif() override { return FActif; }
  void SetActif(bool AActif) override { FActif = AActif; }
  IPtr<IFabriqueInvocateursInterlocuteurs> GetFabriqueInvocateurs() override
  {
    return IPtr<IFabriqueInvocateursInterlocuteurs>(
      Creer<TFabriqueInvocateursInterlocuteurs>(128, AttenteConsoleDeTestInterface(), nullptr));
  }
  bool FActif = true;
};

// The secondary update client: the best version, the subscribers, and the offers made, as text.
// The operations that would reach the service answer nothing; the tests that need them derive.
class TClientMajEssai : public TObjetInterfacable, public IClientSvcMajSecondaire
{
  VN_CLASSE(TClientMajEssai, TObjetInterfacable, IClientSvcMajSecondaire, TVia<IClientSvcMaj, IClientSvcMajSecondaire>,
            TVia<ISourceJournalEvenements, IClientSvcMajSecondaire>)
public:
  TDocumentXml GetDocumentJournal(const std::vector<std::string>&, int32_t) override { return {}; }
  TDocumentXml GetDocumentExtraction(const TypeDescripteurArticle&) override { return {}; }
  bool GetConnecte() override { return false; }
  bool ServiceTelechargementAccessible() override { return false; }
  TypeParamClientSvcMaj GetParam() override { return {}; }
  void SetParam(const TypeParamClientSvcMaj&) override {}
  IPtr<IInformationApplication> GetInformationApplication() override { return FInformation; }
  TypeVersion GetMeilleureVersion() override { return FConnue; }
  void SetMeilleureVersion(const TypeVersion& AVersion) override { FConnue = AVersion; }
  void Demarrer() override { ++Demarrages; }
  void Arreter() override { ++Arrets; }
  void AttendreConnexionServiceMaj() override {}
  bool RechercherMaj() override { return false; }
  bool MajProgrammee(TypeProduitVarneth&, TypeGenreApplicationVarne&, TypeVersion&, int32_t&, TypeNatureDelaiAvantMaj&) override
  {
    return false;
  }
  void AjouterAbonne(const IPtr<IAbonneClientSvcMaj>& AAbonne) override { FAbonnes.push_back(AAbonne); }
  void RetirerAbonne(const IPtr<IAbonneClientSvcMaj>& AAbonne) override { std::erase(FAbonnes, AAbonne); }
  IPtr<IClientBasNiveauSvcMaj> GetClientBasNiveau() override { return nullptr; }
  bool InstallerVersion(const TypeVersion& AVersion, bool AConnexionPossible, bool AAutomatique) override
  {
    FPropositions.push_back(AVersion.EnChaine() + (AConnexionPossible ? " compatible" : " incompatible") + (AAutomatique ? " auto" : ""));
    return false;
  }
  bool InstallerVersionMajeure(const TypeVersion& AVersion) override
  {
    FPropositions.push_back(AVersion.EnChaine() + " majeure");
    return false;
  }
  std::vector<IPtr<IAbonneClientSvcMaj>> FAbonnes;
  TypeVersion FConnue;
  IPtr<IInformationApplication> FInformation;
  std::vector<std::string> FPropositions;
  int Demarrages = 0, Arrets = 0;
};

// A connector that never connects: for servers whose connection the test does not need.
class TConnecteurMuetEssai : public TConnecteurServiceCommunication
{
  VN_CLASSE(TConnecteurMuetEssai, TConnecteurServiceCommunication)
public:
  using TConnecteurServiceCommunication::TConnecteurServiceCommunication;
  void Demarrer() override {}
};
