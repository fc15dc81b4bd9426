#pragma once
// The typing search's own state and rules: the characters a key gives (a character beyond the
// basic plane comes as two halves), the editing of the typed text, and the candidates of the
// search column, kept for one range of rows and one level while the search lasts so that the
// keys that follow only match again. The typed text, the state and the result stay the grid's.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "CommunProduits/Affichage/DonneesListe/TypesListeVarne.h"

class TGrilleRecherche
{
public:
  // Which candidates a search takes: the rows APremiere..ADerniere, the level of the start row
  // (-1 without one), the sort's direction (descending walks them backwards).
  struct TCleCandidats
  {
    int32_t Premiere = 0, Derniere = 0, Niveau = 0;
    bool Descendant = false;
    bool operator==(const TCleCandidats&) const = default;
  };
  // A cell of the column that is on the level the search looks at.
  using TMemeNiveau = std::function<bool(const TypeInfosCell& ACellule)>;

  // The character a key gives to the search, nothing while the first half of a pair waits or
  // for a second half without its first.
  std::optional<char32_t> Caractere(char16_t AKey);
  // Letters, digits, punctuation, symbols and space go to the search; control characters do not.
  static bool EstCaractereRecherche(char32_t ACaractere);
  // Characters of a UTF-8 text, and the text without its last character.
  static size_t NombreCaracteres(const std::string& ATexte);
  static void RetirerDernierCaractere(std::string& ATexte);

  // The column's cells must be collected again for this search: another column, or none yet.
  bool ColonneACollecter(int32_t ACol, bool ACellulesVides) const { return ACellulesVides || FColonneCache != ACol; }
  // They were: the candidates go with the former cells.
  void ColonneCollectee(int32_t ACol);
  // The candidates among ACellules for that key, computed again only when the key changed or
  // the cells were collected again.
  const std::vector<TypeInfosCell>& Candidats(const TCleCandidats& ACle, const std::vector<TypeInfosCell>& ACellules,
                                              const TMemeNiveau& AMemeNiveau);
  // The search ended: the cache and the candidates are forgotten.
  void Oublier();

private:
  char16_t FDemiCaractere = 0;  // the first half of a typed character beyond the basic plane
  int32_t FColonneCache = -1;  // the column the cell cache was filled for by this search
  std::vector<TypeInfosCell> FCandidats;  // the cells the running search matches
  TCleCandidats FCle;
  bool FCandidatsValides = false;
};
