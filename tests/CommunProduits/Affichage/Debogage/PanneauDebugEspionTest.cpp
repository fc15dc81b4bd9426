// The inspector's debug panel over a test form: the sections chosen by its boxes, the controls'
// own debug texts and commands, and the opening of sources through a small source index.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "CommunProduits/Affichage/Controles/VnCheckBox.h"
#include "CommunProduits/Affichage/Debogage/FicheEspionStructureF11.h"
#include "CommunProduits/Affichage/Debogage/SectionsDebugEspion.h"
#include "CommunProduits/Affichage/HTML/VnDrawHTML.h"
#include "CommunProduits/Affichage/HTML/VnHTMLViewer.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnEdit.h"
#include "CommunProduits/Journal/InfosDebug.h"
#include "Plateforme/Vcl/ExtCtrls.h"
#include "Plateforme/Vcl/Menus.h"
#include "Plateforme/Vcl/StdCtrls.h"
#include "tests/Commun/FicheEssai.h"

namespace
{
// A panel that tells the inspector about itself: one text per kind asked, a menu text when
// AvecMenu, and three commands (with an event, with a class to open, with neither).
class TPanneauDebug : public TCustomPanel, public IInfoDebug, public ICommandesDebug
{
  VN_CLASSE(TPanneauDebug, TCustomPanel, IInfoDebug, ICommandesDebug)
public:
  using TCustomPanel::TCustomPanel;
  std::unique_ptr<TypeDicoDebug> GetInfosDebug(TypesDebugGenerique AGenres) override
  {
    // Noted before the early return, so the kinds asked stay visible to a test even when the
    // answer is nil.
    GenresDemandes = AGenres;
    if (SansReponse)
      return nullptr;
    auto LDico = std::make_unique<TypeDicoDebug>();
    LDico->AjouterInfo(dgErreur, "<b>rouge</b>");
    LDico->AjouterInfo(dgInfos, "infos");
    // a kind the inspector did not ask for stays out
    LDico->AjouterInfo(dgInfosColonnes, "colonnes");
    // The text goes in whether or not dgInfosMenu was asked for, so leaving out unwanted kinds is
    // the inspector's work, not the panel's.
    if (AvecMenu)
      LDico->AjouterInfo(dgInfosMenu, "mon menu");
    return LDico;
  }
  // The order of the additions counts: CommandesDebug clicks the menu entries by position, 0 for
  // Action, 1 for Source, 2 for Rien and 3 for Evenement.
  std::unique_ptr<TDbgCommandList> GetCommandesDebug() override
  {
    auto LListe = std::make_unique<TDbgCommandList>();
    // The tag 7 travels with the command: Agir receives the command back and notes its Tag, so a 7
    // in Actions proves that the procedure ran with the right command.
    LListe->AjouterCommande("Action", TDbgCommand::TCmdProc(this, &TPanneauDebug::Agir), 7, nullptr);
    LListe->AjouterOuvertureUnite("Source", "TClasseEssai");
    LListe->AjouterCommande("Rien", {}, 0, nullptr);
    // The event is set on the entry already in the list, found at index 3 because three commands
    // were added before it. An addition placed higher up would shift that index.
    TDbgCommand LEvenement;
    LEvenement.Name = "Evenement";
    LEvenement.Event = TNotifyEvent(this, &TPanneauDebug::Evenement);
    LListe->AjouterCommande(LEvenement.Name, {}, 0, nullptr);
    (*LListe)[3].Event = LEvenement.Event;
    return LListe;
  }
  void Agir(TDbgCommand& ACommande) { Actions.push_back(ACommande.Tag); }
  // Notes -1, which no command here carries as its tag, so Actions tells the event route from the
  // procedure route and keeps their order.
  void Evenement(TObject*) { Actions.push_back(-1); }
  TypesDebugGenerique GenresDemandes;
  std::vector<int> Actions;
  bool AvecMenu = false, SansReponse = false;
};

// The files it would have handed to the desktop, the boxes it would have shown.
class TEspionSansBureau : public TFicheEspionStructureF11
{
  VN_CLASSE(TEspionSansBureau, TFicheEspionStructureF11)
public:
  using TFicheEspionStructureF11::TFicheEspionStructureF11;
  // Kept in call order and compared whole by the tests, so a call too many fails as surely as a
  // missing one.
  std::vector<std::string> Ouverts, Echecs;

protected:
  // Only the path is noted and the base is not called, so a test can "open" a file that does not
  // exist on disk.
  void OuvrirFichier(const std::string& AChemin) override { Ouverts.push_back(AChemin); }
  void SignalerEchec(const std::string& ATexte) override { Echecs.push_back(ATexte); }
};

// Fixture with a small form, a temporary folder for sources and an inspector that a test creates
// through Ouvrir. The folder starts without an index: a test that needs one calls EcrireIndex
// before Ouvrir.
class PanneauDebugEspion : public FichePrincipaleEssai
{
protected:
  void SetUp() override
  {
    FichePrincipaleEssai::SetUp();
    // The process id keeps test processes running side by side out of each other's folder. The
    // final slash is needed, since Ecrire and the index simply append file names to it.
    FDossier = testing::TempDir() + "panneau_debug_" + std::to_string(getpid()) + "/";
    // Makes both levels at once, the folder itself and the Plateforme subfolder, which an output
    // stream would not create.
    std::filesystem::create_directories(FDossier + "Plateforme");
    FPanneau = Ajouter<TPanneauDebug>(FFiche, Rect(10, 10, 310, 210));
    FPanneau->SetName("Panneau");
    FBouton = Ajouter<TButton>(FPanneau, Rect(5, 5, 85, 30));
    // No pointer is kept: this button is there only as the hidden control that the efficiency
    // table must count.
    Ajouter<TButton>(FPanneau, Rect(5, 40, 85, 65))->SetVisible(false);
    FLibelle = Ajouter<TLabel>(FPanneau, Rect(100, 5, 180, 25));
    Application->ProcessMessages();
  }
  void TearDown() override
  {
    // Null in a test that never calls Ouvrir, such as RechercheDuConstructeur. The inspector goes
    // before the base's teardown because it shows controls of the test form.
    if (FEspion)
      FEspion->Free();
    std::filesystem::remove_all(FDossier);
    FichePrincipaleEssai::TearDown();
  }
  // The stream is a temporary, so the file is flushed and closed by the end of the statement and
  // can be read at once. Binary mode keeps the line ends as written.
  void Ecrire(const std::string& ANom, const std::string& ATexte) { std::ofstream(FDossier + ANom, std::ios::binary) << ATexte; }
  // The test form's module with its includes: two files without a comment, then a group.
  void EcrireIndex()
  {
    Ecrire("Fiche.cpp", "#include \"Fiche.h\"\n");
    Ecrire("Classe.h", "class TClasseEssai;\n");
    // The lower-case line comes first, so a search that ignored case would already match inside
    // the comment; the real definition is on the second line.
    Ecrire("Classe.cpp", "// classe::classe( en commentaire\nTClasseEssai::TClasseEssai(int) {}\n");
    // The same constructor as in Classe.cpp, under a folder that the search has to pass over.
    Ecrire("Plateforme/Exclu.cpp", "TClasseEssai::TClasseEssai(int) {}\n");
    // Index fields are separated by tabs: kind, module, then a path or a comment. With its tabs on
    // both sides, "unite" + M + path gives a complete three-field line.
    const std::string M = "\tEssai/Fiche\t";
    // Line order matters for the interface entries: Exclu.cpp and Classe.h come before the comment
    // and form the group without one, while Outils.h falls under "// Les outils". Panneau.cpp and
    // Outils.h are listed without being written, as opening them only notes a path.
    Ecrire("IndexSources.txt",
           "unite" + M + FDossier + "Fiche.cpp\n" + "classe\t" + FFiche->ClassName() + "\tEssai/Fiche\n" +
             "classe\tTPanneauDebug\tEssai/Panneau\n" + "unite\tEssai/Panneau\t" + FDossier + "Panneau.cpp\n" + "interface" + M + FDossier +
             "Plateforme/Exclu.cpp\n" + "interface" + M + FDossier + "Classe.h\n" + "interface" + M + "// Les outils\n" + "interface" + M +
             FDossier + "Outils.h\n" + "implementation" + M + FDossier + "Fiche.h\n");
  }
  void Ouvrir(TControl* AControle, TypeOptionsEspionF11 AOptions = {})
  {
    FEspion = Creer<TEspionSansBureau>(nullptr, AOptions, AControle, AControle);
    // Given before Show, so whatever is filled on opening already looks in the test folder.
    FEspion->SetCheminIndex(FDossier + "IndexSources.txt");
    FEspion->Show();
    // The tree may fill after Show returns, and a control can be selected only once it has a node.
    // A failed wait leaves this helper alone, not the calling test.
    ASSERT_TRUE(AttendreQue([&] { return FEspion->Arbre()->GetNombreNoeuds() > 0; }));
    Selectionner(AControle);
  }
  void Selectionner(TControl* AControle) { FEspion->Arbre()->SelectionnerNoeud(FEspion->NoeudDe(AControle)); }
  std::string Html() const { return FEspion->VueDebug()->Document().HTMLString(); }
  // The exact heading markup of a section. ASection searches for it character by character, so a
  // change of style in the panel has to be repeated here.
  static std::string Titre(const std::string& ATitre)
  {
    return "<div style=\"text-decoration: underline; font-weight: bold;font-size: 12pt; margin-bottom: 6px;\">" + ATitre + "</div>";
  }
  // Tells only that the heading is there; a section with a title and no content counts as present.
  bool ASection(const std::string& ATitre) const { return Html().find(Titre(ATitre)) != std::string::npos; }
  // Direct children only, in menu order; a submenu is read by passing its own item.
  std::vector<std::string> Captions(const TMenuItem* AElement) const
  {
    std::vector<std::string> L;
    for (int i = 0; i < AElement->Count(); ++i)
      L.push_back(AElement->Items(i)->GetCaption());
    return L;
  }
  std::string FDossier;
  TPanneauDebug* FPanneau = nullptr;
  TButton* FBouton = nullptr;
  TLabel* FLibelle = nullptr;
  TEspionSansBureau* FEspion = nullptr;
};
}  // namespace

