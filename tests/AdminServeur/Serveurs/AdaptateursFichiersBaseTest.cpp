/*
 * Tests the console's adapters for a server's base file, its backups and archives, and the
 * commands that stop or change the served base. The fixture builds a connected server whose
 * FServices map hands out recording services, and installs a file chooser and a trace displayer as
 * global extensions. A test prepares replies and state, calls an adapter, then compares the
 * recorded calls, the chooser's requests and the message boxes. FBase caches what its last
 * Actualiser read, so changing the service's FInfos has no effect on the adapters until FBase is
 * refreshed.
 */
#include <gtest/gtest.h>

#include <deque>
#include <functional>

#include "AdminServeur/Serveurs/AdaptateursProduitServeur.h"
#include "AdminServeur/Serveurs/GestionASArchivageEtSauvegarde.h"
#include "AdminServeur/Serveurs/GestionASExploitationArchive.h"
#include "AdminServeur/Serveurs/GestionASFichierBase.h"
#include "CommunProduits/Communication/Interlocuteur.h"
#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"
#include "CommunProduits/Parametres/OptionsLibrairies.h"
#include "CommunProduits/Serialisation/AfficheurTrace.h"
#include "CommunProduits/Serialisation/ExceptionGestionFichierADistance.h"
#include "CommunProduits/Serialisation/ServiceInvocable.h"
#include "MessagesConsoleEnregistres.h"
#include "Plateforme/Fenetres/Messages.h"
#include "Plateforme/Vcl/Controls.h"
#include "ServeurEssai.h"

namespace
{
// The server's answers in turn: a refusal to raise, or nothing for success.
using TReponses = std::deque<std::function<void()>>;
// Uses up one reply per call. An exhausted queue and an empty function both mean success, but the
// empty function takes a place: {Demande, Demande, nullptr} refuses twice and then accepts.
void Repondre(TReponses& AReponses)
{
  if (AReponses.empty())
    return;
  std::function<void()> L = AReponses.front();
  // Removed before it runs, because the reply may throw; left at the front, it would be given
  // again at the next call. The copy in L keeps the function alive after the removal.
  AReponses.pop_front();
  if (L)
    L();
}

class TFichierBaseEssai : public TObjetInterfacable, public IServiceASFichierBase
{
  VN_CLASSE(TFichierBaseEssai, TObjetInterfacable, IServiceASFichierBase)
public:
  void GetInfos(TypeInfosBaseChargee& AInfos, TypeInfosDernieresBasesOuvertesAS& ADernieres) override
  {
    // Lets a test check that an adapter really read the server again, and how many times.
    ++FLectures;
    AInfos = FInfos;
    ADernieres = FDernieres;
  }
  void ChargerBase(const std::string& ANom, const std::string& ANomSous, bool AForcee, bool AExemple, std::string& ATraces) override
  {
    // The words "forcee" and "exemple" appear only when their flag is true, so a plain load
    // without another name gives "charger /d/b.bvn sous ''".
    FAppels.push_back("charger " + ANom + " sous '" + ANomSous + "'" + (AForcee ? " forcee" : "") + (AExemple ? " exemple" : ""));
    // Comes after the recording, so a refused load still shows in FAppels, and before the traces,
    // which a refused load therefore does not fill.
    Repondre(FReponses);
    ATraces = FTraces;
  }
  void FermerBase() override { FAppels.push_back("fermer"); }
  void EnregistrerBase() override { FAppels.push_back("enregistrer"); }
  void EnregistrerBaseSous(const std::string& ANom) override { FAppels.push_back("enregistrer sous " + ANom); }
  // Three distinct bytes, so that the test of the copy can check both the length written and the
  // last byte.
  std::vector<uint8_t> CreerCopieDeLaBase() override { return {1, 2, 3}; }
  void SetMaxDernieresBasesOuvertesVisibles(int32_t AMax) override { FAppels.push_back("max " + std::to_string(AMax)); }
  void DechiffrerArchiveBase(const std::string& A, const std::string& B) override { FAppels.push_back("dechiffrer " + A + " " + B); }

  TypeInfosBaseChargee FInfos;
  TypeInfosDernieresBasesOuvertesAS FDernieres;
  std::string FTraces;
  TReponses FReponses;
  std::vector<std::string> FAppels;
  int FLectures = 0;
};

class TFichierBaseHalvecEssai : public TObjetInterfacable, public IServiceASFichierBaseHalvec
{
  VN_CLASSE(TFichierBaseHalvecEssai, TObjetInterfacable, IServiceASFichierBaseHalvec)
public:
  void CreerBaseVide(const TypeParametresGrilleNouvelleBase&, const std::string& ANom) override { FAppels.push_back("creer " + ANom); }
  std::vector<uint8_t> FabriquerArchiveBase(const TypeFichiersAnnexesArchives& AAnnexes, int32_t AJours) override
  {
    // The annexes and the call are noted before the reply is played, so a refused archive leaves
    // its entry in both lists as well.
    FAnnexes.push_back(AAnnexes);
    FAppels.push_back("archive " + std::to_string(AJours));
    Repondre(FReponses);
    // A single recognisable byte, by which a test sees that the archive's content reached its own
    // buffer.
    return {9};
  }
  bool DecompacterArchiveBase(const std::string& A, const std::string& B, const std::string& E) override
  {
    FAppels.push_back("decompacter " + A + " " + B + " " + E);
    return true;
  }
  std::string GetNomEtablissement() override { return "Lycée"; }
  std::string GetRneEtablissement() override { return "0750001A"; }
  void GetInfosAProposBase(std::string&, TypeVersion&, TypeProduitVarneth&, std::string&, std::string&, TDateTime&, TEventsBase&, bool&,
                           TypeInfoParametresGrille&) override
  {}
  void ModifierCommentaireBase(const std::string&) override {}
  TypeTableauDonneesQuantitativesBaseHlv GetDonneesQuantitativesBaseHlv() override { return {}; }
  // Unlike FabriquerArchiveBase, takes no reply from FReponses: a local archive cannot be made to
  // fail here. Its annexes go into the same FAnnexes list.
  void FabriquerArchiveBaseLocale(const std::string& ANom, const TypeFichiersAnnexesArchives& AAnnexes) override
  {
    FAnnexes.push_back(AAnnexes);
    FAppels.push_back("archive locale " + ANom);
  }
  std::vector<TypeFichiersAnnexesArchives> FAnnexes;
  std::vector<std::string> FAppels;
  TReponses FReponses;
};

class TFournisseurEssai : public TObjetInterfacable, public IFournisseurInfosFichier
{
  VN_CLASSE(TFournisseurEssai, TObjetInterfacable, IFournisseurInfosFichier)
public:
  std::string GetExtension() override { return ".bvn"; }
  TypeDefinitionsFiltre GetDefinitionsFiltre(bool) override { return TypeDefinitionsFiltre({{"Bases Brevane", ".bvn"}}, false); }
  // Differs from the local set below, so that a test can tell which of the two the adapter asked
  // for.
  TypeFichiersAnnexesArchives GetFichiersAnnexesArchives() override { return {FAA_Photos}; }
  TypeFichiersAnnexesArchives GetFichiersAnnexesArchivesLocales() override { return {FAA_QCM}; }
};

// One request of a chooser as it was made, and the names it answers in turn (empty: cancelled).
struct TChoixDemande
{
  bool Local = false;
  bool Enregistrement = false;
  std::string Nom, Titre, Repertoire, Extension;
  TypeDefinitionsFiltre Filtres;
  TOpenOptions Options;
};

class TFabriqueChoixEssai : public TObjetInterfacable, public IFabriqueChoixSystemeFichiers
{
  VN_CLASSE(TFabriqueChoixEssai, TObjetInterfacable, IFabriqueChoixSystemeFichiers)
public:
  // One chooser as the adapter receives it. It keeps what it was created with and passes both
  // kinds of choice to its private Repondre, which writes to the factory's lists; the requests
  // thus outlive the chooser and stay in order across several of them.
  class TChoix : public TObjetInterfacable, public IGUIChoixFichier
  {
    VN_CLASSE(TChoix, TObjetInterfacable, IGUIChoixFichier)
  public:
    TChoix(TFabriqueChoixEssai* AFabrique, bool ALocal, TOpenOptions AOptions) : FFabrique(AFabrique), FLocal(ALocal), FOptions(AOptions) {}
    bool ChoisirFichier(std::string& ANom, bool, const std::string& ATitre, const std::string&, const std::string& ARep,
                        const std::string& AExt, const TypeDefinitionsFiltre& AFiltres, bool) override
    {
      // Within this class the name means the private member below, which hides the free function
      // that plays the server's replies.
      return Repondre(false, ANom, ATitre, ARep, AExt, AFiltres);
    }
    bool ChoisirFichierPourEnregistrer(std::string& ANom, bool, const std::string& ATitre, const std::string&, const std::string& ARep,
                                       const std::string& AExt, const TypeDefinitionsFiltre& AFiltres) override
    {
      return Repondre(true, ANom, ATitre, ARep, AExt, AFiltres);
    }
    bool TesterAcces(const std::string&, bool) override { return false; }
    bool LireContenu(const std::string&, std::vector<uint8_t>&) override { return false; }
    bool EcrireContenu(const std::string&, const std::vector<uint8_t>&) override { return false; }

