// The providers of the console's pages and what the assistance window shows of them: the
// remote-servers list's single answer, a family server's answers and services as its connection
// and the forum option allow, fresh actions at each call with the server's account of the moment,
// and the start-up module that hands the product server's banner its provider.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AdminServeur/Application/FrameBandeauServeurBrevane.h"
#include "AdminServeur/Assistance/FicheAssistance.h"
#include "AdminServeur/Assistance/FournisseursActionsAssistance.h"
#include "AdminServeur/Assistance/ModulesAssistance.h"
#include "CommunProduits/Affichage/Fiches/VnFlowPanel.h"
#include "CommunProduits/Parametres/OptionsCommunProduits.h"
#include "tests/AdminServeur/Serveurs/ServeurEssai.h"
#include "tests/Commun/CacheImagesEssai.h"
#include "tests/Commun/FicheEssai.h"

namespace
{
// Works on actions a provider has just made, so the default lists even the ones a window would
// hide. With AVisiblesSeulement set, an action whose Visibilite() is GVAA_Invisible is skipped and
// the others keep their order.
template <class T>
std::vector<std::string> Captions(const std::vector<TObjetPossede<T>>& AActions, bool AVisiblesSeulement = false)
{
  std::vector<std::string> L;
  for (const TObjetPossede<T>& a : AActions)
    if (!AVisiblesSeulement || a->Visibilite() != GVAA_Invisible)
      L.push_back(a->GetCaption());
  return L;
}

// Takes the buttons a window really built. Comparing its result with that of the template above
// separates what a provider offers from what the window shows.
std::vector<std::string> Captions(const std::vector<TFlatBoutonAssistance*>& ABoutons)
{
  std::vector<std::string> L;
  for (TFlatBoutonAssistance* b : ABoutons)
    L.push_back(b->GetCaption());
  return L;
}

using TTextes = std::vector<std::string>;

class FournisseursActionsAssistance : public FichePrincipaleEssai
{
protected:
  // The global options are copied before a test can switch the forum on or off, and TearDown
  // writes the copy back. The server is given FTraitements as its queue of deferred work, so that
  // TearDown can empty it.
  void SetUp() override
  {
    FichePrincipaleEssai::SetUp();
    FOptions = GOptionsCommunProduits;
    FServeur = Creer<TServeurEssai>(nullptr, IPtr<IGestionTraitementDiffere>(FTraitements.get()), ApplicationAdministrationEssai(), false,
                                    "Icone", "Icone64", GAI_ServeurDonnees, nullptr);
  }
  void TearDown() override
  {
    // The order matters. The window goes first because it holds a provider built on the raw server
    // pointer; the server follows, and the queue is emptied after it so that nothing queued up to
    // its release is left for the base class's TearDown.
    FFicheAssistance.reset();
    GOptionsCommunProduits = FOptions;
    FServeur = nullptr;
    FTraitements->Vider();
    FichePrincipaleEssai::TearDown();
  }
  // The fixture keeps the window, and the returned pointer is only borrowed: it is good until the
  // next Ouvrir or TearDown.
  TFicheAssistance* Ouvrir(const IPtr<IFournisseurActionsAssistance>& AFournisseur)
  {
    // The old window is dropped explicitly. With the assignment alone, the new one would be built
    // while the old one still existed, because the right-hand side is evaluated first.
    FFicheAssistance.reset();
    FFicheAssistance = CreerPossede<TFicheAssistance>(FFiche, nullptr, AFournisseur);
    return FFicheAssistance.get();
  }

