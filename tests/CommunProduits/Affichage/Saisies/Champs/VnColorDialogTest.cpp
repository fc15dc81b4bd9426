// The colour dialog: the honeycomb's layout and hit test, the custom-colour lines read and written
// by Execute with its options, and the picker's choices (hexagons, the hue and saturation field,
// the luminance arrow and wheel, the HSL, RGB and hexadecimal entries, the swatches).
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "CommunProduits/Affichage/Fiches/VnLabel.h"
#include "CommunProduits/Affichage/Fiches/VnSkinPanel.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnColorDialog.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnEditMask.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnNumericEdit.h"
#include "CommunProduits/Fondation/OptionsDeveloppeur.h"
#include "Plateforme/Vcl/ExtCtrls.h"
#include "Plateforme/Vcl/StdCtrls.h"
#include "tests/Commun/DialogueModalEssai.h"
#include "tests/CommunProduits/Affichage/Saisies/Champs/FicheSaisieEssai.h"

namespace
{
// Rows hold 5, 6, 7, 8, 9, 8, 7, 6 and 5 hexagons, so the middle row begins at index 26 and its
// fifth hexagon is 30.
constexpr int Centre = 30;
// A TColor keeps red in its low byte and blue in its third, so this value is FF0000 in hexadecimal
// and appears as 00FF0000 in the custom-colour lines.
constexpr TColor Bleu = RGB(0, 0, 255);

// The middle of a hexagon of the honeycomb.
TPoint MilieuHexagone(int AIndice)
{
  // Points[0] gives the left edge and Points[1] the top, so the offsets 13 and 14 land well inside
  // the hexagon, clear of its outline.
  const auto& P = HexagonesCouleurs()[AIndice].Points;
  return {P[0].X + 13, P[1].Y + 14};
}

// What an OK writes when no swatch is filled: sixteen lines, ColorA to ColorP, because white
// stands for an empty swatch. Tests that fill swatches start from this list and replace single
// entries.
std::vector<std::string> LignesBlanches()
{
  std::vector<std::string> L;
  for (char c = 'A'; c <= 'P'; ++c)
    L.push_back(std::string("Color") + c + "=00FFFFFF");
  return L;
}

// Tests reach the picker in two ways. Executer goes through the whole dialog, so options and
// custom-colour lines are converted on the way in and out; Picker builds the window alone, for
// tests that call its handlers directly.
class VnColorDialog : public FicheSaisieEssai
{
protected:
  void SetUp() override
  {
    FicheSaisieEssai::SetUp();
    FDialogue = Creer<TVnColorDialog>(FFiche);
  }
  // A picker outside any modal loop, starting on red. The caller ends it with Free.
  TVnPickColorDialog* Picker()
  {
    auto* p = Creer<TVnPickColorDialog>(FFiche);
    p->Initialiser(clRed);
    return p;
  }
  // Executes the dialog; AAction runs in the open picker, which then closes with AResultat.
  bool Executer(std::function<void(TVnPickColorDialog*)> AAction, TModalResult AResultat = mrOk)
  {
    // The action has to be registered before Execute, which does not return until the picker
    // closes. The result is set after AAction, so it replaces any modal result the action left
    // behind; a test that cares about that one must read it inside AAction.
    PendantDialogueModal<TVnPickColorDialog>([AAction, AResultat](TVnPickColorDialog* p) {
      AAction(p);
      p->SetModalResult(AResultat);
    });
    return FDialogue->Execute();
  }
  TVnColorDialog* FDialogue = nullptr;
};
}  // namespace