  private:
    bool Repondre(bool AEnregistrement, std::string& ANom, const std::string& ATitre, const std::string& ARep, const std::string& AExt,
                  const TypeDefinitionsFiltre& AFiltres)
    {
      // Noted before ANom is replaced, so Nom in the request is the name proposed to the user and
      // not the one chosen.
      FFabrique->FDemandes.push_back({FLocal, AEnregistrement, ANom, ATitre, ARep, AExt, AFiltres, FOptions});
      // With no answer left the choice is cancelled and ANom keeps the proposed name. An empty
      // string in the queue cancels too, but it also clears ANom.
      if (FFabrique->FReponses.empty())
        return false;
      ANom = FFabrique->FReponses.front();
      FFabrique->FReponses.pop_front();
      return !ANom.empty();
    }
    // Not counted as a reference: the factory must outlive its choosers. The fixture holds it in
    // FChoix until the test is over.
    TFabriqueChoixEssai* FFabrique;
    bool FLocal;
    TOpenOptions FOptions;
  };

  IPtr<IGUIChoixFichier> CreerChoixFichier(bool ALocal, const IPtr<IInterface>&, const IPtr<IAttente>&, TOpenOptions AOptions) override
  {
    return IPtr<IGUIChoixFichier>(Creer<TChoix>(this, ALocal, AOptions));
  }
  IPtr<IGUIChoixRepertoire> CreerChoixRepertoire(bool, const IPtr<IInterface>&, const IPtr<IAttente>&, TOpenOptions) override
  {
    // Choosing a directory is not offered: a caller gets null here and no request is recorded.
    return nullptr;
  }
  std::vector<TChoixDemande> FDemandes;
  std::deque<std::string> FReponses;
};

// A displayer that records what reaches its display step, with the mode and the previous text.
class TAfficheurTraceEssai : public TAfficheurTrace, public IFabriqueAfficheursTrace
{
  VN_CLASSE(TAfficheurTraceEssai, TAfficheurTrace, IFabriqueAfficheursTrace)
public:
  IPtr<IAfficheurTrace> CreerAfficheurTrace(const std::string&) override
  {
    // The factory hands itself out as the displayer, so the texts of successive displays gather in
    // the same FTraces, whatever name was asked for.
    return IPtr<IAfficheurTrace>(static_cast<IAfficheurTrace*>(this));
  }
  std::vector<std::string> FTraces;

protected:
  void Afficher(const std::string& ATitre, const std::string& ATexte, const std::string& APrecedent, uint8_t AMode) override
  {
    // With no previous text the brackets are empty, as in "ERREURS LECTURE BASE: table 3 illisible
    // [] 2", where the final 2 is the mode.
    FTraces.push_back(ATitre + ": " + ATexte + " [" + APrecedent + "] " + std::to_string(AMode));
  }
};

class TDialogueArchiveEssai : public TObjetInterfacable, public IChoixFichierParametresSauvegarde
{
  VN_CLASSE(TDialogueArchiveEssai, TObjetInterfacable, IChoixFichierParametresSauvegarde)
public:
  bool ChoisirFichierParametresSauvegarde(std::string& ANom, int32_t AAide, TypeFichiersAnnexesArchives& AAnnexes,
                                          const TypeDefinitionsFiltre& AFiltres, const std::string& AExt, const std::string& ATitre,
                                          TOpenOptions AOptions) override
  {
    // Must come before ANom is replaced below, otherwise the name proposed by the adapter would be
    // lost.
    FPropose = ANom;
    FAide = AAide;
    FFiltres = AFiltres;
    FExtension = AExt;
    FTitre = ATitre;
    FOptions = AOptions;
    // Adds to the set received instead of replacing it, so whatever the caller had already put
    // there stays visible in the result.
    AAnnexes.Inclure(FAA_Photos);
    // Built from the extension received: ".zip" gives "/d/a.zip" and ".archs" gives "/d/a.archs",
    // which shows that the adapter passed the right one.
    ANom = "/d/a" + AExt;
    // With FAccepter false the name and the annexes have been changed all the same, as the caller
    // must judge by the answer alone.
    return FAccepter;
  }
  std::string FPropose, FExtension, FTitre;
  int32_t FAide = -1;
  TypeDefinitionsFiltre FFiltres;
  TOpenOptions FOptions;
  bool FAccepter = true;
};

// Registers an extension for its lifetime.
template <class I>
class TExtensionEssai
{
public:
  // The dictionary is global, so the entry is seen by all code of the process until the destructor
  // runs.
  explicit TExtensionEssai(I* AService) { TSingletonDictionnaireExtensions::AjouterExtensions({I::IID}, IPtr<IInterface>(AService)); }
  // Removes by identifier and not by object: whatever is registered under this interface at that
  // moment goes. Two of these for the same interface must not live at the same time.
  ~TExtensionEssai() { TSingletonDictionnaireExtensions::SupprimerExtension(I::IID); }
};

class TServeurProduitEssai : public TServeurEssai
{
  VN_CLASSE(TServeurProduitEssai, TServeurEssai)
public:
  using TServeurEssai::TServeurEssai;
  // Gives the fixture access to the inherited setter, so that it can decide the product that the
  // adapters see.
  void DefinirApplication(const IPtr<IInformationApplication>& A) { SetInformationApplication(A); }
  IPtr<IInterface> GetInterlocuteurDeRole(uint32_t ARole) override
  {
    auto it = FInterlocuteurs.find(ARole);
    // An unknown role gives null, which is how a test plays a server without that interlocutor.
    return it != FInterlocuteurs.end() ? it->second : nullptr;
  }
  std::map<uint32_t, IPtr<IInterface>> FInterlocuteurs;
};

IPtr<IInformationApplication> ApplicationProduit(TypeProduitVarneth AProduit)
{
  return IPtr<IInformationApplication>(
    Creer<TInformationApplication>("SERVEUR", AProduit, GAI_ServeurDonnees, TypeVersion{2024, 1}, win64, FRANCE, seAucune));
}

class AdaptateursFichiersBaseTest : public ::testing::Test
{
protected:
  // Builds the server before the adapter, since the adapter is created on it. The product must
  // also be known, as several adapters choose filters, annexes or extensions from it.
  void SetUp() override
  {
    FServeur = Creer<TServeurProduitEssai>(nullptr, IPtr<IGestionTraitementDiffere>(FTraitements.get()), ApplicationAdministrationEssai(),
                                           false, "Icone", "Icone64", GAI_ServeurDonnees, nullptr);
    FServeur->DefinirApplication(ApplicationProduit(PVN_BREVANE));
    FServeur->FConnecte = true;
    // Registered under the interface's own identifier, which is the key a test erases to play a
    // server that does not offer the service. The cast names the interface through which the
    // object is handed out.
    FServeur->FServices[IServiceASFichierBase::IID] = IPtr<IInterface>(static_cast<IServiceASFichierBase*>(FService.get()));
    FServeur->FServices[IServiceASFichierBaseHalvec::IID] = IPtr<IInterface>(static_cast<IServiceASFichierBaseHalvec*>(FHalvec.get()));
    // Creating the adapter also attaches it to the server: Get_ finds it in the first test without
    // any other registration.
    FBase = Creer<TGestionASFichierBase>(FServeur.get(), IPtr<IFournisseurInfosFichier>(Creer<TFournisseurEssai>()));
  }
  void TearDown() override
  {
    // The key state and the trace option belong to the process and not to the fixture; left set,
    // they would change the loads of the following tests.
    NoterEtatTouche(VK_SHIFT, false);
    GOptionsLibrairies.netbase.affichageTrace = false;
    // Cleared before the server is released, since that release can destroy the adapter it points
    // to.
    FBase = nullptr;
    FServeur = nullptr;
    FTraitements->Vider();
  }

