#pragma once
// Property trees: named, typed values addressed by dotted paths ("Page.Entete.NomBase"), and the
// saver base that writes a tree to a medium and reads it back.
//
//   TProprietes LProps;
//   LProps.Affecter("Page.Entete.NomBase", std::string("Base"));
//   LProps.Affecter("Page.Orientation", 1);
//   int32_t LOrientation = LProps.GetAvecException("Page.Orientation");  // type-checked
//   for (TEnumerateurProprietes LEnum(LProps); LEnum.MoveNext();)
//     Afficher(LEnum.Current().PathProp);                          // leaves only, name order
//
// Child names ignore letter case and never hold ".". A value read out of a tree shares its
// sub-tree or blob with the tree (SeraFinalise true); a value built by a conversion owns its
// payload until a tree takes it over.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Plateforme/Systeme/DateHeure.h"
#include "Plateforme/Systeme/Exception.h"

// Ordinal values are part of the messages.
enum TypeTypeProp : uint8_t { tvInteger, tvCardinal, tvInt64, tvDouble, tvString, tvBoolean, tvProprietes, tvSet, tvBlob, tvTDateTime };

enum TypeSensLiaison : uint8_t { sLire, sEcrire };

VN_DECLARER_EXCEPTION(EExceptionPropriete, Exception);
VN_DECLARER_EXCEPTION(EExceptionProprieteTypeMismatch, EExceptionPropriete);
VN_DECLARER_EXCEPTION(EExceptionProprieteInexistante, EExceptionPropriete);
VN_DECLARER_EXCEPTION(EExceptionProprietePathInvalide, EExceptionPropriete);
VN_DECLARER_EXCEPTION(EExceptionSauvegardeur, EExceptionPropriete);

VN_RESOURCESTRING(Proprietes_RS_TypeMismatch_DD, "Type mismatch : %d attendu %d trouvé");
VN_RESOURCESTRING(Proprietes_RS_SeparateurMalPlace_SS, "Séparateur \"%s\" mal placé dans \"%s\"");
VN_RESOURCESTRING(Proprietes_RS_PathInvalideEcriture_DD, "Path invalide : sous-propriete de type %d et non %d (tvProprietes)");
VN_RESOURCESTRING(Proprietes_RS_PathInvalideLecture_DD, "Path invalide : sous-propriété de type %d et non %d (tvProprietes)");
VN_RESOURCESTRING(Proprietes_RS_ProprieteNonTrouvee_S, "Propriété non trouvée : %s");
VN_RESOURCESTRING(Proprietes_RS_IndexHorsLimites_D, "Index propriété hors limites (%d)");
VN_RESOURCESTRING(Proprietes_RS_Doublon_S, "Doublons non autorisés : la propriété « %s » existe déjà");

inline constexpr char SeparateurProprietes = '.';
inline constexpr int TailleMaxSetProp = 32;

class TProprietes;
using TypeSetProp = std::array<uint8_t, TailleMaxSetProp>;

struct TypeValeurProp
{
  std::string VString;  // UTF-8, tvString only
  bool SeraFinalise = false;
  TypeTypeProp TypeProp = tvInteger;
  union
  {
    int32_t VInteger;
    uint32_t VCardinal;
    int64_t VInt64 = 0;
    double VDouble;
    TDateTime VTDateTime;
    bool VBoolean;
  };
  TypeSetProp VSet{};
  std::shared_ptr<TProprietes> VProprietes;
  std::shared_ptr<std::vector<uint8_t>> VBuffer;
  uint32_t VTaille = 0;

  TypeValeurProp() = default;
  TypeValeurProp(int32_t AValeur) : TypeProp(tvInteger), VInteger(AValeur) {}
  TypeValeurProp(uint32_t AValeur) : TypeProp(tvCardinal), VCardinal(AValeur) {}
  TypeValeurProp(int64_t AValeur) : TypeProp(tvInt64), VInt64(AValeur) {}
  TypeValeurProp(double AValeur) : TypeProp(tvDouble), VDouble(AValeur) {}
  TypeValeurProp(std::string AValeur) : VString(std::move(AValeur)), TypeProp(tvString) {}
  TypeValeurProp(const char* AValeur) : VString(AValeur), TypeProp(tvString) {}
  TypeValeurProp(bool AValeur) : TypeProp(tvBoolean), VBoolean(AValeur) {}
  // Takes the sub-tree over.
  TypeValeurProp(std::unique_ptr<TProprietes> AValeur);
  // TDateTime is a double: its value is built by name.
  static TypeValeurProp DepuisDateTime(TDateTime AValeur);
  static TypeValeurProp DepuisSet(const void* ASet, int ATaille);
  static TypeValeurProp DepuisBlob(const void* ABuffer, uint32_t ATaille);

  // Type-checked readings: EExceptionProprieteTypeMismatch on another type (no widening).
  int32_t EnInteger() const;
  uint32_t EnCardinal() const;
  int64_t EnInt64() const;
  double EnDouble() const;
  TDateTime EnDateTime() const;
  std::string EnString() const;
  bool EnBoolean() const;
  TProprietes& EnProprietes() const;
  TypeSetProp EnSet() const;

