/*
 * Runs text, integer and duration entries in place, each as a nested message loop: an editor is
 * laid over a rectangle of a control, and the routine handles messages until the shared state in
 * TSingletonGestionSaisies leaves esInit. Key handlers, loss of focus and the exception handler
 * end an entry by writing that state. Integer and duration entries then check the value and may
 * put esInit back to let the user go on. The caller's value is written only when the entry
 * succeeds, while TCadreSaisie undoes the surrounding changes on every way out.
 */
#include "CommunProduits/Affichage/Saisies/Champs/SaisiesSurPlace.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <memory>

#include "CommunProduits/Affichage/Dessin/CouleursSkin.h"
#include "CommunProduits/Affichage/Fiches/I_GestionMessageSimple.h"
#include "CommunProduits/Affichage/Fiches/VnOutilsFiches.h"
#include "CommunProduits/Fondation/Times.h"
#include "Plateforme/Systeme/Exception.h"
#include "Plateforme/Systeme/Format.h"
#include "Plateforme/Systeme/Unicode.h"
#include "Plateforme/Vcl/Forms.h"

namespace
{
// Makes the running loop stop and its routine return false. The state is set before the message
// shows: the focus loss that a message can cause would otherwise find esInit and turn the failed
// entry into a validation.
void GestionExceptionSaisie(TObject*, const std::exception& E)
{
  TSingletonGestionSaisies::SetEtatSaisie(esError);
  Application->ShowException(E);
}

// What an entry changes outside its editor, put back on every way out (exceptions included):
// the host form's KeyPreview, the application's exception handler, the registration with the
// entry manager (and with it the click filter); the editor is destroyed last.
class TCadreSaisie
{
public:
  // Takes the editor over: the destructor frees it. AControle may be null, in which case no form
  // is touched.
  TCadreSaisie(TControl* AControle, TWinControl* AEditeur, IControleDynamiqueSaisie* ASaisie) : FEditeur(AEditeur)
  {
    FFiche = AControle ? AControle->ParentForm() : nullptr;
    if (FFiche) {
      FKeyPreview = FFiche->GetKeyPreview();
      // A VCL form with KeyPreview on sees the keys before the focused control and could consume
      // Enter or Escape ahead of the editor.
      FFiche->SetKeyPreview(false);
    }
    TSingletonGestionSaisies::AffecterControleDynamiqueSaisie(ASaisie);
  }
  ~TCadreSaisie()
  {
    RestaurerException();
    if (FFiche)
      FFiche->SetKeyPreview(FKeyPreview);
    // The routines pass the same object as editor and as ASaisie, so it is unregistered before the
    // Free below; the manager would otherwise keep a pointer to a destroyed editor.
    TSingletonGestionSaisies::AffecterControleDynamiqueSaisie(nullptr);
    FEditeur->Free();
  }
  void InstallerException()
  {
    // A second installation would save the entry's own handler as the previous one, and the
    // application's would be lost.
    if (FExceptionInstallee)
      return;
    FException = Application->OnException;
    Application->OnException = TExceptionEvent(&GestionExceptionSaisie);
    FExceptionInstallee = true;
  }
  // Can be called twice: the routines call it right after their loop, and the destructor calls it
  // again for the exits by exception.
  void RestaurerException()
  {
    if (!FExceptionInstallee)
      return;
    Application->OnException = FException;
    FExceptionInstallee = false;
  }
  // A copy would free the editor and restore the form a second time.
  TCadreSaisie(const TCadreSaisie&) = delete;
  TCadreSaisie& operator=(const TCadreSaisie&) = delete;

private:
  TCustomForm* FFiche = nullptr;
  bool FKeyPreview = false;
  TWinControl* FEditeur;
  TExceptionEvent FException;
  bool FExceptionInstallee = false;
};

void PreparerEditeur(TCustomEdit& AEditeur)
{
  AEditeur.Hide();
  AEditeur.SetAutoSelect(false);
  AEditeur.SetBorderStyle(bsNone);
  // Creating an editor is what starts the entry: a final state left by the previous entry would
  // end the text loop before its first message.
  TSingletonGestionSaisies::SetEtatSaisie(esInit);
  TFont LPolice = AEditeur.GetFont();
  InitialiserPoliceParDefaut(&LPolice);
  AEditeur.SetFont(LPolice);
}

// Whatever font an editor is given, it keeps the skin's face and style; its size is the one its
// host imposes (the list, at its zoom), else the font's own.
void ReappliquerPolice(TCustomEdit& AEditeur, bool& AEnCours)
{
  if (AEnCours)
    return;
  // Setting the font tells the editor again: that second time changes nothing.
  AEnCours = true;
  // Clears the flag even if SetFont throws; left set, it would block every later font correction
  // of this editor.
  struct TFin
  {
    bool& EnCours;
    ~TFin() { EnCours = false; }
  } LFin{AEnCours};
  TFont LPolice = AEditeur.GetFont();
  LPolice.SetName(NomPoliceSkin);
  LPolice.SetStyle(TFontStyles{});
  // The owner is the edited control, because the routines construct their editors with AControle
  // as owner. An owner that is no TControl gives a null pointer here.
  LPolice.SetSize(ValeurSaisieCustomEdition(dynamic_cast<TControl*>(AEditeur.GetOwner()), LPolice.GetSize()));
  AEditeur.SetFont(LPolice);
}

// One step of the application's loop, by its rule: an exception goes to the application's
// handler (during an entry, the entry's) and the loop goes on.
void EtapeBoucle()
{
  // HandleException is called inside the catch block, while the exception is still the current
  // one. During an entry it reaches GestionExceptionSaisie, whose esError ends the loop.
  try {
    Application->HandleMessage();
  } catch (...) {
    Application->HandleException(Application);
  }
}

// True when the entry ended without a validation key. The text and integer routines then make the
// tests for an empty or unchanged value that the key path does not make at that point.
bool EstFinParSortie(TEtatSaisie AEtat) { return AEtat == esValidationParClickAilleurs || AEtat == esValidationParSortirSiEnSaisie; }

// Acts only on esInit, so that a decision already taken stands. After Escape, for example, the
// state is esAnnulation; hiding the editor then takes its focus away and DoExit comes here, but
// the entry stays cancelled.
void ValiderSiEnCours()
{
  if (TSingletonGestionSaisies::GetEtatSaisie() == esInit)
    TSingletonGestionSaisies::SetEtatSaisie(esValidationParClickAilleurs);
}

// After a refused value: an editor that still has the focus gets its first text back and the
// entry goes on; one that lost it ends the entry as cancelled.
void ReprendreOuAnnulerSaisie(TCustomEdit* AEditeur, const std::string& ATexteInitial)
{
  if (AEditeur->Focused()) {
    AEditeur->SetText(ATexteInitial);
    // Back to esInit, which is the condition on which the calling loop goes round again.
    TSingletonGestionSaisies::SetEtatSaisie(esInit);
    AEditeur->SelectAll();
  } else
    TSingletonGestionSaisies::SetEtatSaisie(esAnnulation);
}

class TSaisiesSurPlace : public TObjetInterfacable, public ISaisiesSurPlace
{
  VN_CLASSE(TSaisiesSurPlace, TObjetInterfacable, ISaisiesSurPlace)
public:
  bool SaisirTexteDansRect(TControl* AControle, const TRect& ARect, int ALongueurMax, bool ASelectionnerTout, bool ARefuserVide,
                           TypeFiltreToucheValidation AFiltre, TypeToucheDeValidation& AToucheFinale, std::string& ATexte,
                           const TypeProcKeyOverride& ASurchargeTouche, bool AInchangeEstAnnulation) override
  {
    // The leading :: selects the free function; without it the name would find this method and
    // call itself for ever.
    return ::SaisirTexteDansRect(AControle, ARect, ALongueurMax, ASelectionnerTout, ARefuserVide, AFiltre, AToucheFinale, ATexte,
                                 ASurchargeTouche, AInchangeEstAnnulation);
  }
};

std::unique_ptr<TInscriptionService<ISaisiesSurPlace>> GInscription;
}  // namespace

