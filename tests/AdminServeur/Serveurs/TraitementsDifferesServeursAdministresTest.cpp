/*
 * Exercises the jobs that unlock, update or remove an administered server, then the reading,
 * editing and sending back of a server's dynamic options. Jobs are built and executed directly
 * instead of waiting in the queue, and fakes record what reaches them. The option tests extend the
 * job fixture: they plug a fake service into its server and a fake editor into the options
 * manager, so one call to ChargerOptionsServeur runs the whole path from the server's XML to the
 * editor and back. The fakes' records, not return values alone, show what happened or did not.
 */
#include "AdminServeur/Serveurs/TraitementsDifferesServeursAdministres.h"

#include <gtest/gtest.h>

#include "AdminServeur/Serveurs/GestionOptionsDynamiques.h"
#include "AdminServeur/Serveurs/I_ServiceMessagesConsole.h"
#include "MessagesConsoleEnregistres.h"
#include "CommunProduits/Parametres/OptionsParametrables.h"
#include "CommunProduits/Parametres/XMLUtils.h"
#include "ServeurEssai.h"

namespace
{
// Server manager reduced to a map and a log of removals. The map holds counted references, so
// erasing an entry can destroy its server.
class TServeursEssai : public TObjetInterfacable, public IGestionServeursAdministres
{
  VN_CLASSE(TServeursEssai, TObjetInterfacable, IGestionServeursAdministres)
public:
  TGestionServeurAdministre* GetServeur(const std::string& AId) override
  {
    auto it = FServeurs.find(AId);
    // An unknown identifier gives null, which is how a server removed earlier shows itself to
    // callers.
    return it != FServeurs.end() ? it->second.get() : nullptr;
  }
  // Not reached by the deferred jobs.
  IPtr<TObjInvocateurMultipleInterface> GetInvocateurAbonnes() override { return nullptr; }
  std::vector<TGestionServeurAdministreSignale*> GetServeurs() override { return {}; }
  bool ServeurExiste(const std::string& AId) override { return FServeurs.count(AId) != 0; }
  void Initialiser(TEntiteAdministrable*) override {}
  bool AjoutServeurPossible() override { return false; }
  void AjouterServeur(const std::string&) override {}
  std::string GetTitreMenuAjoutServeur() override { return ""; }
  std::string GetCheminExecutableCompatible() override { return ""; }
  TypeEtatServeurAdministre GetEtatServeur(const std::string&) override { return {}; }
  TEntiteAdministrable* GetEntiteInstanciateurServeurs() override { return nullptr; }
  void Finaliser() override {}
  void SupprimerServeur(TGestionServeurAdministre* AServeur, bool AConfirmer) override
  {
    // The identifier is logged before the erase, which may release the last reference to AServeur.
    // A removal asking for confirmation is logged with a suffix: "srv1 ?", against plain "srv1".
    FSuppressions.push_back(AServeur->GetIdentifiantUnique() + (AConfirmer ? " ?" : ""));
    FServeurs.erase(AServeur->GetIdentifiantUnique());
  }
  std::map<std::string, IPtr<TServeurEssai>> FServeurs;
  std::vector<std::string> FSuppressions;
};

class TraitementsDifferesServeursTest : public ::testing::Test
{
protected:
  void SetUp() override { FServeur = NouveauServeur("srv1"); }
  // The fixture's server is released first, then jobs still in the queue are dropped, so none is
  // carried past the test.
  void TearDown() override
  {
    FServeur = nullptr;
    FTraitements->Vider();
  }
  // Each server shares the fixture's queue but belongs to no manager until a test puts it in a
  // map. The identifier is set after construction.
  IPtr<TServeurEssai> NouveauServeur(const std::string& AId)
  {
    IPtr<TServeurEssai> LServeur(Creer<TServeurEssai>(nullptr, IPtr<IGestionTraitementDiffere>(FTraitements.get()),
                                                      ApplicationAdministrationEssai(), false, "", "", GAI_ServeurDonnees, nullptr));
    LServeur->SetIdentifiantUnique(AId);
    return LServeur;
  }
  // Returns how many login requests this single run caused, as a difference, so successive calls
  // in one test do not add up. The job must report success even when it had nothing to do.
  int ExecuterDeverrouillage()
  {
    IPtr<TTraitementDiffere> LJob(Creer<TTraitementDiffereDeverrouillerGestionServeurAdministre>(FServeur.get()));
    int LAvant = FServeur->FDeverrouillages;
    EXPECT_TRUE(LJob->Executer());
    return FServeur->FDeverrouillages - LAvant;
  }

