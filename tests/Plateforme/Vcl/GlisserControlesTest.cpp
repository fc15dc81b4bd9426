// Drags between controls over the windows' drag and drop, in the headless back end: the steps
// a target hears, the drop, the end at the source, the cursor by acceptance, the threshold, the
// drag objects a source gives, and controls that go while a drag runs.
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "Plateforme/Fenetres/GlisserDeposer.h"
#include "Plateforme/Vcl/ExtCtrls.h"
#include "Plateforme/Vcl/Forms.h"

namespace
{
std::string Nom(TObject* A)
{
  auto* c = dynamic_cast<TComponent*>(A);
  return !A ? "nil" : c ? c->GetName() : A->ClassName();
}

const char* TexteEtat(TDragState A) { return A == dsDragEnter ? "enter" : A == dsDragLeave ? "leave" : "move"; }

// A panel that also tells when nothing took its drag.
class TPanneauGlisse : public TPanel
{
  VN_CLASSE(TPanneauGlisse, TPanel)
public:
  explicit TPanneauGlisse(TComponent* AOwner) : TPanel(AOwner) {}
  std::vector<std::string>* Journal = nullptr;

protected:
  void DragCanceled() override { Journal->push_back("canceled:" + GetName()); }
};

// A drag object of the source's own, freed by the protocol or not.
class TObjetEssai : public TDragObject
{
  VN_CLASSE(TObjetEssai, TDragObject)
public:
  TObjetEssai(bool ALibere, bool* ADetruit) : FLibere(ALibere), FDetruit(ADetruit) {}
  ~TObjetEssai() override
  {
    if (FDetruit)
      *FDetruit = true;
  }
  TCursor GetDragCursor(bool AAccepted, int X, int Y) override { return AAccepted ? crHandPoint : crNoDrop; }
  const TBitmap* GetDragImage(TPoint& APointChaud) override
  {
    APointChaud = {2, 2};
    // The image grows over a target, as a card that says what the drop would do.
    FImage = TBitmap(DragTarget() && DragTarget()->GetName() == "Cible" ? 40 : 20, 10);
    return &FImage;
  }
  void Finished(TObject* ATarget, int X, int Y, bool AAccepted) override
  {
    Fin = Nom(ATarget) + "@" + std::to_string(X) + "," + std::to_string(Y) + (AAccepted ? " accepted" : " refused") +
      (Dropped() ? " dropped" : "");
  }
  bool LibereEnFin() const override { return FLibere; }
  std::string Fin;

private:
  bool FLibere;
  bool* FDetruit;
  TBitmap FImage;
};

class GlisserControles : public ::testing::Test
{
protected:
  void SetUp() override
  {
    InitialiserFenetres(bfHeadless);
    Application->Reinitialiser();
    FFiche = Creer<TForm>(Application);
    FFiche->SetName("Fiche");
    FFiche->SetBorderStyle(bsNone);
    FFiche->SetBounds(100, 100, 400, 300);
    FSource = Ajouter("Source", Bounds(10, 10, 100, 100));
    FCible = Ajouter("Cible", Bounds(200, 10, 100, 100));
    FRefus = Ajouter("Refus", Bounds(10, 150, 100, 100));
    FAcceptants = {FCible};
    FSource->OnStartDrag = TStartDragEvent(this, &GlisserControles::Debut);
    FSource->OnEndDrag = TEndDragEvent(this, &GlisserControles::Fin);
    FCible->OnDragDrop = TDragDropEvent(this, &GlisserControles::Depot);
    FSource->OnClick = TNotifyEvent(this, &GlisserControles::Clic);
    FSource->OnMouseDown = TMouseEvent(this, &GlisserControles::Pression);
    FFiche->Show();
    Application->ProcessMessages();
  }
  void TearDown() override
  {
    if (GlissementEnCours())
      AnnulerGlisser();
    FFiche->Free();
    Application->ProcessMessages();
    FinaliserFenetres();
  }
  TPanneauGlisse* Ajouter(const char* ANom, TRect ALimites)
  {
    auto* p = Creer<TPanneauGlisse>(FFiche);
    p->SetName(ANom);
    p->SetBoundsRect(ALimites);
    p->SetParent(FFiche);
    p->Journal = &FJournal;
    p->OnDragOver = TDragOverEvent(this, &GlisserControles::Survol);
    return p;
  }
  void Debut(TObject* ASender, TDragObject*& AObjet)
  {
    FJournal.push_back("start:" + Nom(ASender));
    AObjet = FObjetDonne;
  }
  void Survol(TObject* ASender, TObject* ASource, int X, int Y, TDragState AEtat, bool& AAccept)
  {
    EXPECT_TRUE(AAccept) << "the answer starts true";
    FJournal.push_back(std::string(TexteEtat(AEtat)) + ":" + Nom(ASender) + "<" + Nom(ASource) + "@" + std::to_string(X) + "," +
                       std::to_string(Y));
    AAccept = FAcceptants.count(static_cast<TControl*>(ASender)) != 0;
  }
  void Depot(TObject* ASender, TObject* ASource, int X, int Y)
  {
    FJournal.push_back("drop:" + Nom(ASender) + "<" + Nom(ASource) + "@" + std::to_string(X) + "," + std::to_string(Y));
  }
  void Fin(TObject* ASender, TObject* ATarget, int X, int Y)
  {
    FJournal.push_back("end:" + Nom(ATarget) + "@" + std::to_string(X) + "," + std::to_string(Y));
  }
  void Clic(TObject* ASender) { FJournal.push_back("click:" + Nom(ASender)); }
  void Pression(TObject* ASender, TMouseButton, TShiftState, int, int) { FJournal.push_back("down:" + Nom(ASender)); }
  // The pointer at a point of a control.
  void Vers(TControl* AControl, TPoint APoint, UINT AMessage = WM_MOUSEMOVE, WPARAM ATouches = MK_LBUTTON)
  {
    InjecterSouris(AMessage, AControl->ClientToScreen(APoint), ATouches);
    Application->ProcessMessages();
  }
  // Pressed on the source, the drag started at once; the journal starts after it.
  void Commencer(TPoint APoint = {5, 5})
  {
    Vers(FSource, APoint, WM_MOUSEMOVE, 0);
    FSource->BeginDrag(true);
    ASSERT_TRUE(FSource->Dragging());
  }
  std::vector<std::string> Journal()
  {
    std::vector<std::string> LJournal;
    LJournal.swap(FJournal);
    return LJournal;
  }

