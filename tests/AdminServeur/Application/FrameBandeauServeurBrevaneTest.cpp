// The product's data-server banner: its two commands and when they show, what they hand to the
// hosting-files dialog and to the automatic import, its two menus after the family's, the
// Configuration menu's two "A propos" commands, and the instanciator's steps.
#include "AdminServeur/Application/FrameBandeauServeurBrevane.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AdminServeur/Application/FicheAProposDe.h"
#include "AdminServeur/Application/FicheGenerationFichiersHebergement.h"
#include "AdminServeur/Application/GestionMenuConfigurationAdminServeur.h"
#include "AdminServeur/Serveurs/AdaptateursProduitServeur.h"
#include "CommunProduits/Parametres/OptionsApplication.h"
#include "tests/AdminServeur/Application/BandeauServeurEssai.h"
#include "tests/AdminServeur/Application/FournisseurActionsAssistanceEssai.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "CommunProduits/Affichage/Selections/FabriqueChoixSystemeFichiers.h"
#include "tests/Commun/DialogueModalEssai.h"
#include "tests/Commun/FicheEssai.h"

namespace
{
// A server whose running application the test announces.
class TServeurBrevaneEssai : public TServeurBandeauEssai
{
  // The setter is brought into the public part so that a test can play a server announcing the
  // application it runs.
  VN_CLASSE(TServeurBrevaneEssai, TServeurBandeauEssai)
public:
  using TServeurBandeauEssai::SetInformationApplication;
  using TServeurBandeauEssai::TServeurBandeauEssai;
};

// The banner with its dialogs recorded instead of shown.
class TBandeauBrevaneEssai : public TFrameBandeauServeurDonneesBrevane
{
  VN_CLASSE(TBandeauBrevaneEssai, TFrameBandeauServeurDonneesBrevane)
public:
  using TFrameBandeauServeurDonneesBrevane::TFrameBandeauServeurDonneesBrevane;
  // One entry for each opening, in order. The tests compare these pointers with the identity they
  // expect, so it must be the same object and not an equal one.
  std::vector<IPtr<IInformationApplication>> FAProposDe;
  std::vector<IPtr<IInformationApplication>> FAProposBase;
  struct THebergement
  {
    // Only the presence of the processing object is kept. The folder chooser is not recorded at
    // all, so no test on this class can check it.
    bool AvecTraitement;
    std::string NomFichier;
    bool Statistiques;
  };
  std::vector<THebergement> FHebergements;
  bool FEchecAProposBase = false;

protected:
  void AfficherAProposDe(const IPtr<IInformationApplication>& AIdentite) override { FAProposDe.push_back(AIdentite); }
  void AfficherAProposBase(const IPtr<IInformationApplication>& AIdentite) override
  {
    // Recorded before the throw, so a failing call counts too: one success followed by one failure
    // leaves two entries.
    FAProposBase.push_back(AIdentite);
    if (FEchecAProposBase)
      throw Exception("Service non recensé IServiceASFichierBaseHalvec");
  }
  void GenererHebergement(const IPtr<ITraitementGenerationFichiersHebergement>& ATraitement, const IPtr<IGUIChoixRepertoire>&,
                          const std::string& ANomFichier, bool AStatistiques) override
  {
    FHebergements.push_back({ATraitement != nullptr, ANomFichier, AStatistiques});
  }
};

// An entity that is no managed server.
class TEntiteAutreEssai : public TEntiteAdministrable
{
  // It answers connected and unlocks without objection, so when CreerFrameBandeau refuses it, the
  // reason is its kind and not its state.
  VN_CLASSE(TEntiteAutreEssai, TEntiteAdministrable)
public:
  TEntiteAutreEssai() : TEntiteAdministrable(nullptr, nullptr, "Liste", "Liste64") { SetNom("Serveurs distants"); }
  IPtr<ICollectionAffichage> CreerCollectionAffichage() override { return nullptr; }
  void SetVerrouille(bool A) override { SetVerrouilleChamp(A); }
  uint8_t GetGenre() override { return 1; }
  bool EstConnecte() override { return true; }
  std::string GetMessageHTML() override { return {}; }
  bool Deverrouiller() override { return true; }
};

class TInstanciateurBrevaneEssai : public TInstanciateurFrameBandeauServeurBrevane
{
  VN_CLASSE(TInstanciateurBrevaneEssai, TInstanciateurFrameBandeauServeurBrevane)
public:
  using TInstanciateurFrameBandeauServeurBrevane::TInstanciateurFrameBandeauServeurBrevane;

protected:
  // The one step replaced: the instanciator's other work runs as it stands, but on a banner whose
  // records the test can read.
  TFrameBandeauServeurDonneesBrevane* CreerBandeau(TComponent* AOwner, TVnSkinData* ASkinData) override
  {
    return TVnSkinFrame::CreateAvecSkinData<TBandeauBrevaneEssai>(AOwner, ASkinData);
  }
};

// A recording banner linked to a test server. The server finds FService under its interface
// identifier, FBase follows the state of the base, and Etat changes them all together. Tests may
// free the banner or the menu themselves, provided they set the pointer to null.
class BandeauServeurBrevane : public FicheEssai
{
protected:
  void SetUp() override
  {
    FicheEssai::SetUp();
    FServeur = Creer<TServeurBrevaneEssai>(nullptr, IPtr<IGestionTraitementDiffere>(FTraitements.get()), ApplicationAdministrationEssai(),
                                           false, "Icone", "Icone64", GAI_ServeurDonnees, nullptr);
    // The cast goes through IServiceASFichierBase so that the IInterface pointer stored under that
    // identifier belongs to that very interface.
    FServeur->FServices[IServiceASFichierBase::IID] = IPtr<IInterface>(static_cast<IServiceASFichierBase*>(FService.get()));
    // Built on the server and kept as a plain pointer that TearDown does not free: do not use it
    // once FServeur is released.
    FBase = Creer<TGestionASFichierBase>(FServeur.get(), IPtr<IFournisseurInfosFichier>(Creer<TFournisseurEssai>()));
    FBandeau = Creer<TBandeauBrevaneEssai>(FFiche);
    FBandeau->LierServeur(FServeur.get());
    FBandeau->SetParent(FFiche);
  }
  void TearDown() override
  {
    // The services and the debug option are global and would leak into the next test. The services
    // go first because some tests register lambdas that capture their locals by reference, and
    // those locals are gone by now.
    DefinirServicesBandeauServeurBrevane({});
    GOptionsApplication.debug = false;
    // Null means that the test has already freed the banner; a pointer left set after a Free would
    // be freed twice here.
    if (FBandeau)
      FBandeau->Free();
    FBandeau = nullptr;
    if (FMenuConfiguration)
      FMenuConfiguration->Free();
    // The server goes after the banner and the menu, which were both given plain pointers to it;
    // the deferred work is emptied once the server reference is dropped.
    FServeur = nullptr;
    FTraitements->Vider();
    FicheEssai::TearDown();
  }
  // Puts the connection and the base in one coherent state; an empty ABase means that no base is
  // loaded. Etat(true, "/donnees/Lycee.bvn") sets BaseChargee to true with that path as
  // NomFichier, while an empty path sets BaseChargee to false.
  void Etat(bool AConnecte, const std::string& ABase)
  {
    FServeur->FConnecte = AConnecte;
    FServeur->FMiseEnService = {false, !ABase.empty(), false};
    // Reset first, so that nothing remains from an earlier call in the same test.
    FService->FInfos = {};
    FService->FInfos.BaseChargee = !ABase.empty();
    FService->FInfos.NomFichier = ABase;
    // Last, once the server and the service both hold the new values: refreshed earlier, FBase
    // would work from the old ones.
    FBase->Actualiser();
  }
  TGestionMenuConfigurationAdminServeur* MenuConfiguration()
  {
    // Made at the first request and then reused, so a test that does not ask for the menu runs
    // without one.
    if (!FMenuConfiguration)
      FMenuConfiguration = Creer<TGestionMenuConfigurationAdminServeur>(nullptr, FServeur.get(), nullptr, nullptr);
    return FMenuConfiguration;
  }
  // Update runs before the reading because visibility is worked out by the action's update; read
  // alone, it would still show the state before the last call to Etat.
  static bool Visible(TAction* AAction)
  {
    (void)AAction->Update();
    return AAction->GetVisible();
  }

