// The console's database-file and hosting adapters on its own managed server, against the
// demonstration server in a process of its own over TCP: an older base opens with its traces
// (reported as failed), a read-only one makes the server ask for a new name, which the save
// chooser gives, the support archive holds the base and its journal, and the hosting files are
// generated, then found existing; the remote
// administration adapter reads the reason of a port the server could not listen on. The recent
// bases that the banner's menu lists are the server's, kept in its data folder, and one of them
// chosen is closed-then-opened as the banner does; a console that has not logged in is refused.

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "AdminServeur/Serveurs/AdaptateursProduitServeur.h"
#include "AdminServeur/Serveurs/FournisseurInfosFichierServeurBrevane.h"
#include "AdminServeur/Serveurs/GestionASAdministrationADistance.h"
#include "AdminServeur/Serveurs/GestionASFichierBase.h"
#include "AdminServeur/Serveurs/GestionServeurAdministreSignale.h"
#include "CommunProduits/Chiffrement/ChiffreursAES.h"
#include "CommunProduits/Chiffrement/Offuscation.h"
#include "CommunProduits/Communication/FormatsCommunication.h"
#include "CommunProduits/Communication/UtilitaireInterlocuteursDistants.h"
#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"
#include "CommunProduits/Fondation/Zip.h"
#include "CommunProduits/Parametres/ContratsServeursAdministres.h"
#include "CommunProduits/Serialisation/ExceptionGestionFichierADistance.h"
#include "MessagesConsoleEnregistres.h"
#include "ServeurSignaleEssai.h"
#include "tests/CommunProduits/Communication/CommunicationEssai.h"
#include "tests/LancementServeurDemo.h"

