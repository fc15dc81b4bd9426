// The support actions of the assistance window: when each is shown, what each opens or asks,
// and that a server page's actions do nothing more when the log-in fails.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AdminServeur/Application/ActionsAssistanceEssais.h"
#include "AdminServeur/Assistance/ActionsAssistanceAdminServeur.h"
#include "AdminServeur/Assistance/ActionsAssistanceCPEssais.h"
#include "AdminServeur/Assistance/Utilitaire_EnvoiCourrierAssistance.h"
#include "AdminServeur/Serveurs/GestionServeurAdministreServeurBrevane.h"
#include "AdminServeur/Serveurs/GestionSessionCourante.h"
#include "AdminServeur/Serveurs/SessionUtilisateur.h"
#include "CommunProduits/Parametres/LienDocumentation.h"
#include "CommunProduits/Parametres/OptionsCommunProduits.h"
#include "Plateforme/Registre/Registre.h"
#include "tests/AdminServeur/Assistance/CourrierAssistanceEssais.h"
#include "tests/AdminServeur/Serveurs/ServeurEssai.h"

namespace
{
using namespace courrier_essai;

// The wizard of the tests: tells what the run offered and gives up at its first step.
class TEtapesEnregistrees : public IEtapesCourrierAssistance
{
public:
  // What one request looked like on reaching the wizard, copied out because the request itself is
  // only lent to PremiereEtape.
  struct TVue
  {
    bool EtapeSuivante = false;
    IPtr<IInfoBasePourEnvoiAssistance> InfoBase;
    std::vector<std::string> PiecesJointes;
    bool AvecBase = false;
  };
  // The views belong to the fixture and are only referenced here: a new wizard is made for each
  // request, and what it saw must still be readable after it is gone.
  explicit TEtapesEnregistrees(std::vector<TVue>& AVues) : FVues(AVues) {}
  bool PremiereEtape(TCourrierAssistanceUtile& ACourrier, bool AEtapeSuivante) override
  {
    // The attachments start empty and are filled by the loop below, by label only.
    TVue L{AEtapeSuivante, ACourrier.InfoBasePourAssistance(), {}, ACourrier.AvecBase()};
    for (const IPtr<IPieceJointeCourrierAssistance>& P : ACourrier.PiecesJointes())
      L.PiecesJointes.push_back(P->GetLibelle());
    FVues.push_back(L);
    // False stops the request at this step, so SecondeEtape should not be reached.
    return false;
  }
  TypeReponseEtape2 SecondeEtape(TCourrierAssistanceUtile&, TypeOptionBaseJointe, const IPtr<IInformationApplication>&) override
  {
    // ADD_FAILURE marks the test as failed but lets the function go on to its return; an ASSERT
    // macro cannot be used in a function that returns a value.
    ADD_FAILURE() << "no consent is asked of a request without the database";
    return {};
  }

private:
  std::vector<TVue>& FVues;
};

// A user who tells his names.
class TQuiNominatifEssai : public TQuiAdminServeur, public IInfosNominativesQui
{
  VN_CLASSE(TQuiNominatifEssai, TQuiAdminServeur, IInfosNominativesQui)
public:
  TQuiNominatifEssai() : TQuiAdminServeur(12) {}
  std::string GetNom() override { return "Durand"; }
  std::string GetPrenom() override { return "Hervé"; }
  std::string GetEmail() override { return "h.durand@lycee.exemple"; }
};

// A product server of the family whose log-in the test grants.
class TServeurFamilleEssai : public TGestionServeurAdministreServeurBrevane
{
  VN_CLASSE(TServeurFamilleEssai, TGestionServeurAdministreServeurBrevane)
public:
  using TGestionServeurAdministreServeurBrevane::TGestionServeurAdministreServeurBrevane;
  // Grants the log-in without asking anything, so that an action on this server goes on to the
  // wizard.
  bool Deverrouiller() override { return true; }
};

// Replaces the ways out of the support actions by recorders: addresses to open go to FAdresses,
// requests to the support site to FDemandes, mail requests to FVues. Each test runs its actions
// and then reads these lists.
class ActionsAssistanceServeur : public CourrierAssistanceEssai
{
protected:
  void SetUp() override
  {
    CourrierAssistanceEssai::SetUp();
    // The options are global and some tests change them, so a copy is kept for TearDown to
    // restore.
    FOptions = GOptionsCommunProduits;
    // This hook and the two after it capture the fixture, so they must not outlive it; TearDown
    // replaces each with an empty one.
    DefinirLanceurAdresseAssistance([this](const std::string& AUrl) { FAdresses.push_back(AUrl); });
    DefinirEcouteDemandesSiteAssistance([this](const TypeDemandeSiteAssistance& D) { FDemandes.push_back(D); });
    FabriqueEtapesCourrierAssistance() = [this] { return std::make_unique<TEtapesEnregistrees>(FVues); };
    FServeur = Creer<TServeurEssai>(nullptr, IPtr<IGestionTraitementDiffere>(FTraitements.get()), ApplicationAdministrationEssai(), false,
                                    "Icone", "Icone64", GAI_ServeurDonnees, nullptr);
    FDonnees.InformationApplication = Identite();
    FDonnees.NumeroClient = "004242";
  }
  void TearDown() override
  {
    // The hooks are emptied first, while the fixture they point to still exists. The base class is
    // torn down last, mirroring SetUp, which starts with it.
    FabriqueEtapesCourrierAssistance() = {};
    DefinirEcouteDemandesSiteAssistance({});
    DefinirLanceurAdresseAssistance({});
    GOptionsCommunProduits = FOptions;
    // The server is released before the deferred treatments it was built with are emptied. Keep
    // that order, and keep FServeur declared after FTraitements so that it is also destroyed
    // first.
    FServeur = nullptr;
    FTraitements->Vider();
    CourrierAssistanceEssai::TearDown();
  }
  TypeDonneesActionAssistanceAdminServeur Serveur() { return {FServeur.get()}; }
  // Each call builds another server, held by the caller, who should let it go before TearDown
  // empties the shared deferred treatments.
  IPtr<TServeurFamilleEssai> ServeurDeLaFamille()
  {
    return IPtr<TServeurFamilleEssai>(Creer<TServeurFamilleEssai>(nullptr, "", nullptr, IPtr<IGestionTraitementDiffere>(FTraitements.get()),
                                                                  ApplicationAdministrationEssai(), nullptr, nullptr, nullptr, nullptr,
                                                                  nullptr, nullptr));
  }
  static void EcrireAdresseDocumentation(const std::string& AAdresse)
  {
    TClefRegistre LClef;
    // A failed ASSERT leaves only this helper: the calling test carries on without the address.
    ASSERT_EQ(TClefRegistre::Creer(HKEY_LOCAL_MACHINE, ClefContactsVarneth, LClef), ERROR_SUCCESS);
    ASSERT_EQ(LClef.EcrireChaine(NomAdresseDocumentation, AAdresse), ERROR_SUCCESS);
  }

