// The backup and archive settings frame over a double of the managed server's adapter that
// stores what it is given (or refuses it) and writes its calls down.
#include "AdminServeur/Bases/FicheCPArchivageEtSauvegarde.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "CommunProduits/Affichage/Controles/VnCheckBox.h"
#include "CommunProduits/Affichage/Controles/VnPanelTitre.h"
#include "CommunProduits/Affichage/Fiches/VnGroupBox.h"
#include "CommunProduits/Affichage/Fiches/VnLabel.h"
#include "CommunProduits/Affichage/Fiches/VnSkinPanel.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnComboBox.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnEdit.h"
#include "CommunProduits/Affichage/Saisies/GestionSaisies.h"
#include "CommunProduits/Parametres/OptionsCommunProduits.h"
#include "CommunProduits/Serialisation/HorlogesServicesApplicationEssais.h"
#include "tests/Commun/FicheEssai.h"
#include "tests/Commun/MessagesSimplesEssai.h"

namespace
{
// What a server keeps: a change is stored whole unless Refuser, every call is written down.
class TGestionArchivageEssai : public TObjetInterfacable, public IAdminGestionArchivageSauvegarde
{
  VN_CLASSE(TGestionArchivageEssai, TObjetInterfacable, IAdminGestionArchivageSauvegarde)
public:
  TypeParametresArchivage GetParametresArchivage() override { return Archivage; }
  TypeParametresSauvegarde GetParametresSauvegarde() override { return Sauvegarde; }
  // Worked out from the stored frequency at the time of the call, so it follows a change made
  // through the frame or directly by a test.
  int32_t GetIntervalleSauvegardes() override { return IntervalleSauvegardes(Sauvegarde.FrequenceSauvegarde); }
  // The comma operator notes the call, then returns the folder. This is how the tests see that a
  // folder was verified, and when.
  std::string VerifierRepertoireArchivage() override { return Noter("VerifierArchivage"), Archivage.RepertoireArchivage; }
  std::string VerifierRepertoireSauvegarde() override { return Noter("VerifierSauvegarde"), Sauvegarde.RepertoireSauvegarde; }
  bool RepertoireArchivageOK() override { return ArchivageOK; }
  bool RepertoireSauvegardeOK() override { return SauvegardeOK; }
  bool BaseChargee() override { return Chargee; }
  bool GetContexteSAVBaseClient() override { return SAV; }
  void Initialiser(bool A) override { Noter(A ? "Initialiser(True)" : "Initialiser(False)"); }
  void InitialiserArchivage(bool A) override { Noter(A ? "InitialiserArchivage(True)" : "InitialiserArchivage(False)"); }
  void InitialiserSauvegarde() override { Noter("InitialiserSauvegarde"); }
  void ModifierParametresArchivage(const TypeParametresArchivage& A) override
  {
    // Noted before the refusal, so Appels also holds the failed attempts. The exception leaves
    // before the assignment, and the stored record stays exactly as it was.
    Noter("ModifierArchivage");
    if (Refuser)
      throw Exception("refusé");
    Archivage = A;
  }
  void ModifierParametresSauvegarde(const TypeParametresSauvegarde& A) override
  {
    Noter("ModifierSauvegarde");
    if (Refuser)
      throw Exception("refusé");
    Sauvegarde = A;
  }
  void SauvegarderManuellement() override {}
  void Reserve16() override {}
  void LancerArchivageSpecial() override {}
  void Noter(const std::string& A) { Appels.push_back(A); }

