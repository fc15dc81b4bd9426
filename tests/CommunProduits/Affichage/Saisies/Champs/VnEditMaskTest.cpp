// The skinned masked edit (its height, its validation by event, Enter, its right zone and tip)
// and the password edit (the eye shown only in a focused field that is not empty, the text in
// clear only while the eye is held, the mask character).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CommunProduits/Affichage/Controles/VnInfoTypeWindow.h"
#include "CommunProduits/Affichage/Dessin/CouleursSkin.h"
#include "CommunProduits/Affichage/Dessin/DessinTexte.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnEditMask.h"
#include "tests/CommunProduits/Affichage/Saisies/Champs/FicheSaisieEssai.h"
#include "tests/Commun/HorlogeEssai.h"

namespace
{
// Builds a masked edit, a password edit and a plain edit on a test form, drives them by direct
// calls and checks what they show, return and report. The plain edit serves only to take the focus
// away, which is how the unfocused cases are reached. Presses, keys and timer ticks go straight to
// the controls' methods, so each state is read at a known step: press, look, release, look again.
// A listener bound to the events writes one word per call, in order, and supplies the answers that
// the modal and mask validation events give back.
const char* const Date = "!90\\/90\\/0000;1;0";

struct TEcoute
{
  std::vector<std::string> Evenements;
  // Handed back by ResultatModal; it decides whether Enter is swallowed and whether the exit
  // events run.
  TModalResult Resultat = mrOk;
  // The verdict ValidationMasque gives; true unless a test changes it, so a newly made listener
  // accepts an incomplete text.
  bool Accepter = true;
  void Bas(TObject*) { Evenements.push_back("down"); }
  void Haut(TObject*) { Evenements.push_back("up"); }
  void Sortie(TObject*) { Evenements.push_back("exit"); }
  void ResultatModal(TObject*, TModalResult& AResultat) { AResultat = Resultat; }
  // Only records the call: the flag and the message stay as the edit passed them.
  void Validation(TObject*, bool&, std::string&) { Evenements.push_back("validate"); }
  // Notes how the flag came in before overwriting it. A plain "validate edit" in the list
  // therefore also proves that the edit passed false.
  void ValidationMasque(TObject*, bool& AValide)
  {
    Evenements.push_back(AValide ? "validate edit ?" : "validate edit");
    AValide = Accepter;
  }
};

// Google Test makes a new fixture for each test, so focus, text and handlers set on these edits
// never carry over to the next one.
class VnEditMask : public FicheSaisieEssai
{
protected:
  void SetUp() override
  {
    // Must come first: the edits below are added to the form that the base class prepares.
    FicheSaisieEssai::SetUp();
    FMasque = Ajouter<TVnEditMask>(FFiche, Bounds(10, 10, 120, 22));
    FMotDePasse = Ajouter<TVnEditPassword>(FFiche, Bounds(10, 40, 120, 22));
    FAutre = Ajouter<TVnEdit>(FFiche, Bounds(10, 70, 120, 22));
  }
  // The middle of the right zone, where a click lands on the eye.
  static TPoint MilieuZone(const TVnCustomEdit* AEdit)
  {
    // The rectangle is in the edit's own coordinates, the ones MouseDown and MouseUp take, so the
    // result can be passed to them unchanged.
    const TRect z = AEdit->RectZone();
    return {(z.Left + z.Right) / 2, (z.Top + z.Bottom) / 2};
  }
  // The test that frees the masked and password edits sets these pointers back to null, so nothing
  // in the fixture keeps a dangling address.
  TVnEditMask* FMasque = nullptr;
  TVnEditPassword* FMotDePasse = nullptr;
  TVnEdit* FAutre = nullptr;
};
}  // namespace

TEST_F(VnEditMask, LeChampMasqueGardeLaHauteurStandardEtLeTexteGras)
{
  FMasque->SetEditMask("!aaaaaa;1;0");
  EXPECT_EQ(FMasque->GetHeight(), 20);
  // The 22 asked for in SetUp and the 40 asked for here both end as 20: the control imposes its
  // height whatever the caller wants.
  FMasque->SetHeight(40);
  EXPECT_EQ(FMasque->GetHeight(), 20);
  EXPECT_TRUE(FMasque->GetFont().GetStyle().Contient(fsBold));
  // Going from 96 to 144 DPI multiplies by 1.5, so the imposed 20 becomes 30.
  FMasque->ChangeScale(144, 96);
  EXPECT_EQ(FMasque->GetHeight(), 30);
  // The last part of the mask makes 0 the blank character, so six empty positions read as six
  // zeros.
  EXPECT_EQ(FMasque->GetEditText(), "000000");
}