TEST(VnColorDialogRuche, SoixanteEtUnHexagonesEnNeufRangeesAvecLeBlancAuCentre)
{
  const auto& L = HexagonesCouleurs();
  ASSERT_EQ(size_t(NombreHexagones), L.size());
  EXPECT_EQ(RGB(0xC3, 0x4C, 0x1F), L.front().Couleur);
  EXPECT_EQ(RGB(0x14, 0x48, 0x97), L.back().Couleur);
  EXPECT_EQ(clWhite, L[Centre].Couleur);
  // The centre row starts at 0 and lies at 84; the last row starts at 52 and lies at 168.
  EXPECT_EQ((TPoint{0, 84 + 7}), L[26].Points[0]);
  // A row of 5 is indented by two hexagons against the row of 9, so 52 means a pitch of 26 pixels.
  EXPECT_EQ((TPoint{52 + 25, 168 + 20}), L[56].Points[4]);
  // Hit test and layout must agree for each index: the middle of hexagon i has to give i back,
  // which also catches overlapping neighbours.
  for (int i = 0; i < NombreHexagones; ++i) {
    const TPoint P = MilieuHexagone(i);
    EXPECT_EQ(i, HexagoneEnPoint(P.X, P.Y)) << i;
  }
  // The corners of the picture lie between hexagons.
  EXPECT_EQ(-1, HexagoneEnPoint(0, 0));
  // The last pixel of the picture: 9 hexagons of 26 make a width of 234, and the last row at 168
  // plus a height of 28 makes 196.
  EXPECT_EQ(-1, HexagoneEnPoint(233, 195));
}

TEST(VnColorDialogRuche, LignesDeCouleursPersonnalisees)
{
  // The value is hexadecimal and may be short: "ff" is 0x0000FF, which is red. A missing "=", an
  // empty name or value, a non-hexadecimal digit or a second "=" gives white, the same value as an
  // empty swatch.
  const struct
  {
    const char* Ligne;
    TColor Couleur;
  } Cas[] = {
    {"ColorA=000000FF", clRed}, {"ColorB=00FF0000", Bleu}, {"ColorC=ff", clRed},   {"ColorD", clWhite},
    {"=000000FF", clWhite},     {"ColorE=", clWhite},      {"ColorF=zz", clWhite}, {"ColorG=0000FF00=1", clWhite},
  };
  for (const auto& c : Cas)
    EXPECT_EQ(c.Couleur, CouleurDeLignePerso(c.Ligne)) << c.Ligne;
}

TEST_F(VnColorDialog, RougeSansCouleursPersonnaliseesOuvreLeChoixEtroitEtOKRendRougeEtSeizeLignesBlanches)
{
  EXPECT_EQ(clRed, FDialogue->GetColor());
  // This and the next local start with values the checks reject, so the test fails if the action
  // never ran.
  bool LEtendue = true;
  TColor LAncienne = clNone;
  EXPECT_TRUE(Executer([&](TVnPickColorDialog* p) {
    LEtendue = p->Etendue();
    LAncienne = p->LblOldClr()->GetColor();
    EXPECT_TRUE(p->BtnOpenPerso()->GetEnabled());
    EXPECT_FALSE(p->BtnHelp()->GetVisible());
    EXPECT_EQ("Choix de couleur", p->GetCaption());
  }));
  EXPECT_FALSE(LEtendue);
  EXPECT_EQ(clRed, LAncienne);
  EXPECT_EQ(clRed, FDialogue->GetColor());
  EXPECT_EQ(LignesBlanches(), FDialogue->GetCustomColors());
}