  TForm* FFiche = nullptr;
  TPanneauGlisse *FSource = nullptr, *FCible = nullptr, *FRefus = nullptr;
  std::set<TControl*> FAcceptants;
  TDragObject* FObjetDonne = nullptr;
  std::vector<std::string> FJournal;
};
}  // namespace

using TJournal = std::vector<std::string>;

// The steps of a drag from the source to a target that takes it: the source control is the
// events' Source (the protocol made the object), the points are in each control, the old
// target hears the leave at the last point it saw.
TEST_F(GlisserControles, DuDebutAuDepotSurUneCibleQuiAccepte)
{
  FSource->SetDragCursor(crHandPoint);
  Commencer();
  EXPECT_TRUE(GlissementEnCours());
  EXPECT_EQ(Journal(), (TJournal{"start:Source", "enter:Source<Source@5,5", "move:Source<Source@5,5"}));
  EXPECT_EQ(GetCursor(), CurseurStandard(csInterdit)) << "the source refuses";

  Vers(FCible, {7, 8});
  EXPECT_EQ(Journal(), (TJournal{"leave:Source<Source@5,5", "enter:Cible<Source@7,8", "move:Cible<Source@7,8"}));
  EXPECT_EQ(GetCursor(), CurseurStandard(csMain)) << "the source's drag cursor where the target accepts";

  Vers(FCible, {9, 9}, WM_LBUTTONUP, 0);
  EXPECT_EQ(Journal(), (TJournal{"move:Cible<Source@9,9", "leave:Cible<Source@9,9", "drop:Cible<Source@9,9", "end:Cible@9,9"}));
  EXPECT_FALSE(FSource->Dragging());
  EXPECT_FALSE(GlissementEnCours());
  EXPECT_EQ(GetCapture(), 0u);
  EXPECT_FALSE(EstCibleGlisser(FFiche->Handle())) << "the form is a target for the drag's time only";
}

