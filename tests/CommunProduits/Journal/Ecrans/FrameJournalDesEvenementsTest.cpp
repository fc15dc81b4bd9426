// The journal frame and its two windows on the headless window back end, over journals written
// by the operations journal in a temporary folder: the category panel and column, the grouping,
// the selection across rebuilds, the calendars' limits, the support button, the dialog and the
// modal form.
#include <gtest/gtest.h>
#include <cairo.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>

#include "CommunProduits/Affichage/Fiches/VnBoiteDeDialogue.h"
#include "CommunProduits/Affichage/Fiches/VnFlatBoutonImage.h"
#include "CommunProduits/Affichage/Fiches/VnLabel.h"
#include "CommunProduits/Affichage/Fiches/VnSkinPanel.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "CommunProduits/Affichage/Liste/VnSkinListeAscenseurs.h"
#include "CommunProduits/Affichage/Liste/VnSkinListeLibelles.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnEditDateCalendar.h"
#include "CommunProduits/Fondation/HorodatageTracesEssais.h"
#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"
#include "CommunProduits/Fondation/TempsUtc.h"
#include "CommunProduits/Fondation/VnFile.h"
#include "CommunProduits/Journal/Ecrans/FrameJournalDesEvenements.h"
#include "CommunProduits/Journal/Ecrans/I_LanceurCourrierAssistance.h"
#include "tests/Commun/FicheEssai.h"
#include "tests/CommunProduits/Journal/Ecrans/JournalEcransEssai.h"

