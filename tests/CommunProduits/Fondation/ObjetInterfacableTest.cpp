#include <gtest/gtest.h>

#include "CommunProduits/Fondation/ObjetInterfacable.h"
#include "CommunProduits/Fondation/ObjetInterfacableExtensible.h"

namespace
{
struct IValeur : IInterface
{
  VN_IID(IValeur, "{22222222-0000-0000-0000-000000000001}");
  virtual int Valeur() = 0;
};
struct IAutre : IInterface
{
  VN_IID(IAutre, "{22222222-0000-0000-0000-000000000002}");
};

// Counts its destructions, so that tests see when an object is freed.
class TSuivi : public TObjetInterfacable, public IValeur
{
  VN_CLASSE(TSuivi, TObjetInterfacable, IValeur)
public:
  TSuivi(bool ALibererAZero, int* ADetruits, bool ASeDonnerEnConstruction = false) : TObjetInterfacable(ALibererAZero), FDetruits(ADetruits)
  {
    if (ASeDonnerEnConstruction) {
      // Handing itself out during construction must not free it.
      IPtr<IValeur> LSoi(this);
    }
  }
  ~TSuivi() override { ++*FDetruits; }
  int Valeur() override { return 1; }

private:
  int* FDetruits;
};

class TConteneur : public TObjetInterfacable, public IAutre
{
  VN_CLASSE(TConteneur, TObjetInterfacable, IAutre)
public:
  explicit TConteneur(int* ADetruits) : TObjetInterfacable(true), FDetruits(ADetruits) {}
  ~TConteneur() override { ++*FDetruits; }

private:
  int* FDetruits;
};

IInterface* Base(TObjetInterfacable* AObjet) { return InterfaceDeBase(AObjet); }

// The container of an object that something else keeps alive.
IInterface* ConteneurDe(TObjetInterfacable* AObjet)
{
  IPtr<IAvecConteneur> LAvec(AObjet);
  return LAvec->GetConteneur().get();
}
}  // namespace

TEST(ObjetInterfacable, AutoLiberableLibereAuDernierRelachement)
{
  int LDetruits = 0;
  IPtr<IValeur> A(Creer<TSuivi>(true, &LDetruits, true));
  EXPECT_EQ(LDetruits, 0);
  IPtr<IValeur> B = A;
  A = nullptr;
  EXPECT_EQ(LDetruits, 0);
  B = nullptr;
  EXPECT_EQ(LDetruits, 1);
}

TEST(ObjetInterfacable, LibererSelonEtat)
{
  int LDetruits = 0;
  // Never referenced: Liberer frees it at once.
  Creer<TSuivi>(true, &LDetruits)->Liberer();
  EXPECT_EQ(LDetruits, 1);

  // Owned and back to 0: stays alive, then Liberer frees it.
  auto* LPossede = Creer<TSuivi>(false, &LDetruits);
  {
    IPtr<IValeur> LRef(LPossede);
  }
  EXPECT_EQ(LDetruits, 1);
  LPossede->Liberer();
  EXPECT_EQ(LDetruits, 2);

  // Owned with references left: freed by the last release.
  LPossede = Creer<TSuivi>(false, &LDetruits);
  IPtr<IValeur> LRef(LPossede);
  LPossede->Liberer();
  EXPECT_EQ(LDetruits, 2);
  LRef = nullptr;
  EXPECT_EQ(LDetruits, 3);
}

TEST(ObjetInterfacable, QueryInterfaceConnuEtInconnu)
{
  int LDetruits = 0;
  IPtr<IValeur> A(Creer<TSuivi>(true, &LDetruits));
  void* LObj = reinterpret_cast<void*>(0x1);
  EXPECT_EQ(A->QueryInterface(IAutre::IID, &LObj), E_NOINTERFACE);
  EXPECT_EQ(LObj, reinterpret_cast<void*>(0x1));  // left as the caller passed it
  IPtr<IAvecConteneur> LAvec;
  EXPECT_TRUE(Supports(A, LAvec));
  EXPECT_EQ(static_cast<TSuivi*>(A.get())->CompteurReferences(), 2);
}

TEST(ObjetInterfacable, ErreursDeDestruction)
{
  int LDetruits = 0;
  auto* LObjet = Creer<TSuivi>(false, &LDetruits);
  IPtr<IValeur> LRef(LObjet);
  try {
    LObjet->Free();
    FAIL();
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message, "Erreur interne : tentative de destruction d'un objet de classe TSuivi référencé comme interface.");
  }
  // Refused before its destructor: the reference left still reaches a whole object, whose
  // destruction has begun, so that releasing it frees nothing.
  EXPECT_EQ(LDetruits, 0);
  EXPECT_EQ(LRef->Valeur(), 1);
  EXPECT_TRUE(LObjet->EstDetruit());
  LRef = nullptr;
  EXPECT_EQ(LDetruits, 0);
}

namespace
{
// Frees itself a second time from its destructor.
class TDoubleDestruction : public TObjetInterfacable
{
  VN_CLASSE(TDoubleDestruction, TObjetInterfacable)
public:
  TDoubleDestruction() : TObjetInterfacable(false) {}
  void Detruire() { BeforeDestruction(); }
};
}  // namespace

