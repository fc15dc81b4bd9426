// The run of a support request from start to end, the wizard played by the test: what reaches
// the stand-in assistance service after each answer of the sender, the database attached only
// after his consent, the temporary folder gone after every way out; the database source filling
// the request; the database's zip file; the journal frame's support button.
#include <fstream>

#include "AdminServeur/Assistance/LanceurCourrierAssistance.h"
#include "AdminServeur/Assistance/ModulesAssistance.h"
#include "AdminServeur/Assistance/Utilitaire_EnvoiCourrierAssistance.h"
#include "CommunProduits/Parametres/XMLUtils.h"
#include "tests/AdminServeur/Assistance/ServiceAssistanceEssai.h"
#include "tests/Commun/MessagesSimplesEssai.h"

using namespace courrier_essai;

namespace
{
// A database source whose answers the test sets; it keeps what it was asked.
class TSourceBaseEssai : public TObjetInterfacable, public IInfoBasePourEnvoiAssistance
{
  VN_CLASSE(TSourceBaseEssai, TObjetInterfacable, IInfoBasePourEnvoiAssistance)
public:
  bool BaseChargee() override { return Chargee; }
  std::string GetNomBase() override { return NomBase; }
  TypeVersion GetVersionBase() override { return Version; }
  std::string GetNomEtablissement() override { return "Lycée Hugo"; }
  std::string GetRneEtablissement() override { return "0750001A"; }
  // The leading zeros are kept on purpose: the number travels as text and must reach the service
  // as "00016335", not as 16335.
  std::string GetNumeroClient() override { return "00016335"; }
  bool EstVersionHebergee() override { return true; }
  bool GetBaseEnMemoire(int32_t ANbJours, const std::string&, std::vector<uint8_t>& AOctets) override
  {
    // Each call adds one entry closed by ";", for example "memoire:3;" for three days. An empty
    // Demandes therefore means that the source was never asked for a copy.
    Demandes += "memoire:" + std::to_string(ANbJours) + ";";
    // The bytes are handed over even when Produit is false, so a caller has to go by the returned
    // value and not by whether the buffer is filled.
    AOctets.assign(Octets.begin(), Octets.end());
    return Produit;
  }
  bool GetBaseDepuisFichier(int32_t ANbJours, const std::string& ANomBase, const std::string&, bool, std::vector<uint8_t>& AOctets) override
  {
    // Only the file name is noted, not its folder, which keeps the expected text independent of
    // the test's temporary folder: seven days and "/.../Ma Base.vnb" give "fichier:7:Ma
    // Base.vnb;".
    Demandes += "fichier:" + std::to_string(ANbJours) + ":" + std::filesystem::path(ANomBase).filename().string() + ";";
    AOctets.assign(Octets.begin(), Octets.end());
    return Produit;
  }
  void GetParametresRechercheBase(std::string& AExtension, std::string& ADossier, std::string& AFiltre) override
  {
    AExtension = ".vnb";
    ADossier = "/srv/bases";
    AFiltre = "Bases|*.vnb";
  }

  std::string NomBase;
  bool Chargee = true;
  // Differs from the program version 2024.1.0.7 found on a first use, which is what makes the
  // request show the version of the database.
  TypeVersion Version{2023, 2, 0, 1};
  std::string Octets = "PK copie";
  bool Produit = true;
  std::string Demandes;
};

// The sender: fills the first step, answers the second as told, ticking "Joindre le fichier".
class TEtapesEssai : public IEtapesCourrierAssistance
{
public:
  bool PremiereEtape(TCourrierAssistanceUtile& ACourrier, bool AEtapeSuivante) override
  {
    // The "+" records that the wizard was told a second step will follow, so "1+2" reads as a
    // first step announced as not the last, then the second.
    Vues += AEtapeSuivante ? "1+" : "1";
    // Noted here because the request exists only during the run; the test needs the path
    // afterwards to check that the folder is gone.
    Temporaire = ACourrier.RepertoireTempAssistance();
    ACourrier.SetNomExpediteur("Mme Martin");
    ACourrier.SetTelephone(TypeTelephone::Create("", "0123456789"));
    ACourrier.SetEmailContact("support@editeur.fr");
    ACourrier.SetAdresseExpediteur("martin@lycee.fr");
    ACourrier.SetObjetDemande("Sauvegardes");
    ACourrier.SetDescription({"Les sauvegardes échouent."});
    // The answer comes after the request has been filled, so a cancelled run is one whose details
    // were complete. Nothing arriving is then due to the cancellation alone.
    return Premiere;
  }
  TypeReponseEtape2 SecondeEtape(TCourrierAssistanceUtile& ACourrier, TypeOptionBaseJointe, const IPtr<IInformationApplication>&) override
  {
    Vues += "2";
    // Ticked whatever Seconde says. When the second flag of the answer is false, the database must
    // still stay behind, so the tick alone is not taken as consent.
    ACourrier.SetAvecBase(true);
    return Seconde;
  }