namespace
{
// The server's save chooser: the names it answers in turn, the initial names it was given.
class TChoixEnregistrementEssai : public TObjetInterfacable, public IFabriqueChoixSystemeFichiers, public IGUIChoixFichier
{
  VN_CLASSE(TChoixEnregistrementEssai, TObjetInterfacable, IFabriqueChoixSystemeFichiers, IGUIChoixFichier)
public:
  IPtr<IGUIChoixFichier> CreerChoixFichier(bool, const IPtr<IInterface>&, const IPtr<IAttente>&, TOpenOptions) override
  {
    return IPtr<IGUIChoixFichier>(static_cast<IGUIChoixFichier*>(this));
  }
  IPtr<IGUIChoixRepertoire> CreerChoixRepertoire(bool, const IPtr<IInterface>&, const IPtr<IAttente>&, TOpenOptions) override
  {
    return nullptr;
  }
  bool ChoisirFichier(std::string&, bool, const std::string&, const std::string&, const std::string&, const std::string&,
                      const TypeDefinitionsFiltre&, bool) override
  {
    return false;
  }
  bool ChoisirFichierPourEnregistrer(std::string& ANom, bool, const std::string& ATitre, const std::string&, const std::string&,
                                     const std::string&, const TypeDefinitionsFiltre&) override
  {
    Demandes.push_back(ATitre + ": " + ANom);
    if (Reponses.empty())
      return false;
    ANom = Reponses.front();
    Reponses.pop_front();
    return true;
  }
  bool TesterAcces(const std::string&, bool) override { return false; }
  bool LireContenu(const std::string&, std::vector<uint8_t>&) override { return false; }
  bool EcrireContenu(const std::string&, const std::vector<uint8_t>&) override { return false; }
  std::deque<std::string> Reponses;
  std::vector<std::string> Demandes;
};

class FichiersBaseEtServeurDemo : public ::testing::Test
{
protected:
  void SetUp() override
  {
    AttenteConsoleDeTest();
    DefinirClePartageeCommunication(CleCommunicationEssai());
    DefinirCleEchangeAutomatique(CleEchangeAutomatiqueEssai());
    DeclarerClasse<EExceptionGFADDemandeEnregistrerSous>();
    Demo = std::make_unique<TServeurDemoLance>();
    nlohmann::json LEtat = nlohmann::json::parse(std::ifstream(Demo->Dossier() + "/ServeurDemo.json"));
    TypeVersion LVersion;
    ASSERT_TRUE(TypeVersion::TryDepuisChaine(LEtat.at("serveur").at("version").get<std::string>(), LVersion));
    sockaddr_storage LAdresse{};
    auto* L4 = reinterpret_cast<sockaddr_in*>(&LAdresse);
    L4->sin_family = AF_INET;
    L4->sin_port = htons(Demo->PortTCP());
    L4->sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    Serveur = Creer<TServeurSignaleEssai>(
      IPtr<IFabriqueConnecteursServicesCommunication>(Creer<TFabriqueConnecteursClientsSockets>(LAdresse)), false, "",
      IPtr<IVerrouillageAdministrationAuthentification>(static_cast<IVerrouillageAdministrationAuthentification*>(Verrouillage.get())),
      IPtr<IGestionTraitementDiffere>(Traitements.get()), ApplicationAdministrationEssai(LVersion),
      IPtr<IClientSvcMajSecondaire>(Client.get()), false, "Icone", "Icone64", GAI_ServeurDonnees, AttenteConsoleDeTestInterface(), nullptr);
    TSingletonDictionnaireExtensions::AjouterExtensions({IFabriqueChoixSystemeFichiers::IID},
                                                        IPtr<IInterface>(static_cast<IFabriqueChoixSystemeFichiers*>(Choix.get())));
    ASSERT_TRUE(PomperJusqua([&] { return Serveur->EstConnecteAuServeur(); }, 20000)) << Serveur->GetDerniereErreur();
    if (SeLoguerAuDebut())
      SeLoguer();
  }
  virtual bool SeLoguerAuDebut() const { return true; }
  void TearDown() override
  {
    TSingletonDictionnaireExtensions::SupprimerExtension(IFabriqueChoixSystemeFichiers::IID);
    Authentification = nullptr;
    Serveur = nullptr;
    Traitements->Vider();
    Demo.reset();
  }
  // The password-less login of a server without account, the session's secret on the channel.
  void SeLoguer()
  {
    ASSERT_NO_FATAL_FAILURE(ChiffrerCanal());
    TypeJetonLogin LJeton;
    std::string LRefus;
    ASSERT_TRUE(Authentification->SeLoguer(Opaque, LJeton, LRefus)) << LRefus;
  }
  // The channel keyed with the session's secret, as before a login (once per connection).
  void ChiffrerCanal()
  {
    if (Authentification)
      return;
    IPtr<IInterface> LService;
    ASSERT_TRUE(Serveur->TryGetService(IServiceASAuthentification::IID, LService));
    Authentification = Interroger<IServiceASAuthentification>(LService);
    std::vector<uint8_t> LReponse = Authentification->AuthentificationNecessaire(false, Opaque);
    std::vector<uint8_t> LClair;
    TypeReponseAuthentificationASUtilisateur LLue;
    ASSERT_TRUE(CreerChiffreurAesCbc(DesoffusquerOctets(CleEchangeAutomatiqueOffusquee()), {})->TryDechiffrer(LReponse, LClair) &&
                LireReponseAuthentification(LClair, LLue));
    ActiverChiffrementCanal(Serveur->GetInterlocuteurServeur().get(), LLue.SecretChiffrement);
  }
  std::string Base(const std::string& ANom) const { return (std::filesystem::path(Demo->Dossier()) / "Bases" / ANom).string(); }
  // A base file of the server's format written by an older version.
  void EcrireBaseAncienne(const std::string& ANom)
  {
    std::ifstream LDemo(Base("Demonstration.vnb"));
    std::string LTexte((std::istreambuf_iterator<char>(LDemo)), std::istreambuf_iterator<char>());
    const std::string LVersion = "\"version\": \"2024.1.0\"";
    const size_t P = LTexte.find(LVersion);
    ASSERT_NE(P, std::string::npos) << LTexte;
    LTexte.replace(P, LVersion.size(), "\"version\": \"2023.2\"");
    std::ofstream(Base(ANom)) << LTexte;
  }

  // A base of the server's own version, under Bases/.
  std::string CopieBaseDemo(const std::string& ANom)
  {
    std::filesystem::copy_file(Base("Demonstration.vnb"), Base(ANom), std::filesystem::copy_options::overwrite_existing);
    return Base(ANom);
  }
  nlohmann::json BasesRecentesDuDossier() const { return nlohmann::json::parse(std::ifstream(Demo->Dossier() + "/BasesRecentes.json")); }

  THorlogeEssai Horloge;
  TMessagesConsoleInstalles Messages;
  IPtr<TTraitementsDifferesEssai> Traitements{Creer<TTraitementsDifferesEssai>()};
  IPtr<TVerrouillageServeursEssai> Verrouillage{Creer<TVerrouillageServeursEssai>()};
  IPtr<TClientMajEssai> Client{Creer<TClientMajEssai>()};
  IPtr<TChoixEnregistrementEssai> Choix{Creer<TChoixEnregistrementEssai>()};
  std::unique_ptr<TServeurDemoLance> Demo;
  IPtr<TServeurSignaleEssai> Serveur;
  IPtr<IServiceASAuthentification> Authentification;
  std::vector<uint8_t> Opaque;
};

// The same console before any login.
class FichiersBaseEtServeurDemoSansLogin : public FichiersBaseEtServeurDemo
{
protected:
  bool SeLoguerAuDebut() const override { return false; }
};
}  // namespace

