// The image-usage dump on small trees of the headless back end: the glyph descriptions, the table
// of what a control and its windowed descendants draw, its two picture modes, and texts that
// would break the HTML.
#include <gtest/gtest.h>

#include <utility>

#include "CommunProduits/Affichage/Debogage/DumpImagesUtilisees.h"
#include "CommunProduits/Affichage/Dessin/VnGlyvoFontCombinaisons.h"
#include "CommunProduits/Fondation/TracePngEcran.h"
#include "CommunProduits/Parametres/OptionsLibrairies.h"
#include "tests/Commun/CacheImagesEssai.h"
#include "tests/Commun/FicheEssai.h"
#include "tests/CommunProduits/Affichage/Debogage/ControlesEspions.h"

TEST(DescriptionGlyphes, CodesEtNoms)
{
  std::vector<std::string> LCodes{"reste"}, LNoms{"reste"};
  EXPECT_FALSE(DecrireCaracteresGlyvo("", LCodes, LNoms));
  EXPECT_TRUE(LCodes.empty());
  EXPECT_TRUE(LNoms.empty());
  // a named glyph, then a letter the icon font does not name
  ASSERT_TRUE(DecrireCaracteresGlyvo(TexteCodeChar(C_icon_bug) + "A", LCodes, LNoms));
  EXPECT_EQ(LCodes, (std::vector<std::string>{"#F188", "#0041"}));
  EXPECT_EQ(LNoms, (std::vector<std::string>{" C_icon_bug", ""}));

  struct Cas
  {
    TypeCodeChar Caractere;
    const char* Attendu;
  };
  for (const Cas& c : {Cas{C_icon_bug, "#F188: C_icon_bug"}, Cas{u'A', "#0041:"}, Cas{0, ""}})
    EXPECT_EQ(DescriptionCaractereGlyvo(c.Caractere), c.Attendu);

  EXPECT_EQ(CellulesCaracteresGlyvo(""), "<td></td>");
  EXPECT_EQ(CellulesCaracteresGlyvo(TexteCodeChar(C_icon_bug) + "A"), "<td>#F188</td><td> C_icon_bug</td><td>#0041</td><td></td>");
}

namespace
{
// A shown form and a panel whose painting reports a glyph, a picture and a text, a plain label
// inside it and a windowed child with its own label; the recorder listens.
class DumpImages : public FicheEssai
{
protected:
  void SetUp() override
  {
    FicheEssai::SetUp();
    FEspion = std::exchange(GOptionsLibrairies.EspionStructureVarne, true);
    FPanneau = Ajouter<TControleEspion>(FFiche, Rect(10, 10, 300, 200));
    FLabel = Ajouter<TGraphiqueEspion>(FPanneau, Rect(5, 5, 100, 25));
    FFils = Ajouter<TControleEspion>(FPanneau, Rect(5, 40, 200, 150));
    FLabelFils = Ajouter<TGraphiqueEspion>(FFils, Rect(5, 5, 100, 25));
    FPanneau->Glyphes = TexteCodeChar(C_icon_bug);
    FPanneau->Image = "CocheVerte";
    FLabel->Texte = "Nom <b>gras</b> & co";
    FLabelFils->Texte = "Dans le fils";
    FFiche->Show();
    Application->ProcessMessages();
  }
  void TearDown() override
  {
    GOptionsLibrairies.EspionStructureVarne = FEspion;
    TDebuggerListeImage::Reset();
    FicheEssai::TearDown();
  }
  TCacheImagesEssai FCache;
  bool FEspion = false;
  TControleEspion* FPanneau = nullptr;
  TGraphiqueEspion* FLabel = nullptr;
  TControleEspion* FFils = nullptr;
  TGraphiqueEspion* FLabelFils = nullptr;
};
}  // namespace

