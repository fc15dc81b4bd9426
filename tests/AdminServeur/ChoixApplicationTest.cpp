// The mode chooser: the precedence of the first parameter and the update switch, and the object
// made for each mode, with the modes of the update subsystem registered or not.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "AdminServeur/Application/ApplicationConfigAdminWindows.h"
#include "AdminServeur/Application/ApplicationsSecondaires.h"
#include "AdminServeur/ApplicationAdminServeurBrevane.h"
#include "AdminServeur/ChoixApplication.h"
#include "AdminServeur/Machine/ApplicationAdminServeurPourMaJ.h"
#include "CommunProduits/Fondation/ObjetInterfacable.h"
#include "CommunProduits/Fondation/ProcessusExterne.h"
#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"

namespace
{
// The command line of one case, the program's own put back afterwards.
class TLigneEssai
{
public:
  explicit TLigneEssai(std::vector<std::string> AParametres)
  {
    AParametres.insert(AParametres.begin(), "/opt/brevane/bin/adminserveur");
    TLigneDeCommande::DefinirParametres(std::move(AParametres));
  }
  ~TLigneEssai() { TLigneDeCommande::DefinirParametres({}); }
};

const char* NomMode(TypeModeApplication AMode)
{
  switch (AMode) {
    case TypeModeApplication::ConfigAdminWindows: return "ConfigAdminWindows";
    case TypeModeApplication::ImportCertificat: return "ImportCertificat";
    case TypeModeApplication::MiseAJour: return "MiseAJour";
    case TypeModeApplication::FermetureApplicationsSoeurs: return "FermetureApplicationsSoeurs";
    case TypeModeApplication::Installation: return "Installation";
    case TypeModeApplication::Console: return "Console";
  }
  return "?";
}

struct TCasMode
{
  std::vector<std::string> Parametres;
  TypeModeApplication Attendu;
};

TEST(ChoixApplication, PrecedenceEtGrammaireDesParametres)
{
  using M = TypeModeApplication;
  const TCasMode LCas[] = {
    {{}, M::Console},
    // The update switch: anywhere before "--", with "-" or "/", exact letter case.
    {{"-maj"}, M::MiseAJour},
    {{"/maj"}, M::MiseAJour},
    {{"-AdminDistance", "x", "-maj"}, M::MiseAJour},
    {{"--", "-maj"}, M::Console},
    {{"-AdminDistance", "--", "/maj"}, M::Console},
    {{"-MAJ"}, M::Console},
    {{"maj"}, M::Console},
    {{"-maj2"}, M::Console},
    // It wins over the closing of siblings and the installation, not over ranks 1 and 2.
    {{"FERMETUREAPPSOEURS", "-maj"}, M::MiseAJour},
    {{"install", "-maj"}, M::MiseAJour},
    {{"CONFIG_ADMIN_WINDOWS", "-maj"}, M::ConfigAdminWindows},
    {{"IMPORT_CERTIFICAT", "/maj"}, M::ImportCertificat},
    // The first parameter: whole, case-sensitive, no prefix, first position only.
    {{"CONFIG_ADMIN_WINDOWS"}, M::ConfigAdminWindows},
    {{"config_admin_windows"}, M::Console},
    {{"-CONFIG_ADMIN_WINDOWS"}, M::Console},
    {{"x", "CONFIG_ADMIN_WINDOWS"}, M::Console},
    {{"IMPORT_CERTIFICAT"}, M::ImportCertificat},
    {{"FERMETUREAPPSOEURS", "-RechercherUniquement"}, M::FermetureApplicationsSoeurs},
    {{"FermetureAppSoeurs"}, M::Console},
    {{"/FERMETUREAPPSOEURS"}, M::Console},
    // The installation words in any letter case, as first parameter only.
    {{"install"}, M::Installation},
    {{"INSTALL"}, M::Installation},
    {{"UnInstall"}, M::Installation},
    {{"uninstall", "x"}, M::Installation},
    {{"-install"}, M::Console},
    {{"installer"}, M::Console},
    {{"x", "install"}, M::Console},
    {{"x", "uninstall"}, M::Console},
    {{"-AdminDistance", "-AdresseServeur", "127.0.0.1", "-PortServeur", "49300"}, M::Console},
  };
  for (const TCasMode& C : LCas) {
    TLigneEssai LLigne(C.Parametres);
    std::string LTexte;
    for (const std::string& P : C.Parametres)
      LTexte += "[" + P + "]";
    EXPECT_STREQ(NomMode(ModeDeLaLigneDeCommande()), NomMode(C.Attendu)) << LTexte;
  }
}

// ---- The objects made -----------------------------------------------------------------------

// An application object of the update subsystem's double.
class TApplicationModeEssai : public TApplicationVarne
{
  VN_CLASSE(TApplicationModeEssai, TApplicationVarne)
public:
  TApplicationModeEssai(const IPtr<IInformationApplication>& AInformation, TypeGenreApplicationVarne AGenre)
      : TApplicationVarne(AInformation, nullptr, false), FGenre(AGenre)
  {}
  TypeGenreApplicationVarne FGenre;

protected:
  void Executer() override {}
  void EchecInitialisation(const TClasse*, const std::string&) override {}
  void EchecExecution(const TClasse*, const std::string&) override {}
  void EchecFinalisation(const TClasse*, const std::string&) override {}
};

class TFabriquesModesEssai : public TObjetInterfacable, public IFabriqueApplicationPourMaJ, public IFabriqueApplicationInstallation
{
  VN_CLASSE(TFabriquesModesEssai, TObjetInterfacable, IFabriqueApplicationPourMaJ, IFabriqueApplicationInstallation)
public:
  TApplicationVarne* CreerApplicationPourMaJ(const IPtr<IInformationApplication>& AInformation, TypeGenreApplicationVarne AGenre) override
  {
    ++FMaj;
    FIdentite = AInformation;
    return Creer<TApplicationModeEssai>(AInformation, AGenre);
  }
  TApplicationVarne* CreerApplicationInstallation(const IPtr<IInformationApplication>& AInformation) override
  {
    ++FInstallation;
    FIdentite = AInformation;
    return Creer<TApplicationModeEssai>(AInformation, GAI_Indefini);
  }
  int FMaj = 0;
  int FInstallation = 0;
  IPtr<IInformationApplication> FIdentite;
};

// The update subsystem's factories registered for the life of the object.
class TInscriptionFabriquesEssai
{
public:
  TInscriptionFabriquesEssai()
  {
    TSingletonDictionnaireExtensions::AjouterExtensions({IFabriqueApplicationPourMaJ::IID},
                                                        IPtr<IFabriqueApplicationPourMaJ>(FFabriques.get()));
    TSingletonDictionnaireExtensions::AjouterExtensions({IFabriqueApplicationInstallation::IID},
                                                        IPtr<IFabriqueApplicationInstallation>(FFabriques.get()));
  }
  ~TInscriptionFabriquesEssai()
  {
    TSingletonDictionnaireExtensions::SupprimerExtension(IFabriqueApplicationPourMaJ::IID);
    TSingletonDictionnaireExtensions::SupprimerExtension(IFabriqueApplicationInstallation::IID);
  }
  IPtr<TFabriquesModesEssai> FFabriques{Creer<TFabriquesModesEssai>()};
};

TObjetPossede<TApplicationVarne> Choisir(std::vector<std::string> AParametres)
{
  TLigneEssai LLigne(std::move(AParametres));
  return TObjetPossede<TApplicationVarne>(ChoisirApplication());
}

TEST(ChoixApplication, LigneVideDonneLaConsoleAvecLesQuatrePortsRefuses)
{
  TObjetPossede<TApplicationVarne> LApplication = Choisir({});
  auto* LConsole = dynamic_cast<TApplicationAdminServeurBrevane*>(LApplication.get());
  ASSERT_NE(LConsole, nullptr);
  EXPECT_EQ(LConsole->GetPortsInterdits(), (std::vector<uint16_t>{49300, 49400, 49500, 49600}));
  IPtr<IInformationApplication> LIdentite = LConsole->GetExtension<IInformationApplication>();
  EXPECT_EQ(LIdentite->GetProduit(), PVN_BREVANE);
  EXPECT_EQ(LIdentite->GetGenre(), GAI_AdminServeurDonnees);
}

TEST(ChoixApplication, ModesDesApplicationsSecondaires)
{
  TObjetPossede<TApplicationVarne> LImport = Choisir({"IMPORT_CERTIFICAT"});
  EXPECT_NE(dynamic_cast<TApplicationImportCertificat*>(LImport.get()), nullptr);
  LImport.reset();
  TObjetPossede<TApplicationVarne> LSoeurs = Choisir({"FERMETUREAPPSOEURS"});
  EXPECT_NE(dynamic_cast<TApplicationFermetureApplicationSoeurs*>(LSoeurs.get()), nullptr);
}

TEST(ChoixApplication, ConfigAdminWindowsRecoitLeSecondParametre)
{
  const TypeFabriquesConfigAdminWindows LAvant = FabriquesConfigAdminWindows();
  FabriquesConfigAdminWindows().Fiche = [](TApplicationConfigAdminWindows&) -> TCustomForm* { return nullptr; };
  struct
  {
    std::vector<std::string> Parametres;
    std::string Attendu;
  } const LCas[] = {
    {{"CONFIG_ADMIN_WINDOWS"}, ""},
    {{"CONFIG_ADMIN_WINDOWS", "CAW3;x"}, "CAW3;x"},
    {{"CONFIG_ADMIN_WINDOWS", "CAW3;x", "-maj"}, "CAW3;x"},
  };
  for (const auto& C : LCas) {
    TObjetPossede<TApplicationVarne> LApplication = Choisir(C.Parametres);
    auto* LConfig = dynamic_cast<TApplicationConfigAdminWindows*>(LApplication.get());
    ASSERT_NE(LConfig, nullptr) << C.Attendu;
    EXPECT_EQ(LConfig->GetParametre(), C.Attendu);
  }
  FabriquesConfigAdminWindows() = LAvant;
}

// A mode whose subsystem is not in this version: its message on the error output, exit code 3.
TEST(ChoixApplication, ModeSansSonInterfaceDitQuilEstIndisponible)
{
  // The configuration form as in a program without the machine subsystem.
  const TypeFabriquesConfigAdminWindows LAvant = FabriquesConfigAdminWindows();
  FabriquesConfigAdminWindows().Fiche = nullptr;
  struct
  {
    std::vector<std::string> Parametres;
    std::string Message;
  } const LCas[] = {
    {{"-maj"}, "Le mode de mise à jour n'est pas disponible dans cette version."},
    {{"FERMETUREAPPSOEURS", "/maj"}, "Le mode de mise à jour n'est pas disponible dans cette version."},
    {{"Install"}, "Le mode d'installation n'est pas disponible dans cette version."},
    {{"uninstall"}, "Le mode d'installation n'est pas disponible dans cette version."},
    {{"CONFIG_ADMIN_WINDOWS"}, "Le mode de configuration des paramètres Windows n'est pas disponible dans cette version."},
  };
  for (const auto& C : LCas) {
    DefinirCodeSortieApplication(0);
    TObjetPossede<TApplicationVarne> LApplication = Choisir(C.Parametres);
    auto* LIndisponible = dynamic_cast<TApplicationModeIndisponible*>(LApplication.get());
    ASSERT_NE(LIndisponible, nullptr) << C.Message;
    testing::internal::CaptureStderr();
    LApplication->Execute();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), C.Message + "\n");
    EXPECT_EQ(CodeSortieApplication(), cCodeSortieModeIndisponible);
  }
  DefinirCodeSortieApplication(0);
  FabriquesConfigAdminWindows() = LAvant;
}