namespace
{
// 2026-12-01 10:00:00 UTC, and one event a day from there.
constexpr int64_t CDebut = 13440592800000;
// The time that the journal reads through Horloge. It is a global because the clock is installed
// as a plain function pointer, which can carry no state; SetUp resets it and Ecrire moves it on.
int64_t GInstant = CDebut;
int64_t Horloge() { return GInstant; }

// Records what the support button passes on instead of opening a mail. The raw pointers serve to
// compare identities and keep nothing alive.
class TLanceurEssai : public TObjetInterfacable, public ILanceurCourrierAssistance
{
  VN_CLASSE(TLanceurEssai, TObjetInterfacable, ILanceurCourrierAssistance)
public:
  void LancerAvecJournal(const IPtr<IInformationApplication>& AInformation, const IPtr<ISessionsClientsHttp>& ASessions,
                         const IPtr<IAttente>& AAttente, const IPtr<ISourceJournalEvenements>& ASource) override
  {
    ++Appels;
    Information = AInformation.get();
    Sessions = ASessions.get();
    Attente = AAttente.get();
    Source = ASource.get();
  }
  int Appels = 0;
  IInformationApplication* Information = nullptr;
  ISessionsClientsHttp* Sessions = nullptr;
  IAttente* Attente = nullptr;
  ISourceJournalEvenements* Source = nullptr;
};

// Gives each test a form, a temporary journal and a frame. Ecrire comes first, then Frame, which
// builds the frame and loads it; the helpers that read the grid or its buttons go through FFrame
// and so need Frame to have been called.
class FrameJournal : public FicheEssai
{
protected:
  void SetUp() override
  {
    FicheEssai::SetUp();
    FFiche->SetBounds(0, 0, 900, 400);
    // The process number and the test name keep parallel runs and neighbouring tests out of each
    // other's folders.
    FRacine = testing::TempDir() + "framejournal_" + std::to_string(getpid()) + "_" +
      testing::UnitTest::GetInstance()->current_test_info()->name() + "/";
    (void)SupprimerDossier(FRacine, true);
    GInstant = CDebut;
    InstallerHorlogeTraces(&Horloge);
    ::setenv("TZ", "Europe/Paris", 1);
    ::tzset();
    TParametresJournalOperations LParametres = ParametresJournalOperations(FRacine);
    // Two events per file make a handful of events enough to fill several archives: eight events
    // give four pages.
    LParametres.NombreMaxEvenements = 2;
    FSource->Journal = IPtr<TAdminServeurJournalEvenement>(Creer<TAdminServeurJournalEvenement>(LParametres));
  }
  void TearDown() override
  {
    // A test may have freed the frame already, in which case it must have set FFrame to null.
    if (FFrame)
      FFrame->Free();
    FFrame = nullptr;
    // The extension list is shared by the whole process. A launcher left in it would show the
    // support button in a later test that expects none.
    TSingletonDictionnaireExtensions::SupprimerExtension(ILanceurCourrierAssistance::IID);
    InstallerHorlogeTraces(nullptr);
    (void)SupprimerDossier(FRacine, true);
    FicheEssai::TearDown();
  }
  // One event a day, each with its categories, the clock left on the last; two events per file.
  void Ecrire(const std::vector<std::vector<std::string>>& ACategories)
  {
    for (const auto& LCategories : ACategories) {
      // The clock moves before each event except the first, and FNumero carries on from one call
      // to the next. Three events fall on days 0, 1 and 2, and the first event of a second call on
      // day 3.
      if (FNumero > 0)
        GInstant += MsParJour;
      FSource->Journal->AjouterEvenement(LCategories, StatutEvenementInformation, "Événement " + std::to_string(++FNumero));
    }
  }
  // Each call replaces FFrame without freeing the one before, so a test that needs a second frame
  // frees the first itself. An empty ACategories asks for all categories.
  TFrameJournalDesEvenements& Frame(const std::vector<std::string>& ACategories)
  {
    FFrame = Creer<TFrameJournalDesEvenements>(FFiche);
    FFrame->SetAlign(alClient);
    FFrame->SetParent(FFiche);
    FFrame->Initialiser(IPtr<ISourceJournalEvenements>(FSource.get()), ACategories, TypeDescripteurArticle{}, nullptr, nullptr, nullptr);
    return *FFrame;
  }
  // The green pixels of the control as its form's window shows them (the support icon's arrow).
  int PixelsVerts(TControl* AControle)
  {
    cairo_surface_t* LTampon = TamponFenetre(FFiche->Handle());
    // The value -1 means that the window has no buffer yet, which differs from 0, a buffer without
    // green.
    if (!LTampon)
      return -1;
    // Cairo asks for a flush before the pixels of a surface are read directly, or pending drawing
    // may be missing.
    cairo_surface_flush(LTampon);
    const unsigned char* LDonnees = cairo_image_surface_get_data(LTampon);
    const int LPas = cairo_image_surface_get_stride(LTampon);
    // Going through screen coordinates gives the control's place in the form however deeply it is
    // nested in panels.
    const TPoint o = FFiche->ScreenToClient(AControle->ClientToScreen({0, 0}));
    int n = 0;
    for (int y = 0; y < AControle->GetHeight(); ++y)
      for (int x = 0; x < AControle->GetWidth(); ++x) {
        // The stride is in bytes and may exceed width times 4, so rows are reached through it.
        // Each pixel is a 32-bit word with red in bits 16 to 23, green in 8 to 15 and blue in 0 to
        // 7.
        const uint32_t p = *reinterpret_cast<const uint32_t*>(LDonnees + (o.Y + y) * LPas + (o.X + x) * 4);
        const int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
        // Green must exceed both other channels by more than 40: (60, 160, 70) counts, while grey
        // (128, 128, 128) does not.
        n += g > r + 40 && g > b + 40;
      }
    return n;
  }
  bool ColonneVisible(const char* ANom) { return FFrame->ListeEvenements()->Grille()->EstColonneVisibleParNom(ANom); }
  // A negative number means that the grid has no such column, which is stronger than a hidden one.
  bool ColonneExiste(const char* ANom) { return FFrame->ListeEvenements()->Grille()->NumeroColonne(ANom) >= 0; }
  TVnSkinListeBoutonImage* Bouton(TypeBoutonInterne ABouton) { return FFrame->ListeEvenements()->GetBoutonInterne(ABouton); }
  void Grouper(bool AGroupe)
  {
    // The state is set without a click, so the handler has to be called by hand for the grouping
    // to follow.
    Bouton(bCumulEnListe)->SetEnfonceSansClic(AGroupe);
    FFrame->BoutonFamillesClick(nullptr);
  }
  // The messages of the selected event rows, top to bottom.
  std::vector<std::string> Selection()
  {
    std::vector<std::string> L;
    TVarneListe* LGrille = FFrame->ListeEvenements()->Grille();
    // Selected rows are numbered from 1. Each leads to a rank, the rank to an article number, and
    // that number to the event itself.
    for (int32_t i = 1; i <= LGrille->NombreLignesSelectionnees(); ++i) {
      TypeAffEvenement LLigne;
      if (FFrame->Table()->Lire(FFrame->Table()->GetNumeroArticleAuRang(static_cast<int32_t>(LGrille->LigneSelectionnee(i))), LLigne))
        L.push_back(LLigne.Msg);
    }
    // Sorted by text, so that the expected lists hold whichever way the grid is ordered.
    std::sort(L.begin(), L.end());
    return L;
  }
  // Adds to the selection and does not replace it: two calls leave two rows selected. A message
  // that is not displayed changes nothing.
  void Selectionner(const std::string& AMessage)
  {
    for (int32_t i = 1; i <= FFrame->Table()->GetNombreLignes(); ++i) {
      TypeAffEvenement LLigne;
      if (FFrame->Table()->Lire(FFrame->Table()->GetNumeroArticleAuRang(i), LLigne) && LLigne.Msg == AMessage)
        (void)FFrame->ListeEvenements()->Grille()->SelectionnerLigne(static_cast<uint32_t>(i));
    }
  }
  // A TDateTime counts days with the time as the fraction, so floor gives midnight. Jour(0) is
  // 2026-12-01 and Jour(4) is the day of the fifth event.
  static TDateTime Jour(int ADecalage) { return std::floor(UtcMsEnDateTime(CDebut + ADecalage * MsParJour, false)); }

