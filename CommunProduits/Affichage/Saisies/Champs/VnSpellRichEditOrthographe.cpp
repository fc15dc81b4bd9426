// The spelling part of TVnSpellRichEdit: the deferred check and its marks, the context menu, the
// dictionary menu and button, and what the correction dialog asks of the edit.
#include <unicode/uchar.h>

#include <algorithm>
#include <utility>

#include "CommunProduits/Affichage/Fiches/I_GestionMessageSimple.h"
#include "CommunProduits/Affichage/Fiches/I_InstanciateursServicesComposants.h"
#include "CommunProduits/Affichage/Fiches/VnPopupMenu.h"
#include "CommunProduits/Affichage/Saisies/Champs/EditionDictionnaires.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnSpellRichEdit.h"
#include "CommunProduits/Affichage/Saisies/I_SpellRichEditDialog.h"
#include "Plateforme/Fenetres/Fenetres.h"
#include "Plateforme/Systeme/Unicode.h"

VN_RESOURCESTRING(VnSpellRichEdit_RS_AjouterAuDictionnaire, "Ajouter au dictionnaire");
VN_RESOURCESTRING(VnSpellRichEdit_RS_EffacerMotDuplique, "Effacer mot dupliqué");
VN_RESOURCESTRING(VnSpellRichEdit_RS_ParametresDictionnaires, "Paramètres des dictionnaires");
VN_RESOURCESTRING(VnSpellRichEdit_RS_Annuler, "Annuler");
VN_RESOURCESTRING(VnSpellRichEdit_RS_Couper, "Couper");
VN_RESOURCESTRING(VnSpellRichEdit_RS_Copier, "Copier");
VN_RESOURCESTRING(VnSpellRichEdit_RS_Coller, "Coller");
VN_RESOURCESTRING(VnSpellRichEdit_RS_Supprimer, "Supprimer");
VN_RESOURCESTRING(VnSpellRichEdit_RS_SelectionnerTout, "Sélectionner tout");
VN_RESOURCESTRING(VnSpellRichEdit_RS_CorrecteurAvance, "Afficher le correcteur avancé");
VN_RESOURCESTRING(VnSpellRichEdit_RS_DictionnairesPersonnalises, "Dictionnaires personnalisés");
VN_RESOURCESTRING(VnSpellRichEdit_RS_ParametresSaisie, "Paramètres de Saisie");
VN_RESOURCESTRING(VnSpellRichEdit_RS_Langues, "Ajout/Suppression de Langues");
VN_RESOURCESTRING(VnSpellRichEdit_RS_DictionnaireActif, "Dictionnaire actif");
VN_RESOURCESTRING(VnSpellRichEdit_RS_ParDefaut, "(par défaut)");
VN_RESOURCESTRING(VnSpellRichEdit_RS_CorrecteurDesactive, "Le correcteur orthographique a été désactivé.");
VN_RESOURCESTRING(VnSpellRichEdit_RS_Reactiver, "Souhaitez-vous le réactiver ?");

namespace
{
constexpr TypeCodeChar GlypheBoutonDictionnaire = 0xF013;
constexpr TypeCodeChar GlypheDictionnairesPersonnalises = 0xE919;
constexpr TypeCodeChar GlypheParametresSaisie = 0xF040;
constexpr TypeCodeChar GlypheLangues = 0xF0AC;

TypeInfoChar Glyphe(TypeCodeChar ACode) { return TypeInfoChar::CreateBasic(ACode, clNone, efsNormal, rNormal); }

// Control characters count as blanks too, since everything up to U+0020 passes the first test:
// tab, carriage return and line feed are among them. The White_Space property adds those further
// up, such as the no-break space U+00A0.
bool EstBlanc(char32_t c) { return c <= U' ' || u_isUWhiteSpace(static_cast<UChar32>(c)); }

bool EstBlancOuSeparateur(char32_t c)
{
  if (EstBlanc(c))
    return true;
  const int8_t LCategorie = u_charType(static_cast<UChar32>(c));
  return LCategorie == U_SPACE_SEPARATOR || LCategorie == U_LINE_SEPARATOR || LCategorie == U_PARAGRAPH_SEPARATOR;
}

// What the word at the caret loses at its ends: blanks, separators and punctuation.
bool EstHorsMot(char32_t c) { return EstBlancOuSeparateur(c) || u_ispunct(static_cast<UChar32>(c)); }

// The characters at or below the space, as the text routines trim them.
std::u32string_view SansBlancsADroite(std::u32string_view t)
{
  // Only the view shrinks. The result still points into the caller's characters, so the string
  // behind it must outlive the result.
  while (!t.empty() && t.back() <= U' ')
    t.remove_suffix(1);
  return t;
}

std::u32string_view SansBlancs(std::u32string_view t)
{
  // The right end goes first: a text made only of blanks is already empty when the left loop
  // starts, and that loop's own empty test keeps front() from being called on nothing.
  t = SansBlancsADroite(t);
  while (!t.empty() && t.front() <= U' ')
    t.remove_prefix(1);
  return t;
}

// A caption shows its text as given: "&" would mark an accelerator.
std::string SansAccelerateur(const std::string& ATexte)
{
  // Every "&" is doubled, so "R&D" becomes "R&&D", which a menu draws as "R&D". The result is for
  // display only and must not be put back into the text.
  std::string r;
  for (char c : ATexte) {
    r += c;
    if (c == '&')
      r += '&';
  }
  return r;
}

// Looks the spell checking service up afresh on each call. The result is nil when TryGet finds
// none, so callers test it before use.
IPtr<IVarneSpellChecker> Correcteur()
{
  IPtr<IVarneSpellChecker> LCorrecteur;
  if (!TSpellVarne::TryGet(LCorrecteur))
    return nullptr;
  return LCorrecteur;
}

// Puts a handler back when the scope ends, however it ends.
template <class E>
class TEvenementDetache
{
public:
  // The exchange saves the handler and leaves the event empty in one step. Uses may nest: an inner
  // one saves and restores an empty handler, and the outer one then brings the real one back. A
  // handler assigned meanwhile is overwritten at the end of the scope. The event must outlive this
  // object, which holds it by reference.
  explicit TEvenementDetache(E& AEvenement) : FEvenement(AEvenement), FGarde(std::exchange(AEvenement, nullptr)) {}
  ~TEvenementDetache() { FEvenement = FGarde; }
  // A copy would write the saved handler back a second time, at the end of its own life, so
  // copying is ruled out.
  TEvenementDetache(const TEvenementDetache&) = delete;
  TEvenementDetache& operator=(const TEvenementDetache&) = delete;

private:
  E& FEvenement;
  E FGarde;
};
}  // namespace

