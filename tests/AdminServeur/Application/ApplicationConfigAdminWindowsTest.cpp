// The Windows-configuration mode: what the form receives from the command-line text, when the
// update-service client is made, connected and disconnected, that a refusing (or missing) form
// ends the process without a window, that a bad text is shown in a box, and that every
// registration is gone afterwards.
#include "AdminServeur/Application/ApplicationConfigAdminWindows.h"

#include <cstdlib>

#include "CommunProduits/Affichage/Dessin/I_GestionCacheImages.h"
#include "CommunProduits/Affichage/Fiches/I_GestionSkin.h"
#include "EssaisApplication.h"
#include "tests/AdminServeur/Serveurs/ServeurEssai.h"

namespace
{
// Calls in the order they happen, written by the client and form doubles below. ScenarioConfig
// compares the whole list, so a missing, extra or misplaced call fails the case.
std::vector<std::string> GJournal;
TypeParamConfigAdminWindows GParamRecu;
// What the form double answers in Demarrer; ScenarioConfig sets it from the case before the
// application runs.
bool GFicheAccepte = true;
int GClientsCrees = 0;
bool GSessionsRecues = false;

class TClientSvcMajEssai : public TClientMajEssai
{
  VN_CLASSE(TClientSvcMajEssai, TClientMajEssai)
public:
  void Demarrer() override { GJournal.push_back("client démarré"); }
  void Arreter() override { GJournal.push_back("client arrêté"); }
};

class TSessionsEssai : public TObjetInterfacable, public ISessionsClientsHttp
{
  VN_CLASSE(TSessionsEssai, TObjetInterfacable, ISessionsClientsHttp)
public:
  TSessionsEssai() : TObjetInterfacable(true) {}
  IPtr<ISessionsClientsHttp> CreerSessionsClientsPrivees() override { return IPtr<ISessionsClientsHttp>(this); }
  IPtr<ISessionClientsHttp> GetSessionAvecProxy() override { return nullptr; }
  TypeUrlRequeteHttp DecomposerUrl(const std::string&) override { return {}; }
};

class TFicheConfigEssai : public TForm, public IFicheConfigAdminWindows
{
  VN_CLASSE(TFicheConfigEssai, TForm)
public:
  using TForm::TForm;
  // Logs the same line whether it accepts or refuses, with the suffix when the form is already the
  // application's main form at this moment. Both outcomes can therefore share one expected journal
  // and differ in the value returned.
  bool Demarrer(const TypeParamConfigAdminWindows& AParam, const IPtr<ISessionsClientsHttp>& ASessions,
                const IPtr<IAttente>& AAttente) override
  {
    GJournal.push_back(std::string("Demarrer") + (Application->GetMainForm() == this ? " fiche principale" : ""));
    GParamRecu = AParam;
    GSessionsRecues = ASessions && AAttente;
    // An accepting form asks for termination at once, so Execute can return without anyone closing
    // a window. After a refusal, ending the process is left to the mode itself.
    if (GFicheAccepte)
      Application->Terminate();
    return GFicheAccepte;
  }
  // Logged at destruction, which lets the journal show that the update client is stopped before
  // the form is freed.
  ~TFicheConfigEssai() override { GJournal.push_back("fiche libérée"); }
};

class TConfigAdminWindowsEssai : public TApplicationConfigAdminWindows
{
  VN_CLASSE(TConfigAdminWindowsEssai, TApplicationConfigAdminWindows)
public:
  explicit TConfigAdminWindowsEssai(const std::string& AParametre) : TApplicationConfigAdminWindows(IdentiteConsoleEssai(), AParametre) {}
  IPtr<TMessagesEssai> FMessages{Creer<TMessagesEssai>()};

protected:
  IPtr<IGestionMessageSimple> CreerGestionMessages() override
  {
    // The cast picks the interface while FMessages keeps the same object, so the boxes shown by
    // the application can be read from it later.
    return IPtr<IGestionMessageSimple>(static_cast<IGestionMessageSimple*>(FMessages.get()));
  }
};

struct TCasConfig
{
  const char* Nom;
  std::string Parametre;
  bool AvecFiche;
  bool Accepte;
  std::vector<std::string> Journal;
  int Clients;
  std::vector<std::string> Boites;
};

void ScenarioConfig(const TCasConfig& C)
{
  // Under the XDG convention per-user data goes to this folder; a temporary one keeps the cases
  // away from the home of whoever runs them.
  ASSERT_EQ(::setenv("XDG_DATA_HOME", (::testing::TempDir() + "/configadminwindows").c_str(), 1), 0);
  GJournal.clear();
  GFicheAccepte = C.Accepte;
  // A reference to factories shared by the process: what is assigned here is what the application
  // calls, until the reset at the end of the scenario.
  auto& LFabriques = FabriquesConfigAdminWindows();
  LFabriques.Sessions = [](const IPtr<IInformationApplication>&, const IPtr<IDossierSpecial>&) {
    return IPtr<ISessionsClientsHttp>(Creer<TSessionsEssai>());
  };
  LFabriques.ClientSvcMaj = [](const IPtr<IInformationApplication>& AInfo, const IPtr<IAttente>& AAttente,
                               const IPtr<IPersistanceParametresApplicatif>& AParametres, const IPtr<ISessionsClientsHttp>& ASessions) {
    ++GClientsCrees;
    EXPECT_TRUE(AInfo && AAttente && AParametres && ASessions);
    return IPtr<IClientSvcMaj>(Creer<TClientSvcMajEssai>());
  };
  // When the case has no form, no factory is assigned here, and the mode has to cope without one.
  if (C.AvecFiche)
    LFabriques.Fiche = [](TApplicationConfigAdminWindows& AApplication) -> TCustomForm* {
      TFicheConfigEssai* LFiche = nullptr;
      AApplication.CreerFiche(LFiche);
      return LFiche;
    };
  IPtr<TMessagesEssai> LMessages;
  {
    // The inner block destroys the application before the checks, since the journal must hold the
    // form's release and the registrations must be gone. LMessages is taken first and keeps the
    // message recorder alive beyond that point.
    TObjetPossede<TConfigAdminWindowsEssai> LApplication(Creer<TConfigAdminWindowsEssai>(C.Parametre));
    LMessages = LApplication->FMessages;
    LApplication->Execute();
  }
  EXPECT_EQ(GJournal, C.Journal);
  EXPECT_EQ(GClientsCrees, C.Clients);
  EXPECT_EQ(LMessages->FBoites, C.Boites);
  EXPECT_FALSE(Application->GetShowMainForm() && !C.Accepte);
  for (const TGUID& LIid : {IClientSvcMaj::IID, ISessionsClientsHttp::IID, IGestionCacheImages::IID, IPileGestionMessageSimple::IID,
                            IGestionSkin::IID, IAttente::IID})
    EXPECT_FALSE(TSingletonDictionnaireExtensions::Connait(LIid));
  // A case without a form, or one stopped by a message box, does not reach Demarrer, so it has no
  // received parameter to compare.
  if (C.AvecFiche && C.Boites.empty()) {
    EXPECT_TRUE(GSessionsRecues);
    if (C.Parametre.empty()) {
      EXPECT_TRUE(GParamRecu.Affichages.Contient(cawServeurHttp));
      EXPECT_TRUE(GParamRecu.Affichages.Contient(cawServices));
      EXPECT_EQ(GParamRecu.Titre, "tests_adminserveur_application");
    } else {
      EXPECT_TRUE(GParamRecu == TypeParamConfigAdminWindows::DepuisTexte(C.Parametre));
    }
  }
  FabriquesConfigAdminWindows() = {};
}

// Builds the command-line text from a filled structure, not from a literal, so the cases follow
// the text format in use. ASignalement sets the one field that differs between the cases with and
// without an update client.
std::string TexteParam(bool ASignalement)
{
  TypeParamConfigAdminWindows P;
  P.Affichages = {cawServeurHttp};
  P.Titre = "Attribution des droits";
  P.DossierConfig = "/var/lib/brevane";
  P.SignalementSvcMiseAJour = ASignalement;
  return static_cast<std::string>(P);
}
}  // namespace