TEST_F(FichiersBaseEtServeurDemo, TracesDemandeDeNomEtFichiersDHebergement)
{
  IPtr<TGestionASFichierBase> LFichiers(
    Creer<TGestionASFichierBase>(Serveur.get(), IPtr<IFournisseurInfosFichier>(Creer<TFournisseurInfosFichierServeurBrevane>())));
  LFichiers->Actualiser();
  ASSERT_TRUE(LFichiers->BaseChargee());
  EXPECT_EQ(LFichiers->GetInfosBaseChargee().NomFichier, Base("Demonstration.vnb"));

  // The support mail's view of the base, and its archive with the journal: a zip of the base
  // file and the operations journal.
  IPtr<TInfosBasePourAssistanceAS> LAssistance(Creer<TInfosBasePourAssistanceAS>(Serveur.get()));
  EXPECT_TRUE(LAssistance->BaseChargee());
  EXPECT_EQ(LAssistance->GetNomEtablissement(), "Démonstration");
  std::vector<uint8_t> LArchive;
  ASSERT_TRUE(LAssistance->GetBaseDepuisFichier(30, {}, {}, true, LArchive));
  TBytesStream LFlux(LArchive);
  TZipFile LZip;
  LZip.Open(&LFlux, zmRead);
  EXPECT_EQ(LZip.FileNames(), (std::vector<std::string>{"Base.bvn", "Journal/JournalOperations.xml"}));
  LZip.Close();

  // An older base: loaded and converted, yet reported as failed because of its traces.
  ASSERT_NO_FATAL_FAILURE(EcrireBaseAncienne("Ancienne.bvn"));
  EXPECT_FALSE(LFichiers->OuvrirFichierBase(Base("Ancienne.bvn"), false));
  EXPECT_EQ(LFichiers->GetInfosBaseChargee().NomFichier, Base("Ancienne.bvn"));
  EXPECT_EQ(LFichiers->GetInfosBaseChargee().Version.EnChaine(), "2024.1.0");
  EXPECT_EQ(LFichiers->DerniereBase(0), Base("Ancienne.bvn"));

  // A read-only base: the server asks for a new name, the console's save chooser gives it,
  // and the copy opens.
  ASSERT_NO_FATAL_FAILURE(EcrireBaseAncienne("Protegee.bvn"));
  ASSERT_EQ(chmod(Base("Protegee.bvn").c_str(), 0400), 0);
  Choix->Reponses = {Base("Copie.bvn")};
  EXPECT_FALSE(LFichiers->OuvrirFichierBase(Base("Protegee.bvn"), false));  // the copy's conversion traces
  EXPECT_EQ(Choix->Demandes, (std::vector<std::string>{"Enregistrer la base sous: " + Base("Protegee.bvn")}));
  EXPECT_EQ(LFichiers->GetInfosBaseChargee().NomFichier, Base("Copie.bvn"));
  EXPECT_TRUE(Messages.Boites().empty());
  // Cancelled: nothing changes, no message.
  Choix->Demandes.clear();
  EXPECT_FALSE(LFichiers->OuvrirFichierBase(Base("Protegee.bvn"), false));
  EXPECT_EQ(Choix->Demandes.size(), 1u);
  EXPECT_EQ(LFichiers->GetInfosBaseChargee().NomFichier, Base("Copie.bvn"));

  // Another file: the server's refusal shown with its title.
  std::ofstream(Base("Texte.bvn")) << "pas une base";
  EXPECT_FALSE(LFichiers->OuvrirFichierBase(Base("Texte.bvn"), false));
  ASSERT_EQ(Messages.Boites().size(), 1u);
  EXPECT_EQ(Messages.Boites()[0].Titre, "Ouverture impossible");
  EXPECT_EQ(Messages.Boites()[0].Texte, "Le fichier « Texte.bvn » n'est pas une base de ce serveur : en-tête absent.");

  // The hosting files of the base in service: generated, then found existing.
  const std::string LDossier = Base("Hebergement");
  std::filesystem::create_directory(LDossier);
  IPtr<TTraitementGenerationFichiersHebergementAS> LHebergement(Creer<TTraitementGenerationFichiersHebergementAS>(Serveur.get()));
  TArrayDetailFichierGenereH LDetails;
  EXPECT_EQ(LHebergement->GenererFichiers(LDossier, "H-42", false, LDetails), SRG_OK);
  EXPECT_EQ(LDetails[0].NomFichier, LDossier + "/Copie.HPhotos");
  EXPECT_TRUE(std::filesystem::exists(LDossier + "/Copie.HDocJointEleve"));
  EXPECT_EQ(LHebergement->GenererFichiers(LDossier, "H-42", false, LDetails), SRG_FichiersExistants);
  EXPECT_EQ(LDetails[0].NomFichier, "");
}