// What the menus need between being built and being clicked: the text behind each suggestion item
// and the language behind each language item. It also receives the dictionary button's click and
// frees that button when it goes.
struct TVnSpellRichEdit::TDetailsOrthographe
{
  explicit TDetailsOrthographe(TVnSpellRichEdit* AEdit) : Edit(AEdit) {}
  // Draw controls are not counted: the edit's button is freed with the edit.
  ~TDetailsOrthographe()
  {
    if (TDrawButton* LBouton = Edit->FDictionaryButton.get()) {
      // The edit's pointer is emptied before the button is released, so code reached during the
      // release finds no button rather than one being destroyed.
      Edit->FDictionaryButton = nullptr;
      LBouton->Liberer();
    }
  }
  TDetailsOrthographe(const TDetailsOrthographe&) = delete;
  TDetailsOrthographe& operator=(const TDetailsOrthographe&) = delete;
  void BoutonClic(TObject*) { Edit->CliquerBoutonDictionnaire(); }

  TVnSpellRichEdit* Edit;  // weak: the owner
  // The suggestions the context menu shows now, by item.
  std::vector<std::pair<TMenuItem*, std::string>> Suggestions;
  // The languages of the "Dictionnaire actif" sub-menu, by the tag of their item.
  struct TLangue
  {
    // Tag is what SelectLanguage receives and GetLanguage is compared with; Nom is the name shown
    // to the user when the language is refused.
    std::string Tag, Nom;
  };
  // An item's tag is its index here, so this list and the sub-menu must be cleared and filled
  // together, as ConstruireMenuDictionnaires does.
  std::vector<TLangue> Langues;
};

// The deleter is defined here because TDetailsOrthographe is complete only in this source.
// Deleting it through an incomplete type would not run its destructor, and the dictionary button
// would not be released.
void TVnSpellRichEdit::TSupprimerDetails::operator()(TDetailsOrthographe* ADetails) const { delete ADetails; }

// ---- Construction and window ----------------------------------------------------------------

void TVnSpellRichEdit::CreerMenus()
{
  // Created before the rest because the dictionary button's click is bound to this object further
  // down.
  FDetailsOrthographe.reset(new TDetailsOrthographe(this));

  FContextMenu = Creer<TVnPopupMenu>(this);
  // A null action gives an item without a click event, as needed for the dictionary settings
  // entry, which only carries a sub-menu. The permanent tag sets these items apart from the
  // suggestions, which AfficherMenuContextuel deletes at each opening.
  auto Ajouter = [this](const TChaineRessource& ACaption, void (TVnSpellRichEdit::*AAction)(TObject*)) {
    TDrawMenuItem* LItem = FContextMenu->AjouterElement(ACaption.Texte(), AAction ? TNotifyEvent(this, AAction) : TNotifyEvent());
    LItem->SetTag(TagElementPermanent);
    return LItem;
  };
  auto Separateur = [this] { FContextMenu->AjouterElement("-", nullptr)->SetTag(TagElementPermanent); };
  FItemAjouter = Ajouter(VnSpellRichEdit_RS_AjouterAuDictionnaire, &TVnSpellRichEdit::SurAjouterAuDictionnaire);
  FItemEffacerDuplique = Ajouter(VnSpellRichEdit_RS_EffacerMotDuplique, &TVnSpellRichEdit::SurEffacerMotDuplique);
  FItemParametresDictionnaires = Ajouter(VnSpellRichEdit_RS_ParametresDictionnaires, nullptr);
  Separateur();
  FItemAnnuler = Ajouter(VnSpellRichEdit_RS_Annuler, &TVnSpellRichEdit::SurAnnuler);
  Separateur();
  FItemCouper = Ajouter(VnSpellRichEdit_RS_Couper, &TVnSpellRichEdit::SurCouper);
  FItemCopier = Ajouter(VnSpellRichEdit_RS_Copier, &TVnSpellRichEdit::SurCopier);
  FItemColler = Ajouter(VnSpellRichEdit_RS_Coller, &TVnSpellRichEdit::SurColler);
  FItemSupprimer = Ajouter(VnSpellRichEdit_RS_Supprimer, &TVnSpellRichEdit::SurSupprimer);
  Separateur();
  FItemSelectionnerTout = Ajouter(VnSpellRichEdit_RS_SelectionnerTout, &TVnSpellRichEdit::SurSelectionnerTout);
  Separateur();
  FItemCorrecteurAvance = Ajouter(VnSpellRichEdit_RS_CorrecteurAvance, &TVnSpellRichEdit::SurCorrecteurAvance);
  // These four depend on the word, the settings and the checker's state. They start hidden and are
  // shown again when the context menu is prepared or the dictionary entries are placed.
  FItemAjouter->SetVisible(false);
  FItemEffacerDuplique->SetVisible(false);
  FItemParametresDictionnaires->SetVisible(false);
  FItemCorrecteurAvance->SetVisible(false);

  FDictionaryMenu = Creer<TVnPopupMenu>(this);

  FDictionaryButton = Creer<TDrawButton>(this, &Canvas(), &Canvas(), false, crHandPoint);
  FDictionaryButton->SetTag(TagBoutonDictionnaire);
  // The size never falls below 1, even with a row height of 0 or 1.
  FDictionaryButton->DefinirCaractere(GlypheBoutonDictionnaire, std::max(1, HauteurRangee() - 1), 0);
  FDictionaryButton->SetOnClick(TNotifyEvent(FDetailsOrthographe.get(), &TDetailsOrthographe::BoutonClic));

  if (IPtr<IVarneSpellChecker> LCorrecteur = Correcteur())
    LCorrecteur->Reload(rkRescan);
}

