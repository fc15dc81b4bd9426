#pragma once
// Product versions: numbers most significant first (2024.1.0.12 is [2024, 1, 0, 12]), any
// count, trailing zeros significant ([1, 0] > [1]) until removed. Text, order, the compact
// byte form exchanged with the update service, the XML form of the servers list and error
// reports, and the version of an executable file.
//
//   TypeVersion LVersion;
//   if (TypeVersion::TryDepuisChaine("2024.1.0.12", LVersion) && LVersion > TypeVersion::Create({2024})) ...
//   std::vector<uint8_t> LOctets = static_cast<std::vector<uint8_t>>(LVersion);

#include <cstdint>
#include <initializer_list>
#include <istream>
#include <optional>
#include <string>
#include <vector>

#include <libxml/tree.h>

#include "CommunProduits/Fondation/AttributsRTTI.h"
#include "Plateforme/Rtti/Rtti.h"
#include "Plateforme/Systeme/ChaineRessource.h"
#include "Plateforme/Systeme/Flux.h"

VN_RESOURCESTRING(Version_RS_NumerosInvalides, "Numéros de version invalides.");
VN_RESOURCESTRING(Version_RS_ErreurLectureVersion_SDS, "Impossible de lire les informations de version du fichier %s\r\n%s (%d)");

struct TypeVersion
{
  std::vector<uint32_t> Numeros;

  TypeVersion() = default;
  TypeVersion(std::initializer_list<uint32_t> ANumeros) : Numeros(ANumeros) {}
  explicit TypeVersion(std::vector<uint32_t> ANumeros) : Numeros(std::move(ANumeros)) {}
  TypeVersion(const TypeVersion& AVersion, int32_t ANombreNumeros, bool AAgrandirSiNecessaire)
      : TypeVersion(Create(AVersion, ANombreNumeros, AAgrandirSiNecessaire))
  {}
  TypeVersion(const TypeVersion&) = default;
  TypeVersion(TypeVersion&&) = default;
  TypeVersion& operator=(const TypeVersion&) = default;
  TypeVersion& operator=(TypeVersion&&) = default;

  static TypeVersion Create(std::initializer_list<uint32_t> ANumeros) { return TypeVersion{std::vector<uint32_t>(ANumeros)}; }
  static TypeVersion Create(const std::vector<uint32_t>& ANumeros) { return TypeVersion{ANumeros}; }
  // The first ANombreNumeros numbers; with AAgrandireSiNecessaire missing ones are added as 0.
  static TypeVersion Create(const TypeVersion& AVersion, int32_t ANombreNumeros, bool AAgrandireSiNecessaire);

  // The compact byte form: one byte per number when the first is below 255 and the others at
  // most 255, else 0xFF then 4 bytes per number, most significant first.
  explicit operator std::vector<uint8_t>() const;
  // Raises Exception "Numéros de version invalides." for a long form whose length is not 4 per number.
  static TypeVersion DepuisOctets(const std::vector<uint8_t>& AOctets);

  std::string EnChaine(const std::string& ASeparateur = ".", int32_t ACommencerA = 0) const;
  // Runs of digits are the numbers, anything else separates them ("V1 - 2" is [1, 2]); false,
  // with an empty version, when a run has 10 digits or more.
  [[nodiscard]] static bool TryDepuisChaine(const std::string& AChaine, TypeVersion& AVersion);
  static int32_t Comparer(const TypeVersion& AGauche, const TypeVersion& ADroite);

  uint32_t VersionMajeure() const { return Numeros.empty() ? 0 : Numeros[0]; }
  uint32_t GetNumeroOuZero(int32_t AIndice) const
  {
    return AIndice >= 0 && static_cast<size_t>(AIndice) < Numeros.size() ? Numeros[AIndice] : 0;
  }
  void EnleverZerosALaFin();

