// A list whose cells hold the controls a screen declares through the grid: buttons, check boxes,
// a combo box, toggles and a radio group, as the paint places them.
#include <map>

#include "CommunProduits/Affichage/Dessin/CouleursSkin.h"
#include "CommunProduits/Affichage/Dessin/VnGlyvoFontCodes.h"
#include "CommunProduits/Affichage/Liste/VnSkinListeControlesCellules.h"
#include "tests/Commun/ComparaisonCaptures.h"
#include "tests/CommunProduits/Affichage/Liste/ListeDonneesEssai.h"

namespace
{
class TGrilleDeclarations : public TGrilleDonneesEssai
{
  VN_CLASSE(TGrilleDeclarations, TGrilleDonneesEssai)
public:
  using TGrilleDonneesEssai::TGrilleDonneesEssai;
  std::map<std::pair<int32_t, uint32_t>, TDrawControl*> Controles;  // by (column, article)
  // Article number to data row from 0, read by the first column for its text.
  std::map<uint32_t, int32_t> Rangs;
};

// Shows the declared control stored for its number and the article, and falls back to the row's
// name where none is stored, which here is the whole first column.
class TColonneDeclarations : public TColonneDonneesEssai
{
  VN_CLASSE(TColonneDeclarations, TColonneDonneesEssai)
public:
  TColonneDeclarations(TGrilleDeclarations* AGrille, const std::string& ANom, int32_t ANumero, int32_t ALargeur)
      : TColonneDonneesEssai(ANom, ALargeur), FGrille(AGrille), FNumero(ANumero)
  {}
  bool GetInfosCell(uint32_t ANumero, TListKltDrawState& AState, TypeInfosCell& I) override
  {
    auto it = FGrille->Controles.find({FNumero, ANumero});
    if (it == FGrille->Controles.end()) {
      // Rows count from 0 in the map, so the first article reads "Ligne 1".
      I.CreateStd("Ligne " + std::to_string(FGrille->Rangs[ANumero] + 1), taLeftJustify, "");
      return true;
    }
    // Reset before the control is set, so that nothing of an earlier cell remains in the
    // structure.
    I.Reinitialiser();
    I.FDrawCell = dwDrawCtrl;
    I.FSingleElementInfo.FKind = pkDrawCtrl;
    I.FSingleElementInfo.FDrawCtrl = it->second;
    return true;
  }

private:
  TGrilleDeclarations* FGrille;  // weak
  int32_t FNumero;
};

HWND FicheControlesDeclares()
{
  // Outlives the function, as the grid still calls the panel when the window paints.
  static TPanneauGrilleEssai LPanneau;
  auto* f = Creer<TForm>(Application);
  f->SetBounds(40, 40, 720, 190);
  f->SetCaption("Contrôles déclarés");
  auto* G = Creer<TGrilleDeclarations>(f);
  G->DefinirPanneauGrille(&LPanneau);
  G->SetDefaultRowHeight(30);
  G->SetHauteurTitre(24);
  G->SetBounds(0, 0, 720, 190);
  InitialiserPoliceParDefaut(&G->GetCanvas().Font());
  // The position in this table, counted from 1, is the column number used as a literal in the
  // Controles keys below; moving an entry means changing its key as well.
  const std::pair<const char*, int32_t> LColonnes[] = {{"Ligne", 70}, {"Bouton", 110}, {"Case", 100}, {"Liste", 130},
                                                       {"Choix", 90}, {"Actif", 130},  {"Outils", 80}};
  int32_t LNumero = 0;
  for (const auto& [LNom, LLargeur] : LColonnes) {
    auto* c = Creer<TColonneDeclarations>(G, LNom, ++LNumero, LLargeur);
    c->TitreLong = LNom;
    (void)G->AjouterColonne(c);
  }
  G->SetFixedCols(1);
  // Four articles and the title row.
  G->SetRowCount(5);
  auto* LInterfaceur = Creer<TInterfaceurDonneesEssai>();
  static IPtr<IInterfaceurListe> LGarde;
  LGarde = IPtr<IInterfaceurListe>(LInterfaceur);
  const std::vector<uint32_t> LArticles = LInterfaceur->Remplir(4);
  const char* LJours[] = {"Lundi", "Mardi", "Mercredi", "Jeudi"};
  // Each row declares its controls again under the same names and stores the results under its own
  // article, since their states differ from row to row.
  for (int32_t r = 0; r < 4; ++r) {
    const uint32_t n = LArticles[static_cast<size_t>(r)];
    G->Rangs[n] = r;
    TDrawButton* LBouton = G->DeclarerBoutonCode("Modifier", C_icon_pencil, "Modifier la ligne", TNotifyEvent{}, 16, 0, dckInnerCells);
    LBouton->SetCaption("Modifier");
    // Only the last row has its button disabled.
    LBouton->SetEnabled(r != 3);
    G->Controles[{2, n}] = LBouton;
    TDrawCheckbox* LCase = G->DeclarerCaseACocher("Present", "Présent", "", TNotifyEvent{}, dckInnerCells);
    LCase->SetChecked(r % 2 == 0);
    G->Controles[{3, n}] = LCase;
    TDrawCombobox* LCombo = G->DeclarerComboBox("Jour", "", TEvenementChoixElement{}, dckInnerCells);
    // The two pointers are read as an iterator range, LJours + 4 being one past the end, so the
    // box receives the four day names.
    LCombo->SetElements({LJours, LJours + 4});
    LCombo->SetNombreCaracteres(9);
    // Each row chooses the element of its own rank, so the third row shows "Mercredi".
    LCombo->SetRangChoisi(r);
    G->Controles[{4, n}] = LCombo;
    // One group: checking the third row's radio leaves only it checked.
    TDrawRadioButton* LRadio = G->DeclarerBoutonRadio("Choix", "Retenu", "", 1, TNotifyEvent{}, dckInnerCells);
    // Row 0 is checked first, then row 2 takes the check from it; the final image therefore has
    // one mark, in the third row.
    LRadio->SetChecked(r == 0 || r == 2);
    G->Controles[{5, n}] = LRadio;
    TDrawToggleSwitch* LInter = G->DeclarerInterrupteur("Actif", "Non", "Oui", "", TNotifyEvent{}, dckInnerCells);
    LInter->SetChecked(r != 1);
    G->Controles[{6, n}] = LInter;
    G->Controles[{7, n}] = G->DeclarerBouton3Points("Plus", "Autres choix", TNotifyEvent{}, dckInnerCells);
  }
  // Bound and shown only after the loop, so that the first paint already finds each control and
  // each row number.
  G->SetInterfaceurListe(LGarde);
  G->SetParent(f);
  f->Show();
  return f->Handle();
}
}  // namespace

TEST(CapturesControlesDeclaresDeathTest, BoutonsCasesListeEtInterrupteurs)
{
  // The form is built inside the lambda, which captures nothing, so the macro decides when and
  // where it is created.
  VN_COMPARER_CAPTURE(
    "Liste/ControlesDeclares", []() -> HWND { return FicheControlesDeclares(); }, (TToleranceCapture{24, 0.01}));
}