TEST_F(VnColorDialog, LesLignesRemplissentLesCasesLibresUneFoisChaqueCouleurEtAnnulerNeChangeRien)
{
  // Swatches are filled in order, not by letter: blue goes to 0, red to 1, and ColorE's green to 2
  // because ColorB and ColorD are passed over.
  const std::vector<std::string> LLignes = {"ColorA=00FF0000", "ColorB", "ColorC=000000FF", "ColorD=00FF0000", "ColorE=0000FF00"};
  FDialogue->SetCustomColors(LLignes);
  std::vector<TColor> LCases;
  std::vector<bool> LMarques;
  EXPECT_FALSE(Executer(
    [&](TVnPickColorDialog* p) {
      for (int i = 0; i < NombreCouleursPerso; ++i) {
        LCases.push_back(p->CouleurPerso(i));
        LMarques.push_back(p->PersoMarquee(i));
      }
      // A real pick, so that cancelling has a changed colour to discard.
      p->ImageMouseUp(p->ImgPolygon(), mbLeft, {}, MilieuHexagone(0).X, MilieuHexagone(0).Y);
    },
    mrCancel));
  // Stops here if the action did not run, since the checks below index into the vector.
  ASSERT_EQ(size_t(NombreCouleursPerso), LCases.size());
  // The line without "=" and the repeated blue take no swatch; red is the dialog's colour.
  EXPECT_EQ(Bleu, LCases[0]);
  EXPECT_EQ(clRed, LCases[1]);
  EXPECT_EQ(RGB(0, 255, 0), LCases[2]);
  EXPECT_EQ(clWhite, LCases[3]);
  // The mark sits on the swatch equal to the current colour, here red in swatch 1.
  EXPECT_EQ((std::vector<bool>{false, true, false}), std::vector<bool>(LMarques.begin(), LMarques.begin() + 3));
  EXPECT_EQ(clRed, FDialogue->GetColor());
  // Cancel leaves the lines as they were given, including the malformed and repeated ones; they
  // are not rewritten as sixteen lines.
  EXPECT_EQ(LLignes, FDialogue->GetCustomColors());
}

TEST_F(VnColorDialog, OKRendLaCouleurChoisieEtLesCases)
{
  FDialogue->SetCustomColors({"ColorA=00FF0000"});
  EXPECT_TRUE(Executer([](TVnPickColorDialog* p) {
    // White is picked first and then replaced, so only the last pick may reach the dialog.
    p->ImageMouseUp(p->ImgPolygon(), mbLeft, {}, MilieuHexagone(Centre).X, MilieuHexagone(Centre).Y);
    p->ImageMouseUp(p->ImgPolygon(), mbLeft, {}, MilieuHexagone(0).X, MilieuHexagone(0).Y);
    p->BtnAddPersoClick(nullptr);
  }));
  EXPECT_EQ(RGB(0xC3, 0x4C, 0x1F), FDialogue->GetColor());
  std::vector<std::string> LAttendues = LignesBlanches();
  LAttendues[0] = "ColorA=00FF0000";
  // The added colour takes the first white swatch, number 1. RGB(0xC3, 0x4C, 0x1F) is written blue
  // first, hence 001F4CC3.
  LAttendues[1] = "ColorB=001F4CC3";
  EXPECT_EQ(LAttendues, FDialogue->GetCustomColors());
}

TEST_F(VnColorDialog, LesOptionsOuvrentEntierInterdisentDOuvrirOuMontrentLAide)
{
  // The button that opens the custom colours is disabled both when they are already open and when
  // opening is forbidden. In the last case only the help option shows in these three results.
  const struct
  {
    TColorDialogOptions Options;
    bool Etendue, OuvrirActif, Aide;
  } Cas[] = {
    {{cdFullOpen}, true, false, false},
    {{cdPreventFullOpen}, false, false, false},
    {{cdShowHelp, cdSolidColor, cdAnyColor}, false, true, true},
  };
  for (const auto& c : Cas) {
    FDialogue->SetOptions(c.Options);
    bool LEtendue = false, LOuvrirActif = false, LAide = false;
    EXPECT_FALSE(Executer(
      [&](TVnPickColorDialog* p) {
        LEtendue = p->Etendue();
        LOuvrirActif = p->BtnOpenPerso()->GetEnabled();
        LAide = p->BtnHelp()->GetVisible();
      },
      mrCancel));
    EXPECT_EQ(c.Etendue, LEtendue);
    EXPECT_EQ(c.OuvrirActif, LOuvrirActif);
    EXPECT_EQ(c.Aide, LAide);
  }
}

TEST_F(VnColorDialog, OuvrirLesCouleursPersonnaliseesElargitJusquALaFleche)
{
  TVnPickColorDialog* p = Picker();
  EXPECT_EQ(245, p->ClientWidth());
  p->BtnOpenPersoClick(nullptr);
  EXPECT_EQ(525, p->ClientWidth());
  // Widening goes one way: once open, the button has nothing left to do and is disabled.
  EXPECT_FALSE(p->BtnOpenPerso()->GetEnabled());
  EXPECT_TRUE(p->Etendue());
  p->Free();
}

