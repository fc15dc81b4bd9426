#pragma once
// TypeListe<T>: the system's growable list, a value type. Copies share their storage until one
// of them writes (copy on write); the list remembers whether it is still in ascending order, so
// that a search of a sorted list is binary. One comparer per element type orders every list of
// that type; texts are ordered by the user's locale.
//
//   TypeListe<uint32_t> LNumeros;
//   LNumeros.Ajouter(3); LNumeros.Ajouter(7);
//   int32_t LPos = LNumeros.Rechercher(7);     // 1; absent values give ~Count()
//   uint32_t LDernier = LNumeros.GetElement(-1);

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

#include "CommunProduits/Fondation/Generics.Commun.h"
#include "CommunProduits/Fondation/TypesUtiles.h"

// The growth rule of the own containers' storage: 8 at least, then by half.
inline int32_t LongueurCroissanceStockage(int32_t ANombre) { return ANombre < 8 ? 8 : ANombre + ANombre / 2; }

// A storage shared with another copy is replaced by a private copy before it is written.
template <class T>
void RendreStockageUnique(TTableau<T>& AStockage)
{
  if (AStockage.NombreReferences() > 1)
    AStockage = AStockage.Copie();
}

// What lists and sets share: a count and a storage whose length is the capacity.
template <class T>
class TConteneurTableau
{
public:
  // A forward walk over the storage and count of the moment it was made.
  class TIterateurFwd
  {
  public:
    TIterateurFwd(TTableau<T> AStockage, int32_t ACount) : FStockage(std::move(AStockage)), FCount(ACount) {}
    bool Encore() const { return FPosition != FCount; }
    const T& Suivant() { return FStockage[FPosition++]; }

  private:
    TTableau<T> FStockage;
    int32_t FCount;
    int32_t FPosition = 0;
  };

  int32_t Count() const { return FCount; }
  // The length of the storage.
  int32_t Capacite() const { return FStockage.Length(); }

  void VerifierInitialisation() const
  {
    if (FCount != 0 && FStockage.EstVide())
      LeverErreurInitialisation();
  }
  void RendreUnique() { RendreStockageUnique(FStockage); }
  // A negative index counts from the end; with AZeroEstFin, 0 stands for the end itself.
  int32_t NormaliserIndex(int32_t AIndex, bool AZeroEstFin) const
  {
    if (AIndex < 0 || (AZeroEstFin && AIndex == 0))
      return FCount + AIndex;
    return AIndex;
  }

  TIterateurFwd Parcourir() const { return TIterateurFwd(FStockage, FCount); }
  // The storage itself, trimmed to Count (shared with the container, no copy).
  TTableau<T> EnTableau()
  {
    if (FStockage.Length() > FCount)
      FStockage.SetLength(FCount);
    return FStockage;
  }
  TTableau<T> CopieEnTableau() const { return TTableau<T>(std::span<const T>(FStockage.Donnees(), static_cast<size_t>(FCount))); }
  std::vector<T> EnVecteur() const { return std::vector<T>(begin(), end()); }

  const T* begin() const { return FStockage.Donnees(); }
  const T* end() const { return FStockage.Donnees() + FCount; }

protected:
  // Room for one more element, in a storage of our own.
  void PreparerEcritureEnFin()
  {
    if (FStockage.Length() == FCount)
      FStockage.SetLength(LongueurCroissanceStockage(FCount));
    else
      RendreUnique();
  }

  int32_t FCount = 0;
  TTableau<T> FStockage;
};

template <class T>
struct TypeListe : TConteneurTableau<T>
{
  using TConteneurTableau<T>::VerifierInitialisation;
  using TConteneurTableau<T>::RendreUnique;
  using TConteneurTableau<T>::NormaliserIndex;
  using TConteneurTableau<T>::EnTableau;
  using TConteneurTableau<T>::begin;
  using TConteneurTableau<T>::end;

  TypeListe() = default;
  TypeListe(std::initializer_list<T> AValeurs) { AjouterTableau(std::span<const T>(AValeurs.begin(), AValeurs.size())); }

  static TypeListe CreateDepuisTableau(std::span<const T> AValeurs)
  {
    TypeListe LRes;
    LRes.Vider();
    LRes.AjouterTableau(AValeurs);
    return LRes;
  }
  static TypeListe CreateDepuisTableau(const TTableau<T>& AValeurs) { return CreateDepuisTableau(std::span<const T>(AValeurs.Elements())); }

  // The ordering of every list of T; it may be assigned once.
  static TComparaison<T> Comparateur() { return TComparateurDeClasse<TypeListe, T>::Get(); }
  static void AffecterComparateur(TComparaison<T> AComparaison) { TComparateurDeClasse<TypeListe, T>::Affecter(AComparaison); }

