// The assistance window over providers of test actions: which actions get a control and where,
// the columns of the bands, the footer's order and states, the header's layout, what a click
// runs, the drag by the header, the close button, and the actions freed with the window. Also
// the questions' own action, which opens its address.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AdminServeur/Application/ActionsAssistanceEssais.h"
#include "AdminServeur/Assistance/FicheAssistance.h"
#include "CommunProduits/Affichage/Dessin/VnDrawingZone.h"
#include "CommunProduits/Affichage/Fiches/VnFlowPanel.h"
#include "Plateforme/Fenetres/Fenetres.h"
#include "Plateforme/Threads/FileSynchronisations.h"
#include "tests/AdminServeur/Application/FournisseurActionsAssistanceEssai.h"
#include "tests/Commun/CacheImagesEssai.h"
#include "tests/Commun/FicheEssai.h"

namespace
{
// Captions come back in the order of the buttons given, so one comparison with an expected list
// checks the count, the texts and the order together.
std::vector<std::string> Captions(const std::vector<TFlatBoutonAssistance*>& ABoutons)
{
  std::vector<std::string> L;
  for (TFlatBoutonAssistance* b : ABoutons)
    L.push_back(b->GetCaption());
  return L;
}

// Fixture for the tests that need a real window. A test fills the provider's public lists, then
// calls Ouvrir. The fixture keeps its own hold on the provider, so what was run and what is still
// alive can be read after the window is gone.
class FicheAssistanceTest : public FichePrincipaleEssai
{
protected:
  // gtest calls TearDown before the members are destroyed, so the window is released here by hand.
  // It was built on FFiche and has to go before the base class takes its own part down.
  void TearDown() override
  {
    FFicheAssistance.reset();
    FichePrincipaleEssai::TearDown();
  }
  // Gives a new window over the provider as it stands now, so the lists must be filled before the
  // call. The pointer is only borrowed: it dies at the next Ouvrir, at a reset of FFicheAssistance
  // or in TearDown.
  TFicheAssistance* Ouvrir()
  {
    // The old window is destroyed before the new one is built. With the assignment alone, the new
    // window would be constructed while the previous one and its actions were still alive.
    FFicheAssistance.reset();
    FFicheAssistance = CreerPossede<TFicheAssistance>(FFiche, nullptr, IPtr<IFournisseurActionsAssistance>(FFournisseur.get()));
    return FFicheAssistance.get();
  }
  TCacheImagesEssai FCache;
  IPtr<TFournisseurActionsAssistanceEssai> FFournisseur{Creer<TFournisseurActionsAssistanceEssai>()};
  TObjetPossede<TFicheAssistance> FFicheAssistance;
};
}  // namespace

// Checks the layout arithmetic alone, with no window. At most the last five questions are kept,
// and answers take six columns unless there are exactly seven of them.
TEST(FicheAssistanceRegles, LesDernieresQuestionsEtLesColonnesDesReponses)
{
  const struct
  {
    size_t Nombre;
    // Zero-based index of the first question shown: with 8 questions it is 3, which leaves indexes
    // 3 to 7, five in all. Up to five questions nothing is skipped.
    size_t Premiere;
  } LQuestions[] = {{0, 0}, {1, 0}, {5, 0}, {6, 1}, {8, 3}};
  for (const auto& c : LQuestions)
    EXPECT_EQ(c.Premiere, PremiereQuestionAssistance(c.Nombre)) << c.Nombre;
  const struct
  {
    size_t Nombre;
    // Seven answers get a seventh column so that the last one is not left alone on a second row.
    // Eight go back to six columns, as six and two.
    int Colonnes;
  } LReponses[] = {{0, 6}, {1, 6}, {6, 6}, {7, 7}, {8, 6}, {14, 6}};
  for (const auto& c : LReponses)
    EXPECT_EQ(c.Colonnes, ColonnesReponsesAssistance(c.Nombre)) << c.Nombre;
  // The buttons of a row and their margins leave one pixel at least.
  for (int LColonnes : {3, 5, 6, 7}) {
    // The two checks below allow a single value, the widest button that still leaves a pixel free.
    // With 3 columns, 858 / 3 = 286, and 270 + 16 would fill the row exactly, so w must be 269: 3
    // * 285 = 855 passes and 3 * 286 = 858 does not.
    const int w = LargeurBoutonBandeAssistance(858, LColonnes, 8, 8);
    EXPECT_LT(LColonnes * (w + 16), 858) << LColonnes;
    EXPECT_GE(LColonnes * (w + 1 + 16), 858) << LColonnes;
  }
  // No column gives a zero width instead of a division by zero.
  EXPECT_EQ(0, LargeurBoutonBandeAssistance(858, 0, 8, 8));
  // The margins alone need 3 * 16 = 48 pixels out of 20, so the result is held at zero and does
  // not go negative.
  EXPECT_EQ(0, LargeurBoutonBandeAssistance(20, 3, 8, 8));
}