  // The values are given by position and must follow the order of the structure's fields. The
  // tests start from them: archive at 20:00, 10 archives kept, photos on, attached documents off,
  // and below, 6 backups a day with a counter at 7.
  TypeParametresArchivage Archivage{false, {oaQuotidien}, 20.0 / 24, 10, "/srv/archives", 0, true, false, true};
  TypeParametresSauvegarde Sauvegarde{true, 6, "/srv/sauvegardes", 7, 45000.5};
  bool ArchivageOK = true, SauvegardeOK = true, Chargee = true, SAV = false, Refuser = false;
  std::vector<std::string> Appels;
};

// Plays the folder chooser with a prepared answer. Demandes keeps the starting folder, the kind of
// path and the title of a request on one line, separated by bars.
class TChoixRepertoireEssai : public TObjetInterfacable, public IGUIChoixRepertoire
{
  VN_CLASSE(TChoixRepertoireEssai, TObjetInterfacable, IGUIChoixRepertoire)
public:
  bool ChoisirRepertoire(std::string& ARepertoire, bool AUnc, const std::string& ATitre, const std::string&) override
  {
    // The line is built before ARepertoire is overwritten, so it shows the folder the frame
    // proposed, not the one answered.
    Demandes.push_back(ARepertoire + "|" + (AUnc ? "UNC" : "local") + "|" + ATitre);
    // Written even when the choice is cancelled, so the frame has to go by the returned value and
    // not by the text.
    ARepertoire = Reponse;
    return Valide;
  }
  bool TesterAcces(const std::string&, bool) override { return true; }
  void OuvrirExplorateur(const std::string&) override {}
  std::vector<std::string> Demandes;
  std::string Reponse;
  bool Valide = true;
};

// Gives the tests a frame on a form, joined to the two doubles. The doubles belong to the fixture,
// so a test can alter what the server keeps before or after the frame exists.
class FicheCPArchivageEtSauvegardeTest : public FicheEssai
{
protected:
  void SetUp() override
  {
    FicheEssai::SetUp();
    FFiche->SetBounds(0, 0, 700, 460);
  }
  void TearDown() override
  {
    // The options and the clock are global. They are reset here for the whole fixture, so a test
    // that changes them does not have to clean up, even when an assertion stops it early.
    GOptionsCommunProduits.sauvegardeserveur = {};
    InstallerHorlogeDateHeure({});
    FicheEssai::TearDown();
  }
  // The frame reads the server when the adapter is attached, so whatever must show at opening,
  // such as Chargee or ArchivageOK, has to be set in FGestion before this call. A change made
  // afterwards needs Actualiser.
  TFicheCPArchivageEtSauvegarde* Frame()
  {
    auto* f = Creer<TFicheCPArchivageEtSauvegarde>(FFiche);
    f->SetParent(FFiche);
    f->SetChoixRepertoire(IPtr<IGUIChoixRepertoire>(FChoix.get()));
    f->SetGestionArchivageSauvegarde(IPtr<IAdminGestionArchivageSauvegarde>(FGestion.get()));
    // Calls noted while attaching are dropped, so the tests compare Appels with the effects of
    // their own actions only.
    FGestion->Appels.clear();
    return f;
  }
  static std::string EntreeAffichee(TFicheCPArchivageEtSauvegarde* f)
  {
    TVnComboBox* c = f->ComboBoxFrequenceSauvegardes();
    // Without a selection the index is negative and must not be used on the list; an empty text is
    // returned instead.
    return c->GetItemIndex() < 0 ? std::string() : c->GetItems()[static_cast<size_t>(c->GetItemIndex())];
  }
  IPtr<TGestionArchivageEssai> FGestion = Creer<TGestionArchivageEssai>();
  IPtr<TChoixRepertoireEssai> FChoix = Creer<TChoixRepertoireEssai>();
};
}  // namespace

TEST_F(FicheCPArchivageEtSauvegardeTest, LaFrequenceStockeeChoisitSonEntree)
{
  struct TCas
  {
    int32_t Frequence;
    bool EnMinutes;
    const char* Entree;
    const char* Libelle;
    int NbEntrees;
  };
  // The frequency is a number of backups, and the entry shows 24 divided by it: 6 gives 4 hours,
  // and in minutes 12 gives 2 min. Zero is shown as one backup. A value outside the six entries
  // adds a seventh.
  const TCas LCas[] = {
    {24, false, "Toutes les heures", "(soit 24 sauvegardes)", 6},
    {1, false, "Toutes les 24 heures", "(soit 1 sauvegarde)", 6},
    {6, false, "Toutes les 4 heures", "(soit 6 sauvegardes)", 6},
    // Off the six: an entry of its own rather than "Toutes les heures".
    {3, false, "Toutes les 8 heures", "(soit 3 sauvegardes)", 7},
    {0, false, "Toutes les 24 heures", "(soit 1 sauvegarde)", 6},
    {12, true, "2 min", "(soit 12 sauvegardes)", 6},
    {3, true, "8 min", "(soit 3 sauvegardes)", 7},
  };
  // One frame goes through the whole table, so the order counts: after the frequency 3 has added
  // its entry, the case 0 checks that a refresh takes it away again.
  TFicheCPArchivageEtSauvegarde* f = Frame();
  for (const TCas& C : LCas) {
    SCOPED_TRACE(C.Frequence);
    // Set before Actualiser, since the refresh is what rebuilds the entries in hours or in
    // minutes.
    GOptionsCommunProduits.sauvegardeserveur.enminutes = C.EnMinutes;
    FGestion->Sauvegarde.FrequenceSauvegarde = C.Frequence;
    f->Actualiser();
    EXPECT_EQ(EntreeAffichee(f), C.Entree);
    EXPECT_EQ(f->LabelFreq()->GetCaption(), C.Libelle);
    EXPECT_EQ(f->ComboBoxFrequenceSauvegardes()->Count(), C.NbEntrees);
  }
  EXPECT_TRUE(FGestion->Appels.empty()) << "a refresh writes nothing";
}

