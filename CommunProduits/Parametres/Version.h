#pragma once
// The product version value: numbers most significant first (2024.1.0.12 is [2024, 1, 0, 12]).
// Only what the application identity needs: the foundation's full version module (byte,
// formatter and XML forms, file versions) replaces this header when it lands.

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

struct TypeVersion
{
  std::vector<uint32_t> Numeros;

  TypeVersion() = default;
  TypeVersion(std::initializer_list<uint32_t> ANumeros) : Numeros(ANumeros) {}
  explicit TypeVersion(std::vector<uint32_t> ANumeros) : Numeros(std::move(ANumeros)) {}
  // The first ANombreNumeros numbers; with AAgrandirSiNecessaire missing numbers count 0.
  TypeVersion(const TypeVersion& AVersion, int ANombreNumeros, bool AAgrandirSiNecessaire)
  {
    size_t LNombre = ANombreNumeros < 0 ? 0 : static_cast<size_t>(ANombreNumeros);
    Numeros.assign(AVersion.Numeros.begin(), AVersion.Numeros.begin() + std::min(LNombre, AVersion.Numeros.size()));
    if (AAgrandirSiNecessaire) Numeros.resize(LNombre, 0);
  }

  // The numbers from ACommencerA on, joined by ASeparateur.
  std::string EnChaine(const std::string& ASeparateur = ".", int ACommencerA = 0) const
  {
    std::string LRes;
    size_t LDebut = ACommencerA < 0 ? 0 : static_cast<size_t>(ACommencerA);
    for (size_t i = LDebut; i < Numeros.size(); ++i) {
      if (i > LDebut) LRes += ASeparateur;
      LRes += std::to_string(Numeros[i]);
    }
    return LRes;
  }

  // Digit runs separated by anything else; false (and empty) when a run has 10 digits or more.
  static bool TryDepuisChaine(const std::string& AChaine, TypeVersion& AVersion)
  {
    AVersion.Numeros.clear();
    std::vector<uint32_t> LNumeros;
    size_t i = 0;
    while (i < AChaine.size()) {
      if (AChaine[i] < '0' || AChaine[i] > '9') { ++i; continue; }
      size_t LDebut = i;
      uint64_t LValeur = 0;
      while (i < AChaine.size() && AChaine[i] >= '0' && AChaine[i] <= '9') LValeur = LValeur * 10 + (AChaine[i++] - '0');
      if (i - LDebut >= 10) return false;
      LNumeros.push_back(static_cast<uint32_t>(LValeur));
    }
    AVersion.Numeros = std::move(LNumeros);
    return true;
  }

  uint32_t VersionMajeure() const { return Numeros.empty() ? 0 : Numeros[0]; }
  uint32_t GetNumeroOuZero(int AIndice) const
  {
    return AIndice >= 0 && static_cast<size_t>(AIndice) < Numeros.size() ? Numeros[AIndice] : 0;
  }

  friend bool operator==(const TypeVersion& A, const TypeVersion& B) { return A.Numeros == B.Numeros; }
};

// The first two numbers, the second shifted right by 8 bits ([2024, 513, 7] gives [2024, 2]).
inline TypeVersion VersionCourte(const TypeVersion& AVersion)
{
  return TypeVersion{AVersion.GetNumeroOuZero(0), AVersion.GetNumeroOuZero(1) >> 8};
}