void TVnSpellRichEdit::InitialiserFenetreOrthographe()
{
  // Pastes come through CollageAccepte: nothing to install on the window here.
  ConstruireMenuDictionnaires();
  // Needed besides the menu's construction, which returns early without an active checker and
  // would then leave the button's visibility as it was.
  MettreAJourBoutonDictionnaire();
  // Text set before the window existed has had no check, as DemanderVerification refuses to work
  // without a window. It is asked for again here.
  IPtr<IVarneSpellChecker> LCorrecteur = Correcteur();
  if (LCorrecteur && LCorrecteur->GetActive())
    DemanderVerification();
}

void TVnSpellRichEdit::LibererFenetreOrthographe()
{
  // A check needs the window: none is left pending for a window that goes.
  if (FTimerVerification)
    FTimerVerification->SetEnabled(false);
}

// The two kinds of checking exclude each other. Switching this one on clears the other's flag
// directly; SetSpellChecking(true) in turn calls this with false, which leaves the other flag
// alone, so the two setters do not call each other endlessly.
void TVnSpellRichEdit::SetSpellCheckingVarne(bool A)
{
  FSpellCheckingVarne = A;
  if (A) {
    FSpellChecking = false;
  } else {
    // Marks of a checking that was switched off would stay wrong as the text changes.
    if (FTimerVerification)
      FTimerVerification->SetEnabled(false);
    // The errors go with the marks: the context menu and SuggestionsSelection look words up in
    // this list and would otherwise still find the old ones.
    FErrors.clear();
    EffacerMarques();
  }
  MettreAJourBoutonDictionnaire();
  ConstruireMenuDictionnaires();
  if (A)
    DemanderVerification();
}

void TVnSpellRichEdit::SetSpellChecking(bool A)
{
  FSpellChecking = A;
  if (A && FSpellCheckingVarne)
    SetSpellCheckingVarne(false);
  MettreAJourBoutonDictionnaire();
}

// ---- Check and marks ------------------------------------------------------------------------

void TVnSpellRichEdit::DemanderVerification()
{
  // FChecking is set while VerifierOrthographe places its marks, and a request made then is
  // dropped; otherwise a check could call for the next one without end.
  if (FChecking || !FSpellCheckingVarne || !FTimerVerification || !HandleAllocated())
    return;
  IPtr<IVarneSpellChecker> LCorrecteur = Correcteur();
  if (!LCorrecteur || !LCorrecteur->GetActive())
    return;
  // Stopped and started again: the check runs after the last request.
  FTimerVerification->SetEnabled(false);
  // With a delay D, requests at 0 and D/2 give a single check at 3D/2, not one at D and another
  // later. Steady typing thus keeps putting the check off until a pause of D.
  FTimerVerification->SetInterval(DelaiVerificationOrthographe);
  FTimerVerification->SetEnabled(true);
}

// The timer is stopped before the check so that it fires once per request rather than at every
// interval.
void TVnSpellRichEdit::TopVerification(TObject*)
{
  if (FTimerVerification)
    FTimerVerification->SetEnabled(false);
  (void)VerifierOrthographe();
}