TEST_F(FicheCPArchivageEtSauvegardeTest, ChoisirUneEntreeStockeSaFrequence)
{
  TFicheCPArchivageEtSauvegarde* f = Frame();
  // The fourth entry is "Toutes les 6 heures", hence 24 / 6 = 4 backups stored.
  f->ComboBoxFrequenceSauvegardes()->Choisir(3);
  EXPECT_EQ(FGestion->Sauvegarde.FrequenceSauvegarde, 4);
  EXPECT_EQ(EntreeAffichee(f), "Toutes les 6 heures");
  EXPECT_EQ(FGestion->Sauvegarde.RepertoireSauvegarde, "/srv/sauvegardes") << "the other fields go back unchanged";
  // The record is sent back whole. A frame that built a new one instead of altering the one it
  // read would lose this counter and the folder.
  EXPECT_EQ(FGestion->Sauvegarde.CompteurDerniereSauvegarde, 7);

  // The entry of a stored frequency off the list writes nothing back; another entry does.
  FGestion->Sauvegarde.FrequenceSauvegarde = 3;
  f->Actualiser();
  FGestion->Appels.clear();
  // Index 6 is the added seventh entry, "Toutes les 8 heures", present only while 3 is stored.
  // Choosing it again must not cause a write.
  f->ComboBoxFrequenceSauvegardes()->Choisir(6);
  EXPECT_TRUE(FGestion->Appels.empty());
  EXPECT_EQ(FGestion->Sauvegarde.FrequenceSauvegarde, 3);
  f->ComboBoxFrequenceSauvegardes()->Choisir(0);
  EXPECT_EQ(FGestion->Sauvegarde.FrequenceSauvegarde, 24);
  // Once 24 is stored the extra entry has no more reason to be, and the list is back to six.
  EXPECT_EQ(f->ComboBoxFrequenceSauvegardes()->Count(), 6);
}

TEST_F(FicheCPArchivageEtSauvegardeTest, LeNombreDArchivesHorsDeUnACentEstRefuse)
{
  IPtr<TMessagesSimplesEssai> LMessages = Creer<TMessagesSimplesEssai>();
  TInscriptionMessagesSimplesEssai LInscription(LMessages);
  TFicheCPArchivageEtSauvegarde* f = Frame();
  // The values just outside both limits, and one far above. The stored number and the caption must
  // both remain at the starting 10.
  for (int LRefuse : {0, 101, 999}) {
    SCOPED_TRACE(LRefuse);
    LMessages->Textes.clear();
    f->ValiderNombreArchives(LRefuse);
    ASSERT_EQ(LMessages->Textes.size(), 1U);
    EXPECT_NE(LMessages->Textes[0].find("Valeur invalide : vous devez saisir une valeur comprise entre 1 et 100."), std::string::npos);
    EXPECT_EQ(FGestion->Archivage.NombreArchivesMax, 10);
    EXPECT_EQ(f->PanelNbArchivesConservees()->GetCaption(), "10");
  }
  // Checked after the three refusals together: the range is tested by the frame itself, before the
  // server is called.
  EXPECT_TRUE(FGestion->Appels.empty());
  // Both limits are allowed values, so 1 and 100 pass without a message and reach the server.
  for (int LAccepte : {1, 100}) {
    LMessages->Textes.clear();
    f->ValiderNombreArchives(LAccepte);
    EXPECT_TRUE(LMessages->Textes.empty());
    EXPECT_EQ(FGestion->Archivage.NombreArchivesMax, LAccepte);
    EXPECT_EQ(f->PanelNbArchivesConservees()->GetCaption(), std::to_string(LAccepte));
  }
}

