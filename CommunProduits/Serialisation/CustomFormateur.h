#pragma once
// The base of every formatter: owns or borrows the stream, holds the encoding and the
// context, writes and reads values by their descriptors, class references by meta-information
// name and objects with their class's name in front of their content. Each concrete formatter
// gives the basic typed writers and readers.
//
//   TBinaryFormatter LFormateur(&TEncoding::UTF8(), &LFlux, false);
//   LFormateur.EcrireObjetInterface(LResultat.get(), FormatSerialisation<TFSTout>());
//   ...
//   TObjetLu LObjet(LLecteur.LireObjet(FormatSerialisation<TFSTout>()));   // freed as it must be

#include <cstring>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "CommunProduits/Fondation/ListeMetaInfo.h"
#include "CommunProduits/Serialisation/FSTout.h"
#include "CommunProduits/Serialisation/Serialisation.h"

VN_RESOURCESTRING(CustomFormateur_RS_NeSaitPasEcrire_SS, "%s.Write () ne sait pas écrire une donnée de type %s");
VN_RESOURCESTRING(CustomFormateur_RS_NeSaitPasLire_SS, "%s.Read () ne sait pas lire une donnée de type %s");
VN_RESOURCESTRING(CustomFormateur_RS_MetaInfoManquante_S, "Les méta-informations de nom \"%s\" sont incomplètes ou manquantes.");
VN_RESOURCESTRING(CustomFormateur_RS_PasDInstanciateur_S, "Pas d'instanciateur pour les méta-informations de nom %s");
VN_RESOURCESTRING(CustomFormateur_RS_ObjetsInterfacables, "On ne sait desérialiser que des objets interfaçables");
VN_RESOURCESTRING(CustomFormateur_RS_PasUneClasse_S, "Le type %s n'est pas une classe");
VN_RESOURCESTRING(CustomFormateur_RS_SansMetaInfoClasse, "L'interface ne supporte pas IAvecMetaInfoClasse");
VN_RESOURCESTRING(CustomFormateur_RS_SansIInterface_S, "La classe %s n'implémente pas IInterface");
VN_RESOURCESTRING(CustomFormateur_RS_ElementsTropGrands_D, "Les éléments de plus de %d Go ne sont pas gérés.");

// The names written for a nil object or class, and the sections around them.
inline constexpr const char* MetaInfoNil = "NIL";
inline constexpr const char* SectionObjet = "Objet";
inline constexpr const char* SectionNomMetaInfo = "NomMetaInfo";

class TCustomFormateur;
class TMemoryStream;
struct IInstanciateur;
struct IInstanciateurObjetSerialisable;

class TMethodesParametreesCustomFormateur final : public TMethodesParametreesFormateur
{
public:
  explicit TMethodesParametreesCustomFormateur(TCustomFormateur* AFormateur) : FFormateur(AFormateur) {}
  void EcrireValeur(const void* AValeur, uint8_t AOptions, const TTypeInfo* AInfo) override;
  void LireValeur(void* AValeur, uint8_t AOptions, const TTypeInfo* AInfo) override;

private:
  TCustomFormateur* FFormateur;  // weak: the formatter owns this table
};

class TCustomFormateur : public TObjetInterfacable, public IFormatter
{
  VN_CLASSE(TCustomFormateur, TObjetInterfacable, IFormatter)
public:
  // A nil stream: the formatter writes into its own byte stream (reachable by GetFlux).
  TCustomFormateur(const TEncoding* AEncodage, TStream* AFlux, bool APossedeFlux);
  ~TCustomFormateur() override;

  TStream* GetFlux() override { return FFlux; }
  TMethodesParametreesFormateur* GetMethodesParametrees() override { return &FMethodesParametrees; }
  const TEncoding* GetEncodage() override { return FEncodage; }
  void SetEncodage(const TEncoding* AEncodage) override;
  IPtr<IContexteSerialisation> GetContexte() override { return FContexte; }
  void SetContexte(const IPtr<IContexteSerialisation>& AContexte) override { FContexte = AContexte; }

