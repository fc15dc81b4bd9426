// The database file search without a screen: the name filter and the filter list, the walk and
// the folders it leaves alone, the settings section and its history, the window rectangle, and
// the dialog's search, stop, sort, deletion and opening over a small tree of a temporary folder;
// the family banner's command with and without the registered search.
#include "AdminServeur/Bases/RechercheFichiers.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "AdminServeur/Application/FrameBandeauServeurBrevane.h"
#include "AdminServeur/Application/FrameBandeauServeurHalvec.h"
#include "CommunProduits/Affichage/Fiches/VnLabel.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnComboBox.h"
#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"
#include "CommunProduits/Fondation/VnFile.h"
#include "CommunProduits/Parametres/ListePersistanceParametresApplicatif.h"
#include "CommunProduits/Parametres/PersistanceParametresApplicatif.h"
#include "CommunProduits/Parametres/XMLUtils.h"
#include "tests/AdminServeur/Serveurs/DoublesServeursAdministres.h"
#include "tests/Commun/DialogueModalEssai.h"
#include "tests/Commun/FicheEssai.h"
#include "tests/Commun/MessagesSimplesEssai.h"

namespace fs = std::filesystem;

namespace
{
// The order matters to the tests below: each extension becomes the entry of the same index, so
// .sauv is entry 5, and the combined filter comes after the seven at index 7. CFiltreBandeau must
// list the same extensions in the same order.
const std::vector<std::string> CExtensionsBandeau{".bvn", ".archs", ".sauvs", ".arch.zip", ".sauv.zip", ".sauv", ".bak"};
const char* CFiltreBandeau = "*.bvn;*.archs;*.sauvs;*.arch.zip;*.sauv.zip;*.sauv;*.bak";

// A temporary folder of its own for each instance, created by the constructor and removed with its
// content by the destructor.
struct TDossierEssai
{
  TDossierEssai()
  {
    // mkdtemp replaces the six X in the buffer it is given, so the template has to be a modifiable
    // string and not a literal.
    std::string LModele = (fs::temp_directory_path() / "RechercheFichiersXXXXXX").string();
    Chemin = ::mkdtemp(LModele.data());
    // The final slash is part of Chemin: tests append relative names directly to it and compare it
    // with the folders the search reports.
    Chemin += "/";
  }
  ~TDossierEssai()
  {
    // With an error code these calls report a failure in e instead of throwing, since an exception
    // leaving a destructor would end the program.
    std::error_code e;
    fs::permissions(Chemin, fs::perms::owner_all, e);
    fs::remove_all(Chemin, e);
  }
  void Fichier(const std::string& ARelatif, const std::string& AContenu = "x")
  {
    // An output stream does not create folders, so the parents are made first. The temporary
    // stream closes at the end of its statement, and the content is then complete on disk.
    fs::create_directories(fs::path(Chemin + ARelatif).parent_path());
    std::ofstream(Chemin + ARelatif) << AContenu;
  }
  std::string Chemin;
};

// A tree with files the filter takes at three depths, and three folders the walk must not enter.
void RemplirArbre(TDossierEssai& D)
{
  // The contents fix the sizes that later tests rely on: 10 bytes here, 3 for Lycee.sauv, 5 for
  // Juin.arch.zip, and 1 for files left with the default content.
  D.Fichier("Lycee.bvn", "0123456789");
  D.Fichier("Notes.txt");
  D.Fichier("Annee2025/Lycee.sauv", "012");
  D.Fichier("Annee2025/Archives/Juin.arch.zip", "01234");
  D.Fichier("Annee2025/Archives/Divers.zip");
  // The names in the hidden folder and in the recycle bin match the filter, so if the walk entered
  // either one, an extra file would appear in the results.
  D.Fichier(".cache/Cachee.bvn");
  D.Fichier("$RECYCLE.BIN/Jetee.bvn");
  D.Fichier("Ailleurs/Lien.bvn");
  // Following this link would list Lien.bvn a second time and count one more folder. The file link
  // below has a matching name too and must not be listed either.
  fs::create_directory_symlink(D.Chemin + "Ailleurs", D.Chemin + "Raccourci");
  fs::create_symlink(D.Chemin + "Lycee.bvn", D.Chemin + "LienFichier.bvn");
}
}  // namespace