  // The formatter form: the count, then each number as an unsigned 32-bit value. F is the
  // serialisation subsystem's IFormatter, which this layer does not see.
  template <class F>
  void Serialiser(F& AFormateur) const
  {
    AFormateur.EcrireCompte(static_cast<int32_t>(Numeros.size()));
    for (uint32_t N : Numeros)
      AFormateur.EcrireCardinal(N);
  }
  // Replaces the numbers. The count comes from outside: nothing is reserved on its word, so a
  // forged count fails at the end of the stream instead of allocating; a negative one raises
  // EReadError.
  template <class F>
  void Deserialiser(F& AFormateur)
  {
    const int32_t LCompte = AFormateur.LireCompte();
    if (LCompte < 0)
      throw EReadError(Flux_RS_ErreurLecture.Texte());
    std::vector<uint32_t> LNumeros;
    for (int32_t I = 0; I < LCompte; ++I)
      LNumeros.push_back(AFormateur.LireCardinal());
    Numeros = std::move(LNumeros);
  }

  // A "TypeVersion" element with one "Numero" child per number, replacing the node's former one.
  xmlNodePtr SerialiserDansXml(xmlNodePtr ANoeud) const;
  // Raises EConvertError for a number that is not a decimal integer.
  void DeserialiserDepuisXml(xmlNodePtr ANoeud);

  friend bool operator==(const TypeVersion& A, const TypeVersion& B) { return Comparer(A, B) == 0; }
  friend bool operator<(const TypeVersion& A, const TypeVersion& B) { return Comparer(A, B) < 0; }
  friend bool operator>(const TypeVersion& A, const TypeVersion& B) { return Comparer(A, B) > 0; }
  friend bool operator<=(const TypeVersion& A, const TypeVersion& B) { return Comparer(A, B) <= 0; }
  friend bool operator>=(const TypeVersion& A, const TypeVersion& B) { return Comparer(A, B) >= 0; }
};

class TComparerVersion
{
public:
  static int32_t ComparerVersion(const void* AGauche, const void* ADroite);
  static IPtr<IComparateurNonType> GetComparateur();
};

// Not an aggregate: a version is built from its numbers (TypeVersion{6, 0, 1}); one member.
VN_RECORD_NON_COMPTABLE(TypeVersion, (std::make_shared<DefaultComparer>(&TComparerVersion::GetComparateur)), 1, VN_CHAMP(Numeros));

bool EstDeQuatriemeNumeroEleve(const TypeVersion& AVersion);
// [2024, 513, 7] gives [2024, 2]: the second number carries the month in its high byte.
TypeVersion VersionCourte(const TypeVersion& AVersion);

// The fixed part of a version resource (VS_FIXEDFILEINFO).
struct TInfosVersionFichier
{
  uint32_t Signature = 0;
  uint32_t VersionStructure = 0;
  uint32_t VersionFichierMS = 0;
  uint32_t VersionFichierLS = 0;
  uint32_t VersionProduitMS = 0;
  uint32_t VersionProduitLS = 0;
  uint32_t MasqueIndicateurs = 0;
  uint32_t Indicateurs = 0;
  uint32_t SystemeCible = 0;
  uint32_t TypeFichier = 0;
  uint32_t SousTypeFichier = 0;
  uint32_t DateMS = 0;
  uint32_t DateLS = 0;
};

// Finds the version resource (a VS_VERSION_INFO block, as Windows executables and the
// console's own programs carry it) in the file's bytes. Raises Exception with
// "Impossible de lire les informations de version du fichier ..." when the file cannot be read
// or holds no such block.
TInfosVersionFichier LireInfosVersionFichier(const std::string& AFichier);
// The same search in a stream read in chunks of the given size (at least 1; any size finds the same block);
// none when the stream holds no block.
std::optional<TInfosVersionFichier> ChercherInfosVersion(std::istream& AFlux, size_t ATailleMorceau = 1 << 20);
// The file version's four numbers, trailing zeros removed (3.2.0.0 gives [3, 2]).
TypeVersion VersionDeFichier(const std::string& AFichier);
// The version of a loaded module (a dlopen handle; nil for the program itself).
TypeVersion VersionDeModule(void* AModule);

// The bytes of a version block for the given file version, laid out as the resource compiler
// writes it (header, key, fixed part): the programs of the console embed one.
std::vector<uint8_t> BlocVersionFichier(const TypeVersion& AVersion);
