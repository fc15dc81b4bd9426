// The update settings screen on the headless window back end: the connection text by service
// state, connection and internet access; the two layouts and what they show; the parameters
// the controls store; the hour entry; the best-version label and the search button; the
// command and its dialog.
#include "AdminServeur/Machine/FrameConfigMaj.h"

#include "AdminServeur/Machine/ActionMiseAJour.h"
#include "AdminServeur/Machine/ImplClientSvcMajGraphique.h"
#include "CommunProduits/Affichage/Controles/VnCheckBox.h"
#include "CommunProduits/Affichage/Controles/VnCheckBoxGroupBox.h"
#include "CommunProduits/Affichage/Fiches/VnBoiteDeDialogue.h"
#include "CommunProduits/Affichage/Fiches/VnLabel.h"
#include "CommunProduits/Affichage/Fiches/VnSkinPanel.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "tests/AdminServeur/Machine/FrameConfigMajEssai.h"

namespace
{
using namespace config_admin_essai;
using namespace config_maj_essai;

// Drives the settings frame over BasNiveau, a double that plays the connection, the stored
// parameters and the versions. A test first sets the double and the service table, then opens a
// frame, which takes its display from them; changes made through the controls are read back from
// BasNiveau->Param. Cases run in loops with a new frame for each row, so a row has to reset
// whatever state the previous one left.
class FrameConfigMajTest : public ConfigAdminWindowsEssai
{
protected:
  void TearDown() override
  {
    if (FFrameMaj)
      FFrameMaj->Free();
    FFrameMaj = nullptr;
    ConfigAdminWindowsEssai::TearDown();
  }
  TFrameConfigMaj* Ouvrir(bool AAvance)
  {
    // Frees the previous frame, so a loop keeps one frame at a time in FFiche; a pointer from an
    // earlier call is dead after this.
    if (FFrameMaj)
      FFrameMaj->Free();
    FFrameMaj = CreerFrameConfigMaj(FFiche, BasNiveau, AAvance);
    return FFrameMaj;
  }
  std::string Nom() const { return BasNiveau->GetInformationApplication()->GetNomAffichage(); }

