#pragma once
// The platform's growable arrays and small helpers over them and over lists of texts.
//
// TTableau<T> is a Delphi dynamic array: a counted reference to one run of elements. Copies of
// the variable share the elements (a change through one is seen through the other); an empty
// array holds nothing at all, so that its reference count is 0; SetLength gives the variable a
// private run when it shares one. Containers that want copy on write test NombreReferences
// before they write.
//
//   TTableau<uint32_t> LVersion = TableauCardinalDepuis({2025, 1, 0});
//   if (NombreReferencesTableau(LPages) > 1) LPages = LPages.Copie();

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

template <class T>
class TTableau
{
public:
  TTableau() = default;
  TTableau(std::initializer_list<T> AValeurs)
  {
    if (AValeurs.size())
      FDonnees = std::make_shared<std::vector<T>>(AValeurs);
  }
  explicit TTableau(std::vector<T> AValeurs)
  {
    if (!AValeurs.empty())
      FDonnees = std::make_shared<std::vector<T>>(std::move(AValeurs));
  }
  explicit TTableau(std::span<const T> AValeurs)
  {
    if (!AValeurs.empty())
      FDonnees = std::make_shared<std::vector<T>>(AValeurs.begin(), AValeurs.end());
  }

  int32_t Length() const { return FDonnees ? static_cast<int32_t>(FDonnees->size()) : 0; }
  bool EstVide() const { return !FDonnees; }

  // Delphi's SetLength: the variable ends with a private run of ALongueur elements, the first
  // ones kept, the new ones default values; 0 lets the run go.
  void SetLength(int32_t ALongueur)
  {
    if (ALongueur <= 0) {
      FDonnees.reset();
      return;
    }
    if (FDonnees && FDonnees.use_count() == 1) {
      FDonnees->resize(static_cast<size_t>(ALongueur));
      return;
    }
    auto LNouveau = std::make_shared<std::vector<T>>();
    LNouveau->reserve(static_cast<size_t>(ALongueur));
    if (FDonnees)
      LNouveau->assign(FDonnees->begin(), FDonnees->begin() + std::min<int32_t>(ALongueur, Length()));
    LNouveau->resize(static_cast<size_t>(ALongueur));
    FDonnees = std::move(LNouveau);
  }

  // Delphi's Copy: a new array holding the same elements.
  TTableau Copie() const { return FDonnees ? TTableau(*FDonnees) : TTableau(); }

  // The counted references to the run; 0 for an empty array.
  int32_t NombreReferences() const { return FDonnees ? static_cast<int32_t>(FDonnees.use_count()) : 0; }

  // Elements are shared with every copy of the variable, as Delphi's are.
  T& operator[](int32_t AIndex) const { return (*FDonnees)[static_cast<size_t>(AIndex)]; }
  T* Donnees() const { return FDonnees ? FDonnees->data() : nullptr; }
  T* begin() const { return Donnees(); }
  T* end() const { return Donnees() + Length(); }
  std::span<T> Elements() const { return {Donnees(), static_cast<size_t>(Length())}; }
  std::vector<T> EnVecteur() const { return FDonnees ? *FDonnees : std::vector<T>(); }

  // Same elements in the same order (not the same run).
  friend bool operator==(const TTableau& A, const TTableau& B) { return std::ranges::equal(A.Elements(), B.Elements()); }
  // The same run, as Delphi compares two array variables.
  bool MemeStockage(const TTableau& AAutre) const { return FDonnees == AAutre.FDonnees; }

private:
  std::shared_ptr<std::vector<T>> FDonnees;
};

using TTableauCardinaux = TTableau<uint32_t>;
using TTableauChaines = TTableau<std::string>;

TTableauCardinaux TableauCardinalDepuis(std::initializer_list<uint32_t> AValeurs);
TTableauCardinaux TableauCardinalDepuis(std::span<const uint32_t> AValeurs);
TTableauChaines TableauChainesDepuis(std::initializer_list<std::string> AValeurs);
TTableauChaines TableauChainesDepuis(std::span<const std::string> AValeurs);
// A new array whose strings have storage of their own, for a new owner.
TTableauChaines CopierTableauChaines(const TTableauChaines& ATableau);

template <class T>
int32_t NombreReferencesTableau(const TTableau<T>& ATableau)
{
  return ATableau.NombreReferences();
}

// The non-empty items in order, the separator between two of them.
std::string JoindreNonVides(std::span<const std::string> AItems, std::string_view ASeparateur);
std::string JoindreNonVides(std::initializer_list<std::string> AItems, std::string_view ASeparateur);
// The non-empty items joined as a sentence: the last separator before the array's last element
// when that element is not empty, the ordinary one elsewhere; with AMinuscules, every item after
// the first written is lower-cased in the user's locale ("lundi, mardi et mercredi").
std::string JoindreAvecDernierSeparateur(std::span<const std::string> AItems, std::string_view ASeparateur,
                                         std::string_view ADernierSeparateur, bool AMinuscules);
std::string JoindreAvecDernierSeparateur(std::initializer_list<std::string> AItems, std::string_view ASeparateur,
                                         std::string_view ADernierSeparateur, bool AMinuscules);
