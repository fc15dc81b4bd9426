#include "CommunProduits/Affichage/Saisies/Champs/FormSpellRichEdit.h"

#include <algorithm>
#include <type_traits>

#include "CommunProduits/Affichage/Dessin/AdaptationDPI.h"
#include "CommunProduits/Affichage/Dessin/CouleursSkin.h"
#include "CommunProduits/Affichage/Dessin/DessinTexte.h"
#include "CommunProduits/Affichage/Dessin/VnGDIPlus.h"
#include "CommunProduits/Affichage/Fiches/I_GestionMessageSimple.h"
#include "CommunProduits/Affichage/Fiches/VnFlatBoutonImage.h"
#include "CommunProduits/Affichage/Fiches/VnLabel.h"
#include "CommunProduits/Affichage/Fiches/VnOutilsFiches.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnSpellRichEdit.h"
#include "CommunProduits/Affichage/Saisies/VarneSpellChecker.h"
#include "CommunProduits/Affichage/Saisies/VnListBox.h"
#include "CommunProduits/Fondation/UtilitairesSysteme.h"
#include "Plateforme/Fenetres/Messages.h"

// The factory hands the edit's counter handler on as it is.
static_assert(std::is_same_v<TCompteCaracteresDialogue, TOnCountCharProc>);

namespace
{
// At 96 DPI.
constexpr int LargeurClient = 600;
constexpr int HauteurClient = 300;
constexpr int Marge = 8;
constexpr int HauteurPanelButtons = 40;
constexpr int LargeurPanelBoutonAlRight = 100;
constexpr int LargeurPanelAlRight = 230;
constexpr int HauteurLibelle = 18;
// The glyphs of the icon font on the two buttons of the bottom row.
constexpr TypeCodeChar GlypheDictionnaires = 0xE919;
constexpr TypeCodeChar GlypheLangues = 0xF0AC;
// The pointer over the suggestions (the toolkit's cursor number 1).
constexpr TCursor CurseurSuggestions = 1;
}  // namespace

TFormSpellRichEdit::TFormSpellRichEdit(TComponent* AOwner) : TVnSkinForm(AOwner, 1) {}

TFormSpellRichEdit::~TFormSpellRichEdit() = default;