// A filter is a list of patterns separated by semicolons, and a name passes if it ends with one of
// them, whatever the case.
TEST(RechercheFichiersTest, LeFiltreReconnaitLesFichiersParLeurExtension)
{
  struct TCas
  {
    const char* Nom;
    const char* Filtre;
    bool Attendu;
  };
  // Double extensions are compared whole: b.arch.zip ends with both .zip and .arch.zip and passes
  // either filter, while a.zip fails *.arch.zip. As the banner has no plain *.zip, z.zip is
  // refused there.
  const TCas LCas[] = {
    {"X.bvn", CFiltreBandeau, true},
    {"x.ARCH.ZIP", CFiltreBandeau, true},
    {"y.sauv", CFiltreBandeau, true},
    {"z.zip", CFiltreBandeau, false},
    {"sanspoint", CFiltreBandeau, false},
    {"a.zip", "*.zip", true},
    {"b.arch.zip", "*.zip", true},
    {"b.arch.zip", "*.arch.zip", true},
    {"a.zip", "*.arch.zip", false},
    {"c.sauv.zip", "*.arch.zip", false},
    {"d.BAK", "*.bak", true},
    {"e.bvn.old", CFiltreBandeau, false},
  };
  for (const TCas& C : LCas)
    EXPECT_EQ(C.Attendu, FichierCorrespondAuFiltre(C.Nom, C.Filtre)) << C.Nom << " / " << C.Filtre;
}

TEST(RechercheFichiersTest, LaListeDesFiltresFinitParLeFiltreCombine)
{
  // Starts at -1 so that the 0 expected below proves the function wrote it. An empty current
  // filter selects the first entry, otherwise the entry with the same text is selected.
  int LSelection = -1;
  const std::vector<std::string> LEntrees = RemplirExtensions(CExtensionsBandeau, "", LSelection);
  const std::vector<std::string> LAttendues{"*.bvn", "*.archs", "*.sauvs", "*.arch.zip", "*.sauv.zip", "*.sauv", "*.bak", CFiltreBandeau};
  EXPECT_EQ(LAttendues, LEntrees);
  EXPECT_EQ(0, LSelection);
  (void)RemplirExtensions(CExtensionsBandeau, "*.sauv", LSelection);
  EXPECT_EQ(5, LSelection);
  (void)RemplirExtensions(CExtensionsBandeau, CFiltreBandeau, LSelection);
  EXPECT_EQ(7, LSelection);
  // One extension: no combined entry; a double extension whose last part is there already is
  // left out of the combined one.
  EXPECT_EQ((std::vector<std::string>{"*.bvn"}), RemplirExtensions({".bvn"}, "", LSelection));
  // *.zip already takes every name that *.arch.zip takes, so the combined entry shrinks to *.zip
  // and the list holds that text twice.
  EXPECT_EQ((std::vector<std::string>{"*.zip", "*.arch.zip", "*.zip"}), RemplirExtensions({".zip", ".arch.zip"}, "", LSelection));
}

TEST(RechercheFichiersTest, LeParcoursLaisseLesDossiersCachesLaCorbeilleEtLesLiens)
{
  TDossierEssai D;
  RemplirArbre(D);
  std::vector<std::string> LTrouves;
  int LEtapes = 0;
  // The walk hands each match to the first callback as a folder ending with a slash and a name, so
  // joining the two gives the path. The second callback runs at each step of the walk.
  TParcoursDossiers P(
    CFiltreBandeau,
    [&](const std::string& ADossier, const std::string& ANom) { LTrouves.push_back(ADossier.substr(D.Chemin.size()) + ANom); },
    [&] { ++LEtapes; });
  P.ParcourirDossier(D.Chemin);
  // A directory is read in no guaranteed order, so the results are sorted before the comparison.
  std::sort(LTrouves.begin(), LTrouves.end());
  EXPECT_EQ((std::vector<std::string>{"Ailleurs/Lien.bvn", "Annee2025/Archives/Juin.arch.zip", "Annee2025/Lycee.sauv", "Lycee.bvn"}),
            LTrouves);
  // The root, Ailleurs, Annee2025 and its Archives.
  EXPECT_EQ(4, P.GetNbDossiers());
  // One step for each of the three subfolders entered and none for the root, hence one fewer than
  // the folders counted.
  EXPECT_EQ(3, LEtapes);
  // A leading dot excludes a folder, and so does a name starting with $recycle in any case, which
  // also covers $recycler. Without the dollar sign the folder is walked.
  for (const char* LNom : {".git", "$Recycle.Bin", "$RECYCLE.BIN", "$recycler"})
    EXPECT_TRUE(TParcoursDossiers::DossierExclu(LNom)) << LNom;
  EXPECT_FALSE(TParcoursDossiers::DossierExclu("Recycle"));
}

