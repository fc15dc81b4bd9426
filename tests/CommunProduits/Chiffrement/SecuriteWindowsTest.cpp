#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "CommunProduits/Chiffrement/SecuriteWindows.h"
#include "tests/Commun/AdministrateurEssai.h"

namespace
{

TEST(SecuriteWindows, SansControleAccesEtDescripteurIncorrect)
{
  IPtr<IDroitsWindows> LDroits = CreerDroitsWindows(CSddlSansControleAcces, true);
  EXPECT_EQ(LDroits->GetTailleDescripteur(), 40u);
  EXPECT_EQ(LDroits->GetAttributsSecurite()->nLength, 24u);
  EXPECT_EQ(LDroits->GetAttributsSecurite()->bInheritHandle, 1);
  auto* LDescripteur = static_cast<TDescripteurSecurite*>(LDroits->GetDescripteurSecurite());
  EXPECT_TRUE(LDescripteur->Sddl.DaclPresente);
  EXPECT_TRUE(LDescripteur->Sddl.DaclNulle);
  EXPECT_EQ(ModeFichierDroits(LDroits.get()), 0666u);
  try {
    CreerDroitsWindows("D:(X;;;)", false);
    FAIL();
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message.rfind("Le descripteur de sécurité n'a pas pu être créé [0x0000053A] : ", 0), 0u) << E.Message;
  }
}

TEST(SecuriteWindows, ModesDesTextesSddl)
{
  struct Cas
  {
    const char* Sddl;
    mode_t Mode;
  };
  for (const Cas& C : {Cas{"D:(D;;GA;;;NU)(A;;GA;;;WD)", 0666}, Cas{"D:(A;;GA;;;BA)", 0660}, Cas{"D:(A;;GR;;;BU)", 0644},
                       Cas{"D:(A;;GA;;;WD)(D;;GW;;;WD)", 0644}, Cas{"D:", 0600}, Cas{"O:BAG:SY", 0666}, Cas{"D:(A;;GA;;;SY)", 0600}}) {
    IPtr<IDroitsWindows> LDroits = CreerDroitsWindows(C.Sddl, false);
    EXPECT_EQ(ModeFichierDroits(LDroits.get()), C.Mode) << C.Sddl;
    EXPECT_EQ(LDroits->GetAttributsSecurite()->bInheritHandle, 0);
  }
  EXPECT_EQ(ModeFichierDroits(nullptr), 0600u);
}

TEST(SecuriteWindows, ControleTotalUtilisateurs)
{
  char LModele[] = "/tmp/vn-droits-XXXXXX";
  ASSERT_NE(mkdtemp(LModele), nullptr);
  struct stat LEtat;
  EXPECT_EQ(AccorderControleTotalUtilisateurs(LModele, false), 0u);
  stat(LModele, &LEtat);
  EXPECT_EQ(LEtat.st_mode & 07777, 01777u);
  // Already granted: nothing changes, not even a mode bit outside the grant.
  chmod(LModele, 03777);
  EXPECT_EQ(AccorderControleTotalUtilisateurs(LModele, false), 0u);
  stat(LModele, &LEtat);
  EXPECT_EQ(LEtat.st_mode & 07777, 03777u);
  // Open to all but without the sticky bit: not granted yet.
  chmod(LModele, 0777);
  EXPECT_EQ(AccorderControleTotalUtilisateurs(LModele, false), 0u);
  stat(LModele, &LEtat);
  EXPECT_EQ(LEtat.st_mode & 07777, 01777u);
  EXPECT_EQ(AccorderControleTotalUtilisateurs(LModele, true), 0u);
  EXPECT_EQ(AccorderControleTotalUtilisateurs(std::string(LModele) + "/absent", false), 2u);
  std::filesystem::remove_all(LModele);
}

TEST(SecuriteWindows, AdministrateurEffectifOuCeluiDuTest)
{
  const bool LReel = EstAdministrateurLocal();
  if (geteuid() == 0) {
    EXPECT_TRUE(LReel);
  }
  {
    // A registered check answers for everybody, nested ones last in first out; the user's
    // identity answers again once they are gone.
    TAdministrateurEssai LOrdinaire(false);
    EXPECT_FALSE(EstAdministrateurLocal());
    {
      TAdministrateurEssai LAdministrateur(true);
      EXPECT_TRUE(EstAdministrateurLocal());
      LAdministrateur.Definir(false);
      EXPECT_FALSE(EstAdministrateurLocal());
      EXPECT_EQ(LAdministrateur.Questions(), 2);
    }
    EXPECT_FALSE(EstAdministrateurLocal());
    EXPECT_EQ(LOrdinaire.Questions(), 2);
  }
  EXPECT_EQ(EstAdministrateurLocal(), LReel);
}

TEST(SecuriteWindows, ChercherOctets)
{
  const std::string LDonnees = "abcabd";
  struct Cas
  {
    std::string Motif;
    int Position;
  };
  for (const Cas& C : {Cas{"abd", 3}, Cas{"abc", 0}, Cas{"d", 5}, Cas{"abe", -1}, Cas{"abcabdx", -1}, Cas{"", 0}})
    EXPECT_EQ(ChercherOctets(C.Motif.data(), int(C.Motif.size()), LDonnees.data(), int(LDonnees.size())), C.Position) << C.Motif;
}

}  // namespace
