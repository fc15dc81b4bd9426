// The look of a check list drawn by its own columns: every kind of cell, the three kinds of check
// (small, large and inactive), a title merged over two columns, a cell button and a grouping row
// that its display table declares.
#include "tests/Commun/ComparaisonCaptures.h"

#include "CommunProduits/Affichage/Selections/InfoColonneListeSelec.h"
#include "tests/Commun/CacheImagesEssai.h"
#include "tests/CommunProduits/Affichage/Liste/ListeDonneesEssai.h"
#include "tests/CommunProduits/Affichage/Selections/ListeSelecEssai.h"

namespace
{
const std::vector<std::string> cGenres = {"Standard", "Ombrée", "Total", "Désactivée", "Regroupement", "Couleur", "Bouton", "Groupe"};
// The line that the display table makes a grouping row.
constexpr int32_t cLigneGroupe = 7;

// Line n shows the n-th kind of cell in column 1; line 1 has a large check, line 2 a locked one.
class TContenuGenresEssai : public TContenuLignesEssai
{
  VN_CLASSE(TContenuGenresEssai, TContenuLignesEssai)
public:
  std::string GetTexteCellule(TListeSelec*, int32_t AColonne, int32_t ALigne) override
  {
    if (ALigne < 0)
      return {};
    return AColonne == 0 ? cGenres.at(static_cast<size_t>(ALigne)) : "Valeur " + std::to_string(ALigne);
  }
  // Two title rows: the upper one merged over both columns.
  std::string GetTitreColonne(TListeSelec*, int32_t AColonne, TypeLigneTitre ALigneTitre) override
  {
    if (ALigneTitre == -2)
      return "Genres de cellules";
    return AColonne == 0 ? "Genre" : "Cellule";
  }
  bool GetOptionsAffichageTitre(TListeSelec*, TypeLigneTitre ALigneTitre, int32_t, TypeOptionsAffichageTitre& AOptions) override
  {
    if (ALigneTitre == -2)
      AOptions.FusionnerCellules({0, 1}, -2, -2);
    return true;
  }
  bool GetOptionsAffichageCellule(TListeSelec*, int32_t AColonne, int32_t ALigne, TypeOptionsAffichageCellule& AOptions) override
  {
    if (AColonne != 1)
      return true;
    switch (ALigne) {
      case 1: AOptions.FTypeCellule = caa_Shade; break;
      case 2: (void)AOptions.InitTotal(tsDarkTotal); break;
      case 3: AOptions.FTypeCellule = caa_Deactivated; break;
      case 4: AOptions.InitCumul(1, false); break;
      case 5:
        AOptions.FTypeCellule = caa_Couleur;
        AOptions.FCouleur = 0x3080E0;
        break;
      case 6: {
        TypeBoutonCellule LBouton;
        LBouton.Nom = "Choisir";
        LBouton.GenreBouton = GB_Autre;
        LBouton.Btn3Pts = true;
        LBouton.Pos = ptpRightPicCenterTxt;
        AOptions.FBoutonsCellule.push_back(LBouton);
        break;
      }
      default: break;
    }
    return true;
  }
  bool AvecGrandeCoche(int32_t ALigne) override { return ALigne == 1; }
  bool EstCocheVerrouillee(int32_t ALigne) override { return ALigne == 2; }
  bool GetLigneDeNumeroArticle(uint32_t ANumero, int32_t& ALigne) override
  {
    for (size_t i = 0; i < Articles.size(); ++i)
      if (Articles[i] == ANumero) {
        ALigne = static_cast<int32_t>(i);
        return true;
      }
    ALigne = 0;
    return false;
  }
  std::vector<uint32_t> Articles;  // by line
};

HWND FicheGenresCellules()
{
  auto* f = Creer<TForm>(Application);
  f->SetBounds(40, 40, 340, 300);
  f->SetCaption("Cellules");
  // The child process ends without freeing them.
  static TCacheImagesEssai LCache;
  static TContenuGenresEssai LContenu;
  LContenu.Nombre = static_cast<int32_t>(cGenres.size());
  LContenu.Cochees = {0, 1, 2};
  LContenu.SansCoche = -100;  // the title's general check shows too
  // Rows shown by rank; the last line is a grouping row of level 1.
  auto* LInterfaceur = Creer<TInterfaceurDonneesEssai>();
  LContenu.Articles = LInterfaceur->Remplir(LContenu.Nombre);
  TypeInfoCumul LGroupe;
  LGroupe.CreateLevel(true, 1, 2, dcLigne);
  LInterfaceur->Cumuls[LContenu.Articles[cLigneGroupe]] = LGroupe;
  LContenu.Interfaceur = IPtr<IInterfaceurListe>(LInterfaceur);
  auto* L = TListeSelec::CreateIntegree(f, nullptr);
  L->SetParent(f);
  L->SetNombreLignesFixes(2);
  L->DefinirColonnes({0, 1}, {-110, -150});
  (void)L->SetContenu(&LContenu, {cSelecAvecCheck, cSelecSansBoutonRecherche});
  f->Show();
  return f->Handle();
}
}  // namespace

TEST(InfoColonneListeSelecCapturesDeathTest, ChaqueGenreDeCelluleEtDeCoche)
{
  VN_COMPARER_CAPTURE(
    "Selections/InfoColonneListeSelecGenres", []() -> HWND { return FicheGenresCellules(); }, (TToleranceCapture{24, 0.01}));
}
