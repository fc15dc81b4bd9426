// The automatic import dialog without a screen: the replacement of the other source's import,
// the filling, switching on and off with the schedule kept, the next import's time, the folder,
// validation and a refused send; and the server's adapter with and without the service.
#include "AdminServeur/Bases/FicheImportAutoKlt.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "CommunProduits/Affichage/Controles/VnCheckBox.h"
#include "CommunProduits/Affichage/Controles/VnCheckBoxGroupBox.h"
#include "CommunProduits/Affichage/Fiches/VnLabel.h"
#include "CommunProduits/Affichage/Fiches/VnSkinPanel.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnComboBox.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnEdit.h"
#include "CommunProduits/Parametres/ContratsServeursAdministres.h"
#include "CommunProduits/Serialisation/HorlogesServicesApplicationEssais.h"
#include "tests/AdminServeur/Serveurs/ServeurEssai.h"
#include "tests/Commun/DialogueModalEssai.h"
#include "tests/Commun/FicheEssai.h"
#include "tests/Commun/MessagesSimplesEssai.h"

namespace
{
// 2024-09-02, a Monday.
constexpr TDateTime Jour = 45537;

// Serves the settings that a test puts in Lus and keeps each send with its sender. By default the
// server is on this machine, asks no confirmation and accepts what it gets.
class TConfigurationEssai : public TObjetInterfacable, public IConfigurationImportAutoKlt
{
  VN_CLASSE(TConfigurationEssai, TObjetInterfacable, IConfigurationImportAutoKlt)
public:
  TConfigurationEssai() : TObjetInterfacable(true) {}
  TypeParametresLectureAutoKlt GetParametres() override { return Lus; }
  bool ModifierParametres(const TypeParametresLectureAutoKlt& AParametres, TypeImportAutomatique ALogiciel) override
  {
    // Recorded before the answer is given, so a refused send is counted too.
    Envois.push_back(AParametres);
    Emetteurs.push_back(ALogiciel);
    return Accepte;
  }
  bool NecessiteConfirmationActivation() override { return Confirmation; }
  bool DossiersDuPoste() override { return Local; }
  TypeParametresLectureAutoKlt Lus;
  bool Local = true;
  bool Confirmation = false;
  bool Accepte = true;
  std::vector<TypeParametresLectureAutoKlt> Envois;
  std::vector<TypeImportAutomatique> Emetteurs;
};

// Answers the folder choice without a window. An empty Choix plays a cancel; Depart and Titre keep
// what the dialog asked with.
class TChoixRepertoireEssai : public TObjetInterfacable, public IGUIChoixRepertoire
{
  VN_CLASSE(TChoixRepertoireEssai, TObjetInterfacable, IGUIChoixRepertoire)
public:
  TChoixRepertoireEssai() : TObjetInterfacable(true) {}
  bool ChoisirRepertoire(std::string& ARepertoire, bool AUnc, const std::string& ATitre, const std::string& ABouton) override
  {
    // The argument serves both ways: the starting folder must be saved before the next lines
    // replace it with the answer.
    Depart = ARepertoire;
    Titre = ATitre + "|" + ABouton;
    // Also written on a cancel, as an empty text. A caller that used it without looking at the
    // answer would lose its folder.
    ARepertoire = Choix;
    return !Choix.empty();
  }
  bool TesterAcces(const std::string&, bool) override { return true; }
  void OuvrirExplorateur(const std::string&) override {}
  std::string Choix, Depart, Titre;
};

class FicheImportAutoKltTest : public FichePrincipaleEssai
{
protected:
  // The clock is stopped at 14:00 before any dialog exists, because the times of the next import
  // are computed from it.
  void SetUp() override
  {
    FichePrincipaleEssai::SetUp();
    Heure(14.0 / 24);
  }
  // The dialog goes first, while the clock and the main form are still there. The clock is shared
  // by the whole program, so the fixed one is taken out before another test runs.
  void TearDown() override
  {
    FDialogue.reset();
    InstallerHorlogeDateHeure({});
    FichePrincipaleEssai::TearDown();
  }
  static void Heure(TDateTime AHeure)
  {
    // The hour is captured by value: the clock is called long after this method has returned.
    InstallerHorlogeDateHeure([AHeure] { return Jour + AHeure; });
  }
  // Opens the dialog as a user would see it. A test must fill FConfiguration->Lus beforehand,
  // since the dialog takes its settings from there; the pointer returned is good until FDialogue
  // is reset.
  TFicheImportAutoKlt* Dialogue(bool AMasquer = false)
  {
    // The dialog gets counted pointers of its own to the two test objects. The fixture keeps its
    // own as well, and so can read what they recorded afterwards.
    FDialogue.reset(Creer<TFicheImportAutoKlt>(FFiche, TI_Klt, IPtr<IConfigurationImportAutoKlt>(FConfiguration.get()),
                                               IPtr<IGUIChoixRepertoire>(FChoix.get()), AMasquer));
    // Called by hand, since without a screen nothing shows the form.
    FDialogue->FormShow(nullptr);
    return FDialogue.get();
  }
  // The box is ticked without its event and the handler is then called once. With the event, the
  // handler could run twice and ask for confirmation twice.
  static void Cocher(TFicheImportAutoKlt* d, bool ACoche)
  {
    d->GBParametreImportAutoKlt()->SetCBCheckedSansEvenement(ACoche);
    d->CBActivationImportAutoClick(nullptr);
  }
  // The button clicked is passed as the sender, as in a real click.
  static void Choisir(TFicheImportAutoKlt* d, TVnRadioButton* ABouton)
  {
    ABouton->SetChecked(true);
    d->RBFrequenceDActivationClick(ABouton);
  }

