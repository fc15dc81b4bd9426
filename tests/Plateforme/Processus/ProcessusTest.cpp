/*
 * Starts real programs through TProcessus::Lancer and checks how they are found, run, waited for
 * and ended. Where arguments, folder or environment matter, a small sh script does the checking
 * and reports through its exit code, so a single number carries the verdict back.
 */
#include "Plateforme/Processus/Processus.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>

TEST(Processus, CodeDeSortieEtDossierDeTravail)
{
  int LErreur = -1;
  // The script exits with 3 only if its working folder is /tmp; otherwise the failed test gives 1.
  std::shared_ptr<TProcessus> LProcessus = TProcessus::Lancer("sh", {"-c", "test \"$(pwd)\" = /tmp && exit 3"}, "/tmp", LErreur);
  ASSERT_TRUE(LProcessus) << LErreur;
  EXPECT_EQ(LErreur, 0);
  EXPECT_TRUE(LProcessus->Attendre(-1));
  EXPECT_TRUE(LProcessus->EstTermine());
  EXPECT_EQ(LProcessus->CodeSortie(), 3u);
}

TEST(Processus, UnArgumentResteUnArgument)
{
  // A text that a shell would split or expand reaches the program whole.
  int LErreur = 0;
  // After -c and the script, sh takes the next argument as $0, so the text under test is $1.
  auto LProcessus = TProcessus::Lancer("sh", {"-c", "test \"$1\" = 'a b;$(false)' ", "sh", "a b;$(false)"}, "", LErreur);
  ASSERT_TRUE(LProcessus);
  (void)LProcessus->Attendre(-1);
  EXPECT_EQ(LProcessus->CodeSortie(), 0u);
}

TEST(Processus, DelaiEtTerminaison)
{
  int LErreur = 0;
  auto LProcessus = TProcessus::Lancer("sleep", {"30"}, "", LErreur);
  ASSERT_TRUE(LProcessus);
  auto LDebut = std::chrono::steady_clock::now();
  EXPECT_FALSE(LProcessus->Attendre(100));
  EXPECT_GE(std::chrono::steady_clock::now() - LDebut, std::chrono::milliseconds(100));
  EXPECT_FALSE(LProcessus->EstTermine());
  LProcessus->Terminer(1460);
  EXPECT_TRUE(LProcessus->EstTermine());
  // 1460 does not fit in the 8 bits of a Unix exit status, which would leave 180. The code given
  // to Terminer must therefore be kept by the object itself.
  EXPECT_EQ(LProcessus->CodeSortie(), 1460u);
}

TEST(Processus, ProgrammeIntrouvable)
{
  int LErreur = 0;
  EXPECT_FALSE(TProcessus::Lancer("programme-qui-n-existe-pas", {}, "", LErreur));
  EXPECT_EQ(LErreur, ENOENT);
  // A file that exists but is not executable is reported like a missing one.
  EXPECT_FALSE(TProcessus::Lancer("/etc/passwd", {}, "", LErreur));
  EXPECT_EQ(LErreur, ENOENT);
  EXPECT_EQ(CheminProgramme("sh").empty(), false);
  EXPECT_EQ(CheminProgramme(""), "");
}

TEST(Processus, LesEntreesDEnvironnementDonneesRemplacentCellesDuProcessus)
{
  ::setenv("VN_ESSAI_GARDEE", "g", 1);
  ::setenv("VN_ESSAI_REMPLACEE", "avant", 1);
  int LErreur = 0;
  // The one given replaces ours, the others stay, a name that is the prefix of another is its own,
  // an entry without "=" is left out.
  auto LProcessus = TProcessus::Lancer("sh",
                                       {"-c",
                                        "test \"$VN_ESSAI_GARDEE\" = g && test \"$VN_ESSAI_REMPLACEE\" = apres && "
                                        "test \"$VN_ESSAI\" = x && test \"$(env | grep -c '^VN_ESSAI_REMPLACEE=')\" = 1 && "
                                        "test -z \"$(env | grep sans-egal)\""},
                                       "", LErreur, -1, {"VN_ESSAI_REMPLACEE=apres", "VN_ESSAI=x", "sans-egal"});
  ASSERT_TRUE(LProcessus) << LErreur;
  (void)LProcessus->Attendre(-1);
  // The script chains its five checks with &&, so 0 means they have all passed. Counting lines of
  // env catches a replaced name that would be passed twice.
  EXPECT_EQ(LProcessus->CodeSortie(), 0u);
  ::unsetenv("VN_ESSAI_GARDEE");
  ::unsetenv("VN_ESSAI_REMPLACEE");
}