// A folder that cannot be read or does not exist counts as walked and raises no error, so one
// closed folder does not end a search.
TEST(RechercheFichiersTest, UnDossierIlliblePasseCommeParcouru)
{
  TDossierEssai D;
  D.Fichier("Ferme/Base.bvn");
  fs::permissions(D.Chemin + "Ferme", fs::perms::none);
  int LTrouves = 0;
  TParcoursDossiers P(CFiltreBandeau, [&](const std::string&, const std::string&) { ++LTrouves; }, {});
  P.ParcourirDossier(D.Chemin);
  P.ParcourirDossier(D.Chemin + "Absent/");
  // The count runs on over both calls: the root, Ferme, then Absent.
  EXPECT_EQ(3, P.GetNbDossiers());
  // The superuser reads any folder.
  EXPECT_EQ(::geteuid() == 0 ? 1 : 0, LTrouves);
}

TEST(RechercheFichiersTest, LArretFinitLeParcoursALEntreeSuivante)
{
  TDossierEssai D;
  for (int i = 0; i < 5; ++i)
    D.Fichier("D" + std::to_string(i) + "/B.bvn");
  int LTrouves = 0;
  // The step callback has to reach the walker that is being constructed with it, so it goes
  // through this pointer, which is set before the walk starts.
  TParcoursDossiers* LParcours = nullptr;
  TParcoursDossiers P(
    CFiltreBandeau, [&](const std::string&, const std::string&) { ++LTrouves; }, [&] { LParcours->Arreter(); });
  LParcours = &P;
  P.ParcourirDossier(D.Chemin);
  // The first subfolder's file is found before its step asks for the stop, and the other four
  // subfolders are not searched.
  EXPECT_EQ(1, LTrouves);
  EXPECT_TRUE(P.GetArrete());
}

// Keeps a window visible when its stored position no longer fits the desktop. It is moved first
// and loses size only when it is larger than the desktop.
TEST(RechercheFichiersTest, LeRectangleStockeRevientDansLeBureau)
{
  struct TCas
  {
    const char* Nom;
    TRect Stocke, Attendu;
  };
  const TRect LBureau = Bounds(0, 0, 1920, 1080);
  // Too far right, the left edge becomes 1920 - 600 = 1320. Too low, the top becomes 1080 - 450 =
  // 630. Negative positions become 0, and 2500 by 1500 is cut to the full 1920 by 1080.
  const TCas LCas[] = {
    {"dedans", Bounds(100, 80, 600, 450), Bounds(100, 80, 600, 450)},
    {"trop à droite", Bounds(1700, 80, 600, 450), Bounds(1320, 80, 600, 450)},
    {"trop bas", Bounds(100, 1000, 600, 450), Bounds(100, 630, 600, 450)},
    {"au-dessus et à gauche", Bounds(-300, -50, 600, 450), Bounds(0, 0, 600, 450)},
    {"plus grand que le bureau", Bounds(50, 50, 2500, 1500), Bounds(0, 0, 1920, 1080)},
  };
  for (const TCas& C : LCas)
    EXPECT_EQ(C.Attendu, PlacerDansBureau(C.Stocke, LBureau)) << C.Nom;
}

