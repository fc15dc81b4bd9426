// The statistics window over a fixed source: its title from the range of the cells, the pages it
// clears and refreshes in order, the waiting message while a selection is made, the page shown
// first, the window without results to read, and the factory's choice of owner.
#include "CommunProduits/Affichage/Graphiques/Statistiques/FicheSkinListeStats.h"

#include <gtest/gtest.h>

#include <functional>

#include "CommunProduits/Affichage/Controles/VnPanelTitre.h"
#include "CommunProduits/Affichage/Graphiques/Statistiques/FicheFonctionsStats.h"
#include "CommunProduits/Affichage/Graphiques/Statistiques/FicheGenerationGraphiquePointHisto.h"
#include "CommunProduits/Affichage/Graphiques/Statistiques/FicheGenerationStatistiquesListe.h"
#include "CommunProduits/Affichage/Graphiques/Statistiques/InstanciateurStatistiquesListe.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnConteneurs.h"
#include "tests/Commun/FicheEssai.h"
#include "tests/CommunProduits/Affichage/Graphiques/Statistiques/SourceStatistiquesEssai.h"

namespace
{
// The value and the row go through CelluleNombre, which leaves the column at 0, so X is set
// afterwards. Positions count from zero: CelluleEn(1, 1) is the cell that the test source names
// B2.
TypeInfosCell CelluleEn(int32_t X, int32_t Y, double AValeur = 1)
{
  TypeInfosCell L = CelluleNombre(AValeur, Y);
  L.FCellPos.X = X;
  return L;
}

// A source that offers the list's side only: no results to read.
class TSourceSansResultats : public TObjetInterfacable, public IDataSourceListe
{
  VN_CLASSE(TSourceSansResultats, TObjetInterfacable, IDataSourceListe)
public:
  bool PrepareColumn(TAbstractInfoColonneBase*) override { return false; }
  std::vector<TAbstractInfoColonneBase*> GetColumns(std::string&, std::string&) override { return {}; }
  std::string GetCellName(const TPoint&) override
  {
    // Counts the requests for a cell name, so that a test can prove the title was never worked
    // out.
    ++Noms;
    return "?";
  }
  TAbstractInfoColonneBase* GetColumn(int32_t) override { return nullptr; }
  std::vector<std::string> GetLevelNames() override { return std::vector<std::string>(9); }
  void SelectColumn(TAbstractInfoColonneBase*, TAbstractInfoColonneBase*) override {}
  void MarkCells(const std::vector<TPoint>&) override {}
  void SetCells(int32_t, const std::vector<TypeInfosCell>*) override {}
  void ClearCells() override {}
  int Noms = 0;
};

// Shared setting of the window tests: a shown main form, a source, and one window that is built on
// first use. Source and Interface refer to the same object, the first to reach its test methods,
// the second to pass it as the window takes it.
class FenetreStatistiques : public FicheEssai
{
protected:
  void SetUp() override
  {
    FicheEssai::SetUp();
    // The factory test relies on this: without a usable control, the main form is the owner it
    // expects.
    Application->SetMainForm(FFiche);
    FFiche->Show();
    Source = Creer<TSourceStatistiquesEssai>();
    Interface = IPtr<IDataSourceListe>(Source);
  }
  void TearDown() override
  {
    // Unset before the base class tears down, so that the application no longer refers to FFiche
    // during that step.
    Application->SetMainForm(nullptr);
    FicheEssai::TearDown();
  }
  TFormSkinListeStats* Fenetre()
  {
    // Built at the first call and kept afterwards. A test that wants another source must therefore
    // replace Interface before it calls this, as the one without results does.
    if (!FFenetre)
      FFenetre = Creer<TFormSkinListeStats>(FFiche, Interface);
    return FFenetre;
  }
  // The list hands the selected cells to the source, then refreshes the window.
  void Transmettre(std::vector<TypeInfosCell> ACellules)
  {
    // The level -1 takes the cells of every level. An empty vector still gives a non-null pointer,
    // which replaces the cells with none, whereas a null pointer would change only the level.
    Source->SetCells(-1, &ACellules);
    Fenetre()->Refresh();
  }
  std::vector<IFicheStats*> Pages() { return {Fenetre()->PageFonctions(), Fenetre()->PageCamembert(), Fenetre()->PagePointHisto()}; }

  TSourceStatistiquesEssai* Source = nullptr;
  IPtr<IDataSourceListe> Interface;
  TFormSkinListeStats* FFenetre = nullptr;
};
}  // namespace