// Checks the text at once and redraws the marks from the new error list. False means that no
// marking was done: no checker, a disabled or read-only edit, or a failed CheckText. The marks
// shown before then stay in place.
bool TVnSpellRichEdit::VerifierOrthographe()
{
  IPtr<IVarneSpellChecker> LCorrecteur = Correcteur();
  if (!LCorrecteur || !GetEnabled() || GetReadOnly())
    return false;
  if (!LCorrecteur->CheckText(GetText(), FErrors))
    return false;

  // Marking is no edit of the user's: no change event, no undo step, no new check.
  const TEvenementDetache<TNotifyEvent> LSansChangement(OnChange);
  // Undo recording and the FChecking flag are put back on every way out, exceptions included. This
  // object is declared after the detached OnChange and so is destroyed before it: the change event
  // is still silent while undo is resumed and the repaint requested.
  struct TPassage
  {
    TVnSpellRichEdit& Edit;
    explicit TPassage(TVnSpellRichEdit& AEdit) : Edit(AEdit)
    {
      Edit.FChecking = true;
      Edit.SuspendreAnnulation();
    }
    ~TPassage()
    {
      Edit.ReprendreAnnulation();
      Edit.FChecking = false;
      Edit.Invalidate();
    }
  } LPassage(*this);

  // The whole set of marks is replaced, since the new error list covers the full text and not only
  // what changed.
  EffacerMarques();
  // Positions are counted in code points, as Texte() holds UTF-32: "é" is one position here
  // although it takes two bytes in UTF-8.
  const uint32_t LTaille = static_cast<uint32_t>(Texte().size());
  for (const TSpellingErrorRec& e : FErrors) {
    // The checker's positions are trusted only inside the text.
    if (e.CorrectiveAction == CORRECTIVE_ACTION_NONE || e.Start >= LTaille || e.Length == 0)
      continue;
    // Cuts an error that runs past the end. In a text of 10, an error at 8 of length 5 is marked
    // over min(5, 10 - 8) = 2 characters. The subtraction cannot wrap below zero, because starts
    // at or past the end were skipped above.
    const int LLongueur = static_cast<int>(std::min(e.Length, LTaille - e.Start));
    if (e.CorrectiveAction == CORRECTIVE_ACTION_DELETE)
      DefinirMarque(static_cast<int>(e.Start), LLongueur, tmPointillee, clFuchsia);
    else
      DefinirMarque(static_cast<int>(e.Start), LLongueur, tmVague, clRed);
  }
  return true;
}

// Runs a check first, so the errors match the text as it stands and not as it was at the last
// timer tick. False means that the check could not be made or found nothing; AErreur is then left
// untouched.
bool TVnSpellRichEdit::PremiereErreurDepuisCurseur(TSpellingErrorRec& AErreur)
{
  if (!VerifierOrthographe() || !Correcteur() || FErrors.empty())
    return false;
  const uint32_t LCurseur = static_cast<uint32_t>(GetSelStart());
  // The first error is the answer unless a later one suits better. With errors starting at 5 and
  // 20, a caret at 8 gives the one at 20, and a caret at 22, inside that second word, wraps round
  // to 5. This relies on FErrors being in text order.
  AErreur = FErrors.front();
  if (LCurseur == 0)
    return true;
  for (const TSpellingErrorRec& e : FErrors)
    if (e.Start >= LCurseur) {
      AErreur = e;
      return true;
    }
  // Past the last error the search starts again from the top.
  return true;
}

void TVnSpellRichEdit::SuggestionsSelection(std::vector<std::string>& ASuggestions, uint32_t& AAction)
{
  // Both results are reset first, so a caller reusing its variables gets an empty list and no
  // action on the early returns.
  ASuggestions.clear();
  AAction = CORRECTIVE_ACTION_NONE;
  IPtr<IVarneSpellChecker> LCorrecteur = Correcteur();
  if (!LCorrecteur || GetSelLength() == 0)
    return;
  const uint32_t LDebut = static_cast<uint32_t>(GetSelStart());
  const std::u32string LSelection = Utf8VersUtf32(GetSelText());
  // Blanks selected along with the word do not count: a selection at 12 holding "maisno " has
  // length 7 but matches an error at 12 of length 6. The start must match exactly.
  const uint32_t LLongueur = static_cast<uint32_t>(SansBlancs(LSelection).size());
  for (const TSpellingErrorRec& e : FErrors) {
    if (e.Start != LDebut || e.Length != LLongueur)
      continue;
    // The action is reported even when the checker has no proposal, so the caller can tell an
    // error without suggestions from a correct word.
    AAction = e.CorrectiveAction;
    if (LCorrecteur->GetSuggestions(e.Word, ASuggestions) && !ASuggestions.empty())
      return;
    ASuggestions.clear();
  }
}

// Replaces the selected word but keeps the blanks selected after it: with "mot " selected, "mots"
// gives "mots ". Nothing is done, and false returned, without a selection.
bool TVnSpellRichEdit::RemplacerSelection(const std::string& ATexte, bool AGarderCurseur)
{
  if (GetSelLength() == 0)
    return false;
  const int LDebut = GetSelStart();
  const std::u32string LSelection = Utf8VersUtf32(GetSelText());
  // This view points into LSelection, which must live until the new text is built. Without
  // trailing blanks it starts at the very end and is simply empty.
  const std::u32string_view LFin = std::u32string_view(LSelection).substr(SansBlancsADroite(LSelection).size());
  {
    // The inner scope silences OnChange for the replacement alone; the handler is back before the
    // caret is moved.
    const TEvenementDetache<TNotifyEvent> LSansChangement(OnChange);
    SetSelText(ATexte + Utf32VersUtf8(LFin));
  }
  if (AGarderCurseur)
    SetSelStart(LDebut);
  return true;
}

// ---- Context menu ---------------------------------------------------------------------------

