#pragma once
// What the tests of the machine configuration screen stand on: their own HTTP server table,
// certificate stores and service table in a temporary folder, the machine folder pointed there,
// a scripted service back end, the user played as administrator or not, the message boxes
// recorded, a wait that moves the test clock on, and certificate dialogs that answer what the
// test chose.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "AdminServeur/Machine/FrameConfigAdminWindows.h"
#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"
#include "CommunProduits/Securite/MagasinsCertificats.h"
#include "Plateforme/HttpSys/ConfigurationHttpSys.h"
#include "Plateforme/HttpSys/ConfigurationHttpSysEssais.h"
#include "Plateforme/Services/GestionnaireServicesEssais.h"
#include "Plateforme/Services/ServicesMachine.h"
#include "tests/Commun/AdministrateurEssai.h"
#include "tests/Commun/FicheEssai.h"
#include "tests/Commun/HorlogeEssai.h"
#include "tests/Commun/MessagesSimplesEssai.h"
#include "tests/CommunProduits/Securite/PkiTests.h"

namespace config_admin_essai
{
// The table of the machine, whose starts and status reads a test scripts by service name:
// a start only records its name, and a status read answers what the test set (running when
// nothing was set for a started service, stopped otherwise).
class TServicesScriptes : public TServicesMachineFichier
{
public:
  TServicesScriptes() : TServicesMachineFichier(true) {}
  uint32_t Demarrer(std::string_view ANom) override
  {
    Demarres.emplace_back(ANom);
    return CServicesSucces;
  }
  uint32_t Arreter(std::string_view ANom, TypeStatutService& AStatut) override
  {
    Arretes.emplace_back(ANom);
    AStatut.Etat = CEtatServiceArrete;
    return CServicesSucces;
  }
  uint32_t Statut(std::string_view ANom, TypeStatutService& AStatut) override
  {
    TypeEntreeService LEntree;
    if (TServicesMachineFichier::Lire(ANom, LEntree) != CServicesSucces)
      return CServicesIntrouvable;
    const auto LIt = Statuts.find(std::string(ANom));
    if (LIt != Statuts.end())
      AStatut = LIt->second;
    else {
      const bool LDemarre = std::find(Demarres.begin(), Demarres.end(), ANom) != Demarres.end();
      AStatut = TypeStatutService{};
      AStatut.Etat = LDemarre ? CEtatServiceDemarre : CEtatServiceArrete;
    }
    return CServicesSucces;
  }
  std::vector<std::string> Demarres;
  std::vector<std::string> Arretes;
  std::map<std::string, TypeStatutService> Statuts;
};

class TAttenteHorloge : public TObjetInterfacable, public IAttente
{
  VN_CLASSE(TAttenteHorloge, TObjetInterfacable, IAttente)
public:
  explicit TAttenteHorloge(THorlogeEssai& AHorloge) : FHorloge(AHorloge) {}
  void Attendre(const IPtr<IConditionFinDAttente>& ACondition, int64_t) override
  {
    while (!ACondition->EstFinie(false, true))
      FHorloge.Avancer(250);
  }
  bool AttenteEnCours() override { return false; }
  void* DesactiverFenetres() override { return nullptr; }
  void Reveiller(TObject*) override {}
  void ActiverReveilSurInactiviteLongue() override {}
  void DesactiverReveilSurInactiviteLongue() override {}
  void ReactiverFenetres(void*) override {}

private:
  THorlogeEssai& FHorloge;
};

class TDialoguesCertificatsEssai : public TObjetInterfacable, public IDialoguesCertificats
{
  VN_CLASSE(TDialoguesCertificatsEssai, TObjetInterfacable, IDialoguesCertificats)
public:
  void AssistantImportCertificat(void*, std::string_view ATitre, const IPtr<IMagasinCertificats>&, bool AOrdinateur) override
  {
    Imports.push_back(std::string(ATitre) + (AOrdinateur ? "|ordinateur" : "|utilisateur"));
  }
  void AfficherCertificat(const IPtr<ICertificat>& ACertificat, void*) override { Affiches.push_back(ACertificat); }
  IPtr<ICertificat> SelectionnerCertificatDansMagasin(const IPtr<IMagasinCertificats>&, void*) override { return Choix; }

