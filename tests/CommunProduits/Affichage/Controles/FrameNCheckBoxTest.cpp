// The boxes with check boxes: the HTML of the message parts, the added controls and their
// names, the bottom check box, the height limit, and the delay that closes a box by itself.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/CommunProduits/Affichage/Controles/MessagesEssai.h"
#include "CommunProduits/Affichage/Controles/FrameNCheckBox.h"
#include "CommunProduits/Affichage/Controles/VnCheckBox.h"
#include "CommunProduits/Affichage/Fiches/VnSkinPanel.h"
#include "CommunProduits/Affichage/HTML/VnHTMLViewer.h"
#include "tests/Commun/HorlogeEssai.h"

namespace
{
using BoitesNCheckBox = MessagesEssai;

// Target of the handler given to check box "B". The event keeps the address of this object, so it
// must outlive the control; the test frees its box before the counter goes out of scope.
struct TCompteur
{
  int N = 0;
  void Clic(TObject*) { ++N; }
};
}  // namespace

TEST_F(BoitesNCheckBox, HtmlDesParties)
{
  struct TCas
  {
    // Each row sets all four parts. An empty part yields neither a div nor a separator, which is
    // why the first row expects a single div.
    std::string TitreMessage, TexteMessage, TitreQuestion, TexteQuestion;
    // The flag lets markup through in the message text only. In the fifth row it is true, yet both
    // titles and the question text still come out escaped.
    bool DisplayHTML;
    std::string Html;
  };
  // The rows also fix the clean-up of the text: "\r\n" becomes one <br />, not two, and the title
  // "  Titre\t\n" loses its blanks and line ends.
  const std::vector<TCas> LCas = {
    {"", "Bonjour", "", "", false, "<div>Bonjour</div>"},
    {"", "a < b", "", "", false, "<div>a &lt; b</div>"},
    {"", "a <b>gras</b>", "", "", true, "<div>a <b>gras</b></div>"},
    {"", "ligne 1\r\nligne 2", "", "", false, "<div>ligne 1<br />ligne 2</div>"},
    {"Titre <1>", "Texte", "Question ?", "Oui & non", true,
     "<div style=\"font-weight: bold;\">Titre &lt;1&gt;</div><br /><div>Texte</div><br />"
     "<div style=\"font-weight: bold;\">Question ?</div><br /><div>Oui &amp; non</div>"},
    {"  Titre\t\n", "", "", "", false, "<div style=\"font-weight: bold;\">Titre</div>"},
  };
  for (const TCas& c : LCas) {
    // A new box for each row, so that no part set by the previous row can remain in the HTML.
    auto* b = Creer<TVnSkinBoiteDeDialogueNCheckBox>(FFiche, TVnBDBoutons{VnBOK}, "Essai");
    b->SetDisplayHTML(c.DisplayHTML);
    b->SetTitreMessage(c.TitreMessage);
    b->SetTexteMessage(c.TexteMessage);
    b->SetTitreQuestion(c.TitreQuestion);
    b->SetTexteQuestion(c.TexteQuestion);
    TFrameNCheckBox* f = b->FrameNCheck();
    EXPECT_EQ(f->HTMLCourant(), c.Html) << c.TexteMessage;
    EXPECT_TRUE(f->HTMLViewer()->GetVisible());
    EXPECT_FALSE(f->PanelCheckBox()->GetVisible()) << "no panel without added controls";
    EXPECT_FALSE(f->CheckBoxBas()->GetVisible()) << "no bottom check box without its text";
    EXPECT_GE(b->TailleCorps().cx, LargeurMinimaleCorpsDialogue) << "the size with the minimum";
    b->Free();
  }
}