TEST_F(VnEditMask, LeCadreBleuDeDeuxPixelsNeSeMontreQuAvecLeFocus)
{
  FMasque->SetEditMask("!aaaaaa;1;0");
  // Whether the column AX from the right side, at mid-height, is the focus blue.
  auto LBleu = [this](int AX) {
    // Each probe paints into its own bitmap, so a blue pixel can only come from the paint that has
    // just run.
    TBitmap LImage(FMasque->GetWidth(), FMasque->GetHeight());
    FMasque->PeindreSur(LImage.Canvas());
    return LImage.CouleurPixel(FMasque->GetWidth() - 1 - AX, FMasque->GetHeight() / 2) == CouleurFocus();
  };
  // Focus is placed elsewhere explicitly, so that the first two probes do not depend on which
  // control the form had made active.
  ASSERT_TRUE(FAutre->PrendreFocus());
  EXPECT_FALSE(LBleu(0));
  EXPECT_FALSE(LBleu(1));
  ASSERT_TRUE(FMasque->PrendreFocus());
  EXPECT_TRUE(LBleu(0));
  EXPECT_TRUE(LBleu(1));
  // The third column must not be blue: this is what fixes the thickness at exactly two pixels.
  EXPECT_FALSE(LBleu(2));
}

TEST_F(VnEditMask, OnValidateEditDecideALaPlaceDuMasque)
{
  FMasque->SetEditMask(Date);
  struct TCas
  {
    const char* Nom;
    bool Evenement;
    bool Accepter;
    const char* Texte;
    bool Refuse;
  };
  // The first two cases run without a handler and set the mask's own verdict: a date without its
  // year is refused, a full one passes. The last two reverse each verdict through the event.
  const std::vector<TCas> LCas = {
    {"mask, incomplete", false, false, "12/05", true},
    {"mask, complete", false, false, "12/05/2024", false},
    {"event accepts what the mask refuses", true, true, "12/05", false},
    {"event refuses what the mask accepts", true, false, "12/05/2024", true},
  };
  TEcoute e;
  for (const TCas& c : LCas) {
    // The empty event unbinds the handler, so the cases without one really fall back on the mask.
    FMasque->OnValidateEdit = c.Evenement ? TValidateEditEvent(&e, &TEcoute::ValidationMasque) : TValidateEditEvent();
    e.Accepter = c.Accepter;
    e.Evenements.clear();
    FMasque->SetEditText(c.Texte);
    bool LRefuse = false;
    try {
      FMasque->ValidateEdit();
    } catch (const EDBEditError& x) {
      LRefuse = true;
      // The message is the same whether the mask or the event refused, since this check runs for
      // both.
      EXPECT_EQ(std::string(x.what()), Mask_RS_SMaskEditErr.Texte()) << c.Nom;
    }
    EXPECT_EQ(LRefuse, c.Refuse) << c.Nom;
    // The event is asked exactly once, and its flag arrives false even for the complete date: it
    // does not carry the mask's opinion, so a handler that accepts must set it to true.
    EXPECT_EQ(e.Evenements, c.Evenement ? std::vector<std::string>{"validate edit"} : std::vector<std::string>{}) << c.Nom;
  }
}