TEST_F(FicheCPArchivageEtSauvegardeTest, UneHeureDejaPasseeArchiveDemain)
{
  constexpr TDateTime Jour = 45537;
  // The clock stands at 14:00 of day Jour. Being constexpr, Jour can be read in the lambda without
  // a capture.
  InstallerHorlogeDateHeure([] { return Jour + 14.0 / 24; });
  TFicheCPArchivageEtSauvegarde* f = Frame();
  struct TCas
  {
    double Heure, Prochain;
  };
  // 9:30 is before 14:00, so the next archive falls on Jour + 1; 21:00 is still to come and stays
  // on Jour. Only the day changes, the time is the one given.
  for (const TCas& C : {TCas{9.5 / 24, Jour + 1 + 9.5 / 24}, TCas{21.0 / 24, Jour + 21.0 / 24}}) {
    f->ValiderHeureArchivage(C.Heure);
    EXPECT_DOUBLE_EQ(FGestion->Archivage.HeureArchivage, C.Heure);
    EXPECT_DOUBLE_EQ(FGestion->Archivage.DateProchainArchivage, C.Prochain);
  }
  // The caption of the last case. The two checks that follow make sure that changing the time has
  // not disturbed the rest of the record.
  EXPECT_EQ(f->PanelHoraireArchivage()->GetCaption(), "21h00");
  EXPECT_EQ(FGestion->Archivage.RepertoireArchivage, "/srv/archives");
  EXPECT_TRUE(FGestion->Archivage.AvecPhoto);
}

namespace
{
// The user's keys, queued before the entry's loop starts; an entry the keys leave open is
// abandoned at the loop's next idle step, so that a wrong key cannot hang the test.
class SaisiesSurPlaceArchivage : public FicheCPArchivageEtSauvegardeTest
{
protected:
  // Keyboard entry needs a main form that is shown and active, since the keys are posted to its
  // window. The idle handler is the way out if an entry does not close by itself.
  void SetUp() override
  {
    FicheCPArchivageEtSauvegardeTest::SetUp();
    Application->SetMainForm(FFiche);
    FFiche->Show();
    Screen->DefinirFicheActive(FFiche);
    Application->OnIdle = TIdleEvent(this, &SaisiesSurPlaceArchivage::Oisif);
  }
  void TearDown() override
  {
    // Removed first, because the handler points to this fixture and must not be called once the
    // test object is gone.
    Application->OnIdle = nullptr;
    Application->SetMainForm(nullptr);
    FicheCPArchivageEtSauvegardeTest::TearDown();
  }
  void Oisif(TObject*, bool& AFini)
  {
    AFini = false;
    // Acts only while an entry is open, so ordinary idle moments outside an entry are left alone.
    if (TSingletonGestionSaisies::GetEtatSaisie() == esInit)
      TSingletonGestionSaisies::SortirSiEnSaisie(true);
  }
  // Queues a key that clears the present content, the text, then Return to validate. The messages
  // are posted, not sent, so they wait for the loop of the entry; Taper must therefore come before
  // the click that opens it.
  void Taper(WPARAM AEffacer, const std::string& ATexte)
  {
    PostMessage(FFiche->Handle(), WM_KEYDOWN, AEffacer, 0);
    // The cast keeps a byte above 127 positive: 0xC3 is posted as 195, where a signed char would
    // be extended into a huge WPARAM.
    for (char c : ATexte)
      PostMessage(FFiche->Handle(), WM_CHAR, static_cast<unsigned char>(c), 0);
    PostMessage(FFiche->Handle(), WM_KEYDOWN, VK_RETURN, 0);
  }
};
}  // namespace