TEST_F(FenetreStatistiques, FicheOngletsEtPagesIncrustees)
{
  TFormSkinListeStats* f = Fenetre();
  EXPECT_EQ(f->GetCaption(), "Graphique");
  EXPECT_EQ(f->ClientWidth(), 699);
  EXPECT_EQ(f->ClientHeight(), 376);
  EXPECT_TRUE(f->GetResizeable());
  EXPECT_TRUE(f->GetMaximiser());
  EXPECT_FALSE(f->GetVisible());
  EXPECT_EQ(f->Titre(), "Sélectionner des cellules");
  EXPECT_EQ(f->PanelTitre()->GetAlign(), alTop);
  EXPECT_EQ(f->PanelTitre()->GetHeight(), 26);
  EXPECT_TRUE(f->PanelTitre()->GetBouton(btAide));
  EXPECT_TRUE(f->PanelTitre()->GetBouton(btQuitter));
  EXPECT_EQ(f->PageCtrlStats()->GetAlign(), alClient);
  // The window has not been shown yet, so this is the page set at creation; the first display may
  // choose another according to the data.
  EXPECT_EQ(f->PageCtrlStats()->GetActivePage(), f->TSHistoBase());

  struct Onglet
  {
    TTabSheet* Feuille;
    const char* Caption;
    int Image;
    TCustomForm* Page;
  };
  // Listed in the order the tabs must have, since the loop compares each one with the page of the
  // same index. An image index of -1 means a tab without an image.
  const std::vector<Onglet> LOnglets{{f->TSFunc(), "Statistiques numériques", -1, f->PageFonctions()},
                                     {f->TSPie(), "Statistiques Camembert", 1, f->PageCamembert()},
                                     {f->TSHistoBase(), "Statistique point / histogramme", 2, f->PagePointHisto()}};
  ASSERT_EQ(f->PageCtrlStats()->PageCount(), 3);
  for (size_t i = 0; i < LOnglets.size(); ++i) {
    const Onglet& o = LOnglets[i];
    SCOPED_TRACE(o.Caption);
    EXPECT_EQ(f->PageCtrlStats()->Pages(static_cast<int>(i)), o.Feuille);
    EXPECT_EQ(o.Feuille->GetCaption(), o.Caption);
    EXPECT_EQ(o.Feuille->GetImageIndex(), o.Image);
    // Stops the test here when a page is missing, because the next checks dereference it.
    ASSERT_NE(o.Page, nullptr);
    // Each page is itself a form set into its tab: the tab is its parent, but the window owns it,
    // and it fills the tab without a border.
    EXPECT_EQ(o.Page->GetParent(), o.Feuille);
    EXPECT_EQ(o.Page->GetOwner(), f);
    EXPECT_EQ(o.Page->GetAlign(), alClient);
    EXPECT_EQ(o.Page->GetBorderStyle(), bsNone);
    EXPECT_TRUE(o.Page->GetVisible());
  }
}

TEST_F(FenetreStatistiques, TitreDeLaPlageSelectionnee)
{
  struct Cas
  {
    const char* Nom;
    std::vector<TypeInfosCell> Cellules;
    std::string Titre;
  };
  // The range starts at the first cell that is not at (0, 0) and ends at the last cell, wherever
  // that is. In the second case (0, 0) is passed over, (2, 1) gives C2, and the final (0, 0) still
  // gives A1.
  const std::vector<Cas> LCas{
    {"de B2 à D5", {CelluleEn(1, 1), CelluleEn(2, 3), CelluleEn(3, 4)}, "Plage de sélection de B2 à D5"},
    {"une cellule en (0, 0) ne commence pas la plage",
     {CelluleEn(0, 0), CelluleEn(2, 1), CelluleEn(0, 0)},
     "Plage de sélection de C2 à A1"},
    {"seule en (0, 0): le titre reste", {CelluleEn(0, 0)}, "Sélectionner des cellules"},
    {"aucune cellule: le titre reste", {}, "Sélectionner des cellules"},
  };
  for (const Cas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    // One window serves all the cases. Without this, the last two, which expect the title to stay
    // as it was, would find the range of the case before.
    Fenetre()->Clear();
    Transmettre(c.Cellules);
    EXPECT_EQ(Fenetre()->Titre(), c.Titre);
  }
}