TEST_F(VnEditMask, EntreePasseParOnModalResultEtLaSortieAppelleOnValidate)
{
  TEcoute e;
  FMasque->OnExit = TNotifyEvent(&e, &TEcoute::Sortie);
  FMasque->OnValidate = TValidateEvent(&e, &TEcoute::Validation);
  FMasque->OnModalResult = TModalResultProc(&e, &TEcoute::ResultatModal);
  struct TCas
  {
    TModalResult Resultat;
    bool Avale;
    std::vector<std::string> Evenements;
  };
  // mrNone swallows Enter and fires nothing; mrOk lets the key through after the exit and
  // validation events; mrCancel lets it through without them, so giving up does not validate.
  const std::vector<TCas> LCas = {{mrNone, true, {}}, {mrOk, false, {"exit", "validate"}}, {mrCancel, false, {}}};
  for (const TCas& c : LCas) {
    e.Evenements.clear();
    e.Resultat = c.Resultat;
    EXPECT_EQ(Touche(FMasque, VK_RETURN), c.Avale) << c.Resultat;
    EXPECT_EQ(e.Evenements, c.Evenements) << c.Resultat;
  }
  // Leaving fires the same two.
  ASSERT_TRUE(FMasque->PrendreFocus());
  EXPECT_TRUE(FMasque->EnFocus());
  // Drops whatever was recorded so far, so that the list below holds only what leaving the field
  // fires.
  e.Evenements.clear();
  ASSERT_TRUE(FAutre->PrendreFocus());
  EXPECT_FALSE(FMasque->EnFocus());
  EXPECT_EQ(e.Evenements, (std::vector<std::string>{"exit", "validate"}));
}

TEST_F(VnEditMask, LaZoneDroiteDuChampMasqueSertDeBoutonSansPrendreLeFocus)
{
  ASSERT_TRUE(FAutre->PrendreFocus());
  // Measured before the zone exists, both to compute what it takes from the text and to check at
  // the end that removing it gives everything back.
  const int LAvant = FMasque->ZoneTexteVisible().Width();
  FMasque->DefinirZoneDroite("\xEE\xA6\x8A", clNone);  // U+E98A
  ASSERT_TRUE(FMasque->AvecZoneDroite());
  // The text loses the glyph's width plus one border width on each side of it.
  EXPECT_EQ(LAvant - FMasque->ZoneTexteVisible().Width(), TailleZoneGlyphe(FMasque, "\xEE\xA6\x8A").cx + 2 * LargeurBordure(bsSingle));
  TEcoute e;
  FMasque->OnButtonDown = TNotifyEvent(&e, &TEcoute::Bas);
  FMasque->OnButtonUp = TNotifyEvent(&e, &TEcoute::Haut);
  const TRect z = FMasque->RectZone();
  const TPoint p{(z.Left + z.Right) / 2, (z.Top + z.Bottom) / 2};
  FMasque->MouseDown(mbLeft, {}, p.X, p.Y);
  EXPECT_TRUE(FMasque->ZoneEnfoncee());
  FMasque->MouseUp(mbLeft, {}, p.X, p.Y);
  EXPECT_EQ(e.Evenements, (std::vector<std::string>{"down", "up"}));
  // The press acted as a button: the focus given to the other edit at the start has not moved.
  EXPECT_FALSE(FMasque->Focused());
  // The timer that watches a held press must stop with the release, or it would go on ticking for
  // nothing.
  EXPECT_FALSE(FMasque->MinuterieEtatsActive());
  FMasque->EffacerZoneDroite();
  EXPECT_FALSE(FMasque->AvecZoneDroite());
  EXPECT_EQ(FMasque->ZoneTexteVisible().Width(), LAvant);
}