TEST_F(SaisiesSurPlaceArchivage, LHeureEtLeNombreTapesDansLeursCases)
{
  constexpr TDateTime Jour = 45537;
  InstallerHorlogeDateHeure([] { return Jour + 14.0 / 24; });
  IPtr<TMessagesSimplesEssai> LMessages = Creer<TMessagesSimplesEssai>();
  TInscriptionMessagesSimplesEssai LInscription(LMessages);
  TFicheCPArchivageEtSauvegarde* f = Frame();
  f->Show();
  // Empties the queue of what showing the frame has left, before the keys are put in it.
  Application->ProcessMessages();

  // A time already gone today: tomorrow's archive at that time.
  Taper(VK_DELETE, "9h30");
  // The click opens the entry and consumes the queued keys, so the result can be read as soon as
  // it returns.
  f->PanelHoraireArchivageClick(nullptr);
  EXPECT_DOUBLE_EQ(FGestion->Archivage.HeureArchivage, 9.5 / 24);
  EXPECT_DOUBLE_EQ(FGestion->Archivage.DateProchainArchivage, Jour + 1 + 9.5 / 24);
  EXPECT_EQ(f->PanelHoraireArchivage()->GetCaption(), "09h30");

  struct TCas
  {
    const char* Tape;
    int Garde;
    bool Message;
  };
  // The cases follow on from one another: 12 is accepted, then 150 and 0 are refused with a
  // message and leave that 12 in place, and 100 replaces it. Reordering them would change the
  // values in Garde.
  for (const TCas& C : {TCas{"12", 12, false}, TCas{"150", 12, true}, TCas{"0", 12, true}, TCas{"100", 100, false}}) {
    SCOPED_TRACE(C.Tape);
    LMessages->Textes.clear();
    Taper(VK_BACK, C.Tape);
    f->PanelNbArchivesConserveesClick(nullptr);
    Application->ProcessMessages();
    EXPECT_EQ(FGestion->Archivage.NombreArchivesMax, C.Garde);
    EXPECT_EQ(f->PanelNbArchivesConservees()->GetCaption(), std::to_string(C.Garde));
    EXPECT_EQ(LMessages->Textes.size(), C.Message ? 1U : 0U);
  }
  // After the last case no entry may still be open, otherwise the idle handler would be left to
  // abandon it.
  EXPECT_EQ(TSingletonGestionSaisies::GetEtatSaisie() == esInit, false);
}

TEST_F(FicheCPArchivageEtSauvegardeTest, LeChoixDUnRepertoire)
{
  TFicheCPArchivageEtSauvegarde* f = Frame();
  // Cancelled, or an empty folder: nothing changes.
  FChoix->Valide = false;
  f->BtnParcourirClick(f->BtnParcourir());
  FChoix->Valide = true;
  FChoix->Reponse = "";
  f->BtnParcourirClick(f->BtnParcourirBis());
  // The proposed folder is the stored one of the button's own side, backups first and archives
  // second, and network paths are asked for in both cases.
  EXPECT_EQ(FChoix->Demandes,
            (std::vector<std::string>{"/srv/sauvegardes|UNC|Rechercher un dossier", "/srv/archives|UNC|Rechercher un dossier"}));
  // The folder is verified when the button is clicked, even if nothing is chosen. The absence of
  // any "Modifier" call shows that neither the cancel nor the empty answer was written.
  EXPECT_EQ(FGestion->Appels, (std::vector<std::string>{"VerifierSauvegarde", "VerifierArchivage"}));
  // Chosen: the folder of the button's tag.
  FChoix->Reponse = R"(\\nas\sauv)";
  f->BtnParcourirClick(f->BtnParcourir());
  EXPECT_EQ(FGestion->Sauvegarde.RepertoireSauvegarde, R"(\\nas\sauv)");
  EXPECT_EQ(f->EditRepertoireSauvegarde()->GetText(), R"(\\nas\sauv)");
  FChoix->Reponse = R"(\\nas\arch)";
  f->BtnParcourirClick(f->BtnParcourirBis());
  EXPECT_EQ(FGestion->Archivage.RepertoireArchivage, R"(\\nas\arch)");
  EXPECT_EQ(f->EditRepertoireArchivage()->GetHint(), R"(\\nas\arch)");
}