TEST(ObjetInterfacable, DoubleDestructionRefusee)
{
  auto* LObjet = Creer<TDoubleDestruction>();
  LObjet->Detruire();  // destruction has begun
  try {
    LObjet->Free();
    FAIL();
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message, "Erreur interne : double destruction d'un objet de classe TDoubleDestruction.");
  }
  LObjet->Liberer();  // destruction begun: does nothing
  // Still allocated: free it for good.
  void* LBloc = dynamic_cast<void*>(LObjet);
  LObjet->~TDoubleDestruction();
  ::operator delete(LBloc);
}

TEST(ObjetInterfacable, AgregationDeplaceLesReferences)
{
  int LDetruits = 0;
  IPtr<IAutre> LExterne(Creer<TConteneur>(&LDetruits));
  auto* LConteneur = static_cast<TConteneur*>(LExterne.get());
  auto* LInterne = Creer<TSuivi>(true, &LDetruits);
  IPtr<IValeur> R1(LInterne), R2(LInterne);
  EXPECT_EQ(LConteneur->CompteurReferences(), 1);

  static_cast<IAvecConteneur*>(LInterne)->SetConteneur(Base(LConteneur), false);
  EXPECT_EQ(LConteneur->CompteurReferences(), 3);  // gains the inner object's two
  EXPECT_EQ(LInterne->CompteurReferences(), 2);  // unchanged

  // Delegation off: queries answer from the inner object, counting goes to the container.
  EXPECT_FALSE(Supports<IAutre>(R1));
  IPtr<IValeur> R3 = R1;
  EXPECT_EQ(LConteneur->CompteurReferences(), 4);
  EXPECT_EQ(R3->_Release() + 0, 3);  // returns the container's count
  R3.Detacher();

  // Same container: only the delegation flag changes.
  static_cast<IAvecConteneur*>(LInterne)->SetConteneur(Base(LConteneur), true);
  EXPECT_EQ(LConteneur->CompteurReferences(), 3);
  EXPECT_TRUE(Supports<IAutre>(R1));
  EXPECT_FALSE(Supports<IValeur>(R1));  // answered by the container

  // Not freed by its own count while the container is set.
  R1 = nullptr;
  R2 = nullptr;
  EXPECT_EQ(LInterne->CompteurReferences(), 0);
  EXPECT_EQ(LDetruits, 0);
  EXPECT_EQ(LConteneur->CompteurReferences(), 1);

  // Detached at count 0: stays until its owner frees it (the container never does).
  static_cast<IAvecConteneur*>(LInterne)->SetConteneur(nullptr, false);
  EXPECT_EQ(LConteneur->CompteurReferences(), 1);
  LInterne->Liberer();
  EXPECT_EQ(LDetruits, 1);
  LExterne = nullptr;
  EXPECT_EQ(LDetruits, 2);
}

TEST(ObjetInterfacableExtensible, InterfacesDelegueesEtDuree)
{
  int LDetruits = 0;
  auto* LExtensible = Creer<TObjetInterfacableExtensible>(true);
  IPtr<IInterfaceExtensible> LExt(LExtensible);
  auto* LDelegue = Creer<TSuivi>(true, &LDetruits);
  IPtr<IAvecConteneur> LRefDelegue(LDelegue);

  EXPECT_FALSE(LExt->AjouterInterfaceDeleguee(IAutre::IID, LRefDelegue));  // lacks it
  EXPECT_EQ(ConteneurDe(LDelegue), nullptr);
  EXPECT_TRUE(LExt->AjouterInterfaceDeleguee(IValeur::IID, LRefDelegue));
  auto* LSecond = Creer<TSuivi>(true, &LDetruits);
  IPtr<IAvecConteneur> LRefSecond(LSecond);
  EXPECT_FALSE(LExt->AjouterInterfaceDeleguee(IValeur::IID, LRefSecond));  // first stays
  LRefSecond = nullptr;
  EXPECT_EQ(LDetruits, 1);

  IPtr<IValeur> LValeur = Interroger<IValeur>(LExt);
  ASSERT_TRUE(LValeur);
  EXPECT_EQ(static_cast<void*>(LValeur.get()), static_cast<void*>(static_cast<IValeur*>(LDelegue)));
  // Any other query on the delegated interface answers as the extensible object.
  EXPECT_TRUE(Supports<IInterfaceExtensible>(LValeur));
  EXPECT_EQ(LExtensible->CompteurReferences(), 3);  // LExt, the delegate's LRefDelegue, LValeur

  LRefDelegue = nullptr;
  LValeur = nullptr;
  EXPECT_EQ(LDetruits, 1);
  // The delegate lives exactly as long as the extensible object.
  LExt = nullptr;
  EXPECT_EQ(LDetruits, 2);
}

TEST(ObjetInterfacableExtensible, DelegueReferenceAilleursSurvit)
{
  int LDetruits = 0;
  IPtr<IInterfaceExtensible> LExt(Creer<TObjetInterfacableExtensible>(true));
  auto* LDelegue = Creer<TSuivi>(false, &LDetruits);  // owned by the test
  EXPECT_TRUE(LExt->AjouterInterfaceDeleguee(IValeur::IID, IPtr<IAvecConteneur>(LDelegue)));
  LExt = nullptr;
  // Detached: no container any more, alive because owned.
  EXPECT_EQ(ConteneurDe(LDelegue), nullptr);
  EXPECT_EQ(LDetruits, 0);
  LDelegue->Liberer();
  EXPECT_EQ(LDetruits, 1);
}
