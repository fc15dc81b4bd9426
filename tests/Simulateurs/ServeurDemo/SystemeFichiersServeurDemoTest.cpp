// The demonstration server's file system: how a server path is taken apart and placed below the
// served folder, and the service as the console's remote choosers call it over TCP.
#include "Simulateurs/ServeurDemo/SystemeFichiersServeurDemo.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <fstream>

#include "CommunProduits/Affichage/Fiches/I_GestionMessageSimple.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnEdit.h"
#include "CommunProduits/Affichage/Selections/AdaptateurExplorateurADistance.h"
#include "CommunProduits/Affichage/Selections/ChoixFichierADistance.h"
#include "CommunProduits/Affichage/Selections/FrameExplorateurADistance.h"
#include "CommunProduits/Affichage/Selections/ServiceSystemeFichiersLocal.h"
#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"
#include "CommunProduits/Serialisation/CallbackAvecAttente.h"
#include "Plateforme/Fenetres/Fenetres.h"
#include "tests/Commun/DialogueModalEssai.h"
#include "tests/Simulateurs/ServeurDemo/ConfigurationUtilisateurEssai.h"
#include "tests/Simulateurs/ServeurDemo/ConsoleDistanteEssai.h"
#include "tests/Simulateurs/ServeurDemo/PremierAdministrateurEssai.h"

namespace fs = std::filesystem;

