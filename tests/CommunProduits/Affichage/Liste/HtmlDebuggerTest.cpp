// The HTML layout debugger beside a viewer on the headless back end: the marking rule, the
// developer outlines recorded on a canvas, the tree and its memo, the selection from the viewer,
// the hint, the marked nodes, the factory through the component-service instanciators, and a
// screenshot of the debugger beside its viewer.
#include "CommunProduits/Affichage/Liste/VnHtmlDebugger.h"

#include <gtest/gtest.h>

#include "CommunProduits/Affichage/Fiches/InstanciateursServicesComposants.h"
#include "CommunProduits/Affichage/HTML/VnDrawHTML.h"
#include "CommunProduits/Affichage/HTML/VnHTMLViewer.h"
#include "CommunProduits/Affichage/Liste/VnSkinListeAscenseurs.h"
#include "CommunProduits/Fondation/ObjetInterfacable.h"
#include "Plateforme/Dessin/CanvasCapture.h"
#include "Plateforme/Systeme/ServiceInscrit.h"
#include "Plateforme/Vcl/StdCtrls.h"
#include "tests/Commun/ComparaisonCaptures.h"
#include "tests/Commun/FicheEssai.h"

namespace
{
// A canvas that notes each rectangle outlined, with its pen.
class TCanvasContours : public TCanvasCapture
{
public:
  struct TContour
  {
    TRect Rect;
    TColor Couleur;
    TPenStyle Style;
    int Epaisseur;
  };
  using TCanvasCapture::Rectangle;
  void Rectangle(const TRect& R) override { Contours.push_back({R, Pen().GetColor(), Pen().GetStyle(), Pen().GetWidth()}); }
  std::vector<TContour> Contours;
};

const char* const Document = "<p id=\"intro\" title=\"Introduction\">Premier paragraphe</p>"
                             "<table style=\"border: 1px solid black\"><tr><td>a</td><td>b<br>c<br>d</td></tr></table>"
                             "<p>Dernier <b>mot</b></p>";

class HtmlDebugger : public FicheEssai
{
protected:
  void SetUp() override
  {
    FicheEssai::SetUp();
    FFiche->SetBounds(50, 50, 500, 400);
    FFiche->Show();
    Application->ProcessMessages();
    FVue = Creer<TVnHTMLViewer>(FFiche);
    FVue->SetBoundsRect(Rect(0, 0, 400, 300));
    FVue->SetParent(FFiche);
  }
  void Charger(const std::string& AHtml)
  {
    ASSERT_TRUE(FVue->ChargerHTML(AHtml));
    Application->ProcessMessages();
  }
  TVnHtmlDebugger* Ouvrir()
  {
    D = Creer<TVnHtmlDebugger>(FFiche, FVue);
    D->FillTree();
    return D;
  }
  std::string Caption(uint32_t n) const { return D->Arbre()->GetNoeud(n).HtmlDocument->HTMLString(); }
  uint32_t NumeroDe(const THtmlContent* ANoeud) const
  {
    for (uint32_t n : D->Arbre()->GetTousLesNoeuds())
      if (D->NoeudHtml(n) == ANoeud)
        return n;
    return 0;
  }
  THtmlContent* ParId(const std::string& AId)
  {
    for (THtmlContent* C : FVue->Document().FlatChildNodes())
      if (C->Id() == AId)
        return C;
    return nullptr;
  }
  TVnHTMLViewer* FVue = nullptr;
  TVnHtmlDebugger* D = nullptr;
};

TEST(HtmlDebuggerMarque, UnNoeudDeplaceSaufUneCelluleQuiNAFaitQueBougerOuGardeSaHauteur)
{
  const TRect R = Rect(10, 10, 60, 30);
  const struct
  {
    const char* Cas;
    std::vector<TRect> Calcules, Dessines;
    bool Cellule, Marque;
  } LCas[] = {
    {"identiques", {R}, {R}, false, false},
    {"paragraphe deplace", {R}, {Rect(10, 40, 60, 60)}, false, true},
    {"cellule deplacee", {R}, {Rect(10, 40, 60, 60)}, true, false},
    {"cellule elargie, meme hauteur", {R}, {Rect(10, 10, 90, 30)}, true, false},
    {"cellule etiree en hauteur", {R}, {Rect(10, 10, 60, 50)}, true, true},
    {"paragraphe elargi", {R}, {Rect(10, 10, 90, 30)}, false, true},
    {"seuls les rangs communs comptent", {R}, {R, Rect(0, 0, 5, 5)}, false, false},
    {"aucun rectangle dessine", {R}, {}, false, false},
  };
  for (const auto& C : LCas)
    EXPECT_EQ(NoeudHtmlDeplace(C.Calcules, C.Dessines, C.Cellule), C.Marque) << C.Cas;
}

TEST_F(HtmlDebugger, LesContoursAttendentLeDessinDuDocumentEtSuiventLeGenreDesBlocs)
{
  THtmlDocument LJamaisDessine;
  LJamaisDessine.SetHTMLString(Document);
  ASSERT_TRUE(LJamaisDessine.PrepareDocument());
  TCanvasContours C;
  LJamaisDessine.ShowDebugBorders(C, true, true);
  EXPECT_TRUE(C.Contours.empty());

  Charger(Document);
  ASSERT_TRUE(FVue->Document().DocumentLoaded());
  FVue->Document().ShowDebugBorders(C, false, false);
  EXPECT_TRUE(C.Contours.empty());

  FVue->Document().ShowDebugBorders(C, true, false);
  int LTables = 0, LCellules = 0, LAutres = 0, LCalcules = 0;
  for (const auto& K : C.Contours) {
    if (K.Style == psDot) {
      EXPECT_EQ(K.Couleur, clLime);
      ++LCalcules;
    } else if (K.Couleur == clNavy) {
      EXPECT_EQ(K.Epaisseur, 1);
      ++LCellules;
    } else if (K.Couleur == clRed || K.Couleur == clBlue || K.Couleur == clGreen) {
      EXPECT_EQ(K.Epaisseur, 2);
      ++LTables;
    } else {
      EXPECT_EQ(K.Couleur, clAqua);
      ++LAutres;
    }
  }
  EXPECT_GE(LTables, 1);
  EXPECT_GE(LCellules, 2);
  EXPECT_GE(LAutres, 2);
  EXPECT_GE(LCalcules, 1);

  C.Contours.clear();
  FVue->Document().ShowDebugBorders(C, false, true);
  ASSERT_FALSE(C.Contours.empty());
  for (const auto& K : C.Contours) {
    EXPECT_EQ(K.Couleur, clLime);
    EXPECT_EQ(K.Style, psSolid);
  }
}

TEST_F(HtmlDebugger, LArbreMontreChaqueNoeudEtLaRacineRemplitLeMemoEtRemonteEnHaut)
{
  Charger(std::string(Document) + "<div style=\"height: 900px\">haut</div><p id=\"bas\">bas</p>");
  FVue->Defiler(400);
  ASSERT_EQ(FVue->GetVertPosition(), 400);
  Ouvrir();
  TVnTreeviewListe* A = D->Arbre();
  const uint32_t LRacine = A->GetPremierNoeud();
  EXPECT_EQ(Caption(LRacine), "html");
  EXPECT_EQ(D->NoeudHtml(LRacine), &FVue->Document());
  // every node of the document has its tree node, its kind in red Courier, its colour sample
  EXPECT_EQ(A->GetNombreNoeuds(), static_cast<int32_t>(FVue->Document().FlatChildNodes().size()) + 1);
  const uint32_t LIntro = NumeroDe(ParId("intro"));
  ASSERT_NE(LIntro, 0u);
  EXPECT_EQ(A->GetNumeroPere(LIntro), LRacine);
  EXPECT_EQ(Caption(LIntro).rfind("<span style=\"font-weight: bold; color: red; font-family: Courier New;\">p&nbsp;</span>", 0), 0u)
    << Caption(LIntro);
  EXPECT_NE(Caption(LIntro).find("&nbsp;F&nbsp;"), std::string::npos);
  // the first node selected: the memo shows the document's line and summary, the view went up
  EXPECT_EQ(A->GetNoeudSelectionne(), LRacine);
  EXPECT_EQ(D->Memo()->GetLines(), (std::vector<std::string>{FVue->Document().DebugLine(false), FVue->Document().InfosToString()}));
  EXPECT_EQ(FVue->GetVertPosition(), 0);
  // a node below the visible band brings the view to it, 20 pixels above; one inside stays
  THtmlContent* LBas = ParId("bas");
  A->SelectionnerNoeud(NumeroDe(LBas));
  const int LHaut = LBas->Rects().front().Top;
  ASSERT_GT(LHaut, 300);
  EXPECT_EQ(FVue->GetVertPosition(), std::min(LHaut - 20, FVue->VertScrollBar().Range - FVue->ClientHeight()));
  const int LPosition = FVue->GetVertPosition();
  A->SelectionnerNoeud(NumeroDe(LBas->ChildNodes().front().get()));
  EXPECT_EQ(FVue->GetVertPosition(), LPosition);
}

TEST_F(HtmlDebugger, LaSelectionVenueDuViewerNeRecopiePasLeMemo)
{
  Charger(Document);
  Ouvrir();
  const std::string LMemo = D->Memo()->GetText();
  THtmlContent* LIntro = ParId("intro");
  D->SelectHtmlNode(LIntro);
  EXPECT_EQ(D->NoeudHtml(D->Arbre()->GetNoeudSelectionne()), LIntro);
  EXPECT_EQ(D->Memo()->GetText(), LMemo);
  // a node the tree does not show changes nothing
  THtmlDocument LAutre;
  D->SelectHtmlNode(&LAutre);
  EXPECT_EQ(D->NoeudHtml(D->Arbre()->GetNoeudSelectionne()), LIntro);
  // the hint: the title appended, nothing without one
  std::string LTexte = "bulle";
  const TypeTreeNode LNoeudIntro = D->Arbre()->GetNoeud(D->Arbre()->GetNoeudSelectionne());
  D->Arbre()->GetOnNodeAccederHint()(D->Arbre(), 1, LNoeudIntro, LTexte);
  EXPECT_EQ(LTexte, "bulle<div>Title: Introduction<div>");
  LTexte = "bulle";
  D->Arbre()->GetOnNodeAccederHint()(D->Arbre(), 1, D->Arbre()->GetNoeud(D->Arbre()->GetPremierNoeud()), LTexte);
  EXPECT_EQ(LTexte, "bulle");
  // check boxes of marked nodes cannot be toggled
  bool LAccepte = true;
  D->Arbre()->OnNodeChecking(D->Arbre(), 1, LNoeudIntro, LAccepte);
  EXPECT_FALSE(LAccepte);
}

TEST_F(HtmlDebugger, LaFicheSansEditionNiGlisserAvecRechercheEtBoutonDesDeplaces)
{
  Charger(Document);
  Ouvrir();
  EXPECT_FALSE(D->Arbre()->GetActiverEdition());
  EXPECT_FALSE(D->Arbre()->GetActiverDragDrop());
  EXPECT_TRUE(D->Arbre()->GetAvecBoutonRecherche());
  EXPECT_FALSE(D->Arbre()->GetAvecBoutonExportCSV());
  ASSERT_NE(D->BoutonDeplaces(), nullptr);
  EXPECT_EQ(D->BoutonDeplaces()->GlyphePrincipal().FCodeChar, 0xE92Eu);
}

// In a row whose second cell is taller, the cells are drawn lower than laid out (only moved)
// and the paragraph centred in the first cell moved down: only the paragraph is marked.
TEST_F(HtmlDebugger, LeBoutonMarqueLeParagrapheDeplaceMaisPasLaCelluleQuiABouge)
{
  Charger("<table><tr><td style=\"vertical-align: middle\"><p id=\"milieu\">a</p></td><td>b<br>c<br>d<br>e</td></tr></table>");
  Ouvrir();
  THtmlContent* LMilieu = ParId("milieu");
  ASSERT_NE(LMilieu->CalcRects().front(), LMilieu->Rects().front());
  std::vector<THtmlContent*> LCellulesDeplacees;
  for (THtmlContent* C : FVue->Document().FlatChildNodes())
    if (auto* B = dynamic_cast<THtmlBlock*>(C); B && B->BlockType() == hbTd && B->CalcRects().front() != B->Rects().front())
      LCellulesDeplacees.push_back(C);
  ASSERT_FALSE(LCellulesDeplacees.empty());
  D->BoutonDeplaces()->Click();
  std::vector<THtmlContent*> LMarques;
  for (uint32_t n : D->Arbre()->GetTousLesNoeuds())
    if (const TypeTreeNode N = D->Arbre()->GetNoeud(n); N.CheckType == ncCheck) {
      LMarques.push_back(D->NoeudHtml(n));
      EXPECT_TRUE(N.FontStyles.Contient(fsBold));
      EXPECT_EQ(N.FontColor, static_cast<TColor>(0x0000FF));
      EXPECT_TRUE(N.Visible);
    }
  EXPECT_EQ(LMarques, std::vector<THtmlContent*>{LMilieu});
  // The marked node is the selected one, and the memo tells of it.
  EXPECT_EQ(D->NoeudHtml(D->Arbre()->GetNoeudSelectionne()), LMilieu);
  EXPECT_EQ(D->Memo()->GetLines().front(), LMilieu->DebugLine(false));
}

// The factory: a debugger only for a viewer, owned by the viewer's form; through the
// component-service instanciators the viewer's own item opens it filled.
TEST_F(HtmlDebugger, LaFabriqueDonneAuViewerSonDebuggerRempli)
{
  Charger(Document);
  TInstanciateurTVDebugger* F = Creer<TInstanciateurTVDebugger>();
  IPtr<IInstanciateurTVDebugger> LFabrique(F);
  EXPECT_EQ(LFabrique->CreerDebugger(FFiche), nullptr);
  auto LInstanciateurs = IPtr<TInstanciateursServicesComposants>(Creer<TInstanciateursServicesComposants>());
  LInstanciateurs->DefinirCreateurTVDebugger(CreateurDebuggerHtml);
  TInscriptionService<IInstanciateursServicesComposants> LInscription(IPtr<IInstanciateursServicesComposants>(LInstanciateurs.get()));
  FVue->AfficherDebugger(true);
  ASSERT_NE(FVue->Debugger(), nullptr);
  auto* LFiche = dynamic_cast<TVnHtmlDebugger*>(FVue->Debugger()->GetForm());
  ASSERT_NE(LFiche, nullptr);
  EXPECT_EQ(LFiche->GetOwner(), FFiche);
  EXPECT_TRUE(LFiche->GetVisible());
  EXPECT_EQ(LFiche->Arbre()->GetNombreNoeuds(), static_cast<int32_t>(FVue->Document().FlatChildNodes().size()) + 1);
  FVue->AfficherDebugger(false);
  EXPECT_EQ(FVue->Debugger(), nullptr);
}
}  // namespace

