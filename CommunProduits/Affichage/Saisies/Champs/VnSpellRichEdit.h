#pragma once
// The multi-line entry of the toolkit: a plain-text rich edit that draws a caption row above its
// text and a counter row below it (the character count against the limits, the caret position,
// the overwrite mode, the line-break hint, the dictionary button), keeps a hard limit on keys,
// pastes and changes and an advisory one the owner reads, grows with its lines, shows a
// placeholder while empty, reports the end of an edit once, and checks its spelling in the
// background with the process-wide checker (red waves under misspelt words, dotted magenta lines
// under repeated ones, corrections in its context menu, the dictionaries under its button).
//
//   auto* LSaisie = Creer<TVnSpellRichEdit>(LFiche);
//   LSaisie->SetParent(LFiche);
//   LSaisie->SetMaxLength(500);
//   LSaisie->SetCaption("Commentaire");
//   LSaisie->SetShowCaption(true);
//   LSaisie->OnEndEdit = TNotifyEvent(this, &TMaFiche::CommentaireSaisi);
//
// Positions count code points and a line break counts one character, as the checker's errors
// do. The entry part lives in VnSpellRichEdit.cpp, the spelling part in
// VnSpellRichEditOrthographe.cpp. Main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "CommunProduits/Affichage/Saisies/VarneSpellChecker.h"
#include "CommunProduits/Affichage/Saisies/VnDrawBoutons.h"
#include "Plateforme/Systeme/ChaineRessource.h"
#include "Plateforme/Systeme/Interface.h"
#include "Plateforme/Vcl/ComCtrls.h"
#include "Plateforme/Vcl/ExtCtrls.h"

class TVnPopupMenu;
class TMenuItem;
class TInfoTipWindow;
class TDrawControl;
class TBitmap;

VN_RESOURCESTRING(VnSpellRichEdit_RS_Remplacement, "Remplacement");
VN_RESOURCESTRING(VnSpellRichEdit_RS_SautDeLigne, "Saut de ligne : Maj+Entrée");
VN_RESOURCESTRING(VnSpellRichEdit_RS_LimiteCaracteres_D, "Le nombre de caractères est limité à %d");

// The counter's colours.
enum TypeMemoFontColor : uint8_t { mfcDefault, mfcRed, mfcGreen, mfcBlue, mfcOrange, mfcGrayed };

// What the counter row shows on its right; an owner's handler may rewrite it.
struct TCountCharInfo
{
  int32_t FTxtLength = 0;  // characters, a line break counting one
  std::string FCaption;  // the counter text
  TypeMemoFontColor FCaptionClr = mfcDefault;
};

using TOnCountCharProc = TDelegue<void(TObject* ASender, const std::string& AText, TCountCharInfo& AInfos)>;
// Receives the height the edit computed for its lines and rows.
using THeightRequestEvent = TDelegue<void(TObject* ASender, int AHauteur)>;

// The edit's timers, by their role.
inline constexpr uint32_t DelaiVerificationOrthographe = 500;  // after the last request
inline constexpr uint32_t DelaiCalculHauteur = 50;
inline constexpr uint32_t PeriodeBulleLimite = 100;
inline constexpr int DureeBulleLimite = 3000;

// Tags of the context menu's items: permanent items, and the suggestions of the last popup.
inline constexpr intptr_t TagElementPermanent = 1;
inline constexpr intptr_t TagElementSuggestion = 0;
// Tag of the dictionary button.
inline constexpr int TagBoutonDictionnaire = 25;

class TVnSpellRichEdit : public TCustomRichEdit
{
  VN_CLASSE(TVnSpellRichEdit, TCustomRichEdit)
public:
  explicit TVnSpellRichEdit(TComponent* AOwner = nullptr);
  ~TVnSpellRichEdit() override;
  void BeforeDestruction() override;

  // ---- Entry: own properties --------------------------------------------------------------