  std::string FRacine;
  IPtr<TSourceJournalEssai> FSource{Creer<TSourceJournalEssai>()};
  TFrameJournalDesEvenements* FFrame = nullptr;
  // Number of the last event written, used in its message.
  int FNumero = 0;
};

using Strings = std::vector<std::string>;
}  // namespace

TEST_F(FrameJournal, UneSeuleCategorieNeMontreNiColonneNiPanneauNiGroupement)
{
  Ecrire({{"SECURITE"}, {"SECURITE"}});
  TFrameJournalDesEvenements& F = Frame({"SECURITE"});
  // With a single category asked, the column is absent from the grid, not merely hidden.
  EXPECT_FALSE(ColonneExiste("colCategorie"));
  EXPECT_TRUE(ColonneExiste("colDate") && ColonneExiste("colNiveau") && ColonneExiste("colMessage"));
  EXPECT_FALSE(F.PanelCat()->GetVisible());
  EXPECT_FALSE(Bouton(bCumulEnListe)->GetVisible());
  EXPECT_FALSE(Bouton(bDeploiement)->GetVisible());
  EXPECT_EQ(F.ListeEvenements()->LibelleExtraction()->GetCaption(), "2");
  EXPECT_EQ(F.BtnRafraichir()->GetCaption(), "Rafraîchir");
  EXPECT_EQ(F.BtnCategorie()->GenreImage(), tibGlyphe);
  EXPECT_TRUE(F.BtnCategorie()->NomRessource().empty() && !F.BtnCategorie()->GlypheEnfonce().Initialized())
    << "the category button shows its face alone";
}

TEST_F(FrameJournal, DeuxCategoriesToutesPuisUneSurDeux)
{
  Ecrire({{"HIST"}, {"SECURITE"}, {"HIST"}});
  TFrameJournalDesEvenements& F = Frame({});
  EXPECT_TRUE(F.PanelCat()->GetVisible());
  EXPECT_TRUE(ColonneVisible("colCategorie"));
  EXPECT_EQ(F.LabelCat()->GetCaption(), "Catégories (Toutes)");
  // Labels, not codes, sorted; the positions given to AppliquerChoixCategories below refer to this
  // list.
  EXPECT_EQ(F.CategoriesPresentesTriees(), (Strings{"Historique", "Sécurité"}));
  EXPECT_EQ(F.PanelCat()->GetHint(), "Historique\r\nSécurité");

  // Positions start at 0, so 1 stands for "Sécurité", which one of the three events carries.
  F.AppliquerChoixCategories(TypeLignesSelec{1});
  EXPECT_EQ(F.LabelCat()->GetCaption(), "Catégories (1/2)");
  EXPECT_EQ(F.PanelCat()->GetHint(), "Sécurité");
  EXPECT_EQ(F.ListeEvenements()->LibelleExtraction()->GetCaption(), "1");
}

TEST_F(FrameJournal, LeGroupementBasculeLaColonneEtLesLignesDeGroupe)
{
  Ecrire({{"HIST"}, {"SECURITE"}, {"HIST"}});
  TFrameJournalDesEvenements& F = Frame({});
  ASSERT_EQ(F.Table()->GetNombreLignes(), 3);
  EXPECT_FALSE(Bouton(bDeploiement)->GetEnabled());

  Grouper(true);
  // Group rows already show the category, so the column goes away while they are displayed.
  EXPECT_FALSE(ColonneVisible("colCategorie"));
  EXPECT_TRUE(Bouton(bDeploiement)->GetEnabled());
  EXPECT_EQ(F.Table()->GetNombreLignes(), 3 + 2) << "one group row per label";

  Grouper(false);
  EXPECT_TRUE(ColonneVisible("colCategorie"));
  EXPECT_FALSE(Bouton(bDeploiement)->GetEnabled());
  EXPECT_EQ(F.Table()->GetNombreLignes(), 3);
}