void TFormSpellRichEdit::ConstruireFiche()
{
  const auto D = [this](int v) { return ::AdapterAuDPI(v, GetCurrentPPI()); };
  SetBorderStyle(bsDialog);
  SetClientSize(D(LargeurClient), D(HauteurClient));
  SetKeyPreview(true);

  const auto Panneau = [&](const char* ANom, TWinControl* AParent, TAlign AAlign, int ATaille) {
    auto* p = Creer<TPanel>(this);
    p->SetName(ANom);
    p->SetCaption("");
    p->SetBevelOuter(bvNone);
    p->SetAlign(AAlign);
    if (AAlign == alRight)
      p->SetWidth(D(ATaille));
    else if (AAlign != alClient)
      p->SetHeight(D(ATaille));
    p->SetParent(AParent);
    return p;
  };
  FPanelButtons = Panneau("PanelButtons", this, alBottom, HauteurPanelButtons);
  FPanelBoutonAlRight = Panneau("PanelBoutonAlRight", FPanelButtons, alRight, LargeurPanelBoutonAlRight);
  FPanelBoutonAlClient = Panneau("PanelBoutonAlClient", FPanelButtons, alClient, 0);
  FPanelAlRight = Panneau("PanelAlRight", this, alRight, LargeurPanelAlRight);
  FPanelAlClient = Panneau("PanelAlClient", this, alClient, 0);
  FPanelAlClient->Padding().Definir(D(Marge), D(Marge), D(Marge / 2), 0);
  FPanelAlRight->Padding().Definir(D(Marge / 2), D(Marge), D(Marge), 0);

  const auto Bouton = [&](const char* ANom, TWinControl* AParent) {
    auto* b = Creer<TVnButton>(this);
    b->SetName(ANom);
    b->SetParent(AParent);
    return b;
  };
  FBtnFermer = Bouton("BtnFermer", FPanelBoutonAlRight);
  FBtnFermer->SetBounds(D(Marge), (D(HauteurPanelButtons) - FBtnFermer->GetHeight()) / 2, D(LargeurPanelBoutonAlRight - 2 * Marge),
                        FBtnFermer->GetHeight());

  const auto BoutonImage = [&](const char* ANom, TypeCodeChar AGlyphe, int AGauche) {
    auto* b = Creer<TVnFlatBoutonImage>(this);
    b->SetName(ANom);
    b->AffecterGlyphe(AGlyphe, clNone);
    b->SetCaptionLayout(ftlRight);
    b->SetBounds(AGauche, D(Marge), D(170), D(HauteurPanelButtons - 2 * Marge));
    b->SetParent(FPanelBoutonAlClient);
    return b;
  };
  FBtnDicos = BoutonImage("BtnDicos", GlypheDictionnaires, D(Marge));
  FBtnLangues = BoutonImage("BtnLangues", GlypheLangues, D(2 * Marge + 170));

  FLblNotFoundText = Creer<TVnLabel>(this);
  FLblNotFoundText->SetName("LblNotFoundText");
  FLblNotFoundText->SetAlign(alTop);
  FLblNotFoundText->SetHeight(D(HauteurLibelle));
  FLblNotFoundText->SetParent(FPanelAlClient);
  FRichEditCorrecteurSaisie = Creer<TVnSpellRichEdit>(this);
  FRichEditCorrecteurSaisie->SetName("RichEditCorrecteurSaisie");
  // The dialog is the advanced corrector: its edit does not offer it again.
  FRichEditCorrecteurSaisie->SetAllowAdvancedCorrection(false);
  FRichEditCorrecteurSaisie->SetAlign(alClient);
  FRichEditCorrecteurSaisie->SetParent(FPanelAlClient);

  FLblSuggestions = Creer<TVnLabel>(this);
  FLblSuggestions->SetName("LblSuggestions");
  FLblSuggestions->SetAlign(alTop);
  FLblSuggestions->SetHeight(D(HauteurLibelle));
  FLblSuggestions->SetParent(FPanelAlRight);
  FBtnAppliquerCorrection = Bouton("BtnAppliquerCorrection", FPanelAlRight);
  FBtnIgnoreAll = Bouton("BtnIgnoreAll", FPanelAlRight);
  FBtnAdd = Bouton("BtnAdd", FPanelAlRight);
  for (TVnButton* b : {FBtnAppliquerCorrection, FBtnIgnoreAll, FBtnAdd}) {
    b->SetAlign(alBottom);
    b->SetAlignWithMargins(true);
    b->Margins().Definir(0, D(Marge / 2), 0, 0);
    b->SetParent(FPanelAlRight);
  }
  FListboxSuggestions = Creer<TVnListBox>(this);
  FListboxSuggestions->SetName("ListboxSuggestions");
  FListboxSuggestions->SetStyle(lbOwnerDrawFixed);
  FListboxSuggestions->SetCursor(CurseurSuggestions);
  FListboxSuggestions->SetAlign(alClient);
  FListboxSuggestions->SetParent(FPanelAlRight);

  FNextTimer = Creer<TTimer>(this);
  FNextTimer->SetEnabled(false);

  FBtnFermer->OnClick = TNotifyEvent(this, &TFormSpellRichEdit::BtnFermerClick);
  FBtnDicos->OnClick = TNotifyEvent(this, &TFormSpellRichEdit::BtnDicosClick);
  FBtnLangues->OnClick = TNotifyEvent(this, &TFormSpellRichEdit::BtnLanguesClick);
  FRichEditCorrecteurSaisie->OnChange = TNotifyEvent(this, &TFormSpellRichEdit::RichEditCorrecteurSaisieChange);
  FRichEditCorrecteurSaisie->OnKeyUp = TKeyEvent(this, &TFormSpellRichEdit::RichEditCorrecteurSaisieKeyUp);
  FRichEditCorrecteurSaisie->OnMouseDown = TMouseEvent(this, &TFormSpellRichEdit::RichEditCorrecteurSaisieMouseDown);
  FRichEditCorrecteurSaisie->OnMouseUp = TMouseEvent(this, &TFormSpellRichEdit::RichEditCorrecteurSaisieMouseUp);
  FListboxSuggestions->OnDblClick = TNotifyEvent(this, &TFormSpellRichEdit::ListboxSuggestionsDblClick);
  FListboxSuggestions->OnDrawItem = TDrawItemEvent(this, &TFormSpellRichEdit::ListboxSuggestionsDrawItem);
  FListboxSuggestions->OnKeyDown = TKeyEvent(this, &TFormSpellRichEdit::ListboxSuggestionsKeyDown);
  FBtnAdd->OnClick = TNotifyEvent(this, &TFormSpellRichEdit::BtnAddClick);
  FBtnIgnoreAll->OnClick = TNotifyEvent(this, &TFormSpellRichEdit::BtnIgnoreAllClick);
  FBtnAppliquerCorrection->OnClick = TNotifyEvent(this, &TFormSpellRichEdit::BtnAppliquerCorrectionClick);
  FNextTimer->SetOnTimer(TNotifyEvent(this, &TFormSpellRichEdit::NextTimerTimer));
  OnActivate = TNotifyEvent(this, &TFormSpellRichEdit::VnSkinFormActivate);
  FormCreate();
}