  IPtr<TConfigurationEssai> FConfiguration{Creer<TConfigurationEssai>()};
  IPtr<TChoixRepertoireEssai> FChoix{Creer<TChoixRepertoireEssai>()};
  TObjetPossede<TFicheImportAutoKlt> FDialogue;
};
}  // namespace

TEST_F(FicheImportAutoKltTest, LImportDeLAutreSourceNeSeRemplaceQuApresAccord)
{
  TMessagesSimplesEssai* LMessages = Creer<TMessagesSimplesEssai>();
  IPtr<TMessagesSimplesEssai> LGarde(LMessages);
  TInscriptionMessagesSimplesEssai LInscription(LGarde);
  // A daily frequency together with the other source makes an import that is already active
  // elsewhere, which is what triggers the question.
  FConfiguration->Lus.FrequenceDActivation = FA_Jour;
  FConfiguration->Lus.ImportAutomatiqueDe = TI_QX;
  LMessages->Reponse = mrNo;
  // Refusing the replacement answers mrCancel at once: no function is ready here to close a modal
  // dialog.
  EXPECT_EQ(mrCancel, ConfigurerImportAutoKlt(true, IPtr<IConfigurationImportAutoKlt>(FConfiguration.get()), {}, false));
  ASSERT_EQ(1u, LMessages->Textes.size());
  EXPECT_NE(std::string::npos,
            LMessages->Textes[0].find("L'import automatique des données est déjà activé pour BREVANE Sorvel.\r\n"
                                      "Voulez-vous le remplacer par l'import de données d'Klt ?"));
  // Accepted: the dialog shows, the group box unticked since the import is the other source's.
  LMessages->Reponse = mrYes;
  // Shows that the dialog really opened. The check inside the function would otherwise be skipped
  // without any failure.
  bool LVue = false;
  PendantDialogueModal<TFicheImportAutoKlt>([&](TFicheImportAutoKlt* f) {
    LVue = true;
    EXPECT_FALSE(f->GBParametreImportAutoKlt()->GetCBChecked());
    f->BtnAnnuler()->Click();
  });
  // The result is the same mrCancel as for a refused replacement; LVue tells the two apart.
  EXPECT_EQ(mrCancel, ConfigurerImportAutoKlt(true, IPtr<IConfigurationImportAutoKlt>(FConfiguration.get()), {}, false));
  EXPECT_TRUE(LVue);
  // Agreeing to replace the other import sends nothing by itself: settings leave when the dialog
  // is validated.
  EXPECT_TRUE(FConfiguration->Envois.empty());
}

