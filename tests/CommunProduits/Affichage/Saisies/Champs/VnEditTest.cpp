// The skinned edit: its fixed height, its right zone and the helpers shared with the other
// skinned entries, the tip of what cannot be typed and its end, Enter through OnModalResult,
// the triple click and the label look.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CommunProduits/Affichage/Controles/VnInfoTypeWindow.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnEdit.h"
#include "Plateforme/Vcl/Forms.h"
#include "tests/CommunProduits/Affichage/Saisies/Champs/FicheSaisieEssai.h"
#include "tests/Commun/HorlogeEssai.h"

namespace
{
// Exercises a single plain edit on a test form, calling its key, mouse and timer methods directly
// rather than waiting for real input or time. Since ticks are called by hand, a tip's life or a
// held press is followed step by step. The listener writes a word for each event, and tests
// compare the whole list, so a missing, extra or misplaced call fails. Modifier keys are set
// through a noted key state, which tests put back before they end.
const std::string Glyphe = "\xEE\xA6\x8A";  // U+E98A

// What the edit's events told.
struct TEcoute
{
  std::vector<std::string> Evenements;
  // The answer ResultatModal writes over the value it received.
  TModalResult Resultat = mrOk;
  void Bas(TObject*) { Evenements.push_back("down"); }
  void Haut(TObject*) { Evenements.push_back("up"); }
  void Sortie(TObject*) { Evenements.push_back("exit"); }
  void PerteFocus(TObject*) { Evenements.push_back("killfocus"); }
  void ResultatModal(TObject*, TModalResult& AResultat)
  {
    // The incoming value is noted before it is replaced, so "modal ok" also proves that the edit
    // proposes mrOk.
    Evenements.push_back(AResultat == mrOk ? "modal ok" : "modal ?");
    AResultat = Resultat;
  }
  void Validation(TObject*, bool& AValide, std::string& AMessage)
  {
    // Leaves both arguments alone; the plain word appears only if the edit starts from valid with
    // no message.
    Evenements.push_back(AValide && AMessage.empty() ? "validate" : "validate ?");
  }
};

class VnEdit : public FicheSaisieEssai
{
protected:
  void SetUp() override
  {
    FicheSaisieEssai::SetUp();
    FEdit = Ajouter<TVnEdit>(FFiche, Bounds(10, 10, 120, 22));
  }
  // An ASSERT in a helper leaves only the helper: if the focus is refused the failure is recorded,
  // but the calling test goes on.
  void Focaliser() { ASSERT_TRUE(FEdit->PrendreFocus()); }
  // Sends the character alone, without a KeyDown before it. It also hides the base helper of the
  // same name, which takes an edit and a string.
  void Taper(char16_t AKey) { FEdit->KeyPress(AKey); }
  std::string TexteBulle() const { return FEdit->TexteInfoBulle(); }
  TVnEdit* FEdit = nullptr;
};
}  // namespace

TEST_F(VnEdit, LaHauteurResteLaHauteurStandardAChaqueDPI)
{
  EXPECT_EQ(FEdit->GetHeight(), 20);
  FEdit->SetHeight(40);
  EXPECT_EQ(FEdit->GetHeight(), 20);
  // 20 at 96 DPI gives 20 * 144 / 96 = 30, and the later request for 40 is ignored just as it was
  // before scaling.
  FEdit->ChangeScale(144, 96);
  EXPECT_EQ(FEdit->GetCurrentPPI(), 144);
  EXPECT_EQ(FEdit->GetHeight(), 30);
  FEdit->SetHeight(40);
  EXPECT_EQ(FEdit->GetHeight(), 30);
  EXPECT_EQ(HauteurStandard(FEdit), 30);
  EXPECT_TRUE(FEdit->GetFont().GetStyle().Contient(fsBold));
  EXPECT_EQ(LargeurBordure(bsSingle), 2);
  EXPECT_EQ(LargeurBordure(bsNone), 0);
}

