/*
 * Checks the Delphi-like object layer: counted interface pointers, class descriptors, delegates
 * and sets. TCompte joins a TObject to the interface IA and frees itself when its count falls to
 * 0, adding one to a counter held by the test, which makes the release visible. TDerive adds a
 * class descriptor to it and serves to check inheritance. The bounds given for the two
 * enumerations decide how many bytes their sets take and which values they may hold.
 */
#include <gtest/gtest.h>

#include "Plateforme/Systeme/Delegue.h"
#include "Plateforme/Systeme/Ensemble.h"
#include "Plateforme/Systeme/Exception.h"
#include "Plateforme/Systeme/Interface.h"
#include "Plateforme/Systeme/Objet.h"

namespace
{
struct IA : IInterface
{
  VN_IID(IA, "{11111111-0000-0000-0000-000000000001}");
  virtual int Valeur() = 0;
};
struct IB : IInterface
{
  VN_IID(IB, "{11111111-0000-0000-0000-000000000002}");
};
// Declares no GUID of its own, and GuidDepuisTypeInfo must then answer a null one, not the IID
// inherited from IA.
struct IASansGuid : IA
{};

// A minimal counted object, to check the forms without the foundation's base object.
class TCompte : public TObject, public IA
{
  VN_CLASSE_SANS_RENVOI(TCompte, TObject, IA, TVia<IInterface, IA>)
public:
  // The integer must outlive the object, since the destructor writes to it.
  explicit TCompte(int* ALibere) : FLibere(ALibere) {}
  ~TCompte() override { ++*FLibere; }
  HRESULT QueryInterface(const TGUID& AIID, void** AObj) override { return GetInterface(AIID, AObj) ? S_OK : E_NOINTERFACE; }
  int32_t _AddRef() override { return ++FCompte; }
  int32_t _Release() override
  {
    // The new count is copied first, because the object and its FCompte are gone after Free.
    int32_t n = --FCompte;
    if (n == 0)
      Free();
    return n;
  }
  int Valeur() override { return 7; }
  int32_t FCompte = 0;

private:
  int* FLibere;
};

class TDerive : public TCompte
{
  VN_CLASSE_SANS_RENVOI(TDerive, TCompte)
public:
  using TCompte::TCompte;
};
}  // namespace

TEST(Interface, IPtrCompteCopiesEtLiberations)
{
  int LLibere = 0;
  {
    IPtr<IA> A(Creer<TCompte>(&LLibere));
    auto* LObjet = static_cast<TCompte*>(A.get());
    EXPECT_EQ(LObjet->FCompte, 1);
    IPtr<IA> B = A;
    EXPECT_EQ(LObjet->FCompte, 2);
    // The move hands B's reference over, so the count stays at 2 and B is left empty.
    IPtr<IA> C = std::move(B);
    EXPECT_EQ(LObjet->FCompte, 2);
    EXPECT_FALSE(B);
    IPtr<IInterface> D = C;  // to an ancestor interface
    EXPECT_EQ(LObjet->FCompte, 3);
    C = nullptr;
    EXPECT_EQ(LObjet->FCompte, 2);
    EXPECT_EQ(LLibere, 0);
  }
  // A and D still held the object at the end of the block, so the count went from 2 to 0 and the
  // destructor ran once.
  EXPECT_EQ(LLibere, 1);
}

TEST(Interface, SupportsEtComme)
{
  int LLibere = 0;
  IPtr<IA> A(Creer<TCompte>(&LLibere));
  IPtr<IInterface> LBase;
  EXPECT_TRUE(Supports(A, LBase));
  // An interface that the object lacks is answered in three ways: Supports gives false, Interroger
  // an empty pointer, and Comme throws.
  EXPECT_FALSE(Supports<IB>(A));
  EXPECT_FALSE(Interroger<IB>(A));
  EXPECT_THROW(Comme<IB>(A), EIntfCastError);
  EXPECT_EQ(Comme<IA>(LBase)->Valeur(), 7);
  EXPECT_FALSE(Comme<IB>(IPtr<IA>()));  // nil stays nil, as Delphi's "as"
}

TEST(Interface, GuidDeclareOuNul)
{
  EXPECT_EQ(GuidDepuisTypeInfo<IA>(), IA::IID);
  EXPECT_TRUE(GuidDepuisTypeInfo<IASansGuid>().EstNul());
  EXPECT_EQ(IInterface::IID.Texte(), "{00000000-0000-0000-C000-000000000046}");
}