  // Declaration order matters: the clock and the queue are built before the server and destroyed
  // after it.
  THorlogeEssai FHorloge;
  IPtr<TTraitementsDifferesEssai> FTraitements{Creer<TTraitementsDifferesEssai>()};
  TFenetrePrincipaleEssai FFenetre;
  IPtr<THotePagesEssai> FHote{Creer<THotePagesEssai>()};
  IPtr<TServeurEssai> FServeur;
};

TEST_F(TraitementsDifferesServeursTest, UnlockJobAsksForLoginOnlyOnAShownLockedServer)
{
  // Three conditions are needed at once: a page host, a window that is not minimised and a locked
  // server. Each step changes one of them, and only the run with all three counts 1.
  EXPECT_EQ(ExecuterDeverrouillage(), 0);  // not shown (switched away)
  FServeur->SetHotePages(IPtr<IControleCollectionAffichage>(FHote.get()));
  FFenetre.SetMinimisee(true);
  EXPECT_EQ(ExecuterDeverrouillage(), 0);
  FFenetre.SetMinimisee(false);
  EXPECT_EQ(ExecuterDeverrouillage(), 1);
  FServeur->SetVerrouille(false);
  EXPECT_EQ(ExecuterDeverrouillage(), 0);  // already unlocked
  // Detaches the server from the host before teardown releases it.
  FServeur->SetHotePages(nullptr);
}

TEST_F(TraitementsDifferesServeursTest, UpdateJobOffersTheCompatibleConsoleUnlessANewerOneIsKnown)
{
  // One client serves all rows; it plays both the source of the known version and the recorder of
  // proposals.
  IPtr<TClientMajEssai> LClient(Creer<TClientMajEssai>());
  struct Cas
  {
    // The version on offer is 2024.3.9 throughout. A known 2025.1 is newer and silences the job; a
    // known 2024.3.9 is equal and does not; an empty version stands for nothing known.
    TypeVersion Connue;
    // Looked at before the major version: with a 2023.4 console, true gives "compatible auto" and
    // false gives "majeure". With a 2024.1 console, false gives "incompatible auto".
    bool Compatible;
    TypeVersion Console;
    // Null means that no proposal at all is expected.
    const char* Proposition;
  } LCas[] = {
    {{2025, 1}, true, {2024, 1}, nullptr},
    {{2024, 3, 9}, false, {2024, 1}, "2024.3.9 incompatible auto"},
    {{}, true, {2024, 1}, "2024.3.9 compatible auto"},
    // A server of another major version: the console of that version is another installation.
    {{}, false, {2023, 4}, "2024.3.9 majeure"},
    {{}, true, {2023, 4}, "2024.3.9 compatible auto"},
  };
  for (const Cas& C : LCas) {
    // Emptied for each row, as the comparison below is with the full list and would otherwise see
    // earlier proposals.
    LClient->FPropositions.clear();
    LClient->FConnue = C.Connue;
    LClient->FInformation = ApplicationAdministrationEssai(C.Console);
    IPtr<TTraitementDiffere> LJob(
      Creer<TTraitementDiffereMiseAJour>(TypeVersion{2024, 3, 9}, IPtr<IClientSvcMajSecondaire>(LClient.get()), C.Compatible));
    EXPECT_TRUE(LJob->Executer());
    EXPECT_EQ(LClient->FPropositions, C.Proposition ? std::vector<std::string>{C.Proposition} : std::vector<std::string>{});
  }
}

TEST_F(TraitementsDifferesServeursTest, RemovalJobNeverReachesAServerRemovedMeanwhile)
{
  IPtr<TServeursEssai> LServeurs(Creer<TServeursEssai>());
  // srv1 is now held by both the map and the fixture, srv2 by the map alone; both references to
  // srv1 have to go for it to be destroyed.
  LServeurs->FServeurs["srv1"] = FServeur;
  LServeurs->FServeurs["srv2"] = NouveauServeur("srv2");
  // The job receives a bare pointer, which does not keep the server alive.
  IPtr<TTraitementDiffere> LJob1(
    Creer<TTraitementDiffereSupprimerServeur>(IPtr<IGestionServeursAdministres>(LServeurs.get()), FServeur.get(), true));
  IPtr<TTraitementDiffere> LJob2(Creer<TTraitementDiffereSupprimerServeur>(IPtr<IGestionServeursAdministres>(LServeurs.get()),
                                                                           LServeurs->FServeurs["srv2"].get(), false));
  // srv1 goes by another path, and with the last reference to it.
  LServeurs->FServeurs.erase("srv1");
  // Drops the remaining reference: the pointer given to the first job now dangles, and the job
  // must finish without using it.
  FServeur = nullptr;
  EXPECT_TRUE(LJob1->Executer());
  EXPECT_TRUE(LJob2->Executer());
  // Only the second job reached the manager. There is no " ?" after "srv2" because that job was
  // created without confirmation.
  EXPECT_EQ(LServeurs->FSuppressions, (std::vector<std::string>{"srv2"}));
}

// --- Dynamic options

}  // namespace

