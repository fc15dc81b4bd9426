#pragma once
// What the typed value frame does with a value, apart from its controls: which entry a value
// kind gets, what the entry shows first, and what it reads back. The frame fills its controls
// from the state, lets the user change them and hands their contents back as a state.
//
//   TypeGenreSaisieDiverse LGenre;
//   if (GenreSaisieDiverse(LValeur.TypeProp, LGenre)) {
//     TypeEtatSaisieDiverse LEtat = PreparerSaisieDiverse(LValeur, LNoms, LMinEnum);
//     ... the user edits LEtat through the controls ...
//     if (RelireSaisieDiverse(LEtat, LValeur)) ...   // LValeur replaced by a value of the same kind
//   }

#include <cstdint>
#include <string>
#include <vector>

#include "CommunProduits/Parametres/Proprietes.h"
#include "Plateforme/Rtti/Rtti.h"

// The entry kinds, numbered as the frame numbers them.
VN_ENUMERATION(TypeGenreSaisieDiverse, gsdEntier, gsdCardinal, gsdInt64, gsdDouble, gsdChaine, gsdEnsemble, gsdDate);
// The control that shows the value.
VN_ENUMERATION(TypeControleSaisieDiverse, csdCombo, csdNumerique, csdChaine, csdCoches, csdDate);

// False for the kinds without an entry (Booleans, sub-trees, blobs).
[[nodiscard]] bool GenreSaisieDiverse(TypeTypeProp AType, TypeGenreSaisieDiverse& AGenre);

struct TypeEtatSaisieDiverse
{
  TypeGenreSaisieDiverse Genre = gsdEntier;
  TypeControleSaisieDiverse Controle = csdNumerique;
  std::vector<std::string> Noms;  // the value names of an enumeration or a set
  int32_t MinEnum = 0;  // the lowest ordinal
  int32_t TailleEnsemble = TailleMaxSetProp;
  // The controls' contents.
  int32_t IndexCombo = -1;  // -1: nothing chosen
  double Nombre = 0;
  bool NombreEntier = true;  // the numeric edit takes integers only
  std::string Texte;
  std::vector<bool> Coches;  // one per name
  TDateTime Date = 0;
};

// The state the frame opens with. The value's kind must have an entry (GenreSaisieDiverse).
TypeEtatSaisieDiverse PreparerSaisieDiverse(const TypeValeurProp& AValeur, const std::vector<std::string>& ANoms, int32_t AMinEnum);
// False when the entry does not give a value of the kind (nothing chosen, a number out of range,
// a text that does not convert); AValeur is then unchanged.
[[nodiscard]] bool RelireSaisieDiverse(const TypeEtatSaisieDiverse& AEtat, TypeValeurProp& AValeur);