namespace
{
// A share's position here is what the analysis returns in Partage: \\POSTE\Echanges is 0 and
// \\NAS\Docs is 1. Reordering or inserting entries changes the numbers expected below.
const std::vector<std::string> CPartages = {"\\\\POSTE\\Echanges", "\\\\NAS\\Docs"};

// The analysis works on text: it gets the path and the list of shares, and no folder is prepared
// for it. What depends on the disk, such as links and system limits, is tested separately through
// CheminLocalServeurDemo.
TEST(SystemeFichiersServeurDemo, LesCheminsSontAnalysesSansJamaisSortir)
{
  struct
  {
    const char* Chemin;
    // A malformed or escaping path. "C:\Ecole\..\..\etc" is refused for its "..", and "C:Ecole"
    // because no separator follows the drive.
    bool Refuse;
    // A well-formed path on a drive or share that is not served. It is not refused, and its names
    // are still split: "D:\Ecole" gives Inconnu with {"Ecole"}.
    bool Inconnu;
    // An index into CPartages, or -1 for a drive path and for an unknown share. The match ignores
    // case, so "\\poste\echanges\Bilan.xml" gives 0.
    int32_t Partage;
    // The names below the drive or the share, without the root itself. Empty and "." segments are
    // dropped and both slashes separate, so "C:/Ecole//./Notes" gives {"Ecole", "Notes"}.
    std::vector<std::string> Noms;
  } const CCas[] = {
    {"C:\\", false, false, -1, {}},
    {"c:", false, false, -1, {}},
    {"C:\\Ecole\\Notes\\", false, false, -1, {"Ecole", "Notes"}},
    {"C:/Ecole//./Notes", false, false, -1, {"Ecole", "Notes"}},
    {"D:\\Ecole", false, true, -1, {"Ecole"}},
    {"\\\\poste\\echanges\\Bilan.xml", false, false, 0, {"Bilan.xml"}},
    {"\\\\NAS\\Docs", false, false, 1, {}},
    {"\\\\AUTRE\\Docs\\x", false, true, -1, {"x"}},
    {"C:\\Ecole\\..\\..\\etc", true, false, -1, {}},
    {"C:\\..", true, false, -1, {}},
    {"\\\\POSTE\\..\\x", true, false, -1, {}},
    {"\\\\..\\..\\x", true, false, -1, {}},
    {"\\\\POSTE", true, false, -1, {}},
    {"Ecole\\Notes", true, false, -1, {}},
    {"\\Ecole", true, false, -1, {}},
    {"C:Ecole", true, false, -1, {}},
    {"/etc/passwd", true, false, -1, {}},
    {"C:\\Ecole\\fichier.txt:flux", true, false, -1, {}},
    {"C:\\Eco\tle", true, false, -1, {}},
    {"", true, false, -1, {}},
  };
  for (const auto& C : CCas) {
    const TCheminServeurDemo L = AnalyserCheminServeurDemo(C.Chemin, CPartages);
    EXPECT_EQ(L.Refuse, C.Refuse) << C.Chemin;
    // For a refused path the other columns of the table are fillers, not expectations, so they are
    // not compared.
    if (C.Refuse)
      continue;
    EXPECT_EQ(L.Inconnu, C.Inconnu) << C.Chemin;
    EXPECT_EQ(L.Partage, C.Partage) << C.Chemin;
    EXPECT_EQ(L.Noms, C.Noms) << C.Chemin;
  }
}

// Folder names follow the Windows rules for forbidden characters even though the folders are
// created on a Unix disk. Accents, spaces and a leading dot are accepted.
TEST(SystemeFichiersServeurDemo, NomsDeDossiersEtPartages)
{
  struct
  {
    const char* Nom;
    bool Valide;
  } const CNoms[] = {{"Notes 2026", true}, {"Élèves", true}, {".cache", true}, {"", false},     {".", false},
                     {"..", false},        {"a\tb", false},  {"a/b", false},   {"a\\b", false}, {"a:b", false},
                     {"a*", false},        {"a?", false},    {"a\"b", false},  {"<a>", false},  {"a|b", false}};
  for (const auto& C : CNoms)
    EXPECT_EQ(NomValideServeurDemo(C.Nom), C.Valide) << C.Nom;
  // a name the system cannot create is no folder name
  EXPECT_TRUE(NomValideServeurDemo(std::string(NAME_MAX, 'a')));
  // One byte more than the accepted name just above, so the two checks together fix the limit at
  // exactly NAME_MAX.
  EXPECT_FALSE(NomValideServeurDemo(std::string(NAME_MAX + 1, 'a')));
  // A share is exactly two names after the double backslash. "\\NAS\" has an empty second name,
  // "\\NAS\Docs\x" has a third one, and ".." is no server name.
  struct
  {
    const char* Partage;
    bool Valide;
  } const CPartagesCas[] = {{"\\\\NAS\\Docs", true},     {"\\\\NAS", false},      {"\\\\NAS\\", false}, {"\\NAS\\Docs", false},
                            {"\\\\NAS\\Docs\\x", false}, {"\\\\..\\Docs", false}, {"NAS\\Docs", false}};
  for (const auto& C : CPartagesCas)
    EXPECT_EQ(PartageValideServeurDemo(C.Partage), C.Valide) << C.Partage;
}

// This is the second half of the resolution: the analysed path is joined to the root and checked
// against the disk. a.xml and the Partages folder are not created here, so a path can be resolved
// before its target exists.
TEST(SystemeFichiersServeurDemo, UnLienEstRefuseEtLeCheminLocalResteDansLaRacine)
{
  TDossierEssai LDossier;
  const fs::path LRacine = fs::path(LDossier.Chemin) / "SystemeFichiers";
  fs::create_directories(LRacine / "C" / "Ecole");
  // The text "C:\Lien\etc" contains nothing forbidden, yet following this link would lead to /etc.
  // The refusal expected below therefore depends on looking at the real folders, not on the
  // analysis alone.
  fs::create_directory_symlink("/", LRacine / "C" / "Lien");
  EXPECT_EQ(CheminLocalServeurDemo(LRacine.string(), AnalyserCheminServeurDemo("C:\\Ecole\\a.xml", CPartages), CPartages),
            (LRacine / "C" / "Ecole" / "a.xml").string());
  // Share folders are stored in lower case, \\NAS\Docs becoming Partages/nas/docs, so that every
  // spelling of a share leads to the same place on a disk that distinguishes case.
  EXPECT_EQ(CheminLocalServeurDemo(LRacine.string(), AnalyserCheminServeurDemo("\\\\NAS\\Docs\\b", CPartages), CPartages),
            (LRacine / "Partages" / "nas" / "docs" / "b").string());
  EXPECT_THROW(CheminLocalServeurDemo(LRacine.string(), AnalyserCheminServeurDemo("C:\\Lien\\etc", CPartages), CPartages),
               EExceptionSerialisable);
  // A path already marked Refuse by the analysis raises here too, so a caller that forgets to test
  // the flag gets an exception and no local path.
  EXPECT_THROW(CheminLocalServeurDemo(LRacine.string(), AnalyserCheminServeurDemo("C:\\..\\x", CPartages), CPartages),
               EExceptionSerialisable);
  // A path the system refuses (a name over NAME_MAX, a path over PATH_MAX) is refused as leaving
  // the served folders, with a text the console shows.
  auto Refus = [&](const TCheminServeurDemo& AChemin) {
    try {
      (void)CheminLocalServeurDemo(LRacine.string(), AChemin, CPartages);
    } catch (const EExceptionSerialisable& E) {
      return E.Message;
    }
    // Differs from the refusal text, so a path that raises nothing fails the comparison with a
    // readable word.
    return std::string("accepté");
  };
  // The quotes are empty because the expected text carries no path at this level, for the
  // hand-built path and the analysed one alike. The refusals obtained through the service further
  // down do quote the path.
  const std::string LRefus = "Le chemin «  » sort des dossiers que le serveur de démonstration met à disposition : il est refusé.";
  // Filled by hand, without the analysis, so that the name that is too long reaches the step that
  // works on the disk.
  TCheminServeurDemo LNomLong;
  LNomLong.Noms = {"Ecole", std::string(NAME_MAX + 1, 'n')};
  EXPECT_EQ(Refus(LNomLong), LRefus);
  std::string LLong = "C:";
  // Each turn adds 201 characters, a backslash and a name of 200, so each name stays under
  // NAME_MAX while the whole grows past PATH_MAX. With a PATH_MAX of 4096 the loop stops after 21
  // turns, at 4223 characters.
  while (LLong.size() <= PATH_MAX)
    LLong += "\\" + std::string(200, 'd');
  const TCheminServeurDemo LCheminLong = AnalyserCheminServeurDemo(LLong, CPartages);
  // Shows that the text itself is acceptable, so the refusal checked next comes from the length of
  // the whole path.
  ASSERT_FALSE(LCheminLong.Refuse);
  EXPECT_EQ(Refus(LCheminLong), LRefus);
}

// Every answer callback of the contract, keeping what it received.
class TReponses : public TObjetInterfacable,
                  public ICallbackInfoServeur,
                  public ICallbackPartageMemorises,
                  public ICallbackAccesChemin,
                  public ICallbackListeRepertoire,
                  public ICallbackListeRepertoiresEtFichiers,
                  public ICallbackContenuFichier
{
  VN_CLASSE(TReponses, TObjetInterfacable, ICallbackInfoServeur, ICallbackPartageMemorises, ICallbackAccesChemin, ICallbackListeRepertoire,
            ICallbackListeRepertoiresEtFichiers, ICallbackContenuFichier)
public:
  TReponses() : TObjetInterfacable(true) {}
  // The overloads differ only by the type they receive, and each overwrites the field of the
  // previous answer. One object can serve a whole test, but a field keeps its old value when a
  // call does not answer.
  void Invoke(const TypeInfosServeur& AInfos) override { Infos = AInfos; }
  void Invoke(const TDisqueOuPartageDynArray& APartages) override { Partages = APartages; }
  void Invoke(bool AEstAccessible) override { Accessible = AEstAccessible; }
  void Invoke(const std::vector<std::string>& ARepertoires) override { Repertoires = ARepertoires; }
  void Invoke(const TFichierOuRepertoireDynArray& AEntrees) override { Entrees = AEntrees; }
  void Invoke(const std::vector<uint8_t>& AContenu) override { Contenu = AContenu; }
  TypeInfosServeur Infos;
  TDisqueOuPartageDynArray Partages;
  // An int and not a bool, to tell three states apart: -1 for no answer yet, 0 for not accessible,
  // 1 for accessible.
  int Accessible = -1;
  std::vector<std::string> Repertoires;
  TFichierOuRepertoireDynArray Entrees;
  std::vector<uint8_t> Contenu;
};

// Runs one call with a waitable status; its error text, empty on success.
template <class F>
std::string Appeler(F&& AAppel)
{
  IPtr<ICallbackStatutOperationResult> LStatut = CreerCallbackAvecAttente();
  // The call receives the status under its base interface, while LStatut stays here so that the
  // outcome can be read once the call is done.
  AAppel(IPtr<ICallbackStatutOperation>(LStatut.get()));
  // Giving up returns a text that no expectation contains. Without it, a server that does not
  // answer would look like a success, since success is the empty string.
  if (!PomperServeurDemo([&] { return LStatut->EstFait(); }, 10000))
    return "pas de réponse";
  return LStatut->EstUnEchec() ? LStatut->Erreur() : std::string();
}

// The prefix puts the kind of each entry beside its name, so a single comparison checks kinds,
// names and order, as in {"d:.cache", "f:Vide.txt"}.
std::vector<std::string> Noms(const TFichierOuRepertoireDynArray& AEntrees)
{
  std::vector<std::string> LRes;
  for (const TypeFichierOuRepertoire& E : AEntrees)
    LRes.push_back((E.EstUnFichier ? "f:" : "d:") + E.Nom);
  return LRes;
}
}  // namespace