  IPtr<TTraitementsDifferesEssai> FTraitements{Creer<TTraitementsDifferesEssai>()};
  IPtr<TServiceBaseEssai> FService{Creer<TServiceBaseEssai>()};
  IPtr<TServeurBrevaneEssai> FServeur;
  TGestionASFichierBase* FBase = nullptr;
  TBandeauBrevaneEssai* FBandeau = nullptr;
  TGestionMenuConfigurationAdminServeur* FMenuConfiguration = nullptr;
};

// Flattens a menu entry into one line: parents joined by " > ", each with its group, then the
// captions of the actions. A BREAK shows as a dash before the group, so "Klt/-20" is group 20 with
// a break and not a negative number.
std::string Chemin(const TypeInfosMenus& AInfos)
{
  std::string L;
  for (const TypeInfosMenuPere& p : AInfos.MenusPeres)
    L += (L.empty() ? "" : " > ") + p.Caption + (p.BREAK ? "/-" : "/") + std::to_string(p.GroupIndex);
  for (const TypeAction& a : AInfos.Actions)
    L += " : " + a.Action->GetCaption();
  return L;
}
}  // namespace

TEST(NomFichierHebergement, LeNomDeLaBaseSansDossierAvecLExtensionDHebergement)
{
  // Both kinds of slash end a folder. Only the last extension is replaced, so "Lycee.sauv.bvn"
  // keeps ".sauv", and the dot in the folder "/donnees.2026" is not taken for an extension:
  // "Lycee" simply gains ".HBVN".
  const std::vector<std::pair<std::string, std::string>> CCas{
    {"/donnees/Lycee.bvn", "Lycee.HBVN"},  {"C:\\Bases\\Lycée Varne 2026.bvn", "Lycée Varne 2026.HBVN"},
    {"/donnees.2026/Lycee", "Lycee.HBVN"}, {"/donnees/Lycee.sauv.bvn", "Lycee.sauv.HBVN"},
    {"Lycee.bvn", "Lycee.HBVN"},
  };
  for (const auto& [LBase, LAttendu] : CCas)
    EXPECT_EQ(LAttendu, NomFichierHebergement(LBase)) << LBase;
}

