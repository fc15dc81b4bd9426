#include <gtest/gtest.h>

#include <thread>

#include "CommunProduits/Fondation/ObjetInterfacable.h"
#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"

namespace
{
struct IServiceA : IInterface
{
  VN_IID(IServiceA, "{33333333-0000-0000-0000-00000000000A}");
  virtual int A() = 0;
};
struct IServiceB : IInterface
{
  VN_IID(IServiceB, "{33333333-0000-0000-0000-00000000000B}");
};
constexpr TGUID GNonImplemente = TGUID::Depuis("{33333333-0000-0000-0000-0000000000FF}");

class TService : public TObjetInterfacable, public IServiceA, public IServiceB
{
  VN_CLASSE(TService, TObjetInterfacable, IServiceA, IServiceB)
public:
  explicit TService(int* ADetruits) : FDetruits(ADetruits) {}
  ~TService() override { ++*FDetruits; }
  int A() override { return 12; }

private:
  int* FDetruits;
};
}  // namespace

TEST(DictionnaireExtensions, AjoutRechercheEtSuppression)
{
  int LDetruits = 0;
  TDictionnaireExtensions LDict;
  LDict.AjouterExtension(IServiceA::IID, nullptr);  // nil: ignored
  EXPECT_TRUE(LDict.EstVide());

  IPtr<IInterface> LService(InterfaceDeBase(Creer<TService>(&LDetruits)));
  LDict.AjouterExtensions({IServiceA::IID, IServiceB::IID}, LService);
  EXPECT_EQ(LDict.Get<IServiceA>()->A(), 12);
  EXPECT_THROW(LDict.AjouterExtension(IServiceB::IID, LService), EListError);

  // One removal takes the object away under every GUID of the same reference.
  LDict.SupprimerExtension(IServiceB::IID);
  EXPECT_FALSE(LDict.Connait(IServiceA::IID));
  EXPECT_TRUE(LDict.EstVide());
  LDict.SupprimerExtension(IServiceB::IID);  // not registered: nothing

  LService = nullptr;
  EXPECT_EQ(LDetruits, 1);  // the registry held the last references
}

TEST(DictionnaireExtensions, DoublonArreteLaBoucle)
{
  int LDetruits = 0;
  TDictionnaireExtensions LDict;
  IPtr<IInterface> X(InterfaceDeBase(Creer<TService>(&LDetruits)));
  IPtr<IInterface> Y(InterfaceDeBase(Creer<TService>(&LDetruits)));
  LDict.AjouterExtension(IServiceB::IID, X);
  try {
    LDict.AjouterExtensions({IServiceA::IID, IServiceB::IID, GNonImplemente}, Y);
    FAIL();
  } catch (const EListError& E) {
    EXPECT_EQ(E.Message, "Doublons non autorisés");
  }
  EXPECT_TRUE(LDict.Connait(IServiceA::IID));
  EXPECT_FALSE(LDict.Connait(GNonImplemente));
  EXPECT_EQ(LDict.GetNonType(IServiceB::IID, false).get(), Interroger<IServiceB>(X).get());
}

TEST(DictionnaireExtensions, MemeObjetParDeuxReferences)
{
  int LDetruits = 0;
  TDictionnaireExtensions LDict;
  auto* LObjet = Creer<TService>(&LDetruits);
  IPtr<IServiceA> LRefA(LObjet);
  IPtr<IServiceB> LRefB(LObjet);
  LDict.AjouterExtension(IServiceA::IID, LRefA);
  LDict.AjouterExtension(IServiceB::IID, LRefB);
  // Removal follows the reference found under the GUID, not the object behind it.
  LDict.SupprimerExtension(IServiceA::IID);
  EXPECT_FALSE(LDict.Connait(IServiceA::IID));
  EXPECT_TRUE(LDict.Connait(IServiceB::IID));
}

TEST(DictionnaireExtensions, ObjetQuiNImplementePasSonGuid)
{
  int LDetruits = 0;
  TDictionnaireExtensions LDict;
  LDict.AjouterExtension(GNonImplemente, IPtr<IInterface>(InterfaceDeBase(Creer<TService>(&LDetruits))));
  EXPECT_TRUE(LDict.Connait(GNonImplemente));
  IPtr<IInterface> LSortie;
  EXPECT_FALSE(LDict.TryGetNonType(GNonImplemente, LSortie));
  EXPECT_FALSE(LDict.GetNonType(GNonImplemente, true));
  try {
    LDict.GetNonType(GNonImplemente, false);
    FAIL();
  } catch (const EExtensionNonSupportee_GraveNePasIgnorer& E) {
    EXPECT_EQ(E.Message, "Extension non recensée {33333333-0000-0000-0000-0000000000FF}");
  }
  IPtr<IServiceB> LB;
  EXPECT_FALSE(LDict.TryGet(LB));
  EXPECT_THROW(LDict.Get<IServiceA>(), EExtensionNonSupportee_GraveNePasIgnorer);
  EXPECT_FALSE(LDict.Get<IServiceA>(true));
}

TEST(SingletonDictionnaireExtensions, RecreeApresFinalisation)
{
  int LDetruits = 0;
  TSingletonDictionnaireExtensions::AjouterExtensions({IServiceA::IID}, IPtr<IInterface>(InterfaceDeBase(Creer<TService>(&LDetruits))));
  EXPECT_EQ(TSingletonDictionnaireExtensions::Get<IServiceA>()->A(), 12);
  TClasseFinalisable::FinaliserTout(cfFinalisationPrecoce);
  EXPECT_EQ(LDetruits, 1);  // finalisation released the services
  EXPECT_FALSE(TSingletonDictionnaireExtensions::Connait(IServiceA::IID));
  EXPECT_GE(TClasseFinalisable::NombreEnregistrees(cfFinalisationPrecoce), 1u);  // registered again
  TClasseFinalisable::FinaliserTout(cfFinalisationPrecoce);
}

TEST(SingletonDictionnaireExtensionsDeathTest, LiePremierThread)
{
  // In a child process, so that this program's own registry stays bound to its main thread.
  EXPECT_EXIT(
    {
      std::thread([] { TSingletonDictionnaireExtensions::GetDictionnaireExtensions(); }).join();
      try {
        TSingletonDictionnaireExtensions::Connait(IServiceA::IID);
      } catch (const Exception& E) {
        std::exit(E.Message == "On ne doit pas accéder aux extensions plusieurs threads." ? 0 : 2);
      }
      std::exit(1);
    },
    ::testing::ExitedWithCode(0), "");
}
