// The multi-line entry as an entry: the hard limit on keys, pastes and changes with its tip, the
// counter and its colours, Enter and Shift+Enter, the end of an edit, the rows, the automatic
// height, the placeholder, the texts it gives, and the links it lets out.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "CommunProduits/Affichage/Saisies/Champs/VnSpellRichEdit.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnSpellRichEditEssais.h"
#include "Plateforme/Vcl/Forms.h"
#include "tests/CommunProduits/Affichage/Saisies/Champs/FicheSaisieEssai.h"
#include "tests/Commun/HorlogeEssai.h"

namespace
{
class VnSpellRichEditEntree : public FicheSaisieEssai
{
protected:
  void SetUp() override
  {
    FicheSaisieEssai::SetUp();
    FEdit = Ajouter<TVnSpellRichEdit>(FFiche, Bounds(10, 10, 200, 90));
    Application->ProcessMessages();
  }
  void Focaliser()
  {
    FFiche->SetActiveControl(FEdit);
    ASSERT_TRUE(FEdit->Focused());
  }
  // The timers fall due as the clock moves on: one 100 ms tick per step (a timer falls due
  // again a millisecond after its period).
  void Avancer(int AMs)
  {
    for (int i = 0; i < AMs / 100; ++i) {
      FHorloge.Avancer(101);
      Application->ProcessMessages();
    }
  }
  THorlogeEssai FHorloge;
  TVnSpellRichEdit* FEdit = nullptr;
};

struct TEcoute
{
  int FinsEdition = 0;
  std::vector<int> Hauteurs;
  void FinEdition(TObject*) { ++FinsEdition; }
  void Hauteur(TObject*, int AHauteur) { Hauteurs.push_back(AHauteur); }
};
}  // namespace

TEST_F(VnSpellRichEditEntree, UneLimitePleineRefuseUneLettreEtMontreLaBulleTroisSecondes)
{
  FEdit->SetMaxLength(10);
  FEdit->SetTexte("abcdefghij");
  Focaliser();
  FEdit->SetSelStart(10);
  Taper(FEdit, "k");
  EXPECT_EQ(FEdit->GetTexte(), "abcdefghij");
  ASSERT_TRUE(FEdit->BulleLimiteVisible());
  EXPECT_EQ(FEdit->TexteBulleLimite(), "Le nombre de caractères est limité à 10");
  Avancer(2900);
  EXPECT_TRUE(FEdit->BulleLimiteVisible());
  Avancer(100);
  EXPECT_FALSE(FEdit->BulleLimiteVisible());
  EXPECT_FALSE(FEdit->MinuterieBulle()->GetEnabled());

  // Ctrl+A and Ctrl+C still work; a selected character may be replaced.
  EXPECT_TRUE(Touche(FEdit, 'A', {ssCtrl}, 1));
  EXPECT_EQ(FEdit->GetSelLength(), 10);
  EXPECT_TRUE(Touche(FEdit, 'C', {ssCtrl}, 3));
  EXPECT_EQ(LireTextePressePapiers(), "abcdefghij");
  FEdit->SetSelStart(0);
  FEdit->SetSelLength(1);
  Taper(FEdit, "z");
  EXPECT_EQ(FEdit->GetTexte(), "zbcdefghij");
  EXPECT_FALSE(FEdit->BulleLimiteVisible());
  // Backspace still deletes at the limit.
  FEdit->SetSelStart(10);
  Touche(FEdit, VK_BACK, {}, VK_BACK);
  EXPECT_EQ(FEdit->GetTexte(), "zbcdefghi");
}

TEST_F(VnSpellRichEditEntree, CollerVingtCaracteresDansDixEnGardeDixEtMontreLaBulle)
{
  struct TCas
  {
    const char* Texte;
    int Debut, Longueur;
    const char* Colle;
    const char* Attendu;
    bool Bulle;
  };
  const TCas LCas[] = {
    {"", 0, 0, "abcdefghijklmnopqrst", "abcdefghij", true},
    {"12345", 5, 0, "abcdefghijklmnopqrst", "12345abcde", true},
    {"12345", 1, 2, "abcdefghijklmnopqrst", "1abcdefg45", true},
    {"1234567890", 10, 0, "abc", "1234567890", true},
    {"123", 3, 0, "ab\r\ncd", "123ab\ncd", false},
  };
  Focaliser();
  FEdit->SetMaxLength(10);
  for (const TCas& c : LCas) {
    FEdit->SetTexte(c.Texte);
    FEdit->SetSelStart(c.Debut);
    FEdit->SetSelLength(c.Longueur);
    ASSERT_TRUE(EcrireTextePressePapiers(c.Colle));
    EXPECT_TRUE(Touche(FEdit, 'V', {ssCtrl}, 0x16));
    EXPECT_EQ(FEdit->GetText(), c.Attendu) << c.Texte << " + " << c.Colle;
    EXPECT_EQ(FEdit->BulleLimiteVisible(), c.Bulle) << c.Texte << " + " << c.Colle;
    EXPECT_LE(FEdit->NombreCaracteres(), 10);
  }
  // A read-only edit pastes nothing.
  FEdit->SetTexte("");
  FEdit->SetReadOnly(true);
  FEdit->PasteFromClipboard();
  EXPECT_EQ(FEdit->GetText(), "");
}

