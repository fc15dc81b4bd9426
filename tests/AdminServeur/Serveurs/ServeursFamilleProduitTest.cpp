#include <gtest/gtest.h>

#include <netinet/in.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <thread>

#include "AdminServeur/Serveurs/GestionASFichierBase.h"
#include "AdminServeur/Serveurs/GestionCacheParametresSecurite.h"
#include "AdminServeur/Serveurs/GestionASAdministrationADistance.h"
#include "AdminServeur/Serveurs/GestionASConfCommunication.h"
#include "AdminServeur/Serveurs/GestionASMessages.h"
#include "AdminServeur/Serveurs/GestionASPublicationData.h"
#include "AdminServeur/Serveurs/GestionServeurAdministreServeurBrevane.h"
#include "AdminServeur/Serveurs/ImplGestionServeursAdministres.h"
#include "AdminServeur/Serveurs/InstanciateurGestionServeurAdministreServeurBrevane.h"
#include "CommunProduits/Affichage/Dessin/VnPngImage.h"
#include "CommunProduits/Communication/UtilitaireInterlocuteursDistants.h"
#include "CommunProduits/Fondation/Hexa.h"
#include "CommunProduits/Parametres/DossiersParticuliers.h"
#include "CommunProduits/Parametres/PersistanceInfosServeursAdministres.h"
#include "CommunProduits/Chiffrement/ChiffreursAES.h"
#include "CommunProduits/Chiffrement/Offuscation.h"
#include "CommunProduits/Communication/FormatsCommunication.h"
#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"
#include "CommunProduits/Parametres/PersistanceParametresApplicatif.h"
#include "CommunProduits/Serialisation/ProxyGeneriqueServiceInvocable.h"
#include "CommunProduits/Serialisation/ServiceInvocable.h"
#include "MessagesConsoleEnregistres.h"
#include "Plateforme/Registre/Registre.h"
#include "ServeurEssai.h"
#include "tests/CommunProduits/Serialisation/AttenteConsoleDeTest.h"
#include "tests/LancementServeurDemo.h"
#include "tests/Commun/AttendreQue.h"

