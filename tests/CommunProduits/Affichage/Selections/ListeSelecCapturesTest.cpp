// The look of the selection list in a real window: integrated in a screen with its group-by
// combo above the list, and in a pop-up with more lines than it shows. The cells are drawn by a
// plain column over the content's texts.
#include "tests/Commun/ComparaisonCaptures.h"

#include "CommunProduits/Affichage/Liste/VnSkinListe.h"
#include "tests/CommunProduits/Affichage/Selections/ListeSelecEssai.h"

namespace
{
class TColonneTexteEssai : public TInfoColonne
{
  VN_CLASSE(TColonneTexteEssai, TInfoColonne)
public:
  TColonneTexteEssai(TListeSelec* AListe, const std::string& ATitre, int32_t ALargeur) : TInfoColonne("Texte", ALargeur, ""), FListe(AListe)
  {
    Autorisee = true;
    TitreLong = ATitre;
    TitreCourt = ATitre;
  }
  void DessinerCellule(int32_t ACol, int32_t ARow, TRect& ARect, TListKltDrawState AState) override
  {
    const int32_t LLigne = ARow - FListe->ListeChoix()->FixedRows();
    if (LLigne >= 0 && FListe->GetContenu())
      (void)FListe->Grille()->DrawStdCell(ARect, FListe->GetContenu()->GetTexteCellule(FListe, 0, LLigne), AState);
  }

private:
  // Read at each drawing and not owned; the list has to outlive the column's last drawing.
  TListeSelec* FListe;
};

const std::vector<std::string> cEleves = {"Adam Berthier", "Chloé Dumas",   "Élise Fournier", "Gabriel Henry",
                                          "Inès Jacob",    "Jules Lemoine", "Manon Perret",   "Noé Roussel"};

// Leaves the list with a single column. The fixed column count is set to 0 once that column is in
// place, so the column scrolls and is drawn as ordinary data.
void PreparerColonne(TListeSelec* L, const std::string& ATitre, int32_t ALargeur)
{
  L->ListeChoix()->SupprimerColonnes();
  (void)L->ListeChoix()->AjouterColonne(Creer<TColonneTexteEssai>(L, ATitre, ALargeur));
  L->ListeChoix()->SetFixedCols(0);
}

HWND FicheListeIntegree()
{
  auto* f = Creer<TForm>(Application);
  f->SetBounds(40, 40, 300, 300);
  f->SetCaption("Élèves");
  // The child process ends without freeing them.
  static TContenuLignesEssai LContenu;
  LContenu.Textes = cEleves;
  // Derived from the names, so the number of lines can't exceed the texts available when cEleves
  // changes.
  LContenu.Nombre = static_cast<int32_t>(cEleves.size());
  LContenu.Cochees = {2};
  auto* L = TListeSelec::CreateIntegree(f, nullptr);
  L->SetParent(f);
  L->SetNombreLignesFixes(1);
  PreparerColonne(L, "Élève", 200);
  // The grouping choices are given before the content and before the form is shown, so the first
  // picture already has them in the combo.
  L->SetRegroupements({"Classe", "Niveau", "Option"}, 0, nullptr);
  (void)L->SetContenu(&LContenu, {cSelecSansBoutonRecherche});
  f->Show();
  return f->Handle();
}

HWND FicheListePopup()
{
  auto* f = Creer<TForm>(Application);
  f->SetBounds(40, 40, 260, 560);
  f->SetCaption("Choix");
  // Static because the list is given its address and still draws from it after this function has
  // returned.
  static TContenuLignesEssai LContenu;
  // More than the 25 lines a pop-up shows at most, so the capture covers a list that can't display
  // everything at once.
  LContenu.Nombre = 40;
  LContenu.Cochees = {0, 3};
  auto* L = TListeSelec::CreatePopup(f, nullptr);
  L->SetParent(f);
  PreparerColonne(L, "", 180);
  (void)L->SetContenu(&LContenu, {cSelecAvecMultiSelection});
  f->Show();
  return f->Handle();
}
}  // namespace

TEST(ListeSelecCapturesDeathTest, UneListeIntegreeAvecSonComboDeRegroupement)
{
  // The form is built inside the lambda, when the comparison asks for its window, and not in the
  // body of the test.
  VN_COMPARER_CAPTURE(
    "Selections/ListeSelecIntegree", []() -> HWND { return FicheListeIntegree(); }, (TToleranceCapture{24, 0.01}));
}

TEST(ListeSelecCapturesDeathTest, UneListeEnPopupMontreAuPlus25Lignes)
{
  VN_COMPARER_CAPTURE(
    "Selections/ListeSelecPopup", []() -> HWND { return FicheListePopup(); }, (TToleranceCapture{24, 0.01}));
}
