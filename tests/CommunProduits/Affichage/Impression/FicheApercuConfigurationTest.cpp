// The page-selection dialog of the preview: what showing it sets from the document, the range
// and copies the edits accept or put back when left, the conversion error that keeps the values,
// and the two buttons as the user closes the dialog with them.
#include <gtest/gtest.h>

#include "CommunProduits/Affichage/Controles/VnCheckBox.h"
#include "CommunProduits/Affichage/Fiches/VnGroupBox.h"
#include "CommunProduits/Affichage/Fiches/VnLabel.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "CommunProduits/Affichage/Impression/FicheImp_ApercuConfiguration.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnEdit.h"
#include "Plateforme/Systeme/Exception.h"
#include "tests/Commun/DialogueModalEssai.h"
#include "tests/Commun/FicheEssai.h"

namespace
{
// Holds one dialog at a time in F. Montrer overwrites the pointer without freeing it, so a test
// that shows several must free the current one and null F between two rounds; TearDown frees
// whatever is left.
class FicheApercuConfiguration : public FicheEssai
{
protected:
  void SetUp() override
  {
    FicheEssai::SetUp();
    Application->SetMainForm(FFiche);
    FFiche->Show();
  }
  void TearDown() override
  {
    if (F)
      F->Free();
    // Undone in the reverse order of SetUp: the dialog goes first, then the main form is unset,
    // then the base fixture tears down.
    Application->SetMainForm(nullptr);
    FicheEssai::TearDown();
  }
  // Shown over a document of that many pages, with that page on screen and one copy.
  TFicheApercuImpConfiguration* Montrer(int32_t ANombrePages, int32_t APageCourante = 1, int32_t ACopies = 1)
  {
    F = Creer<TFicheApercuImpConfiguration>(nullptr);
    // The document is filled before Show, because it is on showing that the dialog takes its
    // captions, edits and range from these values.
    F->DocumentImprime().NombrePage = ANombrePages;
    F->DocumentImprime().PageCourante = APageCourante;
    F->DocumentImprime().NombreCopie = ACopies;
    F->Show();
    return F;
  }
  // The text typed in the edit, then the edit left.
  static void Saisir(TVnEdit* AEdit, const std::string& ATexte)
  {
    AEdit->SetText(ATexte);
    // The handler is called by hand, since SetText does not move the focus; an exception it throws
    // then reaches the test directly.
    AEdit->OnExit(AEdit);
  }
  // Reads the range from the document and not from the edits, so a test can compare what is shown
  // with what is kept.
  std::pair<int32_t, int32_t> Bornes() const { return {F->DocumentImprime().PremierePage(), F->DocumentImprime().DernierePage()}; }

  TFicheApercuImpConfiguration* F = nullptr;
};
}  // namespace

TEST_F(FicheApercuConfiguration, LAffichageChoisitToutesLesPagesEtNActiveLeRestaQuAvecPlusieursPages)
{
  struct Cas
  {
    int32_t Pages;
    int32_t Courante;
    int32_t Premiere, Derniere;
    bool Choix;
  };
  // With ten pages and page 3 on screen the range is still 1 to 10, since all pages is the initial
  // choice. An empty document gives 0 to 0, not 1 to 0, and like a single page it leaves nothing
  // to choose.
  for (const Cas& c : {Cas{1, 1, 1, 1, false}, Cas{0, 0, 0, 0, false}, Cas{10, 3, 1, 10, true}}) {
    SCOPED_TRACE(c.Pages);
    Montrer(c.Pages, c.Courante, 2);
    EXPECT_EQ("Pages à imprimer", F->GetCaption());
    EXPECT_TRUE(F->RadioBoutonToutesLesPages()->GetChecked());
    EXPECT_FALSE(F->RadioBoutonPageEnCours()->GetChecked());
    EXPECT_EQ(Bornes(), std::make_pair(c.Premiere, c.Derniere));
    EXPECT_EQ(std::to_string(c.Premiere), F->EditPremierePageImp()->GetText());
    EXPECT_EQ(std::to_string(c.Derniere), F->EditDernierePageImp()->GetText());
    EXPECT_EQ("2", F->EditNombreCopies()->GetText());
    for (TControl* LControle : std::initializer_list<TControl*>{F->RadioBoutonPageEnCours(), F->RadioBoutonPagesChoisies(),
                                                                F->EditPremierePageImp(), F->LabelA(), F->EditDernierePageImp()})
      EXPECT_EQ(c.Choix, LControle->GetEnabled()) << LControle->GetName();
    for (TControl* LControle :
         std::initializer_list<TControl*>{F->RadioBoutonToutesLesPages(), F->EditNombreCopies(), F->BoutonFermer(), F->BoutonImprimer()})
      EXPECT_TRUE(LControle->GetEnabled()) << LControle->GetName();
    EXPECT_EQ("Page courante (n°" + std::to_string(c.Courante) + ")", F->RadioBoutonPageEnCours()->GetCaption());
    EXPECT_EQ(" Sélection de pages ", F->GroupBoxSelectionPage()->GetCaption());
    EXPECT_EQ("Pages de", F->RadioBoutonPagesChoisies()->GetCaption());
    EXPECT_EQ("Nb. de copies", F->LabelNombreCopies()->GetCaption());
    // Freed and nulled in each round; otherwise TearDown would free the last dialog a second time.
    F->Free();
    F = nullptr;
  }
}