TEST(ApplicationConfigAdminWindows, LaFicheRecoitLeParametreEtLeClientDeMiseAJourSuitSonSignalement)
{
  const std::vector<std::string> LAcceptee = {"Demarrer fiche principale", "fiche libérée"};
  // Expected box: the message kind as a number, two bars, then the text taken from the same
  // resource as the application's.
  const std::string LIncorrect = std::to_string(gmInformation) + "||" + ParamConfigAdminWindows_RS_ParametreIncorrect.Texte();
  const TCasConfig LCas[] = {
    {"sans paramètre: les deux volets, le nom de l'exécutable en titre", "", true, true, LAcceptee, 0, {}},
    {"avec signalement au service de mise à jour",
     TexteParam(true),
     true,
     true,
     {"client démarré", "Demarrer fiche principale", "client arrêté", "fiche libérée"},
     1,
     {}},
    {"sans signalement: aucun client de mise à jour", TexteParam(false), true, true, LAcceptee, 0, {}},
    {"la fiche refuse: aucune fenêtre, fin du processus", TexteParam(false), true, false, LAcceptee, 0, {}},
    {"aucune fiche connue: comme une fiche qui refuse", TexteParam(true), false, true, {"client démarré", "client arrêté"}, 1, {}},
    {"texte d'une autre forme: message, ni fiche ni boucle", "CAW2;0;0;00;;0;;0;;;;GASW_Aucune;;;;;;;;;", true, true, {}, 0, {LIncorrect}},
  };
  for (const auto& C : LCas) {
    SCOPED_TRACE(C.Nom);
    // The factory only increments this counter and ScenarioConfig does not clear it, so it is
    // reset before each case.
    GClientsCrees = 0;
    VN_DANS_UN_ENFANT(bfHeadless, [&] { ScenarioConfig(C); });
  }
}