  TOnCountCharProc OnCountChar;
  // Fired first when the edit loses the focus.
  TNotifyEvent OnKillFocus;
  // Fired once after modifications, when the user leaves the edit.
  TNotifyEvent OnEndEdit;
  // Receives each height the automatic height computes (AutoSize sets it itself).
  THeightRequestEvent OnHeightRequest;
  // Fired after each painting of the rows.
  TNotifyEvent OnFramePainted;

  // The text is read and written trimmed of leading and trailing blanks and control characters.
  bool GetAutoTrim() const { return FAutoTrim; }
  void SetAutoTrim(bool A);
  // The caption row's text (the edit's own text is GetTexte/SetTexte).
  const std::string& GetCaption() const { return FCaption; }
  void SetCaption(const std::string& A);
  // Cap of the line count the automatic height uses; 0: none.
  int GetMaxVisibleLines() const { return FMaxVisibleLines; }
  void SetMaxVisibleLines(int A);
  bool GetShowBorder() const { return FShowBorder; }
  void SetShowBorder(bool A);
  bool GetShowCaption() const { return FShowCaption; }
  void SetShowCaption(bool A);
  // The counter row (and the dictionary button in it).
  bool GetShowCharCount() const { return FShowCharCount; }
  void SetShowCharCount(bool A);
  bool GetAutoSize() const override { return FAutoSize; }
  void SetAutoSize(bool A) override;
  bool GetHideScrollBars() const { return FHideScrollBars; }
  void SetHideScrollBars(bool A) { FHideScrollBars = A; }
  bool GetPlainText() const { return FPlainText; }
  void SetPlainText(bool A) { FPlainText = A; }
  bool GetShowURLHint() const { return FShowURLHint; }
  void SetShowURLHint(bool A) { FShowURLHint = A; }

  // Shown in italics while the text is empty.
  const std::string& GetPlaceholder() const { return FPlaceholder; }
  void SetPlaceholder(const std::string& A);
  // An advisory limit (0: none) that the owner reads through GetTexteLimite.
  int GetSoftMaxLength() const { return FSoftMaxLength; }
  void SetSoftMaxLength(int A);
  // Shown at the left of the counter row, in its colour when set (clNone: automatic).
  const std::string& GetCountRowText() const { return FCountRowText; }
  void SetCountRowText(const std::string& A);
  TColor GetCountRowTextColor() const { return FCountRowTextColor; }
  void SetCountRowTextColor(TColor A);
  TColor GetCaptionColor() const { return FCaptionColor; }
  void SetCaptionColor(TColor A);
  // The background; clNone: the entry background of the read-only state.
  TColor GetFixedColor() const { return FFixedColor; }
  void SetFixedColor(TColor A);
  // Read-only also takes the read-only background.
  void SetReadOnly(bool A);
  // Draw controls shown at the right of the caption row (owned).
  const std::vector<IPtr<TDrawControl>>& CaptionControls() const { return FCaptionControls; }
  void AjouterControleTitre(const IPtr<TDrawControl>& AControle);
  // The rows' visible draw controls (the dictionary button first), placed where they show.
  std::vector<TDrawControl*> ControlesRangees();

  // ---- Entry: text ------------------------------------------------------------------------

  // The text, trimmed when AutoTrim.
  std::string GetTexte() const;
  // Sets the text (trimmed when AutoTrim), kept to be put back when the control is rebuilt.
  void SetTexte(const std::string& ATexte);
  // SetTexte without OnChange; the edit counts as unmodified.
  void SetTexteSansEvenement(const std::string& ATexte);
  // GetTexte cut to SoftMaxLength characters (a line break counting one) when it is longer.
  std::string GetTexteLimite() const;
  // Characters, a line break counting one.
  int NombreCaracteres() const;
  bool EstModifie() const { return FModifiedState != 0; }
  // The limit (MaxLength, else SoftMaxLength) is set and the text is longer.
  bool DepasseLimiteConseillee() const;