TEST_F(FicheImportAutoKltTest, LaFicheMontreLesReglagesLus)
{
  FConfiguration->Lus.FrequenceDActivation = FA_NHeure;
  FConfiguration->Lus.IntervalleDImport = 3;
  FConfiguration->Lus.RepertoireDeLecture = "/srv/klt";
  FConfiguration->Lus.ForcerAffectationRessources = true;
  FConfiguration->Lus.HeureImport = 7.5 / 24;
  TFicheImportAutoKlt* d = Dialogue();
  EXPECT_EQ("Import automatique des emplois du temps", d->GetCaption());
  EXPECT_EQ("Activer l'import automatique à partir d'Klt", d->GBParametreImportAutoKlt()->GetCaption());
  EXPECT_TRUE(d->GBParametreImportAutoKlt()->GetCBChecked());
  EXPECT_TRUE(d->RBFrequenceFixe()->GetChecked());
  // The list holds 1 to 12 hours, so an interval of 3 is at index 2.
  EXPECT_EQ(2, d->CBFrequence()->GetItemIndex());
  EXPECT_EQ("3 Heures", d->CBFrequence()->GetText());
  EXPECT_EQ(12, d->CBFrequence()->Count());
  EXPECT_EQ("1 heure", d->CBFrequence()->GetItems()[0]);
  EXPECT_TRUE(d->CBFrequence()->GetEnabled());
  // The hour belongs to the daily import, so its panel is disabled at a fixed interval, yet it
  // still shows the hour read: 7.5 / 24 gives 07h30.
  EXPECT_FALSE(d->PanelHeureImport()->GetEnabled());
  EXPECT_EQ("07h30", d->PanelHeureImport()->GetCaption());
  EXPECT_TRUE(d->RBGestionKlt()->GetChecked());
  EXPECT_EQ("/srv/klt", d->EditPath()->GetText());
  EXPECT_EQ("/srv/klt", d->EditPath()->GetHint());
  EXPECT_TRUE(d->PanelChoixRepertoire()->GetVisible());
  // Hidden on demand, the dialog shrinking by its height.
  const int LHauteur = d->ClientHeight();
  FDialogue.reset();
  TFicheImportAutoKlt* h = Dialogue(true);
  EXPECT_FALSE(h->PanelChoixRepertoire()->GetVisible());
  EXPECT_EQ(LHauteur - h->PanelChoixRepertoire()->GetHeight(), h->ClientHeight());
}

TEST_F(FicheImportAutoKltTest, CocherLaPremiereFoisChoisitUneHeureFixeDansUneHeure)
{
  TFicheImportAutoKlt* d = Dialogue();
  EXPECT_FALSE(d->GBParametreImportAutoKlt()->GetCBChecked());
  // The element type is spelled out because the controls are of different classes and a bare list
  // could not settle on one.
  for (TControl* c : std::initializer_list<TControl*>{d->RBHeureFixe(), d->CBFrequence(), d->PanelHeureImport(), d->BtnParcourir(),
                                                      d->EditPath(), d->RBGestionKlt(), d->LabelAvertissement()})
    EXPECT_FALSE(c->GetEnabled()) << c->GetName();
  Cocher(d, true);
  EXPECT_TRUE(d->RBHeureFixe()->GetChecked());
  // Without an earlier schedule, ticking the box picks the daily import.
  EXPECT_EQ(FA_Jour, d->Parametres().FrequenceDActivation);
  // One hour after the clock's 14:00. Times are sums of day fractions, so they are compared within
  // 1e-9 day, less than a tenth of a millisecond.
  EXPECT_NEAR(15.0 / 24, d->Parametres().HeureImport, 1e-9);
  EXPECT_NEAR(Jour + 15.0 / 24, d->Parametres().DateTimeProchainImportAutoKlt, 1e-9);
  EXPECT_EQ("15h00", d->PanelHeureImport()->GetCaption());
  EXPECT_TRUE(d->PanelHeureImport()->GetEnabled());
  // Past 23:00 the hour runs over midnight, onto the next day.
  Heure(23.5 / 24);
  // Choosing the button again recomputes the hour from the new clock: 23:30 plus one hour is 0:30
  // on the next day, so the date must move on as well.
  Choisir(d, d->RBHeureFixe());
  EXPECT_NEAR(Jour + 1 + 0.5 / 24, d->Parametres().DateTimeProchainImportAutoKlt, 1e-9);
}