// Decides whether a key ends the entry, first by the caller's table, then by the modifiers and the
// caret. AToucheFinale is written only when the answer is true. With VK_LEFT in the table and the
// caret in the middle of the text, Left alone gives tvAucune and false, so the editor moves its
// caret; Ctrl+Left gives tvFlecheGauche and ends the entry.
bool FiltrerToucheDeValidation(std::initializer_list<uint16_t> ATouches, uint16_t AKey, TShiftState AShift, bool ACurseurAuDebut,
                               bool ACurseurALaFin, TypeToucheDeValidation& AToucheFinale)
{
  bool LDansTable = false;
  for (uint16_t t : ATouches)
    LDansTable = LDansTable || t == AKey;
  if (!LDansTable)
    return false;
  const bool LShift = AShift.Contient(ssShift);
  const bool LCtrl = AShift.Contient(ssCtrl);
  TypeToucheDeValidation LTouche = tvAucune;
  switch (AKey) {
    case VK_TAB: LTouche = LShift ? tvTabulationArriere : tvTabulationAvant; break;
    case VK_RETURN: LTouche = LShift ? tvAucune : tvRetour; break;
    case VK_PRIOR: LTouche = tvPageHaut; break;
    case VK_NEXT: LTouche = tvPageBas; break;
    case VK_END: LTouche = LCtrl ? tvFin : tvAucune; break;
    case VK_HOME: LTouche = LCtrl ? tvDebut : tvAucune; break;
    case VK_LEFT: LTouche = (ACurseurAuDebut || LCtrl) ? tvFlecheGauche : tvAucune; break;
    case VK_UP: LTouche = LShift ? tvAucune : tvFlecheHaut; break;
    case VK_RIGHT: LTouche = (ACurseurALaFin || LCtrl) ? tvFlecheDroite : tvAucune; break;
    case VK_DOWN: LTouche = LShift ? tvAucune : tvFlecheBas; break;
    // A key that the table lists but that has no case here stays tvAucune and never validates.
    default: break;
  }
  if (LTouche == tvAucune)
    return false;
  AToucheFinale = LTouche;
  return true;
}

