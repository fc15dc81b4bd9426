/*
 * Launches real child programs (sh, true, sleep) and checks their exit codes, time limits, stop
 * handling and failure messages, along with the parsing of the command line. A wait runs either in
 * place, when the wait service is null, or through a TAttenteEssai, which polls the end condition
 * and counts what the launcher asks of it. The parameters of TLigneDeCommande are shared by the
 * whole process, so the tests that depend on them set their own first.
 */
#include "CommunProduits/Fondation/ProcessusExterne.h"
#include "tests/Commun/AttendreQue.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <thread>

namespace
{
// A wait that checks its condition in a loop, as the console wait does, and can play the
// application stop.
class TAttenteEssai : public TObjetInterfacable, public IAttente
{
  VN_CLASSE(TAttenteEssai, TObjetInterfacable, IAttente, TVia<IReveilThread, IAttente>)
public:
  void Reveiller(TObject*) override {}
  void ActiverReveilSurInactiviteLongue() override {}
  void DesactiverReveilSurInactiviteLongue() override {}
  // Keeps the delay it was given, then polls ACondition until it reports the end or the limit of
  // AttendreQue runs out. The outcome is dropped, so the checks on the exit code and counters are
  // what reveal a wait that went wrong.
  void Attendre(const IPtr<IConditionFinDAttente>& ACondition, int64_t ADelaiMaxAvantVerif) override
  {
    FDelai = ADelaiMaxAvantVerif;
    ++FAttentes;
    // Each look is a turn; the child process is what ends the wait.
    (void)AttendreQue(
      [&] {
        // The first argument tells the condition that the application is stopping. With
        // FArretApresTours at 3, the first three looks pass false and raise FTours to 3, and the
        // fourth passes true.
        if (ACondition->EstFinie(FArretApresTours >= 0 && FTours >= FArretApresTours, false))
          return true;
        ++FTours;
        return false;
      },
      60000);
  }
  bool AttenteEnCours() override { return false; }
  void* DesactiverFenetres() override
  {
    ++FDesactivations;
    // The address of a member serves as an opaque token: ReactiverFenetres can then check that the
    // launcher hands back exactly what it received.
    return &FFenetres;
  }
  void ReactiverFenetres(void* AFenetres) override
  {
    EXPECT_EQ(AFenetres, &FFenetres);
    ++FReactivations;
  }

  // A negative value means that the stop is never played.
  int FArretApresTours = -1;
  int FTours = 0;
  int FAttentes = 0;
  int64_t FDelai = -1;
  int FDesactivations = 0;
  int FReactivations = 0;
  int FFenetres = 0;
};

// Turns a failed launch into its message so that tests can compare the text. The last argument,
// true, asks for an exception; with false the same failure only returns false, as
// EchecsDeLancement checks.
std::string MessageLancement(const std::string& AFichier, const std::string& AVerbe)
{
  try {
    (void)LancerViaShell(AFichier, {}, "", AVerbe, false, SW_SHOW, true);
  } catch (const Exception& E) {
    return E.Message;
  }
  // Reached only if nothing was raised; this text equals none of the expected messages, so an
  // unexpected success fails the comparison.
  return "(lancé)";
}
}  // namespace

TEST(LigneDeCommande, CommutateursPositionsCasseEtFin)
{
  TLigneDeCommande::DefinirParametres({"/opt/brevane/adminserveur", "/a", "x", "--", "/b"});
  // The count covers "/a" and "x": neither the program at index 0 nor anything from "--" on is
  // included.
  EXPECT_EQ(TLigneDeCommande::ParamCount(), 2);
  EXPECT_EQ(TLigneDeCommande::ParamStr(0), "/opt/brevane/adminserveur");
  EXPECT_EQ(TLigneDeCommande::ParamStr(2), "x");
  EXPECT_EQ(TLigneDeCommande::ParamStr(3), "");  // "--" and beyond are not read
  EXPECT_EQ(TLigneDeCommande::ParamStr(-1), "");
  EXPECT_TRUE(TLigneDeCommande::ParametrePresent("a"));
  EXPECT_FALSE(TLigneDeCommande::ParametrePresent("b"));
  EXPECT_FALSE(TLigneDeCommande::ParametrePresent("A"));
  EXPECT_TRUE(TLigneDeCommande::IemeParametreEst(1, "a"));
  EXPECT_FALSE(TLigneDeCommande::IemeParametreEst(2, "a"));
  std::string LValeur = "inchangée";
  // The value of a switch is the parameter that follows it, here "x" after "/a".
  EXPECT_TRUE(TLigneDeCommande::ValeurParam("a", LValeur));
  EXPECT_EQ(LValeur, "x");
  // Set again so that the next check can tell a variable left alone from one overwritten by a
  // failed lookup.
  LValeur = "inchangée";
  EXPECT_FALSE(TLigneDeCommande::ValeurParam("b", LValeur));
  EXPECT_EQ(LValeur, "inchangée");
}