TEST_F(FicheImportAutoKltTest, DecocherPuisCocherRetrouveLaFrequenceAvecUnNouveauProchainImport)
{
  FConfiguration->Lus.FrequenceDActivation = FA_NHeure;
  FConfiguration->Lus.IntervalleDImport = 4;
  TFicheImportAutoKlt* d = Dialogue();
  // Sets the frequency to none in the settings, but the dialog remembers the one it replaces.
  Cocher(d, false);
  EXPECT_EQ(FA_Aucune, d->Parametres().FrequenceDActivation);
  EXPECT_FALSE(d->RBFrequenceFixe()->GetEnabled());
  // The clock moves between the two clicks, so that a next import left over from the first
  // schedule would be noticed.
  Heure(16.0 / 24);
  Cocher(d, true);
  EXPECT_TRUE(d->RBFrequenceFixe()->GetChecked());
  EXPECT_EQ(FA_NHeure, d->Parametres().FrequenceDActivation);
  // The kind of schedule comes back but not its interval: the 4 hours that were read become 1,
  // which puts the next import at 16:00 + 1 = 17:00.
  EXPECT_EQ(1u, d->Parametres().IntervalleDImport);
  EXPECT_NEAR(Jour + 17.0 / 24, d->Parametres().DateTimeProchainImportAutoKlt, 1e-9);
  // The permanent import has no next time.
  Choisir(d, d->RBPermanence());
  EXPECT_EQ(FA_Permanente, d->Parametres().FrequenceDActivation);
  // A date of 0 stands for no next import.
  EXPECT_EQ(0, d->Parametres().DateTimeProchainImportAutoKlt);
}

TEST_F(FicheImportAutoKltTest, LeProchainImportSuitLIntervalleEtLHeure)
{
  FConfiguration->Lus.FrequenceDActivation = FA_NHeure;
  FConfiguration->Lus.DateTimeProchainImportAutoKlt = Jour + 20.0 / 24;
  TFicheImportAutoKlt* d = Dialogue();
  // Index 5 means 6 hours. The next import read as 20:00 does not survive the new interval: it
  // becomes the clock's 14:00.
  d->CBFrequence()->Choisir(5);
  EXPECT_EQ(6u, d->Parametres().IntervalleDImport);
  EXPECT_NEAR(Jour + 14.0 / 24, d->Parametres().DateTimeProchainImportAutoKlt, 1e-9) << "due at once";
  struct TCas
  {
    const char* Nom;
    TDateTime Heure, Attendu;
  };
  // The clock says 14:00, so 18:00 is still to come today, while 9:00 has passed and goes to the
  // next day.
  const TCas LCas[] = {
    {"encore à venir", 18.0 / 24, Jour + 18.0 / 24},
    {"déjà passée", 9.0 / 24, Jour + 1 + 9.0 / 24},
  };
  Choisir(d, d->RBHeureFixe());
  for (const TCas& C : LCas) {
    // The hour is a fraction of a day without a date; the dialog adds the day itself.
    d->ValiderHeureImport(C.Heure);
    EXPECT_NEAR(C.Attendu, d->Parametres().DateTimeProchainImportAutoKlt, 1e-9) << C.Nom;
    EXPECT_NEAR(C.Heure, d->Parametres().HeureImport, 1e-9) << C.Nom;
  }
  // The limit case: an hour equal to the present moment counts as still to come and gets no extra
  // day.
  EXPECT_EQ(ProchainImportQuotidien(9.0 / 24, Jour + 9.0 / 24), Jour + 9.0 / 24);
}