namespace
{
// A factory whose connectors never connect: the server is local or remote as asked.
class TFabriqueMuetteEssai : public TObjetInterfacable, public IFabriqueConnecteursServicesCommunication
{
  VN_CLASSE(TFabriqueMuetteEssai, TObjetInterfacable, IFabriqueConnecteursServicesCommunication)
public:
  explicit TFabriqueMuetteEssai(bool ALocal) : FLocal(ALocal) {}
  IPtr<IConnecteurServiceCommunication> CreerConnecteur(const IPtr<IAttente>&,
                                                        const IPtr<IFabriqueInvocateursInterlocuteurs>& AFabrique) override
  {
    return IPtr<IConnecteurServiceCommunication>(Creer<TConnecteurMuetEssai>(AFabrique, CProtocoleServeursAdministres));
  }
  void ReconfigurerConnecteur(const IPtr<IConnecteurServiceCommunication>&) override {}
  bool EstLocal() override { return FLocal; }
  bool FLocal;
};

// The page engine as the servers see it: it records the rows and makes one page per row.
class TConstructeurPagesEssai : public TObjetInterfacable, public IConstructeurPagesServeurAdministre
{
  VN_CLASSE(TConstructeurPagesEssai, TObjetInterfacable, IConstructeurPagesServeurAdministre)
public:
  IPtr<ICollectionAffichage> CreerCollectionAffichage(TGestionServeurAdministreServeurHalvec* AServeur,
                                                      const std::vector<TypeLignePageServeurAdministre>& ALignes) override
  {
    FServeur = AServeur;
    FLignes = ALignes;
    IPtr<TCollectionEssai> LCollection(Creer<TCollectionEssai>());
    for (const TypeLignePageServeurAdministre& L : ALignes)
      LCollection->FPages.push_back(IPtr<TPageEssai>(Creer<TPageEssai>(L.Cle, true)));
    return IPtr<ICollectionAffichage>(LCollection.get());
  }
  TGestionServeurAdministreServeurHalvec* FServeur = nullptr;
  std::vector<TypeLignePageServeurAdministre> FLignes;
};

class TCacheImagesEssai : public TObjetInterfacable, public IGestionCacheImages
{
  VN_CLASSE(TCacheImagesEssai, TObjetInterfacable, IGestionCacheImages)
public:
  TVnPngImage* Image(const std::string&) override { return nullptr; }
  std::string BaliseImg(const std::string&, const TRect&, const std::string&, const std::string&) override { return {}; }
  void EnregistrerTraitement(const std::string&, const IPtr<ITraitementImage>&) override {}
  std::string CleImage(const std::string& ANom) override { return CleCacheImage(ANom); }
  void Purger() override {}
};

// The server's communication and publication services, published by an in-process peer.
class TConfCommunicationPairEssai : public TServiceInvocable, public IServiceASConfCommunication
{
  VN_CLASSE(TConfCommunicationPairEssai, TServiceInvocable, IServiceASConfCommunication)
public:
  using TServiceInvocable::TServiceInvocable;
  void DeclarerProxies() override
  {
    AjouterProxy(Creer<TProxyGeneriqueServiceInvocable>(DecrireService<IServiceASConfCommunication>(), 128, false, nullptr));
  }
  void GetInfos(TypeParametresConfCommunication& AParametres, TypeEtatActivationCommunication& AEtat) override
  {
    FAppels.push_back("communication");
    AParametres.PortTCP = 49300;
    AEtat.ActifTcp = FActifTcp;
  }
  void SetActiverUDP(bool) override {}
  void SetPortUDP(uint16_t) override {}
  void SetAdresseGroupeMulticast(std::vector<uint8_t>) override {}
  void SetPortTCP(uint16_t, const TypeContexteDepublication&) override {}
  void SetIPv6(bool, const TypeContexteDepublication&) override {}
  void SetAdresseEcoute(std::vector<uint8_t>, const TypeContexteDepublication&) override {}
  bool FActifTcp = true;
  std::vector<std::string> FAppels;
};

class TPublicationPairEssai : public TServiceInvocable, public IServiceASPublicationData
{
  VN_CLASSE(TPublicationPairEssai, TServiceInvocable, IServiceASPublicationData)
public:
  using TServiceInvocable::TServiceInvocable;
  void DeclarerProxies() override
  {
    AjouterProxy(Creer<TProxyGeneriqueServiceInvocable>(DecrireService<IServiceASPublicationData>(), 128, false, nullptr));
  }
  bool GetEstPublie() override
  {
    FAppels->push_back("publication");
    return FPublie;
  }
  void Publier(TypeContextePublication) override { FPublie = true; }
  void Depublier(TypeContexteDepublication) override { FPublie = false; }
  bool FPublie = false;
  std::vector<std::string>* FAppels = nullptr;  // weak: shared with the communication service
};

class ServeursFamilleProduitTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    TSingletonDictionnaireExtensions::AjouterExtensions(
      {IVerrouillageAdministrationAuthentification::IID},
      IPtr<IInterface>(static_cast<IVerrouillageAdministrationAuthentification*>(FVerrouillage.get())));
    TSingletonDictionnaireExtensions::AjouterExtensions({IConstructeurPagesServeurAdministre::IID},
                                                        IPtr<IInterface>(static_cast<IConstructeurPagesServeurAdministre*>(FPages.get())));
  }
  void TearDown() override
  {
    FServeur = nullptr;
    FTraitements->Vider();
    for (auto& P : FPairs)
      P->Fermer();
    FPairs.clear();
    for (const TGUID& G : {IVerrouillageAdministrationAuthentification::IID, IConstructeurPagesServeurAdministre::IID})
      if (TSingletonDictionnaireExtensions::Connait(G))
        TSingletonDictionnaireExtensions::SupprimerExtension(G);
  }

  // AAttente: the test's own wait by default; a real connection needs one that pumps.
  IPtr<TInstanciateurGestionServeurAdministreServeurBrevane> Instanciateur(IPtr<IAttente> AAttente = nullptr)
  {
    return IPtr<TInstanciateurGestionServeurAdministreServeurBrevane>(Creer<TInstanciateurGestionServeurAdministreServeurBrevane>(
      nullptr, AAttente ? AAttente : IPtr<IAttente>(FAttente.get()), nullptr, FMonsieurFiche, IPtr<IGestionCacheImages>(FCacheImages.get()),
      IPtr<IGestionTraitementDiffere>(FTraitements.get()), FApplication, IPtr<IClientSvcMajSecondaire>(FClientMaj.get())));
  }
  TGestionServeurAdministreServeurBrevane* Construire(bool ALocal)
  {
    FServeur = Instanciateur()->Creer(IPtr<IFabriqueConnecteursServicesCommunication>(Creer<TFabriqueMuetteEssai>(ALocal)),
                                      ALocal ? "{SERVEUR-LOCAL}" : "");
    return dynamic_cast<TGestionServeurAdministreServeurBrevane*>(FServeur.get());
  }

  THorlogeEssai FHorloge;
  TMessagesConsoleInstalles FMessages;
  IPtr<TTraitementsDifferesEssai> FTraitements{Creer<TTraitementsDifferesEssai>()};
  IPtr<TVerrouillageEssai> FVerrouillage{Creer<TVerrouillageEssai>()};
  IPtr<TConstructeurPagesEssai> FPages{Creer<TConstructeurPagesEssai>()};
  IPtr<TAttenteEssai> FAttente{Creer<TAttenteEssai>()};
  IPtr<TCacheImagesEssai> FCacheImages{Creer<TCacheImagesEssai>()};
  IPtr<TClientMajEssai> FClientMaj{Creer<TClientMajEssai>()};
  IPtr<IInterface> FMonsieurFiche{Creer<TObjetInterfacable>()};
  IPtr<IInformationApplication> FApplication{ApplicationAdministrationEssai()};
  IPtr<TGestionServeurAdministreSignale> FServeur;
  std::vector<IPtr<TInterlocuteur>> FPairs;
};