TEST_F(FicheCPArchivageEtSauvegardeTest, UneModificationRefuseeLaisseCeQueLaRelectureLit)
{
  // Refuser is set after the frame has been filled, so it shows stored values before the first
  // refused change. The exceptions must stay inside the frame: one that came out would end the
  // test.
  TFicheCPArchivageEtSauvegarde* f = Frame();
  FGestion->Refuser = true;
  f->ComboBoxFrequenceSauvegardes()->Choisir(0);
  // The user picked "Toutes les heures", but the server still keeps 6 backups, so the box has to
  // go back to 24 / 6 = 4 hours.
  EXPECT_EQ(EntreeAffichee(f), "Toutes les 4 heures");
  f->ValiderNombreArchives(50);
  EXPECT_EQ(f->PanelNbArchivesConservees()->GetCaption(), "10");
  FChoix->Reponse = "/ailleurs";
  f->BtnParcourirClick(f->BtnParcourir());
  EXPECT_EQ(f->EditRepertoireSauvegarde()->GetText(), "/srv/sauvegardes");
  // Single attempts, with no second try after a refusal. Only the folder change is preceded by a
  // verification, the one made by its button.
  EXPECT_EQ(FGestion->Appels,
            (std::vector<std::string>{"ModifierSauvegarde", "ModifierArchivage", "VerifierSauvegarde", "ModifierSauvegarde"}));
}

TEST_F(FicheCPArchivageEtSauvegardeTest, LesCasesEcriventLeurChampSansRelire)
{
  TFicheCPArchivageEtSauvegarde* f = Frame();
  EXPECT_TRUE(f->CBPhotos()->GetChecked());
  EXPECT_FALSE(f->CBDocumentsJoints()->GetChecked());
  EXPECT_TRUE(f->CBLettreEnvoyee()->GetChecked());
  EXPECT_TRUE(FGestion->Appels.empty()) << "setting the boxes fires no click";
  // Here the change does act like a click, in contrast with the filling of the boxes when the
  // frame is loaded.
  f->CBDocumentsJoints()->SetChecked(true);
  f->CBPhotos()->SetChecked(false);
  EXPECT_TRUE(FGestion->Archivage.AvecDocJoint);
  EXPECT_FALSE(FGestion->Archivage.AvecPhoto);
  // One write for each box and nothing else. The second write must carry the first change along,
  // which the two stored values above confirm.
  EXPECT_EQ(FGestion->Appels, (std::vector<std::string>{"ModifierArchivage", "ModifierArchivage"}));
  // Attached documents not offered: their box is hidden whatever is stored.
  EXPECT_TRUE(f->CBDocumentsJoints()->GetVisible());
  // Offering photos alone hides the box even though AvecDocJoint has just been stored as true.
  f->SetFichiersAnnexesProposes({FAA_Photos});
  EXPECT_FALSE(f->CBDocumentsJoints()->GetVisible());
}

TEST_F(FicheCPArchivageEtSauvegardeTest, LesReinitialisationsEtLEtatDesRepertoires)
{
  // Set before Frame, so the inaccessible folder is already known at the first display. Only the
  // archive side is affected; the backup side serves as the comparison.
  FGestion->ArchivageOK = false;
  TFicheCPArchivageEtSauvegarde* f = Frame();
  EXPECT_EQ(f->LabelRepertoireDestinationArch()->GetCaption(), "Répertoire de destination non accessible");
  EXPECT_EQ(f->LabelRepertoireDestinationArch()->GetFont().GetColor(), clRed);
  EXPECT_TRUE(f->LabelRepertoireDestinationArch()->GetFont().GetStyle().Contient(fsBold));
  EXPECT_TRUE(f->BoutonReinitaliserArchive()->GetVisible());
  EXPECT_EQ(f->LabelRepertoireDestinationSauv()->GetCaption(), "Répertoire de destination :");
  EXPECT_FALSE(f->BoutonReinitSauvegarde()->GetVisible());
  // The browse button touches the right edge of the field, with no gap, when the reset button is
  // hidden.
  EXPECT_EQ(f->BtnParcourir()->GetLeft(), f->EditRepertoireSauvegarde()->GetLeft() + f->EditRepertoireSauvegarde()->GetWidth());

  struct TCas
  {
    void (TFicheCPArchivageEtSauvegarde::*Clic)(TObject*);
    std::vector<std::string> Appels;
  };
  // Expected calls in order: the reset comes before the verification, so the folder verified is
  // the one left by the reset. The default button resets both sides in one call, then verifies
  // both folders.
  const TCas LCas[] = {
    {&TFicheCPArchivageEtSauvegarde::FBoutonReinitSauvegardeClick, {"InitialiserSauvegarde", "VerifierSauvegarde"}},
    {&TFicheCPArchivageEtSauvegarde::FBoutonReinitaliserArchiveClick, {"InitialiserArchivage(True)", "VerifierArchivage"}},
    {&TFicheCPArchivageEtSauvegarde::BtnDefautClick, {"Initialiser(True)", "VerifierSauvegarde", "VerifierArchivage"}},
  };
  for (const TCas& C : LCas) {
    // Cleared before the refresh too, so the exact comparison below also proves that Actualiser
    // notes nothing.
    FGestion->Appels.clear();
    FGestion->ArchivageOK = false;
    f->Actualiser();
    // The folder becomes accessible without the frame being told. The reset button can then
    // disappear only if the click itself reads the server again.
    FGestion->ArchivageOK = true;
    (f->*C.Clic)(nullptr);
    EXPECT_EQ(FGestion->Appels, C.Appels);
    EXPECT_FALSE(f->BoutonReinitaliserArchive()->GetVisible()) << "refreshed after the reset";
  }
}

