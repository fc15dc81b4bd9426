/*
 * Checks the writing of files through a temporary that takes its target's name only once
 * validated. The steps are Creer, Ecrire, then Valider or ValiderSansRemplacer;
 * EcrireFichierAtomique and EssayerEcrireFichierAtomique do the whole in one call, the first
 * throwing on failure and the second returning an errno value. TLotEcrituresAtomiques holds
 * several prepared writes and puts them in place together. Many scenarios end by counting the
 * temporaries below the fixture's folder, since neither success nor failure may leave one behind.
 */
#include "Plateforme/Systeme/EcritureAtomique.h"

#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "Plateforme/Systeme/Flux.h"

namespace
{
namespace fs = std::filesystem;

class EcritureAtomique : public ::testing::Test
{
protected:
  void SetUp() override
  {
    char LModele[] = "/tmp/vn_ecriture_XXXXXX";
    FDossier = ::mkdtemp(LModele);
    ::chmod(FDossier.c_str(), 0755);
    // The umask belongs to the whole process, so the old one is kept for TearDown. Fixing it at
    // 022 makes the expected modes plain numbers on any machine.
    FMasque = ::umask(022);
  }
  void TearDown() override
  {
    ::umask(FMasque);
    fs::permissions(FDossier, fs::perms::all, fs::perm_options::add);
    fs::remove_all(FDossier);
  }

  std::string Chemin(const std::string& ANom) const { return FDossier + "/" + ANom; }
  static std::string Contenu(const std::string& AChemin)
  {
    std::ifstream LFlux(AChemin, std::ios::binary);
    return {std::istreambuf_iterator<char>(LFlux), std::istreambuf_iterator<char>()};
  }
  // The mask 07777 keeps the setuid, setgid and sticky bits in the comparison. A failed lstat
  // gives 0, which differs from the mode expected of any written file.
  static mode_t Mode(const std::string& AChemin)
  {
    struct stat LEtat
    {};
    return ::lstat(AChemin.c_str(), &LEtat) == 0 ? LEtat.st_mode & 07777 : 0;
  }
  // The temporaries found anywhere below the folder.
  size_t Temporaires() const
  {
    size_t LNombre = 0;
    for (const fs::directory_entry& E : fs::recursive_directory_iterator(FDossier))
      LNombre += E.path().filename().string().find(".tmp") != std::string::npos;
    return LNombre;
  }