TEST_F(VnEditMask, LaBulleDuChampMasqueFinitALaSortieEtApresCinqSecondes)
{
  // A tip is shown only for a focused edit, so this has to precede the first call.
  ASSERT_TRUE(FMasque->PrendreFocus());
  FMasque->AfficherInfoBulle("Couleur attendue");
  ASSERT_TRUE(FMasque->InfoBulleAffichee());
  ASSERT_NE(FMasque->InfoBulle(), nullptr);
  // Anchored 20 pixels past the edit's right side, or just after the text without a border.
  const TPoint o = FMasque->ClientOrigin();
  // With the edit 120 wide, the tip starts 140 pixels right of its origin and 2 above it.
  EXPECT_EQ(FMasque->InfoBulle()->RectAffiche().TopLeft(), (TPoint{o.X + FMasque->GetWidth() + 20, o.Y - 2}));
  FMasque->SetBorderStyle(bsNone);
  FMasque->AfficherInfoBulle("Couleur attendue");
  // The field is empty here: the width measured is that of the tip's own words, in the edit's font
  // and at its current DPI.
  const int LTexte = TailleTexteDPI(&FMasque->GetFont(), "Couleur attendue", FMasque->GetCurrentPPI()).cx;
  EXPECT_EQ(FMasque->InfoBulle()->RectAffiche().TopLeft(), (TPoint{o.X + LTexte + 2, o.Y}));
  FMasque->SetBorderStyle(bsSingle);
  // Ticks are called by hand instead of waiting. A tip lasts 50 of them, 100 ms each for the five
  // seconds, so it must survive 49 and end on the next.
  for (int i = 0; i < 49; ++i)
    FMasque->TopMinuterie();
  EXPECT_TRUE(FMasque->InfoBulleAffichee());
  FMasque->TopMinuterie();
  EXPECT_FALSE(FMasque->InfoBulleAffichee());
  EXPECT_FALSE(FMasque->MinuterieEtatsActive());

  FMasque->AfficherInfoBulle("Couleur attendue");
  // The tip does not follow its form: once the form has moved, the next tick closes it.
  FFiche->SetLeft(FFiche->GetLeft() + 30);
  FMasque->TopMinuterie();
  EXPECT_FALSE(FMasque->InfoBulleAffichee());

  FMasque->AfficherInfoBulle("Couleur attendue");
  ASSERT_TRUE(FMasque->InfoBulleAffichee());
  ASSERT_TRUE(FAutre->PrendreFocus());
  EXPECT_FALSE(FMasque->InfoBulleAffichee());
  // Hiding also lets go of the window, so a pointer from InfoBulle must not be kept after the tip
  // ends.
  EXPECT_EQ(FMasque->InfoBulle(), nullptr);
  // Without the focus nothing shows.
  FMasque->AfficherInfoBulle("Couleur attendue");
  EXPECT_FALSE(FMasque->InfoBulleAffichee());
}

TEST_F(VnEditMask, LOeilNeSeMontreQueDansUnChampFocaliseNonVide)
{
  EXPECT_EQ(FMotDePasse->GetPasswordChar(), u'*');
  EXPECT_EQ(FMotDePasse->GetGlyphesZone(), TVnEditPassword::GlypheOeil);
  struct TCas
  {
    bool Focus;
    const char* Texte;
    bool Oeil;
  };
  // Both conditions are needed: text without focus and focus without text each leave the eye
  // hidden, and a single character is enough to show it.
  const std::vector<TCas> LCas = {
    {false, "", false}, {false, "secret", false}, {true, "", false}, {true, "s", true}, {true, "secret", true}};
  for (const TCas& c : LCas) {
    ASSERT_TRUE(c.Focus ? FMotDePasse->PrendreFocus() : FAutre->PrendreFocus());
    FMotDePasse->SetText(c.Texte);
    EXPECT_EQ(FMotDePasse->ContenuZoneVisible(), c.Oeil) << c.Focus << " " << c.Texte;
  }
  // Typing the first character shows it, emptying the field hides it.
  FMotDePasse->SetText("");
  ASSERT_TRUE(FMotDePasse->PrendreFocus());
  Taper(FMotDePasse, "a");
  EXPECT_TRUE(FMotDePasse->ContenuZoneVisible());
  (void)Touche(FMotDePasse, VK_BACK, {}, VK_BACK);
  EXPECT_FALSE(FMotDePasse->ContenuZoneVisible());
}