// Every other end: released over a refusal or outside the forms, Escape, the source's EndDrag
// either way. Nothing taken: the source hears DragCanceled, then the end without a target.
TEST_F(GlisserControles, LesFinsSansDepotEtLaFinParLeCode)
{
  struct TCas
  {
    const char* Nom;
    std::function<void()> Fin;
    TJournal Attendu;
  };
  const TCas LCas[] = {
    {"released over a refusal",
     [this] {
       Vers(FRefus, {10, 10});
       Vers(FRefus, {10, 10}, WM_LBUTTONUP, 0);
     },
     {"leave:Cible<Source@7,8", "enter:Refus<Source@10,10", "move:Refus<Source@10,10", "move:Refus<Source@10,10",
      "leave:Refus<Source@10,10", "canceled:Source", "end:nil@0,0"}},
    {"released outside the forms",
     [this] {
       InjecterSouris(WM_MOUSEMOVE, {900, 700}, MK_LBUTTON);
       Application->ProcessMessages();
       EXPECT_EQ(GetCursor(), CurseurStandard(csInterdit));
       InjecterSouris(WM_LBUTTONUP, {900, 700}, 0);
       Application->ProcessMessages();
     },
     {"leave:Cible<Source@7,8", "canceled:Source", "end:nil@0,0"}},
    {"Escape",
     [this] {
       InjecterTouche(WM_KEYDOWN, VK_ESCAPE);
       Application->ProcessMessages();
     },
     {"leave:Cible<Source@7,8", "canceled:Source", "end:nil@0,0"}},
    {"EndDrag(false)", [this] { FSource->EndDrag(false); }, {"leave:Cible<Source@7,8", "canceled:Source", "end:nil@0,0"}},
    {"EndDrag(true)", [this] { FSource->EndDrag(true); }, {"leave:Cible<Source@7,8", "drop:Cible<Source@7,8", "end:Cible@7,8"}},
  };
  for (const TCas& C : LCas) {
    SCOPED_TRACE(C.Nom);
    Commencer();
    Vers(FCible, {7, 8});
    (void)Journal();
    C.Fin();
    EXPECT_EQ(Journal(), C.Attendu);
    EXPECT_FALSE(FSource->Dragging());
    EXPECT_FALSE(GlissementEnCours());
    FCible->EndDrag(false);  // not the source: nothing
  }
}

// The cursor follows the answer of the target under the pointer, through the screen's cursors.
TEST_F(GlisserControles, LeCurseurSelonLAcceptation)
{
  const uint32_t LPixels[4] = {0xFF000000, 0xFF000000, 0xFF000000, 0xFF000000};
  const HCURSOR LPropre = CreerCurseur(LPixels, 2, 2, 0, 0);
  Screen->DefinirCurseur(7, LPropre);
  FSource->SetDragCursor(7);
  FAcceptants = {FCible, FSource};
  struct TCas
  {
    TControl* Sous;
    TPoint Point;
    HCURSOR Curseur;
  };
  const TCas LCas[] = {{FSource, {3, 3}, LPropre},
                       {FRefus, {3, 3}, CurseurStandard(csInterdit)},
                       {FCible, {3, 3}, LPropre},
                       {FFiche, {150, 280}, CurseurStandard(csInterdit)}};
  Commencer();
  for (const TCas& C : LCas) {
    SCOPED_TRACE(Nom(C.Sous));
    Vers(C.Sous, C.Point);
    EXPECT_EQ(GetCursor(), C.Curseur);
  }
  FSource->SetDragCursor(crDrag);
  Vers(FCible, {4, 4});
  EXPECT_EQ(GetCursor(), CurseurStandard(csFleche)) << "the platform's drag cursor has no picture of its own";
  FSource->EndDrag(false);
}

