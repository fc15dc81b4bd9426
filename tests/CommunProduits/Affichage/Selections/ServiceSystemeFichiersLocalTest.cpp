/*
 * Runs the local file system service against a real temporary folder and checks folder names,
 * listings and access rights. The fixture builds a fresh folder for each test and removes it
 * afterwards. Small callback objects keep what the service answers, and the tests read them as
 * soon as the call returns, so the service has to answer before returning. Creer_ and Lister wrap
 * the two requests that are repeated most.
 */
#include "CommunProduits/Affichage/Selections/ServiceSystemeFichiersLocal.h"

#include <stdlib.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace
{
// Keeps the last answer as text: "ok" for a success, otherwise the error message. The text stays
// empty until an answer comes, so a comparison with "ok" also proves that the service answered. A
// reused object is overwritten by the next answer.
class TStatutEssai : public TObjetInterfacable, public ICallbackStatutOperation
{
  VN_CLASSE(TStatutEssai, TObjetInterfacable, ICallbackStatutOperation)
public:
  void SignalerSucces() override { Texte = "ok"; }
  void SignalerEchec(const std::string& AErreur) override { Texte = AErreur; }
  void SignalerCodeEchec(uint32_t, const std::string& AErreur) override { Texte = AErreur; }
  std::string Texte;
};

// Turns a listing into short strings that a test can compare whole: a folder gives "D:sous", a
// file of three bytes gives "F:a.xml:3".
class TEntreesEssai : public TObjetInterfacable, public ICallbackListeRepertoiresEtFichiers
{
  VN_CLASSE(TEntreesEssai, TObjetInterfacable, ICallbackListeRepertoiresEtFichiers)
public:
  void Invoke(const TFichierOuRepertoireDynArray& AEntrees) override
  {
    for (const TypeFichierOuRepertoire& e : AEntrees)
      Noms.push_back((e.EstUnFichier ? "F:" : "D:") + e.Nom + (e.EstUnFichier ? ":" + std::to_string(e.Taille) : ""));
    // The order in which a file system returns entries is not specified; sorting makes the
    // expected lists stable and puts folders before files, as "D" comes before "F".
    std::sort(Noms.begin(), Noms.end());
  }
  std::vector<std::string> Noms;
};

class TAccesEssai : public TObjetInterfacable, public ICallbackAccesChemin
{
  VN_CLASSE(TAccesEssai, TObjetInterfacable, ICallbackAccesChemin)
public:
  void Invoke(bool A) override { Accessible = A; }
  // Starts false, so an expected true can come only from Invoke.
  bool Accessible = false;
};

class ServiceSystemeFichiersLocal : public ::testing::Test
{
protected:
  ServiceSystemeFichiersLocal()
  {
    // mkdtemp writes the generated name over the six X in place, so the template must be a
    // writable array and not a pointer to a literal.
    char LModele[] = "/tmp/servicefichiersXXXXXX";
    Dossier = mkdtemp(LModele);
    // Each temporary stream is closed at the end of its statement, so the bytes are on disk before
    // the service looks. The sizes, 3 for a.xml and 1 for the two others, reappear in the expected
    // listings.
    std::ofstream(Dossier + "/a.xml") << "abc";
    std::ofstream(Dossier + "/b.txt") << "x";
    std::ofstream(Dossier + "/.cache.xml") << "x";
    fs::create_directory(Dossier + "/sous");
  }
  ~ServiceSystemeFichiersLocal() override
  {
    // The overload with an error code reports a failed removal there instead of throwing, which
    // would end the program from inside a destructor.
    std::error_code LErreur;
    fs::remove_all(Dossier, LErreur);
  }
  std::string Creer_(const std::string& ANom)
  {
    // LStatut is held here under its concrete type, as Texte cannot be reached through the
    // callback interface handed to the service.
    IPtr<TStatutEssai> LStatut = Creer<TStatutEssai>();
    Service->CreerDossier("", Dossier, ANom, IPtr<ICallbackStatutOperation>(LStatut.get()));
    return LStatut->Texte;
  }
  std::vector<std::string> Lister(const std::vector<std::string>& AFiltres, bool ACaches)
  {
    IPtr<TEntreesEssai> LEntrees = Creer<TEntreesEssai>();
    IPtr<TStatutEssai> LStatut = Creer<TStatutEssai>();
    Service->GetRepertoiresEtFichiers("", Dossier, AFiltres, ACaches, IPtr<ICallbackListeRepertoiresEtFichiers>(LEntrees.get()),
                                      IPtr<ICallbackStatutOperation>(LStatut.get()));
    EXPECT_EQ(LStatut->Texte, "ok");
    return LEntrees->Noms;
  }
  std::string Dossier;
  IPtr<TServiceSystemeFichiersLocal> Service = Creer<TServiceSystemeFichiersLocal>();
};

TEST_F(ServiceSystemeFichiersLocal, LesNomsDeDossierSontValides)
{
  struct TCas
  {
    const char* Nom;
    bool Accepte;
  };
  // Besides the empty name and the two special entries, a control character and a separator are
  // refused, while accents and spaces are accepted.
  const TCas LCas[] = {{"Nouveau", true}, {".", false}, {"..", false}, {"a\tb", false}, {"a/b", false}, {"", false}, {"été 2026", true}};
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    std::string LTexte = Creer_(c.Nom);
    EXPECT_EQ(LTexte == "ok", c.Accepte) << LTexte;
    if (!c.Accepte) {
      EXPECT_EQ(LTexte, std::string("Nom de dossier invalide : ") + c.Nom);
    }
  }
  EXPECT_TRUE(fs::is_directory(Dossier + "/Nouveau"));
  // The loop has already created this folder, so a second creation under the same name must fail
  // although the name is valid.
  EXPECT_NE(Creer_("Nouveau"), "ok");
  IPtr<TStatutEssai> LStatut = Creer<TStatutEssai>();
  Service->RenommerDossier("", Dossier, "Nouveau", "Renomme", IPtr<ICallbackStatutOperation>(LStatut.get()));
  EXPECT_EQ(LStatut->Texte, "ok");
  EXPECT_TRUE(fs::is_directory(Dossier + "/Renomme"));
  // The new name goes through the same check as at creation, with the same message. "Renomme"
  // exists at this point, so the name is the reason for the refusal.
  Service->RenommerDossier("", Dossier, "Renomme", "..", IPtr<ICallbackStatutOperation>(LStatut.get()));
  EXPECT_EQ(LStatut->Texte, "Nom de dossier invalide : ..");
}

