// The look of the title panel in a real window: one title per level with its standard
// buttons, a zone control between separators, an HTML caption and a left glyph.
#include "CommunProduits/Affichage/Controles/VnPanelTitre.h"
#include "Plateforme/Vcl/StdCtrls.h"
#include "tests/Commun/ComparaisonCaptures.h"

namespace
{
// Stacks one panel per level on a single form, then adds the extras of some levels, so one picture
// covers them all.
HWND FicheDesTitres()
{
  auto* f = Creer<TForm>(Application);
  f->SetBounds(40, 40, 560, 200);
  f->SetCaption("Titres");
  const std::pair<TypeTitre, const char*> LNiveaux[] = {
    {TT_Principal, "Titre principal"}, {TT_Secondaire, "Titre secondaire"},    {TT_SecondaireSkin, "Titre du skin"},
    {TT_PiedDePage, "Pied de page"},   {TT_CommandesApplication, "Commandes"},
  };
  // Holds the top of the next panel. Panels aligned to the top are ordered by their Top, so each
  // starts below those already placed; the height is read back because it may differ from the 30
  // asked for.
  int y = 0;
  for (const auto& [LNiveau, LTexte] : LNiveaux) {
    auto* t = Creer<TVnPanelTitre>(f);
    t->SetNiveauTitre(LNiveau);
    t->SetBounds(0, y, 560, 30);
    t->SetAlign(alTop);
    t->SetParent(f);
    t->SetCaption(LTexte);
    y += t->GetHeight();
    // The main title gets every button, another level those whose number has the parity of the
    // level's value: an odd level gets 1, 3 and so on.
    for (int i = 1; i <= NombreBoutonsTitre; ++i)
      t->SetBouton(static_cast<TypeBoutonTitre>(i), LNiveau == TT_Principal || i % 2 == static_cast<int>(LNiveau) % 2);
    if (LNiveau == TT_Secondaire) {
      t->AjouterSeparateur(0);
      auto* e = Creer<TEdit>(f);
      e->SetBounds(0, 0, 120, 20);
      e->SetText("Rechercher");
      // The edit and the label get no SetParent here: they are handed to the panel, between
      // separators.
      t->AjouterControle(e, 0, 5);
      t->AjouterSeparateur(0);
      auto* l = Creer<TLabel>(f);
      l->SetCaption("3 connectés");
      t->AjouterControle(l, 0, 5);
      t->AjouterSeparateur(0);
    }
    if (LNiveau == TT_PiedDePage) {
      // The loop has already set the plain caption, so it is emptied before the HTML one is given.
      t->SetCaption("");
      t->SetHTMLCaption("Pied de page <b>en HTML</b>");
    }
    if (LNiveau == TT_CommandesApplication)
      t->AffecterGlypheGauche(TypeInfoChar::CreateFull(0xF013, fsNone, taAlignTop, fcNone, efsNormal));
  }
  f->Show();
  return f->Handle();
}
}  // namespace

TEST(CapturesPanelTitreDeathTest, NiveauxEtBoutons)
{
  VN_COMPARER_CAPTURE(
    "Controles/PanneauxTitre", []() -> HWND { return FicheDesTitres(); }, (TToleranceCapture{24, 0.002}));
}