  // ---- Entry: state the rows show ---------------------------------------------------------

  const TCountCharInfo& CountInfos() const { return FCountInfos; }
  bool CountChanged() const { return FCountChanged; }
  bool GetOverwrite() const { return FOverwrite; }
  // The rows as laid out now (client coordinates); empty when hidden.
  TRect RectLigneTitre() const;
  TRect RectLigneCompteur() const;
  // Height of one row: the font's height plus 4.
  int HauteurRangee() const;
  // Height of the text "0" in the control's font.
  int HauteurLigneTexte() const { return FLineHeight; }
  // Whether the counter row shows (ShowCharCount and room for three lines).
  bool CompteurAffiche() const;
  // The limit tip while shown; nil otherwise.
  TInfoTipWindow* BulleLimite() const { return FTip; }
  bool BulleLimiteVisible() const;
  // The text of the limit tip last shown.
  const std::string& TexteBulleLimite() const { return FTipText; }
  bool PlaceholderAffiche() const { return FPlaceholderShown; }
  // Recomputes the counter (on changes, at start and after a cut).
  void MettreAJourCompteur();
  // The automatic height: arms its timer; CalculerHauteur computes at once.
  void DemanderHauteur(bool AUneLigneDePlus = false);
  void CalculerHauteur();

  // ---- Spelling ----------------------------------------------------------------------------

  // This edit checks its text with the process-wide checker.
  bool GetSpellCheckingVarne() const { return FSpellCheckingVarne; }
  void SetSpellCheckingVarne(bool A);
  // The control's own spelling (excludes SpellCheckingVarne).
  bool GetSpellChecking() const { return FSpellChecking; }
  void SetSpellChecking(bool A);
  // The context menu may offer the correction dialog.
  bool GetAllowAdvancedCorrection() const { return FAllowAdvancedCorrection; }
  void SetAllowAdvancedCorrection(bool A) { FAllowAdvancedCorrection = A; }

  // Arms the check timer: a check runs 500 ms after the last request.
  void DemanderVerification();
  // Checks now and marks the errors; false when nothing could be checked.
  bool VerifierOrthographe();
  // The first error at or after the caret (wrapping to the first); false without any.
  bool PremiereErreurDepuisCurseur(TSpellingErrorRec& AErreur);
  // The suggestions for the selected word, and its error's corrective action.
  void SuggestionsSelection(std::vector<std::string>& ASuggestions, uint32_t& AAction);
  // Replaces the selection keeping its trailing blanks; false when nothing is selected.
  bool RemplacerSelection(const std::string& ATexte, bool AGarderCurseur);
  // Opens the correction dialog on the text; true when it gave a text back.
  bool OuvrirCorrecteurAvance();
  void OuvrirDictionnairesPersonnalises();
  void OuvrirParametresLangues();
  // The errors of the last check, in the checker's order.
  const TSpellingErrors& Erreurs() const { return FErrors; }
  bool VerificationEnCours() const { return FChecking; }

  // The context menu at a screen point; (-1, -1) for the keyboard (at the caret).
  void AfficherMenuContextuel(TPoint AEcran);
  // The word at the caret and its range; false for none.
  bool MotAuCurseur(std::string& AMot, int& ADebut, int& AFin);
  // Rebuilds the dictionary menu and places its entries (button menu or context sub-menu).
  void ConstruireMenuDictionnaires();
  void PlacerEntreesDictionnaires();
  void MettreAJourBoutonDictionnaire();
  // What a click on the dictionary button does.
  void CliquerBoutonDictionnaire();

  TVnPopupMenu* MenuContextuel() const { return FContextMenu; }
  TVnPopupMenu* MenuDictionnaires() const { return FDictionaryMenu; }
  TDrawButton* BoutonDictionnaire() const { return FDictionaryButton.get(); }
  const std::string& MotDuMenu() const { return FMenuWord; }
  int DebutMotDuMenu() const { return FMenuWordStart; }
  int FinMotDuMenu() const { return FMenuWordEnd; }

