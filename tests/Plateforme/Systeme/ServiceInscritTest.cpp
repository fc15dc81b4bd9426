/*
 * Checks that a service registered for an interface is the one readers get, and for how long it
 * lives. A registration object holds the service for its own scope, and its end brings back
 * whatever was current before, so registrations must end in the reverse order of their creation.
 * One counted test class plays both roles, a numbered value and a string translator, and adds one
 * to a counter of the test when it is destroyed. The tests read that counter to see exactly when
 * the last reference went.
 */
#include "Plateforme/Systeme/ServiceInscrit.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "Plateforme/Systeme/ChaineRessource.h"
#include "Plateforme/Systeme/Objet.h"
#include "Plateforme/Systeme/TraducteurChaines.h"

namespace
{
struct IValeurEssai : IInterface
{
  VN_IID(IValeurEssai, "{C6B7F101-C6AC-4852-A6DA-C1A3B193075C}");
  virtual int Valeur() = 0;
};

// Counted without the foundation's base object, which sits above the platform: a value for the
// slot of the test, or a translator of resource strings.
class TEssai : public TObject, public IValeurEssai, public ITraducteurChaines
{
  VN_CLASSE_SANS_RENVOI(TEssai, TObject, IValeurEssai, ITraducteurChaines, TVia<IInterface, IValeurEssai>)
public:
  // The counter is borrowed: it must outlive the object, since the destructor writes through it.
  TEssai(int AValeur, int* ALiberes) : FValeur(AValeur), FLiberes(ALiberes) {}
  ~TEssai() override { ++*FLiberes; }
  HRESULT QueryInterface(const TGUID& AIID, void** AObj) override { return GetInterface(AIID, AObj) ? S_OK : E_NOINTERFACE; }
  int32_t _AddRef() override { return ++FCompte; }
  // The new count is kept in a local because Free destroys the object, after which FCompte can no
  // longer be read.
  int32_t _Release() override
  {
    int32_t n = --FCompte;
    if (n == 0)
      Free();
    return n;
  }
  int Valeur() override { return FValeur; }
  // ATexte is written only when the name is found; on false the caller's text is left as it was.
  bool Traduire(const char* ANom, std::string& ATexte) override
  {
    auto LTexte = FTextes.find(ANom);
    if (LTexte == FTextes.end())
      return false;
    ATexte = LTexte->second;
    return true;
  }
  std::map<std::string, std::string> FTextes;

private:
  int FValeur;
  // Starts at 0, so a new object belongs to nobody until a first pointer takes it to 1.
  int32_t FCompte = 0;
  int* FLiberes;
};

IPtr<IValeurEssai> Valeur(int AValeur, int* ALiberes)
{
  return IPtr<IValeurEssai>(static_cast<IValeurEssai*>(Creer<TEssai>(AValeur, ALiberes)));
}

// 0 stands for no service, which is why the tests register values other than 0.
int ValeurCourante()
{
  IPtr<IValeurEssai> LValeur = TServiceInscrit<IValeurEssai>::Courant();
  return LValeur ? LValeur->Valeur() : 0;
}

VN_RESOURCESTRING(ServiceInscritTest_RS_Bonjour, "Bonjour");
VN_RESOURCESTRING(ServiceInscritTest_RS_Merci, "Merci");
}  // namespace

TEST(ServiceInscrit, LesInscriptionsSEmboitentEtRemettentLaPrecedente)
{
  int LLiberes = 0;
  EXPECT_EQ(ValeurCourante(), 0);
  {
    // The temporary pointer dies with this statement, leaving the registration to keep the object
    // alive.
    TInscriptionService<IValeurEssai> LPremiere(Valeur(1, &LLiberes));
    EXPECT_EQ(ValeurCourante(), 1);
    {
      TInscriptionService<IValeurEssai> LSeconde(Valeur(2, &LLiberes));
      EXPECT_EQ(ValeurCourante(), 2);
      {
        // Nil stands for "none" for a while: the reader's default.
        TInscriptionService<IValeurEssai> LAucune(nullptr);
        EXPECT_EQ(ValeurCourante(), 0);
      }
      EXPECT_EQ(ValeurCourante(), 2);
    }
    EXPECT_EQ(LLiberes, 1);
    EXPECT_EQ(ValeurCourante(), 1);
  }
  EXPECT_EQ(LLiberes, 2);
  EXPECT_FALSE(TServiceInscrit<IValeurEssai>::Courant());
}

TEST(ServiceInscrit, UnLecteurGardeLeServiceRetireJusquALaFinDeSonAppel)
{
  int LLiberes = 0;
  IPtr<IValeurEssai> LLue;
  {
    // The optional lets the test end the registration by hand while LLue still holds the object.
    std::optional<TInscriptionService<IValeurEssai>> LInscription(std::in_place, Valeur(5, &LLiberes));
    LLue = TServiceInscrit<IValeurEssai>::Courant();
    LInscription.reset();
    EXPECT_FALSE(TServiceInscrit<IValeurEssai>::Courant());
  }
  EXPECT_EQ(LLiberes, 0);
  EXPECT_EQ(LLue->Valeur(), 5);
  LLue = nullptr;
  EXPECT_EQ(LLiberes, 1);
}

TEST(ServiceInscrit, LesChainesRessourcesPassentParLeTraducteurInscrit)
{
  int LLiberes = 0;
  EXPECT_EQ(ServiceInscritTest_RS_Bonjour.Texte(), "Bonjour");
  {
    // Kept as a raw pointer to reach FTextes; the count is still 0 here, and the registration
    // below takes the first reference.
    TEssai* LTraducteur = Creer<TEssai>(0, &LLiberes);
    LTraducteur->FTextes["ServiceInscritTest_RS_Bonjour"] = "Hello";
    TInscriptionService<ITraducteurChaines> LInscription(static_cast<ITraducteurChaines*>(LTraducteur));
    EXPECT_EQ(ServiceInscritTest_RS_Bonjour.Texte(), "Hello");
    // A text the translator does not know keeps its French default.
    EXPECT_EQ(ServiceInscritTest_RS_Merci.Texte(), "Merci");
  }
  // Reading the default again after "Hello" shows that a translation is not kept once its
  // translator has gone.
  EXPECT_EQ(std::string(ServiceInscritTest_RS_Bonjour), "Bonjour");
  EXPECT_EQ(LLiberes, 1);
}
