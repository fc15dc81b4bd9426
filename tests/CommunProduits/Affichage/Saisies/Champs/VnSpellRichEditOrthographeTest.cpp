// The spelling side of the multi-line entry: the deferred check, the marks by corrective action,
// the context menu's word and suggestions, the dictionary menu and its languages, the button, and
// what the correction dialog asks of the edit. A checker double stands for the platform one.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "CommunProduits/Affichage/Fiches/FenetreMenuSurgissant.h"
#include "CommunProduits/Affichage/Fiches/I_GestionMessageSimple.h"
#include "CommunProduits/Affichage/Fiches/VnPopupMenu.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnSpellRichEdit.h"
#include "CommunProduits/Affichage/Saisies/I_SpellRichEditDialog.h"
#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"
#include "Plateforme/Fenetres/Fenetres.h"
#include "tests/Commun/HorlogeEssai.h"
#include "tests/CommunProduits/Affichage/Saisies/Champs/CorrecteurRichEditEssai.h"
#include "tests/CommunProduits/Affichage/Saisies/Champs/FicheSaisieEssai.h"

using namespace richedit_essai;

namespace
{
// The menus the edit pops up, kept instead of shown.
struct TMenusSurgis
{
  // Both lists grow together, so the same index gives a menu and the screen point it was asked
  // for. The menus are only pointed to, not owned.
  std::vector<TPopupMenu*> Menus;
  std::vector<TPoint> Points;
};
TMenusSurgis& MenusSurgis()
{
  // The display hook is a plain function and carries no state of its own, so what it records lives
  // here. This outlasts a test, hence the reset in SetUp.
  static TMenusSurgis G;
  return G;
}
void RetenirMenu(TPopupMenu* AMenu, TPoint AEcran)
{
  MenusSurgis().Menus.push_back(AMenu);
  MenusSurgis().Points.push_back(AEcran);
}

// The captions of the visible items of a level, in order.
std::vector<std::string> Visibles(const TMenuItem* ARacine)
{
  // A separator counts as a visible item and comes out as "-", which lets the tests check where
  // the suggestions begin.
  std::vector<std::string> r;
  for (int i = 0; i < ARacine->Count(); ++i)
    if (ARacine->Items(i)->GetVisible())
      r.push_back(ARacine->Items(i)->GetCaption());
  return r;
}

TMenuItem* Element(const TMenuItem* ARacine, const std::string& ACaption)
{
  // Only the direct children are searched, and hidden ones are found too. A null result therefore
  // means the entry is gone from the menu, while a hidden entry must be tested with GetVisible.
  for (int i = 0; i < ARacine->Count(); ++i)
    if (ARacine->Items(i)->GetCaption() == ACaption)
      return ARacine->Items(i);
  return nullptr;
}

// Counts the events of a handler it hands out.
struct TCompteurEvenements
{
  int N = 0;
  void Compter(TObject*) { ++N; }
  // Two handlers made from the same counter compare equal, which the tests use to check that an
  // edit's handler is still in place after an operation.
  TNotifyEvent Evenement() { return TNotifyEvent(this, &TCompteurEvenements::Compter); }
};

// Messages shown through the simple-message service, answered as told.
class TMessagesEssai : public TObjetInterfacable, public IGestionMessageSimple
{
  VN_CLASSE(TMessagesEssai, TObjetInterfacable, IGestionMessageSimple)
public:
  int32_t Afficher(bool, const std::string& ATexte, const std::string&, TypeGenreMessage AGenre, TypeBoutonsMessage, TControl*, bool, bool,
                   TypeEmpilement, TypeOptionsMessage AOptions) override
  {
    // Nothing is displayed: the call records the message and returns Reponse at once, so a
    // question asked by the edit is answered before the test goes on.
    Messages.push_back({ATexte, AGenre, AOptions.Contient(omHtml)});
    return Reponse;
  }
  int32_t AfficherAvecDelai(const std::string&, const std::string&, uint32_t, TypeGenreMessage, TypeBoutonsMessage, bool, TypeEmpilement,
                            TypeOptionsMessage) override
  {
    return Reponse;
  }
  bool EstInteractif() override { return true; }
  struct TMessage
  {
    std::string Texte;
    TypeGenreMessage Genre;
    bool Html;
  };
  std::vector<TMessage> Messages;
  int32_t Reponse = mrOk;
};

// The correction dialog's factory: it records what it was given and answers as told.
class TFabriqueDialogueEssai : public TObjetInterfacable, public IInstanciateurSpellRichEditDialog
{
  VN_CLASSE(TFabriqueDialogueEssai, TObjetInterfacable, IInstanciateurSpellRichEditDialog)
public:
  bool OuvrirDialogue(TControl* AControl, int32_t AMaxLength, const TRect& ARect, uint8_t APlacementH, uint8_t APlacementV,
                      const std::string& AText, std::string& AResult, const TCompteCaracteresDialogue& AOnCountChar,
                      const TValiderSpellRichEditDialog& AOnValider, const TErreurAfficheeSpellRichEditDialog& AOnErreurAffichee,
                      bool AAfficherDirectement) override
  {
    Controle = AControl;
    MaxLength = AMaxLength;
    Rect = ARect;
    Placements = {APlacementH, APlacementV};
    Texte = AText;
    AvecCompteur = static_cast<bool>(AOnCountChar);
    AvecGestionnaires = AOnValider || AOnErreurAffichee;
    Directement = AAfficherDirectement;
    // The edit's handler has to be looked at during the call, because after it returns the test
    // can only see the handler put back.
    if (auto* e = dynamic_cast<TVnSpellRichEdit*>(AControl))
      FinEditionPendant = static_cast<bool>(e->OnEndEdit);
    // A refusal hands back an empty text, so an edit that took the result without looking at the
    // return value would lose its own text and fail the cancelled case.
    AResult = Reponse ? Corrige : std::string();
    return Reponse;
  }
  bool EchangerTexte(const std::string&, std::string& AAncien) override
  {
    AAncien.clear();
    return false;
  }
  TControl* Controle = nullptr;
  // The starting values here and below (-1, AvecGestionnaires and FinEditionPendant true,
  // Directement false) differ from what the dialog test expects, so a call that never came cannot
  // pass for a good one.
  int32_t MaxLength = -1;
  TRect Rect;
  std::vector<uint8_t> Placements;
  std::string Texte, Corrige = "Un texte corrigé";
  bool AvecCompteur = false, AvecGestionnaires = true, Directement = false, FinEditionPendant = true, Reponse = true;
};

class VnSpellRichEditOrthographeTest : public FicheSaisieEssai
{
protected:
  void SetUp() override
  {
    FicheSaisieEssai::SetUp();
    FCorrecteur = Creer<TCorrecteurRichEditEssai>();
    FCorrecteur->AjouterLangue("fr-FR", "Français", true);
    FCorrecteur->AjouterLangue("en-US", "Anglais");
    FCorrecteur->AjouterLangue("de-DE", "Allemand");
    FCorrecteur->Langue = "fr-FR";
    // Each unknown word carries the action the checker reports for it: "bonjur" asks for
    // suggestions, "xq" for a replacement. Words not listed here count as correct, apart from
    // repeats and the errors a test adds.
    FCorrecteur->Inconnus = {{"bonjur", CORRECTIVE_ACTION_GET_SUGGESTIONS}, {"xq", CORRECTIVE_ACTION_REPLACE}};
    FCorrecteur->Suggestions = {{"bonjur", {"bonjour", "bon jour"}}, {"xq", {"x"}}};
    // The checker is in place before the edit is created, so the edit finds it from its first
    // request on.
    TSpellVarne::Init(IPtr<IVarneSpellChecker>(FCorrecteur.get()));
    MenusSurgis() = {};
    // From here on a menu the edit pops up goes to RetenirMenu, so no test blocks on an open menu.
    // TearDown must put the normal display back, as the hook is shared by the whole program.
    TPopupMenu::DefinirAfficheur(&RetenirMenu);
    FEdit = Ajouter<TVnSpellRichEdit>(FFiche, Rect(10, 10, 310, 110));
    Application->ProcessMessages();
  }
  void TearDown() override
  {
    InstallerAfficheurMenusSurgissants();
    // FMessages doubles as the sign that InscrireMessages was called; without it there is no
    // extension to remove.
    if (FMessages)
      TSingletonDictionnaireExtensions::SupprimerExtension(IPileGestionMessageSimple::IID);
    FicheSaisieEssai::TearDown();
    // The checker is withdrawn last, after the base class has finished its own tear-down, in the
    // reverse order of SetUp.
    TSpellVarne::SetNil();
  }
  // Called only by the tests that expect a message. The service is registered globally under its
  // interface identifier, so it stays until TearDown removes it.
  void InscrireMessages()
  {
    FMessages = Creer<TMessagesEssai>();
    FPile = Creer<TPileGestionMessageSimple>(IPtr<IGestionMessageSimple>(FMessages.get()));
    TSingletonDictionnaireExtensions::AjouterExtensions({IPileGestionMessageSimple::IID},
                                                        IPtr<IInterface>(static_cast<IPileGestionMessageSimple*>(FPile.get())));
  }
  // Runs the check timer's tick as the loop would.
  void Tic() { FEdit->MinuterieVerification()->OnTimer(FEdit->MinuterieVerification()); }
  // The context menu requested with the mouse over the character at APosition.
  void ClicDroitSur(int APosition)
  {
    // The small offset puts the point inside the character instead of on its edge, where the
    // neighbour could be hit. The menu takes screen coordinates, and the tests pass {-1, -1} for a
    // request from the keyboard.
    const TPoint p = FEdit->PointDepuisCaractere(APosition);
    FEdit->AfficherMenuContextuel(FEdit->ClientToScreen({p.X + 2, p.Y + 4}));
  }
  TTypeMarque Marque(int APosition) const { return FEdit->Attributs(APosition).MarqueDessinee(); }