TEST_F(FenetreStatistiques, EffacerRemetLInvitationEtVideLesPages)
{
  TAbstractInfoColonneBase* LNotes = Source->AjouterColonne("Notes", CellulesNombres({12, 15, 8}));
  LNotes->Selected = true;
  Transmettre(CellulesNombres({12, 15, 8}));
  for (IFicheStats* p : Pages())
    EXPECT_TRUE(p->HasData());
  EXPECT_TRUE(Fenetre()->HasData());
  // The three cells lie in column 0 on rows 0 to 2. The first is at (0, 0) and cannot start the
  // range, hence A2 and not A1.
  EXPECT_EQ(Fenetre()->Titre(), "Plage de sélection de A2 à A3");

  Fenetre()->Clear();
  EXPECT_EQ(Fenetre()->Titre(), "Sélectionner des cellules");
  EXPECT_FALSE(Fenetre()->PageCamembert()->HasData());
  EXPECT_FALSE(Fenetre()->PagePointHisto()->HasData());
  // The grouped page keeps its rows until the next refresh: its own clear leaves them.
  EXPECT_TRUE(Fenetre()->PageFonctions()->HasData());
  // With the column unselected and no cells given, the next refresh finds nothing, and the rows
  // that the clear had left go too.
  LNotes->Selected = false;
  Transmettre({});
  EXPECT_FALSE(Fenetre()->HasData());
}

TEST_F(FenetreStatistiques, MessageDAttentePendantLaSelection)
{
  Fenetre()->Show();
  Application->ProcessMessages();
  Fenetre()->Clear();
  Fenetre()->ShowSelectionInProgress();
  EXPECT_TRUE(Fenetre()->MessageAttenteVisible());
  EXPECT_EQ(Fenetre()->TexteMessageAttente(), "En cours de sélection");
  // The refresh that follows the cells is what takes the message away; nothing here hides it
  // directly.
  Transmettre({CelluleEn(1, 1)});
  EXPECT_FALSE(Fenetre()->MessageAttenteVisible());
}

TEST_F(FenetreStatistiques, PremierePageSelonLesDonnees)
{
  struct Cas
  {
    const char* Nom;
    // Adds the columns to the source it receives and returns the cells to select, which need not
    // cover all the columns.
    std::function<std::vector<TypeInfosCell>(TSourceStatistiquesEssai&)> Remplir;
    // A pointer to the accessor and not a tab, because the window of each case does not exist yet
    // when the table is built.
    TTabSheet* (TFormSkinListeStats::*Onglet)() const;
  };
  const std::vector<Cas> LCas{
    {"des nombres d'une colonne: le nuage",
     [](TSourceStatistiquesEssai& s) {
       s.AjouterColonne("Notes", CellulesNombres({12, 15, 8}))->Selected = true;
       return CellulesNombres({12, 15, 8});
     },
     &TFormSkinListeStats::TSHistoBase},
    {"pas de graphique mais des nombres: les fonctions",
     [](TSourceStatistiquesEssai& s) {
       // An abscissa of another length gives no series.
       s.AjouterColonne("Notes", CellulesNombres({12, 15, 8}))->Selected = true;
       // Two cells against three in the other column: the lengths differ, so no graph can be
       // drawn, but there are still numbers to compute on.
       s.AjouterColonne("Coefficients", CellulesNombres({1, 2}))->Selected = true;
       return CellulesNombres({12, 15, 8});
     },
     &TFormSkinListeStats::TSFunc},
    {"ni graphique ni nombre: le camembert",
     [](TSourceStatistiquesEssai& s) {
       // Texts give neither a series nor functions, but they can be counted by group: Latin twice
       // and Grec once.
       s.AjouterColonne("Option", CellulesTextes({"Latin", "Grec", "Latin"}), dwTexte)->Selected = true;
       s.AjouterColonne("Classe", CellulesTextes({"6A", "6B"}), dwTexte)->Selected = true;
       return CellulesTextes({"Latin", "Grec", "Latin"});
     },
     &TFormSkinListeStats::TSPie},
  };
  for (const Cas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    // Each case needs its own source, since columns add up in it, and its own window, since the
    // page is chosen at the first display.
    auto* s = Creer<TSourceStatistiquesEssai>();
    const IPtr<IDataSourceListe> LSource(s);
    std::vector<TypeInfosCell> LCellules = c.Remplir(*s);
    // The cells are given before the window exists and Refresh is never called here, so only the
    // display can have filled the pages.
    s->SetCells(-1, &LCellules);
    auto* f = Creer<TFormSkinListeStats>(FFiche, LSource);
    f->Show();
    Application->ProcessMessages();
    EXPECT_EQ(f->PageCtrlStats()->GetActivePage(), (f->*c.Onglet)());
    // The first placement refreshed the pages with the cells already handed over.
    EXPECT_NE(f->Titre(), "Sélectionner des cellules");
    // Freed inside the loop while LSource, which the window was built on, is still held.
    f->Free();
  }
}