TEST_F(VnEditMask, LeMotDePasseNApparaitQueTantQueLOeilEstTenu)
{
  ASSERT_TRUE(FMotDePasse->PrendreFocus());
  Taper(FMotDePasse, "secret");
  FMotDePasse->SetSelStart(2);
  // Computed once for all the passes: the zone keeps its place whether the text is hidden or
  // clear.
  const TPoint p = MilieuZone(FMotDePasse);
  struct TCas
  {
    const char* Nom;
    int Fin;  // 0: release, 1: the cursor moves away, 2: the focus leaves
  };
  const std::vector<TCas> LCas = {{"release", 0}, {"cursor away", 1}, {"focus leaves", 2}};
  for (const TCas& c : LCas) {
    // Taken again in each pass because the eye can be pressed only in a focused field.
    ASSERT_TRUE(FMotDePasse->PrendreFocus()) << c.Nom;
    // Puts the caret in the middle, so that the 6 expected after the press can only be the press
    // moving it to the end of "secret".
    FMotDePasse->SetSelStart(2);
    FMotDePasse->MouseDown(mbLeft, {}, p.X, p.Y);
    ASSERT_TRUE(FMotDePasse->ZoneEnfoncee()) << c.Nom;
    // A null mask character is what makes the text readable.
    EXPECT_EQ(FMotDePasse->GetPasswordChar(), 0) << c.Nom;
    EXPECT_TRUE(FMotDePasse->Revele()) << c.Nom;
    EXPECT_EQ(FMotDePasse->GetCaret(), 6) << c.Nom;
    switch (c.Fin) {
      case 0: FMotDePasse->MouseUp(mbLeft, {}, p.X, p.Y); break;
      case 1: FMotDePasse->TopMinuterie(); break;  // the headless cursor is far from the eye
      default: ASSERT_TRUE(FAutre->PrendreFocus()); break;
    }
    EXPECT_EQ(FMotDePasse->GetPasswordChar(), u'*') << c.Nom;
    EXPECT_FALSE(FMotDePasse->Revele()) << c.Nom;
    // The caret is checked only where the field keeps the focus.
    if (c.Fin < 2) {
      EXPECT_EQ(FMotDePasse->GetCaret(), 6) << c.Nom;
    }
  }
  EXPECT_EQ(FMotDePasse->GetText(), "secret");
  // Neither hidden nor shown in clear does the text leave through the clipboard.
  ASSERT_TRUE(FMotDePasse->PrendreFocus());
  // The first pass works on masked text, the second with the eye held down, when the text is clear
  // and a copy would be most tempting.
  for (bool LRevele : {false, true}) {
    if (LRevele)
      FMotDePasse->MouseDown(mbLeft, {}, p.X, p.Y);
    ASSERT_EQ(FMotDePasse->Revele(), LRevele);
    // A known content to compare with: any copy or cut would replace it.
    ASSERT_TRUE(EcrireTextePressePapiers("avant"));
    // Both pairs of shortcuts are tried, the letters and the older Insert and Delete ones.
    for (auto [k, s] : std::vector<std::pair<WPARAM, TShiftState>>{
           {'C', TShiftState{ssCtrl}}, {'X', TShiftState{ssCtrl}}, {VK_INSERT, TShiftState{ssCtrl}}, {VK_DELETE, TShiftState{ssShift}}}) {
      // Without a selection the keys would have nothing to copy and the check would pass for no
      // reason. The text is compared too, because a cut could delete without copying.
      FMotDePasse->SelectAll();
      (void)Touche(FMotDePasse, k, s);
      EXPECT_EQ(LireTextePressePapiers(), "avant") << LRevele << " " << k;
      EXPECT_EQ(FMotDePasse->GetText(), "secret") << LRevele << " " << k;
    }
    if (LRevele)
      FMotDePasse->MouseUp(mbLeft, {}, p.X, p.Y);
  }
}

TEST_F(VnEditMask, LeCaractereDeMasqueSeChoisitEtNulDonneEtoile)
{
  struct TCas
  {
    char16_t Caractere;
    char16_t Attendu;
  };
  // Null falls back to the star instead of showing the text in clear; the repeated # checks that
  // setting the same character again changes nothing.
  const std::vector<TCas> LCas = {{u'\u2022', u'\u2022'}, {0, u'*'}, {u'#', u'#'}, {u'#', u'#'}};
  for (const TCas& c : LCas) {
    FMotDePasse->DefinirCaractereMasque(c.Caractere);
    EXPECT_EQ(FMotDePasse->GetPasswordChar(), c.Attendu) << static_cast<int>(c.Caractere);
  }
  // Changed while the text shows in clear: taken when the eye is released.
  ASSERT_TRUE(FMotDePasse->PrendreFocus());
  Taper(FMotDePasse, "abc");
  const TPoint p = MilieuZone(FMotDePasse);
  FMotDePasse->MouseDown(mbLeft, {}, p.X, p.Y);
  FMotDePasse->DefinirCaractereMasque(u'\u2022');
  // While the eye is held the new character is only remembered: applying it now would hide the
  // text under the user's finger.
  EXPECT_EQ(FMotDePasse->GetPasswordChar(), 0);
  FMotDePasse->MouseUp(mbLeft, {}, p.X, p.Y);
  EXPECT_EQ(FMotDePasse->GetPasswordChar(), u'\u2022');
}

