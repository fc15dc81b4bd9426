/*
 * Builds column descriptions, merges sub-columns into a super-column and sorts descriptions in
 * place. A super-column takes its rank, index and several flags from its first sub-column; later
 * ones add their hints and flags. Sub-columns are stored by value, so changing the original
 * afterwards does not reach the super-column. Sorting orders the given array only and does not go
 * down into sub-columns.
 */
#include "CommunProduits/Affichage/Dessin/Type_DescriptifColonne.h"

#include <utility>

#include "Plateforme/Systeme/Format.h"

TypeDescriptifColonne TypeDescriptifColonne::Create(const std::string& ANom, const std::string& ALibelleCourt,
                                                    const std::string& ALibelleLong, const std::string& AHint, bool AVisible,
                                                    bool AToujoursVisible, bool AFixe, int ARang, int AIndexSurcolonne)
{
  TypeDescriptifColonne R;
  R.Nom = ANom;
  R.LibelleCourt = ALibelleCourt;
  R.LibelleLong = ALibelleLong;
  R.Hint = AHint;
  R.Visible = AVisible;
  R.ToujoursVisible = AToujoursVisible;
  R.Fixe = AFixe;
  R.Rang = ARang;
  R.IndexSurcolonne = AIndexSurcolonne;
  R.Couleur = clNone;
  R.InfoGlyvoFont = TypeInfoChar::Empty();
  return R;
}

TypeDescriptifColonne TypeDescriptifColonne::CreateSurcol(const std::string& ALibelle, const TypeDescriptifColonne& ASouscolonne)
{
  // EstAutogen stays false here, so AjouterSouscolonne keeps ALibelle as the caption unless the
  // caller sets the flag first. With IndexSurcolonne 3 the name is "Surcol_3".
  TypeDescriptifColonne R;
  R.Nom = Format(Type_DescriptifColonne_RS_NomSurcolonne_D, {ASouscolonne.IndexSurcolonne});
  R.LibelleCourt = ALibelle;
  R.LibelleLong = ALibelle;
  R.Hint = ASouscolonne.Hint;
  R.Visible = ASouscolonne.Visible;
  R.ToujoursVisible = ASouscolonne.ToujoursVisible;
  R.Fixe = ASouscolonne.Fixe;
  R.Cumulable = ASouscolonne.Cumulable;
  R.Cumulee = ASouscolonne.Cumulee;
  R.Rang = ASouscolonne.Rang;
  R.IndexSurcolonne = ASouscolonne.IndexSurcolonne;
  R.Couleur = clNone;
  R.InfoGlyvoFont = TypeInfoChar::Empty();
  R.Souscolonnes.push_back(ASouscolonne);
  return R;
}

void TypeDescriptifColonne::AjouterSouscolonne(const TypeDescriptifColonne& ASouscolonne)
{
  auto Joindre = [](const std::string& A, const std::string& B) { return Format(Type_DescriptifColonne_RS_Jonction_SS, {A, B}); };
  if (EstAutogen) {
    Nom = Joindre(Nom, ASouscolonne.Nom);
    LibelleCourt = Joindre(LibelleCourt, ASouscolonne.LibelleCourt);
    LibelleLong = Joindre(LibelleLong, ASouscolonne.LibelleLong);
  }
  Hint = Joindre(Hint, ASouscolonne.Hint);
  // The flags are OR-ed, so one visible sub-column is enough to show the super-column. Rang and
  // IndexSurcolonne keep the first sub-column's values.
  Visible = Visible || ASouscolonne.Visible;
  ToujoursVisible = ToujoursVisible || ASouscolonne.ToujoursVisible;
  Fixe = Fixe || ASouscolonne.Fixe;
  Cumulable = Cumulable || ASouscolonne.Cumulable;
  Cumulee = Cumulee || ASouscolonne.Cumulee;
  Souscolonnes.push_back(ASouscolonne);
}

namespace
{
// Negative when A goes first. Rank outweighs visibility: a hidden column of rank 2 precedes a
// visible one of rank 5.
int Comparer(const TypeDescriptifColonne& A, const TypeDescriptifColonne& B)
{
  if (A.FixedRight != B.FixedRight)
    return A.FixedRight ? 1 : -1;
  if (A.Rang != B.Rang)
    return A.Rang < B.Rang ? -1 : 1;
  if (A.Visible != B.Visible)
    return A.Visible ? -1 : 1;
  return 0;
}

// Sorts T[AGauche..ADroite], both ends included. Columns that compare equal may change their
// relative order.
void TriRapide(TypeDescriptifColonne* T, int AGauche, int ADroite)
{
  while (AGauche < ADroite) {
    int i = AGauche, j = ADroite;
    // The pivot is a copy because the swaps below may move the element it came from.
    const TypeDescriptifColonne LPivot = T[AGauche + (ADroite - AGauche) / 2];
    while (i <= j) {
      // Both scans stop on elements equal to the pivot, which keeps them inside the range without
      // a bounds test.
      while (Comparer(T[i], LPivot) < 0)
        ++i;
      while (Comparer(T[j], LPivot) > 0)
        --j;
      if (i <= j) {
        if (i != j)
          std::swap(T[i], T[j]);
        ++i;
        --j;
      }
    }
    // The smaller side by recursion keeps the stack shallow.
    if (j - AGauche < ADroite - i) {
      TriRapide(T, AGauche, j);
      AGauche = i;
    } else {
      TriRapide(T, i, ADroite);
      ADroite = j;
    }
  }
}
}  // namespace

void TUtilitaireDescriptifColonne::Trier(TypeDescriptifColonne* ADescriptifs, int ACount)
{
  // A null array or fewer than two elements leaves nothing to sort.
  if (ADescriptifs && ACount >= 2)
    TriRapide(ADescriptifs, 0, ACount - 1);
}