std::vector<std::string> Champs(const std::vector<TypeLignePageServeurAdministre>& ALignes,
                                std::string TypeLignePageServeurAdministre::*AChamp)
{
  std::vector<std::string> L;
  for (const TypeLignePageServeurAdministre& R : ALignes)
    L.push_back(R.*AChamp);
  return L;
}

TEST_F(ServeursFamilleProduitTest, UnServeurDistantAHuitOngletsUnServeurLocalNeuf)
{
  const std::vector<std::string> LCles = {
    "UTILISATEURSCONNECTES", "SAUVEGARDEETARCHIVAGE", "PARAMETRESCONNEXION", "DELEGUERAUTHENTIFICATION",
    "PARAMETRESSECURITE",    "EMAILSSERVEUR",         "MISEAJOUR",           "JOURNALADMIN",
    "ADMINISTRATIONDISTANCE"};
  const std::vector<std::string> LLibelles = {"Utilisateurs connectés",      "Sauvegardes et archives", "Paramètres de publication",
                                              "Déléguer l'authentification", "Paramètres de sécurité",  "Paramètres d'envoi des e-mails",
                                              "Mise à jour automatique",     "Journal des opérations",  "Administration à distance"};
  const std::vector<std::string> LIcones = {
    "ConsoleUtilisateurConnecte", "ConsoleSauvegardeArchive", "ConsoleParametreConnexion", "ConsoleDeleguerAuthentification",
    "ConsoleParametreSecurite",   "ConsoleJournal",           "ConsoleMiseAJour",          "ConsoleJournal",
    "ConsoleServeurDistant"};
  const std::vector<TypePageServeurAdministre> LPages = {
    psaUtilisateursConnectes,   psaSauvegardeEtArchivage,  psaParametresPublication, psaDelegationAuthentification, psaParametresSecurite,
    psaConfigurationEnvoiEmail, psaConfigurationMiseAJour, psaJournalDesEvenements,  psaAdministrationADistance};
  for (bool LLocal : {false, true}) {
    SCOPED_TRACE(LLocal ? "local" : "distant");
    TGestionServeurAdministreServeurBrevane* LServeur = Construire(LLocal);
    ASSERT_NE(LServeur, nullptr);
    EXPECT_EQ(LServeur->GetLocal(), LLocal);
    EXPECT_EQ(FPages->FServeur, LServeur);
    const size_t LNombre = LLocal ? 9 : 8;
    const std::vector<TypeLignePageServeurAdministre>& L = FPages->FLignes;
    ASSERT_EQ(L.size(), LNombre);
    auto Debut = [&](const std::vector<std::string>& V) { return std::vector<std::string>(V.begin(), V.begin() + LNombre); };
    EXPECT_EQ(Champs(L, &TypeLignePageServeurAdministre::Cle), Debut(LCles));
    EXPECT_EQ(Champs(L, &TypeLignePageServeurAdministre::Libelle), Debut(LLibelles));
    EXPECT_EQ(Champs(L, &TypeLignePageServeurAdministre::NomIcone), Debut(LIcones));
    // Each tab picture of the bundle is a strip of its three square states (normal, disabled, selected).
    for (const std::string& LIcone : Debut(LIcones)) {
      TVnPngImage LBande;
      ASSERT_NO_THROW(LBande.LoadFromResourceNameNoDPI(LIcone)) << LIcone;
      EXPECT_EQ(LBande.Width(), 3 * LBande.Height()) << LIcone;
    }
    for (size_t i = 0; i < LNombre; ++i)
      EXPECT_EQ(L[i].Instanciateur.Page, LPages[i]) << i;

    // The arguments of the pages that take some.
    EXPECT_EQ(L[1].Instanciateur.Options, 153);
    EXPECT_EQ(L[4].Instanciateur.Options, 24);
    EXPECT_EQ(L[4].Instanciateur.IdentifiantFiche, "MFicheParametresSecurite");
    EXPECT_EQ(L[7].Instanciateur.NumeroJournal, 2);
    EXPECT_EQ(L[3].Instanciateur.ModesLogin, (std::vector<TypeModeDeLogin>{ML_ModeAdministratif, ML_ModeEnseignant, ML_VieScolaire}));
    EXPECT_EQ(L[3].Instanciateur.Explication, "Les paramètres de délégations sont partagés entre le serveur BREVANE et BREVANE.net.");
    EXPECT_EQ(L[3].Instanciateur.Consigne,
              "Cochez celle(s) à activer sur le serveur BREVANE afin de définir la délégation de chaque mode de connexion.");
    for (size_t i : {0u, 2u, 5u, 6u, 8u})
      if (i < LNombre) {
        EXPECT_EQ(L[i].Instanciateur.Options, 0) << i;
        EXPECT_TRUE(L[i].Instanciateur.ModesLogin.empty()) << i;
      }

    // The first tab is the current page.
    IPtr<ICollectionAffichage> LCollection = LServeur->GetCollectionAffichage();
    ASSERT_TRUE(LCollection);
    ASSERT_TRUE(LCollection->GetObjetAffichageCourant());
    EXPECT_EQ(LCollection->GetObjetAffichageCourant()->GetIdentifiant(), "UTILISATEURSCONNECTES");
  }
}