  std::string FDossier;
  mode_t FMasque = 022;
};

// Permission checks as an ordinary account: root's rights are set aside for the file system
// alone, in this thread, for the guard's life.
class TDroitsOrdinaires
{
public:
  // Leaving file-system id 0 also makes Linux drop the capabilities that bypass file permissions,
  // so the mode bits count. The effective id stays 0, which is what lets the destructor go back.
  // For an ordinary account both steps are skipped.
  TDroitsOrdinaires() : FAdministrateur(::geteuid() == 0)
  {
    if (FAdministrateur)
      ::setfsuid(65534);
  }
  ~TDroitsOrdinaires()
  {
    if (FAdministrateur)
      ::setfsuid(0);
  }

private:
  bool FAdministrateur;
};

TEST_F(EcritureAtomique, ResultatsSelonLaCible)
{
  struct TCas
  {
    const char* Nom;
    std::function<void(const std::string& ACible)> Preparer;
    std::string Cible;
    mode_t Mode;
    // The errno value expected, 0 for success; ModeAttendu is looked at only in that case.
    int Erreur;
    mode_t ModeAttendu;
  };
  auto LFichier = [](const char* AContenu, mode_t AMode) {
    // The inner lambda copies its values, because it runs after the outer call has returned. Its
    // chmod sets the mode exactly, where the creation by the stream is subject to the umask.
    return [=](const std::string& ACible) {
      std::ofstream(ACible) << AContenu;
      ::chmod(ACible.c_str(), AMode);
    };
  };
  const TCas LCas[] = {
    {"nouveau fichier", [](const std::string&) {}, "a", 0640, 0, 0640},
    // The umask (022 here) takes nothing from the mode asked for.
    {"mode exact malgré le masque", [](const std::string&) {}, "b", 0666, 0, 0666},
    {"fichier remplacé, mode du demandeur", LFichier("ancien", 0644), "c", 0600, 0, 0600},
    {"dossier absent", [](const std::string&) {}, "absent/d", 0600, ENOENT, 0},
    {"cible qui est un dossier plein",
     [](const std::string& ACible) {
       fs::create_directory(ACible);
       std::ofstream(ACible + "/dedans") << "x";
     },
     "e", 0600, EISDIR, 0},
  };
  for (const TCas& C : LCas) {
    std::string LCible = Chemin(C.Cible);
    C.Preparer(LCible);
    int LErreur = EssayerEcrireFichierAtomique(LCible, "nouveau", C.Mode);
    EXPECT_EQ(LErreur, C.Erreur) << C.Nom << " : " << MessageErreurSysteme(LErreur);
    if (C.Erreur == 0) {
      EXPECT_EQ(Contenu(LCible), "nouveau") << C.Nom;
      EXPECT_EQ(Mode(LCible), C.ModeAttendu) << C.Nom;
    }
    EXPECT_EQ(Temporaires(), 0u) << C.Nom;
  }
  EXPECT_TRUE(fs::is_directory(Chemin("e")));
}

TEST_F(EcritureAtomique, UnLienAuNomDuTemporaireNEstPasSuivi)
{
  std::string LAilleurs = Chemin("ailleurs");
  std::ofstream(LAilleurs) << "intact";
  // The link leads to a file whose content would change if the opening of the temporary followed
  // it.
  std::string LPiege = Chemin("cible.piege");
  fs::create_symlink(LAilleurs, LPiege);
  std::string LCible = Chemin("cible");

  // The first name is taken by the link: the writer goes on with the next one.
  TEcritureAtomique LEcriture(LCible, 0600, [&](const std::string& A, int AEssai) { return AEssai == 0 ? LPiege : A + ".tmp-suivant"; });
  ASSERT_EQ(LEcriture.Creer(), 0);
  // Attempt 0 proposed cible.piege, which exists, so attempt 1 supplied this name.
  EXPECT_EQ(LEcriture.Temporaire(), LCible + ".tmp-suivant");
  ASSERT_EQ(LEcriture.Ecrire("secret"), 0);
  ASSERT_EQ(LEcriture.Valider(), 0);
  EXPECT_EQ(Contenu(LCible), "secret");
  EXPECT_EQ(Contenu(LAilleurs), "intact");
  EXPECT_TRUE(fs::is_symlink(LPiege));

  // Every name taken: refused, nothing written through the link.
  TEcritureAtomique LBloquee(Chemin("autre"), 0600, [&](const std::string&, int) { return LPiege; });
  // The same taken name comes back at every attempt, so Creer has to give up after a finite number
  // of tries.
  EXPECT_EQ(LBloquee.Creer(), EEXIST);
  EXPECT_EQ(Contenu(LAilleurs), "intact");
  EXPECT_FALSE(fs::exists(Chemin("autre")));
}

TEST_F(EcritureAtomique, DossierNonModifiableSignaleLErreurEnFrancais)
{
  std::string LFerme = Chemin("ferme");
  fs::create_directory(LFerme);
  ::chmod(LFerme.c_str(), 0555);
  std::string LCible = LFerme + "/reglages.xml";
  // Taken only once the folder is prepared, since account 65534 could create nothing in the 0755
  // test folder. It ends with the test's body, so TearDown deletes the folder with the usual
  // rights.
  TDroitsOrdinaires LDroits;
  try {
    // The explicit string_view selects the form that takes a mode; after a plain literal the third
    // argument is a length, as in ("un", 2).
    EcrireFichierAtomique(LCible, std::string_view("x"), 0600);
    FAIL();
  } catch (const EFCreateError& E) {
    EXPECT_EQ(E.ErrorCode, EACCES);
    // The message names the target, not the temporary whose creation failed.
    EXPECT_EQ(E.Message, "Impossible de créer le fichier " + LCible + " : " + MessageErreurSysteme(EACCES));
  }
  EXPECT_EQ(Temporaires(), 0u);
}

TEST_F(EcritureAtomique, SansRemplacerLePremierEcrivainGagne)
{
  std::string LCible = Chemin("cle");
  // Both temporaries exist at the same time for one target, so their names must differ.
  TEcritureAtomique LPremier(LCible, 0600), LSecond(LCible, 0600);
  ASSERT_EQ(LPremier.Creer(), 0);
  ASSERT_EQ(LSecond.Creer(), 0);
  ASSERT_EQ(LPremier.Ecrire("premier"), 0);
  ASSERT_EQ(LSecond.Ecrire("second"), 0);
  EXPECT_EQ(LPremier.ValiderSansRemplacer(), 0);
  EXPECT_EQ(LSecond.ValiderSansRemplacer(), EEXIST);
  EXPECT_EQ(Contenu(LCible), "premier");
  // Both writers are still alive here: the loser's temporary went with its failure, without
  // waiting for the destructor.
  EXPECT_EQ(Temporaires(), 0u);
}

TEST_F(EcritureAtomique, AbandonEtEchecsSuivants)
{
  std::string LCible = Chemin("abandon");
  {
    // The block ends without Valider, so the destructor alone has to remove the temporary.
    TEcritureAtomique LEcriture(LCible, 0600);
    ASSERT_EQ(LEcriture.Creer(), 0);
    ASSERT_EQ(LEcriture.Ecrire("rien"), 0);
    EXPECT_TRUE(fs::exists(LEcriture.Temporaire()));
  }
  EXPECT_FALSE(fs::exists(LCible));
  EXPECT_EQ(Temporaires(), 0u);

  // After a failure every step answers it, and the raised error names the failed call.
  TEcritureAtomique LEchouee(Chemin("absent/x"), 0600);
  EXPECT_EQ(LEchouee.Creer(), ENOENT);
  EXPECT_EQ(LEchouee.Ecrire("x"), ENOENT);
  EXPECT_EQ(LEchouee.Valider(), ENOENT);
  EXPECT_STREQ(LEchouee.AppelEchoue(), "open");
  EXPECT_THROW(LEchouee.LeverEchec(), EFCreateError);
}

// A batch: nothing is seen under a target before Valider, everything after it, in the order
// given; a folder standing at a target is refused with its file; what is not validated goes.
TEST_F(EcritureAtomique, LotMisEnPlaceEnUneFois)
{
  // Returns a write that is created and filled but not validated; its ownership then passes to the
  // batch. EXPECT is used because ASSERT returns without a value, which a lambda returning one
  // does not allow.
  auto Ecriture = [&](const std::string& ANom, const std::string& AContenu, mode_t AMode) {
    auto LEcriture = std::make_unique<TEcritureAtomique>(Chemin(ANom), AMode);
    EXPECT_EQ(LEcriture->Creer(), 0);
    EXPECT_EQ(LEcriture->Ecrire(AContenu), 0);
    return LEcriture;
  };
  std::ofstream(Chemin("ancien")) << "avant";
  fs::create_directories(Chemin("dossier/plein"));
  fs::create_directory(Chemin("sous"));
  {
    TLotEcrituresAtomiques LLot;
    EXPECT_EQ(LLot.Ajouter(Ecriture("ancien", "après", 0600)), 0);
    EXPECT_EQ(LLot.Ajouter(Ecriture("sous/nouveau", "un", 0640)), 0);
    // One target may be given twice: the later write wins, with its own mode, so "deux" and 0644
    // are found below.
    EXPECT_EQ(LLot.Ajouter(Ecriture("sous/nouveau", "deux", 0644)), 0);
    EXPECT_EQ(LLot.Ajouter(Ecriture("dossier", "x", 0600)), EISDIR);
    EXPECT_STREQ(LLot.AppelEchoue(), "rename");
    EXPECT_THROW(LLot.LeverEchec(), EOSError);
    EXPECT_TRUE(LLot.Attend(Chemin("sous/nouveau")));
    EXPECT_FALSE(LLot.Attend(Chemin("dossier")));
    // Four writes were offered and the one for the folder took its temporary with it. The three
    // left are one for ancien and two for sous/nouveau.
    EXPECT_EQ(Temporaires(), 3u);
    EXPECT_EQ(Contenu(Chemin("ancien")), "avant");
    EXPECT_FALSE(fs::exists(Chemin("sous/nouveau")));

    // The earlier refusal does not spoil the batch: the accepted writes still go through.
    EXPECT_EQ(LLot.Valider(), 0);
    EXPECT_TRUE(LLot.EstVide());
    EXPECT_EQ(Contenu(Chemin("ancien")), "après");
    EXPECT_EQ(Mode(Chemin("ancien")), 0600u);
    EXPECT_EQ(Contenu(Chemin("sous/nouveau")), "deux");
    EXPECT_EQ(Mode(Chemin("sous/nouveau")), 0644u);
    EXPECT_TRUE(fs::is_directory(Chemin("dossier/plein")));
    EXPECT_EQ(Temporaires(), 0u);

    // The emptied batch is used again, then destroyed without Valider, which must drop both
    // writes.
    EXPECT_EQ(LLot.Ajouter(Ecriture("abandonne", "jamais", 0600)), 0);
    EXPECT_EQ(LLot.Ajouter(Ecriture("ancien", "jamais", 0600)), 0);
  }
  EXPECT_FALSE(fs::exists(Chemin("abandonne")));
  EXPECT_EQ(Contenu(Chemin("ancien")), "après");
  EXPECT_EQ(Temporaires(), 0u);
}

TEST_F(EcritureAtomique, LaFormeSansModeGardeCeluiDuFichier)
{
  std::string LCible = Chemin("partage");
  EcrireFichierAtomique(LCible, "un", 2);
  EXPECT_EQ(Mode(LCible), 0644u);  // 0666 under the umask
  ::chmod(LCible.c_str(), 0660);
  EcrireFichierAtomique(LCible, "deux", 4);
  // The umask would have given 0644, so 0660 can only come from the file being replaced.
  EXPECT_EQ(Mode(LCible), 0660u);
  EXPECT_EQ(Contenu(LCible), "deux");
  EXPECT_EQ(ModeSousMasque(0777), 0755u);
}
}  // namespace