  // False as soon as an operation broke the ascending order.
  bool EstTrie() const { return !FNonTrie; }

  // The storage stays allocated.
  void Vider()
  {
    FCount = 0;
    FNonTrie = false;
  }

  void Ajouter(const T& AValeur)
  {
    VerifierInitialisation();
    T LValeur = AValeur;  // it may lie in the storage about to grow
    this->PreparerEcritureEnFin();
    FStockage[FCount] = std::move(LValeur);
    ++FCount;
    if (!FNonTrie && FCount >= 2 && Comparateur()(FStockage[FCount - 1], FStockage[FCount - 2]) < 0)
      FNonTrie = true;
  }

  // AValeurs must not lie in this list's own storage (the TTableau form may).
  void AjouterTableau(std::span<const T> AValeurs)
  {
    VerifierInitialisation();
    if (AValeurs.empty())
      return;
    int32_t LNombre = FCount + static_cast<int32_t>(AValeurs.size());
    if (FStockage.Length() < LNombre)
      FStockage.SetLength(LongueurCroissanceStockage(LNombre));
    else
      RendreUnique();
    for (const T& LValeur : AValeurs)
      Ajouter(LValeur);
  }
  void AjouterTableau(const TTableau<T>& AValeurs)
  {
    // The span must outlive our own growth when AValeurs is our own storage.
    TTableau<T> LGarde = AValeurs;
    AjouterTableau(std::span<const T>(LGarde.Elements()));
  }
  // Trims the other list's storage, as EnTableau does.
  void AjouterListe(TypeListe& AAutre) { AjouterTableau(AAutre.EnTableau()); }

  const T& GetElement(int32_t AIndex) const { return FStockage[IndexVerifie(AIndex)]; }
  const T& operator[](int32_t AIndex) const { return GetElement(AIndex); }

  void SetElement(int32_t AIndex, const T& AValeur)
  {
    int32_t i = IndexVerifie(AIndex);
    T LValeur = AValeur;  // it may lie in the storage about to be copied
    RendreUnique();
    FStockage[i] = std::move(LValeur);
    const T& LStocke = FStockage[i];
    if (!FNonTrie &&
        ((i > 0 && Comparateur()(LStocke, FStockage[i - 1]) < 0) || (i + 1 < FCount && Comparateur()(LStocke, FStockage[i + 1]) > 0)))
      FNonTrie = true;
  }

  // The index of the value (the first of several equal ones when sorted), else ~Count().
  int32_t Rechercher(const T& AValeur) const
  {
    VerifierInitialisation();
    TComparaison<T> LComparer = Comparateur();
    if (FNonTrie || FCount < 8) {
      for (int32_t i = 0; i < FCount; ++i)
        if (LComparer(FStockage[i], AValeur) == 0)
          return i;
      return ~FCount;
    }
    const T* LDebut = FStockage.Donnees();
    const T* LPos = std::lower_bound(LDebut, LDebut + FCount, AValeur, [LComparer](const T& A, const T& B) { return LComparer(A, B) < 0; });
    if (LPos != LDebut + FCount && LComparer(*LPos, AValeur) == 0)
      return static_cast<int32_t>(LPos - LDebut);
    return ~FCount;
  }
  bool Contient(const T& AValeur) const { return Rechercher(AValeur) >= 0; }

  // Removes ANombre elements from AIndex; the following ones move down.
  void Supprimer(int32_t AIndex, int32_t ANombre = 1)
  {
    VerifierInitialisation();
    if (AIndex < 0 || AIndex >= FCount)
      LeverErreurEtendue();
    if (ANombre <= 0)
      throw EArgumentException(Generics_Commun_RS_ArgumentNonValide.Texte());
    // Removing past the end would shift elements that are not there.
    if (ANombre > FCount - AIndex)
      LeverErreurEtendue();
    RendreUnique();
    T* LDonnees = FStockage.Donnees();
    std::move(LDonnees + AIndex + ANombre, LDonnees + FCount, LDonnees + AIndex);
    std::fill(LDonnees + FCount - ANombre, LDonnees + FCount, T{});
    FCount -= ANombre;
  }

private:
  using TConteneurTableau<T>::FCount;
  using TConteneurTableau<T>::FStockage;

  int32_t IndexVerifie(int32_t AIndex) const
  {
    int32_t i = NormaliserIndex(AIndex, false);
    if (i < 0)
      i += FCount;
    if (i < 0 || i >= FCount)
      LeverErreurEtendue();
    return i;
  }

  bool FNonTrie = false;
};

extern template struct TypeListe<std::string>;
extern template struct TypeListe<int32_t>;
extern template struct TypeListe<uint32_t>;
