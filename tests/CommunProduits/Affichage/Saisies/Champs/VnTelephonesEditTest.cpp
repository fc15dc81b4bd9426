// The phone numbers editor: its lines by kind and its size after the layout, the "SMS" box of the
// mobile line that follows the number without losing the user's answer, the events of the
// user's changes, and the layout asked for only by real changes.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "CommunProduits/Affichage/Controles/VnCheckBox.h"
#include "CommunProduits/Affichage/Dessin/AdaptationDPI.h"
#include "CommunProduits/Affichage/Dessin/VnGlyvoFontCodes.h"
#include "CommunProduits/Affichage/Fiches/VnLabel.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnTelephone.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnTelephonesEdit.h"
#include "Plateforme/Systeme/Unicode.h"
#include "tests/CommunProduits/Affichage/Saisies/Champs/FicheSaisieEssai.h"

namespace
{
// The three events write into one list of strings, so a single comparison checks the kind, the
// value, the order and the absence of other events. An entry is a letter, the kind's number and
// the value: "N1:0799" for the mobile number, "I2:262" for the office dialling code.
class VnTelephonesEditTest : public FicheSaisieEssai
{
protected:
  void SetUp() override
  {
    // The base SetUp comes first: the next line already uses FFiche.
    FicheSaisieEssai::SetUp();
    // The 50 by 50 size is only a start; without an alignment, the layout replaces both sides.
    FEditeur = Ajouter<TVnTelephonesEdit>(FFiche, Bounds(10, 10, 50, 50));
    FEditeur->NumeroDuGenreChanged = TProcedureNumeroDuGenreChanged(this, &VnTelephonesEditTest::Numero);
    FEditeur->IndicatifDuGenreChanged = TProcedureIndicatifDuGenreChanged(this, &VnTelephonesEditTest::Indicatif);
    FEditeur->AccepteSMSChanged = TProcedureAccepteSMSChanged(this, &VnTelephonesEditTest::SMS);
  }
  void Numero(TypeGenreTelephone AGenre, const std::string& AValeur)
  {
    FEvenements.push_back("N" + std::to_string(AGenre) + ":" + AValeur);
  }
  void Indicatif(TypeGenreTelephone AGenre, const std::string& AValeur)
  {
    FEvenements.push_back("I" + std::to_string(AGenre) + ":" + AValeur);
  }
  void SMS(bool A) { FEvenements.push_back(A ? "SMS:oui" : "SMS:non"); }
  // Expected height: the title, then for each line its height plus one pixel. The fixed line's
  // height stands for that of every line, and zero lines give the title alone.
  int HauteurLignes(int ANombre) const { return FEditeur->Titre()->GetHeight() + ANombre * (FEditeur->Ligne(TGTFixe)->GetHeight() + 1); }

  TVnTelephonesEdit* FEditeur = nullptr;
  std::vector<std::string> FEvenements;
};
}  // namespace

TEST_F(VnTelephonesEditTest, LignesDesGenresEtTailleQuiLesSuit)
{
  EXPECT_EQ("Téléphones", FEditeur->Titre()->GetCaption());
  EXPECT_EQ((TypeGenresTelephones{TGTFixe, TGTMobile, TGTBureau}), FEditeur->GetGenreTelephones());
  // The fax line is not among the default kinds, yet Ligne() returns it: a line exists whether or
  // not its kind is shown.
  EXPECT_EQ(HauteurSaisieStandard(), FEditeur->Ligne(TGTFax)->GetHeight());
  FEditeur->SetGenreTelephones({TGTFixe, TGTMobile});
  // The setter only asks for the layout. AppliquerMiseEnPage does it and clears the request, so
  // sizes and visibility are read after that call.
  ASSERT_TRUE(FEditeur->MiseEnPageDemandee());
  FEditeur->AppliquerMiseEnPage();
  EXPECT_FALSE(FEditeur->MiseEnPageDemandee());
  for (auto [LGenre, LVisible] : {std::pair{TGTFixe, true}, {TGTMobile, true}, {TGTBureau, false}, {TGTFax, false}})
    EXPECT_EQ(LVisible, FEditeur->Ligne(LGenre)->GetVisible()) << LGenre;
  EXPECT_LT(FEditeur->Ligne(TGTFixe)->GetTop(), FEditeur->Ligne(TGTMobile)->GetTop());
  EXPECT_EQ(HauteurLignes(2), FEditeur->GetHeight());
  EXPECT_EQ(FEditeur->Ligne(TGTFixe)->LargeurVoulue(), FEditeur->GetWidth());

  // The alignment says which side of the size the editor sets.
  struct
  {
    TAlign Align;
    bool Hauteur, Largeur;
  } LCas[] = {{alTop, true, false}, {alLeft, false, true}, {alClient, false, false}};
  for (const auto& C : LCas) {
    SCOPED_TRACE(static_cast<int>(C.Align));
    // Each case starts again from no alignment and two lines, so that nothing set under the
    // previous alignment remains.
    FEditeur->SetAlign(alNone);
    FEditeur->SetGenreTelephones({TGTFixe, TGTMobile});
    FEditeur->AppliquerMiseEnPage();
    FEditeur->SetAlign(C.Align);
    // Measured after SetAlign, because an alignment can itself resize the control; what changes
    // from here on comes from the layout.
    const TSize LAvant{FEditeur->GetWidth(), FEditeur->GetHeight()};
    // From two lines to four, the wanted height really differs, so a side left alone can be told
    // from one that was set.
    FEditeur->SetGenreTelephones({TGTFixe, TGTMobile, TGTBureau, TGTFax});
    FEditeur->AppliquerMiseEnPage();
    if (C.Hauteur) {
      EXPECT_EQ(HauteurLignes(4), FEditeur->GetHeight());
    }
    if (C.Largeur) {
      EXPECT_EQ(FEditeur->TailleVoulue().cx, FEditeur->GetWidth());
    }
    // A side that the alignment governs must keep its measure even though the lines have doubled.
    if (!C.Hauteur) {
      EXPECT_EQ(LAvant.cy, FEditeur->GetHeight());
    }
    if (!C.Largeur) {
      EXPECT_EQ(LAvant.cx, FEditeur->GetWidth());
    }
  }
  // No line at all: the title alone.
  FEditeur->SetAlign(alNone);
  // An empty set is a valid value. With no alignment both sides are set, and the width then comes
  // from the title.
  FEditeur->SetGenreTelephones({});
  FEditeur->AppliquerMiseEnPage();
  EXPECT_EQ(FEditeur->Titre()->GetHeight(), FEditeur->GetHeight());
  EXPECT_EQ(FEditeur->Titre()->GetWidth(), FEditeur->GetWidth());
}