  bool Premiere = true;
  // In order: go on, consent to attach the database, and the number of days passed to the source.
  // {false, true, 7} cancels the run in spite of the consent.
  TypeReponseEtape2 Seconde{true, true, 7};
  std::string Vues;
  std::string Temporaire;
};

class CourrierAssistanceUtile : public CourrierAssistanceServiEssai
{
protected:
  void SetUp() override
  {
    CourrierAssistanceServiEssai::SetUp();
    // Needs FDossier, hence after the base class's SetUp. The blank in the name is there to be
    // turned into "_" in the zip name, and the file must exist because a missing database is not
    // asked for.
    FBase = FDossier + "/Ma Base.vnb";
    std::ofstream(FBase) << "base";
  }
  void TearDown() override
  {
    // The factory is shared by the whole process. Left in place, it would give the following tests
    // a wizard, and SansAssistantRienNePart relies on there being none.
    FabriqueEtapesCourrierAssistance() = {};
    CourrierAssistanceServiEssai::TearDown();
  }
  IPtr<TSourceBaseEssai> Source()
  {
    IPtr<TSourceBaseEssai> LSource(Creer<TSourceBaseEssai>());
    LSource->NomBase = FBase;
    return LSource;
  }

  std::string FBase;
  IPtr<TMessagesSimplesEssai> FMessages{Creer<TMessagesSimplesEssai>()};
  // Built from FMessages, so it must stay declared after it: members are initialised in order of
  // declaration and destroyed in the reverse order.
  TInscriptionMessagesSimplesEssai FInscription{FMessages};
};

class TPieceEssai : public TObjetInterfacable, public IPieceJointeCourrierAssistance
{
  VN_CLASSE(TPieceEssai, TObjetInterfacable, IPieceJointeCourrierAssistance)
public:
  bool GetJointe() override { return true; }
  void SetJointe(bool) override {}
  bool EstDisponible() override { return true; }
  bool AvecCaseACocher() override { return true; }
  std::string GetLibelle() override { return "Notes"; }
  std::string GetNomFichier() override { return "Notes.txt"; }
  bool EcrireDansFlux(TStream& AFlux) override
  {
    AFlux.WriteBuffer("notes", 5);
    return true;
  }
};
}  // namespace