TEST_F(ServiceSystemeFichiersLocal, LeContenuSuitLesFiltresEtLesFichiersCaches)
{
  using V = std::vector<std::string>;
  // Filters apply to files: the folder "sous" is listed in all four calls, whatever the filter. A
  // bare extension works as a filter.
  EXPECT_EQ(Lister({".xml"}, false), (V{"D:sous", "F:a.xml:3"}));
  // One string holding two patterns is not split at the semicolon, so it matches no file; each
  // pattern needs its own element, as in the next call, which also shows that case is ignored.
  EXPECT_EQ(Lister({"*.xml;*.txt"}, false), (V{"D:sous"}));
  EXPECT_EQ(Lister({"*.XML", "*.txt"}, false), (V{"D:sous", "F:a.xml:3", "F:b.txt:1"}));
  EXPECT_EQ(Lister({".*"}, true), (V{"D:sous", "F:.cache.xml:1", "F:a.xml:3", "F:b.txt:1"}));
}

TEST_F(ServiceSystemeFichiersLocal, UnFichierEnLectureSeuleNEstPasModifiable)
{
  // 0444 leaves read permission to everybody and write permission to nobody.
  chmod((Dossier + "/b.txt").c_str(), 0444);
  struct TCas
  {
    std::string Chemin;
    bool Fichier;
    bool Ecriture;
    bool Attendu;
  };
  // Write access to a file that does not exist yet is refused, even though its folder is writable.
  const TCas LCas[] = {
    {Dossier + "/b.txt", true, false, true},
    {Dossier + "/b.txt", true, true, false},
    {Dossier + "/a.xml", true, true, true},
    {Dossier + "/neuf", true, true, false},
    {Dossier, false, true, true},
    {Dossier + "/absent", false, false, false},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Chemin);
    IPtr<TAccesEssai> LAcces = Creer<TAccesEssai>();
    IPtr<TStatutEssai> LStatut = Creer<TStatutEssai>();
    Service->TestAccesChemin("", c.Chemin, c.Fichier, c.Ecriture, IPtr<ICallbackAccesChemin>(LAcces.get()),
                             IPtr<ICallbackStatutOperation>(LStatut.get()));
    EXPECT_EQ(LAcces->Accessible, c.Attendu);
    // "Not accessible" is a result and not an error: the status is a success in the refused cases
    // too.
    EXPECT_EQ(LStatut->Texte, "ok");
  }
}
}  // namespace
