/*
 * Orders workstations in four ways and gives the table one index for each. A comparison takes its
 * keys in turn and stops at the first difference, or after the number of keys its level asks for.
 * Address and machine identifier close every order, so that rows with the same event, blacklisting
 * or suspension value still have a defined order. The constructor creates the indexes and
 * GetIndexSelonTri picks one by number.
 */
#include "AdminServeur/Serveurs/Type_IPPosteConnecte.h"

#include <algorithm>

#include "CommunProduits/Fondation/Generics.Commun.h"

namespace
{

template <class T>
int32_t Ordre(const T& A, const T& B)
{
  return A < B ? -1 : (B < A ? 1 : 0);
}

int32_t ComparerIP(const TypeIPPosteConnecte& A, const TypeIPPosteConnecte& B)
{
  // Lengths must be settled first, because std::mismatch below is given no end for B and would
  // read past a shorter address. A 4-byte address therefore sorts before a 16-byte one whatever
  // their bytes.
  if (int32_t LOrdre = Ordre(A.IP.size(), B.IP.size()))
    return LOrdre;
  auto LEcart = std::mismatch(A.IP.begin(), A.IP.end(), B.IP.begin());
  // The end test comes before the iterators are dereferenced. For bytes 10,0,0,9 and 10,0,0,12 the
  // first difference is 9 against 12, which gives -1.
  return LEcart.first == A.IP.end() ? 0 : Ordre(*LEcart.first, *LEcart.second);
}

int32_t ComparerIdentifiant(const TypeIPPosteConnecte& A, const TypeIPPosteConnecte& B)
{
  return CompareStringUtilisateur(A.IdentifiantMachine, B.IdentifiantMachine);
}

// A first key, then address and machine identifier; ALevel <= 0 compares every key.
template <class FCle>
int32_t ComparerPuisAdresse(const TypeIPPosteConnecte& A, const TypeIPPosteConnecte& B, int32_t ALevel, FCle ACle)
{
  // Two rows with 3 suspensions each and different addresses compare as 0 at level 1, but differ
  // at level 2.
  if (int32_t LOrdre = ACle(A, B); LOrdre != 0 || ALevel == 1)
    return LOrdre;
  if (int32_t LOrdre = ComparerIP(A, B); LOrdre != 0 || ALevel == 2)
    return LOrdre;
  return ComparerIdentifiant(A, B);
}

}  // namespace

int32_t ComparerAdressesPostes(const TypeIPPosteConnecte& A, const TypeIPPosteConnecte& B)
{
  return TXiIPPosteConnecte::ComparerParAdresse(A, B, 0);
}

int32_t TXiIPPosteConnecte::ComparerParAdresse(const TypeIPPosteConnecte& A, const TypeIPPosteConnecte& B, int32_t ALevel)
{
  // The address is itself the first key here, so level 2 already compares everything, as level 0
  // does.
  if (int32_t LOrdre = ComparerIP(A, B); LOrdre != 0 || ALevel == 1)
    return LOrdre;
  return ComparerIdentifiant(A, B);
}

int32_t TXiIPPosteConnecte::ComparerParDernierEvenement(const TypeIPPosteConnecte& A, const TypeIPPosteConnecte& B, int32_t ALevel)
{
  return ComparerPuisAdresse(A, B, ALevel, [](const TypeIPPosteConnecte& X, const TypeIPPosteConnecte& Y) {
    return Ordre(X.TickcountDernierEvenement, Y.TickcountDernierEvenement);
  });
}

int32_t TXiIPPosteConnecte::ComparerParBlackListe(const TypeIPPosteConnecte& A, const TypeIPPosteConnecte& B, int32_t ALevel)
{
  return ComparerPuisAdresse(
    A, B, ALevel, [](const TypeIPPosteConnecte& X, const TypeIPPosteConnecte& Y) { return Ordre(X.EnBlackListe, Y.EnBlackListe); });
}

int32_t TXiIPPosteConnecte::ComparerParSuspensions(const TypeIPPosteConnecte& A, const TypeIPPosteConnecte& B, int32_t ALevel)
{
  return ComparerPuisAdresse(
    A, B, ALevel, [](const TypeIPPosteConnecte& X, const TypeIPPosteConnecte& Y) { return Ordre(X.NombreSuspension, Y.NombreSuspension); });
}

TXiIPPosteConnecte::TXiIPPosteConnecte()
{
  FIndexParAdresse = CreerIndex(TComparaisonTypee(&ComparerParAdresse), true);
  FIndexParDernierEvenement = CreerIndex(TComparaisonTypee(&ComparerParDernierEvenement), false);
  FIndexParBlackListe = CreerIndex(TComparaisonTypee(&ComparerParBlackListe), false);
  FIndexParSuspensions = CreerIndex(TComparaisonTypee(&ComparerParSuspensions), false);
}

TIndexComparaison<TypeIPPosteConnecte>* TXiIPPosteConnecte::GetIndexSelonTri(uint8_t ASelecteur) const
{
  switch (ASelecteur) {
    case 1: return FIndexParDernierEvenement;
    case 2: return FIndexParAdresse;
    case 3: return FIndexParBlackListe;
    case 4: return FIndexParSuspensions;
    default: return nullptr;
  }
}
