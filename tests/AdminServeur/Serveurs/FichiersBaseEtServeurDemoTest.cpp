// The console's database-file and hosting adapters on its own managed server, against the
// demonstration server in a process of its own over TCP: an older base opens with its traces
// (reported as failed), a read-only one makes the server ask for a new name, which the save
// chooser gives, the support archive holds the base and its journal, and the hosting files are
// generated, then found existing; the remote
// administration adapter reads the reason of a port the server could not listen on.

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
    SeLoguer();
  }
  void TearDown() override
  {
    TSingletonDictionnaireExtensions::SupprimerExtension(IFabriqueChoixSystemeFichiers::IID);
    Serveur = nullptr;
    Traitements->Vider();
    Demo.reset();
  }
  // The password-less login of a server without account, the session's secret on the channel.
  void SeLoguer()
  {
    IPtr<IInterface> LService;
    ASSERT_TRUE(Serveur->TryGetService(IServiceASAuthentification::IID, LService));
    IPtr<IServiceASAuthentification> LAuth = Interroger<IServiceASAuthentification>(LService);
    std::vector<uint8_t> LOpaque;
    std::vector<uint8_t> LReponse = LAuth->AuthentificationNecessaire(false, LOpaque);
    std::vector<uint8_t> LClair;
    TypeReponseAuthentificationASUtilisateur LLue;
    ASSERT_TRUE(CreerChiffreurAesCbc(DesoffusquerOctets(CleEchangeAutomatiqueOffusquee()), {})->TryDechiffrer(LReponse, LClair) &&
                LireReponseAuthentification(LClair, LLue));
    ActiverChiffrementCanal(Serveur->GetInterlocuteurServeur().get(), LLue.SecretChiffrement);
    TypeJetonLogin LJeton;
    std::string LRefus;
    ASSERT_TRUE(LAuth->SeLoguer(LOpaque, LJeton, LRefus)) << LRefus;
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

  THorlogeEssai Horloge;
  TMessagesConsoleInstalles Messages;
  IPtr<TTraitementsDifferesEssai> Traitements{Creer<TTraitementsDifferesEssai>()};
  IPtr<TVerrouillageServeursEssai> Verrouillage{Creer<TVerrouillageServeursEssai>()};
  IPtr<TClientMajEssai> Client{Creer<TClientMajEssai>()};
  IPtr<TChoixEnregistrementEssai> Choix{Creer<TChoixEnregistrementEssai>()};
  std::unique_ptr<TServeurDemoLance> Demo;
  IPtr<TServeurSignaleEssai> Serveur;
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
  ASSERT_TRUE(LAssistance->FabriquerArchiveBase(30, {}, {}, true, LArchive));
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
