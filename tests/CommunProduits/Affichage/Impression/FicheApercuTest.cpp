// The print preview over reports of the small test printables: navigation and zoom commands,
// the fitting zooms, the wheel over the thumbnails and over the page, the envelope frame of
// postal letters, the zoom kept per orientation, a page bitmap that cannot be made, and the
// launches from the print and configuration commands.
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "../../../Commun/MessagesSimplesEssai.h"
#include "CibleMailEvaEssai.h"
#include "CommunProduits/Affichage/Controles/VnCheckBox.h"
#include "CommunProduits/Affichage/Dessin/VnGlyvoFontCodes.h"
#include "CommunProduits/Affichage/Fiches/VnFlatBoutonImage.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "CommunProduits/Affichage/Impression/FicheImp_Apercu.h"
#include "CommunProduits/Affichage/Impression/FicheImp_ApercuConfiguration.h"
#include "CommunProduits/Affichage/Impression/ImpressionCibleRapportImprimante.h"
#include "CommunProduits/Affichage/Liste/VnSkinListeLibelles.h"
#include "CommunProduits/Affichage/Liste/VnSkinListePanneau.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnConteneurs.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnNumericEdit.h"
#include "CommunProduits/Messagerie/I_VerificationParametresSmtp.h"
#include "Plateforme/Dessin/CodecsImages.h"
#include "Plateforme/Vcl/ExtCtrls.h"
#include "RapportEssai.h"
#include "tests/Commun/DialogueModalEssai.h"
#include "tests/Commun/FicheEssai.h"
#include "tests/Plateforme/Impression/ServiceImpressionFactice.h"
#include "tests/Plateforme/Impression/SpouleurPrive.h"

using namespace essai_rapport;

namespace
{
// A target that raises a printing error when launched.
class TCibleEnEchec : public TCibleEssai
{
  VN_CLASSE(TCibleEnEchec, TCibleEssai)
public:
  using TCibleEssai::TCibleEssai;
  bool Lancer() override
  {
    // Counted before the throw, so that the test can still see that the launch took place once.
    ++Lancements;
    throw EExceptionImpressionErreur("Imprimante débranchée");
  }
  int Lancements = 0;
};

// Plays the user's answer to the mail settings check: a test changes Reponse between two clicks
// and reads in Demandes how often the preview asked.
class TVerificationSmtp : public TObjetInterfacable, public IVerificationParametresSmtp
{
  VN_CLASSE(TVerificationSmtp, TObjetInterfacable, IVerificationParametresSmtp)
public:
  bool VerifierParametresSmtp() override
  {
    ++Demandes;
    return Reponse;
  }
  bool Reponse = true;
  int Demandes = 0;
};

// Owns the report through Rapport and the preview through the raw pointer F, while Cible only
// borrows from the report. Message boxes are collected in Messages instead of being shown, so
// tests can count and read them. The usual order is Preparer, Montrer, then Fermer or TearDown.
class FicheApercu : public FicheEssai
{
protected:
  void SetUp() override
  {
    FicheEssai::SetUp();
    // The preview opens at 95 % of the main form: 839 x 665 in portrait.
    FFiche->SetBounds(0, 0, 1000, 700);
    Application->SetMainForm(FFiche);
    FFiche->Show();
    Inscription = std::make_unique<TInscriptionMessagesSimplesEssai>(Messages);
  }
  void TearDown() override
  {
    // The preview holds a pointer to the report, so it must be freed before the report is
    // released.
    if (F)
      F->Free();
    F = nullptr;
    Rapport.reset();
    Inscription.reset();
    Application->SetMainForm(nullptr);
    FicheEssai::TearDown();
  }
  // A report of ANombrePages pages (one per source) previewed through ACible (a test target
  // when nil), of that kind.
  void Preparer(int ANombrePages, TypeCibleRapport AType = impCiblePDF, TCibleRapport* ACible = nullptr)
  {
    // Created only when absent: a test that needs its own target has to make the report first,
    // because the target is built on it. Sources add up on a report that is kept, so a test
    // wanting another page count resets Rapport before calling again.
    if (!Rapport)
      Rapport = CreerPossede<TRapportEssai>();
    Rapport->Options()->Orientation = poPortrait;
    Cible = ACible ? ACible : Creer<TCibleEssai>(Rapport.get());
    Rapport->ListeCibles()->AjouterCible(Cible, AType);
    Rapport->SetCibleRapport(Cible, AType);
    // One printable is enough for the report; a second call on the same report must not print each
    // source twice.
    if (!Rapport->NombreImprimables())
      Creer<TImprimableEssai>(Rapport.get(), "Bulletin", 2);
    for (int i = 0; i < ANombrePages; ++i)
      Rapport->AjouterSourceImprimable(Creer<TSourceEssai>("Élève " + std::to_string(i + 1)));
    // Lays out the pages now. This has to come before the preview gets the report, since
    // SetRapport does not keep a report without pages.
    Rapport->LancerApercu();
  }
  // The preview shown (not modal) over the report.
  TFicheApercuImp* Montrer(TypeCibleRapport AType = impCiblePDF)
  {
    F = Creer<TFicheApercuImp>(nullptr);
    // Report and target kind are both given before Show, which displays the first page straight
    // away.
    F->SetRapport(Rapport.get());
    F->SetTypeCible(AType);
    F->Show();
    return F;
  }
  void Fermer()
  {
    F->Close();
    F->Free();
    // Nulled so that TearDown does not free the preview again.
    F = nullptr;
  }
  // Pixels of that colour in the page view's picture.
  int PixelsDeCouleur(TColor ACouleur) const
  {
    // Counts exact matches only. A pixel blended by smoothing is another colour, so a caller
    // should compare with a threshold rather than an exact number.
    int n = 0;
    const TBitmap& b = F->BitmapApercu();
    for (int y = 0; y < b.Height(); ++y)
      for (int x = 0; x < b.Width(); ++x)
        n += b.CouleurPixel(x, y) == ACouleur;
    return n;
  }