TEST(Classe, DescripteursEtConstructeurVirtuel)
{
  const TClasse& LDerive = TDerive::ClasseStatique();
  EXPECT_EQ(LDerive.ClassName(), "TDerive");
  // Descriptors are compared by address, so each class must have a single one.
  EXPECT_EQ(LDerive.ClassParent(), &TCompte::ClasseStatique());
  EXPECT_TRUE(LDerive.InheritsFrom(&TObject::ClasseStatique()));
  EXPECT_FALSE(TCompte::ClasseStatique().InheritsFrom(&LDerive));
  // No constructor without arguments: the class reference cannot create it.
  EXPECT_FALSE(LDerive.EstInstanciable());
  EXPECT_THROW(LDerive.Creer(), EAbstractError);
  // An inherited interface is found through the parent's table.
  EXPECT_NE(LDerive.ChercherEntreeInterface(IA::IID), nullptr);
  EXPECT_EQ(LDerive.ChercherEntreeInterface(IB::IID), nullptr);

  // Exception can be created without arguments, so its descriptor can build one. The result is a
  // bare pointer that the caller has to Free.
  TObject* LException = Exception::ClasseStatique().Creer();
  EXPECT_EQ(LException->ClassName(), "Exception");
  EXPECT_TRUE(LException->Est<TObject>());
  LException->Free();
  EXPECT_EQ(EListError("x").ClassType()->ClassParent(), &Exception::ClasseStatique());
}

namespace
{
struct TRecepteur
{
  int Total = 0;
  void Ajouter(int n) { Total += n; }
  void Retrancher(int n) { Total -= n; }
};
int GAppels = 0;
void Compter(int n) { GAppels += n; }
}  // namespace

TEST(Delegue, ComparaisonEtAppel)
{
  TRecepteur R1, R2;
  using TEvenement = TDelegue<void(int)>;
  TEvenement A(&R1, &TRecepteur::Ajouter), A2(&R1, &TRecepteur::Ajouter);
  TEvenement B(&R2, &TRecepteur::Ajouter), C(&R1, &TRecepteur::Retrancher);
  // Equality needs the same object and the same method: B differs from A by its object, C by its
  // method.
  EXPECT_EQ(A, A2);
  EXPECT_FALSE(A == B);
  EXPECT_FALSE(A == C);
  EXPECT_FALSE(TEvenement());
  EXPECT_EQ(TEvenement(), nullptr);
  A(5);
  C(2);
  // A added 5 and C took away 2 on the same R1.
  EXPECT_EQ(R1.Total, 3);
  TEvenement F(&Compter);
  F(4);
  EXPECT_EQ(GAppels, 4);
  EXPECT_FALSE(F == A);
}

namespace
{
enum TypeLettre : uint8_t { leA, leB, leC, leD, leE, leF, leG, leH, leI, leJ, leK, leL, leM, leN, leO, leP, leQ, leR };
enum TypeHaut : uint8_t { ha0 = 0, ha10 = 10, ha20 = 20 };
}  // namespace
template <>
struct TBornesEnumeration<TypeLettre>
{
  static constexpr int Min = 0;
  static constexpr int Max = leR;
};
template <>
struct TBornesEnumeration<TypeHaut>
{
  // ha0 lies below this bound, so it is no possible member, and the storage begins at the byte
  // that holds value 10.
  static constexpr int Min = 10;
  static constexpr int Max = 20;
};

TEST(Ensemble, StockageDeDelphi)
{
  // 18 values: three bytes, stored in four as Delphi does.
  EXPECT_EQ(TEnsemble<TypeLettre>::TailleStockage, 4u);
  // 10..20: from the byte of 8 to the byte of 16, two bytes; bit 10 is bit 2 of the first.
  EXPECT_EQ(TEnsemble<TypeHaut>::TailleStockage, 2u);
  TEnsemble<TypeHaut> LHaut{ha10, ha20};
  EXPECT_EQ(LHaut.Octets()[0], 0x04);
  // Value 20 is bit 4 of the byte that starts at 16, hence 0x10.
  EXPECT_EQ(LHaut.Octets()[1], 0x10);

  TEnsemble<TypeLettre> X{leA, leJ, leR}, Y{leJ, leK};
  EXPECT_TRUE(X.Contient(leR));
  EXPECT_FALSE(X.Contient(leK));
  // leJ is in both sets and counts once: leA, leJ, leK and leR.
  EXPECT_EQ((X + Y).Nombre(), 4u);
  EXPECT_EQ(X * Y, TEnsemble<TypeLettre>{leJ});
  EXPECT_EQ(X - Y, (TEnsemble<TypeLettre>{leA, leR}));
  // The operator asks whether the left set is contained in the right one.
  EXPECT_TRUE(TEnsemble<TypeLettre>{leJ} <= X);
  EXPECT_EQ(TEnsemble<TypeLettre>::Tout().Nombre(), 18u);
  // Bits outside the bounds read from outside are dropped.
  const uint8_t LOctets[4] = {0xFF, 0xFF, 0xFF, 0xFF};
  // The values use bits 0 to 17, so 14 of the 32 set bits must go, or the two sets would not be
  // equal.
  EXPECT_EQ(TEnsemble<TypeLettre>::DepuisOctets(LOctets), TEnsemble<TypeLettre>::Tout());
}