// The filter used by the text and integer entries when the caller gives none. Shift+Enter does not
// validate.
bool FiltreToucheRetour(uint16_t AKey, TShiftState AShift, bool ACurseurAuDebut, bool ACurseurALaFin, TypeToucheDeValidation& AToucheFinale)
{
  return FiltrerToucheDeValidation({VK_RETURN}, AKey, AShift, ACurseurAuDebut, ACurseurALaFin, AToucheFinale);
}

// Tab validates in both directions: Shift+Tab gives tvTabulationArriere, so that the caller can
// tell which way the user is moving.
bool FiltreToucheRetourTabulation(uint16_t AKey, TShiftState AShift, bool ACurseurAuDebut, bool ACurseurALaFin,
                                  TypeToucheDeValidation& AToucheFinale)
{
  return FiltrerToucheDeValidation({VK_RETURN, VK_TAB}, AKey, AShift, ACurseurAuDebut, ACurseurALaFin, AToucheFinale);
}

void AfficherErreurSaisie(const std::string& ATitre, const std::string& ATexte)
{
  AfficherMessageSimple(true, ATexte, ATitre, gmAvertissement, TypeBoutonsMessage{bmValider}, nullptr, false, true, emDefaut, {});
}

// Returns true when the key has ended the entry; the key is then zeroed and the KeyDown methods
// skip their base class. Escape is tested before the filter, so it cancels whatever filter is in
// use.
bool TraiterToucheDeSaisie(TCustomEdit* AEditeur, WPARAM& AKey, TShiftState AShift, TypeFiltreToucheValidation AFiltre, bool ARefuserVide,
                           TypeToucheDeValidation& AToucheFinale)
{
  if (AKey == VK_ESCAPE) {
    TSingletonGestionSaisies::SetEtatSaisie(esAnnulation);
    AKey = 0;
    return true;
  }
  // The caret counts as being at an edge only without a selection. With "abc" fully selected the
  // start is 0 but the length is 3, so Left does not leave the editor. In an empty editor both
  // edges are true.
  const bool LSansSelection = AEditeur->GetSelLength() == 0;
  const bool LAuDebut = LSansSelection && AEditeur->GetSelStart() == 0;
  const bool LALaFin = LSansSelection && AEditeur->GetSelStart() == AEditeur->GetTextLength();
  if (!AFiltre || !AFiltre(static_cast<uint16_t>(AKey), AShift, LAuDebut, LALaFin, AToucheFinale))
    return false;
  // An editor that implements IControleDynamiqueSaisie judges its own emptiness, which replaces
  // the plain test on the text.
  bool LVide = AEditeur->GetText().empty();
  if (auto* LSaisie = dynamic_cast<IControleDynamiqueSaisie*>(AEditeur))
    LVide = LSaisie->EstSaisieVide();
  // A refused empty value leaves the state at esInit and the key unconsumed: the entry simply goes
  // on.
  if (ARefuserVide && LVide)
    return false;
  TSingletonGestionSaisies::SetEtatSaisie(esValidationParClavier);
  AKey = 0;
  return true;
}

// ---- TChampsSaisieSimple --------------------------------------------------------------------

TChampsSaisieSimple::TChampsSaisieSimple(TComponent* AOwner) : TVnEdit(AOwner) { PreparerEditeur(*this); }

TChampsSaisieSimple::~TChampsSaisieSimple() = default;

// SetFont inside ReappliquerPolice brings control back here; FPoliceEnCours stops the second pass.
void TChampsSaisieSimple::CMFontChanged(TMessage& AMessage)
{
  TVnEdit::CMFontChanged(AMessage);
  ReappliquerPolice(*this, FPoliceEnCours);
}

// Claims the keys that KeyDown may turn into the end of the entry, plus the two arrows that move
// the caret; the other keys are left to the base class.
bool TChampsSaisieSimple::VeutTouche(WPARAM AKey, TShiftState AShift) const
{
  return AKey == VK_TAB || AKey == VK_RETURN || AKey == VK_ESCAPE || AKey == VK_LEFT || AKey == VK_RIGHT ||
    TVnEdit::VeutTouche(AKey, AShift);
}

void TChampsSaisieSimple::KeyDown(WPARAM& AKey, TShiftState AShift)
{
  if (TraiterToucheDeSaisie(this, AKey, AShift, FFiltreTouches, FRefuserVide, FToucheFinale))
    return;
  TVnEdit::KeyDown(AKey, AShift);
}