  IPtr<TCorrecteurRichEditEssai> FCorrecteur;
  IPtr<TMessagesEssai> FMessages;
  IPtr<TPileGestionMessageSimple> FPile;
  TVnSpellRichEdit* FEdit = nullptr;
};
}  // namespace

TEST_F(VnSpellRichEditOrthographeTest, UneDemandeArmeLaMinuterieSeulementQuandLeCorrecteurPeutVerifier)
{
  struct TCas
  {
    const char* Nom;
    std::function<void()> Preparer;
    bool Armee;
  };
  // Only the first case may arm the timer; each of the others takes away a single condition, so a
  // failure points at the one that is no longer looked at.
  const TCas LCas[] = {
    {"checker active", [] {}, true},
    {"checker inactive", [this] { FCorrecteur->Actif = false; }, false},
    {"spelling off", [this] { FEdit->SetSpellCheckingVarne(false); }, false},
    {"control's own spelling", [this] { FEdit->SetSpellChecking(true); }, false},
    {"no checker", [] { TSpellVarne::SetNil(); }, false},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    // Everything a case may have changed is put back first: the last one removes the checker, and
    // turning on the control's own spelling switches this edit's off.
    TSpellVarne::Init(IPtr<IVarneSpellChecker>(FCorrecteur.get()));
    FCorrecteur->Actif = true;
    FEdit->SetSpellCheckingVarne(true);
    FEdit->MinuterieVerification()->SetEnabled(false);
    c.Preparer();
    FEdit->DemanderVerification();
    EXPECT_EQ(FEdit->MinuterieVerification()->GetEnabled(), c.Armee);
    // The interval is checked in every case, including those where the timer stays off.
    EXPECT_EQ(FEdit->MinuterieVerification()->GetInterval(), 500u);
  }
  // The control's own spelling and this edit's exclude each other.
  FEdit->SetSpellChecking(true);
  // The last case left no checker in place, so the exclusion is shown to hold without one.
  EXPECT_FALSE(FEdit->GetSpellCheckingVarne());
  FEdit->SetSpellCheckingVarne(true);
  EXPECT_FALSE(FEdit->GetSpellChecking());
}