// The console over TCP browses the disk, creates and renames a folder, writes a file and reads it
// back, declares a share; a path leaving the served folders is refused and nothing is touched.
TEST(ServeurDemoSystemeFichiers, ParcoursCreationRenommageEtContenu)
{
  TConfigurationUtilisateurEssai LConfigurationUtilisateur;
  PreparerConsoleEssai();
  // The server is declared before the console that connects to it. Locals are destroyed in reverse
  // order, so the console goes first, while its server still exists.
  TServeurDemoLance LServeur;
  TConsoleDistante LDistante(true, LServeur, LServeur.PortTCP());
  ASSERT_TRUE(LDistante.Console);
  TConsoleEssai& LConsole = *LDistante.Console;
  IPtr<TReponses> LReponses(Creer<TReponses>());
  const std::string LCible = "console";
  // Before the login the service refuses the caller, as every protected service does.
  EXPECT_THROW(LConsole.Service<IServiceSystemeFichiersADistance>()->GetInfosServeur(LCible, nullptr, nullptr), Exception);
  // A fatal assertion inside a helper leaves only the helper. This wrapper stops the test as well,
  // since the calls below need a logged-in administrator.
  ASSERT_NO_FATAL_FAILURE(CreerPremierAdministrateurEssai(LConsole));
  IPtr<IServiceSystemeFichiersADistance> LService = LConsole.Service<IServiceSystemeFichiersADistance>();

  ASSERT_EQ(Appeler([&](auto S) { LService->GetInfosServeur(LCible, IPtr<ICallbackInfoServeur>(LReponses.get()), S); }), "");
  ASSERT_EQ(LReponses->Infos.DisquesLocaux.size(), 1u);
  EXPECT_EQ(LReponses->Infos.DisquesLocaux[0].Nom, "Disque local (C:)");
  EXPECT_EQ(LReponses->Infos.DisquesLocaux[0].Chemin, "C:\\");
  // A new server already remembers one share. The count of 2 and the index 1 used for \\NAS\Docs
  // further down start from it.
  ASSERT_EQ(LReponses->Infos.PartagesMemorises.size(), 1u);
  const std::string LPartage = LReponses->Infos.PartagesMemorises[0].Chemin;
  EXPECT_TRUE(PartageValideServeurDemo(LPartage)) << LPartage;

  // A folder created, renamed, then listed from its parent.
  EXPECT_EQ(Appeler([&](auto S) { LService->CreerDossier(LCible, "C:\\", "Bulletins", S); }), "");
  // Creating an existing folder is an error, unlike declaring a share twice, which succeeds
  // further down.
  EXPECT_EQ(Appeler([&](auto S) { LService->CreerDossier(LCible, "C:\\", "Bulletins", S); }), "Le dossier « Bulletins » existe déjà.");
  EXPECT_EQ(Appeler([&](auto S) { LService->CreerDossier(LCible, "C:\\", "..", S); }), "« .. » n'est pas un nom de dossier valide.");
  EXPECT_EQ(Appeler([&](auto S) { LService->RenommerDossier(LCible, "C:\\", "Bulletins", "Bulletins 2026", S); }), "");
  EXPECT_EQ(
    Appeler([&](auto S) { LService->GetRepertoiresFils(LCible, "C:\\", false, IPtr<ICallbackListeRepertoire>(LReponses.get()), S); }), "");
  // Children come back as full server paths, not bare names. The single entry also shows that the
  // two failed creations and the old name left no folder behind.
  EXPECT_EQ(LReponses->Repertoires, std::vector<std::string>{"C:\\Bulletins 2026"});
  // Looks at the disk directly: the drive C: is the folder SystemeFichiers/C below the server's
  // own folder.
  EXPECT_TRUE(fs::is_directory(fs::path(LServeur.Dossier()) / "SystemeFichiers" / "C" / "Bulletins 2026"));

  // A file written in it and read back; an empty file reads as an empty success.
  const std::vector<uint8_t> LOctets = {'<', 'x', '/', '>'};
  EXPECT_EQ(Appeler([&](auto S) { LService->EnregistrerContenuFichier(LCible, "C:\\Bulletins 2026\\Bilan.xml", LOctets, S); }), "");
  EXPECT_EQ(Appeler([&](auto S) { LService->EnregistrerContenuFichier(LCible, "C:\\Bulletins 2026\\Vide.txt", {}, S); }), "");
  EXPECT_EQ(Appeler([&](auto S) {
              LService->RecupererContenuFichier(LCible, "C:\\Bulletins 2026\\Bilan.xml", IPtr<ICallbackContenuFichier>(LReponses.get()), S);
            }),
            "");
  EXPECT_EQ(LReponses->Contenu, LOctets);
  EXPECT_EQ(Appeler([&](auto S) {
              LService->RecupererContenuFichier(LCible, "C:\\Bulletins 2026\\Vide.txt", IPtr<ICallbackContenuFichier>(LReponses.get()), S);
            }),
            "");
  // Contenu still held the four bytes of Bilan.xml before this read, so finding it empty proves
  // that the callback was called with no bytes, not that it was skipped.
  EXPECT_TRUE(LReponses->Contenu.empty());
  EXPECT_EQ(Appeler([&](auto S) {
              LService->GetRepertoiresEtFichiers(LCible, "C:\\Bulletins 2026", {".xml"}, false,
                                                 IPtr<ICallbackListeRepertoiresEtFichiers>(LReponses.get()), S);
            }),
            "");
  // Vide.txt is in the same folder and is left out by the filter. The filter is a bare ".xml" here
  // and "*.txt" below: both forms are understood.
  EXPECT_EQ(Noms(LReponses->Entrees), std::vector<std::string>{"f:Bilan.xml"});
  // Hidden entries only when asked; folders whatever the filters.
  EXPECT_EQ(Appeler([&](auto S) { LService->CreerDossier(LCible, "C:\\Bulletins 2026", ".cache", S); }), "");
  // Both passes use the "*.txt" filter, which .cache does not match. It is absent from the first
  // pass because it is hidden and present in the second because folders escape the filter; it
  // comes before the file.
  for (bool LCaches : {false, true}) {
    EXPECT_EQ(Appeler([&](auto S) {
                LService->GetRepertoiresEtFichiers(LCible, "C:\\Bulletins 2026\\", {"*.txt"}, LCaches,
                                                   IPtr<ICallbackListeRepertoiresEtFichiers>(LReponses.get()), S);
              }),
              "");
    EXPECT_EQ(Noms(LReponses->Entrees),
              LCaches ? (std::vector<std::string>{"d:.cache", "f:Vide.txt"}) : (std::vector<std::string>{"f:Vide.txt"}));
  }
  // Listed again because the loop left the .txt entries in Entrees, and the size and date below
  // are those of Bilan.xml.
  EXPECT_EQ(Appeler([&](auto S) {
              LService->GetRepertoiresEtFichiers(LCible, "C:\\Bulletins 2026", {".xml"}, false,
                                                 IPtr<ICallbackListeRepertoiresEtFichiers>(LReponses.get()), S);
            }),
            "");
  ASSERT_EQ(LReponses->Entrees.size(), 1u);
  EXPECT_EQ(LReponses->Entrees[0].Taille, 4);
  // Only a lower bound can be checked, since the value depends on when the test runs.
  EXPECT_GT(LReponses->Entrees[0].DateModification, 40000.0);

  // Access tests: a file, a folder taken as a file, a missing file, an unknown drive.
  struct
  {
    const char* Chemin;
    // The kind asked for is part of the question: the same existing folder answers false when
    // taken as a file and true when taken as a folder.
    bool Fichier;
    bool Attendu;
  } const CAcces[] = {{"C:\\Bulletins 2026\\Bilan.xml", true, true},
                      {"C:\\Bulletins 2026", true, false},
                      {"C:\\Bulletins 2026", false, true},
                      {"C:\\Bulletins 2026\\Absent.xml", true, false},
                      {"D:\\", false, false}};
  for (const auto& C : CAcces) {
    // Without this reset, a call that never answered could pass on the answer of the case before
    // it: the last two cases both expect 0.
    LReponses->Accessible = -1;
    // A missing file or an unknown drive is a normal answer, not a failure, so the status stays
    // empty for all five cases and the result travels through the callback.
    EXPECT_EQ(Appeler([&](auto S) {
                LService->TestAccesChemin(LCible, C.Chemin, C.Fichier, true, IPtr<ICallbackAccesChemin>(LReponses.get()), S);
              }),
              "")
      << C.Chemin;
    EXPECT_EQ(LReponses->Accessible, C.Attendu ? 1 : 0) << C.Chemin;
  }

  // A share declared once, listed, browsed, then removed.
  EXPECT_EQ(Appeler([&](auto S) { LService->EditerPartage(LCible, "\\\\NAS\\Docs", true, S); }), "");
  EXPECT_EQ(Appeler([&](auto S) { LService->EditerPartage(LCible, "\\\\NAS\\Docs", true, S); }), "");
  EXPECT_EQ(Appeler([&](auto S) { LService->GetPartageMemorises(LCible, IPtr<ICallbackPartageMemorises>(LReponses.get()), S); }), "");
  // The share the server started with plus this one: the second declaration succeeded without
  // adding a duplicate.
  ASSERT_EQ(LReponses->Partages.size(), 2u);
  EXPECT_EQ(LReponses->Partages[1].Chemin, "\\\\NAS\\Docs");
  EXPECT_EQ(Appeler([&](auto S) { LService->CreerDossier(LCible, "\\\\NAS\\Docs", "Classe", S); }), "");
  EXPECT_EQ(Appeler([&](auto S) { LService->EditerPartage(LCible, "\\\\NAS\\Docs", false, S); }), "");
  // Once its share is removed, the path is reported as missing, not as refused: it is the Inconnu
  // case of the analysis.
  EXPECT_EQ(Appeler([&](auto S) { LService->CreerDossier(LCible, "\\\\NAS\\Docs", "Autre", S); }),
            "Le chemin « \\\\NAS\\Docs » n'existe pas sur le serveur.");
  EXPECT_EQ(Appeler([&](auto S) { LService->EditerPartage(LCible, "\\\\NAS", true, S); }),
            "« \\\\NAS » n'est pas un partage valide (\\\\serveur\\partage).");
  // A failure of the system is told by its number, never with the server's own folders.
  std::ofstream(fs::path(LServeur.Dossier()) / "SystemeFichiers" / "Partages" / "bloque");
  // The plain file "bloque" stands where the folder of the server \\BLOQUE would go, its name
  // being in lower case like all share folders. Creating Docs below a file fails with ENOTDIR.
  EXPECT_EQ(Appeler([&](auto S) { LService->EditerPartage(LCible, "\\\\BLOQUE\\Docs", true, S); }),
            "L'opération a échoué sur le serveur (erreur système " + std::to_string(ENOTDIR) + ").");

  // Escapes: refused with the server's message, and nothing is written outside.
  const std::string LRefus =
    "Le chemin « C:\\..\\..\\Evasion.txt » sort des dossiers que le serveur de démonstration met à disposition : il est refusé.";
  EXPECT_EQ(Appeler([&](auto S) { LService->EnregistrerContenuFichier(LCible, "C:\\..\\..\\Evasion.txt", LOctets, S); }), LRefus);
  // This is where the file would land if the path were followed: two levels up from
  // SystemeFichiers/C is the server's own folder.
  EXPECT_FALSE(fs::exists(fs::path(LServeur.Dossier()) / "Evasion.txt"));
  // The link points to the server's own folder, so "C:\Lien\PartagesMemorises.txt" would otherwise
  // designate a file the server keeps for itself.
  fs::create_directory_symlink(LServeur.Dossier(), fs::path(LServeur.Dossier()) / "SystemeFichiers" / "C" / "Lien");
  EXPECT_EQ(Appeler([&](auto S) {
              LService->RecupererContenuFichier(LCible, "C:\\Lien\\PartagesMemorises.txt", IPtr<ICallbackContenuFichier>(LReponses.get()),
                                                S);
            }),
            "Le chemin « C:\\Lien\\PartagesMemorises.txt » sort des dossiers que le serveur de démonstration met à disposition : il est "
            "refusé.");
  EXPECT_EQ(
    Appeler([&](auto S) { LService->GetRepertoiresFils(LCible, "C:\\", false, IPtr<ICallbackListeRepertoire>(LReponses.get()), S); }), "");
  // The link now sits beside the folder in C and is not listed, so the console is not offered an
  // entry that it could not open.
  EXPECT_EQ(LReponses->Repertoires, std::vector<std::string>{"C:\\Bulletins 2026"});
}