TEST_F(DumpImages, RienDEnregistreDonneUnTexteVide)
{
  FPanneau->Glyphes.clear();
  FPanneau->Image.clear();
  FLabel->Texte.clear();
  FLabelFils->Texte.clear();
  EXPECT_EQ(DumpHTMLImagesUtilisees(FPanneau, 0), "");
  GOptionsLibrairies.EspionStructureVarne = false;
  FLabel->Texte = "sans espion";
  EXPECT_EQ(DumpHTMLImagesUtilisees(FPanneau, 0), "");
}

TEST_F(DumpImages, TableParGenreDansLOrdreDuRecorder)
{
  const std::string LTable = DumpHTMLImagesUtilisees(FPanneau, 0);
  ASSERT_TRUE(LTable.starts_with("<table border=\"1\"><tr><th>GlyvoFont</th></tr><tr><td>#F188</td><td> C_icon_bug</td><td>")) << LTable;
  EXPECT_TRUE(LTable.ends_with("</table>"));
  const size_t LImages = LTable.find("<tr><th>PngImage</th></tr><tr><td>CocheVerte</td><td>");
  const size_t LTextes = LTable.find("<tr><th>Texte brut</th></tr>");
  ASSERT_NE(LImages, std::string::npos);
  ASSERT_NE(LTextes, std::string::npos);
  EXPECT_LT(LImages, LTextes);
  EXPECT_NE(LTable.find("<td style=\"text-align: right;\">&nbsp;16</td><td style=\"text-align: center;\">x</td><td>16&nbsp;</td></tr>"),
            std::string::npos);
  // a caption's markup shows as text; the set keeps its order
  EXPECT_NE(LTable.find("<tr><td>Dans le fils</td></tr><tr><td>Nom &lt;b&gt;gras&lt;/b&gt; &amp; co</td></tr></table>"), std::string::npos);
  EXPECT_EQ(LTable.find("<b>"), std::string::npos);
}

TEST_F(DumpImages, DeuxVidagesDeSuiteSontIdentiques)
{
  for (int LMode : {0, 1}) {
    SCOPED_TRACE(LMode);
    const std::string LPremier = DumpHTMLImagesUtilisees(FPanneau, LMode);
    EXPECT_EQ(DumpHTMLImagesUtilisees(FPanneau, LMode), LPremier);
  }
  // the recorder starts empty: the panel's label, outside the child, is not in the child's table
  const std::string LFils = DumpHTMLImagesUtilisees(FFils, 0);
  EXPECT_NE(LFils.find("<tr><td>Dans le fils</td></tr>"), std::string::npos);
  EXPECT_EQ(LFils.find("gras"), std::string::npos);
}

TEST_F(DumpImages, EnfantsNonFenetresPeintsAvecLeurParent)
{
  FPanneau->Peintures = FFils->Peintures = FLabel->Peintures = FLabelFils->Peintures = 0;
  (void)DumpHTMLImagesUtilisees(FPanneau, 0);
  // the panel's label with the panel only; the windowed child with the panel, then on its own
  EXPECT_EQ(FLabel->Peintures, 1);
  EXPECT_EQ(FFils->Peintures, 2);
  EXPECT_EQ(FLabelFils->Peintures, 2);
}

TEST_F(DumpImages, ModeImagesIntegrees)
{
  const std::string LBalises = DumpHTMLImagesUtilisees(FPanneau, 0);
  const std::string LIntegrees = DumpHTMLImagesUtilisees(FPanneau, 1);
  EXPECT_EQ(LBalises.find("data:image/png;base64,"), std::string::npos);
  // the glyph's picture and the image's, both embedded
  const size_t LPremiere = LIntegrees.find("data:image/png;base64,");
  ASSERT_NE(LPremiere, std::string::npos) << LIntegrees;
  EXPECT_LT(LPremiere, LIntegrees.find("<tr><th>PngImage</th></tr>"));
  EXPECT_NE(LIntegrees.find("data:image/png;base64,", LIntegrees.find("<tr><th>PngImage</th></tr>")), std::string::npos);
}