TEST_F(VnSpellRichEditOrthographeTest, LaVerificationAttendCinqCentsMillisecondesApresLaDerniereDemande)
{
  FEdit->SetFocus();
  // Checks made before the typing are dropped, so the count below covers the six letters alone.
  FCorrecteur->Verifications = 0;
  uint64_t LDerniereDemande = 0;
  // Keys 100 ms apart: no check while typing goes on.
  for (char c : std::string("bonjur")) {
    FicheSaisieEssai::Taper(FEdit, std::string(1, c));
    // Read again after each key, so once the loop ends it holds the time of the last letter, from
    // which the delay is measured.
    LDerniereDemande = GetTickCount64();
    EXPECT_TRUE(FEdit->MinuterieVerification()->GetEnabled());
    Pomper(100);
  }
  ASSERT_TRUE(AttendreQue([&] { return FCorrecteur->Verifications > 0; }, 300));
  // Typing lasts about 600 ms, longer than the delay. A timer that was not restarted by each key
  // would have fired on an unfinished word, and the count would not be 1 with "bonjur" as the text
  // checked.
  EXPECT_EQ(FCorrecteur->Verifications, 1);
  EXPECT_GE(FCorrecteur->InstantsVerifications.front() - LDerniereDemande, 500u);
  EXPECT_EQ(FCorrecteur->TextesVerifies.back(), "bonjur");
  EXPECT_FALSE(FEdit->MinuterieVerification()->GetEnabled());
  EXPECT_EQ(Marque(0), tmVague);

  // The tick itself stops the timer and checks at once.
  FEdit->SetTexte("xq");
  // Setting the text is itself a request: nothing else has armed the timer since the check above.
  ASSERT_TRUE(FEdit->MinuterieVerification()->GetEnabled());
  Tic();
  EXPECT_FALSE(FEdit->MinuterieVerification()->GetEnabled());
  EXPECT_EQ(FCorrecteur->TextesVerifies.back(), "xq");
}

TEST_F(VnSpellRichEditOrthographeTest, LesMarquesSuiventLActionDeLErreur)
{
  // "le le": the second is a repeat; "zz" is reported with no action; an error past the text is
  // not the checker's to mark.
  FCorrecteur->Inconnus["zz"] = CORRECTIVE_ACTION_NONE;
  // The text has 21 characters, so an error starting at 200 lies wholly outside it.
  FCorrecteur->ErreursEnPlus = {{200, 4, CORRECTIVE_ACTION_GET_SUGGESTIONS, "loin"}};
  FEdit->SetTexte("bonjur le le zz\nxq ok");
  ASSERT_TRUE(FEdit->VerifierOrthographe());
  struct TCas
  {
    int Position;
    TTypeMarque Marque;
    TColor Couleur;
  };
  // The positions probe the edges of the words: 5 is the last letter of "bonjur" and 6 the blank
  // after it, 7 the first "le" and 10 the second, 13 "zz". 16 is the start of "xq", the line break
  // counting as one character. The colour is ignored where no mark is expected.
  const TCas LCas[] = {
    {0, tmVague, clRed},           {5, tmVague, clRed},   {6, tmAucune, clRed}, {7, tmAucune, clRed}, {10, tmPointillee, clFuchsia},
    {11, tmPointillee, clFuchsia}, {13, tmAucune, clRed}, {16, tmVague, clRed}, {17, tmVague, clRed}, {19, tmAucune, clRed},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Position);
    EXPECT_EQ(Marque(c.Position), c.Marque);
    if (c.Marque != tmAucune) {
      EXPECT_EQ(FEdit->Attributs(c.Position).CouleurMarqueDessinee(), c.Couleur);
    }
  }
  // The list keeps errors that get no mark: "bonjur", the second "le", "zz", "xq" and the one at
  // 200 make five.
  EXPECT_EQ(FEdit->Erreurs().size(), 5u);

  // A correct text loses every mark.
  FCorrecteur->ErreursEnPlus.clear();
  FEdit->SetTexte("bonjour le monde");
  ASSERT_TRUE(FEdit->VerifierOrthographe());
  // "bonjour le monde" has 16 characters, so the whole text is covered, and the index is printed
  // when one of them still bears a mark.
  for (int i = 0; i < 16; ++i)
    EXPECT_EQ(Marque(i), tmAucune) << i;
}