TEST_F(BoitesNCheckBox, ControlesAjoutesParNom)
{
  auto* b = Creer<TVnConfirmationNCheckBox>(FFiche, TVnBDBoutons{VnBYes, VnBNo});
  // The same object seen through the interface that callers use. It gives no separate lifetime: n
  // is not to be used once b is freed.
  INCheckBoxable* n = b;
  TCompteur LClics;
  n->SetTexteMessage("Supprimer ?");
  // Arguments two to four are the level, the key and the position. The list grows as A, then B A
  // since both ask for 0, then B A Radio for position -1, then B A Radio C, as 99 is past the end.
  n->AjouterUneCheckBox("Première", 1, "A", 0, true, nullptr);
  n->AjouterUneCheckBox("Seconde", 1, "B", 0, false, TNotifyEvent(&LClics, &TCompteur::Clic));
  n->AjouterUnRadioButton("Radio", 2, "", -1, false, nullptr);
  n->AjouterUnBouton("Choisir", "C", 99, nullptr);
  EXPECT_EQ(n->GetNbCheckBox(), 4);
  std::vector<std::string> LNoms;
  // Five reads for four controls: index 4 is one past the last and must give an empty name, not an
  // exception.
  for (uint32_t i = 0; i < 5; ++i)
    LNoms.push_back(n->GetNomIemeCheckBoxVisible(i));
  EXPECT_EQ(LNoms, (std::vector<std::string>{"B", "A", "Radio", "C", ""})) << "two additions at 0 come out reversed; the caption as key";

  EXPECT_TRUE(n->GetCheckBoxChecked("A"));
  EXPECT_FALSE(n->GetCheckBoxChecked("B"));
  n->SetCheckBoxChecked("Radio", true);
  EXPECT_TRUE(n->GetCheckBoxChecked("Radio"));
  EXPECT_TRUE(n->GetCheckBoxOnClick("B"));
  n->SetCheckBoxEnabled("C", false);
  EXPECT_FALSE(n->GetCheckBoxEnabled("C"));
  n->SetCheckBoxEnabled("A", false);
  EXPECT_EQ(n->GetNbCheckBox(), 4) << "a disabled control still counts";
  // Hidden, not removed. The visible order becomes B, Radio, C, so the count drops to 3 and index
  // 1 moves from A to Radio.
  b->FrameNCheck()->ControleNomme("A")->Hide();
  EXPECT_EQ(n->GetNbCheckBox(), 3);
  EXPECT_EQ(n->GetNomIemeCheckBoxVisible(1), "Radio") << "counted among the visible ones";
  // An unknown key throws in the state and enabled getters alike. "C" is known, and its enabled
  // state was read above, but it has no place in the check box handlers.
  EXPECT_THROW(n->GetCheckBoxChecked("absent"), EArgumentException);
  EXPECT_THROW(n->SetCheckBoxOnClick("C", nullptr), EArgumentException) << "a choice button is no check box";
  EXPECT_THROW((void)n->GetCheckBoxEnabled("absent"), EArgumentException);

  auto* LPanel = b->FrameNCheck()->PanelCheckBox();
  EXPECT_TRUE(LPanel->GetVisible());
  // The lookup by name returns a more general control type, so the cast also proves that
  // AjouterUneCheckBox made a real check box. The assertion stops the test before a null pointer
  // is used.
  auto* LCase = dynamic_cast<TVnCheckBox*>(b->FrameNCheck()->ControleNomme("B"));
  ASSERT_NE(LCase, nullptr);
  EXPECT_TRUE(LCase->GetWordWrap());
  auto* LRadio = b->FrameNCheck()->ControleNomme("Radio");
  // Radio was added at level 2 and B at level 1, so the left margin of the first is twice that of
  // the second.
  EXPECT_EQ(LRadio->Margins().GetLeft(), 2 * LCase->Margins().GetLeft() / 1) << "the level multiplies the margin";

  auto* LChoix = b->FrameNCheck()->ControleNomme("C");
  // Taken before the box is widened by 200 pixels, then compared after DisposerPanel has laid the
  // controls out again.
  const int LLargeur = LChoix->GetWidth();
  b->FixerTaille(b->FrameNCheck()->GetWidth() + 200, b->FrameNCheck()->GetHeight());
  b->FrameNCheck()->DisposerPanel();
  EXPECT_EQ(LChoix->GetWidth(), LLargeur) << "a choice button keeps its width";
  EXPECT_LT(LLargeur, LPanel->GetWidth());

  // The bottom check box appears through its text alone. The blanks around it are trimmed before
  // it is stored, as the getter shows.
  n->SetTexteCheckBoxBas("  Ne plus afficher ");
  EXPECT_EQ(n->GetTexteCheckBoxBas(), "Ne plus afficher");
  EXPECT_TRUE(b->FrameNCheck()->CheckBoxBas()->GetVisible());
  n->SetCheckBoxBasChecked(true);
  EXPECT_TRUE(n->GetCheckBoxBasChecked());
  n->SetCheckBoxBasEnabled(false);
  EXPECT_FALSE(n->GetCheckBoxBasEnabled());
  // Together with the next check this fixes the order from top to bottom: message, panel of added
  // controls, bottom check box.
  EXPECT_GT(b->FrameNCheck()->CheckBoxBas()->GetTop(), LPanel->GetTop()) << "the bottom check box under the panel";
  EXPECT_GT(LPanel->GetTop(), b->FrameNCheck()->HTMLViewer()->GetTop());
  b->Free();
}