// One case a line: the database option, the source, the sender's answers, then what he saw, what
// the source was asked, what arrived and the answer of the run.
TEST_F(CourrierAssistanceUtile, CeQuiPartSelonLesReponsesDeLExpediteur)
{
  // The fields up to ServiceEnPanne set the scene; Vues, Demandes, Recues and Resultat are what
  // the run must leave behind.
  struct TypeCas
  {
    const char* Nom;
    TypeOptionBaseJointe Option;
    bool AvecSource;
    bool Premiere;
    TypeReponseEtape2 Seconde;
    bool ServiceEnPanne;
    const char* Vues;
    const char* Demandes;
    std::vector<std::string> Recues;  // empty: nothing arrives
    bool Resultat;
  };
  const std::vector<std::string> LSansBase = {"Notes.txt"};
  // The zip takes its name from "Ma Base.vnb" and comes ahead of the other attachments; the
  // comparison is sensitive to that order.
  const std::vector<std::string> LAvecBase = {"Ma_Base.zip", "Notes.txt"};
  const TypeCas LCas[] = {
    // The database is never offered with objSansBaseJointe, even when the source has one here.
    {"sans base, source présente", objSansBaseJointe, true, true, {}, false, "1", "", LSansBase, true},
    {"sans base ni source", objSansBaseJointe, false, true, {}, false, "1", "", LSansBase, true},
    {"annulé à la première étape", objBaseJointeAChoisir, true, false, {}, false, "1+", "", {}, false},
    {"annulé à la seconde étape", objBaseJointeAChoisir, true, true, {false, true, 7}, false, "1+2", "", {}, false},
    {"sans consentement", objBaseJointeAChoisir, true, true, {true, false, 7}, false, "1+2", "", LSansBase, true},
    {"fichier choisi avec consentement",
     objBaseJointeAChoisir,
     true,
     true,
     {true, true, 7},
     false,
     "1+2",
     "fichier:7:Ma Base.vnb;",
     LAvecBase,
     true},
    {"base en mémoire avec consentement", objBaseJointeEnMemoire, true, true, {true, true, 3}, false, "1+2", "memoire:3;", LAvecBase, true},
    {"envoi en échec", objSansBaseJointe, false, true, {}, true, "1", "", {}, false},
  };
  TServiceAssistanceDemoLance LService;
  // Servir uses fatal assertions, which end only Servir itself. This wrapper stops the test as
  // well when the service could not be prepared.
  ASSERT_NO_FATAL_FAILURE(Servir(LService));
  // One service runs for the whole table and its list of messages keeps growing, so this is the
  // running total expected. It is 2 after the first two rows, unchanged by the two cancelled ones,
  // 5 after the three rows that follow, and still 5 after the failed sending.
  size_t LArrivees = 0;
  for (const TypeCas& C : LCas) {
    SCOPED_TRACE(C.Nom);
    // Set for every row, so that the refusal asked for in one row could not reach another.
    LService.ModifierEtat({{"courrier", C.ServiceEnPanne ? "indisponible" : "accepte"}});
    IPtr<TSourceBaseEssai> LSource = Source();
    TEtapesEssai LEtapes;
    LEtapes.Premiere = C.Premiere;
    LEtapes.Seconde = C.Seconde;
    const TypePiecesJointesCourrierAssistance LPieces = {IPtr<IPieceJointeCourrierAssistance>(Creer<TPieceEssai>())};
    // Without a source, null is passed while LSource still exists; its Demandes can then be
    // checked in the same way and must be empty.
    const bool LResultat = TCourrierAssistanceUtile::Lancer(Identite(), FSessions, FAttente,
                                                            C.AvecSource ? IPtr<IInfoBasePourEnvoiAssistance>(LSource.get()) : nullptr,
                                                            LPieces, C.Option, &LEtapes);
    EXPECT_EQ(LResultat, C.Resultat);
    EXPECT_EQ(LEtapes.Vues, C.Vues);
    EXPECT_EQ(LSource->Demandes, C.Demandes);
    // Checked first because an empty path does not exist either: if the wizard had never run, the
    // next expectation would pass for the wrong reason.
    ASSERT_FALSE(LEtapes.Temporaire.empty());
    EXPECT_FALSE(std::filesystem::exists(LEtapes.Temporaire));
    const std::vector<nlohmann::ordered_json> LCourriers = LService.Courriers();
    if (C.Recues.empty()) {
      EXPECT_EQ(LCourriers.size(), LArrivees);
      continue;
    }
    // The total goes up only for rows where something arrives. The assertion is fatal because
    // back() needs a non-empty list.
    ASSERT_EQ(LCourriers.size(), ++LArrivees);
    EXPECT_EQ(NomsRecus(LCourriers.back()), C.Recues);
    if (C.AvecSource) {
      EXPECT_EQ(LCourriers.back()["ClientId"], "00016335");
    }
  }
}

TEST_F(CourrierAssistanceUtile, SansAssistantRienNePart)
{
  // No steps are passed and the factory is empty, so no wizard can be had. The run throws rather
  // than sending a request nobody has filled in.
  EXPECT_THROW(TCourrierAssistanceUtile::Lancer(Identite(), FSessions, FAttente, nullptr, {}, objSansBaseJointe), Exception);
}

TEST_F(CourrierAssistanceUtile, LaSourceRemplitLaDemande)
{
  // The test keeps its own handle on the source given to the request, and can so change the
  // version or unload the database later on.
  IPtr<TSourceBaseEssai> LSource = Source();
  auto C = CreerCourrierAssistance<TCourrierAssistanceUtile>(
    Identite(), FSessions, FAttente, IPtr<IInfoBasePourEnvoiAssistance>(LSource.get()), TypePiecesJointesCourrierAssistance{});
  EXPECT_EQ(C->StrategieMethodeEnvoi(), SME_ForcerEnvoiHttp);
  EXPECT_EQ(C->NumeroClient(), "00016335");
  EXPECT_TRUE(C->VersionHebergee());
  EXPECT_EQ(C->ExtensionBase(), ".vnb");
  EXPECT_EQ(C->EmplacementBaseParDefaut(), "/srv/bases");
  EXPECT_EQ(C->FiltreRecherche(), "Bases|*.vnb");
  EXPECT_EQ(C->NomBase(), FBase);
  EXPECT_EQ(C->NomEtablissement(), "Lycée Hugo");
  EXPECT_EQ(C->RneEtablissement(), "0750001A");
  EXPECT_EQ(C->VersionBase(), (TypeVersion{2023, 2, 0, 1}));
  EXPECT_TRUE(C->AvecVersionBase());
  // A loaded database is described in the request but not attached: attaching waits for the
  // sender.
  EXPECT_FALSE(C->AvecBase());
  ASSERT_TRUE(C->Progression());
  // Remembered for the next request.
  EXPECT_EQ(LireRetenue(*C, "NumeroClient"), "00016335");
  EXPECT_EQ(LireRetenue(*C, "NomEtablissement"), "Lycée Hugo");

  // The same version as the program's is not shown; a database not loaded leaves the details.
  LSource->Version = C->VersionLogiciel();
  // A change in the source reaches the request only through this call. Here the source now gives
  // 2024.1.0.7, the program's own version, and the version is no longer shown.
  C->ActualiserVersionBase();
  EXPECT_FALSE(C->AvecVersionBase());
  LSource->Chargee = false;
  C->ActualiserVersionBase();
  // With no database loaded the version goes back to its default value, instead of keeping the
  // last one read.
  EXPECT_EQ(C->VersionBase(), TypeVersion{});
  EXPECT_FALSE(C->AvecVersionBase());
}