TEST(LigneDeCommande, ValeursDesCommutateurs)
{
  // Valeur is what the variable holds after the call, even when Resultat is false: for "/a"
  // followed by "/b" the lookup fails yet still delivers "/b".
  struct TCas
  {
    std::vector<std::string> Parametres;
    bool Resultat;
    std::string Valeur;
  };
  const TCas LCas[] = {
    {{"prog", "/a", "/b"}, false, "/b"},  // followed by another switch
    {{"prog", "-a", "-b"}, false, "-b"},         {{"prog", "x", "/a"}, true, ""},  // last parameter: empty value
    {{"prog", "/a", "--", "y"}, true, ""},  // "--" ends the parameters
    {{"prog", "-a", "v", "/a", "w"}, true, "v"},  // the first occurrence
  };
  for (const TCas& C : LCas) {
    TLigneDeCommande::DefinirParametres(C.Parametres);
    std::string LValeur;
    EXPECT_EQ(TLigneDeCommande::ValeurParam("a", LValeur), C.Resultat) << C.Parametres[1];
    EXPECT_EQ(LValeur, C.Valeur) << C.Parametres[1];
  }
  // Names are compared with their case: "/A" is not the switch "a".
  TLigneDeCommande::DefinirParametres({"prog", "/A"});
  EXPECT_FALSE(TLigneDeCommande::IemeParametreEst(1, "a"));
  EXPECT_TRUE(TLigneDeCommande::ParametreEstUneOption("/x"));
  EXPECT_TRUE(TLigneDeCommande::ParametreEstUneOption("-x"));
  EXPECT_FALSE(TLigneDeCommande::ParametreEstUneOption("x"));
  EXPECT_FALSE(TLigneDeCommande::ParametreEstUneOption(""));
}

TEST(ProcessusExterne, ProgrammeLanceEtAttenduSurPlace)
{
  // 99 is returned by none of the children, so a code that was never written shows up.
  uint32_t LCode = 99;
  // The null service makes the call wait in place, and the final 0 does not cut the wait short:
  // the child's own code, 7, comes back.
  EXPECT_TRUE(LancerEtAttendreFinProcessus("sh", {"-c", "exit 7"}, "", "", true, SW_HIDE, true, LCode, nullptr, 0));
  EXPECT_EQ(LCode, 7u);
  // Without AAvecParametres the program gets none.
  EXPECT_TRUE(LancerEtAttendreFinProcessus("true", {"ignoré"}, "", "open", false, SW_HIDE, true, LCode, nullptr, 5000));
  EXPECT_EQ(LCode, 0u);
  auto LDebut = std::chrono::steady_clock::now();
  // The child would sleep 30 s but the limit is 200 ms. The call returns false with the reserved
  // code, and the 10 s bound below proves that it did not sit out the child.
  EXPECT_FALSE(LancerEtAttendreFinProcessus("sleep", {"30"}, "", "", true, SW_HIDE, true, LCode, nullptr, 200));
  EXPECT_EQ(LCode, CodeSortieDelaiDepasse);
  EXPECT_LT(std::chrono::steady_clock::now() - LDebut, std::chrono::seconds(10));
}

TEST(ProcessusExterne, ProgrammeAttenduParLeServiceDAttente)
{
  IPtr<TAttenteEssai> LAttente(Creer<TAttenteEssai>());
  uint32_t LCode = 99;
  EXPECT_TRUE(LancerEtAttendreFinProcessus("sh", {"-c", "exit 4"}, "", "", true, SW_HIDE, true, LCode, IPtr<IAttente>(LAttente.get()), 0));
  EXPECT_EQ(LCode, 4u);
  // The service is told to check again at least every 1000 ms, even though the wait itself was
  // given 0 as its limit.
  EXPECT_EQ(LAttente->FDelai, 1000);
  EXPECT_EQ(LAttente->FDesactivations, 1);
  EXPECT_EQ(LAttente->FReactivations, 1);

  EXPECT_FALSE(LancerEtAttendreFinProcessus("sleep", {"30"}, "", "", true, SW_HIDE, true, LCode, IPtr<IAttente>(LAttente.get()), 100));
  EXPECT_EQ(LCode, CodeSortieDelaiDepasse);
  // The counters add up over both launches, so 2 shows that the windows are also given back after
  // a wait that ran out of time.
  EXPECT_EQ(LAttente->FReactivations, 2);
}