namespace
{
// The boxes of the chooser dialog, answered "yes" to the questions.
class TBoitesChoixEssai : public TObjetInterfacable, public IGestionMessageSimple
{
  VN_CLASSE(TBoitesChoixEssai, TObjetInterfacable, IGestionMessageSimple)
public:
  int32_t Afficher(bool, const std::string& ATexte, const std::string&, TypeGenreMessage AGenre, TypeBoutonsMessage, TControl*, bool, bool,
                   TypeEmpilement, TypeOptionsMessage) override
  {
    Textes.push_back(ATexte);
    // Answering yes to a confirmation lets the second save in the test go through. Other boxes are
    // just acknowledged.
    return AGenre == gmConfirmation ? mrYes : mrOk;
  }
  int32_t AfficherAvecDelai(const std::string& ATexte, const std::string&, uint32_t, TypeGenreMessage, TypeBoutonsMessage, bool,
                            TypeEmpilement, TypeOptionsMessage) override
  {
    Textes.push_back(ATexte);
    return mrOk;
  }
  bool EstInteractif() override { return true; }
  // Texts in the order shown, whichever method displayed them. The list is not cleared, so a count
  // covers the whole life of the object.
  std::vector<std::string> Textes;
};

// The console's windows for the test's life: a main form, the chooser dialogs and the boxes.
class TFenetresChoixEssai
{
public:
  TFenetresChoixEssai()
  {
    InitialiserFenetres(bfHeadless);
    Application->Reinitialiser();
    FPrincipale = Creer<TForm>(Application);
    Application->SetMainForm(FPrincipale);
    // Boites already exists here because its member initialiser runs before the constructor's
    // body.
    FPile = IPtr<TPileGestionMessageSimple>(Creer<TPileGestionMessageSimple>(IPtr<IGestionMessageSimple>(Boites.get())));
    // Registered under the interface's IID, so that code looking up the message stack reaches the
    // recording boxes. The destructor must remove it, or the dictionary would still hold this
    // test's boxes afterwards.
    TSingletonDictionnaireExtensions::AjouterExtensions({IPileGestionMessageSimple::IID},
                                                        IPtr<IInterface>(static_cast<IPileGestionMessageSimple*>(FPile.get())));
    InscrireDialoguesFichiers();
  }
  ~TFenetresChoixEssai()
  {
    DesinscrireDialoguesFichiers();
    TSingletonDictionnaireExtensions::SupprimerExtension(IPileGestionMessageSimple::IID);
    // Detached before the form is freed, so that Application does not keep a pointer to a
    // destroyed main form. The messages still queued are then processed before the windows are
    // closed down.
    Application->SetMainForm(nullptr);
    FPrincipale->Free();
    Application->ProcessMessages();
    FinaliserFenetres();
  }
  IPtr<TBoitesChoixEssai> Boites = Creer<TBoitesChoixEssai>();

private:
  TForm* FPrincipale;
  IPtr<TPileGestionMessageSimple> FPile;
};

// Returns null when the dialog's explorer is not the frame-based one, so callers must check before
// using the result.
TFrameExplorateurADistance* FrameDuDialogue(TFicheChoixRepertoireOuFichierADistance* AFiche)
{
  auto* LAdaptateur = dynamic_cast<TExplorateurADistanceFrame*>(AFiche->Explorateur());
  return LAdaptateur ? LAdaptateur->Frame() : nullptr;
}
}  // namespace

