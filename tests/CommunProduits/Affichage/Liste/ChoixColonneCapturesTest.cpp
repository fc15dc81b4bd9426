// The look of the column chooser in a real window at 96 DPI: two cumul levels marked and
// numbered, a super-column, a column always shown (red), a right-fixed one drawn as a total, a
// colour swatch, the cumul box with its explanation, and the footer.
#include "tests/Commun/ComparaisonCaptures.h"

#include "CommunProduits/Affichage/Liste/FicheCPChoixColonne.h"
#include "Plateforme/Dessin/Couleurs.h"

namespace
{
TypeDescriptifColonne Colonne(const std::string& ANom, const std::string& ALibelle, bool AVisible, bool ACumulable = false)
{
  TypeDescriptifColonne R = TypeDescriptifColonne::Create(ANom, ANom, ALibelle, "", AVisible, false, false, 0, 0);
  R.Cumulable = ACumulable;
  return R;
}

HWND FicheChoix()
{
  auto* f = Creer<TFicheCPChoixColonne>(Application);
  std::vector<TypeDescriptifColonne> D{Colonne("Cla", "Classe", true, true),
                                       Colonne("Nom", "Nom de l'élève", true, true),
                                       Colonne("T1", "Note du premier trimestre", true, true),
                                       Colonne("T2", "Note du deuxième trimestre", true, true),
                                       Colonne("Opt", "Option", true),
                                       Colonne("Vil", "Ville", false, true),
                                       Colonne("Grp", "Groupe", false),
                                       Colonne("Moy", "Moyenne", true)};
  D[1].ToujoursVisible = true;
  D[2].IndexSurcolonne = 3;
  D[3].IndexSurcolonne = 3;
  D[4].Couleur = RGB(60, 140, 220);
  D[7].FixedRight = true;
  f->SetAvecSurcolonnes(true);
  f->Initialiser(D, 0, "Personnalisation de la liste", true, 2, 4, true);
  f->Show();
  return f->Handle();
}
}  // namespace

TEST(ChoixColonneCapturesDeathTest, LeChoixAvecCumulsEtSurcolonneA96Dpi)
{
  VN_COMPARER_CAPTURE(
    "Liste/ChoixColonnesCumuls96", []() -> HWND { return FicheChoix(); }, (TToleranceCapture{24, 0.01}));
}