TEST(ProcessusExterne, ArretDeLApplicationPendantLAttente)
{
  IPtr<TAttenteEssai> LAttente(Creer<TAttenteEssai>());
  // Without this the wait would last as long as the child, since the limit passed below is 0.
  LAttente->FArretApresTours = 3;
  uint32_t LCode = 99;
  try {
    (void)LancerEtAttendreFinProcessus("sleep", {"30"}, "", "", true, SW_HIDE, true, LCode, IPtr<IAttente>(LAttente.get()), 0);
    FAIL();
  } catch (const EAbort& E) {
    EXPECT_EQ(E.Message, "Arrêt de l'application en cours...");
  }
  // The windows must be given back even when the stop leaves the call through an exception.
  EXPECT_EQ(LAttente->FReactivations, 1);
}

TEST(ProcessusExterne, ConditionDeFinDeProcessus)
{
  int LErreur = 0;
  auto LProcessus = TProcessus::Lancer("sleep", {"30"}, "", LErreur);
  ASSERT_TRUE(LProcessus);
  IPtr<TConditionAttenteFinProcessus> LCondition(Creer<TConditionAttenteFinProcessus>(LProcessus, 0));
  EXPECT_FALSE(LCondition->EstFinie(false, true));
  // The stop ends the wait and the child together: EstTermine is true below although the sleep had
  // most of its 30 s left. The exit code stays 0, so Interrompu is what tells this end from a
  // normal one.
  EXPECT_TRUE(LCondition->EstFinie(true, false));
  EXPECT_TRUE(LCondition->Interrompu());
  EXPECT_EQ(LCondition->CodeSortie(), 0u);
  EXPECT_TRUE(LProcessus->EstTermine());
  EXPECT_TRUE(LCondition->EstFinie(false, false));  // stays done
}

TEST(ProcessusExterne, EchecsDeLancement)
{
  const std::string LAbsent = "/tmp/document-qui-n-existe-pas.pdf";
  // The system text is taken from strerror because the C library chooses its wording.
  EXPECT_EQ(MessageLancement(LAbsent, ""), "Impossible de lancer " + LAbsent + " (2 - " + std::strerror(ENOENT) + ").");
  EXPECT_EQ(MessageLancement("true", "print"), "Impossible de lancer true (22 - l'action « print » n'est pas prise en charge).");
  EXPECT_FALSE(LancerViaShell(LAbsent, {}, "", "", false, SW_SHOW, false));
  EXPECT_FALSE(LancerParShellExecute("programme-qui-n-existe-pas", "runas", {}, "", true));
  // The message exists only where pkexec is absent, so the check is skipped on machines that have
  // it.
  if (CheminProgramme("pkexec").empty()) {
    EXPECT_EQ(MessageLancement("true", "runas"),
              "Impossible de lancer true (2 - l'élévation des droits passe par pkexec, qui n'est pas installé sur ce système).");
  }
}

TEST(ProcessusExterne, IdentiteDuProcessus)
{
  // Holds only while nothing earlier in the same process has set the identity.
  EXPECT_EQ(GetAppUserModelIdProcessus(), "");
  SetAppUserModelIdProcessus("Varneth.Brevane.Console");
  EXPECT_EQ(GetAppUserModelIdProcessus(), "Varneth.Brevane.Console");
  // 200 characters are cut to 127 by dropping the middle: the first 63 and the last 64 are kept,
  // so 37 of the "a" and 36 of the "z" disappear.
  std::string LLong = std::string(100, 'a') + std::string(100, 'z');
  SetAppUserModelIdProcessus(LLong);
  EXPECT_EQ(GetAppUserModelIdProcessus(), std::string(63, 'a') + std::string(64, 'z'));
  // The program's path is expected to come from parameter 0.
  TLigneDeCommande::DefinirParametres({"/opt/brevane/adminserveur"});
  EXPECT_EQ(CheminProgrammeAvecDossierConnu(), "/opt/brevane/adminserveur");
}
