// The skinned base form headless: its construction step, the fit inside the work area with
// scroll bars, the Position mapping, placement over modal owners, the deferred OnPostResize,
// Escape, the help button, borderless moves, fades and the waiting message.
#include "CommunProduits/Affichage/Fiches/VnForm.h"

#include <cstdlib>

#include "CommunProduits/Affichage/Dessin/RessourcesImages.h"
#include "CommunProduits/Affichage/Fiches/I_MonsieurFiche.h"
#include "CommunProduits/Affichage/Fiches/VnFlatBoutonImage.h"
#include "CommunProduits/Fondation/ObjetInterfacable.h"
#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"
#include "Plateforme/Fenetres/FenetresEssais.h"
#include "tests/Commun/FicheEssai.h"

namespace
{
// Form class that supplies the construction step: it sets its caption and bounds, and counts its
// OnPostResize events in PostResize.
class TFicheConstruite : public TVnSkinForm
{
  VN_CLASSE(TFicheConstruite, TVnSkinForm)
public:
  using TVnSkinForm::TVnSkinForm;
  int PostResize = 0;
  void Compter(TObject*) { ++PostResize; }

protected:
  void ConstruireFiche() override
  {
    SetCaption("Construite");
    SetBounds(300, 200, 320, 240);
    OnPostResize = TNotifyEvent(this, &TFicheConstruite::Compter);
  }
};

// Keeps the inherited construction step, so creating it with just an owner ends in EResNotFound
// carrying the class name.
class TFicheSansConstruction : public TVnSkinForm
{
  VN_CLASSE(TFicheSansConstruction, TVnSkinForm)
public:
  using TVnSkinForm::TVnSkinForm;
};

// Fixture that fixes the geometry the expected numbers come from: one monitor of 1280 × 1024 whose
// work area stops at 984, and a main form at (100, 100) of 600 × 500.
class FicheVn : public FicheEssai
{
protected:
  void SetUp() override
  {
    FicheEssai::SetUp();
    DefinirMoniteursHeadless({{{0, 0, 1280, 1024}, {0, 0, 1280, 984}, 96, true}});
    Application->SetMainForm(FFiche);
    FFiche->SetBounds(100, 100, 600, 500);
    FFiche->Show();
  }
  void TearDown() override
  {
    // The main form is unset before the base fixture is torn down, and the monitor is set to 1920
    // × 1080 last, so that later tests do not inherit the small screen.
    Application->SetMainForm(nullptr);
    FicheEssai::TearDown();
    DefinirMoniteursHeadless({{{0, 0, 1920, 1080}, {0, 0, 1920, 1040}, 96, true}});
  }
};

TEST_F(FicheVn, ConstructionEtProprietaire)
{
  // Passing the application does not make it the owner: the form ends up owned by the main form,
  // which is its pop-up parent as well.
  auto* f = Creer<TFicheConstruite>(Application);
  EXPECT_EQ(f->GetOwner(), FFiche) << "the application as owner means the main form";
  EXPECT_EQ(f->GetPopupParent(), FFiche);
  EXPECT_EQ(f->GetCaption(), "Construite");
  EXPECT_TRUE(f->GetKeyPreview());
  EXPECT_EQ(f->GetConstraints().MinHeight, 100);
  EXPECT_EQ(f->GetConstraints().MinWidth, 100);
  f->Free();
  try {
    // Reaching the next statement is itself the failure, since the constructor has to throw.
    Creer<TFicheSansConstruction>(Application);
    ADD_FAILURE() << "a form class without construction step";
  } catch (const EResNotFound& E) {
    EXPECT_STREQ(E.what(), "Ressource TFicheSansConstruction non trouvée");
  }
  // The constructor taking TSansRessource needs no construction step, so the base class can be
  // created directly and gets its caption from the argument.
  auto* d = Creer<TVnSkinForm>(FFiche, TSansRessource{}, "Dialogue", 1);
  EXPECT_EQ(d->GetCaption(), "Dialogue");
  d->Free();
}

TEST_F(FicheVn, CorrespondanceDesPositions)
{
  auto* f = Creer<TVnSkinForm>(FFiche, TSansRessource{}, "", 1);
  const std::pair<TPosition, TPosition> LCas[] = {
    {poDefault, poDesigned},
    {poDefaultPosOnly, poDesigned},
    {poDefaultSizeOnly, poDesigned},
    {poDesktopCenter, poScreenCenter},
    {poScreenCenter, poScreenCenter},
    {poMainFormCenter, poMainFormCenter},
    {poOwnerFormCenter, poOwnerFormCenter},
    {poDesigned, poDesigned},
  };
  for (auto [LDemandee, LObtenue] : LCas) {
    // Each case starts from poMainFormCenter. Otherwise an assignment that did nothing could pass
    // on the value left by the case before, as the first three all expect poDesigned.
    f->SetPosition(poMainFormCenter);
    f->SetPosition(LDemandee);
    EXPECT_EQ(f->GetPosition(), LObtenue) << int(LDemandee);
  }
  // The last case of the loop left poDesigned in place, so an ignored value shows as no change.
  f->SetPosition(static_cast<TPosition>(12));
  EXPECT_EQ(f->GetPosition(), poDesigned) << "values beyond poOwnerFormCenter are ignored";
  f->Free();
}

TEST_F(FicheVn, FicheTropGrandeAuCoinDeLaZoneAvecBarres)
{
  auto* f = Creer<TVnSkinForm>(FFiche, TSansRessource{}, "Grande", 1);
  // Larger than the work area both ways, 1500 against 1280 and 1200 against 984. The form is
  // expected to move to the corner and shrink to the area, and the panel of 1480 × 1180 then no
  // longer fits, which brings both bars.
  f->SetBounds(200, 150, 1500, 1200);
  auto* LContenu = Creer<TPanel>(f);
  LContenu->SetBounds(0, 0, 1480, 1180);
  LContenu->SetParent(f);
  f->Show();
  Application->ProcessMessages();
  EXPECT_EQ(f->BoundsRect(), Rect(0, 0, 1280, 984));
  EXPECT_TRUE(f->HorzScrollBar().Visible);
  EXPECT_TRUE(f->VertScrollBar().Visible);
  EXPECT_EQ(f->GetVertPosition(), 0);
  // One wheel notch towards the user, a delta of -120, moves the content from 0 to 120.
  EXPECT_TRUE(f->DoMouseWheel({}, -120, {}));
  EXPECT_EQ(f->GetVertPosition(), 120) << "the wheel scrolls the form";
  // The content made small enough: its extent fits the client area.
  f->HorzScrollBar().Range = 300;
  f->VertScrollBar().Range = 200;
  // Changing the ranges is followed by a request for a new fit, and the messages are processed
  // before the bars are checked.
  f->DemanderAjustement();
  Application->ProcessMessages();
  EXPECT_FALSE(f->HorzScrollBar().Visible) << "small enough again: the bars go";
  EXPECT_FALSE(f->VertScrollBar().Visible);
  f->Free();
}

TEST_F(FicheVn, ModaleSurModaleCentreeSurSaProprietaire)
{
  auto* a = Creer<TVnSkinForm>(FFiche, TSansRessource{}, "A", 1);
  a->SetBounds(700, 400, 400, 300);
  a->SetPosition(poMainFormCenter);
  TRect LLimitesB;
  // ShowModal blocks until a modal result is set, so the work to do meanwhile is queued first and
  // runs inside its loop. The inner call follows the same pattern for B.
  Differer([&] {
    auto* b = Creer<TVnSkinForm>(a, TSansRessource{}, "B", 1);
    // A measures 400 × 300 and B 200 × 100, so centring B on A puts it (400 - 200) / 2 = 100 to
    // the right of A's corner and (300 - 100) / 2 = 100 below it.
    b->SetBounds(0, 0, 200, 100);
    b->SetPosition(poMainFormCenter);
    // Captures b by value, as it is a local of the enclosing lambda. The bounds are read while B
    // is still open, then the result ends B's loop.
    Differer([&, b] {
      LLimitesB = b->BoundsRect();
      b->SetModalResult(mrOk);
    });
    b->ShowModal();
    b->Free();
    // Set after B has closed and been freed, so the loops end from the inside out.
    a->SetModalResult(mrOk);
  });
  a->ShowModal();
  // On the owning dialog, not on the main form (which is at 100, 100, 600 × 500).
  EXPECT_EQ(LLimitesB, Bounds(a->GetLeft() + 100, a->GetTop() + 100, 200, 100));
  a->Free();
}

TEST_F(FicheVn, UneRafaleDeTaillesDonneUnSeulPostResize)
{
  auto* f = Creer<TFicheConstruite>(FFiche);
  f->Show();
  Application->ProcessMessages();
  // Showing the form may leave a notification of its own pending. It is waited out before the
  // counter is cleared, so that the count below belongs to the burst alone.
  ASSERT_TRUE(AttendreQue([&] { return !f->PostResizeEnAttente(); }));
  f->PostResize = 0;
  // Five different sizes, from 320 × 240 to 324 × 244, with no message processed in between.
  for (int i = 0; i < 5; ++i)
    f->SetBounds(300, 200, 320 + i, 240 + i);
  EXPECT_TRUE(AttendreQue([&] { return f->PostResize > 0; }));
  // Pumping goes on after the first event, to give a surplus second one the chance to arrive and
  // be counted.
  Pomper(30);
  EXPECT_EQ(f->PostResize, 1);
  f->Free();
}

TEST_F(FicheVn, EchapFermeLesFichesDePremierNiveauSeulement)
{
  auto* f = Creer<TVnSkinForm>(FFiche, TSansRessource{}, "Haut", 1);
  f->Show();
  Application->ProcessMessages();
  // KeyDown takes the key by reference, which needs a variable and lets the form consume the key.
  WPARAM LTouche = VK_ESCAPE;
  f->KeyDown(LTouche, {});
  Application->ProcessMessages();
  EXPECT_FALSE(f->GetVisible());

  auto* LIncluse = Creer<TVnSkinForm>(FFiche, TSansRessource{}, "Incluse", 1);
  // Having a parent is what makes the form embedded: it loses its border and Escape no longer
  // closes it.
  LIncluse->SetParent(FFiche);
  LIncluse->Show();
  EXPECT_EQ(LIncluse->GetBorderStyle(), bsNone);
  // Assigned again, since the first form may have changed it. Here the key must come back
  // untouched, still available to whoever handles it next.
  LTouche = VK_ESCAPE;
  LIncluse->KeyDown(LTouche, {});
  Application->ProcessMessages();
  EXPECT_TRUE(LIncluse->GetVisible()) << "an embedded form is not closed";
  EXPECT_EQ(LTouche, VK_ESCAPE);
  LIncluse->Free();
  f->Free();
}

class TMonsieurFicheEssai : public TObjetInterfacable, public IMonsieurFiche
{
  VN_CLASSE(TMonsieurFicheEssai, TObjetInterfacable, IMonsieurFiche)
public:
  int AfficherFiche(const std::string& AIdentifiant) override
  {
    Montrees.push_back(AIdentifiant);
    return mrOk;
  }
  std::string TitreFiche(const std::string&) override { return {}; }
  std::vector<std::string> Montrees;
};

TEST_F(FicheVn, BoutonAideEtModesSansBordure)
{
  auto* f = Creer<TVnSkinForm>(FFiche, TSansRessource{}, "Aide", 1);
  f->SetSansBordure(true);
  EXPECT_EQ(f->GetBorderStyle(), bsNone);
  f->SetSansBordure(false);
  f->SetResizeable(true);
  EXPECT_EQ(f->GetBorderStyle(), bsSizeable);
  // Being resizeable does not bring the maximise icon; SetMaximiser adds it separately.
  EXPECT_FALSE(f->GetBorderIcons().Contient(biMaximize));
  f->SetMaximiser(true);
  EXPECT_TRUE(f->GetBorderIcons().Contient(biMaximize));
  f->Encadrer(true);
  EXPECT_EQ(f->Padding().GetLeft(), 2);

  auto* b = Creer<TVnFlatBoutonImage>(f);
  b->SetParent(f);
  int LEvenements = 0;
  // An event needs an object and a method, so a small local type carries the counter. Both locals
  // must still exist when the button is clicked.
  struct TCompteur
  {
    int* N;
    void Clic(TObject*) { ++*N; }
  } LCompteur{&LEvenements};
  f->OnBoutonAideTitreClick = TNotifyEvent(&LCompteur, &TCompteur::Clic);
  // Gives the button the help glyph and ties its click to the identifier. What the click does
  // depends on whether the service is registered at that moment, not when the help was assigned.
  f->AffecterAide("aide-serveur", b);
  EXPECT_EQ(b->GlyphePrincipal().FCodeChar, GlypheAideTitre);
  b->Click();
  EXPECT_EQ(LEvenements, 1) << "no help-sheet service: the event";
  IPtr<TMonsieurFicheEssai> LFiches(Creer<TMonsieurFicheEssai>());
  TSingletonDictionnaireExtensions::AjouterExtensions({IMonsieurFiche::IID}, IPtr<IMonsieurFiche>(LFiches.get()));
  b->Click();
  // Removed before the checks, so a failing one cannot leave the service to other tests. LFiches
  // keeps its own reference, which is why Montrees can still be read.
  TSingletonDictionnaireExtensions::SupprimerExtension(IMonsieurFiche::IID);
  EXPECT_EQ(LFiches->Montrees, std::vector<std::string>{"aide-serveur"});
  // Still 1: when the service answers, the event is not raised on top of it.
  EXPECT_EQ(LEvenements, 1);
  f->Free();
}

TEST_F(FicheVn, DeplacementALaSourisEtFondus)
{
  auto* f = Creer<TVnSkinForm>(FFiche, TSansRessource{}, "Mobile", 1);
  f->SetSansBordure(true);
  f->SetBounds(300, 300, 200, 150);
  f->Show();
  Application->ProcessMessages();
  const TRect LAvant = f->BoundsRect();
  // The press comes first, because the move started by DeplacerFiche follows a mouse button that
  // is already held.
  InjecterSouris(WM_LBUTTONDOWN, {LAvant.Left + 10, LAvant.Top + 10}, MK_LBUTTON);
  Application->ProcessMessages();
  f->DeplacerFiche(mbLeft);
  EXPECT_EQ(FenetreEnDeplacement(), f->Handle());
  // The pointer goes from (+10, +10) to (+60, +40) relative to the corner, so the form must shift
  // by 50 and 30 and keep its size.
  InjecterSouris(WM_MOUSEMOVE, {LAvant.Left + 60, LAvant.Top + 40}, MK_LBUTTON);
  InjecterSouris(WM_LBUTTONUP, {LAvant.Left + 60, LAvant.Top + 40});
  Application->ProcessMessages();
  EXPECT_EQ(f->BoundsRect(), Bounds(LAvant.Left + 50, LAvant.Top + 30, 200, 150));
  // The release ends the move; a window left registered here would go on following the pointer.
  EXPECT_EQ(FenetreEnDeplacement(), 0u);

  f->MasquerEnFondu();
  EXPECT_FALSE(f->GetVisible()) << "immediate headless";
  f->AfficherEnFondu();
  EXPECT_TRUE(f->GetVisible());
  EXPECT_EQ(OpaciteFenetre(f->Handle()), 255);
  f->Free();
}

TEST_F(FicheVn, AppliquerTailleFicheEtRechercheParNom)
{
  auto* f = Creer<TVnSkinForm>(FFiche, TSansRessource{}, "", 1);
  f->SetName("FicheCherchee");
  AppliquerTailleFiche(Rect(0, 0, 0, 0), f);
  const TRect LAvant = f->BoundsRect();
  EXPECT_EQ(f->BoundsRect(), LAvant);
  // The size is applied at once, and the corner is kept as the recorded placement.
  AppliquerTailleFiche(Bounds(240, 180, 500, 400), f);
  EXPECT_EQ(f->GetWidth(), 500);
  EXPECT_EQ(f->GetHeight(), 400);
  EXPECT_TRUE(f->PlacementEnregistre());
  EXPECT_EQ(f->PointEnregistre(), TPoint(240, 180));
  AppliquerTailleFiche(Bounds(1, 1, 50, 50), FFiche);  // not a toolkit form: nothing
  EXPECT_EQ(FFiche->GetWidth(), 600);
  // The name was set as "FicheCherchee": the search ignores case, and gives null when nothing
  // matches.
  EXPECT_EQ(TrouverFicheGlobale("fichecherchee"), f);
  EXPECT_EQ(TrouverFicheGlobale("absente"), nullptr);
  f->Free();
}
}  // namespace