// A drag that waits for the threshold: small moves do not start it, its release leaves the
// click to the control; a control dragged automatically starts on the press instead of hearing it.
TEST_F(GlisserControles, LeSeuilEtLeGlisserAutomatique)
{
  Vers(FSource, {5, 5}, WM_LBUTTONDOWN);
  FSource->BeginDrag(false);
  EXPECT_TRUE(FSource->Dragging());
  EXPECT_FALSE(GlissementEnCours());
  Vers(FSource, {8, 9});
  EXPECT_FALSE(GlissementEnCours()) << "under the threshold";
  EXPECT_EQ(Journal(), (TJournal{"down:Source", "start:Source"}));
  Vers(FSource, {10, 5});
  EXPECT_TRUE(GlissementEnCours());
  EXPECT_EQ(Journal(), (TJournal{"enter:Source<Source@10,5", "move:Source<Source@10,5"}));
  Vers(FCible, {2, 2}, WM_LBUTTONUP, 0);
  EXPECT_EQ(Journal().back(), "end:Cible@2,2");

  Vers(FSource, {5, 5}, WM_LBUTTONDOWN);
  FSource->BeginDrag(false, 20);
  Vers(FSource, {20, 20});
  Vers(FSource, {20, 20}, WM_LBUTTONUP, 0);
  EXPECT_EQ(Journal(), (TJournal{"down:Source", "start:Source", "canceled:Source", "end:nil@0,0", "click:Source"}));
  EXPECT_FALSE(FSource->Dragging());

  Vers(FSource, {5, 5}, WM_LBUTTONDOWN);
  FSource->BeginDrag(false);
  InjecterTouche(WM_KEYDOWN, VK_ESCAPE);
  Application->ProcessMessages();
  EXPECT_FALSE(FSource->Dragging()) << "Escape ends the wait";
  Vers(FSource, {5, 5}, WM_LBUTTONUP, 0);
  (void)Journal();

  FSource->SetDragMode(dmAutomatic);
  Vers(FSource, {6, 6}, WM_LBUTTONDOWN);
  EXPECT_TRUE(GlissementEnCours());
  EXPECT_EQ(Journal(), (TJournal{"start:Source", "enter:Source<Source@6,6", "move:Source<Source@6,6"}));
  Vers(FCible, {3, 3}, WM_LBUTTONUP, 0);
  EXPECT_EQ(Journal().back(), "end:Cible@3,3");
}

// An object the source gives: it is the events' Source, it gives the cursor and the image (the
// pop-up follows its changes) and hears the end; the protocol frees it only when it asks to.
TEST_F(GlisserControles, LObjetQueDonneLaSource)
{
  TObjetEssai LGarde(false, nullptr);
  FObjetDonne = &LGarde;
  Commencer();
  ASSERT_NE(FenetreImageGlisser(), 0u);
  TRect r;
  ASSERT_TRUE(GetWindowRect(FenetreImageGlisser(), r));
  EXPECT_EQ(r.Width(), 20);
  Vers(FCible, {7, 8});
  ASSERT_TRUE(GetWindowRect(FenetreImageGlisser(), r));
  EXPECT_EQ(r.Width(), 40) << "the image drawn again over the target";
  EXPECT_EQ(r.TopLeft(), FCible->ClientToScreen({5, 6})) << "by its hot spot";
  EXPECT_EQ(GetCursor(), CurseurStandard(csMain));
  EXPECT_EQ(LGarde.DragTarget(), FCible);
  EXPECT_EQ(LGarde.DragTargetPos(), (TPoint{7, 8}));
  Vers(FCible, {9, 9}, WM_LBUTTONUP, 0);
  EXPECT_EQ(Journal(),
            (TJournal{"start:Source", "enter:Source<TObjetEssai@5,5", "move:Source<TObjetEssai@5,5", "leave:Source<TObjetEssai@5,5",
                      "enter:Cible<TObjetEssai@7,8", "move:Cible<TObjetEssai@7,8", "move:Cible<TObjetEssai@9,9",
                      "leave:Cible<TObjetEssai@9,9", "drop:Cible<TObjetEssai@9,9"}))
    << "no end event: the object does not go back to a control";
  EXPECT_EQ(LGarde.Fin, "Cible@9,9 accepted dropped");

  bool LDetruit = false;
  FObjetDonne = new TObjetEssai(true, &LDetruit);
  Commencer();
  InjecterTouche(WM_KEYDOWN, VK_ESCAPE);
  Application->ProcessMessages();
  EXPECT_TRUE(LDetruit);
  EXPECT_EQ(FenetreImageGlisser(), 0u);
}

// A control that goes while a drag runs: the target is forgotten; the source ends the drag.
TEST_F(GlisserControles, UnControleQuiDisparaitPendantLeGlisser)
{
  Commencer();
  Vers(FCible, {7, 8});
  (void)Journal();
  FCible->Free();
  FCible = nullptr;
  Vers(FRefus, {3, 3});
  EXPECT_EQ(Journal(), (TJournal{"enter:Refus<Source@3,3", "move:Refus<Source@3,3"}));
  FSource->Free();
  FSource = nullptr;
  EXPECT_FALSE(GlissementEnCours());
  EXPECT_EQ(Journal(), (TJournal{"leave:Refus<nil@3,3"}));
}