  TObjetPossede<TRapportEssai> Rapport;
  TCibleRapport* Cible = nullptr;  // the report's target list owns it
  TFicheApercuImp* F = nullptr;
  IPtr<TMessagesSimplesEssai> Messages{Creer<TMessagesSimplesEssai>()};
  std::unique_ptr<TInscriptionMessagesSimplesEssai> Inscription;
};
}  // namespace

TEST_F(FicheApercu, LeTitreEtLeBoutonDeSortieSuiventLaCible)
{
  struct Cas
  {
    TypeCibleRapport Type;
    const char *Titre, *Bouton;
  };
  Preparer(1);
  // Title and button vary separately: the mail target keeps the printing title with its own button
  // text, and the Maileva target has the generation title but sends. The ICAL target reads like
  // the printer.
  for (const Cas& c :
       {Cas{impCibleImprimante, "Aperçu avant impression", "Imprimer"}, Cas{impCibleMail, "Aperçu avant impression", "Imprimer/Mailer"},
        Cas{impCiblePDF, "Aperçu avant génération", "Générer"}, Cas{impCiblePublication, "Aperçu avant génération", "Générer"},
        Cas{impCibleMaileva, "Aperçu avant génération", "Envoyer"}, Cas{impCibleICAL, "Aperçu avant impression", "Imprimer"}}) {
    SCOPED_TRACE(c.Bouton);
    F = Creer<TFicheApercuImp>(nullptr);
    // Neither a report nor Show is needed: the texts follow from the target kind alone.
    F->SetTypeCible(c.Type);
    EXPECT_EQ(c.Titre, F->GetCaption());
    EXPECT_EQ(c.Bouton, F->BoutonImprimer()->GetCaption());
    EXPECT_EQ(c.Bouton, F->BoutonImprimer()->GetHint());
    F->Free();
    F = nullptr;
  }
}

// A code point missing from the icon font draws an empty box; two buttons with one picture
// cannot be told apart.
TEST_F(FicheApercu, ChaqueBoutonDOutilAUnPictogrammeDeLaPoliceQuiLuiEstPropre)
{
  Preparer(1);
  Montrer();
  std::set<TypeCodeChar> LVus;
  for (TVnFlatBoutonImage* b :
       {F->BoutonPremierePage(), F->BoutonPagePrec(), F->BoutonPageSuiv(), F->BoutonDernierePage(), F->BoutonZoomAjuste(),
        F->BoutonZoom100(), F->BoutonZoomLargeur(), F->BoutonZoomMoins(), F->BoutonZoomPlus(), F->BoutonOutilImpression()}) {
    SCOPED_TRACE(b->GetName());
    const TypeCodeChar LCode = b->GlyphePrincipal().FCodeChar;
    EXPECT_NE("", NomGlyphe(LCode));
    // insert answers false for a code already in the set, so a failure is traced to the second
    // button of the pair.
    EXPECT_TRUE(LVus.insert(LCode).second);
  }
  Fermer();
}