namespace
{
class StockageRechercheTest : public ::testing::Test
{
protected:
  // Each call makes a new object over the same file, so a second storage reads what the first one
  // saved and not a copy kept in memory.
  IPtr<IPersistanceParametresApplicatif> Document()
  {
    return IPtr<IPersistanceParametresApplicatif>(Creer<TPersistanceParametresApplicatif>(D.Chemin + "Console.xcfg", "1", NDS_Application));
  }
  // Opened in binary so that the comparison covers the exact bytes, line ends included.
  std::string Texte() const
  {
    std::ifstream f(D.Chemin + "Console.xcfg", std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
  }
  TDossierEssai D;
};
}  // namespace

// The storage works without a document, in memory. AjouterRepertoire returns whether the list
// changed, and its second argument, when true, leaves a folder already listed at its place instead
// of moving it to the front.
TEST_F(StockageRechercheTest, LHistoriqueGardeVingtDossiersSansEgardALaCasse)
{
  TStockageParametresRechercherBases S(nullptr);
  EXPECT_TRUE(S.AjouterRepertoire("/srv/a", false));
  EXPECT_FALSE(S.AjouterRepertoire("/SRV/A", false)) << "already first";
  EXPECT_TRUE(S.AjouterRepertoire("/srv/b", false));
  EXPECT_FALSE(S.AjouterRepertoire("/Srv/A", true)) << "left where it is";
  EXPECT_EQ((std::vector<std::string>{"/srv/b", "/srv/a"}), S.HistoRepertoires());
  // Moving a known folder to the front also takes the new spelling, without leaving a second entry
  // for the old one.
  EXPECT_TRUE(S.AjouterRepertoire("/Srv/A", false));
  EXPECT_EQ((std::vector<std::string>{"/Srv/A", "/srv/b"}), S.HistoRepertoires());
  // Adds /d0 to /d24. The newest comes first and the list stops at 20, so /d24 down to /d5 remain
  // and the older entries are pushed out.
  for (int i = 0; i < 25; ++i)
    (void)S.AjouterRepertoire("/d" + std::to_string(i), false);
  ASSERT_EQ(20u, S.HistoRepertoires().size());
  EXPECT_EQ("/d24", S.HistoRepertoires().front());
  EXPECT_EQ("/d5", S.HistoRepertoires().back());
  EXPECT_TRUE(S.GetModification());
}

TEST_F(StockageRechercheTest, LaSectionSeRelitOctetPourOctet)
{
  fs::create_directories(D.Chemin + "Bases");
  fs::create_directories(D.Chemin + "Vieux");
  {
    // Added as Vieux, Disparu, Bases, the folders are written in the reverse order, latest first.
    // Disparu does not exist yet, which does not prevent it from being saved.
    TStockageParametresRechercherBases S(Document());
    (void)S.AjouterRepertoire(D.Chemin + "Vieux", false);
    (void)S.AjouterRepertoire(D.Chemin + "Disparu", false);
    (void)S.AjouterRepertoire(D.Chemin + "Bases", false);
    S.SetExtensions("*.bvn");
    S.Sauver();
  }
  const std::string LPremier = Texte();
  for (const std::string& LAttendu :
       {std::string("<RechercheFichiers VERSION=\"1\">"),
        "<HistoRepertoires>" + D.Chemin + "Bases;" + D.Chemin + "Disparu;" + D.Chemin + "Vieux</HistoRepertoires>",
        std::string("<extensions>*.bvn</extensions>"), std::string("<dimensions/>")})
    EXPECT_NE(std::string::npos, LPremier.find(LAttendu)) << LPremier;
  // Reading drops folders that are missing from the disk. Without this line the history would come
  // back with two entries, and the file could not be the same after the second save.
  fs::create_directories(D.Chemin + "Disparu");
  TStockageParametresRechercherBases S(Document());
  EXPECT_EQ(3u, S.HistoRepertoires().size());
  // Loading the settings does not count as a change.
  EXPECT_FALSE(S.GetModification());
  S.Sauver();
  EXPECT_EQ(LPremier, Texte());
}

TEST_F(StockageRechercheTest, LaLectureLaisseLesDossiersDisparusEtLesDimensionsIllisibles)
{
  TDocumentXml LDocument = TXMLUtils::NouveauDocumentAvecRacine("RechercheFichiers");
  // Of the four parts, the empty one is skipped and /b is refused by the predicate below, which
  // leaves /a and /c in their order.
  TXMLUtils::AjouterNoeudTexte(LDocument.Racine(), "HistoRepertoires", "/a;;/b;/c");
  xmlNode* LDimensions = TXMLUtils::AjouterNoeudFils(LDocument.Racine(), "dimensions");
  TXMLUtils::AffecterAttribut(LDimensions, "top", "12");
  // A value that is not a number reads as 0, like the missing height, and does not stop the
  // reading of the other attributes.
  TXMLUtils::AffecterAttribut(LDimensions, "left", "douze");
  TXMLUtils::AffecterAttribut(LDimensions, "width", "640");
  // The existence test is passed in, so these paths need not be on the disk.
  const TypeParametresRechercheFichiers P =
    LireSectionRechercheFichiers(LDocument.Racine(), [](const std::string& d) { return d != "/b"; });
  EXPECT_EQ((std::vector<std::string>{"/a", "/c"}), P.HistoRepertoires);
  EXPECT_EQ(12, P.Top);
  EXPECT_EQ(0, P.Left);
  EXPECT_EQ(0, P.Height);
  EXPECT_EQ(640, P.Width);
  // Only what is above 0 is written.
  TDocumentXml LSortie = TXMLUtils::NouveauDocumentAvecRacine("RechercheFichiers");
  EcrireSectionRechercheFichiers(LSortie.Racine(), P);
  EXPECT_NE(std::string::npos, TXMLUtils::DocumentEnChaine(LSortie.Get(), false).find("<dimensions top=\"12\" width=\"640\"/>"));
}

namespace
{
// Stands for the command that opens a found file: it records each path it receives and answers
// with Reponse, which the test sets.
class ActionEssai : public TObjetInterfacable, public IActionFichierTrouve
{
  VN_CLASSE(ActionEssai, TObjetInterfacable, IActionFichierTrouve)
public:
  ActionEssai() : TObjetInterfacable(true) {}
  bool ExecuterAction(const std::string& AChemin) override
  {
    Chemins.push_back(AChemin);
    return Reponse;
  }
  std::vector<std::string> Chemins;
  bool Reponse = true;
};

// Gives each test the tree, a settings list holding one document, and an action to observe. The
// handlers are called directly, so no window event is needed.
class DialogueRechercheTest : public FichePrincipaleEssai
{
protected:
  void SetUp() override
  {
    FichePrincipaleEssai::SetUp();
    RemplirArbre(D);
    FListe = IPtr<IListePersistanceParametresApplicatif>(Creer<TListePersistanceParametresApplicatif>());
    FListe->Ajouter(
      IPtr<IPersistanceParametresApplicatif>(Creer<TPersistanceParametresApplicatif>(D.Chemin + "App.xcfg", "1", NDS_Application)));
    // The dialog is not given its settings document by the tests. It finds it through this
    // registered list.
    TSingletonDictionnaireExtensions::AjouterExtensions({IListePersistanceParametresApplicatif::IID}, IPtr<IInterface>(FListe.get()));
    FAction = IPtr<ActionEssai>(Creer<ActionEssai>());
  }
  void TearDown() override
  {
    // The order matters: destroying the dialog writes its settings, so it must go while the
    // settings list is still registered and before the base class takes its form down.
    FDialogue.reset();
    TSingletonDictionnaireExtensions::SupprimerExtension(IListePersistanceParametresApplicatif::IID);
    FichePrincipaleEssai::TearDown();
  }
  // Makes a dialog ready to search the test tree. Any earlier dialog should be released first if
  // the new one is to read the settings it saves.
  TRechercheFichiers* Dialogue()
  {
    FDialogue.reset(Creer<TRechercheFichiers>(FFiche));
    FDialogue->Preparer(CExtensionsBandeau, IPtr<IActionFichierTrouve>(FAction.get()), {});
    FDialogue->ComboPath()->SetText(D.Chemin);
    FDialogue->ComboPathChange(nullptr);
    // The first entry is what a dialog without stored settings shows, so it is replaced by the
    // combined filter at index 7. Another filter, restored from the settings, is kept.
    if (FDialogue->ComboRech()->GetText() == "*.bvn") {
      FDialogue->ComboRech()->SetItemIndex(7);
      FDialogue->ComboRechChange(nullptr);
    }
    return FDialogue.get();
  }
  static std::vector<std::string> Noms(TRechercheFichiers* d)
  {
    std::vector<std::string> L;
    for (int i = 0; i < d->ListeRecherche()->Items().Count(); ++i)
      L.push_back(d->ListeRecherche()->Items()[i].Caption);
    return L;
  }
  static int Ligne(TRechercheFichiers* d, const std::string& ANom)
  {
    for (int i = 0; i < d->ListeRecherche()->Items().Count(); ++i)
      if (d->ListeRecherche()->Items()[i].Caption == ANom)
        return i;
    return -1;
  }
  // Selects the line and sends the Delete key as a user would. The name must be in the list, and
  // the answer to the confirmation must be set beforehand.
  static void Supprimer(TRechercheFichiers* d, const std::string& ANom)
  {
    d->ListeRecherche()->SetItemIndex(Ligne(d, ANom));
    WPARAM LTouche = VK_DELETE;
    d->ListeRechercheKeyDown(nullptr, LTouche, {});
  }