  TMessagesConsoleInstalles FMessages;
  IPtr<TTraitementsDifferesEssai> FTraitements{Creer<TTraitementsDifferesEssai>()};
  IPtr<TFichierBaseEssai> FService{Creer<TFichierBaseEssai>()};
  IPtr<TFichierBaseHalvecEssai> FHalvec{Creer<TFichierBaseHalvecEssai>()};
  IPtr<TFabriqueChoixEssai> FChoix{Creer<TFabriqueChoixEssai>()};
  // Declared after FChoix because members are built in order and destroyed in reverse: the factory
  // exists when it is registered, and leaves the dictionary before the fixture drops its own
  // reference.
  TExtensionEssai<IFabriqueChoixSystemeFichiers> FChoixInstalle{FChoix.get()};
  IPtr<TAfficheurTraceEssai> FTrace{Creer<TAfficheurTraceEssai>()};
  TExtensionEssai<IFabriqueAfficheursTrace> FTraceInstallee{FTrace.get()};
  IPtr<TServeurProduitEssai> FServeur;
  TGestionASFichierBase* FBase = nullptr;  // owned by the server
};
}  // namespace

TEST_F(AdaptateursFichiersBaseTest, LActualisationLitLeServeurEtUneDeconnexionDeCeServeurSeulEffaceLaBase)
{
  // The server finds its adapter by type, and it is the very object that the fixture created.
  EXPECT_EQ(FServeur->Get_<TGestionASFichierBase>(), FBase);
  FService->FInfos = {true, "/d/Lycee.bvn", false, TypeVersion{2024, 2}};
  // Ten names remembered at most, five shown, and two present: the limits are kept apart from the
  // real count, which NombreDernieresBases gives.
  FService->FDernieres = {10, 5, {"/d/Lycee.bvn", "/d/Autre.bvn"}};
  FBase->Actualiser();
  EXPECT_TRUE(FBase->BaseChargee());
  EXPECT_EQ(FBase->GetMaxBasesOuvertesMemorisees(), 10);
  EXPECT_EQ(FBase->GetMaxBasesOuvertesVisibles(), 5);
  ASSERT_EQ(FBase->NombreDernieresBases(), 2);
  EXPECT_EQ(FBase->DerniereBase(1), "/d/Autre.bvn");
  EXPECT_EQ(FBase->GetCheminBase(0), "/d/Lycee.bvn");
  // With two names the valid indexes are 0 and 1. Index 2 is the first one past the end, 50 is far
  // beyond and -1 is before the start; each gives an empty name instead of a read outside the
  // list.
  for (int32_t LHorsListe : {2, 50, -1})
    EXPECT_EQ(FBase->DerniereBase(LHorsListe), "") << LHorsListe;

  // Another server's disconnection changes nothing; this one's, seen as connected, neither.
  IPtr<TServeurEssai> LAutre = Creer<TServeurEssai>(nullptr, IPtr<IGestionTraitementDiffere>(FTraitements.get()),
                                                    ApplicationAdministrationEssai(), false, "I", "I", GAI_ServeurDonnees, nullptr);
  FBase->SurChangementEtat(IPtr<IGestionServeurAdministre>(static_cast<IGestionServeurAdministre*>(LAutre.get())));
  // The server is still connected at this point, so the notice alone does not clear the loaded
  // base.
  FBase->SurSignalement(IPtr<IGestionServeurAdministre>(static_cast<IGestionServeurAdministre*>(FServeur.get())));
  EXPECT_TRUE(FBase->BaseChargee());
  // Must change before the notification: the adapter looks at the server's state when it is told
  // of a change, as the unchanged result just above shows.
  FServeur->FConnecte = false;
  FBase->SurChangementEtat(IPtr<IGestionServeurAdministre>(static_cast<IGestionServeurAdministre*>(FServeur.get())));
  EXPECT_FALSE(FBase->BaseChargee());
  EXPECT_EQ(FBase->GetInfosBaseChargee().NomFichier, "");

  // Without the service, no base is loaded.
  FBase->Actualiser();
  // The service still answers here although FConnecte is false, so a new reading fills the
  // information that the disconnection had cleared.
  EXPECT_TRUE(FBase->BaseChargee());
  // Takes the service away while the adapter still holds a loaded base, to show that Actualiser
  // drops the old information instead of keeping it.
  FServeur->FServices.erase(IServiceASFichierBase::IID);
  FBase->Actualiser();
  EXPECT_FALSE(FBase->BaseChargee());
}

TEST_F(AdaptateursFichiersBaseTest, LaToucheMajusculeForceLaConversion)
{
  // Pressed, then released, with the same adapter: the key is looked at on each opening and its
  // earlier state is not remembered.
  for (bool LMaj : {true, false}) {
    FService->FAppels.clear();
    NoterEtatTouche(VK_SHIFT, LMaj);
    EXPECT_TRUE(FBase->OuvrirFichierBase("/d/b.bvn", false));
    // Asserted before the index below is used, since reading an absent element would end the test
    // program instead of failing the test.
    ASSERT_EQ(FService->FAppels.size(), 1u);
    EXPECT_EQ(FService->FAppels[0], std::string("charger /d/b.bvn sous ''") + (LMaj ? " forcee" : ""));
  }
}

TEST_F(AdaptateursFichiersBaseTest, DesTracesDonnentFauxLActualisationALieuEtLaFenetreDeTraceLesRecoitSiLOptionLeDit)
{
  // The load itself does not throw: a text in the traces is enough to make OuvrirFichierBase
  // answer false.
  FService->FTraces = "table 3 illisible";
  for (bool LOption : {false, true}) {
    GOptionsLibrairies.netbase.affichageTrace = LOption;
    FTrace->FTraces.clear();
    const int LLectures = FService->FLectures;
    // Taken anew on each turn, because the entries of the first turn stay in the list; only the
    // difference is checked.
    const size_t LForcees = FTraitements->FBouclePrincipale.size();
    EXPECT_FALSE(FBase->OuvrirFichierBase("/d/b.bvn", false));
    // The information is read once in spite of the false answer, since the base may well be loaded
    // with errors.
    EXPECT_EQ(FService->FLectures, LLectures + 1);
    EXPECT_EQ(FTraitements->FBouclePrincipale.size(), LForcees + 1);
    // A second reading with the same errors shows them again, modally and with nothing to compare.
    EXPECT_FALSE(FBase->OuvrirFichierBase("/d/b.bvn", false));
    const std::string LAttendu = "ERREURS LECTURE BASE: table 3 illisible [] 2";
    // Two openings give two identical lines when the option is on and none when it is off. The
    // empty brackets in the second line show that it is not compared with the first.
    const std::vector<std::string> LAttendus = LOption ? std::vector<std::string>(2, LAttendu) : std::vector<std::string>();
    EXPECT_EQ(FTrace->FTraces, LAttendus);
  }
  // Traces do not go through a message box, even when the option hides the trace window.
  EXPECT_TRUE(FMessages.Boites().empty());
}