TEST_F(VnSpellRichEditOrthographeTest, UneSaisieEnLectureSeuleOuInactiveNEstJamaisMarquee)
{
  struct TCas
  {
    const char* Nom;
    bool LectureSeule, Active;
  };
  for (const TCas& c : {TCas{"read-only", true, true}, TCas{"disabled", false, false}}) {
    SCOPED_TRACE(c.Nom);
    // The edit is made writable and enabled again before the text is set, so each case differs
    // from a normal entry by one property only.
    FEdit->SetReadOnly(false);
    FEdit->SetEnabled(true);
    FEdit->SetTexte("bonjur xq");
    FEdit->SetReadOnly(c.LectureSeule);
    FEdit->SetEnabled(c.Active);
    FCorrecteur->Verifications = 0;
    EXPECT_FALSE(FEdit->VerifierOrthographe());
    // The tick is run by hand because it is a second way into the check: it must refuse as the
    // direct call does, and so must the search for the first error below.
    Tic();
    TSpellingErrorRec LErreur;
    EXPECT_FALSE(FEdit->PremiereErreurDepuisCurseur(LErreur));
    EXPECT_EQ(FCorrecteur->Verifications, 0);
    EXPECT_EQ(Marque(0), tmAucune);
    EXPECT_EQ(Marque(7), tmAucune);
  }
}

TEST_F(VnSpellRichEditOrthographeTest, AnnulerApresUneVerificationDefaitLaSaisieEtNonLesMarques)
{
  TCompteurEvenements LCompteur;
  int& LChangements = LCompteur.N;
  FEdit->OnChange = LCompteur.Evenement();
  FEdit->SetTexte("bonjour");
  // The caret goes after "bonjour" so that the insertion is a separate step, which Undo can take
  // back while leaving the text set before it.
  FEdit->SetSelStart(7);
  FEdit->SetSelText(" xq");
  ASSERT_EQ(FEdit->GetText(), "bonjour xq");
  // The insertion has raised its own events; the count restarts so that only those of the check
  // would show.
  LChangements = 0;
  ASSERT_TRUE(FEdit->VerifierOrthographe());
  EXPECT_EQ(Marque(8), tmVague);
  // Marking is no change: no event, no new request, undo not suspended afterwards.
  EXPECT_EQ(LChangements, 0);
  EXPECT_FALSE(FEdit->VerificationEnCours());
  EXPECT_FALSE(FEdit->AnnulationSuspendue());
  EXPECT_TRUE(FEdit->OnChange == LCompteur.Evenement());
  ASSERT_TRUE(FEdit->CanUndo());
  FEdit->Undo();
  // One Undo is enough to remove " xq". Had the marks been recorded as steps, the first Undo would
  // have taken back a mark and left the text as it was.
  EXPECT_EQ(FEdit->GetText(), "bonjour");
  EXPECT_EQ(LChangements, 1);
  // Nothing is left to undo, which shows that SetTexte leaves no step of its own.
  EXPECT_FALSE(FEdit->CanUndo());
}

TEST_F(VnSpellRichEditOrthographeTest, PremiereErreurDepuisLeCurseurRepartDuDebut)
{
  FEdit->SetTexte("xq bonjour bonjur fin");
  struct TCas
  {
    int Curseur;
    uint32_t Debut;
  };
  // The errors start at 0 and 11. The search takes the first one starting at or after the caret:
  // from 1, inside "xq", it gives 11, and from 11 the same one. From 12 or from the end at 21 none
  // is left, so it goes back to 0.
  for (const TCas& c : {TCas{0, 0}, TCas{1, 11}, TCas{11, 11}, TCas{12, 0}, TCas{21, 0}}) {
    SCOPED_TRACE(c.Curseur);
    FEdit->SetSelStart(c.Curseur);
    TSpellingErrorRec LErreur;
    ASSERT_TRUE(FEdit->PremiereErreurDepuisCurseur(LErreur));
    EXPECT_EQ(LErreur.Start, c.Debut);
  }
  FEdit->SetTexte("bonjour");
  TSpellingErrorRec LErreur;
  EXPECT_FALSE(FEdit->PremiereErreurDepuisCurseur(LErreur));
}

TEST_F(VnSpellRichEditOrthographeTest, LesSuggestionsDeLaSelectionDemandentUnSeulMot)
{
  FEdit->SetTexte("bonjur xq ok");
  ASSERT_TRUE(FEdit->VerifierOrthographe());
  struct TCas
  {
    const char* Nom;
    int Debut, Longueur;
    std::vector<std::string> Suggestions;
    uint32_t Action;
  };
  // The words start at 0, 7 and 10. A selection of 3 from 7 takes "xq" and the blank after it and
  // still counts as one word, while 9 from 0 runs over two and gets nothing.
  const TCas LCas[] = {
    {"one misspelt word", 0, 6, {"bonjour", "bon jour"}, CORRECTIVE_ACTION_GET_SUGGESTIONS},
    {"the word and its blank", 7, 3, {"x"}, CORRECTIVE_ACTION_REPLACE},
    {"two words", 0, 9, {}, CORRECTIVE_ACTION_NONE},
    {"a correct word", 10, 2, {}, CORRECTIVE_ACTION_NONE},
    {"nothing selected", 3, 0, {}, CORRECTIVE_ACTION_NONE},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    FEdit->SetSelStart(c.Debut);
    FEdit->SetSelLength(c.Longueur);
    // Both results start with values no case expects, so a call that leaves them untouched when it
    // has nothing to offer is caught.
    std::vector<std::string> LSuggestions{"reste"};
    uint32_t LAction = 99;
    FEdit->SuggestionsSelection(LSuggestions, LAction);
    EXPECT_EQ(LSuggestions, c.Suggestions);
    EXPECT_EQ(LAction, c.Action);
  }
}

