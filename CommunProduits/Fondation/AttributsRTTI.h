#pragma once
// Attributes by which a type chooses its comparer, serialiser or text form, the untyped
// comparer that generic code (field descriptions, indexes, sorted views) compares values with,
// and the registry pattern that gives each type its comparer, serialiser and text form.
//
//   IPtr<IComparateurNonType> ComparateurNote();       // the grade's own order
//   VN_RECORD_ATTRIBUTS(TypeNote, (std::make_shared<DefaultComparer>(&ComparateurNote)), VN_CHAMP(FValeur));

#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>

#include "CommunProduits/Fondation/ClasseNonInstanciable.h"
#include "CommunProduits/Fondation/ObjetInterfacable.h"
#include "Plateforme/Rtti/Rtti.h"

struct IComparateurNonType : IInterface
{
  VN_IID(IComparateurNonType, "{1EB112D2-0307-4DA0-83A4-08D86B787C8E}");
  // Negative, 0 or positive, as the value at AValeur1 is below, equal to or above the other.
  virtual int32_t Comparer(const void* AValeur1, const void* AValeur2) = 0;
};

using TFonctionComparaison = int32_t (*)(const void* AValeur1, const void* AValeur2);

class TComparateurNonTypeFoncComparaison : public TObjetInterfacable, public IComparateurNonType
{
  VN_CLASSE(TComparateurNonTypeFoncComparaison, TObjetInterfacable, IComparateurNonType)
public:
  explicit TComparateurNonTypeFoncComparaison(TFonctionComparaison AFonction) : FFonction(AFonction) {}
  int32_t Comparer(const void* AValeur1, const void* AValeur2) override { return FFonction(AValeur1, AValeur2); }
  TFonctionComparaison Fonction() const { return FFonction; }

private:
  TFonctionComparaison FFonction;
};

// Sets of sizes that have no routine of their own: that many bytes, unsigned, first
// difference decides.
class TComparateurEnsemble : public TObjetInterfacable, public IComparateurNonType
{
  VN_CLASSE(TComparateurEnsemble, TObjetInterfacable, IComparateurNonType)
public:
  explicit TComparateurEnsemble(int32_t ASize) : FSize(ASize) {}
  int32_t Comparer(const void* AValeur1, const void* AValeur2) override;
  int32_t Size() const { return FSize; }

private:
  int32_t FSize;
};

IPtr<IComparateurNonType> CreerComparateur(TFonctionComparaison AFonction);

// The writer and reader of serialised values, declared by the serialisation subsystem.
struct IFormatter;

// Writes the value at AValeur to the formatter, or reads it from the formatter into AValeur
// when ALecture.
using TSerialiseur_ = void (*)(bool ALecture, void* AValeur, IFormatter& AFormateur);

// Text forms of values: a class used through its class-level operations only.
class TMetaStringReprDecl : public TClasse
{
public:
  template <class C>
  explicit TMetaStringReprDecl(TInitClasse<C> AInit) : TClasse(AInit), FToStringRepr(&C::ToStringRepr), FFromStrinRepr(&C::FromStrinRepr)
  {}
  std::string ToStringRepr(const void* AContenu) const { return FToStringRepr(AContenu); }
  // Reads the text into the value; false when the class does not read texts or the text is not one.
  bool FromStrinRepr(void* AContenu, const std::string& ARepr) const { return FFromStrinRepr(AContenu, ARepr); }

private:
  std::string (*FToStringRepr)(const void*);
  bool (*FFromStrinRepr)(void*, const std::string&);
};

class TStringReprDecl : public TClasseNonInstanciable
{
public:
  using TypeMeta = TMetaStringReprDecl;
  VN_CLASSE(TStringReprDecl, TClasseNonInstanciable)
public:
  // Abstract: raises EAbstractError.
  static std::string ToStringRepr(const void* AContenu);
  static bool FromStrinRepr(void* AContenu, const std::string& ARepr) { return false; }
};

using TClassStringReprDecl = const TMetaStringReprDecl*;

class DefaultComparer : public TAttributRtti
{
  VN_CLASSE(DefaultComparer, TAttributRtti)
public:
  explicit DefaultComparer(IPtr<IComparateurNonType> (*ADeclComparateur)()) : FComparateur(ADeclComparateur()) {}
  IPtr<IComparateurNonType> FComparateur;
};

class DefaultSerializer : public TAttributRtti
{
  VN_CLASSE(DefaultSerializer, TAttributRtti)
public:
  explicit DefaultSerializer(TSerialiseur_ (*ADeclSerializer)()) : FSerialiseur(ADeclSerializer()) {}
  TSerialiseur_ FSerialiseur;
};

class DefaultStringRepr : public TAttributRtti
{
  VN_CLASSE(DefaultStringRepr, TAttributRtti)
public:
  explicit DefaultStringRepr(TClassStringReprDecl ADeclStringRepr) : FStringRepr(ADeclStringRepr) {}
  TClassStringReprDecl FStringRepr;
};

// A process-wide registry that gives each type its T, computed once per type by Derivee's
// class-level Calculer(type information, size) and kept, nil included. Created when its module
// starts (Initialiser), freed when it stops (Finaliser); a lookup before start-up creates it.
template <class T, class Derivee>
class TSingletonInfosGlobales
{
public:
  static T Get(const TTypeInfo* ATypeInfo, int32_t ASize)
  {
    if (!ATypeInfo)
      return T{};
    {
      std::lock_guard LVerrou(Section());
      auto& LDictionnaire = Dictionnaire();
      auto LTrouve = LDictionnaire.find(ATypeInfo);
      if (LTrouve != LDictionnaire.end())
        return LTrouve->second;
    }
    // Computed outside the lock: a computation may look other types up.
    T LValeur = Derivee::Calculer(ATypeInfo, ASize);
    std::lock_guard LVerrou(Section());
    return Dictionnaire().try_emplace(ATypeInfo, std::move(LValeur)).first->second;
  }
  // Gives a type its T, replacing what was computed or registered before.
  static void Enregistrer(const TTypeInfo* ATypeInfo, T AValeur)
  {
    std::lock_guard LVerrou(Section());
    Dictionnaire()[ATypeInfo] = std::move(AValeur);
  }
  static void Initialiser()
  {
    std::lock_guard LVerrou(Section());
    Dictionnaire();
  }
  static void Finaliser()
  {
    std::lock_guard LVerrou(Section());
    delete FDictionnaire;
    FDictionnaire = nullptr;
  }

private:
  // Filled on first use; a lock, although the main thread uses it, keeps a worker thread that
  // describes a record from corrupting it.
  static std::mutex& Section()
  {
    static std::mutex LSection;
    return LSection;
  }
  static std::unordered_map<const TTypeInfo*, T>& Dictionnaire()
  {
    if (!FDictionnaire)
      FDictionnaire = new std::unordered_map<const TTypeInfo*, T>;
    return *FDictionnaire;
  }
  static inline std::unordered_map<const TTypeInfo*, T>* FDictionnaire = nullptr;
};
