#pragma once
// Typed parameters: small serialisable objects carrying one named value of a fixed kind. Their
// classes link, in the meta-information registry, each value type to the parameter class that
// holds such a value and back, so that a type named in received data ("STRING", "TDateTime")
// leads to its parameter class:
//
//   IPtr<IMetaInfo> LType = TSingletonMetaInfo::GetMetaInfoParNom("STRING");
//   IPtr<IAvecClasseParametre> LLien;
//   if (Supports(LType, LLien)) LClasse = LLien->GetClasseParametre();   // TPARAMETRESTRING
//
// Every handling of the value goes through the kind's method table.

#include "CommunProduits/Serialisation/FSPourTrace.h"
#include "CommunProduits/Serialisation/MethodesValeurs.h"
#include "CommunProduits/Serialisation/ObjetSerialisable.h"

struct IFSElements : IInterface
{
  VN_IID(IFSElements, "{AAFF827C-3801-422D-9B48-C8EE525F3E50}");
  // The value alone.
  virtual void SerialiserElements(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) = 0;
  virtual void DeserialiserElements(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) = 0;
};

struct ICustomParametre : IInterface
{
  VN_IID(ICustomParametre, "{1E1B3732-7B06-4F59-AEFD-42FB1C176AE6}");
  virtual std::string GetNom() = 0;
  virtual void SetNom(const std::string& ANom) = 0;
  virtual bool GetLibererValeur() = 0;
  virtual void SetLibererValeur(bool ALibererValeur) = 0;
  // Name, release flag and value of a parameter of the same kind.
  virtual void CopierDe(const IPtr<ICustomParametre>& AAutre) = 0;
};

struct IAvecMetaInfoTypeDonnee : IInterface
{
  VN_IID(IAvecMetaInfoTypeDonnee, "{562E19EB-E9DE-4043-8C4C-C79148289B61}");
  virtual IPtr<IMetaInfo> GetMetaInfoTypeDonnee() = 0;
  virtual void SetMetaInfoTypeDonnee(const IPtr<IMetaInfo>& AMetaInfo) = 0;
};

struct IAvecClasseParametre : IInterface
{
  VN_IID(IAvecClasseParametre, "{C4474EA3-44F0-4A50-B99A-5DFF3744F4F9}");
  virtual IPtr<IMetaInfoClasse> GetClasseParametre() = 0;
  virtual void SetClasseParametre(IMetaInfoClasse* AClasse) = 0;
  // Another parameter class for the same type: the first link stays.
  virtual void AutreClasseParametre(IMetaInfoClasse* AClasse) = 0;
};

// Attached to a parameter class's record: the record of its value type.
class TAvecMetaInfoTypeDonnee : public TObjetInterfacable, public IAvecMetaInfoTypeDonnee
{
  VN_CLASSE(TAvecMetaInfoTypeDonnee, TObjetInterfacable, IAvecMetaInfoTypeDonnee)
public:
  explicit TAvecMetaInfoTypeDonnee(IPtr<IMetaInfo> AMetaInfo) : TObjetInterfacable(true), FMetaInfo(std::move(AMetaInfo)) {}
  // Clears the way back, which does not hold the class's record.
  ~TAvecMetaInfoTypeDonnee() override;
  IPtr<IMetaInfo> GetMetaInfoTypeDonnee() override { return FMetaInfo; }
  void SetMetaInfoTypeDonnee(const IPtr<IMetaInfo>& AMetaInfo) override { FMetaInfo = AMetaInfo; }

private:
  IPtr<IMetaInfo> FMetaInfo;
};

// Attached to a value type's record: the record of its parameter class, held weakly (the
// class's record holds the type's).
class TAvecClasseParametre : public TObjetInterfacable, public IAvecClasseParametre
{
  VN_CLASSE(TAvecClasseParametre, TObjetInterfacable, IAvecClasseParametre)
public:
  explicit TAvecClasseParametre(IMetaInfoClasse* AClasse) : TObjetInterfacable(true), FClasse(AClasse) {}
  IPtr<IMetaInfoClasse> GetClasseParametre() override { return IPtr<IMetaInfoClasse>(FClasse); }
  void SetClasseParametre(IMetaInfoClasse* AClasse) override { FClasse = AClasse; }
  void AutreClasseParametre(IMetaInfoClasse*) override {}

private:
  IMetaInfoClasse* FClasse;  // weak
};

// Descriptor of the parameter classes: adds the class operation GetMetaInfoTypeDonnee.
class TClasseParametre : public TClasseObjetSerialisable
{
public:
  template <class C>
  explicit TClasseParametre(TInitClasse<C> AInit) : TClasseObjetSerialisable(AInit), FTypeDonnee(&C::GetMetaInfoTypeDonnee)
  {}
  IPtr<IMetaInfo> GetMetaInfoTypeDonnee() const { return FTypeDonnee(); }

private:
  IPtr<IMetaInfo> (*FTypeDonnee)();
};

class TCustomParametre : public TObjetSerialisable, public IFSPourTrace, public IFSElements, public ICustomParametre
{
public:
  using TypeMeta = TClasseParametre;
  VN_CLASSE(TCustomParametre, TObjetSerialisable, IFSPourTrace, IFSElements, ICustomParametre)
public:
  explicit TCustomParametre(bool ALiberer = true) : TObjetSerialisable(ALiberer) {}