TEST_F(VnSpellRichEditOrthographeTest, RemplacerLaSelectionGardeSesBlancsDeFin)
{
  TCompteurEvenements LCompteur;
  int& LChangements = LCompteur.N;
  FEdit->OnChange = LCompteur.Evenement();
  FEdit->SetTexte("un xq  deux");
  // Nothing is selected yet, so the call reports failure and must leave the text alone, as the
  // full text compared further down confirms.
  EXPECT_FALSE(FEdit->RemplacerSelection("rien", true));
  LChangements = 0;
  FEdit->SetSelStart(3);
  // Four characters from 3 are "xq" and its two blanks. Only the word gives way to "x", so "deux"
  // stays two blanks away.
  FEdit->SetSelLength(4);
  ASSERT_TRUE(FEdit->RemplacerSelection("x", true));
  EXPECT_EQ(FEdit->GetText(), "un x  deux");
  // With the flag the caret returns to where the selection began.
  EXPECT_EQ(FEdit->GetSelStart(), 3);
  EXPECT_EQ(FEdit->GetSelLength(), 0);
  // The replacement raises no OnChange, so a caller that needs to know of it must rely on the
  // returned value.
  EXPECT_EQ(LChangements, 0);
  // Without the flag the caret stays after the new text.
  FEdit->SetSelStart(0);
  FEdit->SetSelLength(2);
  ASSERT_TRUE(FEdit->RemplacerSelection("trois", false));
  EXPECT_EQ(FEdit->GetText(), "trois x  deux");
  // "trois" has five letters and was put at 0, hence 5.
  EXPECT_EQ(FEdit->GetSelStart(), 5);
}

TEST_F(VnSpellRichEditOrthographeTest, LeMenuContextuelSelectionneLeMotEtProposeSesSuggestions)
{
  FEdit->SetTexte("Il dit bonjur le le matin");
  ASSERT_TRUE(FEdit->VerifierOrthographe());
  TMenuItem* LRacine = FEdit->MenuContextuel()->Items();

  // A misspelt word: selected, "Ajouter au dictionnaire", its suggestions last after a separator.
  ClicDroitSur(9);
  ASSERT_EQ(MenusSurgis().Menus.size(), 1u);
  EXPECT_EQ(MenusSurgis().Menus.back(), FEdit->MenuContextuel());
  EXPECT_EQ(FEdit->GetSelText(), "bonjur");
  EXPECT_EQ(FEdit->MotDuMenu(), "bonjur");
  EXPECT_EQ(FEdit->DebutMotDuMenu(), 7);
  // The end is the position after the last letter: "bonjur" starts at 7 and has six letters, which
  // gives 13.
  EXPECT_EQ(FEdit->FinMotDuMenu(), 13);
  std::vector<std::string> LVisibles = Visibles(LRacine);
  // This has to stop the test when it fails, since the last three captions are then read by
  // stepping back from the end.
  ASSERT_GE(LVisibles.size(), 3u);
  EXPECT_EQ(LVisibles.front(), "Ajouter au dictionnaire");
  EXPECT_EQ(std::vector<std::string>(LVisibles.end() - 3, LVisibles.end()), (std::vector<std::string>{"-", "bonjour", "bon jour"}));
  EXPECT_TRUE(Element(LRacine, "Afficher le correcteur avancé")->GetVisible());
  EXPECT_FALSE(Element(LRacine, "Effacer mot dupliqué")->GetVisible());

  // Choosing a suggestion replaces the word and leaves the caret after it.
  Element(LRacine, "bonjour")->Click();
  EXPECT_EQ(FEdit->GetText(), "Il dit bonjour le le matin");
  // The word started at 7 and its replacement has seven letters, so the caret lands at 14.
  EXPECT_EQ(FEdit->GetSelStart(), 14);

  // A correct word: selected, nothing to add, no suggestion; the former suggestions are gone.
  ASSERT_TRUE(FEdit->VerifierOrthographe());
  ClicDroitSur(1);
  EXPECT_EQ(FEdit->GetSelText(), "Il");
  LVisibles = Visibles(LRacine);
  // Suggestions are taken out of the menu, not hidden, so looking one up gives null. The fixed
  // entries stay and only change visibility.
  EXPECT_EQ(Element(LRacine, "bonjour"), nullptr);
  EXPECT_FALSE(Element(LRacine, "Ajouter au dictionnaire")->GetVisible());
  EXPECT_EQ(LVisibles.back(), "Afficher le correcteur avancé");

  // The repeated word offers its deletion, which removes it.
  ClicDroitSur(19);
  EXPECT_EQ(FEdit->DebutMotDuMenu(), 18);
  EXPECT_TRUE(Element(LRacine, "Effacer mot dupliqué")->GetVisible());
  EXPECT_FALSE(Element(LRacine, "Ajouter au dictionnaire")->GetVisible());
  Element(LRacine, "Effacer mot dupliqué")->Click();
  // Only the word goes: the blanks on both sides of it remain, hence two in a row.
  EXPECT_EQ(FEdit->GetText(), "Il dit bonjour le  matin");

  // An owner's counter hides the correction dialog's entry.
  FEdit->OnCountChar = TOnCountCharProc(+[](TObject*, const std::string&, TCountCharInfo&) {});
  ClicDroitSur(1);
  EXPECT_FALSE(Element(LRacine, "Afficher le correcteur avancé")->GetVisible());
}