TEST_F(AdaptateursFichiersBaseTest, LaBoucleEnregistrerSousTourneUneFoisParDemandeDuServeur)
{
  // Plays a server that cannot load the base where it is and asks for another name. The second
  // text becomes the title of the chooser.
  auto Demande = [] { throw EExceptionGFADDemandeEnregistrerSous("ailleurs", "Base en lecture seule"); };
  // The first load is refused and the chooser gives c1, the second is refused and it gives c2, the
  // third succeeds: three loads for two choices.
  FService->FReponses = {Demande, Demande, nullptr};
  FChoix->FReponses = {"/d/c1.bvn", "/d/c2.bvn"};
  EXPECT_TRUE(FBase->OuvrirFichierBase("/d/b.bvn", true));
  // The source stays /d/b.bvn on every turn; only the name to save under changes, starting empty.
  // The example flag is carried through all the attempts.
  EXPECT_EQ(FService->FAppels,
            (std::vector<std::string>{"charger /d/b.bvn sous '' exemple", "charger /d/b.bvn sous '/d/c1.bvn' exemple",
                                      "charger /d/b.bvn sous '/d/c2.bvn' exemple"}));
  ASSERT_EQ(FChoix->FDemandes.size(), 2u);
  EXPECT_TRUE(FChoix->FDemandes[0].Enregistrement);
  EXPECT_EQ(FChoix->FDemandes[0].Titre, "Base en lecture seule");
  // The first proposal is the name of the base being opened, as no other name is known yet.
  EXPECT_EQ(FChoix->FDemandes[0].Nom, "/d/b.bvn");

  // Cancelled: the load ends false, without a message.
  FService->FAppels.clear();
  FService->FReponses = {Demande};
  // Both names in the chooser's queue were used up above, so this request is cancelled and the
  // loop stops after its single load.
  EXPECT_FALSE(FBase->OuvrirFichierBase("/d/b.bvn", false));
  EXPECT_EQ(FService->FAppels.size(), 1u);
  EXPECT_TRUE(FMessages.Boites().empty());

  // Another refusal is shown with its title, or "Ouverture impossible".
  FService->FReponses = {[] { throw EExceptionGestionFichierADistance("verrou", ""); }, [] { throw Exception("rompu"); }};
  // The first refusal carries an empty title and the second is a plain Exception without any; both
  // end up under the default title.
  EXPECT_FALSE(FBase->OuvrirFichierBase("/d/b.bvn", false));
  EXPECT_FALSE(FBase->OuvrirFichierBase("/d/b.bvn", false));
  ASSERT_EQ(FMessages.Boites().size(), 2u);
  EXPECT_EQ(FMessages.Boites()[0].Titre, "Ouverture impossible");
  EXPECT_EQ(FMessages.Boites()[1].Texte, "rompu");
  EXPECT_EQ(FMessages.Boites()[1].Titre, "Ouverture impossible");
}

TEST_F(AdaptateursFichiersBaseTest, UnCheminReseauDemandeConfirmation)
{
  // In the source each backslash is doubled, so this path begins with two of them. Two leading
  // slashes count as a network path as well, while one slash or a drive letter does not.
  EXPECT_TRUE(EstCheminReseau("\\\\serveur\\partage\\b.bvn"));
  EXPECT_TRUE(EstCheminReseau("//serveur/b.bvn"));
  EXPECT_FALSE(EstCheminReseau("/d/b.bvn"));
  EXPECT_FALSE(EstCheminReseau("C:\\b.bvn"));

  // The refusal comes first: if it had closed or loaded anything, the call would appear in the
  // list compared on that turn.
  for (int32_t LReponse : {mrNo, mrYes}) {
    FService->FAppels.clear();
    // Set again on each turn, since the chooser takes its answer from the queue.
    FChoix->FReponses = {"\\\\serveur\\b.bvn"};
    FMessages->FReponse = LReponse;
    FBase->OuvrirBase();
    ASSERT_FALSE(FMessages.Boites().empty());
    EXPECT_EQ(FMessages.Boites().back().Genre, "question");
    EXPECT_NE(FMessages.Boites().back().Texte.find("lecteur réseau"), std::string::npos);
    // The current base is closed only once the user has confirmed, and then before the load. With
    // mrNo neither call is made, so the base in use stays open.
    const std::vector<std::string> LAttendus = {"fermer", "charger \\\\serveur\\b.bvn sous ''"};
    EXPECT_EQ(FService->FAppels, LReponse == mrYes ? LAttendus : std::vector<std::string>());
  }
}

TEST_F(AdaptateursFichiersBaseTest, FiltresEtExtensionsParDefautDesChoix)
{
  // The loaded base gives the choosers their starting point: "/d/Lycee.bvn" yields the directory
  // "/d/".
  FService->FInfos = {true, "/d/Lycee.bvn", false, TypeVersion{}};
  FBase->Actualiser();
  // With nothing in the queue each of these four commands stops after one request. With the
  // save-as choice further down, that makes the five requests counted.
  FBase->OuvrirBase();  // cancelled
  FBase->RecupererArchive({}, true);  // cancelled
  FBase->RecupererArchive({}, false);  // cancelled
  FBase->DechiffrerSeulement();  // cancelled
  // Cancels by the other route: the request receives an empty name instead of finding the queue
  // exhausted.
  FChoix->FReponses = {""};
  std::string LNom;
  EXPECT_FALSE(FBase->ChoisirFichierEnregistrerSous(true, "/d/Lycee.bvn", {}, LNom));
  ASSERT_EQ(FChoix->FDemandes.size(), 5u);
  const TChoixDemande& LOuvrir = FChoix->FDemandes[0];
  // Written without the dot here but with it in the save-as request at the end; both forms are
  // what the choosers are given.
  EXPECT_EQ(LOuvrir.Extension, "bvn");
  EXPECT_EQ(LOuvrir.Repertoire, "/d/");
  EXPECT_EQ(LOuvrir.Nom, "/d/Lycee.bvn");
  EXPECT_EQ(LOuvrir.Filtres.ConstruireChaineFiltre(), "Bases Brevane (*.bvn)|*.bvn");
  EXPECT_EQ(LOuvrir.Options, COptionsChoixOuverture);
  // The base to open is not looked for on the console's machine, unlike the save-as choice, which
  // was asked with true.
  EXPECT_FALSE(LOuvrir.Local);
  EXPECT_EQ(FChoix->FDemandes[1].Extension, ".zip");
  EXPECT_EQ(FChoix->FDemandes[1].Titre, "Choix d'une archive à récupérer");
  EXPECT_EQ(FChoix->FDemandes[1].Filtres.ConstruireChaineFiltre(), "Fichiers archives (*.zip)|*.zip");
  // The flag passed to RecupererArchive selects the family of files: true asked for ".zip" in the
  // request before, false asks for ".archs" here.
  EXPECT_EQ(FChoix->FDemandes[2].Extension, ".archs");
  EXPECT_TRUE(FChoix->FDemandes[2].Filtres.FAvecFiltreTous);
  EXPECT_EQ(FChoix->FDemandes[2].Filtres.Get(1).Titre, "Sauvegardes");
  EXPECT_EQ(FChoix->FDemandes[3].Extension, "bvn");
  EXPECT_EQ(FChoix->FDemandes[3].Titre, "Déchiffrer une sauvegarde ou une archive sécurisée");
  const TChoixDemande& LSous = FChoix->FDemandes[4];
  EXPECT_TRUE(LSous.Local);
  EXPECT_TRUE(LSous.Enregistrement);
  EXPECT_EQ(LSous.Titre, "Enregistrer sous");
  EXPECT_EQ(LSous.Extension, ".bvn");
  EXPECT_EQ(LSous.Filtres.ConstruireChaineFiltre(), "Bases (*.bvn)|*.bvn");
  EXPECT_EQ(LSous.Options, COptionsChoixEnregistrement);
  // The first command cancelled here would otherwise have begun with "fermer": the empty list
  // shows that a cancelled choice does not close the current base.
  EXPECT_TRUE(FService->FAppels.empty());
  EXPECT_TRUE(FHalvec->FAppels.empty());
}

TEST_F(AdaptateursFichiersBaseTest, LaBaseProposeePourUneArchiveEnRetireLeSuffixe)
{
  // A double suffix such as ".arch.zip" is removed whole and in any case. ".2024.sauvs" loses only
  // its last part, because ".2024" belongs to the name. The dot of the directory "v1.0" is not
  // taken for an extension.
  const struct
  {
    const char* Archive;
    const char* Base;
  } CCas[] = {
    {"/d/Lycee.arch.zip", "/d/Lycee_Archive.bvn"},  {"/d/Lycee.SAUV.ZIP", "/d/Lycee_Archive.bvn"},
    {"/d/Lycee.zip", "/d/Lycee_Archive.bvn"},       {"/d/Lycee.2024.sauvs", "/d/Lycee.2024_Archive.bvn"},
    {"/d/v1.0/Lycee", "/d/v1.0/Lycee_Archive.bvn"},
  };
  for (const auto& C : CCas)
    EXPECT_EQ(NomBaseProposeePourArchive(C.Archive, ".bvn"), C.Base) << C.Archive;

  // The recovery proposes it, then decompacts and opens the base under the chosen name.
  FChoix->FReponses = {"/d/Lycee.arch.zip", "/d/Nouvelle.bvn"};
  EXPECT_TRUE(FBase->RecupererArchive({}, true));
  // Request 0 chose the archive and request 1 the base to create. The proposal is only a
  // suggestion: the user's /d/Nouvelle.bvn is what the next two lines expect.
  EXPECT_EQ(FChoix->FDemandes[1].Nom, "/d/Lycee_Archive.bvn");
  EXPECT_EQ(FHalvec->FAppels, std::vector<std::string>{"decompacter /d/Lycee.arch.zip /d/Nouvelle.bvn .bvn"});
  // The current base is closed before the new one is loaded. Decompacting goes through the other
  // service, so its place relative to "fermer" is not visible here.
  EXPECT_EQ(FService->FAppels, (std::vector<std::string>{"fermer", "charger /d/Nouvelle.bvn sous ''"}));
}

