// A support request of a console administering the demonstration server, the wizard's forms
// answered as the sender answers them: the server's database goes to the stand-in assistance
// service only when the consent step was shown and the sender consented.
#include <filesystem>

#include "AdminServeur/Assistance/FicheCourrierAssistance.h"
#include "AdminServeur/Assistance/FicheCourrierAssistance_Etape2.h"
#include "AdminServeur/Serveurs/AdaptateursProduitServeur.h"
#include "AdminServeur/Serveurs/FournisseurInfosFichierServeurBrevane.h"
#include "AdminServeur/Serveurs/GestionASFichierBase.h"
#include "CommunProduits/Affichage/Controles/VnCheckBox.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnNumericEdit.h"
#include "CommunProduits/Fondation/Zip.h"
#include "tests/AdminServeur/Assistance/ServiceAssistanceEssai.h"
#include "tests/AdminServeur/Serveurs/ServeurSignaleDemoEssai.h"
#include "tests/Commun/CacheImagesEssai.h"
#include "tests/Commun/DialogueModalEssai.h"
#include "tests/Commun/MessagesSimplesEssai.h"
#include "tests/CommunProduits/Serialisation/AttenteConsoleDeTest.h"

using namespace courrier_essai;

namespace
{
// OK pressed on the form shown, weighed as the modal loop weighs it.
template <class F>
void Valider(F* AFiche)
{
  // The result is set to mrOk before CloseQuery so that the form's closing check sees an
  // acceptance and not a cancellation. If the check refuses, mrAbort ends the dialog all the same:
  // no one is there to correct the entry, and the test fails on the outcome instead of waiting.
  AFiche->SetModalResult(mrOk);
  const bool LFerme = AFiche->CloseQuery();
  AFiche->SetModalResult(LFerme ? mrOk : mrAbort);
}

// The sender: his details typed in the first step, then his answer to the consent step.
class TExpediteur : public TEtapesCourrierAssistanceFiches
{
public:
  // The details go straight into the request, then the real form is opened by the base class and
  // accepted. The form thus has to display and validate what the request holds.
  bool PremiereEtape(TCourrierAssistanceUtile& ACourrier, bool AEtapeSuivante) override
  {
    ACourrier.SetNomExpediteur("Mme Martin");
    ACourrier.SetTelephone(TypeTelephone::Create("", "0123456789"));
    ACourrier.SetEmailContact("support@editeur.fr");
    ACourrier.SetAdresseExpediteur("martin@lycee.fr");
    ACourrier.SetObjetDemande("Emploi du temps");
    ACourrier.SetDescription({"La base ne s'ouvre plus."});
    // The first topic offered is chosen. The test for an empty list is needed because front() on
    // an empty vector is undefined.
    if (!ACourrier.FonctionsDemandes().empty())
      ACourrier.SetCodeFonctionDemande(ACourrier.FonctionsDemandes().front().CodeWDI);
    // Prepared before the base class is called, since that call does not return until the modal
    // form has closed.
    PendantDialogueModal<TFicheEnvoiCourrierAssistance>([](TFicheEnvoiCourrierAssistance* f) { Valider(f); });
    return TEtapesCourrierAssistanceFiches::PremiereEtape(ACourrier, AEtapeSuivante);
  }
  TypeReponseEtape2 SecondeEtape(TCourrierAssistanceUtile& ACourrier, TypeOptionBaseJointe AOption,
                                 const IPtr<IInformationApplication>& AInformation) override
  {
    // The lambda keeps this and runs during the base call below, while the sender still exists.
    PendantDialogueModal<TFicheEnvoiCourrierAssistance_Etape2>([this](TFicheEnvoiCourrierAssistance_Etape2* f) {
      // The file name and the tick are read before anything is changed, so they are what the form
      // proposed and not what the sender did.
      Base = f->EditNomFichier()->GetText();
      CaseCochee = f->CBAvecBase()->GetChecked();
      // Without consent the form keeps its initial answer and is still accepted with OK: the
      // request leaves, and the test checks that it carries no database.
      if (Consentir)
        f->RBAutoriser()->SetChecked(true);
      f->EditNbJours()->SetValue(3);
      Valider(f);
    });
    // Stays false when the sending never asks for this step, which is what the case without an
    // offered database expects.
    VuConsentement = true;
    return TEtapesCourrierAssistanceFiches::SecondeEtape(ACourrier, AOption, AInformation);
  }