// Checks the header's geometry on plain rectangles. A logo is never enlarged, it is shrunk when
// too high or too wide, and the title's text is not covered.
TEST(FicheAssistanceRegles, LeLogoDeLEnteteTientALaPlaceQuiResteEtGardeSesProportions)
{
  const TRect LEntete = Rect(0, 0, 860, 64);
  const struct
  {
    const char* Cas;
    int LargeurLogo, HauteurLogo;
    // Zero means that no exact size is expected, only the bounds and the proportions. The 100 x
    // 128 logo has exact values: the header is 64 high, half of 128, so the width is halved to 50.
    int LargeurAttendue, HauteurAttendue;
  } LCas[] = {
    {"petit: taille naturelle", 120, 40, 120, 40},
    {"trop haut: réduit à la hauteur", 100, 128, 50, 64},
    {"plus large que la place restante: réduit", 2000, 400, 0, 0},
    {"sans logo", 0, 0, 0, 0},
  };
  const int LTitre = 500, LZero = 10;
  for (const auto& c : LCas) {
    SCOPED_TRACE(c.Cas);
    const TDispositionEnteteAssistance D = DisposerEnteteAssistance(LEntete, LTitre, LZero, c.LargeurLogo, c.HauteurLogo);
    // The title keeps its width, the logo starts after it and stays inside the header.
    EXPECT_GE(D.Titre.Width(), LTitre);
    // The right side is where a text of LTitre pixels centred in the title's rectangle ends. For a
    // rectangle 600 wide and a text of 500, the text runs from 50 to 550, and (600 + 500) / 2 is
    // 550.
    EXPECT_GE(D.ZoneLogo.Left, D.Titre.Left + (D.Titre.Width() + LTitre) / 2);
    // Without a logo the title takes the whole header. The case stops here because the proportions
    // checked further down would divide by a zero height.
    if (c.LargeurLogo == 0) {
      EXPECT_TRUE(D.Logo.IsEmpty());
      EXPECT_EQ(LEntete, D.Titre);
      continue;
    }
    EXPECT_GE(D.Logo.Left, D.ZoneLogo.Left);
    EXPECT_LE(D.Logo.Right, LEntete.Right);
    EXPECT_LE(D.Logo.Height(), LEntete.Height());
    if (c.LargeurAttendue) {
      EXPECT_EQ(c.LargeurAttendue, D.Logo.Width());
      EXPECT_EQ(c.HauteurAttendue, D.Logo.Height());
    } else {
      EXPECT_LE(D.Logo.Width(), D.ZoneLogo.Width());
      // Whole pixels cannot always keep the 5 to 1 ratio of a 2000 x 400 logo exactly, hence the
      // tolerance: 287 x 57, for example, gives about 5.04.
      EXPECT_NEAR(static_cast<double>(c.LargeurLogo) / c.HauteurLogo, static_cast<double>(D.Logo.Width()) / D.Logo.Height(), 0.1);
    }
  }
}

// Ties the rule of the last five to the real band. With 8 questions the buttons start at "Question
// 4", and with none the band is hidden although its label keeps its caption.
TEST_F(FicheAssistanceTest, LaBandeDuMomentMontreLesCinqDernieresQuestionsEtDisparaitSansQuestion)
{
  const struct
  {
    int Nombre;
    std::vector<std::string> Attendues;
  } LCas[] = {
    {0, {}},
    {3, {"Question 1", "Question 2", "Question 3"}},
    {8, {"Question 4", "Question 5", "Question 6", "Question 7", "Question 8"}},
  };
  for (const auto& c : LCas) {
    SCOPED_TRACE(c.Nombre);
    FFournisseur->Questions = LignesAssistanceEssai("Question", c.Nombre);
    TFicheAssistance* f = Ouvrir();
    EXPECT_EQ(c.Nombre > 0, f->FlowQuestions()->GetVisible());
    EXPECT_EQ(c.Attendues, Captions(f->BoutonsBande(f->FlowQuestions())));
    EXPECT_EQ("EN CE MOMENT", f->LblQuestions()->GetCaption());
  }
}