TEST_F(AdaptateursFichiersBaseTest, SansChoixInstalleLaCommandeLeDitEtNAppellePasLeServeur)
{
  // Takes away what the fixture installed. The chooser is put back at the end so that the
  // fixture's own removal finds the entry it expects.
  TSingletonDictionnaireExtensions::SupprimerExtension(IFabriqueChoixSystemeFichiers::IID);
  FBase->OuvrirBase();
  ASSERT_EQ(FMessages.Boites().size(), 1u);
  EXPECT_EQ(FMessages.Boites()[0].Texte, "Aucun sélecteur de fichiers n'est installé.");
  // The lack of a chooser is noticed before anything is closed, so the loaded base is left alone.
  EXPECT_TRUE(FService->FAppels.empty());
  TSingletonDictionnaireExtensions::AjouterExtensions({IFabriqueChoixSystemeFichiers::IID},
                                                      IPtr<IInterface>(static_cast<IFabriqueChoixSystemeFichiers*>(FChoix.get())));
}

TEST_F(AdaptateursFichiersBaseTest, ArchiveLocaleEtCopieDeLaBase)
{
  IPtr<TDialogueArchiveEssai> LDialogue = Creer<TDialogueArchiveEssai>();
  // Declared after the dialog, so it is destroyed first and the entry leaves the dictionary while
  // the dialog still exists.
  TExtensionEssai<IChoixFichierParametresSauvegarde> LInstalle(LDialogue.get());
  FService->FInfos = {true, "/d/Lycee.bvn", false, TypeVersion{}};
  FBase->Actualiser();
  FBase->FabriquerArchiveLocale(true);
  // The base's extension moves into brackets before the archive's is added: "/d/Lycee.bvn" becomes
  // "/d/Lycee(bvn).zip".
  EXPECT_EQ(LDialogue->FPropose, "/d/Lycee(bvn).zip");
  // The archive goes under the name returned by the dialog, "/d/a.zip", and not under the proposed
  // one.
  EXPECT_EQ(FHalvec->FAppels, std::vector<std::string>{"archive locale /d/a.zip"});
  // The dialog's choice, the product's additions, then the provider's local files.
  ASSERT_EQ(FHalvec->FAnnexes.size(), 1u);
  EXPECT_EQ(FHalvec->FAnnexes[0],
            (TypeFichiersAnnexesArchives{FAA_Photos, FAA_SignatureEmail, FAA_FormatImpExp, FAA_ImagePageEtablissement, FAA_QCM}));

  // The copy is written on the console's machine, whole.
  const std::string LCible = ::testing::TempDir() + "copie-base.bvn";
  FChoix->FReponses = {LCible};
  FBase->CreerCopieDeLaBase();
  EXPECT_TRUE(FChoix->FDemandes.back().Local);
  std::FILE* LFichier = std::fopen(LCible.c_str(), "rb");
  ASSERT_NE(LFichier, nullptr);
  // Larger than the three bytes expected: reading exactly 3 then shows that the file holds nothing
  // more after them.
  uint8_t LOctets[8] = {};
  EXPECT_EQ(std::fread(LOctets, 1, sizeof LOctets, LFichier), 3u);
  // Closed before the removal, because some systems refuse to delete a file that is still open.
  std::fclose(LFichier);
  std::remove(LCible.c_str());
  EXPECT_EQ(LOctets[2], 3);
}

namespace
{
class TGrilleEssai : public TObjetInterfacable, public IParametrageGrilleNouvelleBase
{
  VN_CLASSE(TGrilleEssai, TObjetInterfacable, IParametrageGrilleNouvelleBase)
public:
  bool ParametrerGrilleNouvelleBase(TypeParametresGrilleNouvelleBase& AParametres) override
  {
    // Keeps the grid as it was proposed, whether or not the answer confirms it.
    FRecue = AParametres;
    return FConfirmer;
  }
  TypeParametresGrilleNouvelleBase FRecue;
  bool FConfirmer = true;
};
}  // namespace

TEST_F(AdaptateursFichiersBaseTest, CreerUneBaseDemandeLaGrilleDuPaysPuisLeNomDansLeDossierDeLaBase)
{
  IPtr<TGrilleEssai> LGrille = Creer<TGrilleEssai>();
  TExtensionEssai<IParametrageGrilleNouvelleBase> LInstallee(LGrille.get());
  FService->FInfos = {true, "/d/Lycee.bvn", false, TypeVersion{}};
  FBase->Actualiser();
  // The refusal is tried first, while the chooser has no request yet: an empty list then proves
  // that the name is not asked for once the grid is refused.
  LGrille->FConfirmer = false;
  FBase->CreerBase();
  EXPECT_TRUE(FChoix->FDemandes.empty());
  // The grid was filled before the dialog was called, so its values can be checked even after a
  // refusal.
  EXPECT_EQ(LGrille->FRecue.DureeSequence, 1.0 / 24);  // the country's defaults

  LGrille->FConfirmer = true;
  FChoix->FReponses = {"/d/Neuve.bvn"};
  FBase->CreerBase();
  ASSERT_EQ(FChoix->FDemandes.size(), 1u);
  // No name is proposed for a new base, but the directory is still taken from the one that is
  // loaded.
  EXPECT_EQ(FChoix->FDemandes[0].Nom, "");
  EXPECT_EQ(FChoix->FDemandes[0].Repertoire, "/d/");
  EXPECT_EQ(FChoix->FDemandes[0].Titre, "Créer une base");
  // The base is closed through one service and created through the other. No "charger" follows, so
  // the adapter does not ask for a separate load after the creation.
  EXPECT_EQ(FService->FAppels, std::vector<std::string>{"fermer"});
  EXPECT_EQ(FHalvec->FAppels, std::vector<std::string>{"creer /d/Neuve.bvn"});
}

// --- Backups and archives ---------------------------------------------------------------------

namespace
{
class TArchivageEssai : public TObjetInterfacable, public IServiceASArchivageEtSauvegarde
{
  VN_CLASSE(TArchivageEssai, TObjetInterfacable, IServiceASArchivageEtSauvegarde)
public:
  void GetInfos(TypeParametresArchivage& A, TypeParametresSauvegarde& S, bool& C) override
  {
    // Added directly and not through Appel: FEchec makes the commands and checks fail, but not the
    // reading of the settings.
    FAppels.push_back("infos");
    A = FArchivage;
    S = FSauvegarde;
    C = true;
  }
  // The comma runs Appel first, and the path is the result only if it does not throw. The three
  // methods below use the same form.
  std::string VerifierRepertoireArchivage() override { return Appel("verif archivage"), "/arch"; }
  std::string VerifierRepertoireSauvegarde() override { return Appel("verif sauvegarde"), "/sauv"; }
  bool RepertoireArchivageOK() override { return Appel("ok archivage"), true; }
  bool RepertoireSauvegardeOK() override { return Appel("ok sauvegarde"), true; }
  void Initialiser(bool) override { Appel("initialiser"); }
  void InitialiserArchivage(bool) override { Appel("initialiser archivage"); }
  void InitialiserSauvegarde() override { Appel("initialiser sauvegarde"); }
  void ModifierParametresArchivage(const TypeParametresArchivage&) override { Appel("modifier archivage"); }
  void ModifierParametresSauvegarde(const TypeParametresSauvegarde& S) override
  {
    Appel("modifier sauvegarde");
    // Stored after Appel, so a refused change leaves the old settings in place, and an accepted
    // one is seen by the next GetInfos.
    FSauvegarde = S;
  }
  void SauvegarderManuellement() override { Appel("sauvegarder"); }
  void ArchiverManuellement() override { Appel("archiver"); }
  void LancerArchivageSpecial() override { Appel("special"); }