TEST_F(VnEdit, LaZoneDroiteRetrecitLeTexteEtSertDeBouton)
{
  const int LAvant = FEdit->ZoneTexteVisible().Width();
  const TSize LGlyphe = TailleZoneGlyphe(FEdit, Glyphe);
  // The room kept for the glyph is twice as wide as it is high.
  EXPECT_EQ(LGlyphe.cx, 2 * LGlyphe.cy);
  FEdit->DefinirZoneDroite(Glyphe, clNone);
  ASSERT_TRUE(FEdit->AvecZoneDroite());
  EXPECT_EQ(LAvant - FEdit->ZoneTexteVisible().Width(), LGlyphe.cx + 2 * LargeurBordure(bsSingle));
  const TRect z = FEdit->RectZone();
  // The zone lies inside the 2-pixel border: in an edit of 120 by 20 it ends at 118 and runs from
  // 2 to 18. Its width is the glyph's plus 4, exactly what the text lost above.
  EXPECT_EQ(z, Rect(FEdit->GetWidth() - 2 - LGlyphe.cx - 4, 2, FEdit->GetWidth() - 2, FEdit->GetHeight() - 2));

  TEcoute e;
  std::vector<std::string>& LEvenements = e.Evenements;
  FEdit->OnButtonDown = TNotifyEvent(&e, &TEcoute::Bas);
  FEdit->OnButtonUp = TNotifyEvent(&e, &TEcoute::Haut);
  const TPoint c{(z.Left + z.Right) / 2, (z.Top + z.Bottom) / 2};
  FEdit->MouseDown(mbLeft, {}, c.X, c.Y);
  EXPECT_TRUE(FEdit->ZoneEnfoncee());
  FEdit->MouseUp(mbLeft, {}, c.X, c.Y);
  EXPECT_EQ(LEvenements, (std::vector<std::string>{"down", "up"}));
  EXPECT_FALSE(FEdit->ZoneEnfoncee());
  // The timer runs only while a press or a tip needs watching.
  EXPECT_FALSE(FEdit->MinuterieEtatsActive());

  // The cursor leaving the press point ends the press at the next tick.
  FEdit->MouseDown(mbLeft, {}, c.X, c.Y);
  ASSERT_TRUE(FEdit->ZoneEnfoncee());
  FEdit->TopMinuterie();  // the headless cursor is far from the zone
  EXPECT_FALSE(FEdit->ZoneEnfoncee());
  // A press cut short still sends "up", so a handler that starts something on "down" gets its end.
  EXPECT_EQ(LEvenements.back(), "up");

  // A press in the text is the edit's own.
  FEdit->MouseDown(mbLeft, {}, 5, 5);
  EXPECT_FALSE(FEdit->ZoneEnfoncee());

  FEdit->EffacerZoneDroite();
  EXPECT_FALSE(FEdit->AvecZoneDroite());
  // Without a zone the rectangle is empty, so no point can fall in it.
  EXPECT_TRUE(FEdit->RectZone().IsEmpty());
  EXPECT_EQ(FEdit->ZoneTexteVisible().Width(), LAvant);
}

TEST_F(VnEdit, UnChampEnLectureSeuleLeDitSaufPourLesTouchesDeValidationEtAvecShift)
{
  FEdit->SetReadOnly(true);
  EXPECT_EQ(FEdit->GetColor(), CouleurFondSaisie(true));
  Focaliser();
  struct TCas
  {
    const char* Nom;
    char16_t Touche;
    bool Shift;
    bool Message;
  };
  // Keys that validate or leave the field stay silent, and so does anything typed with Shift. Each
  // case also ends the tip of the one before: after "a" shows it, Tab must find it gone, and "b"
  // brings it back.
  const std::vector<TCas> LCas = {
    {"a", u'a', false, true},       {"Tab", VK_TAB, false, false}, {"Enter", VK_RETURN, false, false}, {"Escape", VK_ESCAPE, false, false},
    {"Shift+A", u'A', true, false}, {"b", u'b', false, true},
  };
  for (const TCas& c : LCas) {
    // KeyPress receives only a character, so Shift has to be noted in the key state for the edit
    // to see it.
    NoterEtatTouche(VK_SHIFT, c.Shift);
    Taper(c.Touche);
    EXPECT_EQ(FEdit->InfoBulleAffichee(), c.Message) << c.Nom;
    if (c.Message) {
      EXPECT_EQ(TexteBulle(), "Ce champ ne peut pas être modifié") << c.Nom;
    }
  }
  // Released here so that later tests do not start with Shift held.
  NoterEtatTouche(VK_SHIFT, false);
  FEdit->SetReadOnly(false);
  EXPECT_EQ(FEdit->GetColor(), CouleurFondSaisie(false));
}

