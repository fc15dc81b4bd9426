// The product's customisation of the console: what the main window and the managed servers get,
// with the remote-servers list active or not.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AdminServeur/Application/FrameBandeauServeurBrevane.h"
#include "AdminServeur/Application/GestionTraitementDiffere.h"
#include "AdminServeur/ApplicationAdminServeurBrevane.h"
#include "AdminServeur/ChoixApplication.h"
#include "AdminServeur/Serveurs/InstanciateurGestionServeurAdministreServeurBrevane.h"
#include "CommunProduits/Affichage/Controles/VnTraductionEditeur.h"
#include "CommunProduits/Affichage/Dessin/AdaptationDPI.h"
#include "CommunProduits/Parametres/InformationApplicationConsole.h"
#include "tests/Commun/MessagesSimplesEssai.h"
#include "tests/AdminServeur/Serveurs/DoublesServeursAdministres.h"

namespace
{
// An inert lock: it answers unlocked with a delay of 0, and its setters and button methods do
// nothing. It is there so that the console finds an extension under this IID, which the entity
// test then sees as a set Verrouillage parameter.
class TVerrouillageEssai : public TObjetInterfacable, public IVerrouillageAdministrationAuthentification
{
  VN_CLASSE(TVerrouillageEssai, TObjetInterfacable, IVerrouillageAdministrationAuthentification)
public:
  bool GetVerrouille() override { return false; }
  void SetVerrouille(bool) override {}
  void Verrouiller() override {}
  void ChangerVerrouillage(bool) override {}
  int32_t GetDelaiVerrouillage() override { return 0; }
  void SetDelaiVerrouillage(int32_t) override {}
  void ActiverSurveillance(bool) override {}
  TDateTime GetMomentVerrouillage() override { return 0; }
  void InitialiserBouton(TVnFlatBoutonImage*) override {}
  void ActualiserBouton(TVnFlatBoutonImage*) override {}
  // Hands out a reference to the member, so it is valid only as long as this object lives.
  TAbonnesChangementVerrouillage& GetAbonnes() override { return FAbonnes; }
  TAbonnesChangementVerrouillage FAbonnes;
};


// The remote-servers entity's factory of the managed servers' subsystem, as a double.
class TFabriqueEntiteEssai : public TObjetInterfacable, public IFabriqueEntiteListeServeursADistance
{
  VN_CLASSE(TFabriqueEntiteEssai, TObjetInterfacable, IFabriqueEntiteListeServeursADistance)
public:
  // Counts the call and returns null, so the entity field of the caller's record stays null even
  // when the factory is used; FEntites is the evidence that the call took place.
  TEntiteAdministrable* CreerEntite(const TypeParametresEntiteListeServeursADistance& AParametres) override
  {
    ++FEntites;
    // Kept in a member because the test reads the parameters after the customisation has returned.
    FParametres = AParametres;
    return nullptr;
  }
  IPtr<IInstanciateurFrameAdminServeur> CreerInstanciateurFrameBandeau(const std::string& ATexte,
                                                                       const std::function<void()>& AAPropos) override
  {
    FTexteBandeau = ATexte;
    // Only whether the action can be called is noted; it is neither run nor kept.
    FAPropos = static_cast<bool>(AAPropos);
    return nullptr;
  }
  int FEntites = 0;
  TypeParametresEntiteListeServeursADistance FParametres;
  // The text expected from the console is empty, so the starting value must not be: otherwise a
  // banner that was never asked for would look like one asked for with no text.
  std::string FTexteBandeau = "non appelé";
  bool FAPropos = false;
};

// The product console with its services supplied by doubles or fresh objects, and with its
// customisation and failure methods made public so that the tests can call them directly.
class TConsoleBrevaneEssai : public TApplicationAdminServeurBrevane
{
  VN_CLASSE(TConsoleBrevaneEssai, TApplicationAdminServeurBrevane)
public:
  TConsoleBrevaneEssai()
      : TApplicationAdminServeurBrevane(InformationApplicationConsole(), nullptr,
                                        std::vector<uint16_t>(cPortsInterditsAdminServeur.begin(), cPortsInterditsAdminServeur.end()))
  {
    // These extensions are in place before a test calls any customisation. The factory of the
    // remote-servers entity is left out on purpose: its presence is one of the two conditions the
    // entity test varies.
    AjouterExtension(IGestionTraitementDiffere::IID, IPtr<IGestionTraitementDiffere>(Creer<TGestionTraitementDiffere>()));
    AjouterExtension(IMonsieurFiche::IID, IPtr<IMonsieurFiche>(Creer<TMonsieurFiche>()));
    AjouterExtension(IVerrouillageAdministrationAuthentification::IID,
                     IPtr<IVerrouillageAdministrationAuthentification>(Creer<TVerrouillageEssai>()));
    // FListe is declared last in the class but is already built here, since member initialisers
    // run before the constructor's body. The extension is the same object as FListe, which lets a
    // test compare addresses.
    AjouterExtension(IListeServeursAdministresADistance::IID, IPtr<IListeServeursAdministresADistance>(FListe.get()));
  }
  ~TConsoleBrevaneEssai() override
  {
    // The factory's IID is removed too, although only some cases add it, so the removal also runs
    // for an IID that was not registered. The body runs before the members are destroyed, so
    // FListe still exists at this point.
    for (const TGUID& G : {IGestionTraitementDiffere::IID, IMonsieurFiche::IID, IVerrouillageAdministrationAuthentification::IID,
                           IListeServeursAdministresADistance::IID, IFabriqueEntiteListeServeursADistance::IID})
      SupprimerExtension(G);
  }
  using TApplicationAdminServeurBrevane::PersonnaliserAffichage;
  using TApplicationAdminServeurBrevane::PersonnaliserInstanciateurServeurs;
  using TApplicationAdminServeurBrevane::SurErreurExecution;
  using TApplicationAdminServeurBrevane::SurErreurInitialisation;
  IPtr<TListeServeursADistanceEssai> FListe{Creer<TListeServeursADistanceEssai>()};
};

TEST(ApplicationAdminServeurBrevane, PersonnalisationDeLAffichage)
{
  for (bool LListeActive : {false, true}) {
    TObjetPossede<TConsoleBrevaneEssai> LConsole = CreerPossede<TConsoleBrevaneEssai>();
    TypePersonnalisationAffichage LAffichage;
    // Must come before the minimum height is set, so that the preset is what the customisation
    // receives.
    LAffichage.Init();
    LAffichage.MinHeight = 480;  // set by the caller: kept
    TypePersonnalisationInstanciationServeursAdministres LInstanciation;
    LConsole->PersonnaliserAffichage(nullptr, nullptr, LListeActive, LAffichage, LInstanciation);

    // The one expectation that depends on the list: 1 without it, 0 with it. The checks below must
    // hold in both passes.
    EXPECT_EQ(LInstanciation.NombreMaximumServeurs, LListeActive ? 0 : 1);
    // The cast checks the concrete class behind the interface pointer; it yields null for another
    // class and for an empty pointer, so both fail here.
    EXPECT_NE(dynamic_cast<TInstanciateurFrameBandeauServeurBrevane*>(LInstanciation.InstanciateurFrameBandeau.get()), nullptr);
    EXPECT_NE(dynamic_cast<TInstanciateurGestionServeurAdministreServeurBrevane*>(LInstanciation.Instanciateur.get()), nullptr);
    EXPECT_EQ(LAffichage.NomImageProduit, "IconeLogoBV");
    EXPECT_EQ(LAffichage.NomImageVerrouillage, "back_BREVANE");
    EXPECT_EQ(LAffichage.LogoEnteteFicheAssistance, "IconeLogoBvViewerGeogebra");
    EXPECT_EQ(LAffichage.JeuxCouleursAffichage, JeuxCouleursIdentiteBrevane());
    EXPECT_EQ(LAffichage.JeuxCouleursAffichage.Nom, "Jeu couleur identité BRV");
    // The width goes through the same scaling as in the console, so the check holds whatever the
    // screen's DPI. The preset height is compared as it was given, 480, without scaling.
    EXPECT_EQ(LAffichage.MinWidth, AdapterAuDPICourant(720));
    EXPECT_EQ(LAffichage.MinHeight, 480);
    EXPECT_EQ(LAffichage.TitreMenuAjoutServeur, "Ajouter un serveur ...");
    EXPECT_FALSE(LAffichage.MessageConfirmationSuppressionServeurSansSWin.empty());
  }
}

// Inactive list: no entity and no banner, even with the factory there; active list without the
// factory: none either; with it: the entity and its banner with the product's about action.
TEST(ApplicationAdminServeurBrevane, EntiteDeLaListeDesServeursDistants)
{
  // The four combinations of the two conditions; the entity is expected only for {true, true}.
  struct
  {
    bool ListeActive;
    bool AvecFabrique;
    int Entites;
  } const LCas[] = {{false, false, 0}, {false, true, 0}, {true, false, 0}, {true, true, 1}};
  for (const auto& C : LCas) {
    TObjetPossede<TConsoleBrevaneEssai> LConsole = CreerPossede<TConsoleBrevaneEssai>();
    // Made in each case but registered only when the case says so, which lets the counter be read
    // even when the console cannot know the factory.
    IPtr<TFabriqueEntiteEssai> LFabrique(Creer<TFabriqueEntiteEssai>());
    if (C.AvecFabrique)
      LConsole->AjouterExtension(IFabriqueEntiteListeServeursADistance::IID, IPtr<IFabriqueEntiteListeServeursADistance>(LFabrique.get()));
    TypePersonnalisationInstanciateurServeurs LRecord;
    // The banner is filled beforehand so that finding it empty afterwards proves something. With
    // the factory registered it ends up empty as well, because the double returns null for the
    // banner.
    LRecord.InstanciateurFrameBandeau =
      IPtr<IInstanciateurFrameAdminServeur>(Creer<TInstanciateurFrameBandeauServeurBrevane>(nullptr, nullptr));
    LConsole->PersonnaliserInstanciateurServeurs(LRecord, nullptr, nullptr, C.ListeActive);

    EXPECT_EQ(LRecord.EntiteInstanciateurServeurs, nullptr);
    EXPECT_FALSE(LRecord.InstanciateurFrameBandeau) << "the record is cleared first";
    EXPECT_EQ(LFabrique->FEntites, C.Entites);
    // Without a call the recorded parameters are still the defaults, so there is nothing more to
    // compare.
    if (C.Entites == 0)
      continue;
    const TypeParametresEntiteListeServeursADistance& P = LFabrique->FParametres;
    EXPECT_TRUE(P.Verrouillage);
    EXPECT_TRUE(P.TraitementsDifferes);
    EXPECT_EQ(P.Libelle, "Gestion des serveurs distants");
    EXPECT_EQ(P.LibelleOnglet, "");
    EXPECT_EQ(P.TitreListe, "");
    EXPECT_EQ(P.LibelleLigneCreation, "");
    EXPECT_EQ(P.NomIcone, "IconeAjouterServeur");
    EXPECT_EQ(P.NomIcone64, "IconeServeur64");
    // The entity must receive the very list registered as an extension, not another one with the
    // same content.
    EXPECT_EQ(P.ListeServeurs.get(), static_cast<IListeServeursAdministresADistance*>(LConsole->FListe.get()));
    EXPECT_EQ(P.PortParDefaut, 8091);
    // Empty rather than the starting "non appelé": the banner was asked for, with no text.
    EXPECT_EQ(LFabrique->FTexteBandeau, "");
    EXPECT_TRUE(LFabrique->FAPropos);
  }
}
// A console that fails says so to whoever started it: a line on the error output and an exit
// code that is not 0.
TEST(ApplicationAdminServeurBrevane, EchecsDonnentUnCodeDeSortie)
{
  TObjetPossede<TConsoleBrevaneEssai> LConsole = CreerPossede<TConsoleBrevaneEssai>();
  // The graphic level's box goes to the test's message service.
  IPtr<TMessagesSimplesEssai> LMessages(Creer<TMessagesSimplesEssai>());
  // Declared after LMessages, so it is destroyed before the test lets go of the service it
  // registers.
  TInscriptionMessagesSimplesEssai LInscription(LMessages);
  // Starts from 0 so that the code read later can only come from the failure method.
  DefinirCodeSortieApplication(0);

  // Google Test allows one capture of the error output at a time, so each one is closed by
  // GetCapturedStderr before the next begins.
  testing::internal::CaptureStderr();
  // The class reference supplies the name in brackets, [EConvertError]; the message follows
  // unchanged, quotes included, and a line end closes it.
  LConsole->SurErreurInitialisation(&EConvertError::ClasseStatique(), "'x' n'est pas une valeur entière correcte");
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "Échec à l'initialisation - [EConvertError] 'x' n'est pas une valeur entière correcte\n");
  EXPECT_EQ(CodeSortieApplication(), cCodeSortieEchecDemarrageConsole);

  testing::internal::CaptureStderr();
  // At run time the prefix is the shorter "Échec - ", which tells the two kinds of failure apart
  // in the output.
  LConsole->SurErreurExecution(&Exception::ClasseStatique(), "Plus de mémoire");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Échec - [Exception] Plus de mémoire\n");
  EXPECT_EQ(CodeSortieApplication(), cCodeSortieEchecExecutionConsole);

  // Puts the code back to 0 so that the failures provoked here are not left as the test program's
  // own state.
  DefinirCodeSortieApplication(0);
}
}  // namespace