TEST_F(CourrierAssistanceUtile, LeZipDeLaBase)
{
  IPtr<TSourceBaseEssai> LSource = Source();
  auto C = CreerCourrierAssistance<TCourrierAssistanceUtile>(
    Identite(), FSessions, FAttente, IPtr<IInfoBasePourEnvoiAssistance>(LSource.get()), TypePiecesJointesCourrierAssistance{});
  // A blank becomes "_", the extension ".zip"; an older file of that name is replaced.
  const std::string LZip = C->RepertoireTempAssistance() + "/Ma_Base.zip";
  // Longer than the new content "PK copie", so that a file overwritten without being truncated
  // would keep a tail and fail the comparison below.
  std::ofstream(LZip) << "ancien contenu plus long";
  // False takes the road through the database file, true the one through memory; the second
  // argument is the number of days handed to the source.
  C->JoindreBase(false, 5);
  EXPECT_EQ(C->NomFichierZip(), LZip);
  EXPECT_EQ(TServiceAssistanceDemoLance::Lire(LZip), "PK copie");
  EXPECT_EQ(LSource->Demandes, "fichier:5:Ma Base.vnb;");

  // A source that cannot produce the copy: the request goes without it.
  C->SetNomFichierZip("");
  LSource->Produit = false;
  // The zip name was emptied beforehand, so finding it still empty shows that a refused copy sets
  // no name.
  C->JoindreBase(true, 2);
  EXPECT_EQ(C->NomFichierZip(), "");
  // A database file that no longer exists is not asked for.
  C->SetNomBase(FDossier + "/Absente.vnb");
  // Still holds the entries of the two previous calls, which would hide whether this one asked for
  // anything.
  LSource->Demandes.clear();
  C->JoindreBase(false, 2);
  EXPECT_EQ(LSource->Demandes, "");

  // No source: nothing, not even from memory.
  auto D =
    CreerCourrierAssistance<TCourrierAssistanceUtile>(Identite(), FSessions, FAttente, nullptr, TypePiecesJointesCourrierAssistance{});
  D->JoindreBase(true, 2);
  EXPECT_EQ(D->NomFichierZip(), "");

  // A temporary folder that cannot be written: the failure reaches the caller.
  LSource->Produit = true;
  // The source produces again and the database exists again, which leaves the missing folder as
  // the one reason for the failure.
  C->SetNomBase(FBase);
  std::filesystem::remove_all(C->RepertoireTempAssistance());
  EXPECT_THROW(C->JoindreBase(false, 2), Exception);
}

TEST_F(CourrierAssistanceUtile, LeBoutonDuJournalEnvoieLeJournal)
{
  TServiceAssistanceDemoLance LService;
  ASSERT_NO_FATAL_FAILURE(Servir(LService));
  // Gives the launcher its wizard, a fresh one for each run with the default answers. TearDown
  // empties the factory again.
  FabriqueEtapesCourrierAssistance() = [] { return std::make_unique<TEtapesEssai>(); };
  class TJournal : public TObjetInterfacable, public ISourceJournalEvenements
  {
    VN_CLASSE(TJournal, TObjetInterfacable, ISourceJournalEvenements)
  public:
    TDocumentXml GetDocumentJournal(const std::vector<std::string>&, int32_t) override
    {
      return TXMLUtils::NouveauDocumentAvecRacine("EVENTS");
    }
    TDocumentXml GetDocumentExtraction(const TypeDescripteurArticle&) override { return {}; }
  };
  IPtr<ILanceurCourrierAssistance> LLanceur(Creer<TLanceurCourrierAssistance>());
  LLanceur->LancerAvecJournal(Identite(), FSessions, FAttente, IPtr<ISourceJournalEvenements>(Creer<TJournal>()));
  ASSERT_EQ(LService.Courriers().size(), 1u);
  // The journal is the only attachment: although these steps would consent to a database, none is
  // sent by this road.
  EXPECT_EQ(NomsRecus(LService.Courriers()[0]), (std::vector<std::string>{"JournalEvenements.xml"}));
}