  std::string GetNom() override { return FNom; }
  void SetNom(const std::string& ANom) override { FNom = ANom; }
  bool GetLibererValeur() override { return FLibererValeur; }
  void SetLibererValeur(bool ALibererValeur) override { FLibererValeur = ALibererValeur; }
  // Takes the other's name and release flag; each kind takes the value.
  void CopierDe(const IPtr<ICustomParametre>& AAutre) override;

  // Name, release flag, then the value.
  void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
  // Sections "Nom", "LibererValeur" and "Valeur".
  void SerialiserPourTrace(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

  // Abstract: the record of the kind's value type.
  static IPtr<IMetaInfo> GetMetaInfoTypeDonnee();
  // Declares the class as every serialisable class, then links it with its value type.
  static IPtr<IMetaInfoClasse> DeclarerMetaInfoClasse(const TClasseDeclarable* AClasse);

private:
  std::string FNom;
  bool FLibererValeur = false;
};

// The body of every kind: its value, through its interface I and its method table M.
template <class I, class M>
class TParametreDe : public TCustomParametre, public I
{
public:
  using TypeValeur = typename M::TypeValeur;
  using TCustomParametre::TCustomParametre;
  ~TParametreDe() override { M::Vider(FValeur, GetLibererValeur()); }

  HRESULT QueryInterface(const TGUID& AIID, void** AObj) override { return TCustomParametre::QueryInterface(AIID, AObj); }
  int32_t _AddRef() override { return TCustomParametre::_AddRef(); }
  int32_t _Release() override { return TCustomParametre::_Release(); }

  std::string GetNom() override { return TCustomParametre::GetNom(); }
  void SetNom(const std::string& ANom) override { TCustomParametre::SetNom(ANom); }
  bool GetLibererValeur() override { return TCustomParametre::GetLibererValeur(); }
  void SetLibererValeur(bool A) override { TCustomParametre::SetLibererValeur(A); }
  void CopierDe(const IPtr<ICustomParametre>& AAutre) override
  {
    IPtr<I> LAutre = Comme<I>(AAutre);  // before anything is taken: a parameter of another kind changes nothing
    TypeValeur LValeur = LAutre ? LAutre->GetValeur() : TypeValeur{};
    TCustomParametre::CopierDe(AAutre);
    SetValeur(LValeur);
  }

  TypeValeur GetValeur() override { return FValeur; }
  void SetValeur(const TypeValeur& AValeur) override
  {
    M::Vider(FValeur, GetLibererValeur());
    FValeur = AValeur;
  }

  void SerialiserElements(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override
  {
    M::Serialiser(FValeur, AFormateur, AFormat);
  }
  void DeserialiserElements(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override
  {
    FValeur = M::Deserialiser(AFormateur, AFormat);
  }

  static IPtr<IMetaInfo> GetMetaInfoTypeDonnee() { return M::DeclarerMetaInfo(); }

private:
  TypeValeur FValeur{};
};

// One kind: its interface (GUID) and its class over its method table.
#define VN_PARAMETRE_TYPE_(Nom, Methodes, Guid)                        \
  struct IParametre##Nom : ICustomParametre                            \
  {                                                                    \
    VN_IID(IParametre##Nom, Guid);                                     \
    virtual Methodes::TypeValeur GetValeur() = 0;                      \
    virtual void SetValeur(const Methodes::TypeValeur& AValeur) = 0;   \
  };                                                                   \
  using TBaseParametre##Nom = TParametreDe<IParametre##Nom, Methodes>; \
  class TParametre##Nom : public TBaseParametre##Nom                   \
  {                                                                    \
    VN_CLASSE(TParametre##Nom, TBaseParametre##Nom, IParametre##Nom)   \
  public:                                                              \
    using TBaseParametre##Nom::TBaseParametre##Nom;                    \
  }

VN_PARAMETRE_TYPE_(Booleen, TMethodesBooleen, "{BB724B66-4DB2-412F-97E0-C83D40888493}");
VN_PARAMETRE_TYPE_(Byte, TMethodesByte, "{E4119604-CC4E-43F0-B233-9416EAFD138F}");
VN_PARAMETRE_TYPE_(Bytes, TMethodesBytes, "{60F1DA2A-91F1-40FF-AB3C-C28EB53E8267}");
VN_PARAMETRE_TYPE_(Cardinal, TMethodesCardinal, "{3876637E-0BD0-4A5F-89D1-E4C5525CB419}");
VN_PARAMETRE_TYPE_(DateTime, TMethodesDateTime, "{4BE75FF8-C12C-42F6-83D8-71A45509477F}");
VN_PARAMETRE_TYPE_(Double, TMethodesDouble, "{5D8B95CA-9F89-477D-84F2-416E4BBA9F0E}");
VN_PARAMETRE_TYPE_(Int64, TMethodesInt64, "{5B2A8738-BB69-4192-A5CF-2179D99F5F71}");
VN_PARAMETRE_TYPE_(Integer, TMethodesInteger, "{F90C7656-A512-40A2-928E-3ECD57D22DBF}");
VN_PARAMETRE_TYPE_(IntegerDynArray, TMethodesIntegerDynArray, "{B932B854-AE5E-47B2-90A3-0EE48ED04DD3}");
VN_PARAMETRE_TYPE_(String, TMethodesString, "{6D8697E6-0023-4FFE-B7F1-DEFE28B0A871}");
VN_PARAMETRE_TYPE_(Domaine, TMethodesDomaine_, "{742F9B42-144F-47D7-BAAB-1C2BE4046756}");

// Start-up: every kind's class with its links, then the kinds' interfaces and the interfaces
// of the family known by name.
void DeclarerParametresTypes();