  void Appel(const std::string& A)
  {
    // The call is noted before FEchec can throw, so an attempt that fails is still listed.
    FAppels.push_back(A);
    if (FEchec)
      FEchec();
  }
  TypeParametresArchivage FArchivage;
  TypeParametresSauvegarde FSauvegarde;
  std::vector<std::string> FAppels;
  std::function<void()> FEchec;
};
}  // namespace

TEST_F(AdaptateursFichiersBaseTest, IntervalleEntreDeuxSauvegardes)
{
  // The interval is 24 hours divided by the number of backups a day, in whole hours: 24 / 5 gives
  // 4. Zero and negative frequencies count as one backup a day, giving 24, and there is no
  // division by zero.
  const std::pair<int32_t, int32_t> CCas[] = {{24, 1}, {12, 2}, {6, 4}, {5, 4}, {4, 6}, {1, 24}, {0, 24}, {-3, 24}};
  for (auto [LFrequence, LHeures] : CCas)
    EXPECT_EQ(IntervalleSauvegardes(LFrequence), LHeures) << LFrequence;
}

TEST_F(AdaptateursFichiersBaseTest, SauvegardesLeCacheSuitLaBaseChargeeEtChaqueEchecSAfficheSansTitre)
{
  IPtr<TArchivageEssai> LService = Creer<TArchivageEssai>();
  FServeur->FServices[IServiceASArchivageEtSauvegarde::IID] =
    IPtr<IInterface>(static_cast<IServiceASArchivageEtSauvegarde*>(LService.get()));
  // As with the base adapter, creation is enough for the server to find it by its type.
  auto* LGestion = Creer<TGestionASArchivageEtSauvegarde>(FServeur.get());
  EXPECT_EQ(FServeur->Get_<TGestionASArchivageEtSauvegarde>(), LGestion);

  LService->FSauvegarde.FrequenceSauvegarde = 6;
  LGestion->Actualiser();  // no base loaded yet: nothing read
  EXPECT_TRUE(LService->FAppels.empty());
  EXPECT_FALSE(LGestion->BaseChargee());

  FService->FInfos = {true, "/d/b.bvn", false, TypeVersion{}};
  // This adapter relies on the state held by FBase, so FBase has to be refreshed before LGestion;
  // in the other order it would still see no base.
  FBase->Actualiser();
  LGestion->Actualiser();
  // Six backups a day: 24 / 6 gives 4 hours.
  EXPECT_EQ(LGestion->GetIntervalleSauvegardes(), 4);
  EXPECT_TRUE(LGestion->GetContexteSAVBaseClient());

  // Without a base the cache keeps its values.
  FService->FInfos = {};
  FBase->Actualiser();
  // A value that would show at once if it were read: the interval would become 24 and the
  // frequency 1. The checks below expect the old 6.
  LService->FSauvegarde.FrequenceSauvegarde = 1;
  LService->FAppels.clear();
  LGestion->Actualiser();
  EXPECT_TRUE(LService->FAppels.empty());
  EXPECT_EQ(LGestion->GetParametresSauvegarde().FrequenceSauvegarde, 6);

  // A change rereads, a manual backup does not.
  FService->FInfos = {true, "/d/b.bvn", false, TypeVersion{}};
  FBase->Actualiser();
  // The adapter reads the settings again after the change, so the new frequency 2 comes from the
  // service and gives 24 / 2 = 12 hours below.
  LGestion->ModifierParametresSauvegarde(TypeParametresSauvegarde{true, 2, "/s"});
  LGestion->SauvegarderManuellement();
  EXPECT_EQ(LService->FAppels, (std::vector<std::string>{"modifier sauvegarde", "infos", "sauvegarder"}));
  EXPECT_EQ(LGestion->GetIntervalleSauvegardes(), 12);
  EXPECT_EQ(LGestion->VerifierRepertoireArchivage(), "/arch");

  // From here on each call through Appel fails. The adapter turns the exception into a neutral
  // answer, an empty path or false, and shows the text.
  LService->FEchec = [] { throw Exception("refus"); };
  EXPECT_EQ(LGestion->VerifierRepertoireSauvegarde(), "");
  EXPECT_FALSE(LGestion->RepertoireArchivageOK());
  LGestion->InitialiserSauvegarde();
  // EAbort is a silent end: the answer is false as before, but no box is shown. Of the four
  // failing calls only the three with "refus" are counted.
  LService->FEchec = [] { throw EAbort("abandon"); };
  EXPECT_FALSE(LGestion->RepertoireSauvegardeOK());
  ASSERT_EQ(FMessages.Boites().size(), 3u);
  for (const TBoiteEnregistree& B : FMessages.Boites()) {
    EXPECT_EQ(B.Texte, "refus");
    EXPECT_EQ(B.Titre, "");
  }
}

// --- Archive exploitation ---------------------------------------------------------------------

namespace
{
// Kept outside the service because the service belongs to the interlocutor's list: the test
// changes these values directly while calls reach them through the proxies.
struct TEtatInfosServeurEssai
{
  int32_t Clients = 0;
  int32_t Relais = 0;
  bool Exclusif = false;
};

class TInfosServeurEssai : public TServiceInvocable, public IServiceInfosServeur
{
  VN_CLASSE(TInfosServeurEssai, TServiceInvocable, IServiceInfosServeur)
public:
  // Only the address of the state is kept, so that state must outlive the service.
  TInfosServeurEssai(TListeProxiesServicesInvocables* AListe, TEtatInfosServeurEssai* AEtat) : TServiceInvocable(AListe), FEtat(AEtat) {}
  void DeclarerProxies() override
  {
    // The proxy is built from the description of the interface, so the console's calls go through
    // the generic machinery and not straight to this object.
    AjouterProxy(Creer<TProxyGeneriqueServiceInvocable>(DecrireService<IServiceInfosServeur>(), 128, false, nullptr));
  }
  void GetInfosClientsConnectes(TypeFiltresAffSession, bool&, TAffUtilisateurConnecteDynArray&) override {}
  void DeconnecterClientConnecte(TGUID, TypeModeDeconnexionApplicatif) override {}
  void DemanderInfosClients(TypeSessionsClients) override {}
  void NombreClientsConnectes(int32_t& AClients, int32_t& ARelais) override
  {
    AClients = FEtat->Clients;
    ARelais = FEtat->Relais;
  }
  void GetModeExclusifServeur(bool& A) override { A = FEtat->Exclusif; }
  void SetNotifInfosClients(IPtr<INotifInfosClients>) override {}
  uint32_t GetIdentServeurDonnees() override { return 0; }

private:
  TEtatInfosServeurEssai* FEtat;
};

class TInfosFichiersEssai : public TObjetInterfacable, public IServiceInfosFichiersServeur
{
  VN_CLASSE(TInfosFichiersEssai, TObjetInterfacable, IServiceInfosFichiersServeur)
public:
  void ExisteRepertoireOuFichier(const TypesExisteAVerifier&, const std::string&, TypesExisteCptr&) override {}
  void SupprimerFichier(const std::string&) override {}
  bool DateHeureDerniereModifFichier(const std::string&, TDateTime&) override { return false; }
  bool TailleFichier(const std::string&, int64_t&) override { return false; }
  std::string NomExecutable() override { return {}; }
  std::string NomCompletBaseEnMemoire() override { return {}; }
  bool ChangerDeSnapshotEnService(const std::string&, bool, bool) override { return false; }
  void ChangerBaseServeurEnService(const std::string& A, const std::string& B, const TypesActionAFaireAvant&) override
  {
    // Noted before the refusal, so a test can check that the request reached the server even
    // though it was turned down.
    FAppels.push_back(A + " " + B);
    if (FRefus)
      throw Exception("base verrouillée");
  }
  void CreerEtChargerBaseVideServeurEnService(const std::string& A, const TypeParametresGrilleNouvelleBase&) override
  {
    FAppels.push_back("vide " + A);
  }
  std::string CarteIdentiteBaseEnMemoire() override { return {}; }
  TypeFichiersAnnexesArchives FichiersAnnexesArchivesPertinentsBaseEnMemoire(const TypeFichiersAnnexesArchives& A) override { return A; }
  void ArchiverManuellement() override {}
  std::vector<std::string> FAppels;
  bool FRefus = false;
};

IPtr<IInterface> I(const IPtr<TInterlocuteur>& A) { return IPtr<IInterface>(static_cast<IInterlocuteur*>(A.get())); }
}  // namespace