// ---- Sections -------------------------------------------------------------------------------

TEST(SectionsDebugEspion, FormaterEfficience)
{
  const std::string O = "<span style=\"font-weight: bold; background-color: orange; color: white;\">";
  const std::string R = "<span style=\"font-weight: bold; background-color: red; color: white;\">";
  // The percentage is the first number over the sum of both, cut to a whole number: 1 and 2 give
  // 33, 2 and 5 give 28. A sum of zero or less gives a dot. The cases place the change from orange
  // to red between 30 and 28, and plain text from 50 up.
  const struct
  {
    int32_t V, I;
    std::string Texte;
  } CCas[] = {{0, 0, "."},
              {-1, 0, "."},
              {3, 0, "100%"},
              {1, 1, "50%"},
              {1, 2, O + "33%</span>"},
              {3, 7, O + "30%</span>"},
              {2, 5, R + "28%</span>"},
              {0, 4, R + "0%</span>"}};
  for (const auto& c : CCas)
    EXPECT_EQ(FormaterEfficience(c.V, c.I), c.Texte) << c.V << "/" << c.I;
}

TEST(SectionsDebugEspion, GroupesDesInclusions)
{
  using G = std::vector<TypeGroupeUses>;
  // Flattens the groups to "comment (count) ", each with a trailing space, which is why the
  // expected strings end with one.
  auto LResume = [](const G& AGroupes) {
    std::string s;
    for (const TypeGroupeUses& g : AGroupes)
      s += g.Commentaire + " (" + std::to_string(g.Fichiers.size()) + ") ";
    return s;
  };
  EXPECT_EQ(LResume(GrouperUses({"/a.h", "/b.h", "/c.h"})), "// Pas de commentaires (3) ");
  // /a.h precedes any comment and gets the default group; each comment then opens a group of its
  // own, and the last one is kept although no file follows it.
  EXPECT_EQ(LResume(GrouperUses({"/a.h", "// Outils", "/b.h", "// Vide"})), "// Pas de commentaires (1) // Outils (1) // Vide (0) ");
  // The default group is made only when a file needs it, so an empty list gives no group at all.
  EXPECT_TRUE(GrouperUses({}).empty());
}