TEST_F(FichiersBaseEtServeurDemo, LAdministrationADistanceSurUnPortPrisDonneSonMessage)
{
  auto* LAdministration = Creer<TGestionASAdministrationADistance>(Serveur.get());  // owned by the entity
  LAdministration->Actualiser();
  EXPECT_FALSE(LAdministration->GetParametres().Activer);
  EXPECT_EQ(LAdministration->GetMessage(), "");
  EXPECT_FALSE(LAdministration->GetBlocsIpAutorisees().empty());

  int LOccupant = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in LAdresse{};
  LAdresse.sin_family = AF_INET;
  LAdresse.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t LLongueur = sizeof(LAdresse);
  ASSERT_TRUE(::bind(LOccupant, reinterpret_cast<sockaddr*>(&LAdresse), sizeof(LAdresse)) == 0 && ::listen(LOccupant, 1) == 0 &&
              ::getsockname(LOccupant, reinterpret_cast<sockaddr*>(&LAdresse), &LLongueur) == 0);
  const uint16_t LPris = ntohs(LAdresse.sin_port);
  IPtr<IServiceASAdministrationDistance> LService;
  ASSERT_TRUE(Serveur->TryGetServiceType(LService));
  const std::string LRaison = "Le port TCP " + std::to_string(LPris) + " est déjà utilisé par un autre programme.";
  try {
    LService->SetParametresAdministration(true, LPris);
    ADD_FAILURE() << "aucune exception";
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message, LRaison);
  }
  ::close(LOccupant);
  // What the page shows in red beside the switch that went back.
  LAdministration->Actualiser();
  EXPECT_FALSE(LAdministration->GetParametres().Activer);
  EXPECT_EQ(LAdministration->GetParametres().PortTCP, LPris);
  EXPECT_EQ(LAdministration->GetMessage(), LRaison);
}

