#pragma once
// The result tree and the exception that carries a result.
//
//   IPtr<IErreur> LErreurs;
//   AjouterErreur(LErreurAnalyse, LErreurs, "Le fichier est illisible.");
//   if (LErreurs) std::rethrow_exception(LErreurs->CreerException());

#include "CommunProduits/Serialisation/ExceptionSerialisable.h"
#include "CommunProduits/Serialisation/I_Resultat.h"

class TResultat : public TObjetSerialisable, public IResultat
{
  VN_CLASSE(TResultat, TObjetSerialisable, IResultat)
public:
  // Results always live by their interface references, also when they are created by reading.
  explicit TResultat(bool ALiberer = true) : TObjetSerialisable(true) {}

  std::string GetMessage() override { return {}; }
  bool EstErreur() override { return false; }
  bool EstAnnulation() override { return false; }
  int32_t GetNombreSousResultats() override { return static_cast<int32_t>(FSousResultats.size()); }
  std::vector<IPtr<IResultat>> GetSousResultats() override { return FSousResultats; }
  std::vector<IPtr<IResultat>> GetTousSousResultats() override;
  std::exception_ptr CreerException() override;
  void AjouterSousResultat(const IPtr<IResultat>& AResultat) override;
  void AjouterA(const IPtr<IResultat>& AResultat) override;

  // The count, then each sub-result as an object; reading appends to the sub-results present.
  void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

private:
  std::vector<IPtr<IResultat>> FSousResultats;
};

// The IResultat operations of TResultat but EstErreur, for a class that implements an interface derived
// from IResultat beside it.
#define VN_RENVOYER_RESULTAT_(Base)                                                                     \
  std::string GetMessage() override { return Base::GetMessage(); }                                      \
  bool EstAnnulation() override { return Base::EstAnnulation(); }                                       \
  int32_t GetNombreSousResultats() override { return Base::GetNombreSousResultats(); }                  \
  std::vector<IPtr<IResultat>> GetSousResultats() override { return Base::GetSousResultats(); }         \
  std::vector<IPtr<IResultat>> GetTousSousResultats() override { return Base::GetTousSousResultats(); } \
  std::exception_ptr CreerException() override { return Base::CreerException(); }                       \
  void AjouterSousResultat(const IPtr<IResultat>& A) override { Base::AjouterSousResultat(A); }         \
  void AjouterA(const IPtr<IResultat>& A) override { Base::AjouterA(A); }

struct IExceptionAvecResultat : IInterface
{
  VN_IID(IExceptionAvecResultat, "{C275F90D-68F5-418E-82DF-A3280560C496}");
  virtual IPtr<IResultat> GetResultat() = 0;
};

class EResultat;

// Descriptor of the exceptions that carry a result: adds the virtual constructor Create(AResultat).
class TClasseEResultat : public TClasseExceptionSerialisable
{
public:
  template <class C>
  explicit TClasseEResultat(TInitClasse<C> AInit) : TClasseExceptionSerialisable(AInit)
  {
    if constexpr (!std::is_abstract_v<C> && std::is_constructible_v<C, IPtr<IResultat>>)
      FCreer = [](IPtr<IResultat> AResultat) -> EResultat* { return ::Creer<C>(std::move(AResultat)); };
  }
  EResultat* CreerEResultat(IPtr<IResultat> AResultat) const;

private:
  EResultat* (*FCreer)(IPtr<IResultat>) = nullptr;
};

class EResultat : public EExceptionSerialisable, public IExceptionAvecResultat
{
public:
  using TypeMeta = TClasseEResultat;
  VN_CLASSE(EResultat, EExceptionSerialisable, IExceptionAvecResultat)
public:
  // The message is the result's (empty for nil).
  explicit EResultat(IPtr<IResultat> AResultat = {});

  IPtr<IResultat> GetResultat() override { return FResultat; }
  const IPtr<IResultat>& Resultat() const { return FResultat; }

  // The message, then the result as an object; a result read replaces the message by its own.
  void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

  // A TInstanciateurEResultat instead of the exceptions' instanciator.
  static void CompleterMetaInfoClasse(const TClasseDeclarable* AClasse, const IPtr<IMetaInfoClasse>& AMetaInfo);

  [[noreturn]] void Lever() const override { throw *this; }
  std::exception_ptr CommeExceptionPtr() const override { return std::make_exception_ptr(*this); }

private:
  IPtr<IResultat> FResultat;
};

class EResultatAnnulation : public EResultat
{
  VN_EXCEPTION_SERIALISABLE(EResultatAnnulation, EResultat)
};

class TInstanciateurEResultat : public TCustomInstanciateur
{
  VN_CLASSE(TInstanciateurEResultat, TCustomInstanciateur)
public:
  explicit TInstanciateurEResultat(const TClasseEResultat* AClasse) : TCustomInstanciateur(AClasse) {}
  TObject* Instancier() override;
};