TEST_F(VnColorDialog, LeCentreChoisitLeBlancEtLEntoureDeNoirLesAutresDeBlanc)
{
  TVnPickColorDialog* p = Picker();
  // The starting red selects no hexagon.
  EXPECT_EQ(-1, p->HexagoneChoisi());
  const TPoint c = MilieuHexagone(Centre);
  // Moving with the left button held picks just as a click does.
  p->ImageMouseMove(p->ImgPolygon(), {ssLeft}, c.X, c.Y);
  EXPECT_EQ(clWhite, p->NouvelleCouleur());
  EXPECT_EQ(Centre, p->HexagoneChoisi());
  // The fields are hue, luminance, saturation, in that order, each on a scale of 0 to 240. White
  // has no hue of its own, and the conversion gives it 160.
  EXPECT_EQ((TypeTSL{160, 240, 0}), p->TSLCourante());
  EXPECT_EQ(255, p->EdR()->GetValue());
  EXPECT_EQ(240, p->EdL()->GetValue());
  // The top edge of the centre hexagon (y 84) and a pixel inside it.
  EXPECT_EQ(clBlack, p->ImgPolygon()->Image().CouleurPixel(c.X, 84));
  EXPECT_EQ(clWhite, p->ImgPolygon()->Image().CouleurPixel(c.X, c.Y));

  const TPoint h = MilieuHexagone(1);
  p->ImageMouseUp(p->ImgPolygon(), mbLeft, {}, h.X, h.Y);
  EXPECT_EQ(RGB(0xD4, 0x53, 0x4C), p->NouvelleCouleur());
  // Hexagon 1 is in the top row, so its upper edge is at y 0. Its outline is white, whereas the
  // white centre needs black to stand out.
  EXPECT_EQ(clWhite, p->ImgPolygon()->Image().CouleurPixel(h.X, 0));
  EXPECT_EQ(RGB(0xD4, 0x53, 0x4C), p->ImgPolygon()->Image().CouleurPixel(h.X, h.Y));

  // Between hexagons, and without the left button, nothing changes.
  p->ImageMouseUp(p->ImgPolygon(), mbLeft, {}, 0, 0);
  p->ImageMouseMove(p->ImgPolygon(), {}, c.X, c.Y);
  p->ImageMouseUp(p->ImgPolygon(), mbRight, {}, c.X, c.Y);
  EXPECT_EQ(RGB(0xD4, 0x53, 0x4C), p->NouvelleCouleur());
  p->Free();
}