TEST_F(VnSpellRichEditEntree, UnTexteTropLongPoseParLeProgrammeEstCoupeALaLimite)
{
  FEdit->SetMaxLength(5);
  FEdit->SetText("abcdefgh");
  EXPECT_EQ(FEdit->GetText(), "abcde");
  EXPECT_EQ(FEdit->CountInfos().FCaption, "5/5");
  FEdit->SetText("ab\ncdefgh");
  EXPECT_EQ(FEdit->GetText(), "ab\ncd");
}

TEST_F(VnSpellRichEditEntree, LeCompteurPasseAuRougeAuDelaDesNeufDixiemes)
{
  struct TCas
  {
    int MaxLength, SoftMaxLength;
    const char* Texte;
    const char* Compteur;
    TypeMemoFontColor Couleur;
  };
  const TCas LCas[] = {
    {10, 0, "123456789", "9/10", mfcGrayed},
    {10, 0, "1234567890", "10/10", mfcRed},
    {0, 0, "12345", "5", mfcGrayed},
    {0, 20, "123456789012345678", "18/20", mfcGrayed},
    {0, 20, "1234567890123456789", "19/20", mfcRed},
    {0, 20, "12345678901234567890123", "23/20", mfcRed},
    {10, 0, "1\n2\n3", "5/10", mfcGrayed},
  };
  for (const TCas& c : LCas) {
    FEdit->SetMaxLength(c.MaxLength);
    FEdit->SetSoftMaxLength(c.SoftMaxLength);
    FEdit->SetTexte(c.Texte);
    EXPECT_EQ(FEdit->CountInfos().FCaption, c.Compteur) << c.Texte;
    EXPECT_EQ(FEdit->CountInfos().FCaptionClr, c.Couleur) << c.Texte;
  }
}

TEST_F(VnSpellRichEditEntree, UnGestionnaireDeCompteurReecritLeCompteur)
{
  struct TCompte
  {
    void Compter(TObject*, const std::string& ATexte, TCountCharInfo& AInfos)
    {
      AInfos.FTxtLength = static_cast<int32_t>(ATexte.size()) * 2;
      AInfos.FCaption = "SMS " + std::to_string(AInfos.FTxtLength);
      AInfos.FCaptionClr = mfcBlue;
    }
  } LCompte;
  FEdit->OnCountChar = TOnCountCharProc(&LCompte, &TCompte::Compter);
  FEdit->SetTexte("abc");
  EXPECT_EQ(FEdit->CountInfos().FCaption, "SMS 6");
  EXPECT_EQ(FEdit->CountInfos().FCaptionClr, mfcBlue);
  EXPECT_TRUE(FEdit->CountChanged());
}

TEST_F(VnSpellRichEditEntree, SansWantReturnsEntreeNeFaitRienEtMajEntreeCoupeLaLigne)
{
  FEdit->SetWantReturns(false);
  Focaliser();
  FEdit->SetTexte("ab");
  FEdit->SetSelStart(1);
  EXPECT_FALSE(FEdit->VeutTouche(VK_RETURN, {}));
  EXPECT_TRUE(FEdit->VeutTouche(VK_RETURN, {ssShift}));
  Touche(FEdit, VK_RETURN, {}, u'\r');
  EXPECT_EQ(FEdit->GetText(), "ab");
  Touche(FEdit, VK_RETURN, {ssShift}, u'\r');
  EXPECT_EQ(FEdit->GetText(), "a\nb");
  // With WantReturns, Enter breaks the line.
  FEdit->SetWantReturns(true);
  Touche(FEdit, VK_RETURN, {}, u'\r');
  EXPECT_EQ(FEdit->GetText(), "a\n\nb");
  // At a full limit Enter is dropped too.
  FEdit->SetMaxLength(4);
  Touche(FEdit, VK_RETURN, {}, u'\r');
  EXPECT_EQ(FEdit->GetText(), "a\n\nb");
  EXPECT_TRUE(FEdit->BulleLimiteVisible());
}