namespace
{
TEST_F(FicheVn, PlacementAutourDUnRectangle)
{
  // The form goes to the left and below when there is room. First case: 400 - 200 = 200, at the
  // bottom edge 420. Second: 100 - 200 is negative, so it goes to the right edge, 150. Third: 970
  // + 100 exceeds 984, so it goes above, at 950 - 100 = 850.
  struct TCas
  {
    const char* Nom;
    TRect Autour;
    TPoint Attendu;
  };
  // The zone is 1280 × 984; the form 200 × 100.
  const TCas LCas[] = {
    {"à gauche et dessous", Rect(400, 400, 450, 420), {200, 420}},
    {"à droite faute de place à gauche", Rect(100, 400, 150, 420), {150, 420}},
    {"au-dessus faute de place dessous", Rect(1200, 950, 1250, 970), {1000, 850}},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    auto* f = Creer<TVnSkinForm>(FFiche, TSansRessource{}, "", 1);
    f->SetBounds(0, 0, 200, 100);
    f->PlacerAutourDe(c.Autour);
    // The form is not shown here; the recorded point is what gets compared.
    EXPECT_EQ(f->PointEnregistre(), c.Attendu);
    f->Free();
  }
}

TEST_F(FicheVn, SansPlacementSurUnProprietaireModalADroiteDuPointeur)
{
  auto* a = Creer<TVnSkinForm>(FFiche, TSansRessource{}, "A", 1);
  a->SetBounds(200, 200, 400, 300);
  TRect LLimitesB;
  Differer([&] {
    // The pointer is placed before B exists, as B's opening position depends on it. B has no
    // Position set and its owner is modal, so it opens 32 to the right of the pointer, at 500 + 32
    // = 532, with its top at the pointer's 300.
    InjecterSouris(WM_MOUSEMOVE, {500, 300});
    Application->ProcessMessages();
    auto* b = Creer<TVnSkinForm>(a, TSansRessource{}, "B", 1);
    b->SetBounds(0, 0, 200, 100);
    b->Show();
    Application->ProcessMessages();
    LLimitesB = b->BoundsRect();
    b->Free();
    a->SetModalResult(mrOk);
  });
  a->ShowModal();
  EXPECT_EQ(LLimitesB.TopLeft(), TPoint(532, 300));
  a->Free();
}
}  // namespace