TEST_F(AdaptateursFichiersBaseTest, ExploitationLaConfirmationDArretSelonLesClientsEtLesRelais)
{
  // The server's annex interlocutor publishes the connected-stations service; the console
  // reaches it through its image.
  AttenteConsoleDeTest();
  // Declared ahead of the interlocutors and the service that points to it, so it is destroyed
  // after them.
  TEtatInfosServeurEssai LEtat;
  DeclarerServicesI_ServiceInfosServeur();
  IPtr<TInterlocuteur> LDistant = Creer<TInterlocuteur>(1024u, nullptr);
  Creer<TInfosServeurEssai>(LDistant->GetListeProxies(), &LEtat);
  // The image takes the identifier of the distant interlocutor at its creation, which is why the
  // distant one has to be built first.
  TGUID LOrigine = LDistant->GetIdentifiant();
  IPtr<TInterlocuteur> LImage = Creer<TInterlocuteur>(1024u, IPtr<IConnecteurInterlocuteur>(Creer<TConnecteurImageEssai>()), nullptr, false,
                                                      nullptr, nullptr, true, &LOrigine);
  // Joins the two ends inside the test program, so that no network connection is needed. The
  // proxies are initialised only after this.
  RelierInterlocuteurs(LImage.get(), LDistant.get());
  LImage->InitialiserProxies(nullptr);

  auto* LGestion = Creer<TGestionASExploitationArchive>(FServeur.get());
  EXPECT_EQ(FServeur->Get_<TGestionASExploitationArchive>(), LGestion);
  // No annex interlocutor: false, silently.
  EXPECT_FALSE(LGestion->ConfirmerArretServeur("Restaurer"));
  EXPECT_FALSE(LGestion->ServeurEnModeExclusif());
  // Role 2 is the one under which the adapter looks for the annex interlocutor: the same questions
  // answered false before this entry existed.
  FServeur->FInterlocuteurs[2] = I(LImage);

  // Clients and relays are both zero here, so nobody would be disturbed: the answer is true and no
  // question is asked.
  EXPECT_TRUE(LGestion->ConfirmerArretServeur("Restaurer"));
  EXPECT_TRUE(FMessages.Boites().empty());

  // The two counts act on separate parts of the message. A relay changes the beginning, which then
  // names the server and the relay. The number of clients changes the ending: one client means the
  // user alone, two or more mean all users.
  const struct
  {
    int32_t Clients, Relais;
    const char* Debut;
    const char* Fin;
  } CCas[] = {
    {1, 0, "Cette commande nécessite l'arrêt du serveur, il", "Vous serez déconnecté."},
    {1, 2, "Cette commande nécessite l'arrêt du serveur et du relais", "Vous serez déconnecté."},
    {2, 0, "Cette commande nécessite l'arrêt du serveur, il", "Tous les utilisateurs seront déconnectés."},
    {3, 1, "Cette commande nécessite l'arrêt du serveur et du relais", "Tous les utilisateurs seront déconnectés."},
  };
  for (const auto& C : CCas)
    for (int32_t LReponse : {mrYes, mrNo}) {
      LEtat.Clients = C.Clients;
      LEtat.Relais = C.Relais;
      FMessages->FReponse = LReponse;
      EXPECT_EQ(LGestion->ConfirmerArretServeur("Restaurer"), LReponse == mrYes);
      // The last box is the one from the call just made; boxes from earlier turns stay in the
      // list.
      const TBoiteEnregistree& B = FMessages.Boites().back();
      EXPECT_EQ(B.Genre, "question");
      EXPECT_EQ(B.Titre, "Restaurer");
      // Searching backwards from position 0 can only match at the very start, so this checks a
      // prefix.
      EXPECT_EQ(B.Texte.rfind(C.Debut, 0), 0u) << B.Texte;
      // The line breaks are part of the check: the ending and the final question each stand on a
      // line of their own.
      EXPECT_NE(B.Texte.find(std::string("\r\n") + C.Fin + "\r\nVoulez-vous continuer ?"), std::string::npos) << B.Texte;
    }
  // Changed after an earlier call had answered false: the adapter asks the server again and does
  // not keep its first answer.
  LEtat.Exclusif = true;
  EXPECT_TRUE(LGestion->ServeurEnModeExclusif());

  // The server lets go of the image before it is closed, and the image is closed before the
  // interlocutor it is joined to.
  FServeur->FInterlocuteurs.clear();
  LImage->Fermer();
  LDistant->Fermer();
}

TEST_F(AdaptateursFichiersBaseTest, ExploitationUnChangementRefuseSAfficheEtRepondFaux)
{
  IPtr<TInfosFichiersEssai> LService = Creer<TInfosFichiersEssai>();
  FServeur->FServices[IServiceInfosFichiersServeur::IID] = IPtr<IInterface>(static_cast<IServiceInfosFichiersServeur*>(LService.get()));
  auto* LGestion = Creer<TGestionASExploitationArchive>(FServeur.get());
  EXPECT_TRUE(LGestion->ChangerBaseEnService("/s/b.sauvs", "b.bvn", {eAAFA_Sauvegarde}));
  EXPECT_TRUE(LGestion->CreerEtChargerBaseVide("n.bvn", {}));
  // Accepted actions are silent, so the box counted further down can come only from the refusal.
  EXPECT_TRUE(FMessages.Boites().empty());
  LService->FRefus = true;
  EXPECT_FALSE(LGestion->ChangerBaseEnService("/s/b.sauvs", "b.bvn", {}));
  ASSERT_EQ(FMessages.Boites().size(), 1u);
  EXPECT_EQ(FMessages.Boites()[0].Genre, "avertissement");
  EXPECT_EQ(FMessages.Boites()[0].Texte, "base verrouillée");
  EXPECT_EQ(FMessages.Boites()[0].Titre, "Action refusée par le serveur");
  // The refused change is the third entry: it was sent to the server like the others and only its
  // result differs.
  EXPECT_EQ(LService->FAppels, (std::vector<std::string>{"/s/b.sauvs b.bvn", "vide n.bvn", "/s/b.sauvs b.bvn"}));

  EXPECT_TRUE(LGestion->OptionPresente(0x04));
  EXPECT_FALSE(LGestion->OptionPresente(0x03));
  // Codes 3 and 4 join the two texts and code 2 gives nothing. An empty first text empties the
  // result as well, whatever the second one holds.
  EXPECT_EQ(LGestion->LibelleCompose(3, "a", "b"), "ab");
  EXPECT_EQ(LGestion->LibelleCompose(4, "a", "b"), "ab");
  EXPECT_EQ(LGestion->LibelleCompose(2, "a", "b"), "");
  EXPECT_EQ(LGestion->LibelleCompose(3, "", "b"), "");
}

// --- Small product adapters ---------------------------------------------------------------------