TEST_F(FicheApercu, SansRapportLAperçuNeSOuvrePas)
{
  F = Creer<TFicheApercuImp>(nullptr);
  // This report dies at the end of the test body while F lives until TearDown, which is possible
  // only because an empty report is not kept by the preview.
  TRapportEssai LVide;
  F->SetRapport(&LVide);  // no page: not kept
  EXPECT_EQ(nullptr, F->Rapport());
  // Returns at once without entering a modal loop, which is why no closing callback is registered
  // here.
  EXPECT_FALSE(F->Executer());
  EXPECT_FALSE(F->GetVisible());
  EXPECT_EQ(Messages->Boites.size(), 1u);
  EXPECT_EQ("Impossible d'afficher l'aperçu, une erreur s'est produite.", Messages->Boites.at(0).Texte);
  EXPECT_EQ("Aperçu impossible", Messages->Boites.at(0).Titre);
}

TEST_F(FicheApercu, LaNavigationSuitLaPageAffichee)
{
  struct Etat
  {
    int Page;
    bool Premiere, Precedente, Suivante, Derniere;
  };
  Preparer(1);
  Montrer();
  // Takes the page and the expected state of the four navigation buttons: the first two are active
  // when a page precedes, the last two when one follows.
  const auto Verifier = [&](const Etat& e) {
    SCOPED_TRACE(e.Page);
    EXPECT_EQ(e.Page, F->PageCourante());
    EXPECT_EQ(e.Premiere, F->BoutonPremierePage()->GetEnabled());
    EXPECT_EQ(e.Precedente, F->BoutonPagePrec()->GetEnabled());
    EXPECT_EQ(e.Suivante, F->BoutonPageSuiv()->GetEnabled());
    EXPECT_EQ(e.Derniere, F->BoutonDernierePage()->GetEnabled());
  };
  Verifier({1, false, false, false, false});
  Fermer();
  // Dropped so that Preparer builds a new report; on the old one the four sources would come on
  // top of the first, for five pages.
  Rapport.reset();
  Preparer(4);
  Montrer();
  Verifier({1, false, false, true, true});
  EXPECT_EQ("Page 1 sur 4", F->ListeMiniatures()->LibelleSelection()->GetCaption());
  EXPECT_EQ(4, F->ListeMiniatures()->Grille()->RowCount());
  F->BoutonPageSuiv()->Click();
  Verifier({2, true, true, true, true});
  F->BoutonDernierePage()->Click();
  Verifier({4, true, true, false, false});
  EXPECT_EQ("Page 4 sur 4", F->ListeMiniatures()->LibelleSelection()->GetCaption());
  // Rows of the thumbnail grid are numbered from 1, so the row number is the page number.
  EXPECT_TRUE(F->ListeMiniatures()->Grille()->EstLigneSelectionnee(4));
  // Typing a page number goes through the same path as the buttons and updates their state too.
  F->EditPage()->SetValue(3);
  Verifier({3, true, true, true, true});
  F->BoutonPremierePage()->Click();
  Verifier({1, false, false, true, true});
  // Each page shown is replayed once at a zoom; a new zoom starts afresh.
  EXPECT_EQ(4u, F->PagesEnCache());
  // The walk 1, 2, 4, 3, 1 left four entries although page 1 came up twice. The new zoom drops
  // them all, and only the page on screen is drawn again.
  F->BoutonZoomPlus()->Click();
  EXPECT_EQ(1u, F->PagesEnCache());
}