// The registry goes with each application object (its early finalisation): each case registers
// the factories again, as the update subsystem's modules do once in the program.
TEST(ChoixApplication, ModesDuSousSystemeMiseAJourParLeursFabriques)
{
  {
    TInscriptionFabriquesEssai LInscription;
    TObjetPossede<TApplicationVarne> LMaj = Choisir({"install", "-maj"});
    auto* LModeMaj = dynamic_cast<TApplicationModeEssai*>(LMaj.get());
    ASSERT_NE(LModeMaj, nullptr);
    EXPECT_EQ(LModeMaj->FGenre, GAI_ServeurDonnees);
    EXPECT_EQ(LInscription.FFabriques->FMaj, 1);
    ASSERT_TRUE(LInscription.FFabriques->FIdentite);
    EXPECT_EQ(LInscription.FFabriques->FIdentite->GetGenre(), GAI_AdminServeurDonnees);
  }
  {
    TInscriptionFabriquesEssai LInscription;
    TObjetPossede<TApplicationVarne> LInstallation = Choisir({"UNINSTALL"});
    EXPECT_NE(dynamic_cast<TApplicationModeEssai*>(LInstallation.get()), nullptr);
    EXPECT_EQ(LInscription.FFabriques->FInstallation, 1);
    EXPECT_EQ(LInscription.FFabriques->FMaj, 0);
  }
  {
    // The console stays the console.
    TInscriptionFabriquesEssai LInscription;
    TObjetPossede<TApplicationVarne> LConsole = Choisir({"x", "install"});
    EXPECT_NE(dynamic_cast<TApplicationAdminServeurBrevane*>(LConsole.get()), nullptr);
    EXPECT_EQ(LInscription.FFabriques->FInstallation + LInscription.FFabriques->FMaj, 0);
  }
}
}  // namespace