  operator int32_t() const { return EnInteger(); }
  operator uint32_t() const { return EnCardinal(); }
  operator int64_t() const { return EnInt64(); }
  operator double() const { return EnDouble(); }
  operator std::string() const { return EnString(); }
  operator bool() const { return EnBoolean(); }

  friend bool operator==(const TypeValeurProp& A, const TypeValeurProp& B);

private:
  void VerifierType(TypeTypeProp AAttendu) const;
};

// A value stored in a tree; owns its payload.
class TValeurProp
{
public:
  // A borrowed blob is copied; any other payload is taken as it is.
  explicit TValeurProp(TypeValeurProp AVal);
  static std::unique_ptr<TValeurProp> CreateSet(int ATaille, const void* ASet);
  static std::unique_ptr<TValeurProp> CreateBlob(const void* ABuffer, uint32_t ATaille);
  static std::unique_ptr<TValeurProp> CreateBlobVide();

  TypeValeurProp FValeur;
};

struct TypeCoupleEnumere
{
  std::string PathProp;
  TypeValeurProp ValeurProp;
};

class TEnumerateurProprietes;

class TProprietes
{
public:
  TProprietes() = default;
  TProprietes(const TProprietes&) = delete;
  TProprietes& operator=(const TProprietes&) = delete;
  ~TProprietes() { Vider(); }

  // Stores AValeur at the path; the tree takes AValeur over in every case. Not AModifiable: the
  // last segment must be new.
  void SetValeur(const std::string& APathProp, std::unique_ptr<TValeurProp> AValeur, bool AModifiable);
  void Ajouter(const std::string& APathProp, TypeValeurProp AVal);
  void AjouterSet(const std::string& APathProp, const void* ASet, int ATaille);
  void Affecter(const std::string& APathProp, TypeValeurProp AVal);

  bool Get(const std::string& APathProp, TypeValeurProp& AVal) const;
  TypeValeurProp GetAvecException(const std::string& APathProp) const;
  bool ProprieteExiste(const std::string& APathProp) const;
  bool GetSet(const std::string& APathProp, void* ASet, int ATaille) const;

  int NbProprietes() const { return static_cast<int>(FProps.size()); }
  void GetPropNumero(int ANumero, std::string& ANom, TypeValeurProp& AValeur) const;
  void Vider() { FProps.clear(); }

  std::unique_ptr<TEnumerateurProprietes> GetEnumerator() const;

  void Lier(const std::string& APathProp, int32_t& AVal, TypeSensLiaison AMode);
  void Lier(const std::string& APathProp, uint32_t& AVal, TypeSensLiaison AMode);
  void Lier(const std::string& APathProp, int64_t& AVal, TypeSensLiaison AMode);
  void Lier(const std::string& APathProp, double& AVal, TypeSensLiaison AMode);
  void Lier(const std::string& APathProp, std::string& AVal, TypeSensLiaison AMode);
  void Lier(const std::string& APathProp, bool& AVal, TypeSensLiaison AMode);
  void LierDateTime(const std::string& APathProp, TDateTime& AVal, TypeSensLiaison AMode);
  void LierSet(const std::string& APathProp, void* ASet, int ATaille, TypeSensLiaison AMode);
  // A one-byte enumeration, kept as its ordinal in a tvInteger.
  template <typename E>
  void LierEnum(const std::string& APathProp, E& AVal, TypeSensLiaison AMode)
  {
    static_assert(sizeof(E) == 1, "une énumération d'un octet");
    LierOctet(APathProp, reinterpret_cast<uint8_t&>(AVal), AMode);
  }

private:
  friend class TEnumerateurProprietes;
  struct TEntree
  {
    std::string Nom;
    std::string Cle;  // the name in lower case, by which the list is sorted
    std::unique_ptr<TValeurProp> Valeur;
  };

  void LierOctet(const std::string& APathProp, uint8_t& AVal, TypeSensLiaison AMode);
  // The position of the name, or where it would be inserted (ATrouve false).
  size_t Chercher(const std::string& ANom, bool& ATrouve) const;
  const TValeurProp* Trouver(const std::string& ANom) const;

  std::vector<TEntree> FProps;
};

// Depth-first over the leaves, in name order.
class TEnumerateurProprietes
{
public:
  explicit TEnumerateurProprietes(const TProprietes& AProps, std::string APrefixe = {}) : Props(&AProps), Prefixe(std::move(APrefixe)) {}
  bool MoveNext();
  TypeCoupleEnumere Current() const;

  const TProprietes* Props;  // weak
  int Indice = -1;
  std::string Prefixe;
  std::unique_ptr<TEnumerateurProprietes> Fils;
};

// The medium a tree is written to and read from.
class TSauvegardeur : public TObject
{
  VN_CLASSE(TSauvegardeur, TObject)
public:
  // Fills the tree from the medium; 0 when every item was read.
  virtual int Lire(TProprietes& AProps) = 0;
  virtual void Ecrire(const TProprietes& AProps) = 0;
  virtual void Rewind() = 0;
};
