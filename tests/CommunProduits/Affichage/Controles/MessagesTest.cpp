// The message boxes: their kinds, the title band, the focus on show, the queue of information
// boxes shown one after the other and the confirmation shown at once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/CommunProduits/Affichage/Controles/MessagesEssai.h"
#include "CommunProduits/Affichage/Controles/VnMessage.h"
#include "CommunProduits/Affichage/Controles/VnPanelTitre.h"
#include "CommunProduits/Affichage/Dessin/VnGlyvoFontImage.h"
#include "CommunProduits/Affichage/Fiches/VnSkinPanel.h"
#include "CommunProduits/Serialisation/ServicesApplication.h"

namespace
{
using Messages = MessagesEssai;
}

// Builds one box of each kind without showing it, so everything checked here is settled by
// construction alone.
TEST_F(Messages, GenresDesBoites)
{
  struct TCas
  {
    TVnCustomMessage* Boite;
    std::string Debut;
    TVnBDBoutons Boutons;
    TColor Couleur;
    bool Empilable;
    TypeCodeChar Glyphe;
  };
  // The information and confirmation boxes add the application's name to their kind, whereas
  // TVnMrFiche shows exactly the title it was given.
  const std::string LSuite = " - " + NomApplicationMessages();
  const std::vector<TCas> LCas = {
    {Creer<TVnInformation>(FFiche, Corps()), "Information" + LSuite, {VnBFermer}, CouleurTitreInformation, true, GlypheInformation},
    {Creer<TVnConfirmation>(FFiche, TVnBDBoutons{VnBYes, VnBNo}, Corps()),
     "Confirmation" + LSuite,
     {VnBYes, VnBNo},
     CouleurTitreConfirmation,
     false,
     GlypheConfirmation},
    {Creer<TVnMrFiche>(FFiche, "Aide du poste", Corps()), "Aide du poste", {VnBFermer}, CouleurTitreMrFiche, false, GlypheMrFiche},
  };
  EXPECT_FALSE(NomApplicationMessages().empty()) << "the executable's name without an identity";
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Debut);
    EXPECT_EQ(c.Boite->GetCaption(), c.Debut);
    ASSERT_NE(c.Boite->PanelTitre(), nullptr);
    EXPECT_EQ(c.Boite->PanelTitre()->GetCaption(), c.Debut) << "the title band shows the caption";
    EXPECT_EQ(c.Boite->GetBoutons(), c.Boutons);
    EXPECT_EQ(c.Boite->PanelTitre()->GetColor(), c.Couleur);
    // The kind's white glyph stands on the band's colour, not on a ground of its own.
    const TVnGlyvoFontImage* LGlyphe = c.Boite->PanelTitre()->ImageGauche();
    ASSERT_NE(LGlyphe, nullptr);
    EXPECT_EQ(LGlyphe->GetInfoChar().FCodeChar, c.Glyphe);
    EXPECT_EQ(LGlyphe->GetInfoChar().FontColor, clWhite);
    EXPECT_EQ(LGlyphe->GetColor(), c.Couleur);
    EXPECT_EQ(c.Boite->GetEmpilable(), c.Empilable);
    EXPECT_FALSE(c.Boite->EstModale()) << "a message box is never a modal owner";
    EXPECT_TRUE(c.Boite->GetSansBordure());
    EXPECT_GT(c.Boite->HauteurEntete(), 0);
    // The body starts below the border, a gap of 10 and the band: a border of 1 and a band of 26
    // would put it at 37.
    EXPECT_EQ(c.Boite->Controle()->GetTop(), c.Boite->EpaisseurBordure() + 10 + c.Boite->HauteurEntete()) << "the body under the band";
    EXPECT_EQ(c.Boite->GetColor(), c.Boite->PanneauBoutons()->GetColor());
    // Boxes that do not queue by default have the interface too, so GetEmpilable tells them apart
    // and not the type.
    EXPECT_NE(dynamic_cast<IGestionEmpilable*>(c.Boite), nullptr);
    c.Boite->Free();
  }
}