TEST_F(BandeauServeurBrevane, LesDeuxCommandesEtQuandEllesSeMontrent)
{
  EXPECT_EQ("FrameBandeauServeurDonneesBrevane", FBandeau->GetName());
  // Counts the whole list, family actions included, so it has to be adjusted when either set
  // changes.
  EXPECT_EQ(17, FBandeau->ActionListServeurDonnees()->ActionCount());
  EXPECT_EQ("Récupération automatique des données ...", FBandeau->ActionRecuperationAutoKlt->GetCaption());
  EXPECT_EQ("Générer les fichiers pour l'hébergement ...", FBandeau->ActionGenererFichiersHebergement->GetCaption());
  EXPECT_EQ(1, FBandeau->ActionRecuperationAutoKlt->GetGroupIndex());
  EXPECT_EQ(1, FBandeau->ActionGenererFichiersHebergement->GetGroupIndex());

  struct TCas
  {
    bool Connecte;
    const char* Base;
    bool Visibles;
  };
  // All four combinations: the commands show only with a connection and a loaded base together.
  // The second row checks that a known base is not enough without the connection.
  for (const TCas& c :
       {TCas{false, "", false}, TCas{false, "/donnees/Lycee.bvn", false}, TCas{true, "", false}, TCas{true, "/donnees/Lycee.bvn", true}}) {
    Etat(c.Connecte, c.Base);
    EXPECT_EQ(c.Visibles, Visible(FBandeau->ActionRecuperationAutoKlt)) << c.Connecte << " " << c.Base;
    EXPECT_EQ(c.Visibles, Visible(FBandeau->ActionGenererFichiersHebergement)) << c.Connecte << " " << c.Base;
  }
  // The import form comes with the database files part of the console: without it the command
  // shows but cannot be used.
  EXPECT_FALSE(FBandeau->ActionRecuperationAutoKlt->GetEnabled());
  // The loop ended on the connected row with a base, and Visible updated both actions there, so
  // these enabled states are those of commands being shown.
  EXPECT_TRUE(FBandeau->ActionGenererFichiersHebergement->GetEnabled());
  TypeServicesBandeauServeurBrevane LServices;
  // An empty body is enough: what enables the command is that a function is registered, and the
  // command is not executed here.
  LServices.AfficherImportAutoKlt = [](TGestionServeurAdministre&, const IPtr<IGUIChoixRepertoire>&) {};
  DefinirServicesBandeauServeurBrevane(LServices);
  (void)FBandeau->ActionRecuperationAutoKlt->Update();
  EXPECT_TRUE(FBandeau->ActionRecuperationAutoKlt->GetEnabled());
}