  // By descriptor: integers, enumerations and sets by name, floats, 64-bit integers, strings.
  virtual void EcrireValeur(const void* AValeur, uint8_t AOptions, const TTypeInfo* AInfo);
  virtual void LireValeur(void* AValeur, uint8_t AOptions, const TTypeInfo* AInfo);
  // The record's name in the section "NomMetaInfo"; "NIL" for none.
  virtual void EcrireMetaInfo(const IPtr<IMetaInfo>& AMetaInfo);
  virtual IPtr<IMetaInfo> LireMetaInfo();

  void EcrireCompte(int32_t AValeur) override { EcrireInteger(AValeur); }
  int32_t LireCompte() override { return LireInteger(); }
  void EcrireCompteNonSigne(uint32_t AValeur) override { EcrireCardinal(AValeur); }
  uint32_t LireCompteNonSigne() override { return LireCardinal(); }
  void EcrireClasse(const TClasse* AClasse) override;
  const TClasse* LireClasse() override;
  void EcrireTableauInteger(const std::vector<int32_t>& AValeur) override;
  std::vector<int32_t> LireTableauInteger() override;
  void EcrireTableauCardinal(const std::vector<uint32_t>& AValeur) override;
  std::vector<uint32_t> LireTableauCardinal() override;
  void EcrireObjetInterface(IInterface* AInstance, TypeClasseFormatSerialisation AFormat) override;
  void LireObjetInterface(IPtr<IInterface>& AInstance, TypeClasseFormatSerialisation AFormat) override;
  void EcrireObjet(TObject* AObjet, TypeClasseFormatSerialisation AFormat) override;
  TObject* LireObjet(TypeClasseFormatSerialisation AFormat) override;
  void ReserverCapacite(int64_t ATaille) override;

  IPtr<IInterface> LireObjetInterface(TypeClasseFormatSerialisation AFormat)
  {
    IPtr<IInterface> LRes;
    LireObjetInterface(LRes, AFormat);
    return LRes;
  }

  // This formatter as IFormatter (an heir that adds an interface derived from IFormatter has
  // two ways to it).
  IFormatter* CommeFormatter() { return this; }

protected:
  // A class record as a reader of objects needs it: looked up once for each name read (its
  // exact bytes; the registry's lookup ignores case), with its instanciators, and kept while the
  // registry's generation stays the same.
  struct TMetaInfoLue
  {
    std::string Nom;
    IPtr<IMetaInfo> MetaInfo;
    // Weak, both: delegates of the record, which lives with the entry.
    IInstanciateur* Instanciateur = nullptr;
    IInstanciateurObjetSerialisable* InstanciateurSerialisable = nullptr;
  };
  // The record named next in the stream: nil for "NIL", "Les méta-informations ... manquantes"
  // for a name that no single record has. The entry is good until the next name is read.
  virtual const TMetaInfoLue* LireMetaInfoLue();
  // The entry of a name read before, nil when none is kept (or the registry changed since).
  const TMetaInfoLue* MetaInfoLueEnCache(std::string_view ANom)
  {
    if (TSingletonMetaInfo::Generation() != FGenerationMetaInfosLues) {
      OublierMetaInfosLues();
      return nullptr;
    }
    for (const TMetaInfoLue& LLue : FMetaInfosLues)
      if (NomsEgaux(LLue.Nom, ANom))
        return &LLue;
    return nullptr;
  }
  // The stream when it is a memory stream of its own class, which the formatters write and read
  // in place; nil for any other stream.
  TMemoryStream* FluxMemoire() const { return FFluxMemoire; }
  bool EncodageUtf8() const { return FEncodageUtf8; }