namespace
{
// The debugger of a viewer showing a small table, the centred paragraph chosen and marked.
HWND FicheDebugger()
{
  auto* LHote = Creer<TForm>(Application);
  LHote->SetBounds(20, 20, 420, 300);
  LHote->SetCaption("Viewer");
  auto* LVue = Creer<TVnHTMLViewer>(LHote);
  LVue->SetBoundsRect(Rect(0, 0, 400, 280));
  LVue->SetParent(LHote);
  LHote->Show();
  (void)LVue->ChargerHTML("<p title=\"Titre\">Premier <b>paragraphe</b></p><table><tr><td style=\"vertical-align: middle\">"
                          "<p id=\"milieu\">a</p></td><td>b<br>c<br>d</td></tr></table>");
  Application->ProcessMessages();
  auto* D = Creer<TVnHtmlDebugger>(LHote, LVue);
  D->SetBounds(440, 20, 420, 420);
  D->FillTree();
  D->MarkMovedNodes();
  D->Show();
  return D->Handle();
}
}  // namespace

TEST(CapturesHtmlDebuggerDeathTest, ArbreDuDocumentEtNoeudsDeplacesMarques)
{
  VN_COMPARER_CAPTURE(
    "Liste/HtmlDebugger", []() -> HWND { return FicheDebugger(); }, (TToleranceCapture{24, 0.01}));
}