TEST_F(FicheImportAutoKltTest, LActivationDemandeConfirmationQuandUnClientTravaille)
{
  TMessagesSimplesEssai* LMessages = Creer<TMessagesSimplesEssai>();
  IPtr<TMessagesSimplesEssai> LGarde(LMessages);
  TInscriptionMessagesSimplesEssai LInscription(LGarde);
  // Set before the dialog is opened, like the other answers of the configuration.
  FConfiguration->Confirmation = true;
  TFicheImportAutoKlt* d = Dialogue();
  LMessages->Reponse = mrNo;
  // The tick is already in place when the question is asked, so a No has to take it back and leave
  // the frequency at none.
  Cocher(d, true);
  EXPECT_FALSE(d->GBParametreImportAutoKlt()->GetCBChecked());
  EXPECT_EQ(FA_Aucune, d->Parametres().FrequenceDActivation);
  // Exactly one question: taking the tick back does not ask again.
  ASSERT_EQ(1u, LMessages->Textes.size());
  EXPECT_NE(std::string::npos, LMessages->Textes[0].find("Confirmez-vous l'activation de l'import automatique ?"));
  LMessages->Reponse = mrYes;
  // The refusal leaves nothing behind; a second try that is accepted activates the daily import.
  Cocher(d, true);
  EXPECT_EQ(FA_Jour, d->Parametres().FrequenceDActivation);
}

TEST_F(FicheImportAutoKltTest, LeDossierChoisiPrendSaFormeUniverselle)
{
  // The spaces around the path are there to be removed: the settings and the edit box are both
  // expected without them.
  FChoix->Choix = "  /srv/klt/export  ";
  TFicheImportAutoKlt* d = Dialogue();
  Cocher(d, true);
  d->BtnParcourirClick(nullptr);
  EXPECT_EQ("Sélectionner un répertoire|Valider", FChoix->Titre);
  EXPECT_FALSE(FChoix->Depart.empty()) << "the program's folder when none is set";
  EXPECT_EQ("/srv/klt/export", d->Parametres().RepertoireDeLecture);
  EXPECT_EQ("/srv/klt/export", d->EditPath()->GetText());
  // Cancelled: nothing changes.
  FChoix->Choix.clear();
  d->BtnParcourirClick(nullptr);
  // The next choice starts from the folder chosen before, and cancelling keeps it although the
  // chooser handed back an empty text.
  EXPECT_EQ("/srv/klt/export", FChoix->Depart);
  EXPECT_EQ("/srv/klt/export", d->Parametres().RepertoireDeLecture);
}

TEST_F(FicheImportAutoKltTest, LeDossierNEstCreeQuePourUnServeurDuPoste)
{
  std::string LModele = (std::filesystem::temp_directory_path() / "ImportAutoXXXXXX").string();
  // mkdtemp replaces the X letters in the buffer itself, so it needs a modifiable string.
  const std::string LRacine = ::mkdtemp(LModele.data());
  // Neither of the two levels exists yet, so the dialog has to create the parent too.
  const std::string LDossier = LRacine + "/Klt/Export";
  FConfiguration->Lus.RepertoireDeLecture = LDossier;
  // The remote case must run first: the local one creates the folder, which would then be found in
  // the remote case as well.
  for (bool LLocal : {false, true}) {
    SCOPED_TRACE(LLocal ? "local" : "distant");
    FConfiguration->Local = LLocal;
    TFicheImportAutoKlt* d = Dialogue();
    // Choix is empty, so the chooser answers with a cancel. The folder is created all the same,
    // because that happens before the choice, to give it a place to start from.
    d->BtnParcourirClick(nullptr);
    EXPECT_EQ(LLocal, std::filesystem::is_directory(LDossier));
    // For a remote server the path means nothing on this machine, so the chooser starts elsewhere.
    EXPECT_EQ(LLocal, FChoix->Depart == LDossier) << FChoix->Depart;
    FDialogue.reset();
  }
  // Removes the whole temporary tree, including the folders created by the dialog.
  std::filesystem::remove_all(LRacine);
}