TEST_F(FicheAssistanceTest, SeptReponsesSurSeptColonnesSinonSix)
{
  // The first element is written as a std::pair because the list's type is deduced from it; the
  // braced ones after it only convert to that type.
  for (const auto& [LNombre, LColonnes] : {std::pair{6, 6}, {7, 7}, {8, 6}}) {
    SCOPED_TRACE(LNombre);
    FFournisseur->Reponses = LignesAssistanceEssai("Réponse", LNombre);
    TFicheAssistance* f = Ouvrir();
    const std::vector<TFlatBoutonAssistance*> B = f->BoutonsBande(f->FlowReponses());
    ASSERT_EQ(static_cast<size_t>(LNombre), B.size());
    // The expected width is worked out from the band's real client width, so the test does not
    // depend on the window's size. For seven answers the buttons are narrower than for six or
    // eight.
    EXPECT_EQ(LargeurBoutonBandeAssistance(f->FlowReponses()->ClientWidth(), LColonnes, 8, 8), B[0]->GetWidth());
    // One full row of LColonnes, the rest on the next one.
    for (int i = 1; i < LNombre; ++i)
      EXPECT_EQ(i < LColonnes, B[i]->GetTop() == B[0]->GetTop()) << i;
    // The band is as high as its rows.
    const TFlatBoutonAssistance* LDernier = B.back();
    EXPECT_GE(f->FlowReponses()->GetHeight(), LDernier->GetTop() + LDernier->GetHeight());
  }
}

// Mixes visible, disabled and invisible actions in the bands and the footer. A disabled state
// reaches the footer's controls but not the band's buttons, and an invisible action leaves no
// control in either.
TEST_F(FicheAssistanceTest, UneActionInvisibleNAPasDeControleEtUnFooterDesactiveEstMontreDesactive)
{
  FFournisseur->Questions = {{"Question visible"}, {"Question cachée", 0xF128, GVAA_Invisible}};
  FFournisseur->Reponses = {{"Réponse", 0xF128, GVAA_VisibleDisabled}, {"Réponse cachée", 0xF128, GVAA_Invisible}};
  FFournisseur->Services = {{"Service caché", 0xF2BE, GVAA_Invisible}, {"Service"}};
  FFournisseur->Footer = {{"Aide", 0xF128, GVAA_Visible, TActionFooter::cfFlat},
                          {"Réglages", 0xF128, GVAA_VisibleDisabled, TActionFooter::cfFlat},
                          {"Mentions", 0, GVAA_Visible, TActionFooter::cfLien},
                          {"Lien caché", 0, GVAA_Invisible, TActionFooter::cfLien},
                          {"Conditions", 0, GVAA_VisibleDisabled, TActionFooter::cfLien}};
  TFicheAssistance* f = Ouvrir();
  EXPECT_EQ(std::vector<std::string>{"Question visible"}, Captions(f->BoutonsBande(f->FlowQuestions())));
  // A band button is enabled whatever its action says.
  const std::vector<TFlatBoutonAssistance*> LReponses = f->BoutonsBande(f->FlowReponses());
  ASSERT_EQ(1u, LReponses.size());
  EXPECT_TRUE(LReponses[0]->GetEnabled());
  EXPECT_EQ(std::vector<std::string>{"Service"}, Captions(f->BoutonsBande(f->FlowService())));

  // From the right edge: the icon buttons, then the links, each in the provider's order.
  const std::vector<TControl*> LFooter = f->ControlesFooter();
  // Five footer actions were given and one is invisible. The assertion is fatal because the loop
  // below indexes LAttendus, which has four entries.
  ASSERT_EQ(4u, LFooter.size());
  const struct
  {
    std::string Texte;
    bool Lien;
    bool Actif;
  } LAttendus[] = {{"Aide", false, true}, {"Réglages", false, false}, {"Mentions", true, true}, {"Conditions", true, false}};
  for (size_t i = 0; i < LFooter.size(); ++i) {
    SCOPED_TRACE(LAttendus[i].Texte);
    if (LAttendus[i].Lien) {
      auto* l = dynamic_cast<TLabelLienAssistance*>(LFooter[i]);
      ASSERT_NE(nullptr, l);
      EXPECT_EQ(LAttendus[i].Texte, l->GetCaption());
      EXPECT_EQ(lHyperText, l->GetLblStyle());
      EXPECT_EQ(clWhite, l->GetFont().GetColor());
    } else {
      auto* b = dynamic_cast<TFlatBoutonAssistance*>(LFooter[i]);
      ASSERT_NE(nullptr, b);
      // An icon button carries its text as a hint, whereas a link shows it as its caption.
      EXPECT_EQ(LAttendus[i].Texte, b->GetHint());
      EXPECT_FALSE(b->GetDrawButtonFace());
    }
    EXPECT_EQ(LAttendus[i].Actif, LFooter[i]->GetEnabled());
    EXPECT_EQ(alRight, LFooter[i]->GetAlign());
  }
}