TEST_F(ServeursFamilleProduitTest, SansMoteurDePagesLeServeurNAPasDePages)
{
  TSingletonDictionnaireExtensions::SupprimerExtension(IConstructeurPagesServeurAdministre::IID);
  TGestionServeurAdministreServeurBrevane* LServeur = Construire(true);
  EXPECT_FALSE(LServeur->GetCollectionAffichage());
  // What works on pages does nothing without them.
  LServeur->SelectionnerPage("UTILISATEURSCONNECTES");
}

TEST_F(ServeursFamilleProduitTest, LInstanciateurVeutLeVerrouDeLaConsole)
{
  TSingletonDictionnaireExtensions::SupprimerExtension(IVerrouillageAdministrationAuthentification::IID);
  EXPECT_THROW(Instanciateur()->Creer(IPtr<IFabriqueConnecteursServicesCommunication>(Creer<TFabriqueMuetteEssai>(false)), ""),
               EExtensionNonSupportee_GraveNePasIgnorer);
  EXPECT_FALSE(FPages->FServeur);
}

TEST_F(ServeursFamilleProduitTest, LInstanciateurFaitUnServeurDuProduitAvecSesServicesEtSesAdaptateurs)
{
  for (bool LLocal : {false, true}) {
    SCOPED_TRACE(LLocal ? "local" : "distant");
    TGestionServeurAdministreServeurBrevane* LServeur = Construire(LLocal);
    ASSERT_NE(LServeur, nullptr);
    EXPECT_EQ(LServeur->GetVerrouillage().get(), static_cast<IVerrouillageAdministrationAuthentification*>(FVerrouillage.get()));
    EXPECT_EQ(LServeur->GetTraitementsDifferes().get(), static_cast<IGestionTraitementDiffere*>(FTraitements.get()));
    EXPECT_EQ(LServeur->GetAttente().get(), static_cast<IAttente*>(FAttente.get()));
    EXPECT_EQ(LServeur->GetCacheImages().get(), static_cast<IGestionCacheImages*>(FCacheImages.get()));
    EXPECT_EQ(LServeur->GetMonsieurFiche(), FMonsieurFiche);
    EXPECT_EQ(LServeur->GetApplicationAdministration(), FApplication);
    // A local server has no update client of its own; its context is named by its GUID.
    EXPECT_EQ(LServeur->GetClientMajSecondaire().get(), LLocal ? nullptr : static_cast<IClientSvcMajSecondaire*>(FClientMaj.get()));
    EXPECT_EQ(LServeur->GetNomContexte(), LLocal ? "{SERVEUR-LOCAL}" : "");
    EXPECT_EQ(LServeur->GetNomIcone(), "IconeServeur");
    EXPECT_EQ(LServeur->GetNomIcone64(), "IconeServeur64");
    EXPECT_TRUE(LServeur->GetCreationPremierAdministrateur());
    EXPECT_EQ(LServeur->GetApplicationServeurAttendue()->GetGenre(), GAI_ServeurDonnees);
    EXPECT_EQ(LServeur->GetGenre(), LLocal ? 3 : 2);
    EXPECT_TRUE(LServeur->GetVerrouille());

    EXPECT_TRUE(LServeur->Get_<TGestionASConfCommunication>());
    EXPECT_TRUE(LServeur->Get_<TGestionASPublicationData>());
    // The security cache answers under its base class, with the data server's role.
    EXPECT_TRUE(LServeur->Get_<TGestionCacheParametresSecurite>());
    EXPECT_TRUE(LServeur->Get_<TGestionASAdministrationADistance>());
    EXPECT_TRUE(LServeur->Get_<TGestionASMessages>());
    // Not connected, the server is unreachable: a remote one says what to check, with the link
    // to its connection settings and the block that shows its last error; the product has no
    // other message of its own.
    EXPECT_EQ(LServeur->GetGenreErreur(), 1);
    EXPECT_EQ(LServeur->GetEtatComplementaire(), 0);
    EXPECT_EQ(LServeur->GetMessageHTMLErreur(), "");
    EXPECT_EQ(LServeur->GetMessageHTMLServeurLocal(), "");
    const std::string LHtml = LServeur->GetMessageHTML();
    if (LLocal)
      EXPECT_EQ(LHtml, "");
    else {
      LServeur->SetIdentifiantUnique("srv-1");
      const std::string LPage = LServeur->GetMessageHTML();
      for (const char* LMorceau : {"Le serveur est inaccessible.", "Veuillez vérifier :", "<li>que le serveur est démarré,</li>",
                                   "<a href=\"srv-1\">les paramètres de connexion</a>",
                                   "<div style=\"color: red;\" id=\"IDErreurConnexion\" title=\"srv-1\">Voir la dernière erreur</div>"})
        EXPECT_NE(LPage.find(LMorceau), std::string::npos) << LMorceau << "\n" << LPage;
    }
    EXPECT_EQ(LServeur->CreerFournisseurInfosFichier()->GetExtension(), ".bvn");
  }
}