TEST_F(VnColorDialog, LaMireDonneTeinteEtSaturationEtLaFlecheLaLuminance)
{
  TVnPickColorDialog* p = Picker();
  // Hue across, saturation down, at luminance 120; the cross marks red's point in the corner.
  EXPECT_EQ(TSLVersCouleur({120, 120, 120}), p->ImgMireHSL()->Image().CouleurPixel(120, 120));
  EXPECT_EQ(TSLVersCouleur({200, 120, 230}), p->ImgMireHSL()->Image().CouleurPixel(200, 10));
  EXPECT_EQ(clBlack, p->ImgMireHSL()->Image().CouleurPixel(3 + 1, 0));
  // The x is the hue and 240 minus y the saturation: (80, 40) gives 80 and 200, while the
  // luminance stays at 120.
  p->ImageMouseUp(p->ImgMireHSL(), mbLeft, {}, 80, 40);
  EXPECT_EQ((TypeTSL{80, 120, 200}), p->TSLCourante());
  EXPECT_EQ(TSLVersCouleur({80, 120, 200}), p->NouvelleCouleur());
  EXPECT_EQ(80, p->EdH()->GetValue());
  EXPECT_EQ(200, p->EdS()->GetValue());
  EXPECT_EQ(GetGValue(p->NouvelleCouleur()), p->EdG()->GetValue());
  // Beyond the field: hue 240 and saturation 0; before it: 0 and 240.
  p->ImageMouseMove(p->ImgMireHSL(), {ssLeft}, 500, 500);
  EXPECT_EQ(240, p->TSLCourante().Teinte);
  EXPECT_EQ(0, p->TSLCourante().Saturation);
  p->ImageMouseMove(p->ImgMireHSL(), {ssLeft}, -3, -3);
  EXPECT_EQ(0, p->TSLCourante().Teinte);
  EXPECT_EQ(240, p->TSLCourante().Saturation);

  // The arrow dragged to the top: luminance 240, white whatever the hue.
  p->PanelArrowMouseMove(p->PanelArrow(), {ssLeft}, 3, -20);
  EXPECT_EQ(240, p->TSLCourante().Luminance);
  EXPECT_EQ(clWhite, p->NouvelleCouleur());
  p->PanelArrowMouseUp(p->PanelArrow(), mbLeft, {}, 3, 120);
  EXPECT_EQ(120, p->TSLCourante().Luminance);
  p->PanelArrowMouseUp(p->PanelArrow(), mbLeft, {}, 3, 1000);
  // The y is held at 252 - 11 - 1 = 240, so the expression comes to 0: the bottom of the arrow's
  // travel is black.
  EXPECT_EQ(240 - 240 * (252 - 11 - 1) / 240, p->TSLCourante().Luminance);
  // The gradient runs from white at the top to black at the bottom, framed.
  EXPECT_EQ(TSLVersCouleur({0, 239, 240}), p->DegradeL().CouleurPixel(6, 1));
  // Row y shows luminance 240 - y, so row 238 shows 2. Hue 0 and saturation 240 still come from
  // the drag to (-3, -3): passing through white and black with the arrow has not lost them.
  EXPECT_EQ(TSLVersCouleur({0, 2, 240}), p->DegradeL().CouleurPixel(6, 238));

  bool LTraite = false;
  // The luminance is already 0 from the arrow, so a notch down is handled but stays at 0. The
  // notch up that follows adds 1.
  p->LuminanceMouseWheel(p->PanelDegradeL(), {}, -120, {}, LTraite);
  EXPECT_TRUE(LTraite);
  EXPECT_EQ(0, p->EdL()->GetValue());
  p->LuminanceMouseWheel(p->PanelArrow(), {}, 120, {}, LTraite);
  EXPECT_EQ(1, p->EdL()->GetValue());
  EXPECT_EQ(1, p->TSLCourante().Luminance);
  p->Free();
}

TEST_F(VnColorDialog, LesEntreesTSLRVBEtHexadecimaleSeSuivent)
{
  TVnPickColorDialog* p = Picker();
  EXPECT_EQ((TypeTSL{0, 120, 240}), p->TSLCourante());
  EXPECT_EQ("0000FF", p->EdHexColor()->GetText());
  // Setting one entry recomputes the colour and refreshes the others. Hue 80 is a third of 240,
  // which is pure green.
  p->EdH()->SetValue(80);
  EXPECT_EQ(RGB(0, 255, 0), p->NouvelleCouleur());
  EXPECT_EQ(0, p->EdR()->GetValue());
  EXPECT_EQ(255, p->EdG()->GetValue());
  EXPECT_EQ("00FF00", p->EdHexColor()->GetText());

  p->EdB()->SetValue(255);
  EXPECT_EQ(RGB(0, 255, 255), p->NouvelleCouleur());
  // Green with full blue is cyan, halfway round the hue scale.
  EXPECT_EQ(120, p->EdH()->GetValue());

  // Blue first: the TColor value as it is stored.
  p->EdHexColor()->SetText("FF0000");
  EXPECT_EQ(Bleu, p->NouvelleCouleur());
  EXPECT_EQ(160, p->EdH()->GetValue());
  EXPECT_EQ(255, p->EdB()->GetValue());

  // Letters a to f become capitals and digits pass; other characters are swallowed by setting the
  // key to 0. Backspace must get through, or the entry could not be corrected.
  const struct
  {
    char16_t Touche, Resultat;
  } Touches[] = {{u'a', u'A'}, {u'f', u'F'}, {u'7', u'7'}, {u'g', 0}, {u'#', 0}, {u'\b', u'\b'}};
  for (const auto& t : Touches) {
    // A copy, because the handler changes the key through its reference and the table is const.
    char16_t k = t.Touche;
    p->EdHexColorKeyPress(nullptr, k);
    EXPECT_EQ(t.Resultat, k) << int(t.Touche);
  }
  p->Free();
}

