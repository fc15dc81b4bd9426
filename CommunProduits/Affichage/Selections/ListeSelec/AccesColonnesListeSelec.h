#pragma once
// The selection list's declared columns as its surface reads them: the column model and the
// questions it answers alone (order, shown columns, declared and screen widths, the two sort
// columns). The list derives from it and keeps the work that needs its list control.
//
// Main thread only.

#include <cstdint>
#include <functional>
#include <vector>

#include "CommunProduits/Affichage/Liste/Panneau/RelaisEvenementsListe.h"
#include "CommunProduits/Affichage/Selections/ListeSelec/ColonnesListeSelec.h"

class TListeSelec;

class TAccesColonnesListeSelec
{
public:
  int32_t GetNombreColonnes() const { return static_cast<int32_t>(FModeleColonnes.Colonnes().size()); }
  std::vector<int32_t> GetOrdreColonnes() const { return FModeleColonnes.Affichees(); }
  bool EstColonneAffichee(int32_t AColonne) const { return FModeleColonnes.EstAffichee(AColonne); }
  // Current width in screen pixels (negative for a fixed column), 0 when none.
  int32_t GetLargeurColonne(int32_t AColonne) const { return FModeleColonnes.Largeur(AColonne); }
  const std::vector<int32_t>& GetColonnes() const { return FModeleColonnes.Colonnes(); }
  const std::vector<int32_t>& GetColonnesAffichees() const { return FModeleColonnes.Affichees(); }
  // Positive: a proportional weight; negative: a fixed width at 96 DPI; 0: none.
  int32_t GetLargeurDeclaree(int32_t AColonne) const { return FModeleColonnes.LargeurDeclaree(AColonne); }
  int32_t GetTriColonne1() const { return FModeleColonnes.Tri1(); }
  int32_t GetTriColonne2() const { return FModeleColonnes.Tri2(); }

  int32_t FLargeurMinColonne = 10;
  // The owner's closures: the leading displayed columns after a move, and any change of columns.
  std::function<void(TListeSelec*, const std::vector<int32_t>&)> FSurOrdreColonnes;
  std::function<void(TListeSelec*)> FSurChangementColonnes;

protected:
  TAccesColonnesListeSelec() = default;
  ~TAccesColonnesListeSelec() = default;

  int32_t NombreColonnesAffichees() const { return static_cast<int32_t>(FModeleColonnes.Affichees().size()); }
  // The first content column shown, -1 without any.
  int32_t PremiereColonneAffichee() const { return FModeleColonnes.Affichees().empty() ? -1 : FModeleColonnes.Affichees().front(); }
  // The sort cursors kept on displayed columns: the flags of the cursors that changed.
  TypeTrisChanges ValiderColonnesTri()
  {
    const uint8_t LChangements = FModeleColonnes.ValiderTris();
    return static_cast<TypeTrisChanges>(((LChangements & 1) ? TriChange1 : 0) | ((LChangements & 2) ? TriChange2 : 0));
  }

  TColonnesListeSelec FModeleColonnes;
};