  // 2024.1.2 is the version the best-version cases are measured against: finding the same version
  // gives no recommendation, while 2024.1.5.3 does.
  IPtr<TBasNiveauFrame> BasNiveau{Creer<TBasNiveauFrame>(TypeVersion{2024, 1, 2})};
  TFrameConfigMaj* FFrameMaj = nullptr;
};

TEST_F(FrameConfigMajTest, TheConnectionTextFollowsTheServiceTheConnectionAndTheInternet)
{
  struct
  {
    // State 1 gives the stopped text and the start link whatever the connection and internet flags
    // say, as the first two rows show. Only past that state does a lost connection, then missing
    // internet access, decide the text.
    int EtatService;  // 0: not installed
    bool Connecte, Accessible, Avance;
    const char* Texte;  // %s: the application's name; empty: hidden
    TColor Couleur;
    // Lien is the visibility of the start link, Boutons the enabled state of both the search and
    // journal buttons. The buttons go grey only in the rows where the service is not stopped and
    // the connection is missing.
    bool Lien, Boutons;
  } const Cas[] = {
    {1, true, true, false, "Le service de mise à jour est arrêté.", clRed, true, true},
    {1, false, false, true, "Le service de mise à jour est arrêté.", clRed, true, true},
    {4, false, true, false, "%s ne parvient pas à accéder au service de mise à jour.", clRed, false, false},
    {0, false, true, true, "%s ne parvient pas à accéder au service de mise à jour.", clRed, false, false},
    {4, true, false, false, "%s est connecté au service de mise à jour, mais ce dernier ne parvient pas à accéder à internet.",
     CouleurTelechargementInaccessible, false, true},
    {4, true, true, true, "%s est connecté au service de mise à jour.", clGreen, false, true},
    {4, true, true, false, "", clNone, false, true},
  };
  for (const auto& C : Cas) {
    SCOPED_TRACE(std::string(C.Texte) + (C.Avance ? " (avancé)" : ""));
    // Neither a status nor an installed service may carry over from the row before, or the row
    // with state 0 would still find the service of the preceding one.
    Services->Statuts.clear();
    if (C.EtatService)
      InstallerServiceMaj(*Services, static_cast<uint32_t>(C.EtatService));
    else
      (void)TServiceControlManager::DesinstallerServiceNT(CIdentServiceMiseAJour);
    BasNiveau->Connecte = C.Connecte;
    BasNiveau->Accessible = C.Accessible;
    TFrameConfigMaj* F = Ouvrir(C.Avance);
    EXPECT_EQ(F->ModeAvance(), C.Avance);
    // An empty text expects the label to be hidden and its caption to be empty as well.
    const std::string LAttendu = std::string(C.Texte).empty() ? "" : Format(C.Texte, {Nom()});
    EXPECT_EQ(F->LabelConnecte()->GetVisible(), !LAttendu.empty());
    EXPECT_EQ(F->LabelConnecte()->GetCaption(), LAttendu);
    // A hidden label has no colour to check, so clNone in the last row is not compared.
    if (!LAttendu.empty()) {
      EXPECT_EQ(F->LabelConnecte()->GetFont().GetColor(), C.Couleur);
    }
    EXPECT_EQ(F->hlAction()->GetVisible(), C.Lien);
    if (C.Lien) {
      EXPECT_EQ(F->hlAction()->GetCaption(), "Démarrer le service de mise à jour");
    }
    EXPECT_EQ(F->btnRechercherMaj()->GetEnabled(), C.Boutons);
    EXPECT_EQ(F->btnJournal()->GetEnabled(), C.Boutons);
  }
}

TEST_F(FrameConfigMajTest, TheStartLinkAsksTheMachineToStartTheServiceThenReadsItAgain)
{
  InstallerServiceMaj(*Services, 1);
  TFrameConfigMaj* F = Ouvrir(false);
  ASSERT_TRUE(F->hlAction()->GetVisible());
  Services->Statuts.clear();  // started: running from now on
  // The handler is called directly, with the link as sender. Asking for the start and reading the
  // state again both have to happen within this call, as nothing else runs before the checks.
  F->hlAction()->OnClick(F->hlAction());
  EXPECT_EQ(Services->Demarres, (std::vector<std::string>{CIdentServiceMiseAJour}));
  EXPECT_FALSE(F->hlAction()->GetVisible());
  EXPECT_TRUE(Messages->Textes.empty());
}

TEST_F(FrameConfigMajTest, EachLayoutShowsItsControlsForTheOptions)
{
  struct
  {
    // In the simple layout H chooses the hour panel, and without it the "as soon as possible" box
    // takes its place; D changes the start caption from connection to application start. The
    // advanced layout shows the group and the start box even with no option at all.
    const char* Options;
    bool Avance;
    bool Groupe, PanelHeureFixe, DesQuePossible, Demarrage;
    const char* CaptionDemarrage;  // %s: the application's name
  } const Cas[] = {
    {"H", false, false, true, false, false, "Mettre à jour à chaque connexion"},
    {"AHD", false, false, true, false, true, "Mettre à jour à chaque démarrage de %s"},
    {"A", false, false, false, true, false, "Mettre à jour à chaque connexion"},
    {"D", false, false, false, true, false, "Mettre à jour à chaque démarrage de %s"},
    {"H", true, true, false, false, true, "Mettre à jour à chaque connexion"},
    {"", true, true, false, false, true, "Mettre à jour à chaque connexion"},
  };
  for (const auto& C : Cas) {
    SCOPED_TRACE(std::string(C.Options) + (C.Avance ? " (avancé)" : ""));
    BasNiveau->Param.OptionsMaj = Options(C.Options);
    TFrameConfigMaj* F = Ouvrir(C.Avance);
    EXPECT_EQ(F->gbMajAutomatique()->GetVisible(), C.Groupe);
    EXPECT_EQ(F->PanelMajHeureFixe()->GetVisible(), C.PanelHeureFixe);
    EXPECT_EQ(F->cbMajDesQuePossible()->GetVisible(), C.DesQuePossible);
    EXPECT_EQ(F->cbMajDemarrage()->GetVisible(), C.Demarrage);
    // The caption is checked even in rows where the box is hidden, so it has to follow the options
    // regardless of visibility.
    EXPECT_EQ(F->cbMajDemarrage()->GetCaption(), Format(C.CaptionDemarrage, {Nom()}));
  }
}

TEST_F(FrameConfigMajTest, TheControlsStoreTheirOptions)
{
  struct
  {
    const char* Avant;
    bool Avance;
    // Acts on one control as a user would. There is no separate save step: the new options must be
    // in the double as soon as this returns.
    std::function<void(TFrameConfigMaj&)> Changer;
    const char* Apres;
    // Whether the hour field is enabled after the change: unchecking the simple box turns "AH"
    // into "H", which keeps the hour choice but disables the field.
    bool HeureActive;
  } const Cas[] = {
    // Simple, fixed hour: the one check box; unchecked keeps the fixed-hour choice.
    {"AH", false, [](TFrameConfigMaj& F) { F.cbMajHeureFixe()->SetChecked(false); }, "H", false},
    {"H", false, [](TFrameConfigMaj& F) { F.cbMajHeureFixe()->SetChecked(true); }, "AH", true},
    {"AD", false, [](TFrameConfigMaj& F) { F.cbMajDesQuePossible()->SetChecked(false); }, "D", true},
    // Advanced: the group's box and the two radio buttons.
    {"A", true, [](TFrameConfigMaj& F) { F.rbMajHeureFixe()->SetChecked(true); }, "AH", true},
    {"AH", true, [](TFrameConfigMaj& F) { F.rbMajDesQuePossible()->SetChecked(true); }, "A", false},
    {"AH", true, [](TFrameConfigMaj& F) { F.gbMajAutomatique()->SetCBChecked(false); }, "H", false},
  };
  for (const auto& C : Cas) {
    SCOPED_TRACE(std::string(C.Avant) + " -> " + C.Apres);
    // Starts from blank parameters, so nothing stored by the previous row remains. The hour is
    // then set to 1320 and expected unchanged, since changing an option must not touch it.
    BasNiveau->Param = {};
    BasNiveau->Param.OptionsMaj = Options(C.Avant);
    BasNiveau->Param.HeureMaj = 1320;
    TFrameConfigMaj* F = Ouvrir(C.Avance);
    C.Changer(*F);
    EXPECT_EQ(BasNiveau->Param.OptionsMaj, Options(C.Apres));
    EXPECT_EQ(BasNiveau->Param.HeureMaj, 1320);
    EXPECT_EQ(F->edHeureMaj()->GetEnabled(), C.HeureActive);
  }
}

TEST_F(FrameConfigMajTest, TheStartCheckBoxAndTheHourAreStored)
{
  // With all three options the simple layout shows both the hour panel and the start box, the two
  // controls used here.
  BasNiveau->Param.OptionsMaj = Options("AHD");
  BasNiveau->Param.HeureMaj = 22 * 60;
  TFrameConfigMaj* F = Ouvrir(false);
  EXPECT_EQ(F->edHeureMaj()->GetCaption(), "22h00");
  EXPECT_FALSE(EstCoche(F->cbMajDemarrage()));
  F->cbMajDemarrage()->SetChecked(true);
  EXPECT_TRUE(BasNiveau->Param.MajDemarrage);
  // The text becomes the caption and the day fraction becomes the stored minutes: 6.5 / 24 of 1440
  // is 390. The options must come through untouched.
  F->ValiderHeureMaj("06h30", 6.5 / 24);
  EXPECT_EQ(F->edHeureMaj()->GetCaption(), "06h30");
  EXPECT_EQ(BasNiveau->Param.HeureMaj, 390);
  EXPECT_EQ(BasNiveau->Param.OptionsMaj, Options("AHD"));
}

TEST_F(FrameConfigMajTest, TheSearchButtonAndTheBestVersionLabel)
{
  struct
  {
    const char* Options;
    TypeVersion Meilleure;
    // The search button shows when D is set or a best version is known; an empty version counts as
    // none. Row three knows 2024.1.2, the double's own version, so it has the button but no label.
    bool Recherche;
    const char* Label;
  } const Cas[] = {
    {"", {}, false, ""},
    {"D", {}, true, ""},
    {"", {2024, 1, 2}, true, ""},
    {"", {2024, 1, 5, 3}, true, "Il existe une mise à jour plus récente : %s, nous vous recommandons de l'installer."},
  };
  for (const auto& C : Cas) {
    SCOPED_TRACE(C.Options + C.Meilleure.EnChaine());
    BasNiveau->Param.OptionsMaj = Options(C.Options);
    BasNiveau->Meilleure = C.Meilleure;
    TFrameConfigMaj* F = Ouvrir(false);
    EXPECT_EQ(F->btnRechercherMaj()->GetVisible(), C.Recherche);
    // The journal button sits 8 to the right of the search button, or takes its place when that
    // one is hidden, leaving no gap.
    EXPECT_EQ(F->btnJournal()->GetLeft(),
              C.Recherche ? F->btnRechercherMaj()->GetLeft() + F->btnRechercherMaj()->GetWidth() + 8 : F->btnRechercherMaj()->GetLeft());
    const std::string LLibelle = BasNiveau->GetInformationApplication()->LibelleVersionDe(C.Meilleure, 4, olvSansNom);
    EXPECT_EQ(F->LabelMeilleureVersion()->GetCaption(), std::string(C.Label).empty() ? "" : Format(C.Label, {LLibelle}));
    // The frame ends at the bottom of the label, even when its caption is empty.
    EXPECT_EQ(F->GetHeight(), F->LabelMeilleureVersion()->GetTop() + F->LabelMeilleureVersion()->GetHeight());
  }
}

TEST_F(FrameConfigMajTest, ASearchWhoseInstallationIsDeclinedShowsTheVersionFound)
{
  BasNiveau->Param.OptionsMaj = Options("D");
  BasNiveau->Derniere = {2024, 1, 7, 0};
  // Built by hand because Ouvrir uses the non-graphical client, and this test needs the one that
  // asks the user. Storing it in FFrameMaj leaves its release to TearDown.
  FFrameMaj = Creer<TFrameConfigMaj>(FFiche);
  FFrameMaj->SetParent(FFiche);
  FFrameMaj->AffecterClient(IPtr<IClientSvcMaj>(Creer<TClientSvcMajGraphique>(BasNiveau)));
  EXPECT_EQ(FFrameMaj->LabelMeilleureVersion()->GetCaption(), "");
  BasNiveau->Injoignable = true;  // the search is dropped silently
  FFrameMaj->btnRechercherMaj()->Click();
  EXPECT_TRUE(Messages->Textes.empty());
  EXPECT_EQ(FFrameMaj->LabelMeilleureVersion()->GetCaption(), "");
  BasNiveau->Injoignable = false;
  Messages->Reponse = mrNo;  // not downloaded
  FFrameMaj->btnRechercherMaj()->Click();
  EXPECT_EQ(Messages->Textes.size(), 1u);
  // Appels is the text log of calls made on the double; without "telecharger" in it, declining
  // really stopped the download.
  EXPECT_EQ(BasNiveau->Appels.find("telecharger"), std::string::npos);
  EXPECT_EQ(FFrameMaj->LabelMeilleureVersion()->GetCaption(),
            Format("Il existe une mise à jour plus récente : %s, nous vous recommandons de l'installer.",
                   {BasNiveau->GetInformationApplication()->LibelleVersionDe({2024, 1, 7, 0}, 4, olvSansNom)}));
}

TEST_F(FrameConfigMajTest, TheCommandOpensTheSettingsOfTheProcesssClientInADialog)
{
  auto* A = Creer<TAction_MiseAJour>(FFiche);
  EXPECT_EQ(A->GetCaption(), "Mise à jour ...");
  EXPECT_TRUE(static_cast<bool>(A->OnExecute));
  TFrameConfigMaj* LFrame = nullptr;
  // LBoite owns the dialog, and the frame comes back through LFrame as its child. It is not put in
  // FFrameMaj, which TearDown would free a second time.
  TObjetPossede<TVnBoiteDeDialogueGenerale> LBoite(
    CreerBoiteConfigMaj(FFiche, IPtr<IClientSvcMaj>(Creer<TClientSvcMajNonGraphique>(BasNiveau)), LFrame));
  ASSERT_NE(LFrame, nullptr);
  EXPECT_EQ(LBoite->GetCaption(), "Mise à jour");
  EXPECT_EQ(LFrame->GetParent(), LBoite.get());
  EXPECT_NE(LBoite->Bouton(VnBFermer), nullptr);
  EXPECT_EQ(LFrame->Client()->GetClientBasNiveau().get(), static_cast<IClientBasNiveauSvcMaj*>(BasNiveau.get()));
}
}  // namespace