TEST_F(FicheApercu, LeZoomVaParPasDeVingtEntreVingtEtDeuxCentQuarante)
{
  struct Cas
  {
    int Depart;
    bool Plus;
    int Arrivee;
    bool PlusActif, MoinsActif;
  };
  Preparer(2);
  Montrer();
  // The step is clamped, not refused: 230 + 20 = 250 gives 240, and 30 - 20 = 10 gives 20. The
  // button pointing beyond the bound reached is then disabled, while the other stays active.
  for (const Cas& c : {Cas{220, true, 240, false, true}, Cas{230, true, 240, false, true}, Cas{200, true, 220, true, true},
                       Cas{30, false, 20, true, false}, Cas{40, false, 20, true, false}, Cas{60, false, 40, true, true}}) {
    SCOPED_TRACE(c.Depart);
    // The edit accepts a zoom that is not a multiple of the step, such as 230 or 30, which is how
    // the clamping cases are reached.
    F->EditZoom()->SetValue(c.Depart);
    ASSERT_EQ(c.Depart, F->Zoom());
    (c.Plus ? F->BoutonZoomPlus() : F->BoutonZoomMoins())->Click();
    EXPECT_EQ(c.Arrivee, F->Zoom());
    EXPECT_EQ(c.PlusActif, F->BoutonZoomPlus()->GetEnabled());
    EXPECT_EQ(c.MoinsActif, F->BoutonZoomMoins()->GetEnabled());
    EXPECT_EQ(std::to_string(c.Arrivee) + "%", F->ListeMiniatures()->LibelleExtraction()->GetCaption());
    EXPECT_EQ(c.Arrivee, static_cast<int>(F->EditZoom()->GetValue()));
  }
  // The keyboard's numeric pad with Ctrl does the same.
  WPARAM k = 107;
  // The last case left the zoom at 40, so one step up gives 60 and the next key brings it back to
  // 40.
  F->KeyDown(k, {ssCtrl});
  EXPECT_EQ(60, F->Zoom());
  k = 109;
  F->KeyDown(k, {ssCtrl});
  EXPECT_EQ(40, F->Zoom());
}

TEST_F(FicheApercu, UnAjustementExactDonneQuatreVingtDixNeufEtLesAjustementsSontBornes)
{
  // The test pages are 400 x 300 pixels at 96 dots per inch, as the screen: at 100 % they
  // take their own size in the box.
  Preparer(1);
  Montrer();
  struct Cas
  {
    int Largeur, Hauteur;
    int Page, Largeur100;
  };
  // The fit stays one below the whole percentage: 401 pixels for a 400-pixel page give 99, and 801
  // give 199 by width while the height of 301 holds the page fit at 99. A 50 x 40 box would need
  // about 12 %, raised to 20; a box twenty times the page is lowered to 240.
  for (const Cas& c : {Cas{LargeurPage + 1, HauteurPage + 1, 99, 99}, Cas{2 * LargeurPage + 1, HauteurPage + 1, 99, 199},
                       Cas{50, 40, 20, 20}, Cas{20 * LargeurPage, 20 * HauteurPage, 240, 240}}) {
    SCOPED_TRACE(c.Largeur);
    // The alignment is removed first, because an aligned control takes its bounds from its parent
    // and would not keep the size set on the next line.
    F->SBApercu()->SetAlign(alNone);
    F->SBApercu()->SetBounds(0, 0, c.Largeur, c.Hauteur);
    EXPECT_EQ(c.Page, F->CalculerZoomPage());
    EXPECT_EQ(c.Largeur100, F->CalculerZoomLargeur());
  }
  // The box still has the size of the last case, twenty times the page, hence 240.
  F->BoutonZoomAjuste()->Click();
  EXPECT_EQ(240, F->Zoom());
  EXPECT_TRUE(F->BoutonZoomAjuste()->EstEnfonce());
  F->BoutonZoom100()->Click();
  EXPECT_EQ(100, F->Zoom());
  EXPECT_TRUE(F->BoutonZoom100()->EstEnfonce());
  EXPECT_FALSE(F->BoutonZoomAjuste()->EstEnfonce());
  // A fitting button stays down only while the zoom is the one it set; a plain step releases it.
  F->BoutonZoomMoins()->Click();
  EXPECT_FALSE(F->BoutonZoom100()->EstEnfonce());
}