TEST_F(VnEdit, UnCollageTronqueParMaxLengthLeDit)
{
  Focaliser();
  FEdit->SetMaxLength(5);
  struct TCas
  {
    const char* Texte;
    const char* PressePapiers;
    bool Message;
  };
  // The limit is 5. "abc" with "1234" would make 7 and is cut, so the tip says so; "abc" with "12"
  // makes exactly 5 and nothing is lost; an empty field takes "12345" whole.
  const std::vector<TCas> LCas = {{"abc", "1234", true}, {"abc", "12", false}, {"", "12345", false}, {"a", "123456", true}};
  for (const TCas& c : LCas) {
    FEdit->SetText(c.Texte);
    // The caret goes to the end with nothing selected, so the paste adds to the text and replaces
    // none of it.
    FEdit->SetSelStart(FEdit->GetTextLength());
    ASSERT_TRUE(EcrireTextePressePapiers(c.PressePapiers));
    NoterEtatTouche(VK_CONTROL, true);
    WPARAM k = 'V';
    FEdit->KeyDown(k, TShiftState{ssCtrl});
    // 22 is the control character that Ctrl+V produces; a real paste sends it after the KeyDown,
    // and the test keeps that order.
    Taper(22);
    NoterEtatTouche(VK_CONTROL, false);
    EXPECT_LE(FEdit->GetTextLength(), 5) << c.Texte << "+" << c.PressePapiers;
    EXPECT_EQ(FEdit->InfoBulleAffichee(), c.Message) << c.Texte << "+" << c.PressePapiers;
    if (c.Message) {
      EXPECT_EQ(TexteBulle(), "Le nombre de caractères étant limité, seuls les 5 premiers ont été pris en compte");
    }
  }
}

TEST_F(VnEdit, LaBulleFinitApresCinqSecondesQuandLaFicheBougeOuALaToucheSuivante)
{
  Focaliser();
  FEdit->AfficherInfoBulle("Valeur refusée");
  ASSERT_TRUE(FEdit->InfoBulleAffichee());
  EXPECT_TRUE(FEdit->MinuterieEtatsActive());
  for (int i = 0; i < 49; ++i)
    FEdit->TopMinuterie();
  EXPECT_TRUE(FEdit->InfoBulleAffichee());  // 4.9 s
  // The fiftieth tick ends the tip, releases its window and stops the timer.
  FEdit->TopMinuterie();
  EXPECT_FALSE(FEdit->InfoBulleAffichee());
  EXPECT_EQ(FEdit->InfoBulle(), nullptr);
  EXPECT_FALSE(FEdit->MinuterieEtatsActive());

  FEdit->AfficherInfoBulle("Valeur refusée");
  // A tick with the form in place must leave the tip alone, which shows that the next one closes
  // it because of the move and not by itself.
  FEdit->TopMinuterie();
  EXPECT_TRUE(FEdit->InfoBulleAffichee());
  FFiche->SetLeft(FFiche->GetLeft() + 30);
  FEdit->TopMinuterie();
  EXPECT_FALSE(FEdit->InfoBulleAffichee());

  FEdit->AfficherInfoBulle("Valeur refusée");
  Taper(u'x');
  EXPECT_FALSE(FEdit->InfoBulleAffichee());

  // Blank, or without the focus: nothing shown.
  FEdit->AfficherInfoBulle(" \r\n ");
  EXPECT_FALSE(FEdit->InfoBulleAffichee());
  FFiche->SetActiveControl(nullptr);
  FEdit->AfficherInfoBulle("Valeur refusée");
  EXPECT_FALSE(FEdit->InfoBulleAffichee());
}