void TFormSpellRichEdit::FormCreate()
{
  SetCaption(FormSpellRichEdit_RS_Caption.Texte());
  SetShowCaption(FormSpellRichEdit_RS_Caption.Texte());
  FBtnFermer->SetCaption(FormSpellRichEdit_RS_Fermer.Texte());
  FBtnDicos->SetCaption(FormSpellRichEdit_RS_Dictionnaires.Texte());
  FBtnLangues->SetCaption(FormSpellRichEdit_RS_Langues.Texte());
  FLblNotFoundText->SetCaption(FormSpellRichEdit_RS_TexteErrone.Texte());
  FLblSuggestions->SetCaption(FormSpellRichEdit_RS_DoubleCliquer.Texte());
  FBtnAdd->SetCaption(FormSpellRichEdit_RS_Ajouter.Texte());
  FBtnAdd->SetHint(FormSpellRichEdit_RS_Ajouter.Texte());
  FBtnIgnoreAll->SetCaption(FormSpellRichEdit_RS_IgnorerTout.Texte());
  FBtnAppliquerCorrection->SetCaption(FormSpellRichEdit_RS_Appliquer.Texte());
  const bool LCorrecteurPlateforme = !RestrictionsApiWindows().SpellCheckerFactoryNonRecense;
  FPanelAlRight->SetVisible(LCorrecteurPlateforme);
  FPanelBoutonAlClient->SetVisible(LCorrecteurPlateforme);
  // The language settings are the platform's own screen, which this system has not got.
  FBtnLangues->SetVisible(false);
  MettreAJourBoutons(CORRECTIVE_ACTION_NONE);
}

void TFormSpellRichEdit::Preparer(const TRect& AAnchorRect, uint8_t APlacementH, uint8_t APlacementV,
                                  const TValiderSpellRichEditDialog& AOnValider,
                                  const TErreurAfficheeSpellRichEditDialog& AOnErreurAffichee, bool AAfficherDirectement)
{
  FAnchorRect = AAnchorRect;
  FPlacementH = APlacementH;
  FPlacementV = APlacementV;
  FOnValider = AOnValider;
  FOnErreurAffichee = AOnErreurAffichee;
  FAfficherDirectement = AAfficherDirectement;
}

// ---- ISpellRichEditDialog -------------------------------------------------------------------

void TFormSpellRichEdit::SetTexte(const std::string& ATexte) { FRichEditCorrecteurSaisie->SetTexteSansEvenement(ATexte); }

std::string TFormSpellRichEdit::GetTexte() { return FRichEditCorrecteurSaisie->GetTexteLimite(); }

bool TFormSpellRichEdit::EstModifie() { return FRichEditCorrecteurSaisie->EstModifie(); }

void TFormSpellRichEdit::SetLimiteConseillee(int32_t ALimite) { FRichEditCorrecteurSaisie->SetSoftMaxLength(ALimite); }

// ---- Placement and start --------------------------------------------------------------------