TEST_F(FicheAssistanceTest, UnClicLanceLActionDuControleSaufDesactive)
{
  FFournisseur->Reponses = {{"Base de connaissances"}};
  FFournisseur->Services = {{"Contacter"}};
  FFournisseur->Footer = {{"Aide", 0xF128, GVAA_Visible, TActionFooter::cfFlat},
                          {"Réglages", 0xF128, GVAA_VisibleDisabled, TActionFooter::cfFlat},
                          {"Mentions", 0, GVAA_Visible, TActionFooter::cfLien}};
  TFicheAssistance* f = Ouvrir();
  f->Show();
  Application->ProcessMessages();
  Cliquer(f->BoutonsBande(f->FlowReponses()).at(0));
  Cliquer(f->BoutonsBande(f->FlowService()).at(0));
  // The disabled "Réglages" is clicked as well. Its absence from the expected list is what proves
  // that a disabled control runs nothing: five clicks in all, four actions run.
  for (TControl* c : f->ControlesFooter())
    Cliquer(c);
  EXPECT_EQ((std::vector<std::string>{"Base de connaissances", "Contacter", "Aide", "Mentions"}), FFournisseur->Executions->Executees);
}

TEST_F(FicheAssistanceTest, LaFenetreDemandeUneFoisLesActionsEtLesLibereAvecElle)
{
  FFournisseur->Questions = LignesAssistanceEssai("Question", 2);
  FFournisseur->Reponses = LignesAssistanceEssai("Réponse", 3);
  FFournisseur->Services = {{"Service caché", 0xF2BE, GVAA_Invisible}};
  FFournisseur->Footer = {{"Aide"}};
  Ouvrir();
  // One request for the whole life of the window: asking again would create a second set of
  // actions.
  EXPECT_EQ(1, FFournisseur->Demandes);
  // The invisible ones are kept too, until the window goes.
  EXPECT_EQ(7, FFournisseur->Executions->Vivantes);
  // The count is kept on the provider's side, which the fixture still holds, so it can be read
  // once the window is destroyed. It must fall from 2 + 3 + 1 + 1 = 7 to zero, the hidden service
  // included.
  FFicheAssistance.reset();
  EXPECT_EQ(0, FFournisseur->Executions->Vivantes);
}