  IPtr<ICertificat> Choix;
  std::vector<std::string> Imports;
  std::vector<IPtr<ICertificat>> Affiches;
};

class ConfigAdminWindowsEssai : public FichePrincipaleEssai
{
protected:
  void SetUp() override
  {
    FichePrincipaleEssai::SetUp();
    FRacine = FMagasins.Racine();
    FAncienDossierMachine = std::getenv("VN_DOSSIER_MACHINE") ? std::getenv("VN_DOSSIER_MACHINE") : "";
    setenv("VN_DOSSIER_MACHINE", (FRacine + "/machine").c_str(), 1);
    std::filesystem::create_directories(FRacine + "/machine");
    DefinirDossierConfigurationHttpSys(FRacine + "/httpsys");
    DefinirDossierGestionnaireServices(FRacine + "/services");
    DefinirServicesMachine(Services);
    TSingletonDictionnaireExtensions::AjouterExtensions({IAttente::IID}, IPtr<IInterface>(static_cast<IAttente*>(Attente.get())));
    TSingletonDictionnaireExtensions::AjouterExtensions({IDialoguesCertificats::IID},
                                                        IPtr<IInterface>(static_cast<IDialoguesCertificats*>(Dialogues.get())));
  }
  void TearDown() override
  {
    if (Frame)
      Frame->Free();
    Frame = nullptr;
    TSingletonDictionnaireExtensions::SupprimerExtension(IDialoguesCertificats::IID);
    TSingletonDictionnaireExtensions::SupprimerExtension(IAttente::IID);
    DefinirServicesMachine(nullptr);
    DefinirDossierGestionnaireServices("");
    DefinirDossierConfigurationHttpSys("");
    if (FAncienDossierMachine.empty())
      unsetenv("VN_DOSSIER_MACHINE");
    else
      setenv("VN_DOSSIER_MACHINE", FAncienDossierMachine.c_str(), 1);
    FichePrincipaleEssai::TearDown();
  }

  TFrameConfigAdminWindows* CreerFrame()
  {
    Frame = Creer<TFrameConfigAdminWindows>(FFiche);
    Frame->SetAlign(alClient);
    Frame->SetParent(FFiche);
    return Frame;
  }
  // A new frame initialised with the request; what Initialiser answered.
  bool Initialiser(const TypeParamConfigAdminWindows& AParam)
  {
    if (!Frame)
      CreerFrame();
    return Frame->Initialiser(AParam, nullptr, IPtr<IAttente>(Attente.get()));
  }
  // The posted message shows once the loop turns.
  void TraiterMessages() { Application->ProcessMessages(); }

  static TypeParamConfigAdminWindows Demande(TypeAffichagesConfigAdminWindows AAffichages)
  {
    TypeParamConfigAdminWindows P;
    P.Affichages = AAffichages;
    P.Titre = "Administration des paramètres Windows";
    return P;
  }
  static void Installer(const std::string& AIdent, const std::string& ATitre)
  {
    ASSERT_TRUE(
      TServiceControlManager::InstallerServiceNT(AIdent, ATitre, "Description de " + ATitre, "/bin/true", "", "", "", {}, true, false));
  }
  static void Reserver(const std::string& APrefixe, const std::string& ASddl = CSddlReservationParDefaut)
  {
    TAdminConfigHttp LConfig;
    LConfig.CreerReservation(TypeReservationUrl(APrefixe, ASddl));
  }
  // A server certificate with its key in the machine's "MY" store, of an authority of its "ROOT".
  static IPtr<ICertificat> ServeurDeConfiance()
  {
    IPtr<ICertificat> LAutorite = pki::Autorite();
    OuvrirMagasinCertificats("ROOT", true)->Ajouter(LAutorite, "");
    pki::TDemande D;
    D.Emetteur = LAutorite.get();
    IPtr<ICertificat> LServeur = pki::Certificat(D);
    OuvrirMagasinCertificats("MY", true)->Ajouter(LServeur, "");
    return LServeur;
  }

  pki::TDossiersMagasins FMagasins;
  std::string FRacine;
  std::string FAncienDossierMachine;
  TAdministrateurEssai Administrateur{true};
  THorlogeEssai Horloge;
  IPtr<TAttenteHorloge> Attente{Creer<TAttenteHorloge>(Horloge)};
  std::shared_ptr<TServicesScriptes> Services = std::make_shared<TServicesScriptes>();
  IPtr<TDialoguesCertificatsEssai> Dialogues{Creer<TDialoguesCertificatsEssai>()};
  IPtr<TMessagesSimplesEssai> Messages{Creer<TMessagesSimplesEssai>()};
  TInscriptionMessagesSimplesEssai InscriptionMessages{Messages};
  TFrameConfigAdminWindows* Frame = nullptr;
};
}  // namespace config_admin_essai