bool TVnSpellRichEdit::MotAuCurseur(std::string& AMot, int& ADebut, int& AFin)
{
  // The results are set to "no word" first: every return of false leaves an empty word and both
  // positions at -1.
  AMot.clear();
  ADebut = AFin = -1;
  const std::u32string& t = Texte();
  const int LCurseur = GetCaret();
  int LSonde = LCurseur;
  // A caret just after a blank stands at the start of a word. Probing from there would look left
  // across the blank to the word before, so the probe moves one character into the word that
  // follows: in "le chat" with the caret at 3, it goes to 4.
  if (LCurseur > 0 && EstBlanc(t[static_cast<size_t>(LCurseur - 1)]))
    ++LSonde;
  int d = ChercherCoupureMot(scmMotAGauche, LSonde);
  int f = ChercherCoupureMot(scmMotADroite, LSonde);
  if (f <= d)
    return false;
  // Only the ends are trimmed: "(chat), " becomes "chat", while a hyphen or an apostrophe inside
  // the word stays. A range of punctuation alone shrinks to nothing and is refused below.
  while (d < f && EstHorsMot(t[static_cast<size_t>(d)]))
    ++d;
  while (f > d && EstHorsMot(t[static_cast<size_t>(f - 1)]))
    --f;
  if (f <= d)
    return false;
  // AMot is UTF-8, but ADebut and AFin are code point positions, with AFin just past the last
  // character. The word's length is therefore AFin - ADebut, not the size of AMot.
  AMot = Utf32VersUtf8(std::u32string_view(t).substr(static_cast<size_t>(d), static_cast<size_t>(f - d)));
  ADebut = d;
  AFin = f;
  return true;
}

void TVnSpellRichEdit::AfficherMenuContextuel(TPoint AEcran)
{
  MasquerBulleLimite();
  // The point (-1, -1) is the platform's way of saying that the menu was asked for from the
  // keyboard. The menu then opens at the caret, there being no mouse position.
  const bool LClavier = AEcran.X == -1 && AEcran.Y == -1;
  if (FSpellChecking || GetReadOnly() || !GetEnabled()) {
    // The platform's own handling: the form pops the control's menu up for the mouse.
    if (LClavier)
      if (TPopupMenu* LMenu = GetPopupMenu(); LMenu && LMenu->GetAutoPopup()) {
        const TPoint p = ClientToScreen(PointDepuisCaractere(GetCaret()));
        LMenu->SetPopupComponent(this);
        LMenu->Popup(p.X, p.Y);
      }
    return;
  }

  // The dictionary entries are shared by two menus, so they are moved to the right one before this
  // one is shown.
  PlacerEntreesDictionnaires();
  const bool LSelection = GetSelLength() > 0;
  FItemAnnuler->SetEnabled(CanUndo());
  FItemCouper->SetEnabled(LSelection && !GetReadOnly());
  FItemCopier->SetEnabled(LSelection);
  FItemColler->SetEnabled(!GetReadOnly() && !LireTextePressePapiers().empty());
  FItemSupprimer->SetEnabled(!GetReadOnly() && LSelection);
  // Disabled when everything is already selected, and also for an empty text, where both strings
  // are empty.
  FItemSelectionnerTout->SetEnabled(GetSelText() != GetTexte());

  TMenuItem* LRacine = FContextMenu->Items();
  // Goes backwards because each deletion shifts the items after it; counting up would skip the
  // next one. The Suggestions list, which points to these items, is emptied right after.
  for (int i = LRacine->Count() - 1; i >= 0; --i)
    if (LRacine->Items(i)->GetTag() == TagElementSuggestion)
      LRacine->Delete(i);
  FDetailsOrthographe->Suggestions.clear();
  // The word of the previous opening is forgotten, since the click handlers act on these fields.
  // If no word is found this time, their tests on an empty word or a negative start stop them.
  FMenuWord.clear();
  FMenuWordStart = FMenuWordEnd = -1;
  FItemAjouter->SetVisible(false);
  FItemEffacerDuplique->SetVisible(false);
  FItemCorrecteurAvance->SetVisible(false);

  IPtr<IVarneSpellChecker> LCorrecteur = Correcteur();
  if (LCorrecteur && LCorrecteur->GetActive() && FSpellCheckingVarne) {
    FItemCorrecteurAvance->SetVisible(FAllowAdvancedCorrection && !OnCountChar);
    // Several words selected: the selection is left as it is and offers no word.
    const std::u32string t = Utf8VersUtf32(GetSelText());
    // The last character is left out of the search, so "mot " still counts as one word while "un
    // mot" does not. The empty case must be tested first: end() - 1 does not exist for an empty
    // string.
    const bool LUnMot = t.empty() || std::none_of(t.begin(), t.end() - 1, EstBlancOuSeparateur);
    if (LUnMot) {
      // The mouse designates the word under the pointer, so the caret moves there. From the
      // keyboard, the caret is brought to the start of the selection, if there is one.
      // MotAuCurseur then works from that caret.
      if (!LClavier)
        SetSelStart(CaractereDepuisPoint(ScreenToClient(AEcran)));
      else if (LSelection)
        SetSelStart(GetSelStart());
      std::string LMot;
      int d, f;
      if (MotAuCurseur(LMot, d, f)) {
        // The word is selected so that the user sees what the menu applies to. Its bounds are
        // stored as well, and the replacing and deleting handlers select it again from them.
        SetSelStart(d);
        SetSelLength(f - d);
        FMenuWord = LMot;
        FMenuWordStart = d;
        FMenuWordEnd = f;
        ConstruireSuggestions();
      }
    }
  }
  (void)LRacine->RethinkLines();

  TPoint p = AEcran;
  if (LClavier)
    p = ClientToScreen(PointDepuisCaractere(GetCaret()));
  FContextMenu->SetPopupComponent(this);
  FContextMenu->Popup(p.X, p.Y);
}