void TChampsSaisieSimple::KeyPress(char16_t& AKey)
{
  // Enter, Tab and Escape end the entry on key down; their characters are no text.
  if (AKey == u'\r' || AKey == u'\t' || AKey == 0x1B)
    return;
  // Character 22 goes to the base class without the override. Text that arrives in other ways than
  // by typing is filtered in Change.
  if (FSurchargeTouche && AKey != 22) {
    // The override receives the character by reference: it may replace it, or set it to 0 to drop
    // it.
    FSurchargeTouche(AKey);
    if (AKey == 0)
      return;
  }
  TVnEdit::KeyPress(AKey);
}

// The flag lets the change made by SurchargerTexte itself go to the base class without being
// filtered again.
void TChampsSaisieSimple::Change()
{
  if (FSurchargeTouche && !FSurchargeEnCours)
    SurchargerTexte();
  TVnEdit::Change();
}

// Passes the whole text through the override, including characters that KeyPress has already
// converted. The override must therefore leave its own output alone: 'a' to 'A' works because 'A'
// stays 'A', while swapping the case would undo itself.
void TChampsSaisieSimple::SurchargerTexte()
{
  const int LCurseur = GetSelStart();
  std::u16string LTexte = Utf8VersUtf16(GetText());
  // Goes backwards so that an erase does not shift the characters still to be visited. With an
  // override that drops digits, "a1b2" loses '2' at index 3, then '1' at index 1, and gives "ab".
  // An empty text ends the loop before any access.
  for (size_t i = LTexte.size(); i-- > 0;) {
    char16_t c = LTexte[i];
    FSurchargeTouche(c);
    if (c == 0)
      LTexte.erase(i, 1);
    else
      LTexte[i] = c;
  }
  const std::string LResultat = Utf16VersUtf8(LTexte);
  // Without a difference the text is not set again, so the caret and the undo state are not
  // disturbed by ordinary typing.
  if (LResultat == GetText())
    return;
  FSurchargeEnCours = true;
  SetText(LResultat);
  SetSelStart(LCurseur);
  FSurchargeEnCours = false;
}

// Losing the focus validates an entry that is still running; one already ended by a key or an
// error keeps its state.
void TChampsSaisieSimple::DoExit()
{
  ValiderSiEnCours();
  TVnEdit::DoExit();
}

// ---- TChampsSaisieEntier --------------------------------------------------------------------

TChampsSaisieEntier::TChampsSaisieEntier(TComponent* AOwner) : TVnEditEntier(AOwner) { PreparerEditeur(*this); }

void TChampsSaisieEntier::CMFontChanged(TMessage& AMessage)
{
  TVnEditEntier::CMFontChanged(AMessage);
  ReappliquerPolice(*this, FPoliceEnCours);
}

TChampsSaisieEntier::~TChampsSaisieEntier() = default;