  // A count read from the stream (elements of at least ATailleElement bytes each) is checked
  // before anything is sized from it: negative counts are refused here, formatters that know
  // how many bytes are left refuse larger ones.
  virtual void VerifierCompteLu(int64_t ACompte, int64_t ATailleElement);
  // Lengths written on 4 signed bytes: 2^31 elements or more are refused.
  static void VerifierTaille(size_t ATaille);
  template <class T, class F>
  void EcrireTableau(const std::vector<T>& ATableau, F AEcrireElement)
  {
    VerifierTaille(ATableau.size());
    EcrireCompte(static_cast<int32_t>(ATableau.size()));
    for (T v : ATableau)
      AEcrireElement(v);
  }
  // A count, checked, then as many elements of 4 bytes.
  template <class T, class F>
  std::vector<T> LireTableau(F ALireElement)
  {
    int32_t n = LireCompte();
    VerifierCompteLu(n, 4);
    std::vector<T> LTableau(static_cast<size_t>(n));
    for (T& v : LTableau)
      v = ALireElement();
    return LTableau;
  }
  [[noreturn]] void LeverNeSaitPasEcrire(const TTypeInfo* AInfo);
  [[noreturn]] void LeverNeSaitPasLire(const TTypeInfo* AInfo);
  [[noreturn]] static void LeverErreurLecture();
  [[noreturn]] static void LeverErreurEcriture();

private:
  enum class TypeLectureObjet : uint8_t { Interface, Objet };
  TObject* LireObjetCommun(TypeClasseFormatSerialisation AFormat, TypeLectureObjet ALecture, IPtr<IInterface>* AInterface);
  const TMetaInfoLue& MetaInfoLue(const std::string& ANom);
  void OublierMetaInfosLues();
  // Compared eight bytes at a time: the names of classes are short, and a call to the
  // library's comparison would cost more than the comparison.
  static bool NomsEgaux(std::string_view A, std::string_view B)
  {
    if (A.size() != B.size())
      return false;
    size_t i = 0;
    for (uint64_t x, y; i + 8 <= A.size(); i += 8) {
      std::memcpy(&x, A.data() + i, 8);
      std::memcpy(&y, B.data() + i, 8);
      if (x != y)
        return false;
    }
    for (; i < A.size(); ++i)
      if (A[i] != B[i])
        return false;
    return true;
  }
  const std::string& NomAEcrire(const IPtr<IMetaInfo>& AMetaInfo);
  void EcrireEnsembleParNoms(const void* AValeur, const TTypeInfo* AInfo);
  void LireEnsembleParNoms(void* AValeur, uint8_t AOptions, const TTypeInfo* AInfo);

  // Objects read inside the object being read: bounded, so that a crafted stream of nested
  // objects cannot exhaust the stack.
  static constexpr int ProfondeurMaxObjets = 512;
  int FProfondeurObjets = 0;

  TMethodesParametreesCustomFormateur FMethodesParametrees{this};
  bool FPossedeFlux;
  TStream* FFlux;
  TMemoryStream* FFluxMemoire;
  const TEncoding* FEncodage;
  bool FEncodageUtf8;
  IPtr<IContexteSerialisation> FContexte;

  // The class records met in this stream: an object's class is looked up (and the registry's
  // section taken) once per class, not once per object. Few classes go through one stream; a
  // stream that names more starts the list again.
  static constexpr size_t MaxMetaInfos = 64;
  std::vector<TMetaInfoLue> FMetaInfosLues;
  uint64_t FGenerationMetaInfosLues = 0;
  std::vector<std::pair<IPtr<IMetaInfo>, std::string>> FNomsEcrits;
};

// The value of an enumeration name, case ignored, also written "Type.Nom"; -1 when unknown.
int64_t ValeurNomEnumeration(const TTypeInfo* AInfo, std::string_view ANom);
// The value of an enumeration to be written, refused with the range error "Erreur d'écriture
// dans le flux" when outside the type's bounds.
int64_t EnumerationAEcrire(const void* AValeur, const TTypeInfo* AInfo);
// Stores a value read for an enumeration: outside the bounds, the minimum with tolerant
// reading, else the range error "Erreur de lecture du flux".
void StockerEnumerationLue(void* AValeur, int64_t ALue, uint8_t AOptions, const TTypeInfo* AInfo);
// Ordinals stored on 1, 2, 4 or 8 bytes.
int64_t LireOrdinalMemoire(const void* AAdresse, size_t ATaille, bool ASigne);
void EcrireOrdinalMemoire(void* AAdresse, size_t ATaille, int64_t AValeur);

// Disposes of an object given by LireObjet: an object that lives by its references gives its
// reference back, an owned one is freed.
void LibererObjetLu(TObject* AObjet);
struct TLibererObjetLu
{
  void operator()(TObject* AObjet) const { LibererObjetLu(AObjet); }
};
using TObjetLu = std::unique_ptr<TObject, TLibererObjetLu>;