// Fills the menu for the word stored by AfficherMenuContextuel, which must have set FMenuWord and
// its bounds and removed the former suggestions beforehand.
void TVnSpellRichEdit::ConstruireSuggestions()
{
  IPtr<IVarneSpellChecker> LCorrecteur = Correcteur();
  if (!LCorrecteur)
    return;
  const uint32_t LLongueur = static_cast<uint32_t>(FMenuWordEnd - FMenuWordStart);
  const TSpellingErrorRec* LErreur = nullptr;
  // An error counts only if it covers exactly the trimmed word: a word from 3 to 7 needs an error
  // at 3 of length 4. A partial overlap is treated as no error.
  for (const TSpellingErrorRec& e : FErrors)
    if (static_cast<int>(e.Start) == FMenuWordStart && e.Length == LLongueur) {
      LErreur = &e;
      break;
    }
  // A correct word, or a repeated one, has nothing to be replaced by.
  if (!LErreur || LErreur->CorrectiveAction == CORRECTIVE_ACTION_NONE)
    return;
  if (LErreur->CorrectiveAction == CORRECTIVE_ACTION_DELETE) {
    FItemEffacerDuplique->SetVisible(true);
    return;
  }
  // Shown before suggestions are asked for, so an unknown word can be added to the dictionary even
  // when the checker has nothing to propose.
  FItemAjouter->SetVisible(true);
  std::vector<std::string> LSuggestions;
  if (!LCorrecteur->GetSuggestions(FMenuWord, LSuggestions) || LSuggestions.empty())
    return;
  // The separator carries the suggestion tag too, so it is removed with the suggestions at the
  // next opening instead of piling up.
  FContextMenu->AjouterElement("-", nullptr)->SetTag(TagElementSuggestion);
  for (const std::string& s : LSuggestions) {
    TDrawMenuItem* LItem = FContextMenu->AjouterElement(SansAccelerateur(s), TNotifyEvent(this, &TVnSpellRichEdit::SurSuggestion));
    LItem->SetTag(TagElementSuggestion);
    // The plain text is kept beside the item because the caption has its "&" doubled; taking the
    // caption back would insert the extra characters.
    FDetailsOrthographe->Suggestions.emplace_back(LItem, s);
  }
}

// Finds the text by the item clicked and puts it in place of the stored word. OnChange stays
// connected here, unlike in RemplacerSelection, so the change is reported.
void TVnSpellRichEdit::SurSuggestion(TObject* ASender)
{
  for (const auto& [LItem, LTexte] : FDetailsOrthographe->Suggestions) {
    if (LItem != ASender)
      continue;
    if (FMenuWordStart < 0 || FMenuWordEnd < FMenuWordStart)
      return;
    const std::string s = LTexte;  // the items may go with the change
    SetSelStart(FMenuWordStart);
    SetSelLength(FMenuWordEnd - FMenuWordStart);
    SetSelText(s);
    // Leaves the caret just after the new word, counted in code points: "chats" put at 3 gives 8.
    // The UTF-8 size would go too far after an accented letter.
    SetSelStart(FMenuWordStart + static_cast<int>(Utf8VersUtf32(s).size()));
    return;
  }
}

void TVnSpellRichEdit::SurAjouterAuDictionnaire(TObject*)
{
  IPtr<IVarneSpellChecker> LCorrecteur = Correcteur();
  if (!LCorrecteur || FMenuWord.empty())
    return;
  LCorrecteur->AddWord(FMenuWord);
  // Adding a word does not change the text, so a new check has to be asked for; the word's mark
  // would otherwise stay.
  DemanderVerification();
}

void TVnSpellRichEdit::SurEffacerMotDuplique(TObject*)
{
  if (FMenuWordStart < 0 || FMenuWordEnd <= FMenuWordStart || GetReadOnly())
    return;
  SetSelStart(FMenuWordStart);
  SetSelLength(FMenuWordEnd - FMenuWordStart);
  ClearSelection();
}

void TVnSpellRichEdit::SurAnnuler(TObject*) { Undo(); }
void TVnSpellRichEdit::SurCouper(TObject*) { CutToClipboard(); }
void TVnSpellRichEdit::SurCopier(TObject*) { CopyToClipboard(); }
void TVnSpellRichEdit::SurColler(TObject*) { PasteFromClipboard(); }
void TVnSpellRichEdit::SurSupprimer(TObject*) { ClearSelection(); }
void TVnSpellRichEdit::SurSelectionnerTout(TObject*) { SelectAll(); }
void TVnSpellRichEdit::SurCorrecteurAvance(TObject*) { (void)OuvrirCorrecteurAvance(); }

// ---- Correction dialog and dictionaries -----------------------------------------------------