TEST_F(Messages, ResultatsEtFocusALAffichage)
{
  struct TCas
  {
    TVnBDBoutons Boutons;
    TVnBDBouton Focalise;
  };
  // VnBAucun marks a case that names no button to focus and sends it to the other branch of the
  // check below.
  const std::vector<TCas> LCas = {{{VnBYes, VnBNo}, VnBYes}, {{VnBCancel, VnBOK}, VnBAucun}};
  for (const TCas& c : LCas) {
    auto* b = Creer<TVnConfirmation>(FFiche, c.Boutons, Corps());
    TWinControl* LFocus = nullptr;
    // The focus has to be read while the box is up, so the callback is queued before
    // Afficher(true), which returns only once the box is answered.
    Ensuite([&] {
      LFocus = b->GetActiveControl();
      Echap(b);
    });
    b->Afficher(true);
    if (c.Focalise != VnBAucun)
      EXPECT_EQ(LFocus, b->Bouton(c.Focalise));
    else
      EXPECT_NE(LFocus, b->Bouton(VnBYes));
    // Escape answers Cancel where the box has that button and No otherwise. The numbers match the
    // Windows results IDCANCEL (2) and IDNO (7).
    EXPECT_EQ(TVnCustomBoiteDeDialogue::ResultatDuBouton(b->BoutonEnfonce()), c.Boutons.Contient(VnBCancel) ? 2 : 7);
    b->Free();
  }
  auto* i = Creer<TVnInformation>(FFiche, Corps());
  // Information boxes queue by default, so this is switched off to test the focus apart from the
  // queue.
  i->SetEmpilable(false);
  TWinControl* LFocus = nullptr;
  Ensuite([&] {
    LFocus = i->GetActiveControl();
    Cliquer(i, VnBFermer);
  });
  i->Afficher(true);
  EXPECT_EQ(LFocus, i->Bouton(VnBFermer)) << "Fermer alone takes the focus";
  EXPECT_EQ(TVnCustomBoiteDeDialogue::ResultatDuBouton(i->BoutonEnfonce()), 1);
  i->Free();
}

namespace
{
// Seen when a box becomes active: what is on screen then, and a click on its Fermer.
struct TActivation
{
  // The list belongs to the test, and its callbacks write to it as well, so the order of the
  // entries is the order of events.
  std::vector<std::string>* Vus;
  std::string Nom;
  // The order here fixes the order of the digits: with {a, b}, "b:01" means a is hidden and b is
  // visible.
  std::vector<TVnCustomMessage*> Boites;
  // Records first and clicks afterwards, because the click closes the box and would change what is
  // visible. The cast is unchecked, so attach this handler to message boxes only.
  void Activee(TObject* ASender)
  {
    std::string v = Nom + ":";
    for (TVnCustomMessage* b : Boites)
      v += b->GetVisible() ? "1" : "0";
    Vus->push_back(v);
    static_cast<TVnCustomMessage*>(ASender)->Bouton(VnBFermer)->Click();
  }
};

// Compares addresses without following AComposant, so it can be asked about a box that has already
// been freed.
bool Possede(TComponent* AProprietaire, TComponent* AComposant)
{
  for (int i = 0; i < AProprietaire->ComponentCount(); ++i)
    if (AProprietaire->Components(i) == AComposant)
      return true;
  return false;
}
}  // namespace

TEST_F(Messages, InformationsEmpileesLUneApresLAutre)
{
  auto* a = Creer<TVnInformation>(FFiche, Corps());
  auto* b = Creer<TVnInformation>(FFiche, Corps());
  TPileMessagesEnAttente& LPile = TSingletonPileMessagesEnAttente::Instance();
  a->Afficher(false);
  b->Afficher(false);
  EXPECT_FALSE(a->GetVisible());
  EXPECT_EQ(LPile.NombreEnAttente(), 2u) << "both wait: the calls returned at once";
  // Nobody awaits these boxes, so they free themselves on closing. Once the queue has run, a and b
  // may only be compared as addresses.
  EXPECT_TRUE(a->LibereALaFermeture());

  std::vector<std::string> LVus;
  bool LConfirmationVue = false;
  TActivation LSurB{&LVus, "b", {a, b}};
  b->OnActivate = TNotifyEvent(&LSurB, &TActivation::Activee);
  // Runs once a is on screen. It opens a confirmation over a, notes whether b is still waiting,
  // and only then closes a, which gives b its turn.
  Ensuite([&] {
    LVus.push_back(std::string("a:") + (a->GetVisible() ? "1" : "0") + (b->GetVisible() ? "1" : "0"));
    // A confirmation does not queue: it shows over the information at once, and the other
    // information keeps waiting for the first.
    auto* c = Creer<TVnConfirmation>(FFiche, TVnBDBoutons{VnBYes, VnBNo}, Corps());
    // c is a local of the enclosing callback and is copied. What is captured by reference lives
    // until the end of the test.
    Ensuite([&, c] {
      LConfirmationVue = c->GetVisible() && a->GetVisible();
      Cliquer(c, VnBYes);
    });
    c->Afficher(true);
    LVus.push_back(std::string("c:") + (b->GetVisible() ? "1" : "0"));
    c->Free();
    Cliquer(a, VnBFermer);
  });
  // The idle step of the queue shows the waiting boxes when none is on screen.
  (void)TServicesApplication::Invoquer(dsiIdle);
  // First a is alone on screen, then b is still hidden after the confirmation has closed, and
  // finally b appears with a gone. b's entry comes from its activation handler, which also closes
  // it.
  EXPECT_EQ(LVus, (std::vector<std::string>{"a:10", "c:0", "b:01"}));
  EXPECT_TRUE(LConfirmationVue);
  EXPECT_EQ(LPile.NombreEnAttente(), 0u);
  // Lets any release left to a pending message happen before the owner's components are searched.
  Application->ProcessMessages();
  EXPECT_FALSE(Possede(FFiche, a)) << "freed itself when closed";
  EXPECT_FALSE(Possede(FFiche, b));
}