TEST_F(VnSpellRichEditEntree, FinEditionUneFoisApresPlusieursModificationsQuandLeFocusPart)
{
  TEcoute e;
  FEdit->OnEndEdit = TNotifyEvent(&e, &TEcoute::FinEdition);
  auto* LAutre = Ajouter<TEdit>(FFiche, Bounds(10, 150, 100, 20));
  Focaliser();
  Taper(FEdit, "abc");
  Touche(FEdit, VK_BACK, {}, VK_BACK);
  EXPECT_TRUE(FEdit->EstModifie());
  EXPECT_EQ(e.FinsEdition, 0);
  FFiche->SetActiveControl(LAutre);
  EXPECT_EQ(e.FinsEdition, 1);
  Focaliser();
  FFiche->SetActiveControl(LAutre);
  EXPECT_EQ(e.FinsEdition, 1);
  Focaliser();
  Taper(FEdit, "d");
  FFiche->SetActiveControl(LAutre);
  EXPECT_EQ(e.FinsEdition, 2);
  // A text set without event counts as unmodified.
  FEdit->SetTexteSansEvenement("x");
  EXPECT_FALSE(FEdit->EstModifie());
}

TEST_F(VnSpellRichEditEntree, LaLigneDuCompteurDemandeTroisLignes)
{
  const int h = FEdit->HauteurLigneTexte();
  FEdit->SetHeight(3 * h);
  EXPECT_TRUE(FEdit->CompteurAffiche());
  FEdit->SetHeight(3 * h - 5);
  EXPECT_FALSE(FEdit->CompteurAffiche());
  EXPECT_TRUE(FEdit->RectLigneCompteur().IsEmpty());
  FEdit->SetHeight(90);
  EXPECT_TRUE(FEdit->CompteurAffiche());
  FEdit->SetShowCharCount(false);
  EXPECT_FALSE(FEdit->CompteurAffiche());
  // The rows are carved out of the text zone.
  FEdit->SetShowCharCount(true);
  FEdit->SetShowCaption(true);
  const TRect LTitre = FEdit->RectLigneTitre();
  const TRect LCompteur = FEdit->RectLigneCompteur();
  EXPECT_EQ(LTitre.Height(), FEdit->HauteurRangee() + 1);
  EXPECT_EQ(LCompteur.Height(), FEdit->HauteurRangee());
  EXPECT_EQ(LCompteur.Bottom, 89);
  EXPECT_LT(LTitre.Bottom, LCompteur.Top);
}

TEST_F(VnSpellRichEditEntree, LaHauteurAutomatiqueVaDeTroisLignesAuMaximumVisible)
{
  TEcoute e;
  FEdit->OnHeightRequest = THeightRequestEvent(&e, &TEcoute::Hauteur);
  FEdit->SetAutoSize(true);
  FEdit->SetMaxVisibleLines(5);
  const int h = FEdit->HauteurLigneTexte(), r = FEdit->HauteurRangee();
  FEdit->CalculerHauteur();
  EXPECT_EQ(FEdit->GetHeight(), 3 * h + 4 + r);
  FEdit->SetTexte("1\n2\n3\n4");
  Avancer(100);
  EXPECT_EQ(FEdit->GetHeight(), 4 * h + 4 + r);
  FEdit->SetTexte("1\n2\n3\n4\n5\n6\n7\n8");
  Avancer(100);
  EXPECT_EQ(FEdit->GetHeight(), 5 * h + 4 + r);
  ASSERT_FALSE(e.Hauteurs.empty());
  EXPECT_EQ(e.Hauteurs.back(), 5 * h + 4 + r);
  // The caption row adds one row.
  FEdit->SetCaption("Commentaire");
  FEdit->SetShowCaption(true);
  EXPECT_EQ(FEdit->GetHeight(), 5 * h + 4 + 2 * r);
}

TEST_F(VnSpellRichEditEntree, LeTexteIndicatifPartAuPremierCaractere)
{
  FEdit->SetPlaceholder("Votre commentaire");
  Focaliser();
  FEdit->Repaint();
  Application->ProcessMessages();
  EXPECT_TRUE(FEdit->PlaceholderAffiche());
  Taper(FEdit, "a");
  FEdit->Repaint();
  Application->ProcessMessages();
  EXPECT_FALSE(FEdit->PlaceholderAffiche());
}