// The banner's recent-databases menu and its reopening, through the adapter: the list is the
// server's (most recent first, no duplicate, the count shown kept by the server), a base chosen
// there is closed-then-opened, and a base gone since, or out of the server's reach, is refused
// with the server's own words.
TEST_F(FichiersBaseEtServeurDemo, LesBasesRecentesSontCellesDuServeurEtSeRouvrent)
{
  IPtr<TGestionASFichierBase> LFichiers(
    Creer<TGestionASFichierBase>(Serveur.get(), IPtr<IFournisseurInfosFichier>(Creer<TFournisseurInfosFichierServeurBrevane>())));
  LFichiers->Actualiser();
  ASSERT_TRUE(LFichiers->BaseChargee());
  EXPECT_EQ(LFichiers->GetInfosBaseChargee().NomFichier, Base("Demonstration.vnb"));
  EXPECT_EQ(LFichiers->GetMaxBasesOuvertesMemorisees(), 10);
  EXPECT_EQ(LFichiers->GetMaxBasesOuvertesVisibles(), 4);

  const std::string LPremiere = CopieBaseDemo("Premiere.bvn");
  const std::string LSeconde = CopieBaseDemo("Seconde.bvn");
  for (const std::string& LNom : {LPremiere, LSeconde, LPremiere}) {
    LFichiers->FermerBase();
    EXPECT_TRUE(LFichiers->OuvrirFichierBase(LNom, false)) << LNom;
  }
  EXPECT_TRUE(Messages.Boites().empty());
  ASSERT_EQ(LFichiers->NombreDernieresBases(), 2);
  EXPECT_EQ(LFichiers->DerniereBase(0), LPremiere);
  EXPECT_EQ(LFichiers->DerniereBase(1), LSeconde);
  EXPECT_EQ(LFichiers->DerniereBase(2), "");
  EXPECT_EQ(BasesRecentesDuDossier().at("bases"), nlohmann::json::array({LPremiere, LSeconde}));

  // The count shown: kept by the server, refused beyond what it keeps.
  LFichiers->SetMaxBasesOuvertesVisibles(2);
  LFichiers->Actualiser();
  EXPECT_EQ(LFichiers->GetMaxBasesOuvertesVisibles(), 2);
  EXPECT_EQ(BasesRecentesDuDossier().at("visibles"), 2);
  LFichiers->SetMaxBasesOuvertesVisibles(11);
  ASSERT_EQ(Messages.Boites().size(), 1u);
  EXPECT_EQ(Messages.Boites()[0].Texte, "11 n'est pas un nombre de bases récentes valide (0 à 10).");
  LFichiers->Actualiser();
  EXPECT_EQ(LFichiers->GetMaxBasesOuvertesVisibles(), 2);

  // The second recent base chosen: closed-then-opened, it becomes the first.
  const std::string LChoisie = LFichiers->DerniereBase(1);
  LFichiers->FermerBase();
  EXPECT_FALSE(LFichiers->BaseChargee());
  EXPECT_EQ(LFichiers->NombreDernieresBases(), 2);
  EXPECT_TRUE(LFichiers->OuvrirFichierBase(LChoisie, false));
  EXPECT_EQ(LFichiers->GetInfosBaseChargee().NomFichier, LSeconde);
  EXPECT_EQ(LFichiers->DerniereBase(0), LSeconde);
  EXPECT_EQ(LFichiers->DerniereBase(1), LPremiere);

  // Refusals, each in the server's words under the opening's title; the list stays as it was.
  std::filesystem::remove(LPremiere);
  const struct
  {
    std::string Nom;
    std::string Texte;
  } CRefus[] = {
    {LPremiere, "Le fichier « " + LPremiere + " » est introuvable."},
    {"/etc/hostname",
     "Le chemin « /etc/hostname » est hors du dossier de données du serveur de démonstration : il n'y est pas accessible."},
    {"../ServeurDemo.json",
     "Le chemin « ../ServeurDemo.json » est hors du dossier de données du serveur de démonstration : il n'y est pas accessible."},
  };
  for (const auto& R : CRefus) {
    SCOPED_TRACE(R.Nom);
    const size_t LAvant = Messages.Boites().size();
    EXPECT_FALSE(LFichiers->OuvrirFichierBase(R.Nom, false));
    ASSERT_EQ(Messages.Boites().size(), LAvant + 1);
    EXPECT_EQ(Messages.Boites().back().Titre, "Ouverture impossible");
    EXPECT_EQ(Messages.Boites().back().Texte, R.Texte);
    EXPECT_EQ(LFichiers->GetInfosBaseChargee().NomFichier, LSeconde);
    EXPECT_EQ(LFichiers->NombreDernieresBases(), 2);
  }
}

// On a keyed channel before its login, every database-file call is refused with the server's
// "no right" (the banner asks for a login before any), and the server's base stays in service.
TEST_F(FichiersBaseEtServeurDemoSansLogin, UneConsoleNonLogueeEstRefusee)
{
  ASSERT_NO_FATAL_FAILURE(ChiffrerCanal());
  const std::string LAutre = CopieBaseDemo("Autre.bvn");
  IPtr<IServiceASFichierBase> LService;
  ASSERT_TRUE(Serveur->TryGetServiceType(LService));
  const std::function<void()> CAppels[] = {
    [&] {
      TypeInfosBaseChargee LInfos;
      TypeInfosDernieresBasesOuvertesAS LDernieres;
      LService->GetInfos(LInfos, LDernieres);
    },
    [&] {
      std::string LTraces;
      LService->ChargerBase(LAutre, "", false, false, LTraces);
    },
    [&] { LService->FermerBase(); },
    [&] { LService->SetMaxDernieresBasesOuvertesVisibles(2); },
  };
  for (size_t i = 0; i < std::size(CAppels); ++i) {
    SCOPED_TRACE(i);
    try {
      CAppels[i]();
      ADD_FAILURE() << "aucun refus";
    } catch (const ESANonAutorise& E) {
      EXPECT_EQ(E.Message, "Vos droits sont insuffisants.");
    }
  }

  ASSERT_NO_FATAL_FAILURE(SeLoguer());
  IPtr<TGestionASFichierBase> LFichiers(
    Creer<TGestionASFichierBase>(Serveur.get(), IPtr<IFournisseurInfosFichier>(Creer<TFournisseurInfosFichierServeurBrevane>())));
  LFichiers->Actualiser();
  EXPECT_EQ(LFichiers->GetInfosBaseChargee().NomFichier, Base("Demonstration.vnb"));
  EXPECT_EQ(LFichiers->NombreDernieresBases(), 0);
  EXPECT_EQ(LFichiers->GetMaxBasesOuvertesVisibles(), 4);
}