  // Consentir is set by the test before the sending; the three fields that follow are what the
  // sender observed and are read afterwards.
  bool Consentir = false;
  bool VuConsentement = false;
  bool CaseCochee = false;
  std::string Base;
};

// Adds to the assistance service's fixture a running demonstration server, a console server
// connected to it and the adapter through which its database file is found.
class CourrierAssistanceServeurDemo : public CourrierAssistanceServiEssai
{
protected:
  void SetUp() override
  {
    CourrierAssistanceServiEssai::SetUp();
    AttenteConsoleDeTest();
    // Both keys are defined before the server is launched and the console connects to it.
    DefinirClePartageeCommunication(CleCommunicationEssai());
    DefinirCleEchangeAutomatique(CleEchangeAutomatiqueEssai());
    Demo = std::make_unique<TServeurDemoLance>();
    Serveur = CreerServeurSignaleVersDemo(*Demo, true, Verrouillage, Traitements, Client);
    // The connection completes while messages are pumped, hence the wait. A fatal failure in SetUp
    // skips the test body, but GoogleTest still calls TearDown, which must therefore accept
    // members that were never filled.
    ASSERT_TRUE(PomperJusqua([&] { return Serveur->EstConnecteAuServeur(); }, 20000)) << Serveur->GetDerniereErreur();
    (void)SeLoguerSansCompte(*Serveur);
    // The database-file adapter of a server of the product family, which the source reads.
    Fichiers = IPtr<TGestionASFichierBase>(
      Creer<TGestionASFichierBase>(Serveur.get(), IPtr<IFournisseurInfosFichier>(Creer<TFournisseurInfosFichierServeurBrevane>())));
    // The adapter is refreshed explicitly, and the test goes no further unless it reports a loaded
    // database: without one there would be nothing to offer to the sender.
    Fichiers->Actualiser();
    ASSERT_TRUE(Fichiers->BaseChargee());
  }
  void TearDown() override
  {
    // Released from the dependent to what it depends on: the adapter was built on a plain pointer
    // to the server, so it goes first, then the server, the deferred work and the demonstration
    // server. The base fixture, set up first, is torn down last.
    Fichiers = nullptr;
    Serveur = nullptr;
    Traitements->Vider();
    Demo.reset();
    CourrierAssistanceServiEssai::TearDown();
  }
  // The files of an archive the stand-in received.
  std::vector<std::string> ContenuTeleverse(const TServiceAssistanceDemoLance& AService, const nlohmann::ordered_json& APiece)
  {
    // The service names a received file by its identifier and its name: identifier 7 and
    // Demonstration.zip give televersements/7_Demonstration.zip.
    const std::string LChemin = AService.Dossier() + "/televersements/" + APiece.value("Identifiant", "") + "_" + APiece.value("Nom", "");
    const std::string LTexte = TServiceAssistanceDemoLance::Lire(LChemin);
    // The archive is read from this stream in memory, so the stream is declared before the archive
    // object and outlives it.
    TBytesStream LFlux(std::vector<uint8_t>(LTexte.begin(), LTexte.end()));
    TZipFile LZip;
    LZip.Open(&LFlux, zmRead);
    std::vector<std::string> LNoms = LZip.FileNames();
    LZip.Close();
    return LNoms;
  }

  TCacheImagesEssai FCache;
  IPtr<TTraitementsDifferesEssai> Traitements{Creer<TTraitementsDifferesEssai>()};
  IPtr<TVerrouillageServeursEssai> Verrouillage{Creer<TVerrouillageServeursEssai>()};
  IPtr<TClientMajEssai> Client{Creer<TClientMajEssai>()};
  std::unique_ptr<TServeurDemoLance> Demo;
  IPtr<TServeurSignaleEssai> Serveur;
  IPtr<TGestionASFichierBase> Fichiers;
  IPtr<TMessagesSimplesEssai> FMessages{Creer<TMessagesSimplesEssai>()};
  // Must stay below FMessages: members are initialised in the order of their declaration, and the
  // registration needs the message service already created. It is also destroyed before it.
  TInscriptionMessagesSimplesEssai FInscription{FMessages};
};
}  // namespace