// A drag of the windows that is no control's runs: a control's drag ends unstarted and leaves
// it alone.
TEST_F(GlisserControles, UnAutreGlisserDesFenetresEnCours)
{
  Vers(FSource, {5, 5}, WM_MOUSEMOVE, 0);
  TypeEffetDepot LEffet = deLier;
  CommencerGlisser(FFiche->Handle(), {"texte", std::string("x")}, nullptr, {0, 0}, [&](TypeEffetDepot E) { LEffet = E; });
  FSource->BeginDrag(true);
  EXPECT_EQ(Journal(), (TJournal{"start:Source", "canceled:Source", "end:nil@0,0"}));
  EXPECT_FALSE(FSource->Dragging());
  EXPECT_TRUE(GlissementEnCours());
  EXPECT_EQ(LEffet, deLier);
  AnnulerGlisser();
}

namespace
{
// The source gives its object, then ends the drag at once.
class GlisserControlesFinAuDemarrage : public GlisserControles
{
protected:
  void DebutPuisFin(TObject* ASender, TDragObject*& AObjet)
  {
    Debut(ASender, AObjet);
    FSource->EndDrag(false);
  }
  void FinAuDemarrage(bool AFin)
  {
    FSource->OnStartDrag = AFin ? TStartDragEvent(this, &GlisserControlesFinAuDemarrage::DebutPuisFin)
                                : TStartDragEvent(static_cast<GlisserControles*>(this), &GlisserControlesFinAuDemarrage::Debut);
  }
};
}  // namespace

// A source that ends its drag from DoStartDrag: nothing starts, nobody hears of it, and the
// object it gave is freed when the protocol would have freed it.
TEST_F(GlisserControlesFinAuDemarrage, RienNeDemarre)
{
  for (const bool LLibere : {false, true}) {
    SCOPED_TRACE(LLibere ? "freed by the protocol" : "kept by the source");
    bool LDetruit = false;
    auto* LObjet = new TObjetEssai(LLibere, &LDetruit);
    std::unique_ptr<TObjetEssai> LGarde(LLibere ? nullptr : LObjet);
    FObjetDonne = LObjet;
    FinAuDemarrage(true);
    Vers(FSource, {5, 5}, WM_MOUSEMOVE, 0);
    FSource->BeginDrag(true);
    EXPECT_EQ(Journal(), (TJournal{"start:Source"}));
    EXPECT_FALSE(FSource->Dragging());
    EXPECT_FALSE(GlissementEnCours());
    EXPECT_EQ(LDetruit, LLibere);
    LGarde.reset();
  }
  // The next drag starts as usual.
  FObjetDonne = nullptr;
  FinAuDemarrage(false);
  Commencer();
  FSource->EndDrag(false);
}

// The drag object the protocol makes shows the first of the source's drag images.
TEST_F(GlisserControles, LesImagesDeGlisserDeLaSource)
{
  class TPanneauImages : public TPanel
  {
  public:
    explicit TPanneauImages(TComponent* AOwner) : TPanel(AOwner), Images(Creer<TImageList>(this)) {}
    TCustomImageList* GetDragImages() override { return Vide ? nullptr : Images; }
    TImageList* Images;  // owned as a component
    bool Vide = true;
  };
  auto* LSource = Creer<TPanneauImages>(FFiche);
  LSource->SetBoundsRect(Bounds(120, 150, 60, 60));
  LSource->SetParent(FFiche);
  LSource->Images->SetSize(30, 12);
  (void)LSource->Images->Add(TBitmap(30, 12));
  for (const bool LVide : {true, false}) {
    SCOPED_TRACE(LVide ? "no images" : "one image");
    LSource->Vide = LVide;
    Vers(LSource, {5, 5}, WM_MOUSEMOVE, 0);
    LSource->BeginDrag(true);
    ASSERT_TRUE(LSource->Dragging());
    if (LVide)
      EXPECT_EQ(FenetreImageGlisser(), 0u);
    else {
      ASSERT_NE(FenetreImageGlisser(), 0u);
      TRect r;
      ASSERT_TRUE(GetWindowRect(FenetreImageGlisser(), r));
      EXPECT_EQ(r.Width(), 30);
      EXPECT_EQ(r.TopLeft(), LSource->ClientToScreen({5, 5})) << "hot spot at the top left corner";
    }
    LSource->EndDrag(false);
  }
}