TEST_F(FicheApercu, LaMoletteTourneLesPagesSurLesMiniaturesEtNeFaitPasDefilerLaPage)
{
  Preparer(3);
  Montrer();
  // At 240 % the 300-pixel page is 720 pixels high, more than the 665 of the form. A scroll bar
  // therefore exists, and finding the view unmoved below means something.
  F->EditZoom()->SetValue(240);
  ASSERT_TRUE(F->SBApercu()->VertScrollBar().Visible);
  // The wheel handlers take screen coordinates, and the form decides from this point which area
  // the wheel is over.
  const TPoint LSurListe = F->ListeMiniatures()->ClientToScreen({20, 20});
  const TPoint LSurPage = F->SBApercu()->ClientToScreen({20, 20});
  bool LTraite = false;
  // One notch towards the user, -120, goes to the next page; +120 goes back.
  F->VnSkinFormArrondieMouseWheel(F, {}, -120, LSurListe, LTraite);
  EXPECT_TRUE(LTraite);
  EXPECT_EQ(2, F->PageCourante());
  // Through the list's own wheel, as the pointer gives it.
  EXPECT_TRUE(F->ListeMiniatures()->DoMouseWheel({}, -120, LSurListe));
  EXPECT_EQ(3, F->PageCourante());
  EXPECT_TRUE(F->ListeMiniatures()->DoMouseWheel({}, 120, LSurListe));
  EXPECT_EQ(2, F->PageCourante());
  // Over the page: taken, nothing scrolls, the page stays.
  EXPECT_TRUE(F->SBApercu()->DoMouseWheel({}, -120, LSurPage));
  EXPECT_EQ(0, F->SBApercu()->GetVertPosition());
  EXPECT_EQ(2, F->PageCourante());
  EXPECT_EQ(240, F->Zoom());
  // With Ctrl the wheel zooms.
  EXPECT_TRUE(F->SBApercu()->DoMouseWheel({ssCtrl}, -120, LSurPage));
  // The notch that turned to the next page over the thumbnails goes one zoom step down here.
  EXPECT_EQ(220, F->Zoom());
  // Elsewhere on the form the wheel is left to the platform.
  LTraite = false;
  // LTraite is reset before the call and must come back false: that is how the form tells the
  // platform the wheel was not used.
  F->VnSkinFormArrondieMouseWheel(F, {}, -120, F->PaletteBouton()->ClientToScreen({2, 2}), LTraite);
  EXPECT_FALSE(LTraite);
}

TEST_F(FicheApercu, LeGlissementDeplaceLaVueDansSesBornes)
{
  Preparer(1);
  Montrer();
  // The enlarged page, 960 x 720 pixels, exceeds the view in both directions, so it can be dragged
  // and the cursor says so.
  F->EditZoom()->SetValue(240);
  TPaintBox* I = F->Image1();
  EXPECT_EQ(crSizeAll, I->GetCursor());
  I->OnMouseDown(I, mbLeft, {}, 10, 10);
  // Pressed at (10, 10) and moved to (40, 25): the scroll offsets follow the distance travelled,
  // 30 across and 15 down.
  I->OnMouseMove(I, {}, 40, 25);
  EXPECT_EQ(30, F->SBApercu()->GetHorzPosition() + 0 * F->SBApercu()->GetVertPosition());
  EXPECT_EQ(15, F->SBApercu()->GetVertPosition());
  I->OnMouseUp(I, mbLeft, {}, 40, 25);
  // Once the button is up a move no longer scrolls, so the offset stays at 15 instead of following
  // to 90.
  I->OnMouseMove(I, {}, 90, 90);
  EXPECT_EQ(15, F->SBApercu()->GetVertPosition());
  // At 20 % the page is 80 x 60 pixels and fits in the view: there is nothing left to drag, and
  // the next move shows the default cursor.
  F->EditZoom()->SetValue(20);
  I->OnMouseMove(I, {}, 0, 0);
  EXPECT_EQ(crDefault, I->GetCursor());
}

TEST_F(FicheApercu, LeZoomEstGardeParOrientation)
{
  Preparer(2);
  Rapport->Options()->SetZoomApercu(poPortrait, 60);
  Rapport->Options()->SetZoomApercu(poLandscape, 140);
  // Each orientation opens at its stored zoom and keeps the step made in the preview: 60 becomes
  // 80 in portrait, 140 becomes 160 in landscape.
  for (const auto& [LOrientation, LLu, LEcrit] : {std::tuple{poPortrait, 60, 80}, std::tuple{poLandscape, 140, 160}}) {
    SCOPED_TRACE(LLu);
    // Only the option changes between the two rounds and the pages are not laid out again: the
    // preview chooses the stored zoom from the report's orientation option.
    Rapport->Options()->Orientation = LOrientation;
    Montrer();
    EXPECT_EQ(LLu, F->Zoom());
    F->BoutonZoomPlus()->Click();
    Fermer();
    EXPECT_EQ(LEcrit, Rapport->Options()->GetZoomApercu(LOrientation));
  }
  // Read again after the landscape round, to show that closing it did not overwrite the portrait
  // value.
  EXPECT_EQ(80, Rapport->Options()->GetZoomApercu(poPortrait));
}