void TFormSpellRichEdit::Positionner()
{
  TVnSkinForm::Positionner();
  // Without an anchor the inherited placement stands.
  if (FAnchorRect.IsEmpty())
    return;
  const int W = GetWidth(), H = GetHeight();
  TRect r = AlignerRectDansRect(W, H, FAnchorRect, FPlacementH, FPlacementV);
  r.Right = std::max(r.Right, r.Left + W);
  r.Bottom = std::max(r.Bottom, r.Top + H);
  DefinirRectangle(r);
}

void TFormSpellRichEdit::VnSkinFormActivate(TObject*)
{
  if (FDemarre || !HandleAllocated())
    return;
  FDemarre = true;
  PostMessage(Handle(), MessageDemarrerCorrection, 0, 0);
}

void TFormSpellRichEdit::WndProc(TMessage& AMessage)
{
  if (AMessage.Msg == MessageDemarrerCorrection) {
    Demarrer();
    return;
  }
  TVnSkinForm::WndProc(AMessage);
}

void TFormSpellRichEdit::Demarrer()
{
  if (FAfficherDirectement) {
    TSpellingErrorRec LErreur;
    if (FRichEditCorrecteurSaisie->PremiereErreurDepuisCurseur(LErreur))
      LancerNextTimer(DelaiErreurSuivante);
    return;
  }
  Hide();
  LancerNextTimer(DelaiErreurSuivante);
}

void TFormSpellRichEdit::LancerNextTimer(uint32_t ADelai)
{
  FNextTimer->SetEnabled(false);
  FNextTimer->SetInterval(ADelai);
  FNextTimer->SetEnabled(true);
}

void TFormSpellRichEdit::RendreVisible()
{
  if (!GetVisible())
    Show();
}

// ---- The walk -------------------------------------------------------------------------------

void TFormSpellRichEdit::NextTimerTimer(TObject*)
{
  FNextTimer->SetEnabled(false);
  Next();
}

void TFormSpellRichEdit::Next()
{
  IPtr<IVarneSpellChecker> LCorrecteur;
  TSpellingErrorRec LErreur;
  if (!TSpellVarne::TryGet(LCorrecteur) || !FRichEditCorrecteurSaisie->PremiereErreurDepuisCurseur(LErreur)) {
    if (FRefusValidation) {
      // Closing again would only be refused again: the user decides.
      FRefusValidation = false;
      ViderSuggestions();
      MettreAJourBoutons(CORRECTIVE_ACTION_NONE);
      RendreVisible();
      return;
    }
    BtnFermerClick(FBtnFermer);
    return;
  }
  FRefusValidation = false;
  FRichEditCorrecteurSaisie->SetSelStart(static_cast<int>(LErreur.Start));
  FRichEditCorrecteurSaisie->SetSelLength(static_cast<int>(LErreur.Length));
  std::vector<std::string> LSuggestions;
  (void)LCorrecteur->GetSuggestions(LErreur.Word, LSuggestions);
  DefinirSuggestions(std::move(LSuggestions), false);
  if (LErreur.CorrectiveAction != CORRECTIVE_ACTION_NONE)
    MettreAJourBoutons(LErreur.CorrectiveAction);
  else if (!FAfficherDirectement)
    // Nothing steps further from an error without action: hidden, the dialog could not be left.
    RendreVisible();
  FListboxSuggestions->Invalidate();
}

void TFormSpellRichEdit::DefinirSuggestions(std::vector<std::string> ASuggestions, bool AMarqueur)
{
  FEntreeDoublon = AMarqueur;
  FListboxSuggestions->SetItems(std::move(ASuggestions));
  FListboxSuggestions->SetItemIndex(-1);
}

void TFormSpellRichEdit::ViderSuggestions() { DefinirSuggestions({}, false); }

int TFormSpellRichEdit::ObjetSuggestion(int AIndice) const
{
  return FEntreeDoublon && AIndice == 0 && FListboxSuggestions->Count() > 0 ? ObjetSupprimerDoublon : 0;
}

