// The look of the list panel in a real window: a bound list with columns, a fixed right column
// with its footer, a grouping row, three grouping levels, both bars with their buttons and
// captions, a fixed bottom row and the free text under the grid, at 96 DPI and laid out again at
// 144 DPI.
#include "tests/Commun/ComparaisonCaptures.h"

#include "tests/CommunProduits/Affichage/Liste/SkinListePanneauEssai.h"

namespace
{
// The right column: a mark per row, and the average in the footer.
class TColonneMoyenne : public TColonneDonneesEssai
{
  VN_CLASSE(TColonneMoyenne, TColonneDonneesEssai)
public:
  using TColonneDonneesEssai::TColonneDonneesEssai;
  bool GetFixedInfosCell(uint32_t ANumero, TypeFixedCellKind ACellKind, int32_t AIndex, TListKltDrawState& AState,
                         TypeInfosCell& AInfosCell) override
  {
    AInfosCell.CreateNombre(ACellKind == fckFixedRightCol ? 8 + (ANumero % 9) : 12.5, 1, azVide, false);
    return true;
  }
};

HWND FicheDuPanneau(int ADpi)
{
  auto* f = Creer<TForm>(Application);
  f->SetBounds(40, 40, 560, 300);
  f->SetCaption("Liste");
  auto* L = Creer<TPanneauListeEssai>(f);
  L->SetBounds(0, 0, 560, 300);
  L->SetParent(f);
  const std::pair<const char*, int32_t> LColonnes[] = {{"Nom", 120},     {"Classe", 90},  {"Note", 70},
                                                       {"Absences", 90}, {"Option", 110}, {"Ville", 120}};
  for (const auto& [LNom, LLargeur] : LColonnes) {
    auto* c = Creer<TColonneDonneesEssai>(LNom, LLargeur);
    c->TitreLong = LNom;
    (void)L->AjouterColonne(c);
  }
  auto* LMoyenne = Creer<TColonneMoyenne>("Moyenne", 70);
  LMoyenne->TitreLong = "Moyenne";
  (void)L->AjouterColonne(LMoyenne);
  L->Grille()->SetColonneVisible(LMoyenne->Numero, false);
  L->SetFixedCols(1);
  L->SetRowCount(40);
  auto* LInterfaceur = Creer<TInterfaceurDonneesEssai>();
  // The child process ends without freeing them.
  static IPtr<IInterfaceurListe> LGarde;
  LGarde = IPtr<IInterfaceurListe>(LInterfaceur);
  const std::vector<uint32_t> LNumeros = LInterfaceur->Remplir(L->RowCount() - L->FixedRows());
  TypeInfoCumul LCumul;
  LCumul.CreateLevel(true, 1, 2, dcLigne);
  LCumul.Texte = "Classe de 6e A";
  LCumul.AvecCouleurs = true;
  LInterfaceur->Cumuls[LNumeros[2]] = LCumul;
  L->SetInterfaceurListe(LGarde);
  if (L->DebutMiseAJour()) {
    L->Grille()->SetNombreNiveaux(3);
    L->AscenseurV()->CreerBoutonsNiveaux();
    for (TypeBoutonInterne b : {bRecherche, bCle, bPoubelle, bDeploiement, bFlecheHaut})
      L->SetAvecBouton(b, true);
    L->SetNombreFixedBottomRows(1);
    L->SetNombreFixedRightCols(1);
    L->FixedRightCol(0)->SetInfoColonne(LMoyenne);
    L->FixedRightCol(0)->SetColWidth(70);
    L->FixedRightCol(0)->SetFooterCellCnt(1);
    L->ZoneLibre()->SetCaption("Élèves sans classe : 3");
    L->ZoneLibre()->SetVisible(true);
    L->FinMiseAJour();
  }
  L->G()->SelectionnerLignes({1});
  L->AfficherInfos();
  if (ADpi != 96)
    f->ScaleForPPI(ADpi);
  f->Show();
  return f->Handle();
}
}  // namespace

TEST(SkinListePanneauCapturesDeathTest, UneListeLieeAvecSesDeuxBarresA96Dpi)
{
  VN_COMPARER_CAPTURE(
    "Liste/PanneauListe96", []() -> HWND { return FicheDuPanneau(96); }, (TToleranceCapture{24, 0.01}));
}

TEST(SkinListePanneauCapturesDeathTest, LaMemeListeDisposeeA144Dpi)
{
  VN_COMPARER_CAPTURE(
    "Liste/PanneauListe144", []() -> HWND { return FicheDuPanneau(144); }, (TToleranceCapture{24, 0.01}));
}