TEST_F(FenetreStatistiques, SansResultatsALireNiPagesNiAutreChangementQueLeTitre)
{
  auto* LSource = Creer<TSourceSansResultats>();
  // Must come before the first call to Fenetre, which passes Interface to the window it builds.
  Interface = IPtr<IDataSourceListe>(LSource);
  TFormSkinListeStats* f = Fenetre();
  EXPECT_EQ(f->PageFonctions(), nullptr);
  EXPECT_EQ(f->PageCamembert(), nullptr);
  EXPECT_EQ(f->PagePointHisto(), nullptr);
  // The three tabs remain although no page was created to go in them.
  EXPECT_EQ(f->PageCtrlStats()->PageCount(), 3);
  f->Show();
  Application->ProcessMessages();
  f->ShowSelectionInProgress();
  f->Refresh();
  // Showing, the waiting message, refreshing and clearing must all get through with the three
  // pages null.
  f->Clear();
  EXPECT_FALSE(f->HasData());
  EXPECT_EQ(f->Titre(), "Sélectionner des cellules");
  EXPECT_EQ(LSource->Noms, 0);
}

TEST_F(FenetreStatistiques, BoutonQuitterFermeLaFenetre)
{
  // Counts the close notifications. The handler leaves the action as it came, and the window must
  // end up hidden.
  struct TEcoute
  {
    int N = 0;
    void Fermer(TObject*, TCloseAction&) { ++N; }
  } LEcoute;
  Fenetre()->SetOnCloseFiche(TCloseEvent(&LEcoute, &TEcoute::Fermer));
  Fenetre()->Show();
  Application->ProcessMessages();
  Fenetre()->PanelTitre()->Bouton(btQuitter)->Click();
  EXPECT_EQ(LEcoute.N, 1);
  EXPECT_FALSE(Fenetre()->GetVisible());
}

TEST_F(FenetreStatistiques, LaFabriqueDonneLaFenetreALaFicheDuControle)
{
  auto* LPanneau = Creer<TPanel>(FFiche);
  LPanneau->SetParent(FFiche);
  auto* LInterieur = Creer<TPanel>(FFiche);
  LInterieur->SetParent(LPanneau);
  auto* LAutre = Creer<TForm>(Application);
  // Owned by LAutre but given no parent. The factory follows parents and not owners, so this panel
  // counts as outside any form.
  auto* LSeul = Creer<TPanel>(LAutre);

  struct Cas
  {
    const char* Nom;
    TControl* Controle;
    TComponent* Proprietaire;
  };
  const std::vector<Cas> LCas{{"à travers chaque niveau", LInterieur, FFiche},
                              {"un contrôle hors de toute fiche: la fiche principale", LSeul, FFiche},
                              {"sans contrôle: la fiche principale", nullptr, FFiche}};
  IPtr<IInstanciateurStatistiquesListe> LFabrique(Creer<TInstanciateurStatistiquesListe>());
  for (const Cas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    IPtr<IFicheStats> LStats = LFabrique->CreateStatsForm(c.Controle, Interface);
    ASSERT_TRUE(LStats);
    // The factory returns an interface; the cast reaches the window itself, whose owner is
    // checked.
    auto* f = dynamic_cast<TFormSkinListeStats*>(LStats.get());
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->GetOwner(), c.Proprietaire);
    EXPECT_FALSE(f->GetVisible());
    EXPECT_TRUE(Interroger<IVnForm>(LStats));
    // The reference is dropped before the window is freed, so that it does not outlive the object
    // it points to.
    LStats = nullptr;
    f->Free();
  }
  // A control on another form gives that form.
  auto* LSurAutre = Creer<TPanel>(LAutre);
  // Unlike LSeul, this panel has a parent, and that is what leads the factory to LAutre.
  LSurAutre->SetParent(LAutre);
  IPtr<IFicheStats> LStats = LFabrique->CreateStatsForm(LSurAutre, Interface);
  auto* f = dynamic_cast<TFormSkinListeStats*>(LStats.get());
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->GetOwner(), LAutre);
  LStats = nullptr;
  // The window belongs to LAutre and is destroyed with it, which is why it is not freed on its own
  // and why LStats is emptied first.
  LAutre->Free();
}