void TFormSpellRichEdit::MettreAJourBoutons(uint32_t AAction)
{
  if (AAction == CORRECTIVE_ACTION_DELETE && !FEntreeDoublon) {
    std::vector<std::string> L = FListboxSuggestions->GetItems();
    L.insert(L.begin(), FormSpellRichEdit_RS_SupprimerDoublon.Texte());
    DefinirSuggestions(std::move(L), true);
  }
  FBtnIgnoreAll->SetEnabled(AAction == CORRECTIVE_ACTION_GET_SUGGESTIONS || AAction == CORRECTIVE_ACTION_REPLACE);
  if (AAction != CORRECTIVE_ACTION_NONE) {
    if (!FAfficherDirectement)
      RendreVisible();
    if (FOnErreurAffichee)
      FOnErreurAffichee(this);
    if (FListboxSuggestions->GetItemIndex() < 0 && FListboxSuggestions->Count() > 0)
      FListboxSuggestions->SetItemIndex(0);
  } else
    ViderSuggestions();
  FBtnAppliquerCorrection->SetEnabled(AAction != CORRECTIVE_ACTION_DELETE && FListboxSuggestions->GetItemIndex() >= 0);
}

void TFormSpellRichEdit::SuggestionsDuMotSelectionne()
{
  std::vector<std::string> LSuggestions;
  uint32_t LAction = CORRECTIVE_ACTION_NONE;
  FRichEditCorrecteurSaisie->SuggestionsSelection(LSuggestions, LAction);
  const bool LAvecSuggestions = !LSuggestions.empty();
  DefinirSuggestions(std::move(LSuggestions), false);
  switch (LAction) {
    case CORRECTIVE_ACTION_GET_SUGGESTIONS:
      MettreAJourBoutons(LAvecSuggestions ? CORRECTIVE_ACTION_GET_SUGGESTIONS : CORRECTIVE_ACTION_NONE);
      break;
    case CORRECTIVE_ACTION_REPLACE:
    case CORRECTIVE_ACTION_DELETE: MettreAJourBoutons(LAction); break;
    default: MettreAJourBoutons(CORRECTIVE_ACTION_NONE); break;
  }
  FListboxSuggestions->Invalidate();
}

// ---- The user's actions ---------------------------------------------------------------------

void TFormSpellRichEdit::Appliquer()
{
  const int i = FListboxSuggestions->GetItemIndex();
  if (i < 0 || i >= FListboxSuggestions->Count())
    return;
  if (ObjetSuggestion(i) == ObjetSupprimerDoublon)
    FRichEditCorrecteurSaisie->SetSelText("");
  else
    (void)FRichEditCorrecteurSaisie->RemplacerSelection(FListboxSuggestions->GetItems()[static_cast<size_t>(i)], true);
  LancerNextTimer(DelaiErreurSuivante);
}

void TFormSpellRichEdit::ListboxSuggestionsDblClick(TObject*) { Appliquer(); }

void TFormSpellRichEdit::ListboxSuggestionsKeyDown(TObject*, WPARAM& AKey, TShiftState AShift)
{
  if (AKey == VK_RETURN && !AShift.Contient(ssShift))
    Appliquer();
}

void TFormSpellRichEdit::BtnAppliquerCorrectionClick(TObject*) { Appliquer(); }

void TFormSpellRichEdit::BtnIgnoreAllClick(TObject*)
{
  IPtr<IVarneSpellChecker> LCorrecteur;
  if (TSpellVarne::TryGet(LCorrecteur))
    LCorrecteur->IgnoreWords({FRichEditCorrecteurSaisie->GetSelText()});
  LancerNextTimer(DelaiErreurSuivante);
}

void TFormSpellRichEdit::BtnAddClick(TObject*)
{
  IPtr<IVarneSpellChecker> LCorrecteur;
  if (TSpellVarne::TryGet(LCorrecteur))
    LCorrecteur->AddWord(FRichEditCorrecteurSaisie->GetSelText());
  LancerNextTimer(DelaiApresAjout);
}

void TFormSpellRichEdit::BtnDicosClick(TObject*) { FRichEditCorrecteurSaisie->OuvrirDictionnairesPersonnalises(); }