TEST_F(VnTelephonesEditTest, LaCaseSMSSuitLeNumeroEtGardeLaReponse)
{
  // The line and its box are held through the layouts below: a layout has to rearrange these same
  // controls, not create new ones.
  TPanelTelephoneEdition* LMobile = FEditeur->Ligne(TGTMobile);
  TVnCheckBox* LCase = LMobile->CaseSMS();
  // Not offered: hidden, no width.
  FEditeur->SetNumeroDuGenre(TGTMobile, "0612345678");
  FEditeur->AppliquerMiseEnPage();
  EXPECT_FALSE(LCase->GetVisible());
  EXPECT_EQ(0, LCase->GetWidth());

  FEditeur->SetGestionSMS(true);
  FEditeur->SetAccepteSMS(true);
  FEditeur->AppliquerMiseEnPage();
  EXPECT_EQ("SMS", LCase->GetCaption());
  EXPECT_TRUE(LCase->GetVisible());
  EXPECT_TRUE(LCase->GetEnabled());
  EXPECT_TRUE(LCase->GetChecked());
  // The line's wanted width ends with the box, right after the number's edit. A hidden box has a
  // width of 0 and so adds nothing.
  EXPECT_EQ(LMobile->EditNumero()->GetLeft() + LMobile->EditNumero()->GetWidth() + LCase->GetWidth(), LMobile->LargeurVoulue());
  // Only the mobile line offers it.
  EXPECT_FALSE(FEditeur->Ligne(TGTFixe)->CaseSMS()->GetVisible());

  // The user clears the number: nothing to send to.
  LMobile->EditNumero()->SetText("");
  // The edit's change reaches the editor at once, without a call to AppliquerMiseEnPage.
  EXPECT_EQ("", FEditeur->GetNumeroDuGenre(TGTMobile));
  EXPECT_FALSE(LCase->GetEnabled());
  // The box is unticked because there is no number, but the answer given through SetAccepteSMS is
  // remembered apart from it.
  EXPECT_FALSE(LCase->GetChecked());
  // A number again: the earlier answer comes back.
  LMobile->EditNumero()->SetText("0799");
  EXPECT_EQ("0799", FEditeur->GetNumeroDuGenre(TGTMobile));
  EXPECT_TRUE(LCase->GetEnabled());
  EXPECT_TRUE(LCase->GetChecked());
  // Neither the automatic untick nor the tick that came back is told as an "SMS" event, and the
  // values set earlier by the program left no trace either.
  EXPECT_EQ((std::vector<std::string>{"N1:", "N1:0799"}), FEvenements);

  // The user unticks it.
  FEvenements.clear();
  // Changing the box itself counts as the user's answer: it is stored and told, unlike
  // SetAccepteSMS above.
  LCase->SetChecked(false);
  EXPECT_FALSE(FEditeur->GetAccepteSMS());
  EXPECT_EQ(std::vector<std::string>{"SMS:non"}, FEvenements);
}