TEST_F(FicheApercu, UneImageImpossibleBaisseLeZoomJusquAVingtPuisLeDitUneFois)
{
  Preparer(1);
  F = Creer<TFicheApercuImp>(nullptr);
  F->SetRapport(Rapport.get());
  std::vector<int> LLargeurs;
  // A ceiling of 0 makes every width fail, down to the lowest zoom.
  int LPlafond = 0;
  // Replaces the sizing of the page bitmap, so that failure depends on the width alone. Each width
  // asked for is recorded before the throw, which lets the test count the attempts.
  F->SetDimensionnementBitmap([&](TBitmap& ABitmap, int W, int H) {
    LLargeurs.push_back(W);
    if (W > LPlafond)
      throw EInvalidGraphic("Image trop grande (" + std::to_string(W) + " × " + std::to_string(H) + " pixels).");
    ABitmap.SetSize(W, H);
  });
  // Stored before Show, so that the very first drawing starts from the highest zoom.
  Rapport->Options()->SetZoomApercu(poPortrait, 240);
  F->Show();
  EXPECT_EQ(20, F->Zoom());
  ASSERT_EQ(1u, Messages->Boites.size());
  EXPECT_NE(std::string::npos, Messages->Boites[0].Texte.find("Image trop grande")) << Messages->Boites[0].Texte;
  // 240, 220, ..., 20: each tried once.
  EXPECT_EQ(12u, LLargeurs.size());
  // Below a size that fits, the zoom steps down only as far as needed: at 60 % the 400-pixel
  // page is 240 pixels wide, and the picture 250 with its shadow.
  LPlafond = 250;
  // A width equal to the ceiling passes, since only W > LPlafond throws. At 80 % the page alone is
  // 320 pixels wide and fails; at 60 % the picture is exactly 250.
  F->EditZoom()->SetValue(240);
  EXPECT_EQ(60, F->Zoom());
  // Still the single box of the first descent: lowering the zoom to a size that works is not
  // reported to the user.
  EXPECT_EQ(1u, Messages->Boites.size());
}

TEST_F(FicheApercu, LeCadreEnveloppeSurLaPremierePageDesCourriersDeCinqFeuillesAuPlus)
{
  struct Cas
  {
    TPrinterOrientation Orientation;
    bool RectoVerso, SansCadre;
    int Pages;
    std::vector<bool> Cadres;  // per page
  };
  // Two letters are printed, so Cadres holds twice Pages entries and the frame falls on the first
  // page of each. Six single-sided pages make six sheets, one too many, while ten pages on both
  // sides make five, with frames on pages 1 and 11. Landscape, or a target that asks for no frame,
  // has none.
  for (const Cas& c :
       {Cas{poPortrait, false, false, 2, {true, false, true, false}}, Cas{poLandscape, false, false, 2, {false, false, false, false}},
        Cas{poPortrait, false, true, 2, {false, false, false, false}}, Cas{poPortrait, false, false, 6, std::vector<bool>(12, false)},
        Cas{poPortrait, true, false, 10, [] {
              std::vector<bool> v(20, false);
              v[0] = v[10] = true;
              return v;
            }()}}) {
    SCOPED_TRACE(c.Pages);
    auto LRapport = CreerPossede<TRapportCourrierEssai>();
    auto* LCible = Creer<TCibleMailEvaEssai>(LRapport.get());
    LCible->FRectoVerso = c.RectoVerso;
    LCible->FSansCadreApercu = c.SansCadre;
    LRapport->ListeCibles()->AjouterCible(LCible, impCibleMaileva);
    LRapport->SetCibleRapport(LCible, impCibleMaileva);
    LRapport->Options()->Orientation = c.Orientation;
    auto* LImprimable = Creer<TImprimableEssai>(LRapport.get(), "Lettre", c.Pages);
    // Rows this tall make the count given to the printable the number of pages per letter.
    LImprimable->HauteurRangee = 4000;
    for (const char* LNom : {"Durand", "Martin"})
      LRapport->AjouterSourceImprimable(Creer<TSourceCourrierEssai>(LNom, std::set<TypeCibleRapport>{impCibleMaileva}));
    LRapport->LancerApercu();
    // Also guards the loop below, which reads Cadres at the page number less one.
    ASSERT_EQ(static_cast<int>(c.Cadres.size()), LRapport->NumeroDernierePage());
    F = Creer<TFicheApercuImp>(nullptr);
    F->SetRapport(LRapport.get());
    F->SetTypeCible(impCibleMaileva);
    LRapport->Options()->SetZoomApercu(c.Orientation, 40);
    F->Show();
    for (int p = 1; p <= LRapport->NumeroDernierePage(); ++p) {
      F->AfficherPage(p, false);
      // The frame is the only silver drawn.
      EXPECT_EQ(c.Cadres[static_cast<size_t>(p - 1)], PixelsDeCouleur(clSilver) > 50) << "page " << p;
    }
    // Postal layout: no margin around the sheet.
    EXPECT_EQ(AdapterAuDPICourant(10), F->RectPage().Left);
    // F points at LRapport, which dies at the end of this round, so it cannot be left for TearDown
    // to free.
    F->Free();
    F = nullptr;
  }
}