TEST_F(AdaptateursFichiersBaseTest, LArchiveDAssistanceDemandeLesAnnexesSelonLeJournal)
{
  IPtr<IInfoBasePourEnvoiAssistance> LInfos(Creer<TInfosBasePourAssistanceAS>(FServeur.get(), "16335", true));
  std::vector<uint8_t> LOctets;
  // The fourth argument decides on the event journal: false asks for the profiles file alone, true
  // adds FAA_JournalEvt to it.
  EXPECT_TRUE(LInfos->GetBaseDepuisFichier(30, "x", "y", false, LOctets));
  EXPECT_TRUE(LInfos->GetBaseDepuisFichier(30, "x", "y", true, LOctets));
  ASSERT_EQ(FHalvec->FAnnexes.size(), 2u);
  // The sets 64 and 96.
  EXPECT_EQ(FHalvec->FAnnexes[0], TypeFichiersAnnexesArchives{FAA_FichierProfils});
  // Read as bit masks, the two sets differ by 96 - 64 = 32, which is the journal's bit.
  EXPECT_EQ(FHalvec->FAnnexes[1], (TypeFichiersAnnexesArchives{FAA_JournalEvt, FAA_FichierProfils}));
  EXPECT_EQ(LOctets, std::vector<uint8_t>{9});

  // This refusal has a title of its own, which the message box takes over; the answer is simply
  // false and the exception does not reach the caller.
  FHalvec->FReponses = {[] { throw EExceptionGestionFichierADistance("plein", "Archive"); }};
  EXPECT_FALSE(LInfos->GetBaseDepuisFichier(30, "x", "y", true, LOctets));
  ASSERT_EQ(FMessages.Boites().size(), 1u);
  EXPECT_EQ(FMessages.Boites()[0].Titre, "Archive");

  FService->FInfos = {true, "/d/Lycee.bvn", false, TypeVersion{2024, 4}};
  // The name, version and loaded state come from what the base adapter holds, so it must be
  // refreshed before they are asked for.
  FBase->Actualiser();
  EXPECT_TRUE(LInfos->BaseChargee());
  EXPECT_EQ(LInfos->GetNomBase(), "/d/Lycee.bvn");
  EXPECT_EQ(LInfos->GetVersionBase(), (TypeVersion{2024, 4}));
  EXPECT_EQ(LInfos->GetNomEtablissement(), "Lycée");
  EXPECT_EQ(LInfos->GetRneEtablissement(), "0750001A");
  // What the caller knows of the customer, as it gave it.
  EXPECT_EQ(LInfos->GetNumeroClient(), "16335");
  EXPECT_TRUE(LInfos->EstVersionHebergee());
  // Answers false and hands back an empty buffer, so bytes from an earlier archive cannot be taken
  // for this one.
  EXPECT_FALSE(LInfos->GetBaseEnMemoire(1, "", LOctets));
  EXPECT_TRUE(LOctets.empty());

  FServeur->FServices.erase(IServiceASFichierBaseHalvec::IID);
  // A server that does not offer the service gives a plain false, without an exception.
  EXPECT_FALSE(LInfos->GetBaseDepuisFichier(30, "x", "y", true, LOctets));
}

TEST_F(AdaptateursFichiersBaseTest, FiltresDesBasesDuProduitOctetPourOctet)
{
  // The first entry has two spaces before its bracket and the others only one. The comparison is
  // exact, so this spacing must be kept.
  EXPECT_EQ(FiltreBasesAssistance(PVN_BREVANE), "Bases Brevane  (*.bvn)|*.bvn|Bases Brevane (*.bak)|*.bak|Bases Brevane (*.sauv)|*.sauv");
  EXPECT_EQ(FiltreBasesAssistance(PVN_BREVANEJNV), FiltreBasesAssistance(PVN_BREVANE));
  EXPECT_EQ(FiltreBasesAssistance(PVN_KLT), "Bases Klt  (*.bvn)|*.bvn|Bases Klt (*.bak)|*.bak|Bases Klt (*.sauv)|*.sauv");
  // A product without bases of its own gets an empty filter and not a default one.
  EXPECT_EQ(FiltreBasesAssistance(PVN_QX), "");

  IPtr<IInfoBasePourEnvoiAssistance> LInfos(Creer<TInfosBasePourAssistanceAS>(FServeur.get()));
  // The question marks show that the call writes both values, including the directory, which it
  // sets to empty.
  std::string LExtension = "?", LRepertoire = "?", LFiltre;
  LInfos->GetParametresRechercheBase(LExtension, LRepertoire, LFiltre);
  EXPECT_EQ(LExtension, ".bvn");
  EXPECT_EQ(LRepertoire, "");
  EXPECT_EQ(LFiltre, FiltreBasesAssistance(PVN_BREVANE));
}

TEST_F(AdaptateursFichiersBaseTest, SansServiceDHebergementLaGenerationRepondOKEtCinqDetailsVides)
{
  FService->FInfos = {true, "/d/Lycee.bvn", false, TypeVersion{}};
  FBase->Actualiser();
  IPtr<ITraitementGenerationFichiersHebergement> LGeneration(Creer<TTraitementGenerationFichiersHebergementAS>(FServeur.get()));
  EXPECT_EQ(LGeneration->GetNomFichierBase(), "/d/Lycee.bvn");
  TArrayDetailFichierGenereH LDetails;
  // Filled with old values so that the check after the call can tell a detail that was reset from
  // one that was never touched.
  for (auto& D : LDetails)
    D = {"ancien", 7};
  // The server has no hosting service in its map, yet the result is a success: a caller cannot
  // tell from it alone that no file was generated.
  EXPECT_EQ(LGeneration->GenererFichiers("/h", "12", true, LDetails), SRG_OK);
  for (const auto& D : LDetails) {
    EXPECT_EQ(D.NomFichier, "");
    EXPECT_EQ(D.NombreElements, 0);
  }
}

TEST_F(AdaptateursFichiersBaseTest, ChoixDeLArchiveLocaleNomsFiltresEtAnnexesParProduit)
{
  IPtr<TDialogueArchiveEssai> LDialogue = Creer<TDialogueArchiveEssai>();
  TExtensionEssai<IChoixFichierParametresSauvegarde> LInstalle(LDialogue.get());
  // Simple alone fixes the extension in the proposed name and the matching filter. The product
  // fixes the annexes added: two are common to all rows, the first two rows also get the
  // establishment's page image, the third gets FAA_QCM instead, and the last gets nothing more.
  const struct
  {
    bool Simple;
    TypeProduitVarneth Produit;
    const char* Propose;
    const char* Filtre;
    int32_t Aide;
    TypeFichiersAnnexesArchives Ajouts;
  } CCas[] = {
    {true,
     PVN_BREVANE,
     "/d/Lycee(bvn).zip",
     "Fichiers archives (*.zip)|*.zip",
     49337,
     {FAA_SignatureEmail, FAA_FormatImpExp, FAA_ImagePageEtablissement}},
    {false,
     PVN_BREVANEJNV,
     "/d/Lycee(bvn).archs",
     "Fichiers archives sécurisées (*.archs)|*.archs",
     0,
     {FAA_SignatureEmail, FAA_FormatImpExp, FAA_ImagePageEtablissement}},
    {false,
     PVN_KLT,
     "/d/Lycee(bvn).archs",
     "Fichiers archives sécurisées (*.archs)|*.archs",
     49209,
     {FAA_SignatureEmail, FAA_FormatImpExp, FAA_QCM}},
    {true, PVN_QX, "/d/Lycee(bvn).zip", "Fichiers archives (*.zip)|*.zip", 0, {FAA_SignatureEmail, FAA_FormatImpExp}},
  };
  for (const auto& C : CCas) {
    std::string LNom;
    // New on each turn, because the dialog adds to the set it receives: annexes kept from the
    // previous product would spoil the comparison.
    TypeFichiersAnnexesArchives LAnnexes;
    ASSERT_TRUE(ChoisirFichierArchive(C.Simple, "/d/Lycee.bvn", C.Produit, LNom, LAnnexes));
    EXPECT_EQ(LDialogue->FPropose, C.Propose);
    EXPECT_EQ(LDialogue->FFiltres.ConstruireChaineFiltre(), C.Filtre);
    // Only archives may be shown: the filter for all files stays off for both kinds of archive.
    EXPECT_FALSE(LDialogue->FFiltres.FAvecFiltreTous);
    EXPECT_EQ(LDialogue->FAide, C.Aide);
    EXPECT_EQ(LDialogue->FTitre, "Sauvegarder votre archive sous...");
    // Needs a variable because DepuisOctets takes an address and builds the set from the bytes
    // found there.
    const uint32_t COptionsPlateforme = 0x80006;
    EXPECT_EQ(LDialogue->FOptions, TOpenOptions::DepuisOctets(&COptionsPlateforme));
    EXPECT_EQ(LNom, std::string("/d/a") + (C.Simple ? ".zip" : ".archs"));
    // The table lists only what the product adds; FAA_Photos comes from the test's dialog and is
    // joined to it here.
    EXPECT_EQ(LAnnexes, C.Ajouts + TypeFichiersAnnexesArchives{FAA_Photos});
  }
  LDialogue->FAccepter = false;
  std::string LNom;
  TypeFichiersAnnexesArchives LAnnexes;
  EXPECT_FALSE(ChoisirFichierArchive(true, "/d/Lycee.bvn", PVN_BREVANE, LNom, LAnnexes));
  // After a cancelled choice the set may be untouched or hold what the dialog added before it
  // answered; both are accepted, so callers must not use it when the result is false.
  EXPECT_TRUE(LAnnexes.EstVide() || LAnnexes == TypeFichiersAnnexesArchives{FAA_Photos});
}