TEST_F(BandeauServeurBrevane, LaGenerationDesFichiersDHebergementApresLeDeverrouillage)
{
  Etat(true, "/donnees/Lycee Varne.bvn");
  // A refused unlock must stop the command before its dialog, hence no record at all after the
  // first Execute.
  FServeur->FDeverrouillageAccepte = false;
  (void)FBandeau->ActionGenererFichiersHebergement->Execute();
  EXPECT_TRUE(FBandeau->FHebergements.empty());

  FServeur->FDeverrouillageAccepte = true;
  (void)FBandeau->ActionGenererFichiersHebergement->Execute();
  GOptionsApplication.debug = true;
  (void)FBandeau->ActionGenererFichiersHebergement->Execute();
  // ASSERT rather than EXPECT, because entries 0 and 1 are read below: 0 was made with the debug
  // option off, 1 with it on. The refused attempt left none.
  ASSERT_EQ(2u, FBandeau->FHebergements.size());
  for (const auto& h : FBandeau->FHebergements) {
    EXPECT_TRUE(h.AvecTraitement);
    EXPECT_EQ("Lycee Varne.HBVN", h.NomFichier);
  }
  // The statistics only with the application's debug option.
  EXPECT_FALSE(FBandeau->FHebergements[0].Statistiques);
  EXPECT_TRUE(FBandeau->FHebergements[1].Statistiques);
}

TEST_F(BandeauServeurBrevane, LaRecuperationAutomatiqueApresLeDeverrouillage)
{
  Etat(true, "/donnees/Lycee.bvn");
  std::vector<std::pair<TGestionServeurAdministre*, bool>> LAppels;
  TypeServicesBandeauServeurBrevane LServices;
  // The lambda refers to LAppels, a local of this test, and stays registered until TearDown clears
  // the services. The chooser is reduced to whether one was given.
  LServices.AfficherImportAutoKlt = [&](TGestionServeurAdministre& AServeur, const IPtr<IGUIChoixRepertoire>& AChoix) {
    LAppels.emplace_back(&AServeur, AChoix != nullptr);
  };
  DefinirServicesBandeauServeurBrevane(LServices);
  // The same gate as for the hosting files: the registered function must not be reached while the
  // unlock is refused.
  FServeur->FDeverrouillageAccepte = false;
  (void)FBandeau->ActionRecuperationAutoKlt->Execute();
  EXPECT_TRUE(LAppels.empty());
  FServeur->FDeverrouillageAccepte = true;
  (void)FBandeau->ActionRecuperationAutoKlt->Execute();
  ASSERT_EQ(1u, LAppels.size());
  EXPECT_EQ(FServeur.get(), LAppels[0].first);
  EXPECT_TRUE(LAppels[0].second);  // a local folder chooser
}