  // The timers, for the owner's tests of their effects.
  TTimer* MinuterieVerification() const { return FTimerVerification; }
  TTimer* MinuterieHauteur() const { return FTimerHauteur; }
  TTimer* MinuterieBulle() const { return FTimerBulle; }

  void KeyDown(WPARAM& AKey, TShiftState AShift) override;
  void KeyUp(WPARAM& AKey, TShiftState AShift) override;
  void KeyPress(char16_t& AKey) override;
  bool VeutTouche(WPARAM AKey, TShiftState AShift) const override;
  void MouseDown(TMouseButton AButton, TShiftState AShift, int X, int Y) override;
  void MouseMove(TShiftState AShift, int X, int Y) override;
  void MouseUp(TMouseButton AButton, TShiftState AShift, int X, int Y) override;
  void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;
  void WndProc(TMessage& AMessage) override;

protected:
  void Change() override;
  bool CollageAccepte(std::string& ATexte) override;
  TRect ZoneTexte() const override;
  void Paint() override;
  void PeindreFondSaisie(TCanvas& ACanvas) override;
  void FocusRecu() override;
  void FocusPerdu() override;
  void CMFontChanged(TMessage& AMessage) override;
  void CMEnabledChanged(TMessage& AMessage) override;
  void Notification(TComponent* AComponent, TOperation AOperation) override;

  // The control's window became available (its form's): the background, the text kept, the
  // hard limit, the counter, then the spelling side's part.
  void CreateWnd();
  // Before the window goes: the text is kept, then the spelling side lets go of it.
  void DestroyWnd();

private:
  // ---- Entry (VnSpellRichEdit.cpp) --------------------------------------------------------
  void AssurerFenetre();
  void AppliquerFond();
  void RecalculerCadre();
  void PeindreRangees(TCanvas& ACanvas);
  void PeindreLigneCompteur(TCanvas& ACanvas, const TRect& ALigne);
  void PeindreLigneTitre(TCanvas& ACanvas, const TRect& ALigne);
  bool LimiteAtteinte();
  void AppliquerLimiteStricte();
  void AfficherBulleLimite();
  void MasquerBulleLimite();
  void TopBulle(TObject* ASender);
  void TopHauteur(TObject* ASender);
  void SignalerFinEdition();
  void OuvrirLien(TObject* ASender, const std::string& AAdresse);
  int LargeurTexte(const std::string& ATexte);
  TRect ZoneTexteDansCadre() const;
  TDrawControl* ControleEn(TPoint APoint);
  bool PeutDessinerControle(TObject* ASender) { return FEnPeintureRangees; }
  void QuitterSurvol();

  // ---- Spelling (VnSpellRichEditOrthographe.cpp) ------------------------------------------
  void CreerMenus();
  void InitialiserFenetreOrthographe();
  void LibererFenetreOrthographe();
  void TopVerification(TObject* ASender);
  void ConstruireSuggestions();
  void SurAjouterAuDictionnaire(TObject* ASender);
  void SurEffacerMotDuplique(TObject* ASender);
  void SurSuggestion(TObject* ASender);
  void SurAnnuler(TObject* ASender);
  void SurCouper(TObject* ASender);
  void SurCopier(TObject* ASender);
  void SurColler(TObject* ASender);
  void SurSupprimer(TObject* ASender);
  void SurSelectionnerTout(TObject* ASender);
  void SurCorrecteurAvance(TObject* ASender);
  void SurDictionnairesPersonnalises(TObject* ASender);
  void SurParametresSaisie(TObject* ASender);
  void SurParametresLangues(TObject* ASender);
  void SurChoixLangue(TObject* ASender);