TEST_F(PanneauDebugEspion, EfficienceCompteLesDescendants)
{
  Ouvrir(FPanneau);
  // two buttons (one hidden) and a label; the panel itself is not counted
  const std::string T = TableEfficience(FPanneau);
  // One visible and one hidden button give 1/2, hence 50%. In the label's row below, a hidden
  // count of zero is left blank rather than written as 0.
  EXPECT_NE(T.find("<tr><td style=\"text-align: left;\">TButton</td><td>1</td><td>1</td><td>50%</td></tr>"), std::string::npos) << T;
  EXPECT_NE(T.find("<tr><td style=\"text-align: left;\">TLabel</td><td>1</td><td></td><td>100%</td></tr>"), std::string::npos) << T;
  // The closing row sums the columns: 2 visible and 1 hidden give 2/3, cut to 66%. Its first cell
  // matches the two classes listed.
  EXPECT_NE(T.find("<tr><th>2</th><th>2</th><th>1</th><th>66%</th></tr></table>"), std::string::npos) << T;
  EXPECT_NE(Html().find(Titre("Efficience") + T), std::string::npos);

  // no child: the title alone; a control that is not windowed: no section
  Selectionner(FBouton);
  EXPECT_TRUE(ASection("Efficience"));
  EXPECT_EQ(Html().find("<table border=\"1\" style=\"text-align: center;\">"), std::string::npos);
  Selectionner(FLibelle);
  EXPECT_FALSE(ASection("Efficience"));
}

