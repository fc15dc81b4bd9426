// The graphic level: its message stack exists before the common checks so that their refusals
// reach the skinned handler; a start that passes holds the skin, the image cache, the hints and
// the file choosers, the assertion interceptor and the traces until Finaliser; an unwritable data folder ends start-up, asking first only when a repair can
// be run; every registration is gone afterwards, whichever way the start ended.
#include "AdminServeur/Application/ApplicationCommuneGraphique.h"

#include <cstdlib>
#include <fstream>
#include <limits>

#include "CommunProduits/Affichage/Dessin/I_GestionCacheImages.h"
#include "CommunProduits/Affichage/DonneesListe/I_ServicesListe.h"
#include "CommunProduits/Affichage/Graphiques/I_GenerationStatistiquesListe.h"
#include "CommunProduits/Affichage/Fiches/I_InstanciateursServicesComposants.h"
#include "CommunProduits/Communication/GestionnaireInterlocuteurs.h"
#include "CommunProduits/Parametres/OptionsLibrairies.h"
#include "CommunProduits/Affichage/Fiches/I_GestionSkin.h"
#include "CommunProduits/Affichage/Saisies/MSVarneSpellChecker.h"
#include "CommunProduits/Affichage/Saisies/VarneSpellChecker.h"
#include "CommunProduits/Affichage/Selections/DialogueFichiers.h"
#include "CommunProduits/Affichage/Selections/FicheChoixADistance.h"
#include "CommunProduits/Fondation/Assertion.h"
#include "CommunProduits/Fondation/IntercepteurAssertions.h"
#include "CommunProduits/Fondation/TraceSimple.h"
#include "CommunProduits/Fondation/UtilitairesSysteme.h"
#include "EssaisApplication.h"