TEST_F(VnSpellRichEditOrthographeTest, AjouterAuDictionnaireDemandeUneNouvelleVerification)
{
  FEdit->SetTexte("xq");
  ASSERT_TRUE(FEdit->VerifierOrthographe());
  // SetTexte has armed the timer. It is stopped here so that finding it running below can only
  // come from adding the word.
  FEdit->MinuterieVerification()->SetEnabled(false);
  ClicDroitSur(0);
  Element(FEdit->MenuContextuel()->Items(), "Ajouter au dictionnaire")->Click();
  EXPECT_EQ(FCorrecteur->MotsAjoutes, std::vector<std::string>{"xq"});
  EXPECT_TRUE(FEdit->MinuterieVerification()->GetEnabled());
  // The new check no longer reports the added word, so the mark it had is taken off.
  Tic();
  EXPECT_EQ(Marque(0), tmAucune);
}

TEST_F(VnSpellRichEditOrthographeTest, DeuxMotsSelectionnesAuClavierNOffrentAucuneSuggestion)
{
  FEdit->SetTexte("bonjur xq");
  ASSERT_TRUE(FEdit->VerifierOrthographe());
  FEdit->SetSelStart(0);
  FEdit->SetSelLength(9);
  FEdit->AfficherMenuContextuel({-1, -1});
  ASSERT_EQ(MenusSurgis().Menus.size(), 1u);
  // The selection of several words is left as it was, and the menu has no word: an empty text and
  // a start of -1.
  EXPECT_EQ(FEdit->GetSelLength(), 9);
  EXPECT_EQ(FEdit->MotDuMenu(), "");
  EXPECT_EQ(FEdit->DebutMotDuMenu(), -1);
  EXPECT_EQ(Element(FEdit->MenuContextuel()->Items(), "bonjour"), nullptr);
  // At the caret for the keyboard.
  EXPECT_EQ(MenusSurgis().Points.back(), FEdit->ClientToScreen(FEdit->PointDepuisCaractere(FEdit->GetCaret())));

  // One word selected: the caret goes back to its start and the word is taken.
  FEdit->SetSelStart(7);
  FEdit->SetSelLength(2);
  FEdit->AfficherMenuContextuel({-1, -1});
  EXPECT_EQ(FEdit->MotDuMenu(), "xq");
  // The suggestion for "xq" is in the menu, although the same menu had none a moment before: it is
  // rebuilt at each request.
  EXPECT_NE(Element(FEdit->MenuContextuel()->Items(), "x"), nullptr);
}

TEST_F(VnSpellRichEditOrthographeTest, LesEntreesDuMenuSuiventLEtatDeLaSaisie)
{
  FEdit->SetTexte("bonjour");
  TMenuItem* LRacine = FEdit->MenuContextuel()->Items();
  struct TCas
  {
    int Debut, Longueur;
    bool Selection, Tout;
  };
  // The entries follow the selection as it was asked for, before the word at the caret is taken.
  for (const TCas& c : {TCas{0, 7, true, false}, TCas{7, 0, false, true}, TCas{2, 3, true, true}}) {
    SCOPED_TRACE(c.Debut);
    FEdit->SetSelStart(c.Debut);
    FEdit->SetSelLength(c.Longueur);
    FEdit->AfficherMenuContextuel({-1, -1});
    EXPECT_FALSE(Element(LRacine, "Annuler")->GetEnabled());
    EXPECT_EQ(Element(LRacine, "Couper")->GetEnabled(), c.Selection);
    EXPECT_EQ(Element(LRacine, "Copier")->GetEnabled(), c.Selection);
    EXPECT_EQ(Element(LRacine, "Supprimer")->GetEnabled(), c.Selection);
    EXPECT_EQ(Element(LRacine, "Sélectionner tout")->GetEnabled(), c.Tout);
  }
  FEdit->SetSelStart(7);
  // Unlike SetTexte, this insertion can be undone, so "Annuler" becomes available and clicking it
  // brings back the former text.
  FEdit->SetSelText(" xq");
  FEdit->AfficherMenuContextuel({-1, -1});
  EXPECT_TRUE(Element(LRacine, "Annuler")->GetEnabled());
  Element(LRacine, "Annuler")->Click();
  EXPECT_EQ(FEdit->GetText(), "bonjour");

  // Read-only, the control's own spelling: this menu is not shown.
  MenusSurgis() = {};
  FEdit->SetReadOnly(true);
  FEdit->AfficherMenuContextuel({-1, -1});
  // The edit is made writable again before the next request, so each of the two conditions is
  // shown to be enough alone.
  FEdit->SetReadOnly(false);
  FEdit->SetSpellChecking(true);
  FEdit->AfficherMenuContextuel({-1, -1});
  EXPECT_TRUE(MenusSurgis().Menus.empty());
}