TEST_F(PanneauDebugEspion, SectionsDesGenresCoches)
{
  TypeOptionsEspionF11 LOptions;
  // One flag per kind, by position: 0, 3 and 4 are ticked, and exactly three kinds must reach the
  // panel.
  LOptions.InfosDebug = {true, false, false, true, true, false};
  Ouvrir(FPanneau, LOptions);
  EXPECT_EQ(FPanneau->GenresDemandes, (TypesDebugGenerique{dgErreur, dgInfosMenu, dgInfos}));
  // the control's HTML as it gave it
  EXPECT_NE(Html().find(Titre("Erreur") + "<b>rouge</b>"), std::string::npos);
  EXPECT_TRUE(ASection("Infos"));
  // The panel did answer with a text for this kind, but its box is not ticked, so the inspector
  // drops it.
  EXPECT_FALSE(ASection("InfoColonnes"));
  EXPECT_TRUE(ASection("Images"));
  // its popup menu in the menu section, unless it gave a menu text of its own
  auto* LMenu = Creer<TPopupMenu>(FFiche);
  auto* LElement = Creer<TMenuItem>(FFiche);
  LElement->SetCaption("Copier <tout>");
  LMenu->Items()->Add(LElement);
  FPanneau->SetPopupMenu(LMenu);
  // The menu was attached after the selection, so the page has to be rebuilt to show it.
  FEspion->RefreshInfosDebug();
  EXPECT_TRUE(ASection("Menu"));
  // The caption holds markup characters and must not reach the page raw, unlike the texts a
  // control gives about itself.
  EXPECT_EQ(Html().find("Copier <tout>"), std::string::npos);
  FPanneau->AvecMenu = true;
  FEspion->RefreshInfosDebug();
  EXPECT_NE(Html().find(Titre("Menu") + "mon menu"), std::string::npos);
  // nil: nothing after the common sections
  FPanneau->SansReponse = true;
  FEspion->RefreshInfosDebug();
  // The popup menu is still attached and the box still ticked: the nil answer alone removes the
  // section.
  EXPECT_FALSE(ASection("Menu"));
  EXPECT_FALSE(ASection("Infos"));
  // a control without debug texts: the menu section alone
  FBouton->SetPopupMenu(LMenu);
  Selectionner(FBouton);
  EXPECT_TRUE(ASection("Menu"));
}

