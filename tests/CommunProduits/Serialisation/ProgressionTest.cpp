/*
 * Drives a progress indicator through IProgression over a factory double that logs each command as
 * text, then compares the log with what should have been sent. Creer builds the indicator through
 * CreerFabriqueProgression, so its clamping, its limit on the rate of sending and its filtering of
 * options are judged by what reaches TFabrique. The log is a global, emptied before each test and
 * again once the indicator exists. Time is the fixture's FTick, which the installed tick clock
 * reads, so a test makes time pass by adding milliseconds to it.
 */
#include "CommunProduits/Serialisation/ProgressionFabriqueAsync.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "CommunProduits/Serialisation/HorlogesServicesApplicationEssais.h"

namespace
{
std::vector<std::string> GAppels;

// A factory that logs what reaches it; a local one also answers the interruption, a remote
// one (a proxy) does not support the local interface.
class TFabrique : public TObjetInterfacable, public IFabriqueProgressionAsyncLocale
{
  VN_CLASSE(TFabrique, TObjetInterfacable, IFabriqueProgressionAsyncLocale, IFabriqueProgressionAsync)
public:
  explicit TFabrique(bool ALocale) : FLocale(ALocale) {}
  void Instancier(const TGUID& AId, TVnPatienceOptions AOptions, const std::string& ACaption) override
  {
    FId = AId;
    FOptions = AOptions;
    GAppels.push_back("Instancier " + ACaption);
  }
  void Liberer(const TGUID& AId) override { Appel("Liberer", AId); }
  void Afficher(const TGUID& AId) override { Appel("Afficher", AId); }
  void Masquer(const TGUID& AId) override { Appel("Masquer", AId); }
  void SetChangeTitre(const TGUID& AId, const std::string& ATexte) override { Appel("Titre " + ATexte, AId); }
  void SetTexteInfo(const TGUID& AId, const std::string& ATexte) override { Appel("Info " + ATexte, AId); }
  void SetValeur(const TGUID& AId, int32_t AValeur) override { Appel("Valeur " + std::to_string(AValeur), AId); }
  void SetValeurMin(const TGUID& AId, int32_t AValeur) override { Appel("Min " + std::to_string(AValeur), AId); }
  void SetValeurMax(const TGUID& AId, int32_t AValeur) override { Appel("Max " + std::to_string(AValeur), AId); }
  void SetOptions(const TGUID& AId, TVnPatienceOptions AOptions) override
  {
    FOptions = AOptions;
    Appel("Options", AId);
  }
  bool Interruption(const TGUID&) override { return FInterrompu; }
  // Clears the flag as well as logging, so the next Interruption answers false.
  void NettoyerInterruption(const TGUID& AId) override
  {
    FInterrompu = false;
    Appel("Nettoyer", AId);
  }
  TRect GetScreenRect(const TGUID&) override { return Rect(1, 2, 3, 4); }