// Records of the tests' option sets (their descriptors live outside any namespace).
struct TypeOptionsReseauEssai
{
  // The default of 1 differs from the values put in the streams, so a 1 after loading means the
  // set was left untouched.
  int32_t Valeur = 1;
};
// "Reseau" is the name matched, with its case, against the "nom" attribute of an element.
VN_RECORD_ATTRIBUTS(TypeOptionsReseauEssai, (std::make_shared<DeclNomOptions>("Reseau")),
                    VN_CHAMP(Valeur, std::make_shared<DeclOption>("valeur du réseau")));
struct TypeOptionsJournalEssai
{
  int32_t Valeur = 1;
};
VN_RECORD_ATTRIBUTS(TypeOptionsJournalEssai, (std::make_shared<DeclNomOptions>("Journal")),
                    VN_CHAMP(Valeur, std::make_shared<DeclOption>("valeur du journal")));

namespace
{
// Option sets over a private copy of their record, as the product's sets are.
class TJeuReseau : public TOptionsWrapperRTTI<TypeOptionsReseauEssai>
{
  VN_CLASSE(TJeuReseau, TOptionsWrapperRTTI<TypeOptionsReseauEssai>)
public:
  // Called from the constructor body, when the FRecord member already exists and its address can
  // be handed over.
  TJeuReseau() { Initialiser(&FRecord, {}); }
  TypeOptionsReseauEssai FRecord;
};
class TJeuJournal : public TOptionsWrapperRTTI<TypeOptionsJournalEssai>
{
  VN_CLASSE(TJeuJournal, TOptionsWrapperRTTI<TypeOptionsJournalEssai>)
public:
  TJeuJournal() { Initialiser(&FRecord, {}); }
  TypeOptionsJournalEssai FRecord;
};

// Stands in for the dialog: notes the title and the number of sets, changes no option, and answers
// as FConfirmer says.
class TEditeurEssai : public TObjetInterfacable, public IEditeurOptionsDynamiques
{
  VN_CLASSE(TEditeurEssai, TObjetInterfacable, IEditeurOptionsDynamiques)
public:
  bool Editer(const std::string& ATitre, const std::vector<TOptionsWrapper*>& AOptions, std::vector<std::string>& ASauver,
              std::vector<std::string>& ASupprimer) override
  {
    FTitres.push_back(ATitre);
    FNombreJeux = AOptions.size();
    // Filled even when the answer is false, so the cancelling test shows that the return value
    // alone prevents the sending.
    ASauver = {"a"};
    ASupprimer = {"f.xml"};
    return FConfirmer;
  }
  std::vector<std::string> FTitres;
  size_t FNombreJeux = 0;
  bool FConfirmer = true;
};

// Plays the server side: serves FFlux as its options and logs each stream received. The save and
// delete lists keep only the latest call.
class TServiceOptionsEssai : public TObjetInterfacable, public IServiceASOptionsDynamiquesServeur
{
  VN_CLASSE(TServiceOptionsEssai, TObjetInterfacable, IServiceASOptionsDynamiquesServeur)
public:
  std::string GetFluxXML() override { return FFlux; }
  void SetFluxXML(const std::string& AFlux, const std::vector<std::string>& ASauver, const std::vector<std::string>& ASupprimer) override
  {
    FEnvois.push_back(AFlux);
    FSauver = ASauver;
    FSupprimer = ASupprimer;
  }
  std::string FFlux;
  std::vector<std::string> FEnvois, FSauver, FSupprimer;
};

class OptionsDynamiquesTest : public TraitementsDifferesServeursTest
{
protected:
  void SetUp() override
  {
    // Must come first, since it creates the FServeur used below.
    TraitementsDifferesServeursTest::SetUp();
    // Registered under the interface's own identifier; the cast picks that interface among the two
    // bases of the fake.
    FServeur->FServices[IServiceASOptionsDynamiquesServeur::IID] =
      IPtr<IInterface>(static_cast<IServiceASOptionsDynamiquesServeur*>(FService.get()));
    // The order of the two sets, network then journal, is what the accessors below and the checks
    // on the sent XML rely on.
    FOptions =
      std::make_unique<TGestionOptionsDynamiques>(FServeur.get(), std::vector<TOptionsWrapper*>{Creer<TJeuReseau>(), Creer<TJeuJournal>()},
                                                  IPtr<IEditeurOptionsDynamiques>(FEditeur.get()));
  }
  // Unchecked cast by position: index 0 must remain the network set, and index 1 the journal set.
  TJeuReseau& Reseau() { return *static_cast<TJeuReseau*>(FOptions->GetOptions()[0]); }
  TJeuJournal& Journal() { return *static_cast<TJeuJournal*>(FOptions->GetOptions()[1]); }
  // The XML of a server whose sets hold these values (one element per given set, in order).
  static std::string FluxServeur(const std::vector<std::pair<std::string, int32_t>>& AValeurs)
  {
    // The root and element names differ from those the manager writes ("root", "optionsdyn");
    // reading works on both, the "nom" attribute being what identifies a set.
    TDocumentXml LDocument = TXMLUtils::NouveauDocumentAvecRacine("options");
    for (const auto& [LNom, LValeur] : AValeurs) {
      std::unique_ptr<TOptionsWrapper, TDestructeurObjet> LJeu;
      // Any name other than "Journal" gets the content of a network set. "Inconnu" and "reseau"
      // are thus valid except for their name, which must be the sole reason they are skipped.
      if (LNom == "Journal") {
        auto* J = Creer<TJeuJournal>();
        J->FRecord.Valeur = LValeur;
        J->LierOptions(false);
        LJeu.reset(J);
      } else {
        auto* J = Creer<TJeuReseau>();
        J->FRecord.Valeur = LValeur;
        J->LierOptions(false);
        LJeu.reset(J);
      }
      xmlNode* LNoeud = TXMLUtils::AjouterNoeudFils(LDocument.Racine(), "o");
      TXMLUtils::AffecterAttribut(LNoeud, "nom", LNom);
      LJeu->EcrireXML(LNoeud);
    }
    return TXMLUtils::DocumentEnChaine(LDocument.Get(), false);
  }