  // Entry state.
  bool FAutoTrim = true;
  std::string FCaption;
  int FMaxVisibleLines = 0;
  bool FShowBorder = true;
  bool FShowCaption = false;
  bool FShowCharCount = true;
  bool FAutoSize = false;
  bool FHideScrollBars = true;
  bool FPlainText = true;
  bool FShowURLHint = true;
  std::string FPlaceholder;
  int FSoftMaxLength = 0;
  std::string FCountRowText;
  TColor FCountRowTextColor = clNone;
  TColor FCaptionColor = clNone;  // clNone until the constructor takes the panel colour
  TColor FFixedColor = clNone;
  TCountCharInfo FCountInfos;
  bool FCountChanged = false;
  int FCounterWidth = 0;
  int FLineBreakHintWidth = 0;
  int FLineHeight = 13;
  uint8_t FModifiedState = 0;  // 0 unchanged, 1 modified, 2 end of edit reported
  bool FOverwrite = false;
  std::string FLastText;
  std::string FSavedText;
  int FHeight = 0;
  bool FInHeightChange = false;
  bool FInFrameChange = false;
  bool FFrameChangePending = false;
  bool FPlaceholderShown = false;
  bool FUneLigneDePlus = false;
  uint8_t FEntree = 0;  // the last Enter key: 0 none, 1 breaks the line, 2 dropped
  bool FFenetrePrete = false;
  bool FEnPeintureRangees = false;
  // What the rows' controls measure with outside a paint.
  std::unique_ptr<TBitmap> FMesureControles;
  TCanvas& CanevasMesure();
  TInfoTipWindow* FTip = nullptr;  // owned component, created on first use
  TPoint FTipOffset{};
  std::string FTipText;
  uint8_t FTipBits = 0;
  int FTipElapsed = 0;
  std::vector<IPtr<TDrawControl>> FCaptionControls;
  TDrawControl* FControlePresse = nullptr;  // weak: one of the rows' controls
  TDrawControl* FControleSurvole = nullptr;  // weak
  TTimer* FTimerVerification = nullptr;  // owned components
  TTimer* FTimerHauteur = nullptr;
  TTimer* FTimerBulle = nullptr;

  // Spelling state.
  bool FSpellCheckingVarne = true;
  bool FSpellChecking = false;
  bool FAllowAdvancedCorrection = true;
  TSpellingErrors FErrors;
  bool FChecking = false;
  std::string FMenuWord;
  int FMenuWordStart = -1, FMenuWordEnd = -1;
  TVnPopupMenu* FContextMenu = nullptr;  // owned components
  TVnPopupMenu* FDictionaryMenu = nullptr;
  IPtr<TDrawButton> FDictionaryButton;
  // Permanent items of the context menu.
  TMenuItem* FItemAjouter = nullptr;
  TMenuItem* FItemEffacerDuplique = nullptr;
  TMenuItem* FItemParametresDictionnaires = nullptr;
  TMenuItem* FItemAnnuler = nullptr;
  TMenuItem* FItemCouper = nullptr;
  TMenuItem* FItemCopier = nullptr;
  TMenuItem* FItemColler = nullptr;
  TMenuItem* FItemSupprimer = nullptr;
  TMenuItem* FItemSelectionnerTout = nullptr;
  TMenuItem* FItemCorrecteurAvance = nullptr;
  // Items of the dictionary menu.
  TMenuItem* FItemDictionnairesPersonnalises = nullptr;
  TMenuItem* FItemParametresSaisie = nullptr;
  TMenuItem* FItemLangues = nullptr;
  TMenuItem* FItemDictionnaireActif = nullptr;
  // Anything else the spelling part keeps, defined by it.
  struct TDetailsOrthographe;
  struct TSupprimerDetails
  {
    void operator()(TDetailsOrthographe* ADetails) const;
  };
  std::unique_ptr<TDetailsOrthographe, TSupprimerDetails> FDetailsOrthographe;
  friend struct TAideOrthographe;
};