TEST_F(FicheAssistanceTest, LEntetePorteLeTitreEtLeLogoEtDeplaceLaFenetre)
{
  // A 48 x 48 logo keeps its size; a 192 x 96 one, taller than the header, is shrunk to its height.
  const struct
  {
    const char* Logo;
    bool Reduit;
  } LCas[] = {{"IconeLogoBvViewerGeogebra", false}, {"LoaderSequenceCube00", true}};
  for (const auto& c : LCas) {
    SCOPED_TRACE(c.Logo);
    FFournisseur->Logo = c.Logo;
    TFicheAssistance* f = Ouvrir();
    EXPECT_EQ("BIENVENUE DANS LE SERVICE D'ASSISTANCE", f->GetCaption());
    ASSERT_NE(nullptr, f->LogoEntete());
    f->Show();
    Application->ProcessMessages();
    // The header is repainted before its layout is read, so the rectangles checked below are those
    // of a header already drawn with this case's logo.
    f->DZHeader()->Repaint();
    const TDispositionEnteteAssistance& D = f->DispositionEntete();
    ASSERT_FALSE(D.Logo.IsEmpty());
    EXPECT_LE(D.Logo.Right, f->DZHeader()->GetWidth());
    EXPECT_GT(D.Logo.Left, D.Titre.Left + D.Titre.Width() / 2);
    EXPECT_EQ(c.Reduit, D.Logo.Height() < f->LogoEntete()->Height());
    EXPECT_LE(D.Logo.Height(), f->DZHeader()->GetHeight());
    // Compares the proportions by cross multiplication, which needs no division and no tolerance.
    // The 192 x 96 logo must be drawn exactly twice as wide as it is high.
    EXPECT_EQ(f->LogoEntete()->Width() * D.Logo.Height(), f->LogoEntete()->Height() * D.Logo.Width());
  }
  // The loop's pointer is out of scope, but the window of its last case is still open in the
  // fixture and serves for the rest of the test.
  TFicheAssistance* f = FFicheAssistance.get();

  // The close button sits near the top right corner, above the header.
  EXPECT_EQ(f->ClientWidth() - 2 * f->BtnClose()->GetWidth(), f->BtnClose()->GetLeft());
  // The button is one button height from the top and, by the check above, one button width from
  // the right edge: its left side is two widths from that edge and it fills one of them.
  EXPECT_EQ(f->BtnClose()->GetHeight(), f->BtnClose()->GetTop());

  // The injected mouse events take screen coordinates, so a point of the header is converted
  // first. Each event is followed by ProcessMessages, so that the window has handled it before the
  // moving state is read.
  const TPoint P = f->DZHeader()->ClientToScreen({20, 20});
  InjecterSouris(WM_LBUTTONDOWN, P, MK_LBUTTON);
  Application->ProcessMessages();
  EXPECT_EQ(f->Handle(), FenetreEnDeplacement());
  InjecterSouris(WM_LBUTTONUP, P);
  Application->ProcessMessages();
  EXPECT_EQ(0, FenetreEnDeplacement());
}

TEST_F(FicheAssistanceTest, LeBoutonFermerTermineLAffichageModal)
{
  FFournisseur->Reponses = {{"Base de connaissances"}};
  TFicheAssistance* f = Ouvrir();
  // ShowModal does not return until the window closes, so the click has to be queued beforehand
  // for the modal loop to run it.
  Differer([f] { Cliquer(f->BtnClose()); });
  EXPECT_EQ(mrCancel, f->ShowModal());
  EXPECT_TRUE(FFournisseur->Executions->Executees.empty());
}

TEST(ActionsAssistance, UneQuestionOuvreSonAdresseEtLesDeuxLibellesDonnentLeurAspect)
{
  std::vector<std::string> LOuvertes;
  // The launcher is replaced so that the address is recorded and no browser starts.
  DefinirLanceurAdresseAssistance([&](const std::string& AUrl) { LOuvertes.push_back(AUrl); });
  TActionQuestion LQuestion("Nouveautés", 0xF06A, lbStdRoundRect, "https://assistance.example/nouveautes");
  EXPECT_EQ(GVAA_Visible, LQuestion.Visibilite());
  LQuestion.Execute();
  // The lambda refers to the local LOuvertes, so it must be taken out before the test returns;
  // otherwise a later launch would write to a dead vector.
  DefinirLanceurAdresseAssistance(nullptr);
  EXPECT_EQ(std::vector<std::string>{"https://assistance.example/nouveautes"}, LOuvertes);

  TActionService LService("Contacter", "Nous vous répondrons", 0xF2BE);
  EXPECT_EQ("Nous vous répondrons", LService.GetCaptionBis());
  EXPECT_EQ(lbStdRoundRectAvecLabelDessous, LService.GetLookBouton());
  // A service action built this way reports itself invisible, whereas the question above reports
  // itself visible.
  EXPECT_EQ(GVAA_Invisible, LService.Visibilite());
}