TEST_F(FrameJournal, LaSelectionResteAuTriAuRafraichissementEtAuChoixDesCategories)
{
  Ecrire({{"HIST"}, {"SECURITE"}, {"HIST"}});
  TFrameJournalDesEvenements& F = Frame({});
  Selectionner("Événement 1");
  Selectionner("Événement 2");
  ASSERT_EQ(Selection(), (Strings{"Événement 1", "Événement 2"}));

  // This changes the grid's sort column alone; the handler called next passes it to the table,
  // which rebuilds the rows.
  F.ListeEvenements()->SetNomColonneTri(1, "colNiveau");
  F.ListeEvenementsSurTrierColonnes(nullptr, 0);
  EXPECT_EQ(F.Table()->GetColonneTri(), colNiveau);
  EXPECT_EQ(Selection(), (Strings{"Événement 1", "Événement 2"})) << "after the sort";

  // Writes a fourth event a day later, which Actualiser then picks up while the selection must
  // stay on the same events.
  Ecrire({{"HIST"}});
  F.Actualiser();
  EXPECT_EQ(F.Table()->NombreEvenementsAffiches(), 4);
  EXPECT_EQ(Selection(), (Strings{"Événement 1", "Événement 2"})) << "after the refresh";

  // Position 0 is "Historique". Event 2 belongs to "Sécurité", so it disappears and leaves the
  // selection with it.
  F.AppliquerChoixCategories(TypeLignesSelec{0});
  EXPECT_EQ(Selection(), (Strings{"Événement 1"})) << "the hidden event leaves the selection";
}

TEST_F(FrameJournal, LeMessageNeTriePas)
{
  Ecrire({{"HIST"}});
  TFrameJournalDesEvenements& F = Frame({});
  for (const char* LNom : {"colDate", "colNiveau", "colCategorie", "colMessage"}) {
    // Starts at false, so a true answer has to come from the handler.
    bool LAutorise = false;
    F.ListeEvenementsSurAutoriserTri(nullptr, 0, 0, LNom, LAutorise);
    EXPECT_EQ(LAutorise, std::string(LNom) != "colMessage") << LNom;
  }
}

// Eight events: the current file holds 7 and 8, the archives 5-6, 3-4 and 1-2.
TEST_F(FrameJournal, UneDateDeDebutAnterieureChargeToutEtBorneLesCalendriers)
{
  Ecrire({{"HIST"}, {"HIST"}, {"HIST"}, {"HIST"}, {"HIST"}, {"HIST"}, {"HIST"}, {"HIST"}});
  TFrameJournalDesEvenements& F = Frame({"HIST"});
  // The first fill reads two journals, hence events 5 to 8: the oldest is on day 4 and the newest
  // on day 7. Each calendar is then bounded by the date in the other one.
  EXPECT_EQ(F.DCDu()->GetDate(), Jour(4));
  EXPECT_EQ(F.DCAu()->GetDate(), Jour(7));
  EXPECT_EQ(F.DCDu()->GetDateMax(), Jour(7));
  EXPECT_EQ(F.DCAu()->GetDateMin(), Jour(4));
  EXPECT_TRUE(F.DCDu()->GetEnabled());

  // Set without notification so that the handler runs once, by the explicit call below.
  F.DCDu()->SetDateSansNotification(Jour(-5));
  F.DCDateChange(nullptr);
  EXPECT_TRUE(F.Table()->ToutCharge());
  // Pages 0 and 1 come from the first fill; the earlier start adds 2 and 3 without reading the
  // first two again.
  EXPECT_EQ(FSource->Demandes, (std::vector<int32_t>{0, 1, 2, 3}));
  EXPECT_EQ(F.DCDu()->GetDateMin(), Jour(0)) << "the loaded start";
  // The asked day -5 is brought back to day 0, the date of the first event.
  EXPECT_EQ(F.DCDu()->GetDate(), Jour(0));
  EXPECT_EQ(F.ListeEvenements()->LibelleExtraction()->GetCaption(), "8");
}