// The console chooses a file for saving on the server's disk through the chooser, as a screen
// does: the dialog browses the server, the typed name in an existing folder is accepted, the
// bytes are written and read back through the chooser; choosing the same name again asks to
// replace the file.
TEST(ServeurDemoSystemeFichiers, FichierChoisiPourEnregistrerEcritPuisRelu)
{
  TConfigurationUtilisateurEssai LConfigurationUtilisateur;
  PreparerConsoleEssai();
  TServeurDemoLance LServeur;
  TConsoleDistante LDistante(true, LServeur, LServeur.PortTCP());
  ASSERT_TRUE(LDistante.Console);
  ASSERT_NO_FATAL_FAILURE(CreerPremierAdministrateurEssai(*LDistante.Console));
  IPtr<IServiceSystemeFichiersADistance> LService = LDistante.Console->Service<IServiceSystemeFichiersADistance>();
  ASSERT_EQ(Appeler([&](auto S) { LService->CreerDossier("console", "C:\\", "Exports", S); }), "");

  // Created after the server and the console and before the chooser, hence destroyed between them:
  // the chooser is released while the windows are still initialised.
  TFenetresChoixEssai LFenetres;
  IPtr<IGUIChoixFichier> LChoix(Creer<TGUIChoixFichierADistance>(LService, AttenteConsoleDeTestInterface(), "console"));
  const TypeDefinitionsFiltre LFiltres({TypeDefinitionFiltre("Documents XML", ".xml")}, false);
  std::string LDossierVu, LNomVu;
  // The action is set up first because the choice does not return until its dialog closes. It runs
  // while the dialog is open, notes what the dialog shows, then validates it.
  const auto LChoisir = [&] {
    PendantDialogueModal<TFicheChoixRepertoireOuFichierADistance>([&](TFicheChoixRepertoireOuFichierADistance* f) {
      TFrameExplorateurADistance* LFrame = FrameDuDialogue(f);
      ASSERT_NE(LFrame, nullptr);
      LDossierVu = LFrame->DossierCourant();
      LNomVu = LFrame->EditNomFichier()->GetText();
      f->BtnValiderClick(nullptr);
    });
    // Goes in as the proposed name and comes out as the full chosen path: "bilan" becomes
    // "C:\Exports\bilan.xml", the extension coming from the "xml" argument. A choice that is not
    // accepted gives an empty string.
    std::string LChemin = "bilan";
    return LChoix->ChoisirFichierPourEnregistrer(LChemin, false, "Enregistrer le bilan", "", "C:\\Exports", "xml", LFiltres) ? LChemin : "";
  };

  // A new file: the dialog opens in the folder with the name, and accepts it without a question.
  EXPECT_EQ(LChoisir(), "C:\\Exports\\bilan.xml");
  // The current folder is reported with a final backslash although the starting folder was given
  // without one.
  EXPECT_EQ(LDossierVu, "C:\\Exports\\");
  EXPECT_EQ(LNomVu, "bilan");
  EXPECT_TRUE(LFenetres.Boites->Textes.empty());
  const std::vector<uint8_t> LOctets = {'<', 'b', 'i', 'l', 'a', 'n', '/', '>'};
  // This write is what makes the second choice below meet an existing file.
  EXPECT_TRUE(LChoix->EcrireContenu("C:\\Exports\\bilan.xml", LOctets));
  std::vector<uint8_t> LLus;
  EXPECT_TRUE(LChoix->LireContenu("C:\\Exports\\bilan.xml", LLus));
  EXPECT_EQ(LLus, LOctets);
  // Checked on the disk as well, so that the round trip through the chooser is not the only proof.
  EXPECT_TRUE(fs::is_regular_file(fs::path(LServeur.Dossier()) / "SystemeFichiers" / "C" / "Exports" / "bilan.xml"));
  EXPECT_TRUE(LChoix->TesterAcces("C:\\Exports\\bilan.xml", true));

  // The same name again: the file is there now, and replacing it is asked first.
  EXPECT_EQ(LChoisir(), "C:\\Exports\\bilan.xml");
  // The first choice left the list empty, so this single text comes from the second one. It must
  // be an assertion because the next line reads the first element.
  ASSERT_EQ(LFenetres.Boites->Textes.size(), 1u);
  EXPECT_NE(LFenetres.Boites->Textes[0].find("Voulez-vous remplacer ce fichier ?"), std::string::npos);
  // A path leaving the served folders is not written.
  EXPECT_THROW((void)LChoix->EcrireContenu("C:\\..\\..\\Evasion.xml", LOctets), Exception);
  EXPECT_FALSE(fs::exists(fs::path(LServeur.Dossier()) / "Evasion.xml"));
}