TEST_F(BandeauServeurBrevane, LesMenusKltEtHebergementApresCeuxDeLaFamille)
{
  std::vector<TypeInfosMenus> LMenus;
  FBandeau->GetInfosMenus(LMenus);
  // Entries 0 to 5 are the family's and the last two the product's. Positions matter, since the
  // checks below read the entries by index.
  ASSERT_EQ(8u, LMenus.size());
  EXPECT_EQ("Fichier/0 : Ouvrir une base ... : Rouvrir une base : Nouvelle base ... : Ouvrir la base exemple ... : Fermer la base : "
            "Enregistrer : Enregistrer sous ... : Créer une copie de la base ...",
            Chemin(LMenus[0]));
  EXPECT_EQ("Fichier/0 > Vers socle ENT/30 : Export automatisé ...", Chemin(LMenus[5]));
  EXPECT_EQ("Fichier/0 > Klt/-20 : Récupération automatique des données ...", Chemin(LMenus[6]));
  EXPECT_EQ("Fichier/0 > HEBERGEMENT DE BREVANE/22 : Générer les fichiers pour l'hébergement ...", Chemin(LMenus[7]));
  EXPECT_TRUE(LMenus[6].Actions[0].Options.EstVide());
  EXPECT_TRUE(LMenus[7].Actions[0].Options.EstVide());
}

TEST_F(BandeauServeurBrevane, LesCommandesAProposDuMenuConfiguration)
{
  TGestionMenuConfigurationAdminServeur* LMenu = MenuConfiguration();
  // From here on the menu's two "A propos" commands lead to the banner, which is why the checks
  // read the banner's records after executing actions of the menu.
  FBandeau->ConfigurerMenuConfiguration(LMenu);

  // Disconnected: the two product commands hidden, the About dialog describes the server the
  // console expects.
  Etat(false, "/donnees/Lycee.bvn");
  EXPECT_FALSE(Visible(FBandeau->ActionRecuperationAutoKlt));
  EXPECT_FALSE(Visible(FBandeau->ActionGenererFichiersHebergement));
  (void)LMenu->Action_APropos->Execute();
  ASSERT_EQ(1u, FBandeau->FAProposDe.size());
  EXPECT_EQ(FServeur->GetApplicationServeurAttendue(), FBandeau->FAProposDe[0]);

  // Connected: the running server's identity, as it announced itself.
  IPtr<IInformationApplication> LEnCours(
    Creer<TInformationApplication>("BREVANE", PVN_BREVANE, GAI_ServeurDonnees, TypeVersion{2026, 0x100, 2}, win64, FRANCE, seAucune));
  // The identity is announced before the state turns to connected. The next About must then switch
  // from the expected application to this very object.
  FServeur->SetInformationApplication(LEnCours);
  Etat(true, "/donnees/Lycee.bvn");
  (void)LMenu->Action_APropos->Execute();
  ASSERT_EQ(2u, FBandeau->FAProposDe.size());
  EXPECT_EQ(LEnCours, FBandeau->FAProposDe[1]);

  // "A propos de la base ...": the family's caption, the product's dialog; a server that cannot
  // describe its base ends the command without a word.
  EXPECT_TRUE(Visible(LMenu->Action_AProposDeLaBase));
  EXPECT_EQ("A propos de Lycee.bvn", LMenu->Action_AProposDeLaBase->GetCaption());
  (void)LMenu->Action_AProposDeLaBase->Execute();
  // The override now records the call and throws. The exception must end inside the command, so
  // Execute itself may not let it through.
  FBandeau->FEchecAProposBase = true;
  EXPECT_NO_THROW((void)LMenu->Action_AProposDeLaBase->Execute());
  // Two entries show that the failing attempt did reach the dialog step, and was not avoided by
  // the command being skipped.
  ASSERT_EQ(2u, FBandeau->FAProposBase.size());
  EXPECT_EQ(LEnCours, FBandeau->FAProposBase[0]);

  // The banner goes first (the entity changed): the menu gets its own handlers back.
  FBandeau->Free();
  // Null so that TearDown does not free it again. The menu is still alive, and its commands must
  // no longer call into the banner just destroyed.
  FBandeau = nullptr;
  EXPECT_NO_THROW((void)LMenu->Action_APropos->Execute());
  EXPECT_NO_THROW((void)LMenu->Action_AProposDeLaBase->Execute());
  (void)LMenu->Action_AProposDeLaBase->Update();
  // With the banner gone, the menu's own update decides, and it hides the command although the
  // server is still connected with its base.
  EXPECT_FALSE(LMenu->Action_AProposDeLaBase->GetVisible());
}