TEST_F(FicheCPArchivageEtSauvegardeTest, SansBaseOuEnContexteSAV)
{
  // Set before Frame, so that the message is there from the first display.
  FGestion->Chargee = false;
  TFicheCPArchivageEtSauvegarde* f = Frame();
  EXPECT_TRUE(f->LabelPasDeBase()->GetVisible());
  EXPECT_EQ(f->LabelPasDeBase()->GetCaption(),
            "L'accès aux paramètres de sauvegarde et d'archivage n'est possible que si une base est chargée.\n"
            "En effet, ces paramètres sont enregistrés avec ceux de la base.");
  // The element type is spelled out because the accessors return different control classes, from
  // which a common type cannot be deduced in a braced list.
  for (TControl* c : std::initializer_list<TControl*>{f->PanelSauvegarde(), f->PanelArchivage(), f->PanelAvertissement(), f->BtnDefaut(),
                                                      f->BtnRestaurerBase()})
    EXPECT_FALSE(c->GetVisible()) << c->GetName();

  FGestion->Chargee = true;
  // Loaded again but in the SAV context: the settings are visible and locked, which is a different
  // state from the missing base above.
  FGestion->SAV = true;
  f->Actualiser();
  EXPECT_FALSE(f->LabelPasDeBase()->GetVisible());
  EXPECT_FALSE(f->PanelSauvegardeEtArchivage()->GetEnabled()) << "every control sits in the disabled panel";
  EXPECT_TRUE(f->LabelParametresLectureSeule()->GetVisible());
  // Searching backwards from position 0 can only match at the start, so this tests the beginning
  // of the text and leaves the rest free.
  EXPECT_EQ(f->LabelParametresLectureSeule()->GetCaption().rfind("Les paramètres de sauvegarde et d'archivage de cette base client", 0),
            0U);
  EXPECT_EQ(f->LabelParametresLectureSeule()->GetFont().GetColor(), clRed);
  // The way back is checked as well: a refresh must unlock the panel and hide the notice, not only
  // set them.
  FGestion->SAV = false;
  f->Actualiser();
  EXPECT_TRUE(f->PanelSauvegardeEtArchivage()->GetEnabled());
  EXPECT_FALSE(f->LabelParametresLectureSeule()->GetVisible());
}

TEST_F(FicheCPArchivageEtSauvegardeTest, RienNEstLuAvantLAdaptateur)
{
  // Created directly, not through Frame, so that no adapter or chooser is attached.
  auto* f = Creer<TFicheCPArchivageEtSauvegarde>(FFiche);
  EXPECT_EQ(f->PanelTitre()->GetCaption(), "Paramètres de sauvegarde et d'archivage");
  // The six standard entries exist before any server has been read, and the three kinds of
  // attached files are offered by default.
  EXPECT_EQ(f->ComboBoxFrequenceSauvegardes()->Count(), 6);
  EXPECT_EQ(f->GetFichiersAnnexesProposes(), (TypeFichiersAnnexesArchives{FAA_Photos, FAA_DocumentsJoints, FAA_ModelesDocuments}));
  // Having no adapter is not the same as having no base, so the message stays hidden.
  EXPECT_FALSE(f->LabelPasDeBase()->GetVisible());
  // Without an adapter the refresh has to return quietly; a failure here would end the test.
  f->Actualiser();
  EXPECT_TRUE(FGestion->Appels.empty());
}