TEST_F(FicheApercu, ImprimerLanceLaPlageEtFermeAvecOK)
{
  Preparer(5);
  auto* LCible = static_cast<TCibleEssai*>(Cible);
  // Laying out the preview may already have prepared the target, so the launch is checked as one
  // more than this count.
  const int LPreparations = LCible->Preparations;
  F = Creer<TFicheApercuImp>(nullptr);
  F->SetRapport(Rapport.get());
  F->SetTypeCible(impCiblePDF);
  // The callback is registered before Executer, which blocks until the preview closes.
  PendantDialogueModal<TFicheApercuImp>([](TFicheApercuImp* f) { f->BoutonImprimer()->Click(); });
  EXPECT_TRUE(F->Executer());
  EXPECT_EQ(LPreparations + 1, LCible->Preparations);
  // Fermer (or Esc) closes as a cancel.
  PendantDialogueModal<TFicheApercuImp>([](TFicheApercuImp* f) { f->BoutonFermer()->Click(); });
  EXPECT_FALSE(F->Executer());
  // One entry of five pages: the print button sent the whole range once, and closing the second
  // preview sent nothing.
  EXPECT_EQ(std::vector<int>{5}, LCible->PagesEnvoyees);
  EXPECT_EQ(std::vector<int>{5}, LCible->PagesEnvoyees);
  EXPECT_EQ(1, LCible->Options()->GetLimiteNumeroPremierePage());
  EXPECT_EQ(5, LCible->Options()->GetLimiteNumeroDernierePage());
  // Executer leaves the report out of preview mode, after a cancel as well as a print.
  EXPECT_FALSE(Rapport->EstApercu());
}

TEST_F(FicheApercu, LeCourrielSansVerificationNeLanceRien)
{
  // The mail target must be built on a report, so the argument creates one when there is none;
  // Preparer then finds Rapport set and keeps it.
  Preparer(2, impCibleMail, Creer<TCibleMailEssai>(Rapport ? Rapport.get() : (Rapport = CreerPossede<TRapportEssai>()).get()));
  auto* LCible = static_cast<TCibleEssai*>(Cible);
  Montrer(impCibleMail);
  // No check is registered at this point: the click neither sends anything nor sets a modal
  // result, and the preview stays open.
  F->BoutonImprimer()->Click();
  EXPECT_TRUE(LCible->PagesEnvoyees.empty());
  EXPECT_EQ(mrNone, F->GetModalResult());
  // A check the user completes lets it go.
  IPtr<TVerificationSmtp> LVerification(Creer<TVerificationSmtp>());
  // Registered under the interface's identifier, where the preview looks it up at the next click.
  TSingletonDictionnaireExtensions::AjouterExtensions({IVerificationParametresSmtp::IID},
                                                      IPtr<IInterface>(static_cast<IVerificationParametresSmtp*>(LVerification.get())));
  LVerification->Reponse = false;
  F->BoutonImprimer()->Click();
  EXPECT_EQ(mrNone, F->GetModalResult());
  EXPECT_TRUE(LCible->PagesEnvoyees.empty());
  LVerification->Reponse = true;
  F->BoutonImprimer()->Click();
  // The dictionary is shared by the whole process, so the check is removed before the last
  // expectations and does not reach the tests that follow.
  TSingletonDictionnaireExtensions::SupprimerExtension(IVerificationParametresSmtp::IID);
  // The refused click and the accepted one; the first click came before the registration.
  EXPECT_EQ(2, LVerification->Demandes);
  EXPECT_EQ(1u, LCible->PagesEnvoyees.size());
  EXPECT_EQ(mrOk, F->GetModalResult());
}

