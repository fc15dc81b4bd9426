/*
 * Checks when and in what order registered classes are finalised. The small classes below append a
 * character to a shared trace in Finaliser, so one string shows both the calls and their order. A
 * class is registered under one of three kinds, early, late or per thread, and FinaliserTout then
 * runs what the requested kind covers. Registrations outlive a single test, so the fixture empties
 * the lists before each one.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "CommunProduits/Fondation/ClasseFinalisable.h"
#include "Plateforme/Systeme/Exception.h"

namespace
{
std::string GTrace;

// A singleton of the usual form, whose instance is a counter.
template <char Nom>
class TSingletonTrace : public TClasseFinalisable
{
  VN_CLASSE(TSingletonTrace, TClasseFinalisable)
public:
  // Registration goes with creation, so a counter re-created after finalisation is registered
  // again. AGenre matters only on the call that creates it.
  static int& Instance(TypeGenreClasseFinalisable AGenre = cfFinalisationPrecoce)
  {
    if (!FInstance) {
      FInstance = new int(0);
      EnregistrerFinalisation(&ClasseStatique(), AGenre);
    }
    return *FInstance;
  }
  static bool Existe() { return FInstance != nullptr; }
  // Works without an instance, since deleting null does nothing; tests can therefore register the
  // class directly. Resetting the pointer is what lets Instance create and register anew.
  static void Finaliser()
  {
    GTrace += Nom;
    delete FInstance;
    FInstance = nullptr;
  }

private:
  static inline int* FInstance = nullptr;
};
using A = TSingletonTrace<'A'>;
using B = TSingletonTrace<'B'>;
using C = TSingletonTrace<'C'>;
using T = TSingletonTrace<'T'>;

class TLeveException : public TClasseFinalisable
{
  VN_CLASSE(TLeveException, TClasseFinalisable)
public:
  static void Finaliser()
  {
    // Traced before the throw, so that the call is seen even though it fails.
    GTrace += '!';
    throw Exception("échec");
  }
};

// Registers itself again each time it is finalised.
class TRenaissant : public TClasseFinalisable
{
  VN_CLASSE(TRenaissant, TClasseFinalisable)
public:
  static inline int Appels = 0;
  static void Finaliser()
  {
    ++Appels;
    EnregistrerFinalisation(&ClasseStatique(), cfFinalisationPrecoce);
  }
};

class ClasseFinalisableTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    // Finalise whatever other tests of this program registered, then start clean.
    TClasseFinalisable::FinaliserTout(cfFinalisationTardive);
    // Drops registrations that finalising could not get rid of, such as a class that registers
    // itself again.
    TClasseFinalisable::ViderListes();
    GTrace.clear();
  }
};
}  // namespace

TEST_F(ClasseFinalisableTest, OrdreInverseEtGenres)
{
  TClasseFinalisable::FinaliserTout(cfFinalisationTardive);  // empty lists: nothing
  EXPECT_EQ(GTrace, "");

  A::Instance();
  C::Instance(cfFinalisationTardive);
  B::Instance();
  T::Instance(cfFinalisationThread);
  TClasseFinalisable::FinaliserTout(cfFinalisationPrecoce);
  EXPECT_EQ(GTrace, "BAT");  // early list last first, then the thread's; the late list untouched
  EXPECT_TRUE(C::Existe());

  A::Instance();  // re-created after finalisation: registered again
  // A late request runs the early list first, hence A before C.
  TClasseFinalisable::FinaliserTout(cfFinalisationTardive);
  EXPECT_EQ(GTrace, "BATAC");
}

TEST_F(ClasseFinalisableTest, ExceptionsAvaleesEtEnregistrementsDoubles)
{
  A::Instance();
  TClasseFinalisable::EnregistrerFinalisation(&TLeveException::ClasseStatique(), cfFinalisationPrecoce);
  TClasseFinalisable::EnregistrerFinalisation(&B::ClasseStatique(), cfFinalisationPrecoce);
  // Registering twice is not merged: B is finalised twice. The exception in between does not keep
  // A from its turn.
  TClasseFinalisable::EnregistrerFinalisation(&B::ClasseStatique(), cfFinalisationPrecoce);
  TClasseFinalisable::FinaliserTout(cfFinalisationPrecoce);
  EXPECT_EQ(GTrace, "BB!A");
}

TEST_F(ClasseFinalisableTest, ReallongementsBornes)
{
  TRenaissant::Appels = 0;
  // Registered first, so due last: TRenaissant keeps coming back ahead of it and A is never
  // reached. Both are still registered at the end.
  A::Instance();
  TClasseFinalisable::EnregistrerFinalisation(&TRenaissant::ClasseStatique(), cfFinalisationPrecoce);
  TClasseFinalisable::FinaliserTout(cfFinalisationPrecoce);
  // 101 re-growths and the list's finalisation stops, leaving the rest registered.
  EXPECT_EQ(TRenaissant::Appels, 101);
  EXPECT_EQ(GTrace, "");
  EXPECT_EQ(TClasseFinalisable::NombreEnregistrees(cfFinalisationPrecoce), 2u);
  TClasseFinalisable::ViderListes();
  // ViderListes forgets without finalising, so the counter must be freed by hand; otherwise a
  // later Instance would find it and not register it.
  A::Finaliser();
}

TEST_F(ClasseFinalisableTest, ListeDuThreadPrivee)
{
  A::Instance();
  std::thread LAutre([] {
    T::Instance(cfFinalisationThread);
    TClasseFinalisable::FinaliserTout(cfFinalisationThread);
    EXPECT_EQ(TClasseFinalisable::NombreEnregistrees(cfFinalisationThread), 0u);
  });
  // Joining first also makes the other thread's write to GTrace visible here.
  LAutre.join();
  EXPECT_EQ(GTrace, "T");
  EXPECT_TRUE(A::Existe());
  EXPECT_EQ(TClasseFinalisable::NombreEnregistrees(cfFinalisationPrecoce), 1u);
}

TEST(ClasseFinalisable, FinaliserAbstrait) { EXPECT_THROW(TClasseFinalisable::Finaliser(), EAbstractError); }