TEST_F(VnSpellRichEditOrthographeTest, UnChangementDeLangueQuiEchoueGardeLAncienneAvecLeMessage)
{
  InscrireMessages();
  // Only German is made to fail, so the same menu serves for a refused change and then an accepted
  // one.
  FCorrecteur->LanguesEnEchec = {"de-DE"};
  FEdit->ConstruireMenuDictionnaires();
  TMenuItem* LRacine = FEdit->MenuDictionnaires()->Items();
  // The system's settings pages have no counterpart: their entries are never shown.
  EXPECT_EQ(Visibles(LRacine), (std::vector<std::string>{"Dictionnaires personnalisés", "Dictionnaire actif"}));
  TMenuItem* LActif = Element(LRacine, "Dictionnaire actif");
  ASSERT_NE(LActif, nullptr);
  // The items keep the order in which SetUp added the languages, and the one added as default
  // bears the suffix. Below, 0 is French, 1 English and 2 German.
  EXPECT_EQ(Visibles(LActif), (std::vector<std::string>{"Français (par défaut)", "Anglais", "Allemand"}));
  EXPECT_TRUE(LActif->Items(0)->GetChecked());
  EXPECT_TRUE(LActif->Items(2)->GetRadioItem());

  FEdit->MinuterieVerification()->SetEnabled(false);
  LActif->Items(2)->Click();
  // The change was really asked of the checker and refused there; the edit did not rule it out
  // beforehand.
  EXPECT_EQ(FCorrecteur->LanguesDemandees, std::vector<std::string>{"de-DE"});
  EXPECT_EQ(FCorrecteur->GetLanguage(), "fr-FR");
  EXPECT_TRUE(LActif->Items(0)->GetChecked());
  // The check mark follows the language in force, not the last item clicked.
  EXPECT_FALSE(LActif->Items(2)->GetChecked());
  ASSERT_EQ(FMessages->Messages.size(), 1u);
  EXPECT_TRUE(FMessages->Messages[0].Html);
  EXPECT_EQ(FMessages->Messages[0].Genre, gmInformation);
  EXPECT_EQ(FMessages->Messages[0].Texte, TGenHTML::SpellCheckerNotSupported("Allemand", LienParametresLangues));
  // With the language unchanged there is nothing to check again, so the timer stays off. The
  // accepted change below arms it.
  EXPECT_FALSE(FEdit->MinuterieVerification()->GetEnabled());

  LActif->Items(1)->Click();
  EXPECT_EQ(FCorrecteur->GetLanguage(), "en-US");
  EXPECT_TRUE(LActif->Items(1)->GetChecked());
  EXPECT_FALSE(LActif->Items(0)->GetChecked());
  // Still the one message from the refusal: a change that succeeds says nothing.
  EXPECT_EQ(FMessages->Messages.size(), 1u);
  EXPECT_TRUE(FEdit->MinuterieVerification()->GetEnabled());
}

TEST_F(VnSpellRichEditOrthographeTest, SansCompteurLesDictionnairesPassentDansLeMenuContextuel)
{
  FEdit->ConstruireMenuDictionnaires();
  EXPECT_TRUE(FEdit->BoutonDictionnaire()->GetVisible());
  EXPECT_EQ(FEdit->BoutonDictionnaire()->GetTag(), 25);
  FEdit->SetShowCharCount(false);
  // The button goes away with the counter row, so the context menu must offer the dictionaries
  // from then on.
  EXPECT_FALSE(FEdit->BoutonDictionnaire()->GetVisible());
  FEdit->AfficherMenuContextuel({-1, -1});
  TMenuItem* LParametres = Element(FEdit->MenuContextuel()->Items(), "Paramètres des dictionnaires");
  ASSERT_NE(LParametres, nullptr);
  EXPECT_TRUE(LParametres->GetVisible());
  EXPECT_EQ(Visibles(LParametres), (std::vector<std::string>{"Dictionnaires personnalisés", "Dictionnaire actif"}));
  // The entries are moved, not copied: the button's menu is empty while the context menu holds
  // them.
  EXPECT_EQ(FEdit->MenuDictionnaires()->Items()->Count(), 0);

  // Back with the counter row, and rebuilt there.
  FEdit->SetShowCharCount(true);
  // Showing the counter again empties the submenu at once, before the button's menu is rebuilt.
  EXPECT_EQ(LParametres->Count(), 0);
  FEdit->ConstruireMenuDictionnaires();
  EXPECT_EQ(Visibles(FEdit->MenuDictionnaires()->Items()), (std::vector<std::string>{"Dictionnaires personnalisés", "Dictionnaire actif"}));
  EXPECT_FALSE(LParametres->GetVisible());
}

TEST_F(VnSpellRichEditOrthographeTest, LeBoutonProposeDeReactiverLeCorrecteur)
{
  InscrireMessages();
  struct TCas
  {
    const char* Nom;
    int32_t Reponse;
    bool Actif;
  };
  // The refusal comes first and must leave the checker off, open no menu and request no check. The
  // acceptance must do all three.
  for (const TCas& c : {TCas{"no", mrNo, false}, TCas{"yes", mrYes, true}}) {
    SCOPED_TRACE(c.Nom);
    FCorrecteur->Actif = false;
    FEdit->MinuterieVerification()->SetEnabled(false);
    FMessages->Messages.clear();
    FMessages->Reponse = c.Reponse;
    // The record is emptied at each turn, so the menu looked at after the loop is the one opened
    // by the "yes" case.
    MenusSurgis() = {};
    FEdit->CliquerBoutonDictionnaire();
    ASSERT_EQ(FMessages->Messages.size(), 1u);
    EXPECT_EQ(FMessages->Messages[0].Genre, gmConfirmation);
    EXPECT_TRUE(FMessages->Messages[0].Html);
    EXPECT_EQ(FMessages->Messages[0].Texte, "Le correcteur orthographique a été désactivé.<br />Souhaitez-vous le réactiver ?");
    EXPECT_EQ(FCorrecteur->Actif, c.Actif);
    EXPECT_EQ(MenusSurgis().Menus.size(), c.Actif ? 1u : 0u);
    EXPECT_EQ(FEdit->MinuterieVerification()->GetEnabled(), c.Actif);
  }
  EXPECT_EQ(MenusSurgis().Menus.back(), FEdit->MenuDictionnaires());
  // Active: the menu at once, without a question.
  FMessages->Messages.clear();
  FEdit->CliquerBoutonDictionnaire();
  EXPECT_TRUE(FMessages->Messages.empty());
  // One menu from the accepted question and one from this click.
  EXPECT_EQ(MenusSurgis().Menus.size(), 2u);
}