namespace
{
// Test double for the graphical level. The tests set its public fields as inputs, the overridden
// hooks hand these values to the start-up code, and Executer stores what it observes in other
// fields. Those observations have to be taken during the run, because the registrations they look
// at are gone once the application has finished.
class TApplicationGraphiqueEssai : public TApplicationCommuneGraphique
{
  VN_CLASSE(TApplicationGraphiqueEssai, TApplicationCommuneGraphique)
public:
  TApplicationGraphiqueEssai()
      : TApplicationCommuneGraphique(IPtr<IInformationApplication>(Creer<TInformationApplication>(
                                       "BREVANE", PVN_BREVANE, GAI_AdminServeurDonnees, TypeVersion{2024, 1}, win64, FRANCE, seAucune)),
                                     nullptr, false)
  {}
  IPtr<TMessagesEssai> FMessages{Creer<TMessagesEssai>()};
  uint32_t FVersionWindows = 10;
  std::string FDossier;
  // The observations start at false and are only set in Executer, so a start that is refused
  // earlier leaves them false. The tests rely on this to compare them directly with the outcome a
  // case expects.
  bool FReparable = false, FExecute = false, FServicesVus = false, FBulles = false;
  int FReparations = 0;
  int FEspions = 0;
  bool FEspionOuvert = false;
  bool FIntercepteur = false;
  std::vector<std::string> FTracesActives;  // the traces found active while running, by name
  std::string FCorrecteur;  // the registered checker seen while running: "plateforme", "inerte" or none
  // Passes one message straight to SurMessageApplication, so that a test can check the key
  // handling without Execute or a message loop.
  void Message(TMsg& AMsg, bool& ATraite) { SurMessageApplication(AMsg, ATraite); }

protected:
  // Hands over the recorder as the interface the level asks for, while FMessages keeps its own
  // reference. The member is built after the base constructor has ended, so the recorder exists by
  // the time this override can be reached.
  IPtr<IGestionMessageSimple> CreerGestionMessages() override
  {
    return IPtr<IGestionMessageSimple>(static_cast<IGestionMessageSimple*>(FMessages.get()));
  }
  uint32_t VersionMajeureWindows() override { return FVersionWindows; }
  std::string DossierDonnees() override { return FDossier; }
  bool PeutReparerDroitsDossier() override { return FReparable; }
  // Counts the request and changes nothing on disk, so the folder is still unwritable afterwards.
  // That is how one case gets the question, one repair and then the refusal box.
  void ReparerDroitsDossier(const std::string&) override { ++FReparations; }
  // The attempt is counted before the answer is given, so a spy that was asked for but did not
  // open still shows up as 1.
  bool OuvrirEspionStructure() override
  {
    ++FEspions;
    return FEspionOuvert;
  }
  // Stands in for the main loop and does not call the inherited method, so Execute goes on to its
  // end by itself. It is the one moment when the services of a successful start can be observed.
  void Executer() override
  {
    FExecute = true;
    // One flag covers the whole chain, and a single absent service makes it false. The order
    // matters for the list services: their instantiator is tested for null before its three
    // getters are called, and && stops there if it is missing.
    FServicesVus = TSingletonDictionnaireExtensions::Connait(IPileGestionMessageSimple::IID) && InstanciateursServicesComposants() &&
      TSingletonDictionnaireExtensions::Connait(IGestionSkin::IID) && TSingletonDictionnaireExtensions::Connait(IGestionCacheImages::IID) &&
      InstanciateursServicesListe() && InstanciateursServicesListe()->GetInstanciateurChoixColonne() &&
      InstanciateursServicesListe()->GetInstanciateurVisuTableAff() && InstanciateursServicesListe()->GetInstanciateurStatistiques() &&
      TSingletonDictionnaireExtensions::Connait(IDialoguesFichiersLocaux::IID) &&
      TSingletonDictionnaireExtensions::Connait(IDialoguesChoixADistance::IID) &&
      TSingletonDictionnaireExtensions::Connait(IFabriqueExplorateurADistance::IID) &&
      TSingletonDictionnaireExtensions::Connait(IFabriqueChoixSystemeFichiers::IID);
    // Compares function addresses, so it holds only while this exact handler is installed. The
    // test asks for the opposite once the application is gone.
    FIntercepteur = GetAssertErrorProc() == &IntercepterAssertion;
    // A trace is kept only if it exists, is active and writes to the path built from FDossier.
    // Names are added in the order of NomsTracesApplicationGraphique, which lets the test compare
    // the two lists as whole vectors.
    for (const std::string& LNom : NomsTracesApplicationGraphique())
      if (TTraceSimple* LTrace = TTraceSimple::TrouverTrace(LNom);
          LTrace && LTrace->EstActive() && LTrace->NomFichier() == CheminTraceApplicationGraphique(FDossier, LNom)) {
        FTracesActives.push_back(LNom);
        // Leaves a recognisable line in the file of each trace, which the test reads back after
        // the application has been destroyed.
        TTraceSimple::Tracer(LNom, "ligne de " + LNom, 1);
      }
    // Both halves are needed: a hint handler must be installed, and the hide pause must be exactly
    // 2147483647, the largest int32_t.
    FBulles = static_cast<bool>(Application->OnShowHint) && Application->GetHintHidePause() == std::numeric_limits<int32_t>::max();
    // Told apart by class: whether the platform checker found dictionaries depends on the
    // user's folders, which the tests do not choose.
    IPtr<IVarneSpellChecker> LCorrecteur;
    // If no checker is registered, TryGet fails and the text stays empty, which differs from both
    // named results and so fails the comparison in the test.
    if (TSpellVarne::TryGet(LCorrecteur))
      FCorrecteur = dynamic_cast<TWineVarneSpellChecker*>(LCorrecteur.get()) ? "inerte" : "plateforme";
  }
};

class ApplicationCommuneGraphiqueTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    // Done before the test body builds an application, so that no case needs a display.
    InitialiserFenetres(bfHeadless);
    // The last argument makes setenv replace a value inherited from the environment. As this is an
    // ASSERT in SetUp, a failure skips the test body rather than running it against the user's own
    // data folder.
    ASSERT_EQ(::setenv("XDG_DATA_HOME", (::testing::TempDir() + "/communegraphique").c_str(), 1), 0);
    // A folder below a plain file can never be written, whoever runs the tests.
    std::ofstream(FFichier) << "x";
  }
  // The flag belongs to the process and not to the fixture, so it is put back to false for the
  // next test.
  void TearDown() override { BouclePrincipaleDisponible = false; }
  std::string FFichier = ::testing::TempDir() + "/communegraphique-fichier";
};
}  // namespace