bool TVnSpellRichEdit::OuvrirCorrecteurAvance()
{
  IPtr<IInstanciateurSpellRichEditDialog> LFabrique;
  // When a set of services is present its answer is final, even if nil; the separate lookup serves
  // only when there is no set at all.
  if (IPtr<IInstanciateursServicesComposants> LInstanciateurs = InstanciateursServicesComposants())
    LFabrique = LInstanciateurs->InstanciateurRichEditDialog();
  else
    LFabrique = InstanciateurSpellRichEditDialog();
  if (!LFabrique)
    return false;
  // The dialog's edits are not the user leaving this edit.
  const TEvenementDetache<TNotifyEvent> LSansFinEdition(OnEndEdit);
  const TPoint LHautGauche = ClientToScreen({0, 0});
  const TRect LRect = Bounds(LHautGauche.X, LHautGauche.Y, GetWidth(), GetHeight());
  std::string LTexte;
  // When the dialog returns false, its text is dropped and the edit keeps its own.
  if (!LFabrique->OuvrirDialogue(this, GetMaxLength(), LRect, 0, 2, GetTexte(), LTexte, OnCountChar, nullptr, nullptr, true))
    return false;
  SetTexte(LTexte);
  return true;
}

void TVnSpellRichEdit::OuvrirDictionnairesPersonnalises()
{
  (void)EditerDictionnairesPersonnalises();
  // Asked for whatever the editor returned, since the words accepted may have changed meanwhile.
  DemanderVerification();
}

void TVnSpellRichEdit::OuvrirParametresLangues()
{
  // The system has no language settings page to open here: the languages installed meanwhile
  // are found again and the text is checked with what is there.
  if (IPtr<IVarneSpellChecker> LCorrecteur = Correcteur())
    LCorrecteur->Reload(rkRescan);
  (void)VerifierOrthographe();
}

void TVnSpellRichEdit::SurDictionnairesPersonnalises(TObject*) { OuvrirDictionnairesPersonnalises(); }
void TVnSpellRichEdit::SurParametresSaisie(TObject*) {}
void TVnSpellRichEdit::SurParametresLangues(TObject*) { OuvrirParametresLangues(); }

// ---- Dictionary menu and button -------------------------------------------------------------

void TVnSpellRichEdit::ConstruireMenuDictionnaires()
{
  // Rebuilds the dictionary menu from nothing, with its language list. It does nothing without a
  // window, a parent or an active checker, so whoever activates the checker must call it again, as
  // CliquerBoutonDictionnaire does.
  IPtr<IVarneSpellChecker> LCorrecteur = Correcteur();
  if (!LCorrecteur || !FDictionaryMenu || !GetParent() || !HandleAllocated())
    return;
  const auto LEtat = GetComponentState();
  if (LEtat.Contient(csReading) || LEtat.Contient(csDestroying) || LEtat.Contient(csDesigning) || !LCorrecteur->GetActive())
    return;

  // The entries may stand under the context menu's sub-menu: they go wherever they are.
  for (TMenuItem** p : {&FItemDictionnaireActif, &FItemDictionnairesPersonnalises, &FItemParametresSaisie, &FItemLangues})
    if (*p) {
      (*p)->Free();
      *p = nullptr;
    }
  FDictionaryMenu->Items()->Clear();
  FDetailsOrthographe->Langues.clear();

  FItemDictionnairesPersonnalises =
    FDictionaryMenu->AjouterElementGlyphe(VnSpellRichEdit_RS_DictionnairesPersonnalises.Texte(), Glyphe(GlypheDictionnairesPersonnalises),
                                          TNotifyEvent(this, &TVnSpellRichEdit::SurDictionnairesPersonnalises));
  // The system's settings pages ("ms-settings:") have no counterpart here: their items stay hidden.
  FItemParametresSaisie = FDictionaryMenu->AjouterElementGlyphe(VnSpellRichEdit_RS_ParametresSaisie.Texte(), Glyphe(GlypheParametresSaisie),
                                                                TNotifyEvent(this, &TVnSpellRichEdit::SurParametresSaisie));
  FItemParametresSaisie->SetVisible(false);
  FItemLangues = FDictionaryMenu->AjouterElementGlyphe(VnSpellRichEdit_RS_Langues.Texte(), Glyphe(GlypheLangues),
                                                       TNotifyEvent(this, &TVnSpellRichEdit::SurParametresLangues));
  FItemLangues->SetVisible(false);

  // The dictionaries are looked for again before being listed, so that the menu shows those
  // present now.
  LCorrecteur->Reload(rkRescan);
  TListeFileDicObj* LDictionnaires = nullptr;
  if (LCorrecteur->GetDictionaries(LDictionnaires) && LDictionnaires) {
    const std::string LLangue = LCorrecteur->GetLanguage();
    for (const auto& d : *LDictionnaires) {
      if (!d || !d->IsALang() || !d->RepertoireDicoIdentifie)
        continue;
      // The sub-menu is created with the first usable language, so no empty one appears when there
      // is none. This relies on the pointer having been set to null when the old entries were
      // freed.
      if (!FItemDictionnaireActif) {
        FItemDictionnaireActif = Creer<TDrawMenuItem>(FDictionaryMenu);
        FItemDictionnaireActif->SetCaption(VnSpellRichEdit_RS_DictionnaireActif.Texte());
        FDictionaryMenu->Items()->Add(FItemDictionnaireActif);
      }
      auto* LItem = Creer<TDrawMenuItem>(FDictionaryMenu);
      LItem->SetCaption(SansAccelerateur(d->Default ? d->UIName + " " + VnSpellRichEdit_RS_ParDefaut.Texte() : d->UIName));
      LItem->SetRadioItem(true);
      // The tag is the index the language is about to take in Langues: 0 for the first. The
      // push_back below must stay paired with it, with no exit between the two.
      LItem->SetTag(static_cast<intptr_t>(FDetailsOrthographe->Langues.size()));
      LItem->OnClick = TNotifyEvent(this, &TVnSpellRichEdit::SurChoixLangue);
      FItemDictionnaireActif->Add(LItem);
      LItem->SetChecked(d->DictLangName == LLangue);
      FDetailsOrthographe->Langues.push_back({d->DictLangName, d->UIName});
    }
  }
  // The entries were created under the dictionary menu; without the character count they belong in
  // the context menu and are moved there now.
  PlacerEntreesDictionnaires();
  MettreAJourBoutonDictionnaire();
}