  // The identifier is checked here against the one Instancier received and left out of the log, so
  // the expected lists hold only texts.
  void Appel(const std::string& ATexte, const TGUID& AId)
  {
    EXPECT_EQ(AId, FId);
    GAppels.push_back(ATexte);
  }
  TGUID FId;
  TVnPatienceOptions FOptions;
  bool FInterrompu = false;

protected:
  // The class has the local interface among its bases whatever FLocale says; refusing its IID here
  // is what makes the factory look remote to whoever queries it. Other identifiers take the normal
  // path.
  bool ChercherInterface(const TGUID& AIID, void** AObj) override
  {
    if (!FLocale && AIID == IFabriqueProgressionAsyncLocale::IID) {
      *AObj = nullptr;
      return false;
    }
    return TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

private:
  bool FLocale;
};

class Progression : public testing::Test
{
protected:
  void SetUp() override
  {
    GAppels.clear();
    // The lambda holds this and reads FTick at each call, so TearDown must replace it before the
    // fixture goes away.
    InstallerHorlogeTickCount([this] { return FTick; });
  }
  void TearDown() override { InstallerHorlogeTickCount({}); }
  // A new indicator over a factory; the log starts after its creation.
  IPtr<IProgression> Creer(TFabrique* AFabrique, TVnPatienceOptions AOptions = {})
  {
    IPtr<IProgression> LProgression =
      CreerFabriqueProgression(IPtr<IFabriqueProgressionAsync>(static_cast<IFabriqueProgressionAsync*>(AFabrique)))
        ->Creer(AOptions, "Copie");
    EXPECT_EQ(GAppels, std::vector<std::string>{"Instancier Copie"});
    GAppels.clear();
    return LProgression;
  }
  int64_t FTick = 100000;
};
}  // namespace

TEST_F(Progression, ValeursBornesEtEnvoisLimites)
{
  // The fixture's own Creer hides the global template inside these tests, hence the leading
  // colons.
  IPtr<IProgression> P = Creer(::Creer<TFabrique>(true));
  EXPECT_EQ(P->GetValeurMin(), 0);
  EXPECT_EQ(P->GetValeurMax(), 100);
  EXPECT_EQ(P->GetValeur(), 0);
  // 0 is already the value, so nothing is sent.
  P->SetValeur(0);
  EXPECT_TRUE(GAppels.empty());

  P->SetValeur(10);
  FTick += 50;
  P->SetValeur(11);  // stored, not sent: within 250 ms
  EXPECT_EQ(P->GetValeur(), 11);
  P->SetValeur(150);  // a bound is sent at once
  EXPECT_EQ(P->GetValeur(), 100);
  FTick += 50;
  P->SetValeur(12);
  FTick += 250;
  // 300 ms after the last sending, that of 100: 13 goes out, while 12, only 50 ms after it, was
  // just stored. Then -4 is clamped to 0, a bound, and leaves without waiting.
  P->SetValeur(13);
  P->SetValeur(-4);
  EXPECT_EQ(GAppels, (std::vector<std::string>{"Valeur 10", "Valeur 100", "Valeur 13", "Valeur 0"}));
}

TEST_F(Progression, BornesMobiles)
{
  IPtr<IProgression> P = Creer(::Creer<TFabrique>(true));
  P->SetValeur(50);
  // Lowering the maximum pulls the value from 50 to 40, and raising the minimum pushes it to 45.
  // Only the bound is sent each time, with no "Valeur" line, and repeating the same minimum sends
  // nothing.
  P->SetValeurMax(40);
  EXPECT_EQ(P->GetValeur(), 40);
  P->SetValeurMin(45);
  EXPECT_EQ(P->GetValeur(), 45);
  P->SetValeurMin(45);
  EXPECT_EQ(GAppels, (std::vector<std::string>{"Valeur 50", "Max 40", "Min 45"}));
}

TEST_F(Progression, SansFin)
{
  IPtr<IProgression> P = Creer(::Creer<TFabrique>(true), {VnPOInfinie});
  EXPECT_EQ(P->GetValeurMin(), 0);
  EXPECT_EQ(P->GetValeurMax(), std::numeric_limits<int32_t>::max());
  // Without an end the bounds are fixed: both setters are ignored and unsent, so 5000 is not cut
  // to 20.
  P->SetValeurMin(10);
  P->SetValeurMax(20);
  P->SetValeur(5000);
  EXPECT_EQ(P->GetValeur(), 5000);
  EXPECT_EQ(GAppels, std::vector<std::string>{"Valeur 5000"});
}

TEST_F(Progression, Decroissante)
{
  IPtr<IProgression> P = Creer(::Creer<TFabrique>(true), {VnPODecroissant});
  P->SetValeur(50);
  // With this option an advance is subtracted: 50 - 5 = 45.
  P->Avancer(5);
  EXPECT_EQ(P->GetValeur(), 45);
}

TEST_F(Progression, InterruptionLocaleSeulementQuandVisible)
{
  auto* LFabrique = ::Creer<TFabrique>(true);
  IPtr<IProgression> P = Creer(LFabrique, {VnPOAvecInterruption});
  EXPECT_TRUE(LFabrique->FOptions.Contient(VnPOAvecInterruption));
  LFabrique->FInterrompu = true;
  // The factory already reports an interruption, but a hidden indicator answers false.
  EXPECT_FALSE(P->Interruption());
  P->Afficher();
  P->Afficher();
  EXPECT_TRUE(P->Interruption());
  P->NettoyerInterruption();
  EXPECT_FALSE(P->Interruption());
  EXPECT_EQ(P->GetScreenRect(), Rect(1, 2, 3, 4));
  P->Masquer();
  P->Masquer();
  EXPECT_EQ(GAppels, (std::vector<std::string>{"Afficher", "Nettoyer", "Masquer"}));
  GAppels.clear();
  // Dropping the last reference sends "Liberer". LFabrique is a plain pointer that keeps nothing
  // alive, so it is not used after this.
  P = nullptr;
  EXPECT_EQ(GAppels, std::vector<std::string>{"Liberer"});
}

TEST_F(Progression, UneFabriqueDistanteNeRecoitJamaisLInterruption)
{
  auto* LFabrique = ::Creer<TFabrique>(false);
  IPtr<IProgression> P = Creer(LFabrique, {VnPOAvecInterruption, VnPOPourcentageProgression});
  // The interruption option is removed before the options reach a remote factory; the other one
  // passes.
  EXPECT_EQ(LFabrique->FOptions, TVnPatienceOptions{VnPOPourcentageProgression});
  P->Afficher();
  EXPECT_FALSE(P->Interruption());
  EXPECT_EQ(P->GetScreenRect(), TRect{});
  // Only the interruption changed: nothing to send.
  P->SetOptions({VnPOAvecInterruption, VnPOPourcentageProgression});
  P->SetOptions({VnPOChiffreProgression});
  EXPECT_EQ(LFabrique->FOptions, TVnPatienceOptions{VnPOChiffreProgression});
  P->SetTexteInfo("a");
  P->SetChangeTitre("b");
  EXPECT_EQ(GAppels, (std::vector<std::string>{"Afficher", "Options", "Info a", "Titre b"}));
}