TEST_F(ApplicationCommuneGraphiqueTest, ChaqueFinDeDemarrageMontreSonTexteDansLaPileEtRetireTout)
{
  // FFichier is a plain file by now, so this path has a file where a folder would be needed and
  // can be neither created nor written.
  const std::string LInaccessible = FFichier + "/donnees";
  // Expected boxes are written the way the recorder stores them: the number of the dialog kind,
  // two bars, then the text.
  const std::string LBoiteDroits = std::to_string(gmInformation) + "||" + ApplicationCommuneGraphique_RS_DroitsInsuffisants.Texte();
  const std::string LQuestion = std::to_string(gmConfirmation) + "||" + "Vous devez avoir les droits en écriture sur le dossier \"" +
    LInaccessible + "\" pour continuer.\r\nVoulez-vous corriger les droits sur ce dossier en tant qu'administrateur Windows ?";
  struct
  {
    const char* Nom;
    uint32_t Windows;
    std::string Dossier;
    bool Reparable;
    // The list also decides every other expectation of the case: when it is empty, Executer must
    // have run and seen its services, hints and interceptor; when it is not, none of them.
    std::vector<std::string> Boites;  // empty: the start goes through
    int Reparations;
  } LCas[] = {
    {"démarrage complet", 10, ::testing::TempDir(), false, {}, 0},
    {"sans dossier connu", 10, "", false, {}, 0},
    {"vérification commune refusée",
     6,
     ::testing::TempDir(),
     false,
     {std::to_string(gmInformation) + "||" + ApplicationCommuneVarne_RS_VersionMinimale.Texte()},
     0},
    {"dossier en lecture seule sans réparation", 10, LInaccessible, false, {LBoiteDroits}, 0},
    {"dossier en lecture seule, réparation sans effet", 10, LInaccessible, true, {LQuestion, LBoiteDroits}, 1},
  };
  for (const auto& C : LCas) {
    SCOPED_TRACE(C.Nom);
    // The recorder and the copies of the observations are declared outside the inner block,
    // because they are compared after the application has been destroyed.
    IPtr<TMessagesEssai> LMessages;
    bool LExecute = false, LServices = false, LBulles = false, LIntercepteur = false;
    std::vector<std::string> LTraces;
    int LReparations = 0;
    {
      // The block ends the application's life before the checks below, which therefore look at
      // what remains in the process and not at a running program.
      TObjetPossede<TApplicationGraphiqueEssai> LApplication(Creer<TApplicationGraphiqueEssai>());
      LApplication->FVersionWindows = C.Windows;
      LApplication->FDossier = C.Dossier;
      LApplication->FReparable = C.Reparable;
      LMessages = LApplication->FMessages;
      LApplication->Execute();
      LExecute = LApplication->FExecute;
      LServices = LApplication->FServicesVus;
      LBulles = LApplication->FBulles;
      LIntercepteur = LApplication->FIntercepteur;
      LTraces = LApplication->FTracesActives;
      LReparations = LApplication->FReparations;
    }
    EXPECT_EQ(LExecute, C.Boites.empty());
    EXPECT_EQ(LServices, C.Boites.empty());
    EXPECT_EQ(LBulles, C.Boites.empty());
    EXPECT_EQ(LIntercepteur, C.Boites.empty());
    EXPECT_NE(GetAssertErrorProc(), &IntercepterAssertion);
    // With a data folder, every trace of the graphical modes is written below it while the mode runs.
    EXPECT_EQ(LTraces, C.Boites.empty() && !C.Dossier.empty() ? NomsTracesApplicationGraphique() : std::vector<std::string>{});
    // The trace must be unregistered while its file stays readable. Only the first line is read,
    // and it is searched rather than compared whole, so other text around the message does not
    // matter.
    for (const std::string& LNom : LTraces) {
      EXPECT_FALSE(TTraceSimple::TrouverTrace(LNom));
      std::ifstream LFichier(CheminTraceApplicationGraphique(C.Dossier, LNom));
      std::string LLigne;
      std::getline(LFichier, LLigne);
      EXPECT_NE(LLigne.find("ligne de " + LNom), std::string::npos) << LNom;
    }
    // Comparing whole vectors checks number and order as well as text: in the last case the
    // question must come before the refusal, and a successful start must show no box.
    EXPECT_EQ(LMessages->FBoites, C.Boites);
    EXPECT_EQ(LReparations, C.Reparations);
    EXPECT_FALSE(static_cast<bool>(Application->OnShowHint));
    EXPECT_FALSE(InstanciateursServicesComposants());
    IPtr<IVarneSpellChecker> LCorrecteur;
    EXPECT_FALSE(TSpellVarne::TryGet(LCorrecteur));
    // The list mixes services of the graphical level with two of the common level, the
    // correspondents' manager and the event journal, so the clean-up of both levels is checked
    // after refusals too.
    for (const TGUID& LIid : {IPileGestionMessageSimple::IID, IGestionSkin::IID, IGestionCacheImages::IID, IGestionnaireInterlocuteurs::IID,
                              IJournalEvenements::IID, IInstanciateursServicesListe::IID, IDialoguesFichiersLocaux::IID,
                              IDialoguesChoixADistance::IID, IFabriqueExplorateurADistance::IID, IFabriqueChoixSystemeFichiers::IID})
      EXPECT_FALSE(TSingletonDictionnaireExtensions::Connait(LIid));
    // TearDown runs once after the whole test, whereas this loop starts five applications, so the
    // flag is reset for each of them.
    BouclePrincipaleDisponible = false;
  }
}