TEST_F(FrameJournal, SansEvenementLesCalendriersSontInactifs)
{
  // Without a journal the source turns to its fixed pages, and as there are none it returns an
  // empty document.
  FSource->Journal = nullptr;
  TFrameJournalDesEvenements& F = Frame({"HIST"});
  EXPECT_FALSE(F.DCDu()->GetEnabled());
  EXPECT_FALSE(F.DCAu()->GetEnabled());
}

TEST_F(FrameJournal, LeBoutonAssistanceAppelleLeLanceurAvecLaSourceEtLesServices)
{
  Ecrire({{"HIST"}});
  // This frame is built before the launcher is registered, which is why its button stays hidden.
  EXPECT_FALSE(Frame({}).BtnAssistance()->GetVisible()) << "no launcher";
  FFrame->Free();
  // Cleared at once, because TearDown frees whatever FFrame still points to.
  FFrame = nullptr;

  IPtr<TLanceurEssai> LLanceur(Creer<TLanceurEssai>());
  TSingletonDictionnaireExtensions::AjouterExtensions({ILanceurCourrierAssistance::IID},
                                                      IPtr<IInterface>(static_cast<ILanceurCourrierAssistance*>(LLanceur.get())));
  TFrameJournalDesEvenements& F = Frame({});
  EXPECT_TRUE(F.BtnAssistance()->GetVisible());
  EXPECT_EQ(F.BtnAssistance()->NomRessource(), "EnvoyerJournalSav");

  // Its icon shows at the first paint, whole: the picture is one icon, not a strip of states.
  FFiche->Show();
  // The window must have handled its paint messages before its buffer is read.
  Application->ProcessMessages();
  EXPECT_GT(PixelsVerts(F.BtnAssistance()), 10);

  F.BtnAssistance()->Click();
  EXPECT_EQ(LLanceur->Appels, 1);
  // The cast gives the address of the interface part of the source, the same one that the launcher
  // recorded.
  EXPECT_EQ(LLanceur->Source, static_cast<ISourceJournalEvenements*>(FSource.get()));
}

TEST_F(FrameJournal, LaBoiteGeneraleEtLaFicheModale)
{
  Ecrire({{"HIST"}, {"SECURITE"}});
  TFrameJournalDesEvenements* LFrame = nullptr;
  TVnBoiteDeDialogueGenerale* LBoite =
    CreerBoiteJournalDesEvenements("Journal des envois", IPtr<ISourceJournalEvenements>(FSource.get()), {"HIST", "SECURITE"},
                                   TypeDescripteurArticle{}, nullptr, nullptr, nullptr, LFrame);
  ASSERT_NE(LBoite, nullptr);
  EXPECT_EQ(LBoite->GetCaption(), "Journal des envois");
  EXPECT_NE(LBoite->Bouton(VnBFermer), nullptr);
  EXPECT_EQ(LBoite->Controle(), LFrame);
  EXPECT_EQ(LBoite->GetBorderStyle(), bsSizeable);
  EXPECT_EQ(LFrame->Table()->NombreEvenementsAffiches(), 2);
  // The frame is taken out of the dialog before the dialog is freed, as the test frees the frame
  // itself afterwards.
  LFrame->SetParent(nullptr);
  LBoite->Free();
  LFrame->Free();

  // Turned on before the form is created to show that the creation leaves the switch as it found
  // it. The switch is global, so it is turned off again for the tests that follow.
  SetAvecBoutonsCSVMasques(true);
  auto* LFiche = Creer<TFicheModaleJournalEvenements>(Application);
  EXPECT_TRUE(AvecBoutonsCSVMasques()) << "the switch is put back";
  SetAvecBoutonsCSVMasques(false);
  LFiche->Preparer(IPtr<ISourceJournalEvenements>(FSource.get()), {"HIST"}, TypeDescripteurArticle{}, nullptr, nullptr, nullptr);
  EXPECT_EQ(LFiche->GetCaption(), "Journal des événements");
  EXPECT_EQ(LFiche->BtnFermer()->GetCaption(), "Fermer");
  EXPECT_EQ(LFiche->BtnFermer()->GetModalResult(), mrOk);
  EXPECT_EQ(LFiche->GetConstraints().MinWidth, 600);
  EXPECT_EQ(LFiche->GetConstraints().MinHeight, 230);
  // The form takes its width from the list: its client area is as wide as the list's ideal width.
  EXPECT_EQ(LFiche->ClientWidth(), LFiche->Frame()->ListeEvenements()->LargeurIdeale());
  // The journal holds two events, but only HIST was asked.
  EXPECT_EQ(LFiche->Frame()->Table()->NombreEvenementsAffiches(), 1);
  LFiche->Free();
}
