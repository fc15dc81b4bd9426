// The modules of the programs with windows that fill the slots of lower libraries: the update
// command of the remote-servers banner, the mail-profile dialog of the Configuration menu, the
// check of this station's mail settings that the print preview asks.
#include <gtest/gtest.h>

#include <string>

#include "AdminServeur/Assistance/FournisseursActionsAssistance.h"
#include "AdminServeur/Fenetre/FrameBandeauListeServeursADistance.h"
#include "AdminServeur/Machine/ActionMiseAJour.h"
#include "AdminServeur/Messagerie/FicheGestionProfilsMessagerie.h"
#include "AdminServeur/Messagerie/UtilitaireMailSMTP.h"
#include "AdminServeur/ModulesAdminServeur.h"
#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"

namespace
{
// Goes through the lists in order and gives the first module of that name. The result is null when
// no list has it, so each test asserts the pointer before using it.
const TModule* Module(const std::string& ANom)
{
  for (TListeModules LListe : ModulesPlateformeCommunProduitsEtAdminServeur())
    for (const TModule& M : LListe)
      if (ANom == M.Nom)
        return &M;
  return nullptr;
}

TEST(ModulesAdminServeurFenetres, TheBannersUpdateCommandIsTheUpdateActionAndOnlyThatMemberChanges)
{
  const TModule* M = Module("ActionMiseAJourBandeau");
  ASSERT_NE(M, nullptr);
  // The slots are shared by the whole process. They are copied here and put back at the end, so
  // that later tests find them as they were.
  const TypeServicesBandeauListeServeursADistance LAvant = ServicesBandeauListeServeursADistance();
  TypeServicesBandeauListeServeursADistance LAutres;
  // A filled neighbouring slot. If Initialiser or Finaliser replaced the whole structure instead
  // of its own member, this function would disappear and the checks on CreerFournisseurAssistance
  // would fail.
  LAutres.CreerFournisseurAssistance = [](TEntiteAdministrable*, const std::string&) { return IPtr<IFournisseurActionsAssistance>(); };
  DefinirServicesBandeauListeServeursADistance(LAutres);

  M->Initialiser();
  const auto& S = ServicesBandeauListeServeursADistance();
  ASSERT_TRUE(static_cast<bool>(S.CreerActionMiseAJour));
  EXPECT_TRUE(static_cast<bool>(S.CreerFournisseurAssistance));
  // Stands for the owner that the banner would give; GetOwner below shows that the slot passes it
  // on to the action it creates.
  TComponent LMenu(nullptr);
  TContainedAction* LAction = S.CreerActionMiseAJour(&LMenu);
  auto* LMiseAJour = dynamic_cast<TAction_MiseAJour*>(LAction);
  ASSERT_NE(LMiseAJour, nullptr);
  EXPECT_EQ(LAction->GetOwner(), &LMenu);
  EXPECT_EQ(LMiseAJour->GetCaption(), "Mise à jour ...");

  M->Finaliser();
  EXPECT_FALSE(static_cast<bool>(ServicesBandeauListeServeursADistance().CreerActionMiseAJour));
  EXPECT_TRUE(static_cast<bool>(ServicesBandeauListeServeursADistance().CreerFournisseurAssistance));
  DefinirServicesBandeauListeServeursADistance(LAvant);
}

TEST(ModulesAdminServeurFenetres, TheRemoteServersBannerGetsTheListsAssistanceAndOnlyThatMemberChanges)
{
  const TModule* M = Module("FournisseurActionsAssistanceListeServeursADistance");
  ASSERT_NE(M, nullptr);
  const TypeServicesBandeauListeServeursADistance LAvant = ServicesBandeauListeServeursADistance();
  TypeServicesBandeauListeServeursADistance LAutres;
  // The roles are reversed here: the update slot is the neighbour that must survive both calls.
  LAutres.CreerActionMiseAJour = [](TComponent*) -> TContainedAction* { return nullptr; };
  DefinirServicesBandeauListeServeursADistance(LAutres);

  M->Initialiser();
  const auto& S = ServicesBandeauListeServeursADistance();
  ASSERT_TRUE(static_cast<bool>(S.CreerFournisseurAssistance));
  EXPECT_TRUE(static_cast<bool>(S.CreerActionMiseAJour));
  // The entity may be null at creation, and the logo's name comes back from the provider as it was
  // given.
  IPtr<IFournisseurActionsAssistance> LFournisseur = S.CreerFournisseurAssistance(nullptr, "LogoListe");
  EXPECT_NE(dynamic_cast<TFournisseurActionsAssistanceListeServeursADistance*>(LFournisseur.get()), nullptr);
  EXPECT_EQ(LFournisseur->GetNomImageLogo(), "LogoListe");

  M->Finaliser();
  EXPECT_FALSE(static_cast<bool>(ServicesBandeauListeServeursADistance().CreerFournisseurAssistance));
  EXPECT_TRUE(static_cast<bool>(ServicesBandeauListeServeursADistance().CreerActionMiseAJour));
  DefinirServicesBandeauListeServeursADistance(LAvant);
}

TEST(ModulesAdminServeurFenetres, TheMailProfileCommandFindsTheDialogWhileTheModuleRuns)
{
  const TModule* M = Module("GestionnaireProfilsMessagerie");
  ASSERT_NE(M, nullptr);
  // Asked with true, a missing extension comes back as null, which the check after Finaliser
  // depends on.
  const auto Gestionnaire = [] { return TSingletonDictionnaireExtensions::Get<IGestionnaireProfilsMessagerie>(true); };
  // Remembers whether the module was already running, so that the end of the test finalises it
  // only if it was not.
  const bool LAvant = static_cast<bool>(Gestionnaire());
  // Gives a known empty start in both cases, so Finaliser also has to accept a module that was not
  // running.
  M->Finaliser();
  EXPECT_FALSE(Gestionnaire());
  M->Initialiser();
  EXPECT_NE(dynamic_cast<TGestionnaireProfilsMessagerie*>(Gestionnaire().get()), nullptr);
  if (!LAvant)
    M->Finaliser();
}
TEST(ModulesAdminServeurFenetres, ThePrintPreviewFindsTheMailSettingsCheckWhileTheModuleRuns)
{
  const TModule* M = Module("VerificationParametresSmtp");
  ASSERT_NE(M, nullptr);
  const auto Verification = [] { return TSingletonDictionnaireExtensions::Get<IVerificationParametresSmtp>(true); };
  const bool LAvant = static_cast<bool>(Verification());
  // Removes the check even if an earlier initialisation had installed it; otherwise the test could
  // not tell that Initialiser is what brings it back.
  M->Finaliser();
  EXPECT_FALSE(Verification());
  M->Initialiser();
  ASSERT_NE(dynamic_cast<TVerificationParametresSmtp*>(Verification().get()), nullptr);
  // without a store of mail settings nothing can send
  if (!TSingletonDictionnaireExtensions::Get<IStockageParametresInternet>(true)) {
    // Asked only when no store is registered, since with one the answer would depend on the
    // settings it holds.
    EXPECT_FALSE(Verification()->VerifierParametresSmtp());
  }
  if (!LAvant)
    M->Finaliser();
}
}  // namespace