TEST_F(VnEditMask, QuitterUnTexteIncompletLeSignaleSaufSiOnValidateEditLAccepte)
{
  std::vector<std::string> LErreurs;
  struct TErreurs
  {
    // A local class cannot use the function's own variables, so the list is reached through a
    // pointer.
    std::vector<std::string>* Liste;
    void Erreur(TObject*, const std::exception& e) { Liste->push_back(e.what()); }
  } LEcouteErreurs{&LErreurs};
  // The refusal raised while the focus changes does not come back through PrendreFocus: it goes to
  // the application's handler, where it is counted.
  Application->OnException = TExceptionEvent(&LEcouteErreurs, &TErreurs::Erreur);
  FMasque->SetEditMask(Date);
  TEcoute e;
  for (bool LEvenement : {false, true}) {
    LErreurs.clear();
    FMasque->OnValidateEdit = LEvenement ? TValidateEditEvent(&e, &TEcoute::ValidationMasque) : TValidateEditEvent();
    ASSERT_TRUE(FMasque->PrendreFocus());
    FMasque->SetSelStart(0);
    // Two digits fill only the day, which leaves the date incomplete.
    Taper(FMasque, "12");
    ASSERT_TRUE(FAutre->PrendreFocus());
    // One error from the mask alone, none with the event, because the listener accepts by default.
    EXPECT_EQ(LErreurs.size(), LEvenement ? 0u : 1u) << LEvenement;
  }
  // The handler points to locals of this test and the application outlives them, so it must be
  // unbound here.
  Application->OnException = {};
}

TEST_F(VnEditMask, UnTroisiemeClicApresUnDoubleClicSelectionneToutLeChampMasque)
{
  // Time moves only when the test says so, which keeps the third click within the double-click
  // delay however slow the run is.
  THorlogeEssai LHorloge;
  FMasque->SetEditMask(Date);
  FMasque->SetText("12/05/2024");
  ASSERT_TRUE(FMasque->PrendreFocus());
  FMasque->MouseDown(mbLeft, {}, 10, 5);
  FMasque->MouseUp(mbLeft, {}, 10, 5);
  FMasque->MouseDown(mbLeft, TShiftState{ssDouble}, 10, 5);
  FMasque->DblClick();
  FMasque->MouseUp(mbLeft, {}, 10, 5);
  EXPECT_LT(FMasque->GetSelLength(), FMasque->GetTextLength());
  FMasque->MouseDown(mbLeft, {}, 10, 5);
  EXPECT_EQ(FMasque->GetSelLength(), FMasque->GetTextLength());
  FMasque->DblClick();
  // One millisecond past the delay, the press is an ordinary click again and drops the selection.
  LHorloge.Avancer(GetDoubleClickTime() + 1);
  FMasque->MouseDown(mbLeft, {}, 10, 5);
  EXPECT_EQ(FMasque->GetSelLength(), 0);
}

TEST_F(VnEditMask, UneSaisieLibereeAvecSaBulleEtSonOeilTenuNeLaisseRienDerriereElle)
{
  THorlogeEssai LHorloge;
  ASSERT_TRUE(FMasque->PrendreFocus());
  FMasque->AfficherInfoBulle("Couleur attendue");
  ASSERT_TRUE(FMasque->InfoBulleAffichee());
  // Freed on purpose while its tip is up and its timer is running.
  FMasque->Free();
  FMasque = nullptr;
  ASSERT_TRUE(FMotDePasse->PrendreFocus());
  Taper(FMotDePasse, "secret");
  const TPoint p = MilieuZone(FMotDePasse);
  FMotDePasse->MouseDown(mbLeft, {}, p.X, p.Y);
  FMotDePasse->AfficherInfoBulle("Mot de passe");
  ASSERT_TRUE(FMotDePasse->ZoneEnfoncee());
  // Here the eye is still held and a tip is showing, so both reasons for the timer to run exist at
  // the moment of freeing.
  FMotDePasse->Free();
  FMotDePasse = nullptr;
  // The timers of the two are gone with them: nothing fires on what was freed.
  LHorloge.Avancer(6000);
  Application->ProcessMessages();
  EXPECT_TRUE(FAutre->PrendreFocus());
}
