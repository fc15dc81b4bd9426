/*
 * Edits, compares and prints sets of cycles stored as bits. Adding a cycle above 63 sets the
 * extended flag in bit 0, and removal leaves that flag alone, so emptiness and comparison mask it
 * out.
 */
#include "CommunProduits/Fondation/Domaine.h"

void TypeDomaine::Inclure(uint32_t ACycle)
{
  if (ACycle < PremierCycle || ACycle > DernierCycle)
    return;
  // Cycle 70 lands in word 1, bit 6.
  Valeur[ACycle / 64] |= uint64_t{1} << (ACycle % 64);
  if (ACycle >= 64)
    Valeur[0] |= 1;
}

void TypeDomaine::Exclure(uint32_t ACycle)
{
  // The range test also protects the flag: excluding 0 would otherwise clear bit 0.
  if (ACycle < PremierCycle || ACycle > DernierCycle)
    return;
  Valeur[ACycle / 64] &= ~(uint64_t{1} << (ACycle % 64));
}

bool TypeDomaine::EstVide() const { return (Valeur[0] & ~uint64_t{1}) == 0 && Valeur[1] == 0 && Valeur[2] == 0 && Valeur[3] == 0; }

int32_t TypeDomaine::Comparer(const TypeDomaine& AGauche, const TypeDomaine& ADroite)
{
  // The highest cycle on which the two sets differ decides: [1..3] has word 0 equal to 14 and [4]
  // has 16, so [1..3] sorts first.
  for (int I = 3; I >= 1; --I)
    if (AGauche.Valeur[I] != ADroite.Valeur[I])
      return AGauche.Valeur[I] < ADroite.Valeur[I] ? -1 : 1;
  const uint64_t LGauche = AGauche.Valeur[0] & ~uint64_t{1};
  const uint64_t LDroite = ADroite.Valeur[0] & ~uint64_t{1};
  if (LGauche != LDroite)
    return LGauche < LDroite ? -1 : 1;
  return 0;
}

std::string TypeDomaine::ToString() const
{
  std::string LTexte = "[";
  bool LPremier = true;
  uint32_t LCycle = PremierCycle;
  while (LCycle <= DernierCycle) {
    if (!Contient(LCycle)) {
      ++LCycle;
      continue;
    }
    const uint32_t LDebut = LCycle;
    // Stretches the run to its last cycle: from 10 with 11 present and 12 absent, it stops at 11
    // and prints "10..11".
    while (LCycle + 1 <= DernierCycle && Contient(LCycle + 1))
      ++LCycle;
    if (!LPremier)
      LTexte += ',';
    LPremier = false;
    LTexte += std::to_string(LDebut);
    if (LCycle > LDebut)
      LTexte += ".." + std::to_string(LCycle);
    ++LCycle;
  }
  return LTexte + "]";
}

// Untyped form for the comparer registered with the type; both pointers must designate TypeDomaine
// values.
int32_t TComparerDomaine::ComparerDomaines(const void* AGauche, const void* ADroite)
{
  return TypeDomaine::Comparer(*static_cast<const TypeDomaine*>(AGauche), *static_cast<const TypeDomaine*>(ADroite));
}

IPtr<IComparateurNonType> TComparerDomaine::GetComparateur() { return CreerComparateur(&ComparerDomaines); }

std::string TStringReprDomaine::ToStringRepr(const void* AContenu) { return static_cast<const TypeDomaine*>(AContenu)->ToString(); }