TEST_F(VnSpellRichEditEntree, LesTextesRendusSuiventAutoTrimEtLaLimiteConseillee)
{
  FEdit->SetTexte("  bonjour \n");
  EXPECT_EQ(FEdit->GetTexte(), "bonjour");
  FEdit->SetAutoTrim(false);
  FEdit->SetText("  a ");
  EXPECT_EQ(FEdit->GetTexte(), "  a ");

  FEdit->SetAutoTrim(true);
  FEdit->SetSoftMaxLength(5);
  FEdit->SetTexte("ab\ncdefgh");
  // A line break counts one character.
  EXPECT_EQ(FEdit->GetTexteLimite(), "ab\ncd");
  EXPECT_TRUE(FEdit->DepasseLimiteConseillee());
  FEdit->SetTexte("abc");
  EXPECT_EQ(FEdit->GetTexteLimite(), "abc");
  EXPECT_FALSE(FEdit->DepasseLimiteConseillee());
}

TEST_F(VnSpellRichEditEntree, SeulesLesAdressesWebEtCourrielSontOuvertes)
{
  std::vector<std::string> LOuvertes;
  DefinirOuvreurLiensSpellRichEdit([&](const std::string& a) {
    LOuvertes.push_back(a);
    return true;
  });
  struct TCas
  {
    const char* Texte;
    bool Ouvert;
  };
  const TCas LCas[] = {
    {"https://exemple.fr/page", true}, {"http://exemple.fr", true},   {"mailto:contact@exemple.fr", true},
    {"HTTPS://EXEMPLE.FR", true},      {"file:///etc/passwd", false}, {"ftp://exemple.fr/fichier", false},
    {"javascript://alert(1)", false},  {"www.exemple.fr", false},  // never retried with "http://"
    {"tel:0102030405", false},
  };
  Focaliser();
  for (const TCas& c : LCas) {
    LOuvertes.clear();
    FEdit->SetTexte(c.Texte);
    ASSERT_EQ(FEdit->LiensDetectes().size(), 1u) << c.Texte;
    const TPoint p = FEdit->PointDepuisCaractere(2);
    FEdit->MouseDown(mbLeft, {ssLeft}, p.X + 1, p.Y + 2);
    FEdit->MouseUp(mbLeft, {}, p.X + 1, p.Y + 2);
    EXPECT_EQ(LOuvertes, c.Ouvert ? std::vector<std::string>{c.Texte} : std::vector<std::string>{}) << c.Texte;
  }
  DefinirOuvreurLiensSpellRichEdit(nullptr);
}

TEST_F(VnSpellRichEditEntree, LesControlesDeLaLigneDeTitreSontSurvolesAppuyesEtCliques)
{
  struct TClics
  {
    int n = 0;
    void Clic(TObject*) { ++n; }
  } LClics;
  IPtr<TDrawButton> LBouton(Creer<TDrawButton>(FEdit, nullptr, nullptr, false, crHandPoint));
  LBouton->SetVisible(true);
  LBouton->SetCaption("Aide");
  LBouton->SetOnClick(TNotifyEvent(&LClics, &TClics::Clic));
  FEdit->SetCaption("Titre");
  FEdit->SetShowCaption(true);
  FEdit->AjouterControleTitre(LBouton);
  // The title row's control, beside the counter row's dictionary button.
  const std::vector<TDrawControl*> LControles = FEdit->ControlesRangees();
  ASSERT_EQ(std::count(LControles.begin(), LControles.end(), LBouton.get()), 1);
  const TRect r = LBouton->GetBoundsRect();
  EXPECT_TRUE(FEdit->RectLigneTitre().Contains({r.Left, r.Top}));
  EXPECT_EQ(r.Right, FEdit->GetWidth() - 2);  // at the right edge
  const TPoint p{r.Left + 4, r.Top + 4};

  // A press and a release inside clicks; a release outside does not; the caret stays.
  FEdit->SetTexte("abc");
  FEdit->SetSelStart(2);
  FEdit->MouseMove({}, p.X, p.Y);
  FEdit->MouseDown(mbLeft, {ssLeft}, p.X, p.Y);
  FEdit->MouseUp(mbLeft, {}, p.X, p.Y);
  EXPECT_EQ(LClics.n, 1);
  EXPECT_EQ(FEdit->GetSelStart(), 2);
  FEdit->MouseDown(mbLeft, {ssLeft}, p.X, p.Y);
  FEdit->MouseUp(mbLeft, {}, 5, 40);
  EXPECT_EQ(LClics.n, 1);
  // Painting draws it without keeping the paint's canvas.
  TCanvas* LMesure = LBouton->GetCanvas();
  ASSERT_NE(LMesure, nullptr);
  FEdit->Repaint();
  Application->ProcessMessages();
  EXPECT_EQ(LBouton->GetCanvas(), LMesure);
}