TEST_F(FicheApercu, UnLancementQuiLeveFermeParAnnulerApresTraiter)
{
  Rapport = CreerPossede<TRapportEssai>();
  auto* LCible = Creer<TCibleEnEchec>(Rapport.get());
  Preparer(2, impCiblePDF, LCible);
  Montrer();
  // The target's exception does not leave the click: the preview catches it and turns it into a
  // cancel.
  F->BoutonImprimer()->Click();
  EXPECT_EQ(1, LCible->Lancements);
  EXPECT_EQ(mrCancel, F->GetModalResult());
  // The error was told when the item failed: nothing more is shown.
  EXPECT_TRUE(Messages->Boites.empty());
  Fermer();
  // A launch that answers no closes by cancel too.
  Rapport.reset();
  Preparer(2);
  // The pages are sent normally and only the answer is false, which separates this case from the
  // exception above.
  static_cast<TCibleEssai*>(Cible)->ResultatLancer = false;
  Montrer();
  F->BoutonImprimer()->Click();
  EXPECT_EQ(1u, static_cast<TCibleEssai*>(Cible)->PagesEnvoyees.size());
  EXPECT_EQ(mrCancel, F->GetModalResult());
}

TEST_F(FicheApercu, LaConfigurationImprimeLaPlageChoisieEtRendOK)
{
  TImprimantesFactices LImprimantes{{{"Accueil", true}}};
  LImprimantes.Service().ResolutionLue = {96, 96};
  Rapport = CreerPossede<TRapportEssai>();
  auto* LCible = Creer<TCibleRapportImprimante>(Rapport.get());
  Rapport->Options()->NomDuJob = "Paie";
  Preparer(6, impCibleImprimante, LCible);
  F = Creer<TFicheApercuImp>(nullptr);
  F->SetRapport(Rapport.get());
  F->SetTypeCible(impCibleImprimante);
  // Two modal dialogs are nested. This callback runs inside the preview, moves from page 1 to page
  // 3, then opens the page selection, whose own callback runs inside it.
  PendantDialogueModal<TFicheApercuImp>([](TFicheApercuImp* f) {
    EXPECT_TRUE(f->BoutonOutilImpression()->GetVisible());
    f->BoutonPageSuiv()->Click();
    f->BoutonPageSuiv()->Click();
    // Must be registered before the click on the tool button, as that click blocks until the page
    // selection closes.
    PendantDialogueModal<TFicheApercuImpConfiguration>([](TFicheApercuImpConfiguration* d) {
      EXPECT_EQ(6, d->DocumentImprime().NombrePage);
      EXPECT_EQ(3, d->DocumentImprime().PageCourante);
      // Reduces the range to page 3 alone; the copies are then taken by calling OnExit, because
      // setting the text does not leave the edit.
      d->RadioBoutonPageEnCours()->SetChecked(true);
      d->EditNombreCopies()->SetText("2");
      d->EditNombreCopies()->OnExit(d->EditNombreCopies());
      d->BoutonImprimer()->Click();
    });
    f->BoutonOutilImpression()->Click();
  });
  // The preview's own print button is never pressed: confirming the page selection launches the
  // print and closes the preview with OK.
  EXPECT_TRUE(F->Executer());
  EXPECT_EQ(3, F->PageDebut());
  EXPECT_EQ(3, F->PageFin());
  EXPECT_EQ(2, LCible->OptionsImprimante()->NbCopies);
  ASSERT_EQ(1u, LImprimantes.Service().Travaux.size());
  EXPECT_EQ(2, LImprimantes.Service().Travaux[0]->Options.Copies);
  // The job holds one page although two copies were asked for: copies travel as a job option and
  // are not repeated in the document.
  EXPECT_EQ(1, essai_spouleur::NombrePages(LImprimantes.Service().Travaux[0]->Octets));
}