TEST_F(VnTelephonesEditTest, ChangementsDeLUtilisateurEtMiseEnPageSeulementSurChangement)
{
  // Settles a layout that may still be pending, so that the check below concerns the change of the
  // code alone.
  FEditeur->AppliquerMiseEnPage();
  TPanelTelephoneEdition* LBureau = FEditeur->Ligne(TGTBureau);
  LBureau->EditIndicatif()->SetText("262");
  EXPECT_EQ("262", FEditeur->GetIndicatifDuGenre(TGTBureau));
  EXPECT_EQ(std::vector<std::string>{"I2:262"}, FEvenements);
  // The user's change is already shown: no layout for it.
  EXPECT_FALSE(FEditeur->MiseEnPageDemandee());

  FEvenements.clear();
  FEditeur->SetNumeroDuGenre(TGTFixe, "0102030405");
  EXPECT_TRUE(FEditeur->MiseEnPageDemandee());
  FEditeur->AppliquerMiseEnPage();
  EXPECT_EQ("0102030405", FEditeur->Ligne(TGTFixe)->GetNumero());
  // The edit shows the digits with the separators of its template, so they are stripped before the
  // comparison.
  EXPECT_EQ("0102030405", GarderChiffres(FEditeur->Ligne(TGTFixe)->EditNumero()->GetText()));
  // Given programmatically, the number is not reported as the user's.
  EXPECT_TRUE(FEvenements.empty());
  // Numbers are compared by their digits: the same number written with spaces is not a change and
  // asks for no layout.
  for (const char* LMeme : {"0102030405", "01 02 03 04 05"}) {
    FEditeur->SetNumeroDuGenre(TGTFixe, LMeme);
    EXPECT_FALSE(FEditeur->MiseEnPageDemandee()) << LMeme;
  }
  FEditeur->SetIndicatifDuGenre(TGTFixe, "33");
  EXPECT_TRUE(FEditeur->MiseEnPageDemandee());
  FEditeur->AppliquerMiseEnPage();
  // The "+" does not count either: "+33" is the "33" already held.
  FEditeur->SetIndicatifDuGenre(TGTFixe, "+33");
  EXPECT_FALSE(FEditeur->MiseEnPageDemandee());
  // These are the default kinds and the default SMS setting, so giving them again changes nothing.
  for (auto LMeme : {TypeGenresTelephones{TGTFixe, TGTMobile, TGTBureau}}) {
    FEditeur->SetGenreTelephones(LMeme);
    FEditeur->SetGestionSMS(false);
    EXPECT_FALSE(FEditeur->MiseEnPageDemandee());
  }
}

TEST_F(VnTelephonesEditTest, ControlesEtIconesDesLignes)
{
  struct
  {
    TypeGenreTelephone Genre;
    std::u32string Glyphe;
    const char* Nom;  // the icon font's glyph there: none of them falls back to a system font
  } LCas[] = {{TGTFixe, U"\uF015", "C_icon_home"},
              {TGTMobile, U"\uE9FC", "C_icon_mobile_phone"},
              {TGTBureau, U"\uF0B1", "C_icon_briefcase"},
              {TGTFax, U"\uEA28", "C_icon_tel_fax"}};
  for (const auto& C : LCas) {
    SCOPED_TRACE(C.Genre);
    EXPECT_EQ(Utf32VersUtf8(C.Glyphe), GlypheGenreTelephone(C.Genre));
    // Each glyph is a single code point, so the first element is the whole of it.
    EXPECT_EQ(C.Nom, NomGlyphe(static_cast<uint32_t>(C.Glyphe[0])));
    TPanelTelephoneEdition* L = FEditeur->Ligne(C.Genre);
    EXPECT_EQ(C.Genre, L->GetGenre());
    EXPECT_TRUE(L->GetFont().GetStyle().Contient(fsBold));
    EXPECT_EQ("999", L->EditIndicatif()->Masque());
    EXPECT_EQ("!99 99 99 99 99 99;0;\u2013", L->EditNumero()->Masque());
    // Left to right: the icon's room, the code, the number.
    EXPECT_EQ(HauteurSaisieStandard() + 3, L->EditIndicatif()->GetLeft());
    EXPECT_EQ(L->EditIndicatif()->GetLeft() + L->EditIndicatif()->GetWidth() + 3, L->EditNumero()->GetLeft());
    // The icon's room ends exactly where the dialling code's edit begins, and leaves 2 pixels free
    // above and below.
    EXPECT_EQ(Rect(0, 2, HauteurSaisieStandard() + 3, L->GetHeight() - 2), L->RectIcone());
    EXPECT_GT(L->EditNumero()->GetWidth(), L->EditIndicatif()->GetWidth());
    // The Tab key must follow the order seen on screen: code, number, then the SMS box.
    EXPECT_LT(L->EditIndicatif()->GetTabOrder(), L->EditNumero()->GetTabOrder());
    EXPECT_LT(L->EditNumero()->GetTabOrder(), L->CaseSMS()->GetTabOrder());
  }
}
