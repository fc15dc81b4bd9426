// The look of the layout controls in a real window: a splitter under the mouse beside one that
// is not, separator lines across and down, and a grid panel framing its controls' cells.
#include "CommunProduits/Affichage/Dessin/CouleursSkin.h"
#include "CommunProduits/Affichage/Fiches/UtilitaireCP_Affichage.h"
#include "CommunProduits/Affichage/Fiches/VnGridPanel.h"
#include "CommunProduits/Affichage/Fiches/VnLabel.h"
#include "CommunProduits/Affichage/Fiches/VnSkinPanel.h"
#include "CommunProduits/Affichage/Fiches/VnSplitter.h"
#include "tests/Commun/ComparaisonCaptures.h"

namespace
{
// The form owns the label and frees it, while AParent only decides where it appears. Labels enter
// the grid in the order of these calls.
TVnLabel* Libelle(TForm* AFiche, TWinControl* AParent, const char* ATexte)
{
  auto* l = Creer<TVnLabel>(AFiche);
  l->SetCaption(ATexte);
  l->SetParent(AParent);
  return l;
}

HWND FicheDesDisposeurs()
{
  auto* f = Creer<TForm>(Application);
  f->SetBounds(40, 40, 420, 260);
  f->SetCaption("Disposeurs");
  f->SetColor(CouleurFondPanneau());

  auto* LListe = Creer<TVnSkinPanel>(f);
  LListe->SetBounds(0, 0, 120, 260);
  // The list panel stops following its parent's colour so that its white stands out against the
  // form's background.
  LListe->SetParentColor(false);
  LListe->SetColor(clWhite);
  LListe->SetAlign(alLeft);
  LListe->SetParent(f);
  LListe->SetCaption("Serveurs");
  LListe->SetShowCaption(true);
  auto* LSurvole = Creer<TVnSplitter>(f);
  LSurvole->SetParent(f);
  LSurvole->SetAlign(alLeft);
  // Controls aligned to the same side are ordered by position. A left of 200 lies beyond the 120
  // wide list, so the splitter docks to the right of the list and not before it.
  LSurvole->SetLeft(200);

  auto* LDroite = Creer<TVnSkinPanel>(f);
  LDroite->SetAlign(alClient);
  LDroite->SetParent(f);
  auto* LHaut = Creer<TVnSkinPanel>(f);
  LHaut->SetBounds(0, 0, 100, 60);
  LHaut->SetAlign(alTop);
  LHaut->SetParent(LDroite);
  LHaut->SetCaption("Réglages");
  LHaut->SetShowCaption(true);
  auto* LRepos = Creer<TVnSplitter>(f);
  LRepos->SetParent(LDroite);
  LRepos->SetAlign(alTop);
  // The same ordering applies downwards: 100 is below the 60 high top panel, so this splitter
  // docks under it.
  LRepos->SetTop(100);

  auto* LGrille = Creer<TVnGridPanel>(f);
  LGrille->SetBounds(12, 80, 200, 90);
  LGrille->SetParent(LDroite);
  // Columns and rows start at an absolute size of 0, so the grid shows nothing useful until
  // AjusterGridPanel has run.
  LGrille->SetColonnes({{ssAbsolute, 0}, {ssAbsolute, 0}});
  LGrille->SetLignes({{ssAbsolute, 0}, {ssAbsolute, 0}, {ssAbsolute, 0}});
  LGrille->SetDrawBorders(true);
  auto* LTitre = Libelle(f, LGrille, "Publication");
  Libelle(f, LGrille, "Port");
  Libelle(f, LGrille, "8080");
  Libelle(f, LGrille, "Adresse");
  Libelle(f, LGrille, "10.0.0.12");
  // Only the title is placed explicitly, once all five labels are in the grid; the other four are
  // left to the grid's own placement.
  LGrille->PlacerControle(LTitre, 0, 0, 2);
  // Margins go on every child, the title included, before the fit below, so that it can take them
  // into account.
  for (int i = 0; i < LGrille->ControlCount(); ++i) {
    TControl* c = LGrille->Controls(i);
    c->SetAlignWithMargins(true);
    c->Margins().Definir(4, 3, 4, 3);
  }
  AjusterGridPanel(LGrille);

  auto* LTrait = Creer<TVnLineSep>(f);
  LTrait->SetBounds(12, 190, 260, 10);
  LTrait->SetParent(LDroite);
  auto* LColonne = Creer<TVnLineSep>(f);
  // The line is made vertical before it gets bounds 10 wide and 90 high. It matches the grid's top
  // and height and stands 24 pixels past its right edge at 212.
  LColonne->SetVertical(true);
  LColonne->SetBounds(236, 80, 10, 90);
  LColonne->SetParent(LDroite);

  f->Show();
  // The move comes after Show because the screen position of the splitter is settled only once the
  // form is laid out. Only LSurvole receives it, so LRepos stays in its resting look.
  InjecterSouris(WM_MOUSEMOVE, LSurvole->ClientToScreen(TPoint{3, 120}));
  return f->Handle();
}
}  // namespace

TEST(CapturesDisposeursDeathTest, SplittersLignesEtGrilleBordee)
{
  VN_COMPARER_CAPTURE(
    "Fiches/Disposeurs", []() -> HWND { return FicheDesDisposeurs(); }, (TToleranceCapture{24, 0.002}));
}