// The opposite order of destruction: the banner was linked to a menu that dies first, and its own
// Free must then not touch that menu. There is no expectation to read; the test passes by getting
// through both calls.
TEST_F(BandeauServeurBrevane, LeMenuConfigurationLibereAvantLeBandeau)
{
  FBandeau->ConfigurerMenuConfiguration(MenuConfiguration());
  FMenuConfiguration->Free();
  FMenuConfiguration = nullptr;
  FBandeau->Free();
  FBandeau = nullptr;
}

TEST_F(BandeauServeurBrevane, LesEtapesDeLInstanciateur)
{
  // The instanciator makes its own banner, under the name the window knows it by.
  FBandeau->Free();
  // The first banner had to go because the new one takes the same name under the same owner,
  // FFiche, and an owner accepts a component name only once.
  FBandeau = nullptr;
  Etat(true, "/donnees/Lycee.bvn");
  auto* LMenuPrincipal = Creer<TMainMenu>(FFiche);
  IPtr<TInstanciateurBrevaneEssai> LInstanciateur(Creer<TInstanciateurBrevaneEssai>(nullptr, nullptr));
  TGestionMenuConfigurationAdminServeur* LMenuConfiguration = MenuConfiguration();

  // Out values cleared; without the assistance part, no provider.
  std::vector<TypeInfosMenus> LMenus(3);
  // Both out values start out filled, three blank menus and a provider, so that the checks below
  // prove they were cleared rather than merely left alone.
  IPtr<IFournisseurActionsAssistance> LAssistance(Creer<TFournisseurActionsAssistanceEssai>());
  TCustomFrame* LFrame = LInstanciateur->CreerFrameBandeau(FFiche, LMenuPrincipal, FServeur.get(), nullptr, 0x123456, "LogoAssistance",
                                                           LMenuConfiguration, LMenus, LAssistance);
  // The cast succeeds only if the banner came from the overridden CreerBandeau; it also gives
  // access to the recorded calls.
  auto* LBandeau = dynamic_cast<TBandeauBrevaneEssai*>(LFrame);
  ASSERT_NE(nullptr, LBandeau);
  EXPECT_EQ(nullptr, LAssistance);
  EXPECT_EQ(FServeur.get(), LBandeau->GetServeur());
  EXPECT_EQ(TColor(0x123456), LBandeau->GetColor());
  // Eight and not eleven: the three blank entries were dropped before the banner added its own.
  EXPECT_EQ(8u, LMenus.size());
  EXPECT_EQ(LBandeau->ActionGenererFichiersHebergement, LMenus.back().Actions[0].Action);
  (void)LMenuConfiguration->Action_APropos->Execute();
  // The record shows that the instanciator linked the configuration menu to the new banner: this
  // test made no call to ConfigurerMenuConfiguration.
  EXPECT_EQ(1u, LBandeau->FAProposDe.size());
  // Freed before the second creation below, which makes a banner of the same name for the same
  // owner.
  LBandeau->Free();

  // With the assistance part registered, its provider for the entity, the logo and 1.
  std::vector<std::tuple<TEntiteAdministrable*, std::string, int>> LDemandes;
  IPtr<IFournisseurActionsAssistance> LFournisseur(Creer<TFournisseurActionsAssistanceEssai>());
  TypeServicesBandeauServeurBrevane LServices;
  // Notes what is asked and hands back a known provider, so the test can require that very object
  // in LAssistance.
  LServices.CreerFournisseurAssistance = [&](TEntiteAdministrable* AEntite, const std::string& ALogo, int AOption) {
    LDemandes.emplace_back(AEntite, ALogo, AOption);
    return LFournisseur;
  };
  DefinirServicesBandeauServeurBrevane(LServices);
  LFrame = LInstanciateur->CreerFrameBandeau(FFiche, LMenuPrincipal, FServeur.get(), nullptr, 0, "LogoAssistance", LMenuConfiguration,
                                             LMenus, LAssistance);
  EXPECT_EQ(LFournisseur, LAssistance);
  ASSERT_EQ(1u, LDemandes.size());
  EXPECT_EQ(FServeur.get(), std::get<0>(LDemandes[0]));
  EXPECT_EQ("LogoAssistance", std::get<1>(LDemandes[0]));
  EXPECT_EQ(1, std::get<2>(LDemandes[0]));
  LFrame->Free();

  // Another kind of entity: refused, nothing made.
  IPtr<TEntiteAutreEssai> LListe(Creer<TEntiteAutreEssai>());
  // The out values are filled again, two menus here and the provider left in LAssistance by the
  // previous call. The refusal must clear both even though it ends in an exception.
  LMenus.resize(2);
  EXPECT_THROW((void)LInstanciateur->CreerFrameBandeau(FFiche, LMenuPrincipal, LListe.get(), nullptr, 0, "", nullptr, LMenus, LAssistance),
               Exception);
  EXPECT_TRUE(LMenus.empty());
  EXPECT_EQ(nullptr, LAssistance);
}