  TypeOptionsCommunProduits FOptions;
  TCacheImagesEssai FCache;
  IPtr<TTraitementsDifferesEssai> FTraitements{Creer<TTraitementsDifferesEssai>()};
  IPtr<TServeurEssai> FServeur;
  TObjetPossede<TFicheAssistance> FFicheAssistance;
};

TEST_F(FournisseursActionsAssistance, TheRemoteServersPageGivesTheKnowledgeBaseAlone)
{
  // The provider receives a raw pointer, so FServeur must outlive it; here the fixture's reference
  // sees to that.
  IPtr<IFournisseurActionsAssistance> LFournisseur = CreerFournisseurAssistanceListeServeursADistance(FServeur.get(), "LogoListe");
  EXPECT_EQ(LFournisseur->GetNomImageLogo(), "LogoListe");
  EXPECT_TRUE(LFournisseur->GetQuestions().empty());
  EXPECT_EQ(Captions(LFournisseur->GetReponses()), TTextes{"Base de connaissances"});
  EXPECT_TRUE(LFournisseur->GetServices().empty());
  EXPECT_TRUE(LFournisseur->GetActionsFooter().empty());
  EXPECT_EQ(LFournisseur->GetActionEspaceClient(), nullptr);

  // The same provider seen through the window: with no question to show, the whole question band
  // is hidden, while the service band merely has no button.
  TFicheAssistance* f = Ouvrir(LFournisseur);
  EXPECT_FALSE(f->FlowQuestions()->GetVisible());
  EXPECT_EQ(Captions(f->BoutonsBande(f->FlowReponses())), TTextes{"Base de connaissances"});
  EXPECT_TRUE(f->BoutonsBande(f->FlowService()).empty());
}

TEST_F(FournisseursActionsAssistance, AFamilyServerShowsWhatItsConnectionAndTheForumOptionAllow)
{
  // The last argument picks the class: 1 gives the AvecBase provider, and the call with 0 below
  // gives a TFournisseurActionsAssistanceAdminServeurHlv.
  IPtr<IFournisseurActionsAssistance> LFournisseur = CreerFournisseurAssistanceServeurBrevane(FServeur.get(), "LogoServeur", 1);
  ASSERT_NE(dynamic_cast<TFournisseurActionsAssistanceAdminServeurHlvAvecBase*>(LFournisseur.get()), nullptr);
  EXPECT_NE(
    dynamic_cast<TFournisseurActionsAssistanceAdminServeurHlv*>(CreerFournisseurAssistanceServeurBrevane(FServeur.get(), "", 0).get()),
    nullptr);
  EXPECT_TRUE(LFournisseur->GetQuestions().empty());
  EXPECT_TRUE(LFournisseur->GetActionsFooter().empty());
  // Every action, in its order, whatever is shown.
  EXPECT_EQ(Captions(LFournisseur->GetReponses()), (TTextes{"Base de connaissances", "Forum de discussion"}));
  // Kept in a local because the vector owns its actions, and the cast two lines down looks at the
  // first of them.
  TypeActionsService LServices = LFournisseur->GetServices();
  // The update download is among the services here, yet no row of the table below expects a button
  // for it: the provider lists it and its visibility keeps it out of the window.
  EXPECT_EQ(Captions(LServices), (TTextes{"Contacter le service d'assistance technique", "Télécharger la mise à jour"}));
  EXPECT_NE(dynamic_cast<TAAS_ContacterParMailAdminServeurHlvAvecBase*>(LServices[0].get()), nullptr);

  // The forum needs both conditions. In the third row the option is on but the server is not
  // connected, so the knowledge base stays alone and the contact service goes too.
  const struct
  {
    bool Connecte, Forum;
    TTextes Reponses, Services;
  } LCas[] = {
    {true, true, {"Base de connaissances", "Forum de discussion"}, {"Contacter le service d'assistance technique"}},
    {true, false, {"Base de connaissances"}, {"Contacter le service d'assistance technique"}},
    {false, true, {"Base de connaissances"}, {}},
  };
  for (const auto& C : LCas) {
    FServeur->FConnecte = C.Connecte;
    GOptionsCommunProduits.DemandeAccesForum.actif = C.Forum;
    // Opened after both switches are set and afresh for each row, since the buttons compared below
    // are those built for that state. The provider itself is the same throughout.
    TFicheAssistance* f = Ouvrir(LFournisseur);
    EXPECT_FALSE(f->FlowQuestions()->GetVisible());
    EXPECT_EQ(Captions(f->BoutonsBande(f->FlowReponses())), C.Reponses) << C.Connecte << C.Forum;
    EXPECT_EQ(Captions(f->BoutonsBande(f->FlowService())), C.Services) << C.Connecte << C.Forum;
  }
}

TEST_F(FournisseursActionsAssistance, EachCallMakesFreshActionsWithTheServerAsItIsNow)
{
  IPtr<TFournisseurActionsAssistanceAdminServeurHlv> LFournisseur(
    Creer<TFournisseurActionsAssistanceAdminServeurHlv>(FServeur.get(), "LogoServeur", 0));
  EXPECT_EQ(LFournisseur->GetDonneesAdminServeur().EntiteAdministrable, FServeur.get());
  EXPECT_FALSE(LFournisseur->DonneesCP().EnModeClient);
  EXPECT_EQ(LFournisseur->DonneesCP().NumeroClient, "");
  // Both lists stay alive during the comparison. If the first were released before the second
  // call, its memory could be reused and two distinct actions could show the same address.
  TypeActionsReponse LPremieres = LFournisseur->GetReponses();
  TypeActionsReponse LSecondes = LFournisseur->GetReponses();
  ASSERT_EQ(LPremieres.size(), LSecondes.size());
  EXPECT_NE(LPremieres[0].get(), LSecondes[0].get());

  // The account the server told when it connected reaches the actions made after.
  FServeur->SetNumeroClient("16335");
  // The provider was made before the number was known and is not rebuilt: DonneesCP() gave an
  // empty number above and gives the new one now, so it reads the server at the call.
  EXPECT_EQ(LFournisseur->DonneesCP().NumeroClient, "16335");
  // The customer area reads the console's session of a connected server only.
  ASSERT_NE(FServeur->GetGestionSessions(), nullptr);
  // The session manager was checked just above, so a null accessor in the first round comes from
  // the missing connection and not from a missing manager.
  for (bool LConnecte : {false, true}) {
    FServeur->FConnecte = LConnecte;
    EXPECT_EQ(LFournisseur->DonneesCP().AccesseurSessionUtilisateur != nullptr, LConnecte);
    TObjetPossede<TActionService> LEspace = LFournisseur->GetActionEspaceClient();
    ASSERT_NE(dynamic_cast<TAAS_AccesEspaceClientCP*>(LEspace.get()), nullptr);
    // The static_cast is allowed because the ASSERT above ends the test when the action has
    // another type.
    EXPECT_TRUE(static_cast<TAAS_AccesEspaceClientCP*>(LEspace.get())->GetAvecInfosNominatives());
    EXPECT_EQ(LEspace->Visibilite(), LConnecte ? GVAA_Visible : GVAA_Invisible);
  }
}

TEST(ModulesAssistanceFournisseurs, TheProductServersBannerGetsItsProviderAndOnlyThatMemberChanges)
{
  const TModule* LModule = nullptr;
  for (const TModule& M : ModulesAssistance())
    if (std::string(M.Nom) == "FournisseurActionsAssistanceAdminServeurHlvAvecBase")
      LModule = &M;
  ASSERT_NE(LModule, nullptr);
  // A copy and not a reference, since the services are replaced below and this value must restore
  // them at the end.
  const TypeServicesBandeauServeurBrevane LAvant = ServicesBandeauServeurBrevane();
  TypeServicesBandeauServeurBrevane LAutres;
  // A do-nothing function that serves as a marker. A module that replaced the whole structure
  // instead of its one member would lose it, both when it starts and when it ends.
  LAutres.AfficherImportAutoKlt = [](TGestionServeurAdministre&, const IPtr<IGUIChoixRepertoire>&) {};
  DefinirServicesBandeauServeurBrevane(LAutres);

  LModule->Initialiser();
  ASSERT_TRUE(static_cast<bool>(ServicesBandeauServeurBrevane().CreerFournisseurAssistance));
  EXPECT_TRUE(static_cast<bool>(ServicesBandeauServeurBrevane().AfficherImportAutoKlt));
  // No server is needed to build the provider; only its type and its logo name are asked for
  // afterwards.
  IPtr<IFournisseurActionsAssistance> LFournisseur = ServicesBandeauServeurBrevane().CreerFournisseurAssistance(nullptr, "Logo", 1);
  EXPECT_NE(dynamic_cast<TFournisseurActionsAssistanceAdminServeurHlvAvecBase*>(LFournisseur.get()), nullptr);
  EXPECT_EQ(LFournisseur->GetNomImageLogo(), "Logo");

  // Ending the module takes back its own member and leaves the marker in place.
  LModule->Finaliser();
  EXPECT_FALSE(static_cast<bool>(ServicesBandeauServeurBrevane().CreerFournisseurAssistance));
  EXPECT_TRUE(static_cast<bool>(ServicesBandeauServeurBrevane().AfficherImportAutoKlt));
  DefinirServicesBandeauServeurBrevane(LAvant);
}
}  // namespace