TEST_F(ServeursFamilleProduitTest, LibellesDeLaCommandeDuServiceWindows)
{
  TGestionServeurAdministreServeurBrevane* LServeur = Construire(true);
  const std::pair<uint8_t, const char*> LCas[] = {{0, "Installer le service Windows du serveur"},
                                                  {1, "Démarrer le service Windows du serveur"},
                                                  {2, "Arrêter le service Windows du serveur"},
                                                  {3, ""},
                                                  {255, ""}};
  for (const auto& [LGenre, LLibelle] : LCas)
    EXPECT_EQ(LServeur->GetLibelleActionServiceWindows(LGenre), LLibelle) << int(LGenre);
}

TEST_F(ServeursFamilleProduitTest, LesJeuxDOptionsDynamiquesDuServeur)
{
  TGestionServeurAdministreServeurBrevane* LServeur = Construire(true);
  std::unique_ptr<TGestionOptionsDynamiques, TDestructeurObjet> LOptions(LServeur->CreerGestionOptionsDynamiques());
  std::vector<std::string> LNoms;
  for (TOptionsWrapper* W : LOptions->GetOptions())
    LNoms.push_back(W->ClassName());
  EXPECT_EQ(LNoms,
            (std::vector<std::string>{"TOptionsWrapperLibrairiesAS", "TOptionsWrapperCommunProduitsAS",
                                      "TOptionsWrapperCommunProduitsFichiersInternetAS", "TOptionsWrapperHalvecAS",
                                      "TOptionsWrapperServeurHalvecAS", "TOptionsWrapperBREVANEAS"}));
}

TEST_F(ServeursFamilleProduitTest, LesSessionsDuServeurPrennentLesQuiEtLesRemplisseursDeLaFamille)
{
  TGestionServeurAdministreServeurBrevane* LServeur = Construire(true);
  auto Droits = [&](int32_t AIdent) {
    IPtr<ISessionUtilisateur> LSession = LServeur->GetGestionSessions()->OuvrirSessionClientExecutable(
      PVN_BREVANE, GAI_Client, TypeVersion{2024, 3}, "poste", true, TGUID{}, false, TGUID::Nouveau(), TGUID::Nouveau(), TGUID::Nouveau(), 0,
      TypeIdentificationUtilisateurSession(3, 0, 0, AIdent, 0), ML_ModeAdministratif, false, 0);
    IPtr<IInterface> LDroit;
    if (!LSession->TryGetExtension(IDroitAdministrationServeur::IID, LDroit))
      return std::string("aucun");
    return std::string(dynamic_cast<TObject*>(Comme<IDroitAdministrationServeur>(LDroit).get())->ClassName()) +
      (Comme<IDroitAdministrationServeur>(LDroit)->DroitBit3() ? " arrêt" : "");
  };
  // An administrator of the server, then the first connection before any administrator exists.
  EXPECT_EQ(Droits(12), "TDroitAdministrationServeurSuperAdministrateur arrêt");
  EXPECT_EQ(Droits(IdentUtilisateurAucun), "TDroitAdministrationServeur arrêt");
}

// The family's server mirrors the session of each login: the login's session becomes its current
// client-executable session, with the family's who for the administrator.
TEST_F(ServeursFamilleProduitTest, LaSessionDeChaqueLoginDevientLaSessionCouranteDuServeur)
{
  TGestionServeurAdministreServeurBrevane* LServeur = Construire(true);
  ASSERT_TRUE(LServeur->GetCreationSession());
  for (int32_t LIdent : {12, IdentUtilisateurAucun}) {
    const TGUID LId = TGUID::Nouveau();
    LServeur->GetInvocateurAbonnesLogin()->Invocateur<IAbonneEvenementLoginServeurAdministre>()->SurReussiteLogin(
      TypeLoginOffusque::Create("admin"), LId, static_cast<uint32_t>(LIdent));
    IPtr<ISessionUtilisateur> LSession = LServeur->GetGestionSessions()->GetAccesseurSessionCourante()->GetSessionCourante();
    ASSERT_TRUE(LSession);
    EXPECT_EQ(LSession->GetIdSession(), LId);
    EXPECT_EQ(LSession->GetGenreSession(), gsClientExecutable);
    EXPECT_EQ(LSession->GetIdentification(), TypeIdentificationUtilisateurSession(3, 0, 0, LIdent, 0));
    IPtr<IInterface> LDroit;
    EXPECT_TRUE(LSession->TryGetExtension(IDroitAdministrationServeur::IID, LDroit));
  }
}