// Only the modes that open windows need a display; without one the program says where it looked.
TEST(ChoixApplication, SeulsLesModesAFenetresOntBesoinDUnAffichage)
{
  const struct
  {
    std::vector<std::string> Parametres;
    bool AvecFenetres;
  } LModes[] = {
    {{}, true}, {{"IMPORT_CERTIFICAT"}, true}, {{"FERMETUREAPPSOEURS"}, false}, {{"-maj"}, false}, {{"install"}, false},
  };
  for (const auto& C : LModes) {
    TObjetPossede<TApplicationVarne> LApplication = Choisir(C.Parametres);
    EXPECT_EQ(ModeAvecFenetres(LApplication.get()), C.AvecFenetres) << (C.Parametres.empty() ? "console" : C.Parametres[0]);
  }

  const std::string LDebut = "La console ne peut pas s'afficher : aucun affichage graphique n'est accessible (";
  const std::string LFin = "). Lancez-la depuis une session graphique (X11 ou Wayland).";
  const struct
  {
    const char* Display;
    const char* Wayland;
    std::string Variables;
  } LAffichages[] = {
    {nullptr, nullptr, "DISPLAY n'est pas définie, WAYLAND_DISPLAY n'est pas définie"},
    {":99", nullptr, "DISPLAY vaut « :99 », WAYLAND_DISPLAY n'est pas définie"},
    {"", "wayland-1", "DISPLAY n'est pas définie, WAYLAND_DISPLAY vaut « wayland-1 »"},
  };
  const char* LDisplay = std::getenv("DISPLAY");
  const std::string LDisplayAvant = LDisplay ? LDisplay : "";
  for (const auto& C : LAffichages) {
    C.Display ? ::setenv("DISPLAY", C.Display, 1) : ::unsetenv("DISPLAY");
    C.Wayland ? ::setenv("WAYLAND_DISPLAY", C.Wayland, 1) : ::unsetenv("WAYLAND_DISPLAY");
    EXPECT_EQ(MessageSansAffichage(), LDebut + C.Variables + LFin);
  }
  ::unsetenv("WAYLAND_DISPLAY");
  LDisplay ? ::setenv("DISPLAY", LDisplayAvant.c_str(), 1) : ::unsetenv("DISPLAY");
}

// With the machine subsystem's factory, the update switch makes the windowless update mode.
TEST(ChoixApplication, LeModeDeMiseAJourInscritNOuvreAucuneFenetre)
{
  DeclarerApplicationAdminServeurPourMaJ();
  {
    TObjetPossede<TApplicationVarne> LApplication = Choisir({"-maj"});
    ASSERT_NE(dynamic_cast<TApplicationAdminServeurPourMaJ*>(LApplication.get()), nullptr);
    EXPECT_FALSE(ModeAvecFenetres(LApplication.get()));
  }
  RetirerApplicationAdminServeurPourMaJ();
}