// Tells whether the editor still shows its special text, ignoring case: with "Var." as special
// text, "var." counts as undefined. Without a special text the answer is false, even for an empty
// editor.
bool TChampsSaisieEntier::EstIndefini() const
{
  const std::string& a = GetText();
  const std::string& b = GetTexteSpecial();
  if (b.empty() || a.size() != b.size())
    return false;
  // The cast to unsigned char is required: std::tolower has undefined behaviour for the negative
  // values that bytes of accented UTF-8 characters can have.
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

void TChampsSaisieEntier::KeyDown(WPARAM& AKey, TShiftState AShift)
{
  if (TraiterToucheDeSaisie(this, AKey, AShift, FFiltreTouches, FRefuserVide, FToucheFinale))
    return;
  TVnEditEntier::KeyDown(AKey, AShift);
}

void TChampsSaisieEntier::DoExit()
{
  ValiderSiEnCours();
  TVnEditEntier::DoExit();
}

// ---- The routines ---------------------------------------------------------------------------

bool SaisirTexteDansRect(TControl* AControle, const TRect& ARect, int ALongueurMax, bool ASelectionnerTout, bool ARefuserVide,
                         TypeFiltreToucheValidation AFiltre, TypeToucheDeValidation& AToucheFinale, std::string& ATexte,
                         const TypeProcKeyOverride& ASurchargeTouche, bool AInchangeEstAnnulation)
{
  // The constructor sets the state to esInit and LCadre takes the editor over on the next line, so
  // no return below has to free it.
  auto* LEditeur = new TChampsSaisieSimple(AControle);
  TCadreSaisie LCadre(AControle, LEditeur, LEditeur);
  if (auto* LHote = dynamic_cast<TWinControl*>(AControle))
    LEditeur->SetParent(LHote);
  LEditeur->SetMaxLength(ALongueurMax);
  LEditeur->SetText(ATexte);
  LEditeur->SetAutoSelect(ASelectionnerTout);
  LEditeur->FRefuserVide = ARefuserVide;
  LCadre.InstallerException();
  LEditeur->FFiltreTouches = AFiltre ? AFiltre : &FiltreToucheRetour;
  LEditeur->FSurchargeTouche = ASurchargeTouche;
  LEditeur->SetBoundsRect(RectangleEditionSaisie(AControle, ARect));
  LEditeur->Show();
  DonnerFocusSiPossible(LEditeur);
  if (ASelectionnerTout)
    LEditeur->SelectAll();
  // The state is tested before the first message: if showing or focusing the editor has already
  // ended the entry, the loop does not wait for another one.
  while (TSingletonGestionSaisies::GetEtatSaisie() == esInit)
    EtapeBoucle();
  LEditeur->Hide();
  LCadre.RestaurerException();
  AToucheFinale = LEditeur->FToucheFinale;
  TEtatSaisie LEtat = TSingletonGestionSaisies::GetEtatSaisie();
  // The key path has already refused an empty text in TraiterToucheDeSaisie, so only exits without
  // a key are checked here. An unchanged text is a cancellation only on this path: Enter on the
  // same text still returns true.
  if (EstFinParSortie(LEtat)) {
    if (LEditeur->FRefuserVide && LEditeur->GetText().empty())
      LEtat = esAnnulation;
    else if (AInchangeEstAnnulation && LEditeur->GetText() == ATexte)
      LEtat = esAnnulation;
    // Written back so that whoever reads the shared state afterwards sees the cancellation and not
    // the click that led to it.
    TSingletonGestionSaisies::SetEtatSaisie(LEtat);
  }
  if (LEtat == esAnnulation || LEtat == esError)
    return false;
  ATexte = LEditeur->GetText();
  return true;
}

bool SaisirTexteCellule(TControl* AControle, int ALongueurMax, bool ASelectionnerTout, bool ARefuserVide,
                        TypeFiltreToucheValidation AFiltre, TypeToucheDeValidation& AToucheFinale, std::string& ATexte,
                        const TypeProcKeyOverride& ASurchargeTouche)
{
  // When SortirSiEnSaisie answers true no editor is opened, and the caller's text and final key
  // stay as they were.
  if (TSingletonGestionSaisies::SortirSiEnSaisie(false))
    return false;
  auto* LFacade = dynamic_cast<IControleFacadeEdition*>(AControle);
  // A null control fails the cast too and ends in this exception, before any editor exists.
  if (!LFacade)
    throw EInvalidCast("IControleFacadeEdition");
  // The last argument makes a cell left unchanged by a click elsewhere count as cancelled.
  return SaisirTexteDansRect(AControle, LFacade->GetRectangleEdition(0), ALongueurMax, ASelectionnerTout, ARefuserVide, AFiltre,
                             AToucheFinale, ATexte, ASurchargeTouche, true);
}

// AValeur and AEstVide are read to fill the editor and written only on success. The special text
// has priority over an empty start, which itself needs both AAutoriserVide and AEstVide; otherwise
// the number is shown.
bool SaisirEntierDansCellule(TControl* AControle, const TRect& ARect, bool AAutoriserNegatif, int AMin, int AMax, bool ASelectionnerTout,
                             bool ARefuserVide, TypeFiltreToucheValidation AFiltre, TypeToucheDeValidation& AToucheFinale, int& AValeur,
                             bool& AEstVide, bool AAutoriserVide, bool ACommencerIndefini, const std::string& AMessageErreur,
                             bool AInchangeEstAnnulation)
{
  auto* LEditeur = new TChampsSaisieEntier(AControle);
  TCadreSaisie LCadre(AControle, LEditeur, LEditeur);
  LEditeur->SetVideVautZero(AAutoriserVide);
  LEditeur->SetBornes(AAutoriserNegatif, AMin, AMax);
  if (ACommencerIndefini)
    LEditeur->AfficherTexteSpecial();
  else if (AAutoriserVide && AEstVide)
    LEditeur->SetText("");
  else
    LEditeur->SetValeur(AValeur);
  // Read back from the editor, so that a refused value is replaced by exactly what was first
  // shown, be it the special text, nothing or a number.
  const std::string LTexteInitial = LEditeur->GetText();
  if (auto* LHote = dynamic_cast<TWinControl*>(AControle))
    LEditeur->SetParent(LHote);
  LEditeur->SetAutoSelect(ASelectionnerTout);
  LEditeur->FRefuserVide = ARefuserVide;
  LCadre.InstallerException();
  LEditeur->FFiltreTouches = AFiltre ? AFiltre : &FiltreToucheRetour;
  LEditeur->SetBoundsRect(RectangleEditionSaisie(AControle, ARect));
  LEditeur->Show();
  DonnerFocusSiPossible(LEditeur);
  if (ASelectionnerTout)
    LEditeur->SelectAll();
  // In this loop "continue" jumps to the closing condition: esInit goes round again and a final
  // state leaves. With bounds 1 to 10, typing 50 and Enter gives esValidationParClavier, the value
  // is refused, the message shows, the first text returns and the state is esInit again.
  do {
    EtapeBoucle();
    const TEtatSaisie LEtat = TSingletonGestionSaisies::GetEtatSaisie();
    if (LEtat == esInit || LEtat == esAnnulation || LEtat == esError)
      continue;
    // A special text left in place is no number: the entry is cancelled and AValeur keeps its
    // value. An out-of-bounds value is also cancelled without a message when the end came from
    // SortirSiEnSaisie.
    if (LEditeur->EstIndefini())
      TSingletonGestionSaisies::SetEtatSaisie(esAnnulation);
    else if (LEditeur->DansBornes())
      continue;
    else if (LEtat == esValidationParSortirSiEnSaisie)
      TSingletonGestionSaisies::SetEtatSaisie(esAnnulation);
    else {
      // The state is still a validation while the message shows, so the focus lost to it does not
      // register as another exit. The caller's own message replaces the default one with the
      // bounds.
      AfficherErreurSaisie(SaisiesSurPlace_RS_TitreSaisieIncorrecte,
                           AMessageErreur.empty() ? Format(SaisiesSurPlace_RS_HorsBornes_DD, {AMin, AMax}) : AMessageErreur);
      ReprendreOuAnnulerSaisie(LEditeur, LTexteInitial);
    }
  } while (TSingletonGestionSaisies::GetEtatSaisie() == esInit);
  LEditeur->Hide();
  LCadre.RestaurerException();
  AToucheFinale = LEditeur->FToucheFinale;
  TEtatSaisie LEtat = TSingletonGestionSaisies::GetEtatSaisie();
  // The comparison with the starting value is numeric here, not on the text as in
  // SaisirTexteDansRect.
  if (EstFinParSortie(LEtat)) {
    if (LEditeur->FRefuserVide && LEditeur->EstVide())
      LEtat = esAnnulation;
    else if (AInchangeEstAnnulation && LEditeur->GetValeur() == AValeur)
      LEtat = esAnnulation;
    TSingletonGestionSaisies::SetEtatSaisie(LEtat);
  }
  if (LEtat == esAnnulation || LEtat == esError)
    return false;
  AValeur = LEditeur->GetValeur();
  AEstVide = LEditeur->EstVide();
  return true;
}

// An entry for callers that have no notion of an empty value: emptiness is not allowed as a start,
// and the flag that comes back is dropped.
bool SaisirEntierDansRect(TControl* AControle, const TRect& ARect, bool AAutoriserNegatif, int AMin, int AMax, bool ASelectionnerTout,
                          bool ARefuserVide, TypeFiltreToucheValidation AFiltre, TypeToucheDeValidation& AToucheFinale, int& AValeur,
                          bool ACommencerIndefini, const std::string& AMessageErreur, bool AInchangeEstAnnulation)
{
  bool LEstVide = false;
  return SaisirEntierDansCellule(AControle, ARect, AAutoriserNegatif, AMin, AMax, ASelectionnerTout, ARefuserVide, AFiltre, AToucheFinale,
                                 AValeur, LEstVide, false, ACommencerIndefini, AMessageErreur, AInchangeEstAnnulation);
}

void InscrireSaisiesSurPlace() { GInscription = std::make_unique<TInscriptionService<ISaisiesSurPlace>>(Creer<TSaisiesSurPlace>()); }

void RetirerSaisiesSurPlace() { GInscription.reset(); }

// ---- Durations and times of day ---------------------------------------------------------------

namespace
{
// Durations are in days, hence 1440 minutes to the unit: 0.0625 gives 90. Rounding matters because
// minutes are rarely exact in binary: 0.0069444 gives 9.999936, which truncation would turn into 9
// minutes, not 10.
int32_t MinutesDeDuree(TypeDuree ADuree) { return static_cast<int32_t>(std::lround(ADuree * 1440.0)); }
// At this bound a duration is 28,800,000 minutes, which fits in the int32_t of MinutesDeDuree.
inline constexpr TypeDuree BorneDureeJours = 20000.0;
}  // namespace

TChampsSaisieDuree::TChampsSaisieDuree(TComponent* AOwner, const TRect& ARect, TypeDuree ADureeMin, TypeDuree ADureeMax,
                                       TypeDuree ADureeSequence, TypeOptionsSaisieDuree AOptions)
    : TVnEdit(AOwner)
{
  PreparerEditeur(*this);
  // Has to follow PreparerEditeur, which switches the automatic selection off.
  SetAutoSelect(true);
  SetTabStop(false);
  SetHeight(ARect.Height());
  FOptions = AOptions;
  FEstHeure = AOptions.Contient(SD_TraitementHeure);
  // Either option lets an empty text through; they differ in the result, which SaisirDureeDansRect
  // chooses at the end.
  FVideAutorise = AOptions.Contient(SD_AutoriserValeurVide) || AOptions.Contient(SD_AutoriserValeurIndefinie);
  FDureeMin = ADureeMin;
  FDureeMax = ADureeMax;
  FDureeSequence = ADureeSequence;
}

TChampsSaisieDuree::~TChampsSaisieDuree() = default;

void TChampsSaisieDuree::CMFontChanged(TMessage& AMessage)
{
  TVnEdit::CMFontChanged(AMessage);
  ReappliquerPolice(*this, FPoliceEnCours);
}

bool TChampsSaisieDuree::VeutTouche(WPARAM AKey, TShiftState AShift) const
{
  return AKey == VK_TAB || AKey == VK_RETURN || AKey == VK_ESCAPE || AKey == VK_LEFT || AKey == VK_RIGHT ||
    TVnEdit::VeutTouche(AKey, AShift);
}

void TChampsSaisieDuree::KeyDown(WPARAM& AKey, TShiftState AShift)
{
  // The filter is fixed, so arrows stay inside the text. Emptiness is not refused at this stage:
  // ValiderTexte judges it after the loop step.
  if (TraiterToucheDeSaisie(this, AKey, AShift, &FiltreToucheRetourTabulation, false, FToucheFinale))
    return;
  TVnEdit::KeyDown(AKey, AShift);
}

void TChampsSaisieDuree::KeyPress(char16_t& AKey)
{
  if (AKey == u'\r' || AKey == u'\t' || AKey == 0x1B)
    return;
  // The strict list of characters below applies only when both options are set; the other formats
  // leave the character to the skinned edit.
  if (!(FOptions.Contient(SD_EnCentieme) && FOptions.Contient(SD_EnSequence))) {
    TVnEdit::KeyPress(AKey);
    return;
  }
  const std::u16string LSeparateur = Utf8VersUtf16(FormatSettingsParDefaut().DecimalSeparator);
  const bool LPasse = AKey == 0 || AKey == 3 || AKey == 22 || AKey == 24 || (AKey >= u'0' && AKey <= u'9') || AKey == 8 || AKey == u'.' ||
    AKey == u',' || (!LSeparateur.empty() && AKey == LSeparateur[0]) || AKey == u'-' || AKey == u'+';
  // The character is dropped by not calling any base class: '5' or the local decimal separator is
  // typed, 'h' is not.
  if (!LPasse)
    return;
  // The skinned edit's own handling is skipped: the edit's alone types the character.
  TCustomEdit::KeyPress(AKey);
}

void TChampsSaisieDuree::DoExit()
{
  ValiderSiEnCours();
  TVnEdit::DoExit();
}

// Returns 0 for an acceptable text, otherwise a code for AfficherErreurDuree. An accepted empty
// text leaves ADuree untouched, so the caller must test for the empty text itself before using the
// value.
int TChampsSaisieDuree::ValiderTexte(TypeDuree& ADuree) const
{
  if (GetText().empty() && FVideAutorise)
    return 0;
  return TSaisieHoraire::ValiderSaisie(GetText(), FOptions, FDureeMin, FDureeMax, FDureeSequence, ADuree);
}

// Expresses a bound in the unit the user types. With a sequence of 0.0625 day, a bound of 0.25 is
// shown as the number 4; without sequence or hundredths it is formatted from 360 minutes. The test
// against zero protects the division.
std::string TChampsSaisieDuree::TexteBorne(TypeDuree ABorne) const
{
  if (FOptions.Contient(SD_EnSequence) && FDureeSequence != 0)
    return Format("%n", {ABorne / FDureeSequence});
  if (FOptions.Contient(SD_EnCentieme))
    return TCustomTime::CentihourToString(TCustomTime::MinuteToCentihour(MinutesDeDuree(ABorne)), false);
  return TCustomTime::MinuteToString(MinutesDeDuree(ABorne), false);
}

// Every code other than esFormatInvalide is reported as out of bounds, with both limits in the
// message.
void TChampsSaisieDuree::AfficherErreurDuree(int AResultat) const
{
  std::string LTexte;
  if (AResultat == TSaisieHoraire::esFormatInvalide)
    LTexte = SaisiesSurPlace_RS_FormatDuree;
  else
    LTexte = Format(FEstHeure ? SaisiesSurPlace_RS_HeureHorsBornes_SS : SaisiesSurPlace_RS_DureeHorsBornes_SS,
                    {TexteBorne(FDureeMin), TexteBorne(FDureeMax)});
  AfficherMessageSimple(true, LTexte, "", gmInformation, TypeBoutonsMessage{bmValider}, nullptr, false, true, emDefaut, {});
}

bool SaisirDureeDansRect(TControl* AControle, const TRect& ARect, TypeDuree ADureeMin, TypeDuree ADureeMax, TypeDuree ADureeSequence,
                         TypeToucheDeValidation& AToucheFinale, TypeDuree& ADuree, TypeOptionsSaisieDuree AOptions)
{
  if (TSingletonGestionSaisies::SortirSiEnSaisie(false))
    return false;
  // The bounds can only be narrowed: a maximum of 50000 days becomes 20000, one of 10 stays 10.
  // The editor is built with the narrowed values, so its error messages quote them.
  ADureeMax = std::min(ADureeMax, BorneDureeJours);
  ADureeMin = std::max(ADureeMin, -BorneDureeJours);
  auto* LEditeur = new TChampsSaisieDuree(AControle, ARect, ADureeMin, ADureeMax, ADureeSequence, AOptions);
  TCadreSaisie LCadre(AControle, LEditeur, LEditeur);
  LEditeur->SetAlignment(AOptions.Contient(SD_TraitementHeure) ? taLeftJustify : taRightJustify);
  if (auto* LHote = dynamic_cast<TWinControl*>(AControle))
    LEditeur->SetParent(LHote);
  LEditeur->SetMaxLength(12);
  std::string LTexteInitial;
  // An undefined duration starts empty when that option is set. Sequences come before hundredths:
  // 0.25 day with a sequence of 0.0625 shows 4.00. The sequence is tested in rounded minutes, so
  // one shorter than half a minute counts as none.
  if (AOptions.Contient(SD_AutoriserValeurIndefinie) && EstDureeIndefinie(ADuree))
    LTexteInitial.clear();
  else if (AOptions.Contient(SD_EnSequence) && MinutesDeDuree(ADureeSequence) != 0)
    LTexteInitial = Format("%.2f", {ADuree / ADureeSequence});
  else if (AOptions.Contient(SD_EnCentieme))
    LTexteInitial = TCustomTime::HeureEnChaine(TCustomTime::MinuteToCentihour(MinutesDeDuree(ADuree)), true, true,
                                               FormatSettingsParDefaut().DecimalSeparator);
  else if (AOptions.Contient(SD_TraitementHeure))
    LTexteInitial = TCustomTime::FormatHeure(ADuree);
  else
    LTexteInitial = TCustomTime::MinuteToString(MinutesDeDuree(ADuree), false);
  LEditeur->SetText(LTexteInitial);
  LCadre.InstallerException();
  LEditeur->SetBoundsRect(RectangleEditionSaisie(AControle, ARect));
  LEditeur->Show();
  DonnerFocusSiPossible(LEditeur);
  LEditeur->SelectAll();
  // Starts as a usable number even if the caller's duration is undefined; ValiderTexte receives it
  // by reference to store the typed value.
  TypeDuree LValeur = EstDureeIndefinie(ADuree) ? DureeNulle : ADuree;
  do {
    EtapeBoucle();
    const TEtatSaisie LEtat = TSingletonGestionSaisies::GetEtatSaisie();
    if (LEtat == esInit || LEtat == esAnnulation || LEtat == esError)
      continue;
    const int LResultat = LEditeur->ValiderTexte(LValeur);
    if (LResultat == 0)
      continue;
    // An exit requested by SortirSiEnSaisie must not stop on a message box: an invalid value is
    // cancelled silently.
    if (LEtat == esValidationParSortirSiEnSaisie) {
      TSingletonGestionSaisies::SetEtatSaisie(esAnnulation);
      continue;
    }
    LEditeur->AfficherErreurDuree(LResultat);
    ReprendreOuAnnulerSaisie(LEditeur, LTexteInitial);
  } while (TSingletonGestionSaisies::GetEtatSaisie() == esInit);
  LEditeur->Hide();
  LCadre.RestaurerException();
  AToucheFinale = LEditeur->FToucheFinale;
  // There is no comparison with the starting value, unlike in the text and integer entries:
  // leaving an unchanged duration by a click returns true.
  const TEtatSaisie LEtat = TSingletonGestionSaisies::GetEtatSaisie();
  if (LEtat == esAnnulation || LEtat == esError)
    return false;  // the caller's value stays as it was
  // For an empty text LValeur still holds the old duration, so it is not used. When both options
  // that allow emptiness are set, the undefined value wins.
  if (LEditeur->GetText().empty())
    ADuree = AOptions.Contient(SD_AutoriserValeurIndefinie) ? DureeIndefinie() : DureeNulle;
  else
    ADuree = LValeur;
  return true;
}

bool SaisirHeureDansRect(TControl* AControle, const TRect& ARect, bool AOption, TypeFiltreToucheValidation AFiltre,
                         TypeToucheDeValidation& AToucheFinale, TypeDuree& AHeure, std::string& ATexte)
{
  // The bounds 0 and 1.0 day allow times from midnight to 24 hours.
  const bool LResultat =
    SaisirDureeDansRect(AControle, ARect, DureeNulle, 1.0, DureeNulle, AToucheFinale, AHeure, TypeOptionsSaisieDuree{SD_TraitementHeure});
  // Formatted even after a cancellation, in which case AHeure is unchanged and ATexte shows the
  // starting time.
  ATexte = TCustomTime::FormatHeure(AHeure);
  return LResultat;
}

bool SaisirDureeCellule(TControl* AControle, bool AOption, TypeFiltreToucheValidation AFiltre, TypeToucheDeValidation& AToucheFinale,
                        TypeDuree& AHeure, std::string& ATexte)
{
  ATexte.clear();
  auto* LFacade = dynamic_cast<IControleFacadeEdition*>(AControle);
  if (!LFacade)
    throw EInvalidCast("IControleFacadeEdition");
  // The entry is a time of day with its bounds of 0 to 1 day, placed in the rectangle that the
  // control gives for index 2.
  return SaisirHeureDansRect(AControle, LFacade->GetRectangleEdition(2), AOption, AFiltre, AToucheFinale, AHeure, ATexte);
}