TEST_F(VnEdit, EntreePasseParOnModalResult)
{
  TEcoute e;
  FEdit->OnExit = TNotifyEvent(&e, &TEcoute::Sortie);
  FEdit->OnModalResult = TModalResultProc(&e, &TEcoute::ResultatModal);
  struct TCas
  {
    const char* Nom;
    TModalResult Resultat;
    bool Avale;
    std::vector<std::string> Evenements;
  };
  // The event is asked first in every case. Only mrOk goes on to OnExit; mrNone stops the key;
  // mrCancel lets it pass without OnExit.
  const std::vector<TCas> LCas = {
    {"mrNone", mrNone, true, {"modal ok"}}, {"mrOk", mrOk, false, {"modal ok", "exit"}}, {"mrCancel", mrCancel, false, {"modal ok"}}};
  for (const TCas& c : LCas) {
    e.Evenements.clear();
    e.Resultat = c.Resultat;
    // KeyDown takes the key by reference and sets it to 0 to swallow it, hence a variable and the
    // test on k below.
    WPARAM k = VK_RETURN;
    FEdit->KeyDown(k, {});
    EXPECT_EQ(k == 0, c.Avale) << c.Nom;
    EXPECT_EQ(e.Evenements, c.Evenements) << c.Nom;
  }
}

TEST_F(VnEdit, UnTroisiemeClicApresUnDoubleClicSelectionneTout)
{
  THorlogeEssai LHorloge;
  Focaliser();
  FEdit->SetText("jean dupont");
  FEdit->MouseDown(mbLeft, {}, 10, 5);
  FEdit->MouseUp(mbLeft, {}, 10, 5);
  FEdit->MouseDown(mbLeft, TShiftState{ssDouble}, 10, 5);
  FEdit->DblClick();
  FEdit->MouseUp(mbLeft, {}, 10, 5);
  // The double click selects less than the 11 characters, so the full selection that follows is
  // due to the third press.
  EXPECT_LT(FEdit->GetSelLength(), FEdit->GetTextLength());
  FEdit->MouseDown(mbLeft, {}, 10, 5);
  EXPECT_EQ(FEdit->GetSelLength(), FEdit->GetTextLength());
  // Too late: an ordinary click.
  FEdit->DblClick();
  LHorloge.Avancer(GetDoubleClickTime() + 1);
  FEdit->MouseDown(mbLeft, {}, 10, 5);
  EXPECT_EQ(FEdit->GetSelLength(), 0);
}

TEST_F(VnEdit, LAspectLibelleNeSAppliqueQuUneFois)
{
  const int LHaut = FEdit->GetTop();
  FEdit->AfficherCommeLibelle();
  // The second call must do nothing: the top moves down 3 pixels in all, not 6.
  FEdit->AfficherCommeLibelle();
  EXPECT_EQ(FEdit->GetTop(), LHaut + 3);
  EXPECT_TRUE(FEdit->GetReadOnly());
  EXPECT_EQ(FEdit->GetBorderStyle(), bsNone);
  EXPECT_EQ(FEdit->GetColor(), CouleurFondPanneau());
}

TEST_F(VnEdit, LaSortieAppelleOnValidateEtLesEvenementsDeFocus)
{
  TEcoute e;
  FEdit->OnValidate = TValidateEvent(&e, &TEcoute::Validation);
  FEdit->OnKillFocus = TNotifyEvent(&e, &TEcoute::PerteFocus);
  FEdit->OnExit = TNotifyEvent(&e, &TEcoute::Sortie);
  Focaliser();
  EXPECT_TRUE(FEdit->EnFocus());
  auto* LAutre = Ajouter<TVnEdit>(FFiche, Bounds(10, 40, 120, 22));
  ASSERT_TRUE(LAutre->PrendreFocus());
  EXPECT_FALSE(FEdit->EnFocus());
  // OnKillFocus comes first and OnValidate last, after OnExit, so validation sees whatever the
  // exit handler changed.
  EXPECT_EQ(e.Evenements, (std::vector<std::string>{"killfocus", "exit", "validate"}));
}