TEST_F(ApplicationCommuneGraphiqueTest, F11RelacheNOuvreLEspionQueSurOptionEtNeSArreteQuSIlSOuvre)
{
  struct
  {
    const char* Nom;
    bool Option;
    UINT Message;
    WPARAM Touche;
    // The rows that expect no call set this to true, so an unhandled message there comes from the
    // option or the key and not from a spy that failed to open.
    bool Ouvert;
    int Espions;
    bool Traite;
  } LCas[] = {
    {"option absente", false, WM_KEYUP, 0x7A, true, 0, false},
    {"option, F11 relâché, espion ouvert", true, WM_KEYUP, 0x7A, true, 1, true},
    {"option, espion non ouvert", true, WM_KEYUP, 0x7A, false, 1, false},
    {"option, F11 enfoncé", true, WM_KEYDOWN, 0x7A, true, 0, false},
    {"option, F12 relâché", true, WM_KEYUP, 0x7B, true, 0, false},
  };
  // The option is shared by the process. It is saved here and put back after the loop so that
  // later tests find the value they would have had.
  const bool LOption = GOptionsLibrairies.EspionStructureVarne;
  for (const auto& C : LCas) {
    SCOPED_TRACE(C.Nom);
    GOptionsLibrairies.EspionStructureVarne = C.Option;
    TObjetPossede<TApplicationGraphiqueEssai> LApplication(Creer<TApplicationGraphiqueEssai>());
    LApplication->FEspionOuvert = C.Ouvert;
    TMsg LMsg;
    LMsg.message = C.Message;
    LMsg.wParam = C.Touche;
    // Starts at false, so true can only come from the handler. With the option set and F11
    // released, a spy that does not open gives one attempt and leaves the message unhandled.
    bool LTraite = false;
    LApplication->Message(LMsg, LTraite);
    EXPECT_EQ(LApplication->FEspions, C.Espions);
    EXPECT_EQ(LTraite, C.Traite);
  }
  GOptionsLibrairies.EspionStructureVarne = LOption;
}

// The start probe chooses the checker: the platform's while Hunspell has a dictionary, the inert
// one when the probe (or the system) said that none can run; the registry is empty at the end.
TEST_F(ApplicationCommuneGraphiqueTest, LeCorrecteurDuProcessusSuitLaSondeDeDemarrage)
{
  // A reference, so that the assignments below change the record the start-up code reads and not a
  // copy of it.
  TypeRestrictionsApiWindows& LRestrictions = RestrictionsApiWindows();
  const bool LAvant = LRestrictions.SpellCheckerFactoryNonRecense;
  for (bool LNonRecense : {false, true}) {
    SCOPED_TRACE(LNonRecense);
    // Must be set before Execute, since the checker is chosen during start-up.
    LRestrictions.SpellCheckerFactoryNonRecense = LNonRecense;
    std::string LCorrecteur;
    {
      TObjetPossede<TApplicationGraphiqueEssai> LApplication(Creer<TApplicationGraphiqueEssai>());
      // A writable folder is required here: an unwritable one would end the start before Executer
      // and leave FCorrecteur empty.
      LApplication->FDossier = ::testing::TempDir();
      LApplication->Execute();
      LCorrecteur = LApplication->FCorrecteur;
    }
    EXPECT_EQ(LCorrecteur, LNonRecense ? "inerte" : "plateforme");
    IPtr<IVarneSpellChecker> LApres;
    EXPECT_FALSE(TSpellVarne::TryGet(LApres));
    BouclePrincipaleDisponible = false;
  }
  LRestrictions.SpellCheckerFactoryNonRecense = LAvant;
}