namespace
{
// The product banner as shipped, its dialogs shown for real and closed from inside their loops.
class BandeauServeurBrevaneDialogues : public BandeauServeurBrevane
{
protected:
  // The base class builds the whole set first, then its recording banner makes way for the shipped
  // class. The Free comes before the creation because both banners bear the same name under
  // FFiche.
  void SetUp() override
  {
    BandeauServeurBrevane::SetUp();
    FBandeau->Free();
    FProduit = Creer<TFrameBandeauServeurDonneesBrevane>(FFiche);
    FProduit->LierServeur(FServeur.get());
    FProduit->SetParent(FFiche);
    // Leaves the base TearDown nothing to free; tests of this class use FProduit instead.
    FBandeau = nullptr;
  }
  // The shipped banner is freed first, while the server it is linked to still exists; the base
  // class then releases the rest.
  void TearDown() override
  {
    if (FProduit)
      FProduit->Free();
    FProduit = nullptr;
    BandeauServeurBrevane::TearDown();
  }
  TFrameBandeauServeurDonneesBrevane* FProduit = nullptr;
};

}  // namespace

TEST_F(BandeauServeurBrevaneDialogues, ServeurDeconnecteLesCommandesCacheesEtLAProposSOuvre)
{
  Etat(false, "/donnees/Lycee.bvn");
  TGestionMenuConfigurationAdminServeur* LMenu = MenuConfiguration();
  FProduit->ConfigurerMenuConfiguration(LMenu);
  EXPECT_FALSE(Visible(FProduit->ActionRecuperationAutoKlt));
  EXPECT_FALSE(Visible(FProduit->ActionGenererFichiersHebergement));
  // Without this flag the test could pass with no dialog at all, since the check inside the lambda
  // would simply not run.
  bool LOuverte = false;
  // Registered before Execute, which does not return until the dialog has closed.
  PendantDialogueModal<TFicheAProposDeHalvec>([&](TFicheAProposDeHalvec* f) {
    LOuverte = true;
    EXPECT_EQ(FServeur->GetApplicationServeurAttendue(), f->Information());
  });
  (void)LMenu->Action_APropos->Execute();
  EXPECT_TRUE(LOuverte);
}

TEST_F(BandeauServeurBrevaneDialogues, LeDialogueDHebergementProposeLeNomDeLaBaseEnHBVN)
{
  // A local server: the console's own folder chooser.
  InscrireFabriqueChoixSystemeFichiers();
  // Goes with the factory registered just above: for a local server the folder chooser comes from
  // the console itself.
  FServeur->SetLocal(true);
  Etat(true, "/donnees/Lycee Varne.bvn");
  std::string LCaption;
  PendantDialogueModal<TFicheGenerationFichiersHebergement>([&](TFicheGenerationFichiersHebergement* f) {
    LCaption = f->GetCaption();
    // Cancelling ends the modal loop with no generation started. The caption is copied beforehand,
    // for use once the dialog has closed.
    f->BoutonAnnuler()->Click();
  });
  (void)FProduit->ActionGenererFichiersHebergement->Execute();
  // The factory is global, so it is withdrawn before the final check. An ASSERT added above this
  // line could leave the test early and keep it registered for the next ones.
  DesinscrireFabriqueChoixSystemeFichiers();
  // The caption carries the name derived from the base: the folder is dropped and ".bvn" becomes
  // ".HBVN", with the space in "Lycee Varne" kept.
  EXPECT_EQ("Générer le fichier Lycee Varne.HBVN pour l'hébergement", LCaption);
}
