// Containers that pass their enabled state on (skinned panel, group box), the group box's
// client area and height, and the small helpers beside them.
#include <memory>

#include "CommunProduits/Affichage/Fiches/VnForwardEvent.h"
#include "CommunProduits/Affichage/Fiches/VnGroupBox.h"
#include "CommunProduits/Affichage/Fiches/VnSkinPanel.h"
#include "CommunProduits/Affichage/Fiches/VnUtilitairesAffichage.h"
#include "Plateforme/Vcl/StdCtrls.h"
#include "tests/Commun/FicheEssai.h"

namespace
{
// Handler object for the activation event. It counts the calls, so a test can tell one firing from
// none or from two.
struct TCompteur
{
  int Activations = 0;
  void SurActivation(TObject*) { ++Activations; }
};

// panel (transmitting) > group box > edit, and a second edit right in the panel.
class Activation : public FicheEssai
{
protected:
  // The base SetUp comes first because the panel is placed on FFiche. Bounds are relative to the
  // direct parent: the group's edit sits at 10, 20 inside the group box, and the height and screen
  // rectangle tests count on these numbers.
  void SetUp() override
  {
    FicheEssai::SetUp();
    FPanneau = Ajouter<TVnSkinPanel>(FFiche, Bounds(0, 0, 300, 200));
    FPanneau->SetGestionActivation(true);
    FGroupe = Ajouter<TVnGroupBox>(FPanneau, Bounds(10, 10, 200, 120));
    FEditGroupe = Ajouter<TEdit>(FGroupe, Bounds(10, 20, 100, 22));
    FEditPanneau = Ajouter<TEdit>(FPanneau, Bounds(10, 150, 100, 22));
  }
  TVnSkinPanel* FPanneau = nullptr;
  TVnGroupBox* FGroupe = nullptr;
  TEdit* FEditGroupe = nullptr;
  TEdit* FEditPanneau = nullptr;
};
}  // namespace

// One change on the panel has to travel two levels, panel to group box to grouped edit, as well as
// straight to the panel's own edit. The event is counted across both directions and must have
// fired once, on enabling.
TEST_F(Activation, UnPanneauGriseEtDegriseSaChaine)
{
  TCompteur LCompteur;
  FPanneau->SetSurActivation(TNotifyEvent(&LCompteur, &TCompteur::SurActivation));

  FPanneau->SetEnabled(false);
  EXPECT_FALSE(FGroupe->GetEnabled());
  EXPECT_FALSE(FEditGroupe->GetEnabled());
  EXPECT_FALSE(FEditPanneau->GetEnabled());
  EXPECT_EQ(LCompteur.Activations, 0) << "disabling fires nothing";

  FPanneau->SetEnabled(true);
  EXPECT_TRUE(FGroupe->GetEnabled());
  EXPECT_TRUE(FEditGroupe->GetEnabled());
  EXPECT_TRUE(FEditPanneau->GetEnabled());
  EXPECT_EQ(LCompteur.Activations, 1);
}

TEST_F(Activation, LeParcoursNEntrePasDansUnConteneurQuiTransmet)
{
  // The group box passes the state on only through its own change, which it does not make now.
  FGroupe->SetGestionActivation(false);
  // The panel still disables the group box itself but does not go through it to its children. The
  // grouped edit therefore stays enabled, while the edit directly in the panel is disabled.
  FPanneau->SetEnabled(false);
  EXPECT_FALSE(FGroupe->GetEnabled());
  EXPECT_TRUE(FEditGroupe->GetEnabled());
  EXPECT_FALSE(FEditPanneau->GetEnabled());
}

TEST_F(Activation, UnPanneauQuiNeTransmetPasGardeSesEnfants)
{
  auto* LGroupe = Ajouter<TVnGroupBox>(FFiche, Bounds(0, 210, 300, 80));
  auto* LPanneau = Ajouter<TVnSkinPanel>(LGroupe, Bounds(5, 15, 200, 50));
  auto* LEdit = Ajouter<TEdit>(LPanneau, Bounds(5, 5, 100, 22));
  // The case rests on this default: a skinned panel does not transmit unless asked, whereas a
  // group box does from the start.
  ASSERT_FALSE(LPanneau->GetGestionActivation());
  TCompteur LCompteur;
  LGroupe->SetSurActivation(TNotifyEvent(&LCompteur, &TCompteur::SurActivation));

  LGroupe->SetEnabled(false);
  EXPECT_FALSE(LPanneau->GetEnabled());
  EXPECT_TRUE(LEdit->GetEnabled());
  LGroupe->SetEnabled(true);
  // Two changes, one event: the disabling above added nothing to the count.
  EXPECT_EQ(LCompteur.Activations, 1);
}

TEST_F(Activation, LesControlesLaissesDeCoteGardentLeurEtat)
{
  // The helper is called directly, without changing the panel's own state. The last argument lists
  // the controls to skip, here the edit placed beside the group box.
  TVnTransmetteurActivation::TransmettreActivation(FPanneau, false, {FEditPanneau});
  EXPECT_TRUE(FEditPanneau->GetEnabled());
  EXPECT_FALSE(FGroupe->GetEnabled());
  TVnTransmetteurActivation::TransmettreActivation(FEditPanneau, false);  // not a container: nothing
  EXPECT_TRUE(FEditPanneau->GetEnabled());
}