// Connected to an in-process peer that publishes the server's communication and publication
// services: the adapters read them, and the command stays off without a loaded database.
TEST_F(ServeursFamilleProduitTest, LaCommandeDeMiseEnServiceResteInactiveSansBaseChargee)
{
  AttenteConsoleDeTest();
  TGestionServeurAdministreServeurBrevane* LServeur = Construire(true);
  TAction* LAction = LServeur->GetActionMiseEnService();
  ASSERT_TRUE(LAction);
  EXPECT_EQ(LAction->GetCaption(), "Mettre en service");

  IPtr<TInterlocuteur> LDistant(Creer<TInterlocuteur>(CRoleServeurAdministre, nullptr));
  FPairs.push_back(LDistant);
  auto* LConf = Creer<TConfCommunicationPairEssai>(LDistant->GetListeProxies());
  auto* LPublication = Creer<TPublicationPairEssai>(LDistant->GetListeProxies());
  LPublication->FAppels = &LConf->FAppels;
  TGUID LOrigine = LDistant->GetIdentifiant();
  IPtr<TConnecteurImageEssai> LConnecteur(Creer<TConnecteurImageEssai>());
  IPtr<TInterlocuteur> LImage(Creer<TInterlocuteur>(CRoleServeurAdministre, IPtr<IConnecteurInterlocuteur>(LConnecteur.get()), nullptr,
                                                    false, nullptr, nullptr, true, &LOrigine));
  FPairs.push_back(LImage);
  RelierInterlocuteurs(LImage.get(), LDistant.get());
  LServeur->GetInterlocuteur()->GetInvocateurAbonnes()->Invocateur<IAbonneInterlocuteur>()->SurConnexion(
    IPtr<IInterlocuteur>(static_cast<IInterlocuteur*>(LImage.get())));
  ASSERT_TRUE(LServeur->EstConnecteAuServeur());

  struct TCas
  {
    bool ActifTcp;
    bool Publie;
  };
  for (const TCas& C : {TCas{true, false}, TCas{true, true}, TCas{false, true}, TCas{false, false}}) {
    SCOPED_TRACE(std::to_string(C.ActifTcp) + " " + std::to_string(C.Publie));
    LConf->FActifTcp = C.ActifTcp;
    LPublication->FPublie = C.Publie;
    LConf->FAppels.clear();
    LServeur->GetServiceActualisation()->Actualiser(true);
    // The adapters are refreshed in the order the server made them.
    EXPECT_EQ(LConf->FAppels, (std::vector<std::string>{"communication", "publication"}));
    EXPECT_EQ(LServeur->Get_<TGestionASConfCommunication>()->GetParametres().PortTCP, 49300);
    TypeEtatMiseEnService LEtat = LServeur->GetEtatMiseEnService();
    EXPECT_EQ(LEtat.CommunicationActive, C.ActifTcp);
    EXPECT_EQ(LEtat.Publie, C.Publie);
    // No database adapter: no database is loaded.
    EXPECT_FALSE(LEtat.BaseChargee);
    LAction->OnUpdate(LAction);
    EXPECT_FALSE(LAction->GetEnabled());
    EXPECT_EQ(LAction->GetCaption(), "Mettre en service");
    EXPECT_FALSE(LServeur->GetEtat().BaseChargee);
  }

  // A locked server is not unlocked without a login: the command sends nothing.
  EXPECT_TRUE(LServeur->GetVerrouille());
  EXPECT_FALSE(LServeur->Deverrouiller());
  LAction->OnExecute(LAction);
  EXPECT_FALSE(LPublication->FPublie);

  LServeur->GetInterlocuteur()->GetInvocateurAbonnes()->Invocateur<IAbonneInterlocuteur>()->SurDeconnexion(
    IPtr<IInterlocuteur>(static_cast<IInterlocuteur*>(LImage.get())));
}
// The console in local mode, on the machine where the demonstration server runs: the set finds
// it in the administered-servers file and makes the product's server with the product's
// instanciator and the real pipe factory; the server connects, the console logs in with the
// password-less exchange of a server without accounts, and the adapters read the server's
// communication and publication settings.
TEST_F(ServeursFamilleProduitTest, EnModeLocalLeServeurDuProduitLitLeServeurDeDemonstration)
{
  DefinirClePartageeCommunication(CleCommunicationEssai());
  AttenteConsoleDeTest();
  char LModele[] = "/tmp/vn_famille_produit_XXXXXX";
  const std::string LDossier = ::mkdtemp(LModele);
  // The machine's and the user's folders point into the test's folder, and back afterwards.
  struct TNettoyage
  {
    std::string Dossier;
    std::vector<std::pair<std::string, std::optional<std::string>>> Variables;
    void Definir(const char* ANom, const std::string& AValeur)
    {
      const char* LAvant = ::getenv(ANom);
      Variables.emplace_back(ANom, LAvant ? std::optional<std::string>(LAvant) : std::nullopt);
      ::setenv(ANom, AValeur.c_str(), 1);
    }
    ~TNettoyage()
    {
      for (const auto& [LNom, LValeur] : Variables)
        LValeur ? ::setenv(LNom.c_str(), LValeur->c_str(), 1) : ::unsetenv(LNom.c_str());
      std::filesystem::remove_all(Dossier);
    }
  } LNettoyage{LDossier, {}};
  LNettoyage.Definir(VariableDossierMachine, LDossier + "/machine");
  LNettoyage.Definir("XDG_CONFIG_HOME", LDossier + "/config");
  LNettoyage.Definir("XDG_DATA_HOME", LDossier + "/donnees");
  IPtr<IDossierSpecial> LDossiers(Creer<TDossierSpecial>(FApplication, nullptr, nullptr));
  TServeurDemoLance LDemo;

  // The file that the product's servers keep on their machine, listing the demonstration server.
  std::string LTube = "\\\\.\\pipe\\" + LDemo.Tube();
  std::replace(LTube.begin() + 9, LTube.end(), '/', '\\');
  const std::string LExe = LDossier + "/serveur";
  std::ofstream(LExe) << "";
  TPersistanceInfosServeursAdministres LFichier(FApplication, LDossiers, FApplication->GetCodeGenre());
  std::filesystem::create_directories(std::filesystem::path(LFichier.GetNomFichier()).parent_path());
  std::ofstream(LFichier.GetNomFichier())
    << "<ROOT><SERVEURS><SERVEUR><NOMTUBENOMME>" << LTube << "</NOMTUBENOMME><NOM>Démonstration</NOM>"
    << "<IDENTIFIANTSERVICEWINDOWS>ServeurDemo</IDENTIFIANTSERVICEWINDOWS><CHEMINCOMPLETEXE>" << LExe << "</CHEMINCOMPLETEXE>"
    << "<TypeVersion><Numero>2024</Numero><Numero>768</Numero><Numero>5</Numero></TypeVersion>"
    << "<PLATEFORME>win64</PLATEFORME><PAYSDISTRIBUTION>FRANCE</PAYSDISTRIBUTION><GUID>{DEMO}</GUID></SERVEUR></SERVEURS>"
    << "<EXECUTABLES></EXECUTABLES></ROOT>";

  TypeParametresGestionServeursAdministres P;
  P.Instanciateur = IPtr<IInstanciateurGestionServeurAdministre>(Instanciateur(AttenteConsoleDeTestInterface()).get());
  P.TraitementsDifferes = IPtr<IGestionTraitementDiffere>(FTraitements.get());
  P.InformationApplication = FApplication;
  P.DossierSpecial = LDossiers;
  P.Attente = AttenteConsoleDeTestInterface();
  IPtr<TGestionServeursAdministres> LServeurs(Creer<TGestionServeursAdministres>(std::move(P)));
  LServeurs->Initialiser(nullptr);
  ASSERT_EQ(LServeurs->GetServeurs().size(), 1u);
  auto* LServeur = dynamic_cast<TGestionServeurAdministreServeurBrevane*>(LServeurs->GetServeurs()[0]);
  ASSERT_NE(LServeur, nullptr);
  EXPECT_TRUE(LServeur->GetLocal());
  EXPECT_EQ(LServeur->GetNomContexte(), "{DEMO}");
  EXPECT_EQ(FPages->FLignes.size(), 9u);

  ASSERT_TRUE(AttendreQue([&] { return LServeur->EstConnecteAuServeur(); }, 20000,
                          [&] {
                            FTraitements->Vider();
                            TServicesApplication::Invoquer(dsiIdle);
                          }));

  // The password-less login that a server without accounts grants, keyed with the secret that
  // the server and its consoles share: the machine's automatic-exchange key, which the launcher
  // gives the server and the test gives the console.
  nlohmann::json LEtat = nlohmann::json::parse(std::ifstream(LDemo.Dossier() + "/ServeurDemo.json"));
  DefinirCleEchangeAutomatique(CleEchangeAutomatiqueEssai());
  std::vector<uint8_t> LCle = DesoffusquerOctets(CleEchangeAutomatiqueOffusquee());
  std::vector<uint8_t> LOpaque;
  std::vector<uint8_t> LReponse = LServeur->GetServiceASAuthentification()->AuthentificationNecessaire(false, LOpaque);
  std::vector<uint8_t> LClair;
  TypeReponseAuthentificationASUtilisateur LLue;
  ASSERT_TRUE(CreerChiffreurAesCbc(LCle, {})->TryDechiffrer(LReponse, LClair) && LireReponseAuthentification(LClair, LLue));
  ActiverChiffrementCanal(LServeur->GetInterlocuteurServeur().get(), LLue.SecretChiffrement);
  TypeJetonLogin LJeton;
  std::string LRefus;
  ASSERT_TRUE(LServeur->GetServiceASAuthentification()->SeLoguer(LOpaque, LJeton, LRefus)) << LRefus;

  LServeur->GetServiceActualisation()->Actualiser(true);
  EXPECT_EQ(LServeur->Get_<TGestionASConfCommunication>()->GetParametres().PortTCP, LDemo.PortTCP());
  TypeEtatMiseEnService LMiseEnService = LServeur->GetEtatMiseEnService();
  EXPECT_TRUE(LMiseEnService.CommunicationActive);
  EXPECT_EQ(LMiseEnService.Publie, LEtat.at("publication").at("publie").get<bool>());
  // The demonstration base is in service from the first start, and the server's database-file
  // service says so.
  EXPECT_TRUE(LMiseEnService.BaseChargee);
  EXPECT_TRUE(LServeur->GetEtat().BaseChargee);
  EXPECT_EQ(LServeur->Get_<TGestionASFichierBase>()->GetInfosBaseChargee().NomFichier, LDemo.Dossier() + "/Bases/Demonstration.vnb");
  LServeurs->Finaliser();
}
}  // namespace

