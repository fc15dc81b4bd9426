#pragma once
// The typing search of the list: the user types while the list has the focus, and the list
// moves to the row whose cell of the sort column best matches what was typed: the same value,
// the next greater one, a text that starts with the typed text, the nearest text in
// alphabetical order, or, failing all, the last row of the typed kind.
//
//   TMatchParse LMatch = ChercherValeurDansColonne(LTape, LCellulesColonne, dwTexte);
//   if (LMatch.Index >= 0) SelectionnerLigne(LMatch.Index);
//
// Pure computation on values; nothing survives a call.

#include <string>
#include <vector>

#include "CommunProduits/Affichage/DonneesListe/TypesListeVarne.h"

// The typed text is compared on this many characters.
inline constexpr size_t LongueurSaisieRecherche = 20;

// The candidates of one search, at most one per method.
class TListeMatchs
{
public:
  // Adds the candidate of a method, or improves the one there: more characters in common, or as
  // many and nearer, or as near while the one there does not sort after the typed text.
  void AjouterMatch(TypeMethodeParseur AMethode, uint8_t APonderation, int32_t AIndex, TypeDrawCell ATypeCell, double ADistance,
                    int32_t AProfondeur, bool AAvant);
  // Compares a cell text with the typed text, both lower case without accents: true when the
  // cell starts with it; with AProche, the first difference makes an alphabetical candidate.
  bool ComparerTexteMatch(int32_t AIndex, TypeDrawCell ATypeCell, const std::string& ATexteCellule, const std::string& ATexteTape,
                          uint8_t APonderation, bool AProche);
  const std::vector<TMatchParse>& Matchs() const { return FMatchs; }
  bool AvecPonderation(uint8_t APonderation) const;
  // The best of the candidates, for a column of ANombreCellules cells; apPire on no row when none.
  TMatchParse Meilleur(size_t ANombreCellules) const;

private:
  std::vector<TMatchParse> FMatchs;
};

// The row to move to (Index, the row of the cell found; -1 when none) for a text typed in a
// column whose cells are ACellules in display order and whose kind is ATypeCellule.
TMatchParse ChercherValeurDansColonne(const std::string& ATexte, const std::vector<TypeInfosCell>& ACellules, TypeDrawCell ATypeCellule);