  IPtr<TServiceOptionsEssai> FService{Creer<TServiceOptionsEssai>()};
  IPtr<TEditeurEssai> FEditeur{Creer<TEditeurEssai>()};
  std::unique_ptr<TGestionOptionsDynamiques> FOptions;
};

TEST_F(OptionsDynamiquesTest, ServerOptionsAreReadEditedAndSentBack)
{
  // Two elements of one name: both read, in document order (the last wins); names compare with
  // their case, unknown ones are skipped.
  FService->FFlux = FluxServeur({{"Journal", 5}, {"Inconnu", 9}, {"Journal", 7}, {"reseau", 8}});
  FOptions->ChargerOptionsServeur();
  // The journal elements carry 5 then 7, and the second overwrites the first.
  EXPECT_EQ(Journal().FRecord.Valeur, 7);
  // Still the default: the 8 came under "reseau", which is not "Reseau".
  EXPECT_EQ(Reseau().FRecord.Valeur, 1);
  EXPECT_EQ(FEditeur->FTitres, (std::vector<std::string>{"Options dynamique du serveur"}));
  EXPECT_EQ(FEditeur->FNombreJeux, 2u);
  // Asserted rather than expected, since the next line indexes the first sending.
  ASSERT_EQ(FService->FEnvois.size(), 1u);
  TDocumentXml LEnvoye = LireXmlTexte(FService->FEnvois[0]);
  EXPECT_EQ(NomNoeud(LEnvoye.Racine()), "root");
  std::vector<xmlNode*> LJeux = TXMLUtils::SelectionnerNoeuds(LEnvoye.Racine(), "optionsdyn");
  ASSERT_EQ(LJeux.size(), 2u);
  EXPECT_EQ(TXMLUtils::ValeurAttribut(LJeux[0], "nom"), "Reseau");
  EXPECT_EQ(TXMLUtils::ValeurAttribut(LJeux[1], "nom"), "Journal");
  // What was sent reads back into the same values.
  TGestionOptionsDynamiques LRelu(FServeur.get(), {Creer<TJeuReseau>(), Creer<TJeuJournal>()});
  // The fresh sets start at 1, so the 7 found next can only come from the sent text.
  LRelu.LireOptionsXML(FService->FEnvois[0]);
  EXPECT_EQ(static_cast<TJeuJournal*>(LRelu.GetOptions()[1])->FRecord.Valeur, 7);
  // The editor's two lists reach the service unchanged.
  EXPECT_EQ(FService->FSauver, (std::vector<std::string>{"a"}));
  EXPECT_EQ(FService->FSupprimer, (std::vector<std::string>{"f.xml"}));
}

TEST_F(OptionsDynamiquesTest, CancellingSendsNothing)
{
  // Well formed but with no set inside: it loads without error and the editor still opens.
  FService->FFlux = "<root/>";
  FEditeur->FConfirmer = false;
  FOptions->ChargerOptionsServeur();
  EXPECT_EQ(FEditeur->FTitres.size(), 1u);
  EXPECT_TRUE(FService->FEnvois.empty());
}

TEST_F(OptionsDynamiquesTest, UnreadableOptionsNeverOpenTheEditorOnDefaults)
{
  // A value of another kind than its option.
  std::string LMauvaiseValeur = FluxServeur({{"Journal", 5}});
  size_t LPosition = LMauvaiseValeur.find("val=\"5\"");
  // Without this stop, a change in how values are written would make the replace below fail on an
  // invalid position; the stream is printed to show why.
  ASSERT_NE(LPosition, std::string::npos) << LMauvaiseValeur;
  // The 7 characters replaced are exactly val="5"; the XML stays well formed and only the value's
  // kind is wrong.
  LMauvaiseValeur.replace(LPosition, 7, "val=\"cinq\"");
  // In turn: an empty stream, a truncated one, text that is not XML, and good XML with a bad
  // value.
  for (const std::string& LFlux : {std::string(), std::string("<root><o nom=\"Journal\""), std::string("pas du xml"), LMauvaiseValeur}) {
    FService->FFlux = LFlux;
    EXPECT_THROW(FOptions->ChargerOptionsServeur(), Exception) << LFlux;
  }
  // With the service gone the failure is a different one and has its own exception type.
  FServeur->FServices.clear();
  EXPECT_THROW(FOptions->ChargerOptionsServeur(), EProxyNonRecense_GraveNePasIgnorer);
  // The fakes are not reset between attempts, so these two checks cover the four streams and the
  // missing service together.
  EXPECT_TRUE(FEditeur->FTitres.empty());
  EXPECT_TRUE(FService->FEnvois.empty());
}
}  // namespace