TEST_F(PanneauDebugEspion, AltClicGardeUneSeuleSection)
{
  Ouvrir(FPanneau);
  TVnCheckBox* LMenu = FEspion->CaseGenre(dgInfosMenu);
  // Click carries no modifier, so the Alt key is noted as held beforehand. It is released straight
  // after, or the plain click further down would count as an Alt click too.
  NoterEtatTouche(VK_MENU, true);
  LMenu->Click();
  NoterEtatTouche(VK_MENU, false);
  EXPECT_TRUE(LMenu->GetChecked());
  for (TVnCheckBox* c : {FEspion->CaseImages(), FEspion->CaseEfficience(), FEspion->CaseGenre(dgErreur), FEspion->CaseGenre(dgInfos)})
    EXPECT_FALSE(c->GetChecked()) << c->GetCaption();
  // The choice must reach the options as well as the boxes: only position 3, the menu, stays on.
  // Efficience has its own flag outside this array.
  EXPECT_EQ(FEspion->GetOptions().InfosDebug, (std::array<bool, NombreGenresDebug>{false, false, false, true, false, false}));
  EXPECT_FALSE(FEspion->GetOptions().Efficience);
  EXPECT_FALSE(ASection("Efficience"));
  EXPECT_FALSE(ASection("Erreur"));
  // a plain click adds one back
  FEspion->CaseGenre(dgErreur)->Click();
  EXPECT_TRUE(LMenu->GetChecked());
  EXPECT_TRUE(ASection("Erreur"));
  EXPECT_FALSE(ASection("Infos"));
}

// ---- Commands -------------------------------------------------------------------------------

TEST_F(PanneauDebugEspion, CommandesDebug)
{
  EcrireIndex();
  Ouvrir(FPanneau);
  TMenuItem* LCommandes = FEspion->MenuCommandesDebug();
  ASSERT_EQ(Captions(LCommandes), (std::vector<std::string>{"Action", "Source", "Rien", "Evenement"}));
  LCommandes->Items(0)->Click();
  LCommandes->Items(3)->Click();
  LCommandes->Items(2)->Click();
  // Clicked in the order 0, 3, 2: the procedure notes 7, the event notes -1, and Rien, having
  // neither, adds nothing.
  EXPECT_EQ(FPanneau->Actions, (std::vector<int>{7, -1}));
  EXPECT_TRUE(FEspion->Ouverts.empty());
  // the class's constructor found in the module's includes: the header's source, not the
  // platform's copy nor the line in another case
  LCommandes->Items(1)->Click();
  // Exclu.cpp comes first in the module's interface list and is skipped. Classe.h only declares
  // the class, so the search goes on to the .cpp of the same name.
  EXPECT_EQ(FEspion->Ouverts, (std::vector<std::string>{FDossier + "Classe.cpp"}));
  // a control without commands empties the menu
  Selectionner(FBouton);
  EXPECT_EQ(LCommandes->Count(), 0);
}

TEST_F(PanneauDebugEspion, RechercheDuConstructeur)
{
  // Two near misses: a definition in the wrong case, and a line where the class name appears twice
  // without being a constructor.
  Ecrire("Minuscules.cpp", "tclasse::tclasse(int) {}\nTClasse * TClasse::Creer();\n");
  Ecrire("Plateforme/Exclu.cpp", "TClasse::TClasse(int) {}\n");
  Ecrire("Bonne.cpp", "\nTClasse::TClasse(int) : FX(0) {}\n");
  const struct
  {
    std::string Fichier;
    bool Trouve;
  } CCas[] = {{"Minuscules.cpp", false}, {"Plateforme/Exclu.cpp", false}, {"Bonne.cpp", true}, {"Absent.cpp", false}};
  // A file that does not exist answers false like one without the constructor.
  for (const auto& c : CCas)
    EXPECT_EQ(DefinitConstructeur(FDossier + c.Fichier, "TClasse"), c.Trouve) << c.Fichier;
  // An empty class name is refused even on a file that does define a constructor.
  EXPECT_FALSE(DefinitConstructeur(FDossier + "Bonne.cpp", ""));
  EXPECT_EQ(FichiersCandidats("/a/B.h"), (std::vector<std::string>{"/a/B.h", "/a/B.cpp"}));
}