// One case a line: the database option, the sender's consent; then whether he saw the consent
// step and what arrived.
TEST_F(CourrierAssistanceServeurDemo, LaBaseDuServeurNePartQuApresLeConsentement)
{
  struct TCas
  {
    const char* Nom;
    TypeOptionBaseJointe Option;
    bool Consentir;
    bool VuConsentement;
    std::vector<std::string> Recues;
  };
  // The first sender would consent, yet with no database offered he must not even be asked. The
  // other two cases differ by the consent alone, so the archive's arrival can be put down to it.
  const TCas LCas[] = {
    {"sans base offerte", objSansBaseJointe, true, false, {}},
    {"consentement refusé", objBaseJointeAChoisir, false, true, {}},
    {"consentement donné", objBaseJointeAChoisir, true, true, {"Demonstration.zip"}},
  };
  TServiceAssistanceDemoLance LService;
  // A fatal assertion inside Servir would merely return from Servir; the macro stops this test as
  // well.
  ASSERT_NO_FATAL_FAILURE(Servir(LService));
  const std::string LBaseServeur = (std::filesystem::path(Demo->Dossier()) / "Bases" / "Demonstration.vnb").string();
  // The same service receives the requests of the three cases and its list is never emptied, so
  // the expected count grows from 1 to 3.
  size_t LArrivees = 0;
  for (const TCas& C : LCas) {
    SCOPED_TRACE(C.Nom);
    // A new source and a new sender for each case, so that no answer or archive is carried over
    // from the one before.
    IPtr<IInfoBasePourEnvoiAssistance> LSource(Creer<TInfosBasePourAssistanceAS>(Serveur.get(), "0016335", false));
    FMessages->Textes.clear();
    TExpediteur LExpediteur;
    LExpediteur.Consentir = C.Consentir;
    EXPECT_TRUE(TCourrierAssistanceUtile::Lancer(Identite(), FSessions, FAttente, LSource, {}, C.Option, &LExpediteur));
    // The whole list is compared, which also excludes a second box. The recorder was emptied at
    // the start of the case, and an entry is the kind's number, a bar, then the text.
    EXPECT_EQ(FMessages->Textes, std::vector<std::string>{std::to_string(gmAvertissement) + "|Votre demande a été envoyée avec succès."});
    EXPECT_EQ(LExpediteur.VuConsentement, C.VuConsentement);
    // These two fields are filled in the consent step only. The box is expected ticked even when
    // consent is refused, and nothing arrives then: the tick alone does not send the database.
    if (C.VuConsentement) {
      // The server's database, offered ticked.
      EXPECT_EQ(LExpediteur.Base, LBaseServeur);
      EXPECT_TRUE(LExpediteur.CaseCochee);
    }
    const std::vector<nlohmann::ordered_json> LCourriers = LService.Courriers();
    // The increment comes before the comparison: exactly one more request must have arrived, and
    // the last of the list is the one of this case.
    ASSERT_EQ(LCourriers.size(), ++LArrivees);
    const nlohmann::ordered_json& LRecu = LCourriers.back();
    EXPECT_EQ(LRecu["ClientId"], "0016335");
    // Fatal on purpose: the archive is reached below by index 0, which needs the attachment list
    // to be the expected one.
    ASSERT_EQ(NomsRecus(LRecu), C.Recues);
    if (!C.Recues.empty()) {
      // The server's archive: its base and its operations journal.
      EXPECT_EQ(ContenuTeleverse(LService, LRecu["PiecesJointes"][0]),
                (std::vector<std::string>{"Base.bvn", "Journal/JournalOperations.xml"}));
    }
  }
}