TEST_F(VnSpellRichEditOrthographeTest, LeCorrecteurAvanceRendSonTexteALaSaisie)
{
  TCompteurEvenements LCompteur;
  FEdit->OnEndEdit = LCompteur.Evenement();
  FEdit->SetMaxLength(200);
  FEdit->SetTexte("Un texte a corigé");
  {
    // The block keeps this null registration to the one expectation that needs it. With no factory
    // to ask, opening fails and the text is not touched.
    const TInscriptionService<IInstanciateurSpellRichEditDialog> LSansFabrique(nullptr);
    EXPECT_FALSE(FEdit->OuvrirCorrecteurAvance());
  }

  IPtr<TFabriqueDialogueEssai> LFabrique = Creer<TFabriqueDialogueEssai>();
  TInscriptionService<IInstanciateurSpellRichEditDialog> LInscription(IPtr<IInstanciateurSpellRichEditDialog>(LFabrique.get()));
  ASSERT_TRUE(FEdit->OuvrirCorrecteurAvance());
  EXPECT_EQ(LFabrique->Controle, FEdit);
  EXPECT_EQ(LFabrique->MaxLength, 200);
  EXPECT_EQ(LFabrique->Placements, (std::vector<uint8_t>{0, 2}));
  // The dialog is placed from the edit's own rectangle, in screen coordinates.
  EXPECT_EQ(LFabrique->Rect.TopLeft(), FEdit->ClientToScreen({0, 0}));
  EXPECT_EQ(LFabrique->Rect.Width(), FEdit->GetWidth());
  EXPECT_EQ(LFabrique->Texte, "Un texte a corigé");
  EXPECT_FALSE(LFabrique->AvecCompteur);
  EXPECT_FALSE(LFabrique->AvecGestionnaires);
  EXPECT_TRUE(LFabrique->Directement);
  // The handler is absent while the dialog is open and back once it has closed, so the end of
  // editing is not reported for a dialog that belongs to the same entry. The count of 0 at the end
  // confirms it for both openings.
  EXPECT_FALSE(LFabrique->FinEditionPendant);
  EXPECT_EQ(FEdit->GetTexte(), "Un texte corrigé");
  EXPECT_TRUE(FEdit->OnEndEdit == LCompteur.Evenement());

  // Cancelled: the text stays.
  LFabrique->Reponse = false;
  EXPECT_FALSE(FEdit->OuvrirCorrecteurAvance());
  EXPECT_EQ(FEdit->GetTexte(), "Un texte corrigé");
  EXPECT_TRUE(FEdit->OnEndEdit == LCompteur.Evenement());
  EXPECT_EQ(LCompteur.N, 0);
}

TEST_F(VnSpellRichEditOrthographeTest, UneRafaleDeFrappesNePerdAucuneLettrePendantLesVerifications)
{
  // Keys queued faster than the loop turns (each key down, its character and its key up), the
  // check marking between the bursts: every letter lands in order and the caret stays at the end.
  THorlogeEssai LHorloge;
  FEdit->SetFocus();
  Application->ProcessMessages();
  const std::string LPhrase = "le journal des bonjur";
  for (size_t i = 0; i < LPhrase.size(); ++i) {
    // The virtual key of a letter is its upper-case code, so "l" is sent as "L" while the
    // character itself goes through InjecterTexte. The cast to unsigned char is needed because
    // toupper is undefined for negative values.
    const WPARAM LCode = LPhrase[i] == ' ' ? VK_SPACE : static_cast<WPARAM>(std::toupper(static_cast<unsigned char>(LPhrase[i])));
    InjecterTouche(WM_KEYDOWN, LCode);
    InjecterTexte(std::string(1, LPhrase[i]));
    InjecterTouche(WM_KEYUP, LCode);
    // The phrase has 21 characters, so a check falls after the 4th, 8th, 12th, 16th and 20th,
    // often in the middle of a word. The last letter is left for the steps after the loop.
    if (i % 4 == 3) {
      // The burst is read, then the check falls due and marks what was typed so far.
      PomperUneFois();
      // One millisecond more than the delay puts the timer clearly past its due time for the next
      // turn of the loop.
      LHorloge.Avancer(DelaiVerificationOrthographe + 1);
      PomperUneFois();
    }
  }
  PomperUneFois();
  LHorloge.Avancer(DelaiVerificationOrthographe + 1);
  PomperUneFois();
  EXPECT_EQ(FEdit->GetText(), LPhrase);
  EXPECT_EQ(FEdit->GetSelStart(), static_cast<int>(LPhrase.size()));
  // Without several checks between the bursts the text above would prove nothing, as the marking
  // would never have met the typing.
  EXPECT_GT(FCorrecteur->Verifications, 1);
  EXPECT_EQ(Marque(static_cast<int>(LPhrase.find("bonjur"))), tmVague);
}