namespace
{
// A remote product server over TCP: the demonstration server tells who it is when the connection
// opens; a console of its version takes it as its managed server, a console of another version
// refuses it and says why.
TEST_F(ServeursFamilleProduitTest, SurTcpLaConsoleVerifieLaVersionDuServeurDeDemonstration)
{
  DefinirClePartageeCommunication(CleCommunicationEssai());
  AttenteConsoleDeTest();
  TServeurDemoLance LDemo;
  nlohmann::json LEtat = nlohmann::json::parse(std::ifstream(LDemo.Dossier() + "/ServeurDemo.json"));
  TypeVersion LVersionDemo;
  ASSERT_TRUE(TypeVersion::TryDepuisChaine(LEtat.at("serveur").at("version").get<std::string>(), LVersionDemo));

  struct TCas
  {
    const char* Nom;
    TypeVersion VersionConsole;
    bool Administre;
  };
  for (const TCas& C : {TCas{"même version", LVersionDemo, true}, TCas{"console plus récente", TypeVersion{2099, 0x100, 0}, false}}) {
    SCOPED_TRACE(C.Nom);
    FApplication = ApplicationAdministrationEssai(C.VersionConsole);
    sockaddr_storage LAdresse{};
    auto* L4 = reinterpret_cast<sockaddr_in*>(&LAdresse);
    L4->sin_family = AF_INET;
    L4->sin_port = htons(LDemo.PortTCP());
    L4->sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    IPtr<TGestionServeurAdministreSignale> LServeur =
      Instanciateur(AttenteConsoleDeTestInterface())
        ->Creer(
          IPtr<TFabriquesConnecteursServeursAdministres>(Creer<TFabriquesConnecteursServeursAdministres>())->CreerFabriqueSocket(LAdresse),
          "");
    ASSERT_TRUE(dynamic_cast<TGestionServeurAdministreServeurBrevane*>(LServeur.get()));
    EXPECT_FALSE(LServeur->GetLocal());
    LServeur->DemarrerConnecteur();
    auto Attendre = [&](const std::function<bool()>& ACondition) {
      return AttendreQue(ACondition, 20000, [&] {
        FTraitements->Vider();
        TServicesApplication::Invoquer(dsiIdle);
      });
    };
    if (C.Administre) {
      ASSERT_TRUE(Attendre([&] { return LServeur->EstConnecteAuServeur(); })) << LServeur->GetDerniereErreur();
      EXPECT_EQ(LServeur->GetInformationApplication()->GetGenre(), GAI_ServeurDonnees);
      EXPECT_EQ(TypeVersion::Comparer(LServeur->GetInformationApplication()->GetVersion(), LVersionDemo), 0);
    } else {
      ASSERT_TRUE(Attendre([&] { return !LServeur->GetDerniereErreur().empty(); }));
      EXPECT_FALSE(LServeur->EstConnecteAuServeur());
      EXPECT_NE(LServeur->GetDerniereErreur().find("incompatible"), std::string::npos) << LServeur->GetDerniereErreur();
    }
    LServeur = nullptr;
    FTraitements->Vider();
  }
}
}  // namespace