// Where a form of 200 × 100 opens, by its Position, shown without a modal loop (a message box) or
// modally, over the main form (100, 100, 600 × 500) placed here or there, and with an owner form
// of its own. The work area is 1280 × 984.
TEST_F(FicheVn, OuvertureCentreeSelonLaPositionEtLaProprietaire)
{
  struct TCas
  {
    const char* Nom;
    TPosition Position;
    bool Modale;
    // Corner given to the main form, whose size stays 600 × 500.
    TPoint CoinPrincipale;
    bool ProprietaireAPart;  // owned by another form, at (50, 600), 400 × 300
    TPoint Attendu;
  };
  // Screen: (1280 - 200) / 2 = 540 and (984 - 100) / 2 = 442. Main form at (100, 100): 100 + (600
  // - 200) / 2 = 300 and 100 + (500 - 100) / 2 = 300; moved to (700, 300) it gives 900 and 500.
  // Owner apart: 50 + 100 = 150 and 600 + 100 = 700. Shown modally, poScreenCenter centres on the
  // owner instead.
  const TCas LCas[] = {
    {"écran", poScreenCenter, false, {100, 100}, false, {540, 442}},
    {"fiche principale", poMainFormCenter, false, {100, 100}, false, {300, 300}},
    {"fiche principale déplacée", poMainFormCenter, false, {700, 300}, false, {900, 500}},
    {"propriétaire = principale", poOwnerFormCenter, false, {100, 100}, false, {300, 300}},
    {"propriétaire à part", poOwnerFormCenter, false, {100, 100}, true, {150, 700}},
    {"principale, propriétaire à part", poMainFormCenter, false, {100, 100}, true, {300, 300}},
    {"conçue : reste où elle est", poDesigned, false, {100, 100}, false, {10, 20}},
    {"modale sur la principale", poOwnerFormCenter, true, {700, 300}, false, {900, 500}},
    {"modale, écran : sur la propriétaire", poScreenCenter, true, {100, 100}, false, {300, 300}},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    FFiche->SetBounds(c.CoinPrincipale.X, c.CoinPrincipale.Y, 600, 500);
    TVnSkinForm* LAPart = nullptr;
    if (c.ProprietaireAPart) {
      LAPart = Creer<TVnSkinForm>(FFiche, TSansRessource{}, "Propriétaire", 1);
      LAPart->SetBounds(50, 600, 400, 300);
      LAPart->Show();
    }
    auto* f = Creer<TVnSkinForm>(LAPart ? static_cast<TComponent*>(LAPart) : FFiche, TSansRessource{}, "Boîte", 1);
    // The corner (10, 20) is what the poDesigned case must find unchanged.
    f->SetBounds(10, 20, 200, 100);
    f->SetPosition(c.Position);
    // Matches no expected corner, so a deferred step that never ran would fail the comparison.
    TPoint LCoin{-1, -1};
    if (c.Modale) {
      // In the modal case the corner is read from inside the loop, while the form is open.
      Differer([&, f] {
        LCoin = f->BoundsRect().TopLeft();
        f->SetModalResult(mrOk);
      });
      f->ShowModal();
    } else {
      f->Show();
      Application->ProcessMessages();
      LCoin = f->BoundsRect().TopLeft();
    }
    EXPECT_EQ(LCoin, c.Attendu);
    // Freed before LAPart, which may own it: an owner frees its components, so the other order
    // would free the form twice.
    f->Free();
    if (LAPart)
      LAPart->Free();
  }
}