  // Declared first and so destroyed last: the folder outlives the members below it.
  TDossierEssai D;
  IPtr<IListePersistanceParametresApplicatif> FListe;
  IPtr<ActionEssai> FAction;
  TObjetPossede<TRechercheFichiers> FDialogue;
};
}  // namespace

TEST_F(DialogueRechercheTest, LaRechercheListeLesFichiersParNom)
{
  TRechercheFichiers* d = Dialogue();
  EXPECT_EQ("Rechercher une base", d->GetCaption());
  EXPECT_EQ(8, d->ComboRech()->Count());
  EXPECT_EQ(CFiltreBandeau, d->ComboRech()->GetText());
  EXPECT_FALSE(d->BtnArreter()->GetEnabled());
  EXPECT_TRUE(d->BtnRechercher()->GetEnabled());
  // Opening needs a selected line, and nothing is listed before the search.
  EXPECT_FALSE(d->BtnOuvrirFichier()->GetEnabled());
  d->BtnRechercherClick(nullptr);
  // Sorted by file name and not by path: Juin.arch.zip comes first although its folder is the
  // deepest.
  EXPECT_EQ((std::vector<std::string>{"Juin.arch.zip", "Lien.bvn", "Lycee.bvn", "Lycee.sauv"}), Noms(d));
  EXPECT_EQ("4 fichier(s) trouvé(s) sur 4 dossiers parcourus.", d->PanelTrouve()->GetCaption());
  const TListItem& L = d->ListeRecherche()->Items()[Ligne(d, "Lycee.sauv")];
  EXPECT_EQ(D.Chemin + "Annee2025/", L.SubItems[0]);
  // The expected text comes from the same formatting function as the dialog's, so the test fixes
  // the 3 bytes and not the way they are written.
  EXPECT_EQ(TailleEnChaine(3), L.SubItems[1]);
  EXPECT_TRUE(d->BtnRechercher()->GetEnabled());
  EXPECT_FALSE(d->BtnArreter()->GetEnabled());
  // The folder searched heads the history, the filter is kept.
  EXPECT_EQ(D.Chemin, d->Stockage().HistoRepertoires().front());
  EXPECT_EQ(CFiltreBandeau, d->Stockage().Extensions());
}

TEST_F(DialogueRechercheTest, ChoisirUneLignePendantLaRechercheLArrete)
{
  TRechercheFichiers* d = Dialogue();
  bool LChoisie = false;
  // The search runs inside BtnRechercherClick, so this hook is where the test can act before it
  // returns. The flag makes the selection happen once, at the first step that has a line to
  // select.
  d->EtapeParcours = [&] {
    EXPECT_TRUE(d->BtnArreter()->GetEnabled());
    EXPECT_FALSE(d->BtnRechercher()->GetEnabled());
    if (!LChoisie && d->ListeRecherche()->Items().Count() > 0) {
      LChoisie = true;
      d->ListeRecherche()->SetItemIndex(0);
      d->ListeRechercheClick(nullptr);
    }
  };
  d->BtnRechercherClick(nullptr);
  ASSERT_TRUE(LChoisie);
  const std::string LCompteurs = d->PanelTrouve()->GetCaption();
  EXPECT_TRUE(LCompteurs.ends_with("dossiers parcourus (recherche stoppée...)")) << LCompteurs;
  // The whole tree gives 4 files, so a smaller number shows that the search really ended early.
  EXPECT_LT(d->NbFichiers(), 4);
}

TEST_F(DialogueRechercheTest, UnFichierSupprimeNeRevientPasAuTri)
{
  TMessagesSimplesEssai* LMessages = Creer<TMessagesSimplesEssai>();
  IPtr<TMessagesSimplesEssai> LGarde(LMessages);
  // While this object lives, messages go to the double, which records the text and returns Reponse
  // instead of waiting for a user.
  TInscriptionMessagesSimplesEssai LInscription(LGarde);
  TRechercheFichiers* d = Dialogue();
  d->BtnRechercherClick(nullptr);
  LMessages->Reponse = mrNo;
  Supprimer(d, "Lycee.bvn");
  EXPECT_TRUE(fs::exists(D.Chemin + "Lycee.bvn"));
  LMessages->Reponse = mrYes;
  Supprimer(d, "Lycee.bvn");
  EXPECT_FALSE(fs::exists(D.Chemin + "Lycee.bvn"));
  // The refused attempt asked its question too, so the accepted one is at index 1.
  ASSERT_EQ(2u, LMessages->Textes.size());
  EXPECT_NE(std::string::npos, LMessages->Textes[1].find("Voulez-vous vraiment supprimer le fichier ?\r\n" + D.Chemin + "Lycee.bvn"));
  // Sorting rebuilds the displayed lines, so a file removed from the display alone would come back
  // here. Each column is tried, and 3 of the 4 files must remain.
  for (TypeColonneRechercheFichiers c : {crfTaille, crfDossier, crfNom}) {
    d->Trier(c);
    EXPECT_EQ(-1, Ligne(d, "Lycee.bvn")) << c;
    EXPECT_EQ(3, d->ListeRecherche()->Items().Count());
  }
  // Sizes ascending: 1 (the link's target is gone, the link file Lien.bvn holds "x"), 3, 5.
  d->Trier(crfTaille);
  EXPECT_EQ((std::vector<std::string>{"Lien.bvn", "Lycee.sauv", "Juin.arch.zip"}), Noms(d));
}

TEST_F(DialogueRechercheTest, UneSuppressionRefuseeGardeSaLigneEtDitPourquoi)
{
  TMessagesSimplesEssai* LMessages = Creer<TMessagesSimplesEssai>();
  IPtr<TMessagesSimplesEssai> LGarde(LMessages);
  TInscriptionMessagesSimplesEssai LInscription(LGarde);
  LMessages->Reponse = mrYes;
  TRechercheFichiers* d = Dialogue();
  d->BtnRechercherClick(nullptr);
  // The file became a folder that holds something: the system refuses to remove it.
  fs::remove(D.Chemin + "Annee2025/Lycee.sauv");
  // Recreates the name as a folder with a file in it, so the removal fails through the file system
  // itself, without any change of permissions.
  D.Fichier("Annee2025/Lycee.sauv/dedans");
  Supprimer(d, "Lycee.sauv");
  EXPECT_NE(-1, Ligne(d, "Lycee.sauv"));
  // The confirmation comes first, then the error that names the path.
  ASSERT_EQ(2u, LMessages->Textes.size());
  EXPECT_NE(std::string::npos, LMessages->Textes[1].find("Impossible de supprimer le fichier " + D.Chemin + "Annee2025/Lycee.sauv : "))
    << LMessages->Textes[1];
  d->Trier(crfNom);
  EXPECT_NE(-1, Ligne(d, "Lycee.sauv"));
}

TEST_F(DialogueRechercheTest, OuvrirPasseLeCheminALAction)
{
  TMessagesSimplesEssai* LMessages = Creer<TMessagesSimplesEssai>();
  IPtr<TMessagesSimplesEssai> LGarde(LMessages);
  TInscriptionMessagesSimplesEssai LInscription(LGarde);
  TRechercheFichiers* d = Dialogue();
  d->BtnRechercherClick(nullptr);
  d->ListeRecherche()->SetItemIndex(Ligne(d, "Juin.arch.zip"));
  d->ListeRechercheClick(nullptr);
  ASSERT_TRUE(d->BtnOuvrirFichier()->GetEnabled());
  // When the action refuses the file, the dialog explains why and stays open with mrNone. An
  // accepted file closes it with mrOk.
  FAction->Reponse = false;
  d->BtnOuvrirFichierClick(nullptr);
  EXPECT_EQ(mrNone, d->GetModalResult());
  ASSERT_EQ(1u, LMessages->Textes.size());
  EXPECT_NE(std::string::npos, LMessages->Textes[0].find("Ouverture impossible : aucune base trouvée dans cette archive !"));
  FAction->Reponse = true;
  d->BtnOuvrirFichierClick(nullptr);
  EXPECT_EQ(mrOk, d->GetModalResult());
  // The same path twice, once for each press: the refusal did not lose the selection.
  EXPECT_EQ((std::vector<std::string>{D.Chemin + "Annee2025/Archives/Juin.arch.zip", D.Chemin + "Annee2025/Archives/Juin.arch.zip"}),
            FAction->Chemins);
  // A filter that no longer takes the line leaves the button off.
  d->ComboRech()->SetText("*.bvn");
  // The line stays in the list after the filter changes, but Juin.arch.zip does not match *.bvn,
  // so clicking it must not enable the button.
  d->ComboRechChange(nullptr);
  d->ListeRechercheClick(nullptr);
  EXPECT_FALSE(d->BtnOuvrirFichier()->GetEnabled());
}

TEST_F(DialogueRechercheTest, LesReglagesSontEcritsALaFermeture)
{
  TRechercheFichiers* d = Dialogue();
  d->ComboRech()->SetText("*.sauv");
  d->ComboRechChange(nullptr);
  // The arguments are left, top, width and height, which is why 40 is expected as Top and 30 as
  // the next dialog's left.
  d->SetBounds(30, 40, 640, 480);
  FDialogue.reset();
  // A new document object reads App.xcfg from the disk, which proves that the settings were
  // written and not just kept in the shared list.
  IPtr<IPersistanceParametresApplicatif> LDocument(Creer<TPersistanceParametresApplicatif>(D.Chemin + "App.xcfg", "1", NDS_Application));
  TStockageParametresRechercherBases S(LDocument);
  EXPECT_EQ("*.sauv", S.Extensions());
  EXPECT_EQ(D.Chemin, S.HistoRepertoires().front());
  EXPECT_EQ(40, S.Parametres().Top);
  EXPECT_EQ(640, S.Parametres().Width);
  // The next dialog opens where this one was, with its filter selected.
  TRechercheFichiers* d2 = Dialogue();
  EXPECT_EQ(30, d2->GetLeft());
  EXPECT_EQ("*.sauv", d2->ComboRech()->GetText());
}

namespace
{
// Records each call in order, so a test can check both the values and when they arrived.
class TVerrouillageCompte : public TVerrouillageEssai
{
  VN_CLASSE(TVerrouillageCompte, TVerrouillageEssai)
public:
  void ActiverSurveillance(bool AActive) override { Appels.push_back(AActive); }
  std::vector<bool> Appels;
};
}  // namespace

TEST_F(DialogueRechercheTest, LaSurveillanceDInactiviteSArretePendantLeDialogue)
{
  IPtr<TVerrouillageCompte> LVerrou(Creer<TVerrouillageCompte>());
  std::vector<bool> LPendant;
  // Runs while the dialog is modal. The calls are copied at that moment, and the click on Cancel
  // is what lets Rechercher return.
  PendantDialogueModal<TRechercheFichiers>([&](TRechercheFichiers* f) {
    LPendant = LVerrou->Appels;
    EXPECT_EQ("Rechercher un fichier", f->GetCaption());
    f->BtnAnnuler()->Click();
  });
  EXPECT_EQ(mrCancel,
            TRechercheFichiers::Rechercher(CExtensionsBandeau, IPtr<IActionFichierTrouve>(FAction.get()),
                                           IPtr<IVerrouillageAdministrationAuthentification>(LVerrou.get()), {}, "Rechercher un fichier"));
  EXPECT_EQ((std::vector<bool>{false}), LPendant);
  // Watching is switched off before the dialog shows and on again after it closes, even when the
  // user cancels.
  EXPECT_EQ((std::vector<bool>{false, true}), LVerrou->Appels);
}

// Uses no fixture, so it starts the headless windows itself. The inner blocks destroy each banner
// before FinaliserFenetres runs.
TEST(BandeauRechercheBaseTest, LesActionsSuiventLesServicesInscrits)
{
  InitialiserFenetres(bfHeadless);
  {
    TObjetPossede<TFrameBandeauServeurDonneesHlv> LBandeau(Creer<TFrameBandeauServeurDonneesHlv>(nullptr));
    // The services are global to the program: they are kept here, emptied to test the command
    // without them, and put back before the block ends so that later tests find them.
    const TypeServicesBandeauServeurHlv LInscrits = ServicesBandeauServeurHlv();
    ASSERT_TRUE(static_cast<bool>(LInscrits.RechercherBase)) << "registered by the database module list";
    LBandeau->ActionRechercherBase->Update();
    EXPECT_TRUE(LBandeau->ActionRechercherBase->GetEnabled());
    DefinirServicesBandeauServeurHlv({});
    // The action takes its state when it is updated, so Update has to follow each change of the
    // services before the state is checked.
    LBandeau->ActionRechercherBase->Update();
    EXPECT_FALSE(LBandeau->ActionRechercherBase->GetEnabled());
    EXPECT_FALSE(LBandeau->ActionRechercherBase->GetVisible()) << "no local server";
    DefinirServicesBandeauServeurHlv(LInscrits);
  }
  // The product banner's import command, registered by the same list.
  {
    TObjetPossede<TFrameBandeauServeurDonneesBrevane> LBandeau(Creer<TFrameBandeauServeurDonneesBrevane>(nullptr));
    ASSERT_TRUE(static_cast<bool>(ServicesBandeauServeurBrevane().AfficherImportAutoKlt));
    LBandeau->ActionRecuperationAutoKlt->Update();
    EXPECT_TRUE(LBandeau->ActionRecuperationAutoKlt->GetEnabled());
  }
  FinaliserFenetres();
}