  TypeOptionsCommunProduits FOptions;
  std::vector<std::string> FAdresses;
  std::vector<TypeDemandeSiteAssistance> FDemandes;
  std::vector<TEtapesEnregistrees::TVue> FVues;
  IPtr<TTraitementsDifferesEssai> FTraitements{Creer<TTraitementsDifferesEssai>()};
  IPtr<TServeurEssai> FServeur;
  TypeDonneesActionAssistanceCP FDonnees;
};

TEST_F(ActionsAssistanceServeur, CaptionsGlyphsAndLooks)
{
  // Each row owns its action through the common base class, so that one loop can check the
  // different classes.
  const struct
  {
    TObjetPossede<TActionAssistance> Action;
    std::string Caption;
    TypeCodeChar Glyphe;
    TypeLookBouton Look;
  } LCas[] = {
    {CreerPossede<TAAS_AccederAideEnLigne>(FDonnees), "Base de connaissances", 0xF128, lbStdRoundRect},
    {CreerPossede<TAAS_AccederForumDiscussionAdminServeurHlv>(FDonnees, Serveur()), "Forum de discussion", 0xF086, lbNoFrameBottomDown},
    {CreerPossede<TAAS_ContacterParMailAdminServeurHlvAvecBase>(FDonnees, Serveur()), "Contacter le service d'assistance technique", 0xF003,
     lbStdRoundRectAvecLabelDessous},
    {CreerPossede<TAAS_AccesEspaceClientCP>(FDonnees, false), "Compte établissement", 0xF2BE, lbNoFrameBottomUp},
    {CreerPossede<TAAS_AccesTelechargementMiseAJour>(FDonnees), "Télécharger la mise à jour", 0xF019, lbNoFrameBottomUp},
  };
  for (const auto& C : LCas) {
    EXPECT_EQ(C.Action->GetCaption(), C.Caption);
    EXPECT_EQ(C.Action->GetImgAssistance(), C.Glyphe) << C.Caption;
    EXPECT_EQ(C.Action->GetLookBouton(), C.Look) << C.Caption;
  }
  // Index 2 is the contact action, so this check depends on the order of the rows above: a row
  // inserted before it would shift it.
  EXPECT_EQ(LCas[2].Action->GetCaptionBis(),
            "Nous vous répondrons par mail ou par téléphone selon la nature de votre demande et la disponibilité de nos techniciens");
}

TEST_F(ActionsAssistanceServeur, TheForumShowsOnlyWithTheOptionOnAndTheServerConnected)
{
  // The page's action follows the option alone, the server's needs the connection too: with the
  // option on and the server disconnected, the first shows and the second does not.
  const struct
  {
    bool Option, Connecte;
    TypeGenreVisibiliteActionAssistance Page, Serveur;
  } LCas[] = {
    {false, false, GVAA_Invisible, GVAA_Invisible},
    {false, true, GVAA_Invisible, GVAA_Invisible},
    {true, false, GVAA_Visible, GVAA_Invisible},
    {true, true, GVAA_Visible, GVAA_Visible},
  };
  for (const auto& C : LCas) {
    GOptionsCommunProduits.DemandeAccesForum.actif = C.Option;
    FServeur->FConnecte = C.Connecte;
    // The actions are built after the option and the connection are set, afresh in each pass. On
    // failure the two flags are printed side by side, "10" meaning option on and server
    // disconnected.
    EXPECT_EQ(TAAS_AccederForumDiscussionCP(FDonnees).Visibilite(), C.Page) << C.Option << C.Connecte;
    EXPECT_EQ(TAAS_AccederForumDiscussionAdminServeurHlv(FDonnees, Serveur()).Visibilite(), C.Serveur) << C.Option << C.Connecte;
  }
  // The contact follows the connection alone; the download never shows.
  for (bool LConnecte : {false, true}) {
    // The forum option is still on here, left so by the last row of the table.
    FServeur->FConnecte = LConnecte;
    EXPECT_EQ(TAAS_ContacterParMailAdminServeurHlvAvecBase(FDonnees, Serveur()).Visibilite(), LConnecte ? GVAA_Visible : GVAA_Invisible);
    EXPECT_EQ(TAAS_ContacterParMailAdminServeurHlv(FDonnees, Serveur()).Visibilite(), LConnecte ? GVAA_Visible : GVAA_Invisible);
    EXPECT_EQ(TAAS_AccesTelechargementMiseAJour(FDonnees).Visibilite(), GVAA_Invisible);
  }
  // With no server given there is no connection to follow, and the contact stays hidden.
  EXPECT_EQ(TAAS_ContacterParMailAdminServeur(FDonnees, {}).Visibilite(), GVAA_Invisible);
}

TEST_F(ActionsAssistanceServeur, TheCustomerAreaShowsInFranceItalyAndSwitzerlandOnly)
{
  // No session is set on this accessor, yet that is enough for the area to show: what counts is
  // having an accessor, as the last check of this test confirms by taking it away.
  FDonnees.AccesseurSessionUtilisateur = IPtr<IAccesseurLectureSessionCourante>(Creer<TGestionSessionCourante>(nullptr));
  // The country is carried by the application's identity, so a new identity is set for each one;
  // the message names the country that fails.
  for (TypePaysDistribution P : {FRANCE, ITALIE, BELGIQUE, SUISSE, PAYSBAS, ALLEMAGNE, ANGLETERRE, MAROC, CANADA, USA}) {
    FDonnees.InformationApplication = Identite(PVN_BREVANE, P);
    const bool LAttendu = P == FRANCE || P == ITALIE || P == SUISSE;
    EXPECT_EQ(TAAS_AccesEspaceClientCP(FDonnees, true).Visibilite(), LAttendu ? GVAA_Visible : GVAA_Invisible) << CodePays(P);
  }
  // Without the establishment's account, or without a user to name: nothing to open.
  FDonnees.InformationApplication = Identite();
  // The default identity, a French one, has just replaced the loop's last, USA, which would have
  // hidden the area by itself. Each copy then lacks one thing only, so the result can be put down
  // to it.
  TypeDonneesActionAssistanceCP LSansCompte = FDonnees;
  LSansCompte.NumeroClient.clear();
  EXPECT_EQ(TAAS_AccesEspaceClientCP(LSansCompte, true).Visibilite(), GVAA_Invisible);
  TypeDonneesActionAssistanceCP LSansUtilisateur = FDonnees;
  LSansUtilisateur.AccesseurSessionUtilisateur = nullptr;
  EXPECT_EQ(TAAS_AccesEspaceClientCP(LSansUtilisateur, true).Visibilite(), GVAA_Invisible);
}

TEST_F(ActionsAssistanceServeur, TheCustomerAreaTellsTheUserReadWhenTheActionIsMade)
{
  IPtr<TGestionSessionCourante> LAccesseur(Creer<TGestionSessionCourante>(nullptr));
  // The user given to the session is the one that implements IInfosNominativesQui, the source of
  // the names expected below.
  LAccesseur->SetSessionCourante(IPtr<ISessionUtilisateur>(Creer<TSessionUtilisateur>(
    gsClientHttp, TGUID::Nouveau(), TGUID{}, std::vector<IPtr<IInterface>>{}, TGUID{}, Creer<TQuiNominatifEssai>(),
    TypeIdentificationUtilisateurSession(3, 0, 0, 12, 0), std::vector<IPtr<IRemplisseurSessionUtilisateur>>{}, 0, TypeDrapeauxSession{0})));
  // Shares the accessor instead of copying it, so what is later done through LAccesseur also
  // affects the data given to the actions.
  FDonnees.AccesseurSessionUtilisateur = IPtr<IAccesseurLectureSessionCourante>(LAccesseur.get());
  FDonnees.InformationApplication = Identite(PVN_BREVANE, ITALIE);

  // The flag decides whether the request carries the user's names; the two actions otherwise start
  // from the same data.
  TAAS_AccesEspaceClientCP LNominatif(FDonnees, true);
  TAAS_AccesEspaceClientCP LAnonyme(FDonnees, false);
  // Later changes of the session do not reach the actions made.
  LAccesseur->SetSessionCourante(nullptr);
  // Both run once the session is gone, so names found in the request can only have been read when
  // the action was built.
  LNominatif.Execute();
  LAnonyme.Execute();
  // Stops the test here if a request is missing, since the indexing below would otherwise read
  // past the end.
  ASSERT_EQ(FDemandes.size(), 2u);
  // A reference into the vector: it stays valid because no further request is recorded in this
  // test, the last action being built but not run.
  const TypeDemandeSiteAssistance& D = FDemandes[0];
  EXPECT_FALSE(D.Forum);
  EXPECT_EQ(D.NumeroClient, "004242");
  EXPECT_EQ(D.Pays, "IT");
  EXPECT_EQ(D.Produit, Identite()->GetNomProduit());
  // The outer parentheses are needed: the preprocessor does not group by braces and would take the
  // commas as separating macro arguments.
  EXPECT_EQ(D.Version, (TypeVersion{2024, 1, 0, 7}));
  EXPECT_TRUE(D.AvecInfosNominatives);
  EXPECT_EQ(D.Nom + "/" + D.Prenom + "/" + D.Email, "Durand/Hervé/h.durand@lycee.exemple");
  EXPECT_FALSE(FDemandes[1].AvecInfosNominatives);
  EXPECT_EQ(FDemandes[1].Nom + FDemandes[1].Prenom + FDemandes[1].Email, "");

  // A session out of reach leaves the names empty; the action is still made.
  LAccesseur->Interdire();
  TAAS_AccesEspaceClientCP LInterdit(FDonnees, true);
  EXPECT_EQ(LInterdit.GetNom() + LInterdit.GetEmail(), "");
}

TEST_F(ActionsAssistanceServeur, TheKnowledgeBaseAndTheDownloadOpenTheRedirectPages)
{
  // No endpoint on this machine: said, nothing opened.
  EXPECT_THROW(TAAS_AccederAideEnLigne(FDonnees).Execute(), Exception);
  EXPECT_THROW(TAAS_AccesTelechargementMiseAJour(FDonnees).Execute(), Exception);
  // Checked before the address is written: both actions must fail before they reach the launcher.
  EXPECT_TRUE(FAdresses.empty());

  // Has to come after the two expected exceptions, which depend on there being no address yet.
  EcrireAdresseDocumentation("https://aide.example.org");
  TAAS_AccederAideEnLigne LAide(FDonnees);
  EXPECT_EQ(LAide.Visibilite(), GVAA_Visible);
  LAide.Execute();
  TAAS_AccesTelechargementMiseAJour(FDonnees).Execute();
  ASSERT_EQ(FAdresses.size(), 2u);
  // The written address gets the redirect page and its parameters from the identity: version
  // {2024, 1, 0, 7} becomes 2024.1.0.7, and France gives distrib=FR and lg=fr.
  EXPECT_EQ(FAdresses[0],
            "https://aide.example.org/redirect.php?produit=bv&page=AssistanceAideEnLigne&version=2024.1.0.7&distrib=FR&lg=fr"
            "&flag=ServiceAssistance");
  // The whole link is compared with what the shared function builds; as that alone would accept
  // any page the function chose, the next check pins the page's name.
  EXPECT_EQ(FAdresses[1], LienTelechargementMiseAJour(FDonnees.InformationApplication, "ServiceAssistance"));
  EXPECT_NE(FAdresses[1].find("page=TelechMAJ"), std::string::npos);
}

TEST_F(ActionsAssistanceServeur, AFailedLogInDoesNothingMore)
{
  // The option and the connection are both favourable, so the refused log-in is the only thing
  // that can hold the actions back.
  GOptionsCommunProduits.DemandeAccesForum.actif = true;
  FServeur->FConnecte = true;
  FServeur->FDeverrouillageAccepte = false;
  TAAS_AccederForumDiscussionAdminServeurHlv(FDonnees, Serveur()).Execute();
  TAAS_ContacterParMailAdminServeurHlv(FDonnees, Serveur()).Execute();
  TAAS_ContacterParMailAdminServeurHlvAvecBase(FDonnees, Serveur()).Execute();
  // One log-in attempt for each of the three actions: they did run and were stopped by the
  // refusal, not before it.
  EXPECT_EQ(FServeur->FDeverrouillages, 3);
  EXPECT_TRUE(FDemandes.empty());
  EXPECT_TRUE(FVues.empty());

  // Logged in: the forum as the server's administrator.
  FServeur->FDeverrouillageAccepte = true;
  TAAS_AccederForumDiscussionAdminServeurHlv(FDonnees, Serveur()).Execute();
  // Exactly one request in all, so the refused forum action above left none behind.
  ASSERT_EQ(FDemandes.size(), 1u);
  EXPECT_TRUE(FDemandes[0].Forum);
  EXPECT_TRUE(FDemandes[0].EstAdmin);
  EXPECT_EQ(FDemandes[0].NumeroClient + " " + FDemandes[0].Pays, "004242 FR");
}

TEST_F(ActionsAssistanceServeur, TheRequestTellsTheDatabaseOnlyForAFamilyServerAndNeverSendsItUnasked)
{
  IPtr<TServeurFamilleEssai> LFamille = ServeurDeLaFamille();
  const TypeDonneesActionAssistanceAdminServeur LDeLaFamille{LFamille.get()};
  // The order of these three requests gives the indexes used below: 0 offers the database on a
  // family server, 1 offers it on another kind of server, 2 uses the plain contact on the family
  // server.
  TAAS_ContacterParMailAdminServeurHlvAvecBase(FDonnees, LDeLaFamille).Execute();
  TAAS_ContacterParMailAdminServeurHlvAvecBase(FDonnees, Serveur()).Execute();
  TAAS_ContacterParMailAdminServeurHlv(FDonnees, LDeLaFamille).Execute();
  ASSERT_EQ(FVues.size(), 3u);
  // The cast also fails on a null pointer, so the ASSERT covers both missing information and
  // information of another class. The pointer is borrowed from FVues and does not keep the object
  // alive.
  auto* LInfos = dynamic_cast<TInfosBasePourAssistanceAS*>(FVues[0].InfoBase.get());
  ASSERT_NE(LInfos, nullptr);
  EXPECT_EQ(LInfos->GetNumeroClient(), "004242");
  // Information on the database needs both conditions: here the action is right but the server is
  // not of the family, and in the next view it is the reverse.
  EXPECT_EQ(FVues[1].InfoBase, nullptr);
  EXPECT_EQ(FVues[2].InfoBase, nullptr);
  for (const TEtapesEnregistrees::TVue& V : FVues) {
    // No consent step, no database: only the files the user adds.
    EXPECT_FALSE(V.EtapeSuivante);
    EXPECT_FALSE(V.AvecBase);
    EXPECT_EQ(V.PiecesJointes, std::vector<std::string>{"PiecesJointesUtilisateur"});
  }
  // The borrowed pointer is dropped before the views that own its object, and the views before the
  // server they were made on. All this happens ahead of TearDown, which knows nothing of this
  // local server.
  LInfos = nullptr;
  FVues.clear();
  LFamille = nullptr;
}
}  // namespace