TEST_F(Messages, UneBoiteAttendueAttendLaBoiteAffichee)
{
  auto* a = Creer<TVnInformation>(FFiche, Corps());
  auto* b = Creer<TVnInformation>(FFiche, Corps());
  std::vector<std::string> LVus;
  TActivation LSurB{&LVus, "b", {a, b}};
  b->OnActivate = TNotifyEvent(&LSurB, &TActivation::Activee);
  // The waits are nested: a's loop runs this callback, which blocks in b->Afficher(true), and the
  // inner callback closes a from within that wait. Then b comes up, its activation handler closes
  // it, and both calls can return.
  Ensuite([&] {
    // Requested while a is on screen, awaited: b waits for a, which answers meanwhile.
    Ensuite([&] {
      LVus.push_back(std::string("a:") + (a->GetVisible() ? "1" : "0") + (b->GetVisible() ? "1" : "0"));
      Cliquer(a, VnBFermer);
    });
    b->Afficher(true);
  });
  a->Afficher(true);
  EXPECT_EQ(LVus, (std::vector<std::string>{"a:10", "b:01"}));
  EXPECT_EQ(a->BoutonEnfonce(), VnBFermer);
  EXPECT_EQ(b->BoutonEnfonce(), VnBFermer);
  // Awaited boxes do not free themselves, which is why BoutonEnfonce can still be read above and
  // why the test has to free them.
  a->Free();
  b->Free();
}

TEST_F(Messages, LaBoiteLibereeQuitteLaFile)
{
  auto* a = Creer<TVnInformation>(FFiche, Corps());
  a->Afficher(false);
  TPileMessagesEnAttente& LPile = TSingletonPileMessagesEnAttente::Instance();
  EXPECT_EQ(LPile.NombreEnAttente(), 1u);
  // Freeing the box must also take it out of the queue, or the Executer call below would reach a
  // destroyed box.
  a->Free();
  EXPECT_EQ(LPile.NombreEnAttente(), 0u) << "a box freed before its turn is not shown later";
  EXPECT_TRUE(LPile.Executer());
}

// Each kind of box opens centred on the main form (100, 100, 800 × 600) that owns it, wherever that
// form is, and not at the screen's corner.
TEST_F(Messages, LaBoiteSOuvreAuCentreDeSaFicheProprietaire)
{
  // The second corner moves the form, so a box centred on the screen or on a fixed point would
  // fail one of the two passes.
  for (TPoint LCoin : {TPoint{100, 100}, TPoint{500, 300}}) {
    FFiche->SetBounds(LCoin.X, LCoin.Y, 800, 600);
    for (int LGenre = 0; LGenre < 2; ++LGenre) {
      SCOPED_TRACE(LGenre == 0 ? "confirmation" : "information");
      // The two box classes are siblings, so one side is cast to the base class to give the
      // conditional expression a type.
      TVnCustomMessage* b = LGenre == 0
        ? static_cast<TVnCustomMessage*>(Creer<TVnConfirmation>(FFiche, TVnBDBoutons{VnBYes, VnBNo}, Corps()))
        : Creer<TVnInformation>(FFiche, Corps());
      b->SetEmpilable(false);
      TRect LLimites;
      // The bounds are taken while the box is on screen, and Escape then closes either kind.
      Ensuite([&] {
        LLimites = b->BoundsRect();
        Echap(b);
      });
      b->Afficher(true);
      // With the form at 500 and a box 300 wide, the left edge is 500 + (800 - 300) / 2 = 750.
      EXPECT_EQ(LLimites.Left, LCoin.X + (800 - LLimites.Width()) / 2);
      EXPECT_EQ(LLimites.Top, LCoin.Y + (600 - LLimites.Height()) / 2);
      b->Free();
    }
  }
}