// ---- Sources --------------------------------------------------------------------------------

TEST_F(PanneauDebugEspion, BoutonsOpenUnit)
{
  EcrireIndex();
  Ouvrir(FBouton);
  EXPECT_EQ(FEspion->Editeur("EdUnit")->GetText(), "Essai/Fiche");
  // a class the index does not know keeps its name, which the lookup refuses
  EXPECT_EQ(FEspion->Editeur("EdClassUnit")->GetText(), "TButton");
  // Button 0 opens the module in EdUnit and button 2 the one in EdClassUnit. The first finds
  // Fiche.cpp; the second looks up "TButton", which is no module of the index, and reports the
  // failure.
  FEspion->BoutonGrille(0)->Click();
  FEspion->BoutonGrille(2)->Click();
  EXPECT_EQ(FEspion->Ouverts, (std::vector<std::string>{FDossier + "Fiche.cpp"}));
  EXPECT_EQ(FEspion->Echecs, (std::vector<std::string>{"Cette unité n'est pas référencée dans le dpr de cet exécutable"}));
  Selectionner(FPanneau);
  EXPECT_EQ(FEspion->Editeur("EdClassUnit")->GetText(), "Essai/Panneau");
}

TEST_F(PanneauDebugEspion, MenuDesInclusions)
{
  EcrireIndex();
  Ouvrir(FPanneau);
  // Asserted rather than expected, because the lines below index into the menu by position.
  ASSERT_TRUE(FEspion->RemplirMenuUses());
  TMenuItem* LRacine = FEspion->MenuUses()->Items();
  // the command with a class, a separator, then the two lists
  ASSERT_EQ(Captions(LRacine), (std::vector<std::string>{"Source", "-", "Uses Interface (3)", "Uses Implementation (1)"}));
  EXPECT_EQ(Captions(LRacine->Items(2)), (std::vector<std::string>{"// Pas de commentaires (2)", "// Les outils (1)"}));
  EXPECT_EQ(Captions(LRacine->Items(3)), (std::vector<std::string>{"// Pas de commentaires (1)"}));
  EXPECT_EQ(Captions(LRacine->Items(2)->Items(1)), (std::vector<std::string>{FDossier + "Outils.h"}));
  // Down the levels: interface list, then the "// Les outils" group, then its only file, whose
  // click opens the path in its caption.
  LRacine->Items(2)->Items(1)->Items(0)->Click();
  EXPECT_EQ(FEspion->Ouverts, (std::vector<std::string>{FDossier + "Outils.h"}));
  // filled again, not added to
  ASSERT_TRUE(FEspion->RemplirMenuUses());
  EXPECT_EQ(LRacine->Count(), 4);
}

TEST_F(PanneauDebugEspion, SansIndexLeMessageSimple)
{
  // EcrireIndex was not called, so the path given to the inspector names no file.
  Ouvrir(FPanneau);
  EXPECT_EQ(FEspion->Editeur("EdUnit")->GetText(), FFiche->ClassName());
  FEspion->BoutonGrille(0)->Click();
  EXPECT_FALSE(FEspion->RemplirMenuUses());
  FEspion->OuvrirUniteConstructeur("TClasseEssai");
  // One message for each of the three attempts above: the button, the includes menu and the
  // constructor search.
  EXPECT_EQ(FEspion->Echecs, std::vector<std::string>(3, "Le dpr n'est pas à l'endroit attendu"));
  EXPECT_TRUE(FEspion->Ouverts.empty());
}