TEST_F(VnColorDialog, LEntreeHexadecimaleNeSeMontreQueSousLOptionDuDeveloppeur)
{
  for (bool LEspion : {false, true}) {
    // Empty in the first pass, so that picker is built with no options source. In the second it
    // must be filled before Picker() runs, and it lasts until the picker has been freed.
    std::optional<TInscriptionService<ISourceOptionsDeveloppeur>> LSource;
    if (LEspion)
      LSource.emplace(Creer<TSourceOptionsDeveloppeur>(nullptr, &LEspion));
    TVnPickColorDialog* p = Picker();
    EXPECT_EQ(LEspion, p->EdHexColor()->GetVisible());
    EXPECT_EQ(LEspion, p->LblHashTag()->GetVisible());
    p->Free();
  }
}

TEST_F(VnColorDialog, LesCasesPersonnalisees)
{
  TVnPickColorDialog* p = Picker();
  // A white swatch is empty: its click changes nothing.
  p->PnlClrClick(p->PnlClr(0));
  EXPECT_EQ(clRed, p->NouvelleCouleur());

  p->BtnAddPersoClick(nullptr);
  EXPECT_EQ(clRed, p->CouleurPerso(0));
  EXPECT_TRUE(p->PersoMarquee(0));
  // A colour already held takes no second swatch.
  p->BtnAddPersoClick(nullptr);
  EXPECT_EQ(clWhite, p->CouleurPerso(1));

  // Fills the other fifteen swatches with distinct colours that are not white, leaving none free
  // for the next addition.
  for (int i = 1; i < NombreCouleursPerso; ++i)
    p->SetCouleurPerso(i, RGB(uint8_t(i), 0, 0));
  p->EdG()->SetValue(200);
  const TColor LNouvelle = p->NouvelleCouleur();
  // The mark follows the current colour, so it leaves swatch 0 as soon as an entry changes that
  // colour.
  EXPECT_FALSE(p->PersoMarquee(0));
  p->BtnAddPersoClick(nullptr);
  // With no swatch free, the last one is overwritten; swatch 14 keeps its colour, so nothing is
  // shifted.
  EXPECT_EQ(LNouvelle, p->CouleurPerso(15));
  EXPECT_EQ(RGB(14, 0, 0), p->CouleurPerso(14));
  EXPECT_TRUE(p->PersoMarquee(15));

  p->PnlClrClick(p->PnlClr(0));
  EXPECT_EQ(clRed, p->NouvelleCouleur());
  EXPECT_EQ(255, p->EdR()->GetValue());
  EXPECT_EQ(0, p->EdH()->GetValue());
  EXPECT_TRUE(p->PersoMarquee(0));
  EXPECT_FALSE(p->PersoMarquee(15));
  p->Free();
}

TEST_F(VnColorDialog, UnDoubleClicValide)
{
  // Pass 0 double-clicks the honeycomb, pass 1 a swatch.
  for (int LSource = 0; LSource < 2; ++LSource) {
    bool LFerme = false;
    EXPECT_TRUE(Executer([&](TVnPickColorDialog* p) {
      if (LSource == 0)
        p->ImgPolygonDblClick(nullptr);
      else
        p->PnlClr1DblClick(nullptr);
      // Read inside the action, before Executer sets mrOk itself; checking only the result of
      // Executer would pass even if the double click did nothing.
      LFerme = p->GetModalResult() == mrOk;
    }));
    EXPECT_TRUE(LFerme);
  }
}