void TFormSpellRichEdit::BtnLanguesClick(TObject*)
{
  FRichEditCorrecteurSaisie->OuvrirParametresLangues();
  FBtnAdd->SetHint(FBtnAdd->GetCaption());
}

void TFormSpellRichEdit::RichEditCorrecteurSaisieChange(TObject*)
{
  ViderSuggestions();
  MettreAJourBoutons(CORRECTIVE_ACTION_NONE);
}

void TFormSpellRichEdit::RichEditCorrecteurSaisieKeyUp(TObject*, WPARAM& AKey, TShiftState)
{
  if (AKey == VK_LEFT || AKey == VK_RIGHT || AKey == VK_UP || AKey == VK_DOWN)
    SuggestionsDuMotSelectionne();
}

void TFormSpellRichEdit::RichEditCorrecteurSaisieMouseDown(TObject*, TMouseButton, TShiftState AShift, int, int)
{
  FDoubleClic = AShift.Contient(ssDouble);
}

void TFormSpellRichEdit::RichEditCorrecteurSaisieMouseUp(TObject*, TMouseButton, TShiftState, int, int)
{
  ViderSuggestions();
  MettreAJourBoutons(CORRECTIVE_ACTION_NONE);
  if (FDoubleClic)
    SuggestionsDuMotSelectionne();
}

void TFormSpellRichEdit::BtnFermerClick(TObject*)
{
  TVnSpellRichEdit* e = FRichEditCorrecteurSaisie;
  if (e->DepasseLimiteConseillee()) {
    // A hidden dialog shows itself first: the text is never cut without the user seeing it.
    RendreVisible();
    const int LLimite = e->GetMaxLength() > 0 ? e->GetMaxLength() : e->GetSoftMaxLength();
    e->SetSelStart(LLimite);
    e->SetSelLength(e->NombreCaracteres() - LLimite);
    if (DemanderConfirmation(FormSpellRichEdit_RS_TexteTronque.Texte(), FormSpellRichEdit_RS_Caption.Texte()) != mrYes) {
      (void)DonnerFocusSiPossible(e);
      return;
    }
  }
  if (!FOnValider || FOnValider(this)) {
    SetModalResult(mrOk);
    return;
  }
  if (!FAfficherDirectement)
    Hide();
  FRefusValidation = true;
  e->SetSelStart(0);
  e->SetSelLength(0);
  LancerNextTimer(DelaiErreurSuivante);
}

// ---- Drawing of a suggestion ----------------------------------------------------------------

void TFormSpellRichEdit::ListboxSuggestionsDrawItem(TWinControl* AControl, int AIndex, TRect ARect, uint32_t AEtat)
{
  auto* LListe = dynamic_cast<TVnListBox*>(AControl);
  if (!LListe || AIndex < 0 || AIndex >= LListe->Count())
    return;
  TCanvas& c = LListe->Canvas();
  c.Font() = LListe->GetFont();
  const bool LSelectionne = AEtat & odSelected;
  TRect r = ARect;
  r.Top += 2;
  r.Bottom -= 2;
  c.Brush().SetStyle(bsSolid);
  c.Brush().SetColor(LSelectionne ? CouleurFocus() : LListe->GetColor());
  c.FillRect(r);
  const bool LMarqueur = ObjetSuggestion(AIndex) == ObjetSupprimerDoublon;
  TFontStyles LStyle = c.Font().GetStyle();
  if (LMarqueur) {
    LStyle.Inclure(fsBold);
    LStyle.Inclure(fsItalic);
  }
  c.Font().SetStyle(LStyle);
  c.Font().SetColor(LSelectionne ? clHighlightText : CouleurPolice(LListe->EnabledEffectif()));
  c.Brush().SetStyle(bsClear);
  TRect t = r;
  t.Left += ARect.Height() / 2;
  DessinerTexteCentreVerticalement(c, t, LListe->GetItems()[static_cast<size_t>(AIndex)], atGauche, {}, clNone);
  if (LMarqueur) {
    c.Pen().SetColor(CouleurSeparateur());
    c.MoveTo(ARect.Left + 2, ARect.Bottom - 1);
    c.LineTo(ARect.Right - 2, ARect.Bottom - 1);
  }
}