TEST_F(BoitesNCheckBox, HauteurLimitee)
{
  // An empty set of buttons, so the one found afterwards can only come from the box itself.
  auto* b = Creer<TVnInformationNCheckBox>(FFiche, TVnBDBoutons{});
  EXPECT_EQ(b->GetBoutons(), TVnBDBoutons{VnBFermer}) << "the information box adds Fermer";
  std::string LLong;
  for (int i = 0; i < 120; ++i)
    LLong += "Ligne " + std::to_string(i) + "\n";
  // Set before the long message, so the bottom check box already takes its share when the text
  // arrives and the height has to be limited.
  b->SetTexteCheckBoxBas("En bas");
  b->SetTexteMessage(LLong);
  TFrameNCheckBox* f = b->FrameNCheck();
  EXPECT_LE(f->GetHeight(), HauteurMaxFrameNCheckBox);
  EXPECT_LE(b->TailleCorps().cy, HauteurMaxFrameNCheckBox);
  EXPECT_LE(f->CheckBoxBas()->GetTop() + f->CheckBoxBas()->GetHeight(), HauteurMaxFrameNCheckBox) << "the bottom check box stays inside";
  b->Free();
}

TEST_F(BoitesNCheckBox, DelaiSurHorlogeSimulee)
{
  THorlogeEssai LHorloge;
  // Both pointers refer to the same box, once as a dialogue and once through its delay interface;
  // {i, i} converts to each.
  struct TCas
  {
    TVnCustomBoiteDeDialogue* Boite;
    IDelai* Delai;
  };
  auto* i = Creer<TVnInformationNCheckBoxAvecDelai>(FFiche, TVnBDBoutons{});
  auto* c = Creer<TVnConfirmationNCheckBoxAvecDelai>(FFiche, TVnBDBoutons{VnBYes, VnBNo});
  auto* g = Creer<TVnSkinBoiteDeDialogueNCheckBoxAvecDelai>(FFiche, TVnBDBoutons{VnBOK}, "Général");
  for (TCas cas : std::vector<TCas>{{i, i}, {c, c}, {g, g}}) {
    SCOPED_TRACE(cas.Boite->ClassName());
    EXPECT_EQ(cas.Delai->GetDelai(), 0u);
    cas.Delai->SetDelai(10000);
    EXPECT_EQ(cas.Delai->GetDelai(), 10000u);
    bool LOuverteA9 = false;
    // Registered before Afficher, which does not return until the box closes. At 9000 the pending
    // messages are run, so a delay that expired too early would show; 1100 more makes 10100, past
    // the 10000 set.
    Ensuite([&] {
      LHorloge.Avancer(9000);
      Application->ProcessMessages();
      LOuverteA9 = cas.Boite->GetVisible();
      LHorloge.Avancer(1100);
    });
    // A message box must not join the waiting queue here, or it might not open during this call. A
    // box of another type gives a null cast and needs nothing.
    if (auto* m = dynamic_cast<TVnCustomMessage*>(cas.Boite))
      m->SetEmpilable(false);
    cas.Boite->Afficher(true);
    EXPECT_TRUE(LOuverteA9);
    EXPECT_FALSE(cas.Boite->GetVisible());
    EXPECT_EQ(TVnCustomBoiteDeDialogue::ResultatDuBouton(cas.Boite->BoutonEnfonce()), 0) << "closed by the delay: no button";
    // Zero is the value read before any delay was set, so this returns the box to having none.
    cas.Delai->SetDelai(0);
    EXPECT_EQ(cas.Delai->GetDelai(), 0u);
    cas.Boite->Free();
  }
}