TEST_F(FicheVn, MessageDAttenteAuCentreAuDessusDesEnfants)
{
  auto* f = Creer<TVnSkinForm>(FFiche, TSansRessource{}, "Attente", 1);
  f->SetBounds(200, 150, 400, 300);
  // Fills the client area, so the message has to lie above it for ControlAtPos to find the message
  // at the centre.
  auto* LPage = Creer<TPanel>(f);
  LPage->SetAlign(alClient);
  LPage->SetParent(f);
  f->Show();
  Application->ProcessMessages();
  // Hiding when no message was ever shown must not create one.
  f->MasquerMessageAttente();
  EXPECT_EQ(f->MessageAttente(), nullptr);

  f->AfficherMessageAttente(true, "En cours de sélection", false);
  TVnMessageAttenteFiche* m = f->MessageAttente();
  ASSERT_NE(m, nullptr);
  EXPECT_TRUE(f->MessageAttenteVisible());
  EXPECT_EQ(f->TexteMessageAttente(), "En cours de sélection");
  const TRect c = f->GetClientRect();
  const TPoint LCentre{c.Left + c.Width() / 2, c.Top + c.Height() / 2};
  EXPECT_EQ(f->ControlAtPos(LCentre, true), m);
  const TRect r = m->BoundsRect();
  // One pixel of tolerance, because halving odd sizes rounds.
  EXPECT_LE(std::abs((r.Left + r.Right) / 2 - LCentre.X), 1);
  EXPECT_LE(std::abs((r.Top + r.Bottom) / 2 - LCentre.Y), 1);
  EXPECT_GT(r.Width(), m->Canvas().TextWidth("En cours de sélection"));

  // A new text updates the same message; the form's size moves it.
  f->AfficherMessageAttente(true, "Calcul", true);
  EXPECT_EQ(f->MessageAttente(), m);
  EXPECT_EQ(f->TexteMessageAttente(), "Calcul");
  EXPECT_LT(m->GetWidth(), r.Width());
  // The message is not shown again after this: it must recentre by itself when the form is
  // resized.
  f->SetBounds(200, 150, 600, 400);
  const TRect c2 = f->GetClientRect();
  EXPECT_LE(std::abs((m->BoundsRect().Left + m->BoundsRect().Right) / 2 - c2.Width() / 2), 1);

  // A form narrower than the text keeps the frame inside its client area.
  f->SetBounds(200, 150, 120, 300);
  f->AfficherMessageAttente(true, "Un texte bien plus long que la fiche étroite", false);
  EXPECT_GE(m->GetLeft(), 0);
  EXPECT_LE(m->BoundsRect().Right, f->ClientWidth());

  f->AfficherMessageAttente(false, "", false);
  EXPECT_FALSE(f->MessageAttenteVisible());
  EXPECT_EQ(f->TexteMessageAttente(), "");
  f->AfficherMessageAttente(true, "Encore", false);
  f->MasquerMessageAttente();
  EXPECT_FALSE(f->MessageAttenteVisible());
  f->Free();
}
