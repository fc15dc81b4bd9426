#pragma once
// The declared columns of a selection list: the content columns in the list's order, those
// shown, their declared widths (a weight above 0, a fixed width at 96 DPI below 0) and their
// widths on the screen, the names the list control knows them by, the editable and creation
// columns, and the two sort columns. It answers the mapping between content columns and grid
// columns (grid column 0 is the check column of a check list) without a window.
//
//   TColonnesListeSelec LColonnes;
//   (void)LColonnes.Declarer({0, 1, 2}, {3, -40, 1}, {1}, {}, 10, LEchelle, LNomParDefaut);
//   LColonnes.ColonneListe(2, true);       // 2: after the check column and column 0
//
// Main thread only.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

class TColonnesListeSelec
{
public:
  std::vector<int32_t>& Colonnes() { return FColonnes; }
  const std::vector<int32_t>& Colonnes() const { return FColonnes; }
  std::vector<int32_t>& Affichees() { return FAffichees; }
  const std::vector<int32_t>& Affichees() const { return FAffichees; }
  std::map<int32_t, int32_t>& LargeursDeclarees() { return FLargeursDeclarees; }
  const std::map<int32_t, int32_t>& LargeursDeclarees() const { return FLargeursDeclarees; }
  std::map<int32_t, int32_t>& Largeurs() { return FLargeurs; }
  const std::map<int32_t, int32_t>& Largeurs() const { return FLargeurs; }
  std::map<int32_t, std::string>& Noms() { return FNoms; }
  const std::map<int32_t, std::string>& Noms() const { return FNoms; }
  std::vector<int32_t>& Editables() { return FEditables; }
  const std::vector<int32_t>& Editables() const { return FEditables; }
  std::vector<int32_t>& Creation() { return FCreation; }
  const std::vector<int32_t>& Creation() const { return FCreation; }
  int32_t& Tri1() { return FTri1; }
  int32_t Tri1() const { return FTri1; }
  int32_t& Tri2() { return FTri2; }
  int32_t Tri2() const { return FTri2; }

  // The columns in order, their declared widths (a width under AMinimum raised to it, its sign
  // kept), those hidden, and their titles; AEchelle turns a 96 DPI length into screen pixels and
  // ANomParDefaut names a column without a title. The last column of positive weight, -1 none.
  int32_t Declarer(const std::vector<int32_t>& AColonnes, const std::vector<int32_t>& ALargeurs, const std::vector<int32_t>& AMasquees,
                   const std::vector<std::string>& ATitres, int32_t AMinimum, const std::function<int32_t(int32_t)>& AEchelle,
                   const std::function<std::string(int32_t)>& ANomParDefaut);
  // The sort columns that are no longer shown go to the first columns; bit 1 the first changed,
  // bit 2 the second.
  uint8_t ValiderTris();

  bool EstAffichee(int32_t AColonne) const;
  // Its title, else APrefixe_n.
  std::string Nom(int32_t AColonne, const std::string& APrefixe) const;
  // The last column of that name; -1 when none.
  int32_t ColonneDeNom(const std::string& ANom, const std::string& APrefixe) const;
  // The grid column of a shown column; -1 for a column not shown.
  int32_t ColonneListe(int32_t AColonne, bool AAvecCoche) const;
  // The content column of a grid column; -1 for the check column or beyond the shown ones.
  int32_t ColonneContenu(int32_t AColonneListe, bool AAvecCoche) const;
  // 0 for a column without one.
  int32_t Largeur(int32_t AColonne) const;
  int32_t LargeurDeclaree(int32_t AColonne) const;

private:
  std::vector<int32_t> FColonnes;
  std::vector<int32_t> FAffichees;
  std::map<int32_t, int32_t> FLargeursDeclarees;
  std::map<int32_t, int32_t> FLargeurs;
  std::map<int32_t, std::string> FNoms;
  std::vector<int32_t> FEditables;
  std::vector<int32_t> FCreation;
  int32_t FTri1 = -1;
  int32_t FTri2 = -1;
};