TEST_F(FicheImportAutoKltTest, ValiderEnvoieLesReglagesEtUnRefusGardeLaFicheOuverte)
{
  FConfiguration->Lus.FrequenceDActivation = FA_Jour;
  // This setting and the next have no control in the dialog. They are given values here so that
  // losing them on the way would show.
  FConfiguration->Lus.IgnorerGAEV = true;
  FConfiguration->Lus.MessagesDAlerte = {MAIK_Alerte3};
  TFicheImportAutoKlt* d = Dialogue();
  // Switching the import off is also a change to send: validating passes on FA_Aucune.
  Cocher(d, false);
  d->RBGestionKlt()->SetChecked(true);
  d->RBGestionClick(d->RBGestionKlt());
  FConfiguration->Accepte = false;
  d->BtnValiderClick(nullptr);
  // mrNone keeps the dialog open after a refusal, so the user can correct and validate again
  // without typing everything anew.
  EXPECT_EQ(mrNone, d->GetModalResult());
  FConfiguration->Accepte = true;
  d->BtnValiderClick(nullptr);
  EXPECT_EQ(mrOk, d->GetModalResult());
  // One send for each click: the refused one and the accepted one.
  ASSERT_EQ(2u, FConfiguration->Envois.size());
  const TypeParametresLectureAutoKlt& P = FConfiguration->Envois[1];
  EXPECT_EQ(FA_Aucune, P.FrequenceDActivation);
  // Comes from the management button checked above, and is sent even though the import is switched
  // off.
  EXPECT_TRUE(P.ForcerAffectationRessources);
  // What the console does not edit goes back as it came.
  EXPECT_TRUE(P.IgnorerGAEV);
  EXPECT_TRUE(P.MessagesDAlerte.Contient(MAIK_Alerte3));
  EXPECT_EQ(TI_Klt, FConfiguration->Emetteurs[1]);
}

namespace
{
// The server's service reduced to the reading and writing of the import settings. The other
// methods return neutral values, just to complete the interface.
class TTachesAutoEssai : public TObjetInterfacable, public IServiceASParametresTacheAuto
{
  VN_CLASSE(TTachesAutoEssai, TObjetInterfacable, IServiceASParametresTacheAuto)
public:
  TypeInfosBasePourExportAuto LireInfosBasePourExportAuto() override { return {}; }
  TypeDeclencheurTacheAuto LireDeclencheurAuto(uint32_t, TypeExportGenre, const std::string&) override { return {}; }
  void ModifierDeclencheurAuto(uint32_t, TypeExportGenre, const std::string&, const TypeDeclencheurTacheAuto&) override {}
  TypeInfoEtablissementPourExportAuto LireInfosEtablissementBaseNumero(uint32_t, TypeExportGenre, const std::string&) override
  {
    return {};
  }
  bool ModifierInfosEtablissementBaseNumero(uint32_t, TypeExportGenre, const TypeInfoEtablissementPourExportAuto&) override
  {
    return false;
  }
  TypeInfoExportCasIdProduit LireInfoExportCasIdProduit() override { return {}; }
  void ModifierInfoExportCasIdProduit(const TypeInfoExportCasIdProduit&) override {}
  // The settings and the need for confirmation come back in the same call, so one reading is
  // enough for both. Lectures counts the calls.
  void GetParametresLectureAutoKlt(TypeParametresLectureAutoKlt& AParametres, bool& AConfirmation) override
  {
    ++Lectures;
    AParametres = Parametres;
    AConfirmation = true;
  }
  void ModifierParametresLectureAutoKlt(const TypeParametresLectureAutoKlt& AParametres, TypeImportAutomatique) override
  {
    // A refusal is an exception carrying the message for the user. It leaves before the
    // assignment, so Parametres keeps its former value.
    if (!Refus.empty())
      throw Exception(Refus);
    Parametres = AParametres;
  }
  std::vector<uint32_t> LireListeNumeroEtablissementsBase() override { return {}; }
  std::string RechercherSocleENTActif(const TypeExportTache&) override { return {}; }
  std::vector<std::string> RechercherAutresPartenaires(const TypeExportTache&, bool) override { return {}; }
  TypeErreurExportENT LireInformationSoclePourEtablissements(const std::string&, const std::vector<uint32_t>&, TypeInformationsSocleENT&,
                                                             std::string&) override
  {
    return EEE_OK;
  }
  bool ActivationExportPossible(std::string&, std::string&) override { return false; }
  bool EstUneBaseClient() override { return false; }
  TypeParametresLectureAutoKlt Parametres;
  std::string Refus;
  int Lectures = 0;
};
}  // namespace

