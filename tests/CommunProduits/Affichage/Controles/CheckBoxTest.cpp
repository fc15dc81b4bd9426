// The HTML-captioned check boxes and radio buttons: the accelerator rules of a plain caption,
// link clicks against toggling, radio groups, alignment, auto-size and the silent setters.
#include <gtest/gtest.h>

#include "tests/Commun/FicheEssai.h"
#include "CommunProduits/Affichage/Controles/VnCheckBox.h"
#include "Plateforme/Fenetres/Fenetres.h"
#include "Plateforme/Vcl/Forms.h"

namespace
{
// The centre in whole pixels, rounded down for positive coordinates: from 10 to 31 gives 20.
TPoint Milieu(const TRect& R) { return TPoint{(R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2}; }

// A handler that refuses the navigation but lets the click act on the box: the link is not opened,
// and the state toggles as after an ordinary click.
struct TNavigationRefusee
{
  void Avant(TObject*, THtmlContent*, bool& AExecuter, bool& ACocher)
  {
    AExecuter = false;
    ACocher = true;
  }
};

// Counts OnClick calls, to tell the setters that fire from the silent ones.
struct TCompteurClics
{
  int Clics = 0;
  void Clic(TObject*) { ++Clics; }
};

// Makes the mouse and hint handlers callable from a test, and records the address of a link
// instead of opening it, since OuvrirLien does not call the inherited method.
class TCaseEspion : public TVnCheckBox
{
  VN_CLASSE(TCaseEspion, TVnCheckBox)
public:
  using TVnCheckBox::CMHintShow;
  using TVnCheckBox::MouseDown;
  using TVnCheckBox::MouseMove;
  using TVnCheckBox::MouseUp;
  using TVnCheckBox::TVnCheckBox;
  std::vector<std::string> Ouvertes;

protected:
  void OuvrirLien(const std::string& AAdresse) override { Ouvertes.push_back(AAdresse); }
};

// The Ajouter and Cliquer declared here hide those of FicheEssai: inside these tests Ajouter takes
// a caption and Cliquer takes two points.
class CasesACocher : public FicheEssai
{
protected:
  void SetUp() override
  {
    FicheEssai::SetUp();
    FFiche->SetBounds(100, 100, 500, 300);
  }
  // Only the position is given: the size is left to the control, and the alignment test measures
  // it.
  template <class C>
  C* Ajouter(const std::string& ACaption, int ATop = 10)
  {
    C* c = Creer<C>(FFiche);
    c->SetLeft(10);
    c->SetTop(ATop);
    c->SetParent(FFiche);
    c->SetCaption(ACaption);
    return c;
  }
  // The middle of the first drawn rectangle of the link, in the control.
  static TPoint MilieuDuLien(TCaseEspion* ACase)
  {
    // The link's rectangles exist only once the control has been drawn, so it is painted on a
    // bitmap that is then thrown away.
    TBitmap LImage(ACase->GetWidth(), ACase->GetHeight());
    ACase->PeindreSur(LImage.Canvas());
    // The outer loop finds a node with an address, the inner one a node placed under that link
    // that has a rectangle: the drawn rectangles are looked for on the link's content.
    for (THtmlContent* n : ACase->Document().FlatChildNodes())
      if (!n->URL().empty())
        for (THtmlContent* e : ACase->Document().FlatChildNodes())
          if (ACase->Document().GetAHrefParent(e) == n && !e->Rects().empty())
            return Milieu(e->Rects().front());
    // This failure does not stop the test: the caller goes on with the point 0, 0.
    ADD_FAILURE() << "no drawn link";
    return {};
  }
  // Calls the handlers directly, so press and release can be at different points. Click comes last
  // even when MouseUp has opened a link: the control itself must then ignore it.
  static void Cliquer(TCaseEspion* ACase, TPoint AAppui, TPoint ARelache)
  {
    ACase->MouseMove({}, AAppui.X, AAppui.Y);
    ACase->MouseDown(mbLeft, TShiftState{ssLeft}, AAppui.X, AAppui.Y);
    ACase->MouseMove(TShiftState{ssLeft}, ARelache.X, ARelache.Y);
    ACase->MouseUp(mbLeft, {}, ARelache.X, ARelache.Y);
    ACase->Click();  // what the form does after a left release inside the control
  }
};
}  // namespace

TEST(LegendeCocheHtml, ReglesDesEsperluettes)
{
  // Opens the underline without closing it: each expected text places the closing tag after the
  // accelerator's character.
  const std::string u = "<span style=\"text-decoration: underline;\">";
  // A doubled & gives one literal &amp;, a single one underlines the character after it. Only the
  // first accelerator is underlined, so "&Un &Deux" loses its second &, and a trailing &
  // disappears. The underline takes a whole character: the full &lt; for "<", and both UTF-8 bytes
  // of "à".
  const struct
  {
    const char* Caption;
    std::string Html;
  } LCas[] = {
    {"Sauver && &quitter", "Sauver &amp; " + u + "q</span>uitter"},
    {"&Un &Deux", u + "U</span>n Deux"},
    {"Fin&", "Fin"},
    {"&&", "&amp;"},
    {"&<b>", u + "&lt;</span>b&gt;"},
    {"Été &à venir", "Été " + u + "à</span> venir"},
    {"Sans", "Sans"},
  };
  for (const auto& c : LCas)
    EXPECT_EQ(ConvertirCaptionEnHtml(c.Caption, false), "<pre style=\"font-family: Arial;\">" + c.Html + "</pre>") << c.Caption;
  EXPECT_EQ(ConvertirCaptionEnHtml("", false), "") << "no caption, no source";
  EXPECT_EQ(ConvertirCaptionEnHtml("<b>&Gras</b>", true), "<b>&Gras</b>") << "an HTML caption is taken as it is";
}

TEST_F(CasesACocher, UnClicSurLeLienGardeLEtatUnRelachementLointainBascule)
{
  auto* c = Creer<TCaseEspion>(FFiche);
  c->SetBounds(10, 10, 20, 17);
  c->SetParent(FFiche);
  c->SetHTMLCaption(true);
  c->SetCaption("Lire les <a href=\"https://www.varneth.fr/cgu\">conditions</a> d'utilisation");
  TCompteurClics LClics;
  c->OnClick = TNotifyEvent(&LClics, &TCompteurClics::Clic);
  const TPoint p = MilieuDuLien(c);

  // Pressed and released on the same point of the link: the address is recorded once, and neither
  // the state nor OnClick moves.
  Cliquer(c, p, p);
  EXPECT_FALSE(c->GetChecked()) << "the link took the click";
  EXPECT_EQ(c->Ouvertes, std::vector<std::string>{"https://www.varneth.fr/cgu"});
  EXPECT_EQ(LClics.Clics, 0);

  // Three pixels beyond the system's double-click width: with a width of 4, the release is 7
  // pixels from the press. It must stay inside the control, since Cliquer ends with the Click that
  // only such a release brings.
  const TPoint LLoin{p.X + GetSystemMetrics(SM_CXDOUBLECLK) + 3, p.Y};
  ASSERT_LT(LLoin.X, c->GetWidth());
  Cliquer(c, p, LLoin);
  EXPECT_TRUE(c->GetChecked()) << "released too far from the press: an ordinary click";
  EXPECT_EQ(c->Ouvertes.size(), 1u);
  EXPECT_EQ(LClics.Clics, 1);

  // A handler that asks for the check too.
  TNavigationRefusee LRefus;
  c->Legende().OnBeforeBrowse = TOnBeforeBrowse(&LRefus, &TNavigationRefusee::Avant);
  // The box enters this click checked, from the distant release above, so ending unchecked means
  // that it toggled.
  Cliquer(c, p, p);
  EXPECT_FALSE(c->GetChecked());
  EXPECT_EQ(c->Ouvertes.size(), 1u) << "not opened";
}

TEST_F(CasesACocher, GroupesDeBoutonsRadio)
{
  auto* r1 = Ajouter<TVnRadioButton>("Premier", 10);
  auto* r2 = Ajouter<TVnRadioButton>("Second", 30);
  auto* r3 = Ajouter<TVnRadioButton>("Autre groupe", 50);
  // The group is changed before the button is checked, so r3 never competes with r1 and r2.
  r3->SetGroupeIndex(1);
  r3->SetChecked(true);
  TCompteurClics LClics1, LClics2;
  r1->OnClick = TNotifyEvent(&LClics1, &TCompteurClics::Clic);
  r2->OnClick = TNotifyEvent(&LClics2, &TCompteurClics::Clic);

  r1->SetChecked(true);
  EXPECT_EQ(LClics1.Clics, 1);
  EXPECT_TRUE(r1->GetTabStop());
  // Checking r2 unchecks r1 and takes its tab stop away, but only r2 fires its event.
  r2->SetChecked(true);
  EXPECT_FALSE(r1->GetChecked());
  EXPECT_FALSE(r1->GetTabStop());
  EXPECT_TRUE(r3->GetChecked()) << "another group";
  EXPECT_EQ(LClics2.Clics, 1);
  EXPECT_EQ(LClics1.Clics, 1) << "being unchecked fires nothing";

  // The silent setter still keeps the group exclusive: r2 loses its check though no event fires.
  r1->SetCheckedInterne(true);
  EXPECT_TRUE(r1->GetChecked());
  EXPECT_FALSE(r2->GetChecked());
  EXPECT_EQ(LClics1.Clics, 1) << "silent";

  // Click on an unchecked radio button checks it and fires once, which brings its count from 1 to
  // 2.
  r2->Click();
  EXPECT_TRUE(r2->GetChecked());
  EXPECT_EQ(LClics2.Clics, 2);
  // The handler is compared afterwards because a silent setter that left it detached would also
  // keep the count at 1.
  SetCheckedSansClic(r1, true);
  EXPECT_EQ(LClics1.Clics, 1);
  EXPECT_TRUE(r1->OnClick == TNotifyEvent(&LClics1, &TCompteurClics::Clic)) << "the handler comes back";
  CocherSansEvenement(r2, true);
  EXPECT_TRUE(r2->GetChecked());
  EXPECT_EQ(LClics2.Clics, 2);
}

TEST_F(CasesACocher, AlignementATaillesAutomatiques)
{
  auto* c = Ajouter<TVnCheckBox>("Activer l'annonce");
  const int w = c->GetWidth();
  // 11 is the width of the mark and 5 the gap after it; anything beyond is the caption.
  EXPECT_GT(w, 11 + 5);
  EXPECT_EQ(c->GetHeight(), 17);
  EXPECT_EQ(c->RectCoche().Left, 0);
  // The caption's rectangle starts 2 pixels inside the gap, at 11 + 5 - 2 = 14.
  EXPECT_EQ(c->RectCaption().Left, 11 + 5 - 2);

  c->SetAlignment(taLeftJustify);
  // The layout is recomputed explicitly before the rectangles are read again.
  c->Redisposer();
  EXPECT_EQ(c->RectCoche().Left, c->GetWidth() - 11) << "the mark goes to the right";
  EXPECT_EQ(c->RectCaption().Left, 0);

  c->SetCaption("");
  EXPECT_EQ(c->GetWidth(), 11) << "an empty caption: one mark wide";

  auto* r = Ajouter<TVnRadioButton>("Haut", 40);
  r->SetAlign(alTop);
  // With alTop the width belongs to the form, so it is noted after the alignment and must survive
  // a longer caption.
  const int LLargeur = r->GetWidth();
  r->SetCaption("Un texte bien plus long que la largeur");
  EXPECT_EQ(r->GetWidth(), LLargeur) << "top-aligned: the height only";
  EXPECT_EQ(r->GetHeight(), 17);
  // The radio mark is 12 pixels wide, one more than the check mark.
  EXPECT_EQ(r->RectCoche().Width(), 12);
}

TEST_F(CasesACocher, SettersSilencieuxEtEtat)
{
  auto* c = Ajouter<TVnCheckBox>("Option");
  TCompteurClics LClics;
  c->OnClick = TNotifyEvent(&LClics, &TCompteurClics::Clic);
  // Two silent helpers, one checking and the other unchecking; the counter must still be 0 after
  // both.
  SetCocheSansClic(c, true);
  EXPECT_TRUE(EstCoche(c));
  EXPECT_EQ(LClics.Clics, 0);
  CocherSansEvenement(c, false);
  EXPECT_FALSE(EstCoche(c));
  EXPECT_EQ(LClics.Clics, 0);
  // The third state is allowed before it is set. SetState is not silent: it brings the counter
  // from 0 to 1.
  c->SetAllowGrayed(true);
  c->SetState(cbGrayed);
  EXPECT_FALSE(EstCoche(c)) << "grayed is not checked";
  EXPECT_EQ(LClics.Clics, 1) << "a plain state change clicks";
}

TEST_F(CasesACocher, TitreEnBulle)
{
  auto* c = Creer<TCaseEspion>(FFiche);
  c->SetBounds(10, 10, 20, 17);
  c->SetParent(FFiche);
  c->SetHTMLCaption(true);
  c->SetCaption("<span title=\"Envoi par UDP\">Annonce</span>");
  // Drawn once, as for the links, before the hint looks for the element under the cursor. The
  // bitmap takes the size read after the caption was set, not the 20 by 17 given first.
  TBitmap LImage(c->GetWidth(), c->GetHeight());
  c->PeindreSur(LImage.Canvas());
  THintInfo LInfo;
  LInfo.HintStr = "avant";
  LInfo.CursorPos = Milieu(c->RectCaption());
  // The message carries the address of LInfo, so the handler writes its answer straight into this
  // local. The text "avant" is there to be replaced by the title of the span under the cursor.
  TMessage m{CM_HINTSHOW, 0, reinterpret_cast<LPARAM>(&LInfo), 0};
  c->CMHintShow(m);
  EXPECT_EQ(LInfo.HintStr, "Envoi par UDP");
  EXPECT_EQ(LInfo.ReshowTimeout, 300);
}
