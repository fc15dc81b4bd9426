// The look of the check boxes and radio buttons in a real window: every state, plain and HTML
// captions, both alignments; and the group box captioned by a check box, ticked with its
// children live and unticked with them greyed.
#include "CommunProduits/Affichage/Controles/VnCheckBoxGroupBox.h"
#include "Plateforme/Vcl/StdCtrls.h"
#include "tests/Commun/ComparaisonCaptures.h"

namespace
{
template <class C>
C* Placer(TForm* AFiche, TWinControl* AParent, int X, int Y, const std::string& ACaption, bool AHtml = false)
{
  auto* c = Creer<C>(AFiche);
  c->SetLeft(X);
  c->SetTop(Y);
  c->SetParent(AParent);
  c->SetHTMLCaption(AHtml);
  c->SetCaption(ACaption);
  return c;
}

HWND FicheDesCases()
{
  auto* f = Creer<TForm>(Application);
  f->SetBounds(40, 40, 520, 300);
  f->SetCaption("Cases");
  f->SetColor(clWhite);

  Placer<TVnCheckBox>(f, f, 8, 8, "Non cochée");
  SetCocheSansClic(Placer<TVnCheckBox>(f, f, 8, 30, "&Cochée && soulignée"), true);
  auto* LGrise = Placer<TVnCheckBox>(f, f, 8, 52, "Indéterminée");
  LGrise->SetAllowGrayed(true);
  LGrise->SetState(cbGrayed);
  auto* LInactive = Placer<TVnCheckBox>(f, f, 8, 74, "Inactive cochée");
  SetCocheSansClic(LInactive, true);
  LInactive->SetEnabled(false);
  Placer<TVnCheckBox>(f, f, 8, 96, "Avec un <a href=\"https://www.varneth.fr\">lien</a> et du <b>gras</b>", true);
  auto* LGauche = Placer<TVnCheckBox>(f, f, 8, 118, "Case à droite");
  LGauche->SetAlignment(taLeftJustify);
  SetCocheSansClic(LGauche, true);

  Placer<TVnRadioButton>(f, f, 260, 8, "Premier choix")->SetChecked(true);
  Placer<TVnRadioButton>(f, f, 260, 30, "Second &choix");
  auto* LRadioInactif = Placer<TVnRadioButton>(f, f, 260, 52, "Inactif");
  LRadioInactif->SetEnabled(false);
  Placer<TVnRadioButton>(f, f, 260, 74, "<span style=\"color: #C00000\">Rouge</span> en HTML", true);
  auto* LRadioGauche = Placer<TVnRadioButton>(f, f, 260, 96, "Rond à droite");
  LRadioGauche->SetAlignment(taLeftJustify);
  LRadioGauche->SetGroupeIndex(1);
  LRadioGauche->SetChecked(true);

  for (int i = 0; i < 2; ++i) {
    auto* g = Creer<TVnCheckBoxGroupBox>(f);
    g->SetBounds(8 + i * 252, 150, 244, 80);
    g->SetParent(f);
    g->SetCaption(i == 0 ? "Annonce activée" : "Annonce désactivée");
    auto* e = Creer<TEdit>(f);
    e->SetBounds(12, 28, 200, 22);
    e->SetParent(g);
    e->SetText("239.255.0.1");
    g->SetCBCheckedSansEvenement(i == 0);
    // What the screens do from the box's state.
    e->SetEnabled(g->GetCBChecked());
  }

  f->Show();
  return f->Handle();
}
}  // namespace

TEST(CapturesCasesDeathTest, CasesEtBoutonsRadio)
{
  VN_COMPARER_CAPTURE(
    "Controles/CasesEtBoutonsRadio", []() -> HWND { return FicheDesCases(); }, (TToleranceCapture{24, 0.002}));
}