TEST_F(FicheApercuConfiguration, LesBornesSortantDeLaPlageReprennentLeurValeur)
{
  Montrer(10, 4);
  // Setting the check is enough to run the choice: the range becomes 4 to 4, then goes back to 1
  // to 10, which is where the steps below start.
  F->RadioBoutonPageEnCours()->SetChecked(true);
  EXPECT_EQ(Bornes(), std::make_pair(4, 4));
  F->RadioBoutonToutesLesPages()->SetChecked(true);
  // The steps build on each other, each starting from the range the previous one left. In the last
  // one the first page is 3, so a last page of 2 is refused: the edit shows 8 again and the range
  // stays 3 to 8.
  struct Etape
  {
    bool Derniere;
    const char* Texte;
    const char* Affiche;
    int32_t Premiere, DernierePage;
  };
  // 12 of 10 and a first page of 0 or above the last are put back; 5 then 8 are taken.
  for (const Etape& e :
       {Etape{true, "12", "10", 1, 10}, Etape{true, "5", "5", 1, 5}, Etape{true, "8", "8", 1, 8}, Etape{false, "0", "1", 1, 8},
        Etape{false, "9", "1", 1, 8}, Etape{false, "3", "3", 3, 8}, Etape{true, "2", "8", 3, 8}}) {
    SCOPED_TRACE(e.Texte);
    TVnEdit* LEdit = e.Derniere ? F->EditDernierePageImp() : F->EditPremierePageImp();
    Saisir(LEdit, e.Texte);
    EXPECT_EQ(e.Affiche, LEdit->GetText());
    EXPECT_EQ(Bornes(), std::make_pair(e.Premiere, e.DernierePage));
  }
  // Choosing the range takes what the edits show.
  F->EditPremierePageImp()->SetText("2");
  // The first page was typed without leaving the edit, so it is this choice that reads both texts,
  // 2 and 8, into the range.
  F->RadioBoutonPagesChoisies()->SetChecked(true);
  EXPECT_EQ(Bornes(), std::make_pair(2, 8));
}

TEST_F(FicheApercuConfiguration, UnTexteQuiNEstPasUnNombreEchoueEtGardeLesValeurs)
{
  Montrer(10, 4, 3);
  // Lowers the last page from 10 to 6, so that the checks below tell a range that was kept from
  // one reset to the whole document.
  Saisir(F->EditDernierePageImp(), "6");
  for (TVnEdit* LEdit : {F->EditPremierePageImp(), F->EditDernierePageImp(), F->EditNombreCopies()}) {
    SCOPED_TRACE(LEdit->GetName());
    const std::string LAvant = LEdit->GetText();
    // Starts with a digit on purpose: the conversion must refuse the whole text rather than take
    // the leading 2.
    LEdit->SetText("2a");
    EXPECT_THROW(LEdit->OnExit(LEdit), EConvertError);
    EXPECT_EQ(Bornes(), std::make_pair(1, 6));
    EXPECT_EQ(3, F->DocumentImprime().NombreCopie);
    // Only one edit at a time holds a bad text, so that each failure comes from the edit named in
    // the trace.
    LEdit->SetText(LAvant);
  }
  F->EditDernierePageImp()->SetText("huit");
  // The click handler is called directly, so that its exception arrives in EXPECT_THROW.
  EXPECT_THROW(F->RadioBoutonPagesChoisiesClick(F->RadioBoutonPagesChoisies()), EConvertError);
  EXPECT_EQ(Bornes(), std::make_pair(1, 6));
}

TEST_F(FicheApercuConfiguration, DesCopiesVidesOuNullesDeviennentUne)
{
  Montrer(5, 1, 4);
  // An empty text is no conversion error here: it counts as one copy, as 0 does. Twelve copies of
  // a five-page document are accepted, so the page count does not bound the copies.
  for (const auto& [LTexte, LAffiche, LCopies] :
       {std::tuple{"", "1", 1}, std::tuple{"0", "1", 1}, std::tuple{"7", "7", 7}, std::tuple{"12", "12", 12}}) {
    SCOPED_TRACE(LTexte);
    Saisir(F->EditNombreCopies(), LTexte);
    EXPECT_EQ(LAffiche, F->EditNombreCopies()->GetText());
    EXPECT_EQ(LCopies, F->DocumentImprime().NombreCopie);
  }
}

TEST_F(FicheApercuConfiguration, ImprimerFermeAvecOKEtFermerSansLeDrapeau)
{
  for (const bool LImprimer : {true, false}) {
    SCOPED_TRACE(LImprimer);
    // Built without Montrer, which would already show the dialog non-modally before ShowModal.
    F = Creer<TFicheApercuImpConfiguration>(nullptr);
    F->DocumentImprime().NombrePage = 3;
    F->DocumentImprime().PageCourante = 2;
    F->DocumentImprime().NombreCopie = 1;
    // Registered before ShowModal, which returns only once the dialog closes; the click made here
    // is what closes it.
    PendantDialogueModal<TFicheApercuImpConfiguration>([LImprimer](TFicheApercuImpConfiguration* f) {
      TVnButton* LBouton = LImprimer ? f->BoutonImprimer() : f->BoutonFermer();
      LBouton->Click();
    });
    const TModalResult LResultat = F->ShowModal();
    EXPECT_EQ(LImprimer, LResultat == mrOk);
    EXPECT_EQ(LImprimer, F->DocumentImprime().ImprimerDepuisConfig);
    // The range is filled by the showing itself, whichever button closes the dialog, and covers
    // all three pages although page 2 is the current one.
    EXPECT_EQ(std::make_pair(1, 3), Bornes());
    F->Free();
    F = nullptr;
  }
}