TEST_F(Activation, ZoneClienteEtHauteurDuGroupe)
{
  // The caption band is compared with the measured height of a "0" in the box's font, so the check
  // does not depend on one machine's font metrics.
  const int LZero = TVnRetaillageObjet::HauteurTexteSelonPolice(FGroupe->GetFont(), "0");
  const TRect LSansLegende = FGroupe->RectClient();
  FGroupe->SetCaption("Options");
  const TRect LAvecLegende = FGroupe->RectClient();
  EXPECT_EQ(LAvecLegende.Top - LSansLegende.Top, LZero) << "the caption band is given back without caption";
  EXPECT_EQ(LAvecLegende.Bottom, LSansLegende.Bottom);

  // Right and Bottom are not widths of margins: each is the far edge of the client area plus the
  // inset of the opposite side. With a client area from 5 to 195, Right would be 200.
  const TRect m = FGroupe->MargesClient();
  EXPECT_EQ(m.Top, LAvecLegende.Top);
  EXPECT_EQ(m.Right, LAvecLegende.Right + LAvecLegende.Left);
  EXPECT_EQ(m.Bottom, LAvecLegende.Bottom + LAvecLegende.Top);

  FGroupe->SetHauteurClient(60);
  EXPECT_EQ(FGroupe->RectClient().Height(), 60);

  // The children's positions count from the box's top edge: the client area ends at the
  // bottom of the edit (top 20, 22 high).
  FGroupe->AjusterHauteur();
  EXPECT_EQ(FGroupe->RectClient().Bottom, 42);

  // With these alignments the height is dictated by the parent, so a request for 50 pixels more
  // must leave it as it was.
  for (TAlign a : {alClient, alLeft, alRight}) {
    FGroupe->SetAlign(a);
    const int h = FGroupe->GetHeight();
    FGroupe->SetHauteurClient(h + 50);
    EXPECT_EQ(FGroupe->GetHeight(), h) << "aligned " << static_cast<int>(a);
  }
}

TEST_F(Activation, AspectDuGroupe)
{
  EXPECT_TRUE(FGroupe->GetGestionActivation());
  EXPECT_FALSE(FGroupe->GetParentFont());
  EXPECT_TRUE(FGroupe->GetParentColor());
  EXPECT_EQ(FGroupe->GetFont().GetName(), "Arial");
  EXPECT_EQ(FGroupe->Margins().GetLeft(), 5);
  EXPECT_EQ(FGroupe->Margins().GetBottom(), 5);
  EXPECT_EQ(FGroupe->GetStyleElements(), TStyleElements{seBorder});
  // The cast starts from TControl, as in code that knows the box just as a control and has to
  // discover the interface at run time.
  EXPECT_NE(dynamic_cast<IClientRectAtypique*>(static_cast<TControl*>(FGroupe)), nullptr);
}

TEST(PetitsOutilsAffichage, LargeurDeTexteEtRectangleEcran)
{
  TFont LPolice;
  LPolice.SetName("Arial");
  LPolice.SetSize(10);
  const int w1 = TVnRetaillageObjet::LargeurTexteSelonPolice(LPolice, "M");
  const int w3 = TVnRetaillageObjet::LargeurTexteSelonPolice(LPolice, "MMM");
  EXPECT_GT(w1, 0);
  // Two pixels of slack absorb the rounding of character widths when three letters are measured
  // together.
  EXPECT_NEAR(w3, 3 * w1, 2);
  LPolice.SetSize(20);
  EXPECT_GT(TVnRetaillageObjet::LargeurTexteSelonPolice(LPolice, "M"), w1);
  EXPECT_EQ(TVnRetaillageObjet::LargeurTexteSelonPolice(LPolice, ""), 0);

  // Built without owner or parent, so there is no parent whose origin could be added to its
  // bounds.
  TEdit LSeul;
  LSeul.SetBounds(7, 8, 50, 20);
  EXPECT_EQ(RectEcranControle(&LSeul), Bounds(7, 8, 50, 20)) << "no parent: its own bounds";
}

TEST_F(Activation, RectangleEcranParLeParent)
{
  FFiche->Show();
  // The expected rectangle is built from the group's client origin on the screen plus the edit's
  // own 10, 20, so it holds wherever the form is placed.
  const TPoint o = FGroupe->ClientToScreen(TPoint{0, 0});
  EXPECT_EQ(RectEcranControle(FEditGroupe), Bounds(o.X + 10, o.Y + 20, 100, 22));
}

TEST_F(Activation, EvenementFaitDUneFermeture)
{
  // The shared counter doubles as a lifetime probe: its use count is 1 for this variable plus 1
  // for each living copy of the closure.
  auto LTemoin = std::make_shared<int>(0);
  TObject* LRecu = nullptr;
  {
    auto* LProprietaire = Creer<TComponent>(nullptr);
    TNotifyEvent e = CreerNotifyEvent(LProprietaire, [LTemoin, &LRecu](TObject* s) {
      ++*LTemoin;
      LRecu = s;
    });
    // Exactly 2 means that a single copy of the closure remains once the event has been made.
    EXPECT_EQ(LTemoin.use_count(), 2);
    e(FPanneau);
    EXPECT_EQ(*LTemoin, 1);
    EXPECT_EQ(LRecu, FPanneau);
    // The component has no owner of its own, so it is freed by hand. The event must not be called
    // after this point.
    LProprietaire->Free();
  }
  EXPECT_EQ(LTemoin.use_count(), 1) << "the closure goes with its owner";
}