TEST(ConfigurationImportAutoKltASTest, LAdaptateurLitUneFoisEtDitSiLeServeurAPrisLesReglages)
{
  TMessagesSimplesEssai* LMessages = Creer<TMessagesSimplesEssai>();
  IPtr<TMessagesSimplesEssai> LGarde(LMessages);
  TInscriptionMessagesSimplesEssai LInscription(LGarde);
  IPtr<TTraitementsDifferesEssai> LTraitements(Creer<TTraitementsDifferesEssai>());
  // This server starts without any registered service, which the first part of the test relies on.
  IPtr<TServeurEssai> LServeur(Creer<TServeurEssai>(nullptr, IPtr<IGestionTraitementDiffere>(LTraitements.get()),
                                                    ApplicationAdministrationEssai(), false, "Icone", "Icone64", GAI_ServeurDonnees,
                                                    nullptr));
  // Without the service the adapter is not made.
  try {
    (void)IPtr<IConfigurationImportAutoKlt>(Creer<TConfigurationImportAutoKltAS>(LServeur.get()));
    ADD_FAILURE() << "made without the service";
  } catch (const Exception& E) {
    EXPECT_NE(std::string::npos, std::string(E.what()).find("Service non recensé")) << E.what();
  }
  IPtr<TTachesAutoEssai> LService(Creer<TTachesAutoEssai>());
  LService->Parametres.RepertoireDeLecture = "/srv/klt";
  // The service is filed under its interface identifier, the key by which the adapter finds it.
  // This has to be done before the adapter is created. The cast picks the service's interface
  // before it is held as a plain IInterface.
  LServeur->FServices[IServiceASParametresTacheAuto::IID] = IPtr<IInterface>(static_cast<IServiceASParametresTacheAuto*>(LService.get()));
  IPtr<IConfigurationImportAutoKlt> LConfiguration(Creer<TConfigurationImportAutoKltAS>(LServeur.get()));
  EXPECT_EQ("/srv/klt", LConfiguration->GetParametres().RepertoireDeLecture);
  EXPECT_TRUE(LConfiguration->NecessiteConfirmationActivation());
  // A copy to work on: changing it does not touch what the adapter holds.
  TypeParametresLectureAutoKlt P = LConfiguration->GetParametres();
  P.FrequenceDActivation = FA_Permanente;
  EXPECT_TRUE(LConfiguration->ModifierParametres(P, TI_Klt));
  // Checked on the service's side, to show that the settings reached it and that the true above
  // was not an empty promise.
  EXPECT_EQ(FA_Permanente, LService->Parametres.FrequenceDActivation);
  // The copy read at creation stays.
  EXPECT_EQ(FA_Aucune, LConfiguration->GetParametres().FrequenceDActivation);
  LService->Refus = "Le dossier /srv/klt n'est pas accessible.";
  // The adapter catches the service's exception, shows its text and answers false. The dialog
  // needs no more than that to stay open.
  EXPECT_FALSE(LConfiguration->ModifierParametres(P, TI_Klt));
  ASSERT_EQ(1u, LMessages->Textes.size());
  EXPECT_NE(std::string::npos, LMessages->Textes[0].find("Le dossier /srv/klt n'est pas accessible."));
  // One reading, made at creation, served both calls of GetParametres and the confirmation;
  // neither of the two sends caused another.
  EXPECT_EQ(1, LService->Lectures);
  // The test gives up its hold on the server first, then empties the deferred treatments while
  // their list still exists.
  LServeur = nullptr;
  LTraitements->Vider();
}
