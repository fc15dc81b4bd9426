// The look of a check list whose lines move by dragging: a range checked with Shift from its
// anchor, the title's check box mixed, and a line dragged over another with its drop line.
#include "tests/Commun/ComparaisonCaptures.h"

#include "CommunProduits/Affichage/DonneesListe/DragControlVarne.h"
#include "Plateforme/Fenetres/Fenetres.h"
#include "CommunProduits/Affichage/Liste/VnSkinListe.h"
#include "tests/Commun/CacheImagesEssai.h"
#include "tests/CommunProduits/Affichage/Selections/ContenuSelecEssai.h"

namespace
{
const std::vector<std::string> cEleves = {"Adam Berthier", "Chloé Dumas",   "Élise Fournier", "Gabriel Henry",
                                          "Inès Jacob",    "Jules Lemoine", "Manon Perret"};

// Column 1 gives each pupil a class.
class TContenuElevesEssai : public TContenuSelecEssai
{
  VN_CLASSE(TContenuElevesEssai, TContenuSelecEssai)
public:
  std::string GetTexteCellule(TListeSelec* AListe, int32_t AColonne, int32_t ALigne) override
  {
    if (AColonne == 1 && ALigne >= 0)
      return ALigne % 2 == 0 ? "4e A" : "3e B";
    return TContenuSelecEssai::GetTexteCellule(AListe, AColonne, ALigne);
  }
  std::string GetTitreColonne(TListeSelec*, int32_t AColonne, TypeLigneTitre) override { return AColonne == 0 ? "Élève" : "Classe"; }
};

HWND FicheGlisserDansUneListeACocher()
{
  auto* f = Creer<TForm>(Application);
  f->SetBounds(40, 40, 320, 240);
  f->SetCaption("Élèves");
  // The child process ends without freeing them.
  static TCacheImagesEssai LCache;
  static TContenuElevesEssai LContenu;
  static TConteneurSelecEssai LConteneur;
  LContenu.Nombre = static_cast<int32_t>(cEleves.size());
  LContenu.Textes = cEleves;
  auto* L = TListeSelec::CreateIntegree(f, &LConteneur);
  L->SetParent(f);
  L->SetAlign(alClient);
  L->SetNombreLignesFixes(1);
  L->DefinirColonnes({0, 1}, {2, 1});
  (void)L->SetContenu(&LContenu, {cSelecAvecCheck, cSelecAvecBoutonsFleches, cSelecDropAvecInfoFantome, cSelecSansBoutonRecherche});
  // Line 1 clicked, then line 3 with Shift: lines 1 to 3 checked, the others not.
  for (const auto& [LLigne, LTouches] : {std::pair{1, TShiftState{}}, std::pair{3, TShiftState{ssShift}}}) {
    L->PlacerAncre(LLigne, false, LTouches);
    L->ClicListeACocher(LLigne, -1, false, LTouches);
  }
  f->Show();
  vn_tests_captures::PomperJusquAuCalme();
  // Line 4 clicked, then dragged over line 6.
  TVarneListe* LGrille = L->Grille();
  const TRect LRect4 = LGrille->CellRect(1, L->GetRangVue(4));
  const TPoint LPoint4 = LGrille->ClientToScreen({LRect4.Left + 30, (LRect4.Top + LRect4.Bottom) / 2});
  for (UINT LMessage : {WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_LBUTTONUP}) {
    InjecterSouris(LMessage, LPoint4, LMessage == WM_LBUTTONDOWN ? WPARAM{MK_LBUTTON} : 0);
    vn_tests_captures::PomperJusquAuCalme();
  }
  vn_tests_captures::PomperJusquAuCalme();
  auto* LDrag = new TDragControlVarne(LGrille, dlaChangerPosition);
  LDrag->Title = L->ListeChoixDragTitle(nullptr, 1, L->GetRangVue(4));
  LDrag->SetDragTarget(LGrille);
  const TRect LRect6 = LGrille->CellRect(1, L->GetRangVue(6));
  bool LAccepte = false;
  LGrille->DragOver(LDrag, LRect6.Left + 10, LRect6.Top + 5, dsDragEnter, LAccepte);
  return f->Handle();
}
}  // namespace

TEST(ListeSelecEditionCapturesDeathTest, UnePlageCocheeAvecShiftEtUneLigneGlisseeSurUneAutre)
{
  VN_COMPARER_CAPTURE(
    "Selections/ListeSelecGlisser", []() -> HWND { return FicheGlisserDansUneListeACocher(); }, (TToleranceCapture{24, 0.01}));
}