void TVnSpellRichEdit::SurChoixLangue(TObject* ASender)
{
  auto* LItem = dynamic_cast<TMenuItem*>(ASender);
  IPtr<IVarneSpellChecker> LCorrecteur = Correcteur();
  // The tag is used as an index, so it is checked against the current list before anything is
  // read.
  if (!LItem || !LCorrecteur || LItem->GetTag() < 0 || LItem->GetTag() >= static_cast<intptr_t>(FDetailsOrthographe->Langues.size()))
    return;
  // A copy rather than a reference, so that it stays valid if the language list is rebuilt while
  // the language is selected or the message is shown.
  const TDetailsOrthographe::TLangue LLangue = FDetailsOrthographe->Langues[static_cast<size_t>(LItem->GetTag())];
  LCorrecteur->SelectLanguage(LLangue.Tag);
  // Whether the language was accepted is found out by reading it back. The item is checked only
  // after that.
  if (LCorrecteur->GetLanguage() != LLangue.Tag) {
    // The former language stays, and stays checked.
    (void)AfficherInformation(TGenHTML::SpellCheckerNotSupported(LLangue.Nom, LienParametresLangues), "", {omHtml});
    return;
  }
  LItem->SetChecked(true);
  DemanderVerification();
}

// Gives the shared entries to the menu that can be reached: the button's menu when the character
// count is shown, the context menu's sub-menu otherwise. Entries already in place are skipped, so
// repeated calls change nothing.
void TVnSpellRichEdit::PlacerEntreesDictionnaires()
{
  if (!FItemParametresDictionnaires || !FDictionaryMenu)
    return;
  IPtr<IVarneSpellChecker> LCorrecteur = Correcteur();
  FItemParametresDictionnaires->SetVisible(!FShowCharCount && FSpellCheckingVarne && (!LCorrecteur || LCorrecteur->GetActive()));
  if (GetComponentState().Contient(csDesigning))
    return;
  TMenuItem* LDestination = FShowCharCount ? FDictionaryMenu->Items() : FItemParametresDictionnaires;
  for (TMenuItem* LItem : {FItemDictionnairesPersonnalises, FItemParametresSaisie, FItemLangues, FItemDictionnaireActif}) {
    if (!LItem || LItem->GetParent() == LDestination)
      continue;
    // A menu item has one parent at a time, so it must leave the old one before being added to the
    // new one.
    if (TMenuItem* LParent = LItem->GetParent())
      LParent->Remove(LItem);
    LDestination->Add(LItem);
  }
}

void TVnSpellRichEdit::MettreAJourBoutonDictionnaire()
{
  if (FDictionaryButton) {
    // The button is drawn on the edit's own canvas, so showing or hiding it needs a repaint of the
    // edit. This is requested only when the visibility really changes.
    const bool LVisible = FShowCharCount && (FSpellChecking || FSpellCheckingVarne);
    if (FDictionaryButton->GetVisible() != LVisible) {
      FDictionaryButton->SetVisible(LVisible);
      Invalidate();
    }
  }
  // Shown with the control's own checking only, which has no settings page here either.
  if (FItemParametresSaisie)
    FItemParametresSaisie->SetVisible(false);
}

void TVnSpellRichEdit::CliquerBoutonDictionnaire()
{
  IPtr<IVarneSpellChecker> LCorrecteur = Correcteur();
  if (!LCorrecteur)
    return;
  if (!LCorrecteur->GetActive()) {
    const std::string LQuestion = VnSpellRichEdit_RS_CorrecteurDesactive.Texte() + "<br />" + VnSpellRichEdit_RS_Reactiver.Texte();
    if (DemanderConfirmation(LQuestion, "", {omHtml}) == mrYes) {
      LCorrecteur->SetActive(true);
      DemanderVerification();
    }
  }
  // Read again rather than assumed: this ends the click both when the user declined and when the
  // activation did not take effect.
  if (!LCorrecteur->GetActive())
    return;
  // Built at each click: while the checker was inactive the construction was refused, so the menu
  // may be empty or out of date after a reactivation.
  ConstruireMenuDictionnaires();
  // Under the button, its left edge aligned with the button's.
  const TRect b = FDictionaryButton->GetBoundsRect();
  const TPoint p = ClientToScreen({b.Left, b.Bottom});
  FDictionaryMenu->SetPopupComponent(this);
  FDictionaryMenu->Popup(p.X, p.Y);
}
