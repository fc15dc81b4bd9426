// The look of the numeric edit (focused and not, with a unit text enabled and not, a duration and a
// time of day), of the spin edit (enabled and not), of a page control with three tabs and of a tool
// bar with a hot, a disabled and a pressed button, and of a scroll box with both its bars.
#include "tests/Commun/ComparaisonCaptures.h"

#include "CommunProduits/Affichage/Saisies/Champs/VnConteneurs.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnNumericEdit.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnSpinEdit.h"
#include "Plateforme/Vcl/StdCtrls.h"

namespace
{
template <class C>
C* Placer(TForm* AFiche, TWinControl* AParent, TRect ALimites)
{
  auto* c = Creer<C>(AFiche);
  c->SetBoundsRect(ALimites);
  c->SetParent(AParent);
  return c;
}

TForm* NouvelleFiche(const char* ATitre, int ALargeur, int AHauteur)
{
  auto* f = Creer<TForm>(Application);
  f->SetBounds(40, 40, ALargeur, AHauteur);
  f->SetCaption(ATitre);
  return f;
}

HWND FicheDesNumeriques()
{
  TForm* f = NouvelleFiche("Numériques", 220, 180);
  auto* LPort = Placer<TVnNumericEdit>(f, f, Bounds(10, 10, 120, 22));
  LPort->SetMinValue(1);
  LPort->SetMaxValue(65535);
  LPort->SetValue(49300);
  auto* LTaux = Placer<TVnNumericEdit>(f, f, Bounds(10, 40, 120, 22));
  LTaux->SetValueType(vtFloat);
  LTaux->SetValue(12.5);
  LTaux->SetUnitText("%");
  auto* LDuree = Placer<TVnNumericEdit>(f, f, Bounds(10, 70, 120, 22));
  LDuree->SetValueType(vtHours);
  LDuree->SetValue(1.30);
  auto* LHeure = Placer<TVnNumericEdit>(f, f, Bounds(10, 100, 120, 22));
  LHeure->SetValueType(vtTime);
  LHeure->SetValue(9.05);
  // Disabled: the unit's background follows the edit's.
  auto* LDelai = Placer<TVnNumericEdit>(f, f, Bounds(10, 130, 120, 22));
  LDelai->SetValue(500);
  LDelai->SetUnitText("ms");
  LDelai->SetEnabled(false);
  f->Show();
  Screen->DefinirFicheActive(f);
  (void)LDuree->PrendreFocus();
  LDuree->SetSelStart(2);
  LDuree->SetSelLength(1);
  return f->Handle();
}

HWND FicheDesSpins()
{
  TForm* f = NouvelleFiche("Spin", 180, 80);
  auto* LZoom = Placer<TVnSpinEdit>(f, f, Bounds(10, 10, 90, 22));
  LZoom->SetMinValue(1);
  LZoom->SetMaxValue(10);
  LZoom->SetValue(5);
  auto* LInactif = Placer<TVnSpinEdit>(f, f, Bounds(10, 40, 90, 22));
  LInactif->SetValue(3);
  LInactif->SetEnabled(false);
  f->Show();
  Screen->DefinirFicheActive(f);
  return f->Handle();
}

HWND FicheDesPages()
{
  TForm* f = NouvelleFiche("Pages", 300, 160);
  auto* p = Placer<TVnPageControl>(f, f, Bounds(10, 10, 270, 130));
  for (const char* LNom : {"Général", "Sécurité", "Publication"}) {
    auto* LPage = Creer<TTabSheet>(f);
    LPage->SetCaption(LNom);
    LPage->SetPageControl(p);
    LPage->SetParent(p);
    auto* l = Creer<TLabel>(f);
    l->SetCaption(std::string("Page ") + LNom);
    l->SetBounds(10, 10, 200, 16);
    l->SetParent(LPage);
  }
  p->SetActivePageIndex(1);
  f->Show();
  return f->Handle();
}

HWND FicheDeLaBarre()
{
  TForm* f = NouvelleFiche("Barre", 300, 80);
  auto* b = Placer<TVnToolBar>(f, f, Bounds(0, 0, 300, 29));
  b->SetShowCaptions(true);
  b->SetButtonWidth(70);
  TToolButton* LBoutons[4] = {};
  int i = 0;
  for (const char* LNom : {"Ouvrir", "Enregistrer", "Fermer", "Imprimer"}) {
    auto* LBouton = Creer<TToolButton>(f);
    LBouton->SetCaption(LNom);
    LBouton->SetParent(b);
    LBoutons[i++] = LBouton;
  }
  LBoutons[2]->SetEnabled(false);
  f->Show();
  LBoutons[1]->Perform(CM_MOUSEENTER);
  LBoutons[3]->MouseDown(mbLeft, {}, 3, 3);
  return f->Handle();
}
}  // namespace

TEST(CapturesNumeriquesDeathTest, NumeriquesFocaliseEtNon)
{
  VN_COMPARER_CAPTURE(
    "Saisies/Numeriques", []() -> HWND { return FicheDesNumeriques(); }, (TToleranceCapture{24, 0.002}));
}

TEST(CapturesNumeriquesDeathTest, SpinEditActifEtInactif)
{
  VN_COMPARER_CAPTURE(
    "Saisies/SpinEdit", []() -> HWND { return FicheDesSpins(); }, (TToleranceCapture{24, 0.002}));
}

TEST(CapturesNumeriquesDeathTest, PageControlATroisOnglets)
{
  VN_COMPARER_CAPTURE(
    "Saisies/PageControl", []() -> HWND { return FicheDesPages(); }, (TToleranceCapture{24, 0.002}));
}

TEST(CapturesNumeriquesDeathTest, BarreDOutilsAvecBoutonsSurvoleInactifEtEnfonce)
{
  VN_COMPARER_CAPTURE(
    "Saisies/BarreOutils", []() -> HWND { return FicheDeLaBarre(); }, (TToleranceCapture{24, 0.002}));
}

namespace
{
// A scroll box whose content is larger both ways, scrolled a little: both bars at its edges, their
// thumbs as long as the part shown and where it is, the content cut at the bars.
HWND FicheBoiteDefilement()
{
  TForm* f = NouvelleFiche("Défilement", 300, 220);
  auto* LBoite = Placer<TVnScrollBox>(f, f, Bounds(10, 10, 260, 180));
  auto* LContenu = Placer<TPanel>(f, LBoite, Bounds(0, 0, 520, 360));
  LContenu->SetColor(clWhite);
  for (int i = 0; i < 8; ++i) {
    auto* LTexte = Placer<TLabel>(f, LContenu, Bounds(10 + 60 * i, 10 + 40 * i, 120, 16));
    LTexte->SetCaption("Ligne " + std::to_string(i + 1));
  }
  LBoite->SetHorzPosition(60);
  LBoite->SetVertPosition(40);
  f->Show();
  return f->Handle();
}
}  // namespace

TEST(CapturesNumeriquesDeathTest, BoiteDeDefilementAvecSesDeuxBarres)
{
  VN_COMPARER_CAPTURE(
    "Saisies/BoiteDefilement", []() -> HWND { return FicheBoiteDefilement(); }, (TToleranceCapture{24, 0.002}));
}
