/*
 * Shows one line per kind of phone and keeps it in step with the values held by the outer control.
 * Values set by the program are stored there and request a layout; the next Paint carries it out,
 * pushes the values to the lines, stacks the visible ones and resizes the control. User input goes
 * the other way: the line keeps the digits, then tells the outer control, which stores them and
 * calls the matching callback. A flag in each line silences its handlers during a refresh, so that
 * program values do not come back as user changes.
 */
#include "CommunProduits/Affichage/Saisies/Champs/VnTelephonesEdit.h"

#include <algorithm>

#include "CommunProduits/Affichage/Controles/VnCheckBox.h"
#include "CommunProduits/Affichage/Dessin/AdaptationDPI.h"
#include "CommunProduits/Affichage/Dessin/VnGlyvoFontDessin.h"
#include "CommunProduits/Affichage/Fiches/VnLabel.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnTelephone.h"
#include "Plateforme/Dessin/Bitmap.h"
#include "Plateforme/Systeme/Unicode.h"

namespace
{
// At 96 DPI.
constexpr int MargeControles = 3;
constexpr int MargeIcone = 2;
constexpr int MargeBasLigne = 1;
// The widths of the edits: the longest text each shows, plus room for the caret.
constexpr const char* TexteLargeurIndicatif = "______";
constexpr const char* TexteLargeurNumero = "\u2013\u2013 ";
// Matches the six pairs of the mask below: a mask with more places needs a larger count here for
// its digits to fit.
constexpr int RepetitionsNumero = 6;
constexpr int MargeTexte = 4;
constexpr const char* MasqueNumero = "!99 99 99 99 99 99;0;\u2013";
constexpr const char* MasqueIndicatif = "999";

int LargeurTexte(const TFont& APolice, int ADPI, const std::string& ATexte)
{
  TBitmap LBrouillon;
  LBrouillon.SetSize(1, 1);
  TFont LPolice = APolice;
  LPolice.SetPixelsPerInch(ADPI);
  LBrouillon.Canvas().Font().Assign(LPolice);
  return LBrouillon.Canvas().TextWidth(ATexte);
}
}  // namespace

// Glyphs of the console's icon font. Its house, briefcase and such sit where Font Awesome has
// them; its mobile and fax do not (F10B is nothing there, and a system font's glyph of that code
// would show instead; E936 is a shield): those two take the font's own phone and fax.
std::string GlypheGenreTelephone(TypeGenreTelephone AGenre)
{
  switch (AGenre) {
    case TGTFixe: return Utf32VersUtf8(U"\uF015");
    case TGTMobile: return Utf32VersUtf8(U"\uE9FC");
    case TGTBureau: return Utf32VersUtf8(U"\uF0B1");
    case TGTFax: return Utf32VersUtf8(U"\uEA28");
  }
  return {};
}

// ---- TPanelTelephoneEdition ---------------------------------------------------------------------

TPanelTelephoneEdition::TPanelTelephoneEdition(TVnTelephonesEdit* AEditeur, TypeGenreTelephone AGenre)
    : TVnSkinPanel(AEditeur), FEditeur(AEditeur), FGenre(AGenre)
{
  const auto D = [this](int v) { return ::AdapterAuDPI(v, GetCurrentPPI()); };
  // Set before AjusterTaille, which measures the edits' widths with this font.
  TFont LGras = GetFont();
  LGras.SetStyle({fsBold});
  SetFont(LGras);
  SetHeight(HauteurSaisieStandard());

  // Aligned left in the order of their positions: code, number, box.
  FEditIndicatif = Creer<TVnIndiceTelephoniqueEdit>(this);
  FEditIndicatif->DefinirMasque(MasqueIndicatif);
  FEditIndicatif->SetAlignWithMargins(true);
  // Room for the kind's icon at the left.
  FEditIndicatif->Margins().Definir(HauteurSaisieStandard() + D(MargeControles), 0, 0, 0);
  FEditIndicatif->SetLeft(0);
  FEditIndicatif->SetAlign(alLeft);
  FEditIndicatif->SetParentShowHint(true);
  FEditIndicatif->SetParent(this);
  FEditIndicatif->SetTabOrder(1);

  FEditNumero = Creer<TVnNumTelephoneEdit>(this);
  FEditNumero->DefinirMasque(MasqueNumero);
  FEditNumero->SetAlignWithMargins(true);
  FEditNumero->Margins().Definir(D(MargeControles), 0, 0, 0);
  // This position, like the 400 of the box, merely ranks the controls: left alignment sorts them
  // by it, then packs them side by side.
  FEditNumero->SetLeft(D(200));
  FEditNumero->SetAlign(alLeft);
  FEditNumero->SetParentShowHint(true);
  FEditNumero->SetParent(this);
  FEditNumero->SetTabOrder(2);

  FCaseSMS = Creer<TVnCheckBox>(this);
  FCaseSMS->SetCaption(VnTelephones_RS_SMS.Texte());
  FCaseSMS->SetWordWrap(false);
  FCaseSMS->SetAlignWithMargins(true);
  FCaseSMS->Margins().Definir(D(MargeControles), 0, 0, 0);
  FCaseSMS->SetLeft(D(400));
  FCaseSMS->SetAlign(alLeft);
  FCaseSMS->SetParentShowHint(true);
  FCaseSMS->SetParent(this);
  FCaseSMS->SetTabOrder(3);

  // Connected after the set-up above, so that filling in the controls does not reach the editor.
  FEditNumero->OnChange = TNotifyEvent(this, &TPanelTelephoneEdition::NumeroChange);
  FEditIndicatif->OnChange = TNotifyEvent(this, &TPanelTelephoneEdition::IndicatifChange);
  FCaseSMS->OnClick = TNotifyEvent(this, &TPanelTelephoneEdition::SMSClick);
  AjusterTaille();
  Rafraichir();
}

void TPanelTelephoneEdition::SetNumero(const std::string& A)
{
  FNumero = GarderChiffres(A);
  Rafraichir();
}

void TPanelTelephoneEdition::SetIndicatif(const std::string& A)
{
  FIndicatif = GarderChiffres(A);
  Rafraichir();
}

void TPanelTelephoneEdition::SetOffreSMS(bool A)
{
  FOffreSMS = A;
  Rafraichir();
}

void TPanelTelephoneEdition::SetAccepteSMS(bool A)
{
  FAccepteSMS = A;
  Rafraichir();
}

void TPanelTelephoneEdition::Rafraichir()
{
  // While this is up the three handlers return at once, which tells these writes from the user's.
  FRafraichissement = true;
  try {
    // The edits show their digits in their templates: only the digits are compared.
    if (GarderChiffres(FEditNumero->GetText()) != FNumero)
      FEditNumero->SetText(FNumero);
    // Skipping equal digits also leaves the caret alone during typing, since NumeroChange
    // refreshes from inside the edit's own change.
    if (GarderChiffres(FEditIndicatif->GetText()) != FIndicatif)
      FEditIndicatif->SetText(FIndicatif);
    const bool LVisible = FOffreSMS && FGenre == TGTMobile;
    FCaseSMS->SetVisible(LVisible);
    if (LVisible) {
      FCaseSMS->SetAutoSize(true);
      // Read from FNumero, not from the edit, so the new number must be stored before a refresh.
      const bool LActive = !FNumero.empty();
      FCaseSMS->SetEnabled(LActive);
      // A box without a number to send to stays unticked; the acceptance comes back with it.
      SetCocheSansClic(FCaseSMS, LActive && FAccepteSMS);
    } else {
      // Automatic sizing goes off first; left on, it could undo the zero width.
      FCaseSMS->SetAutoSize(false);
      FCaseSMS->SetWidth(0);
      SetCocheSansClic(FCaseSMS, false);
    }
  } catch (...) {
    FRafraichissement = false;
    throw;
  }
  FRafraichissement = false;
}

void TPanelTelephoneEdition::AjusterTaille()
{
  SetHeight(HauteurSaisieStandard());
  const int LDPI = GetCurrentPPI();
  const int LMarge = ::AdapterAuDPI(MargeTexte, LDPI);
  // Widths follow the font and the resolution, not the content, so the line holds still during
  // typing.
  FEditIndicatif->SetWidth(LargeurTexte(GetFont(), LDPI, TexteLargeurIndicatif) + LMarge);
  std::string LNumero;
  for (int i = 0; i < RepetitionsNumero; ++i)
    LNumero += TexteLargeurNumero;
  FEditNumero->SetWidth(LargeurTexte(GetFont(), LDPI, LNumero) + LMarge);
}

void TPanelTelephoneEdition::ChangeScale(int M, int D)
{
  // Measured again after the inherited scaling, as text widths do not grow exactly by M / D.
  TVnSkinPanel::ChangeScale(M, D);
  AjusterTaille();
}

int TPanelTelephoneEdition::LargeurVoulue() const
{
  // The right edge of the number edit already takes in the icon's room and the code edit, once
  // alignment has placed them.
  int LLargeur = FEditNumero->GetLeft() + FEditNumero->GetWidth();
  if (FCaseSMS->GetVisible())
    LLargeur += FCaseSMS->GetWidth();
  return LLargeur;
}

TRect TPanelTelephoneEdition::RectIcone() const
{
  const int LMarge = ::AdapterAuDPI(MargeIcone, GetCurrentPPI());
  // The icon fills the room kept by the code edit's left margin, so changing that margin resizes
  // it too.
  return Rect(0, LMarge, FEditIndicatif->Margins().GetLeft(), GetHeight() - LMarge);
}

void TPanelTelephoneEdition::Paint()
{
  TVnSkinPanel::Paint();
  (void)DessinerTexteGlyvo(Canvas(), RectIcone(), GlypheGenreTelephone(FGenre), taCenter, taVerticalCenter, clNone, clNone);
}

void TPanelTelephoneEdition::NumeroChange(TObject*)
{
  if (FRafraichissement)
    return;
  // Stored before the refresh, which would otherwise write the old number over the one just typed;
  // the editor is told last, once the line agrees with itself.
  FNumero = GarderChiffres(FEditNumero->GetText());
  Rafraichir();
  FEditeur->LigneNumeroChange(this);
}

void TPanelTelephoneEdition::IndicatifChange(TObject*)
{
  if (FRafraichissement)
    return;
  FIndicatif = GarderChiffres(FEditIndicatif->GetText());
  FEditeur->LigneIndicatifChange(this);
}

void TPanelTelephoneEdition::SMSClick(TObject*)
{
  // A refresh unticks the box when the number is empty; this test keeps that from being stored as
  // a refusal.
  if (FRafraichissement)
    return;
  FAccepteSMS = FCaseSMS->GetChecked();
  FEditeur->LigneSMSChange(this);
}

// ---- TVnTelephonesEdit --------------------------------------------------------------------------

TVnTelephonesEdit::TVnTelephonesEdit(TComponent* AOwner) : TVnSkinPanel(AOwner)
{
  FTitre = Creer<TVnLabel>(this);
  FTitre->SetAutoSize(true);
  FTitre->SetAlign(alTop);
  FTitre->SetCaption(VnTelephones_RS_Telephones.Texte());
  FTitre->SetParent(this);
  // The layout and size methods walk FLignes without a null test, so each kind needs its line from
  // here on.
  for (TypeGenreTelephone LGenre : {TGTFixe, TGTMobile, TGTBureau, TGTFax}) {
    auto* LLigne = Creer<TPanelTelephoneEdition>(this, LGenre);
    const TypeTelephone& LTelephone = Telephone(LGenre);
    LLigne->SetIndicatif(LTelephone.GetIndicatif());
    LLigne->SetNumero(LTelephone.GetNumero());
    LLigne->SetAlignWithMargins(true);
    LLigne->Margins().Definir(0, 0, 0, MargeBasLigne);
    // Stacked under the title in the kind's order.
    LLigne->SetTop(1000 + 100 * LGenre);
    LLigne->SetAlign(alTop);
    if (LGenre == TGTMobile) {
      LLigne->SetOffreSMS(FGestionSMS);
      LLigne->SetAccepteSMS(FAccepteSMS);
    }
    LLigne->SetParent(this);
    FLignes[LGenre] = LLigne;
  }
}

std::string TVnTelephonesEdit::GetNumeroDuGenre(TypeGenreTelephone AGenre) const { return Telephone(AGenre).GetNumero(); }

void TVnTelephonesEdit::SetNumeroDuGenre(TypeGenreTelephone AGenre, const std::string& AValeur)
{
  TypeTelephone& LTelephone = FTelephones[AGenre];
  // Compares the stored number before and after, not AValeur, so a value that leaves it unchanged
  // asks for no layout. The callback is not called here: it reports the user's input.
  const std::string LAvant = LTelephone.GetNumero();
  LTelephone.SetNumero(AValeur);
  if (LTelephone.GetNumero() != LAvant)
    DemanderMiseEnPage();
}

std::string TVnTelephonesEdit::GetIndicatifDuGenre(TypeGenreTelephone AGenre) const { return Telephone(AGenre).GetIndicatif(); }

void TVnTelephonesEdit::SetIndicatifDuGenre(TypeGenreTelephone AGenre, const std::string& AValeur)
{
  TypeTelephone& LTelephone = FTelephones[AGenre];
  const std::string LAvant = LTelephone.GetIndicatif();
  LTelephone.SetIndicatif(AValeur);
  if (LTelephone.GetIndicatif() != LAvant)
    DemanderMiseEnPage();
}

void TVnTelephonesEdit::SetGenreTelephones(TypeGenresTelephones A)
{
  if (A == FGenreTelephones)
    return;
  FGenreTelephones = A;
  DemanderMiseEnPage();
}

void TVnTelephonesEdit::SetGestionSMS(bool A)
{
  if (A == FGestionSMS)
    return;
  FGestionSMS = A;
  DemanderMiseEnPage();
}

void TVnTelephonesEdit::SetAccepteSMS(bool A)
{
  if (A == FAccepteSMS)
    return;
  FAccepteSMS = A;
  DemanderMiseEnPage();
}

void TVnTelephonesEdit::SetName(const std::string& AName)
{
  TVnSkinPanel::SetName(AName);
  // At design time the name would show as the caption.
  if (GetComponentState().Contient(csDesigning))
    SetCaption("");
}

void TVnTelephonesEdit::ChangeScale(int M, int D)
{
  TVnSkinPanel::ChangeScale(M, D);
  DemanderMiseEnPage();
}

void TVnTelephonesEdit::DemanderMiseEnPage()
{
  // The request stays pending until a Paint serves it, so several changes in a row cost one
  // layout. While the control is hidden or loading, the flag alone is set and a later paint picks
  // it up.
  FMiseEnPageDemandee = true;
  if (GetVisible() && !GetComponentState().Contient(csLoading))
    Invalidate();
}

void TVnTelephonesEdit::MettreEnPage()
{
  if (FEnMiseEnPage)
    return;
  FEnMiseEnPage = true;
  try {
    const bool LConception = GetComponentState().Contient(csDesigning);
    int LHaut = FTitre->GetTop() + FTitre->GetHeight();
    for (TPanelTelephoneEdition* LLigne : FLignes) {
      const TypeGenreTelephone LGenre = LLigne->GetGenre();
      LLigne->SetNumero(GetNumeroDuGenre(LGenre));
      LLigne->SetIndicatif(GetIndicatifDuGenre(LGenre));
      const bool LVisible = FGenreTelephones.Contient(LGenre);
      LLigne->SetOffreSMS(FGestionSMS);
      LLigne->SetAccepteSMS(FAccepteSMS);
      LLigne->SetVisible(LVisible);
      if (LVisible) {
        // A form designer still shows invisible controls, so there a line is hidden by a zero
        // height and must get its standard height back when its kind is chosen again.
        if (LConception)
          LLigne->SetHeight(HauteurSaisieStandard());
        LLigne->SetTop(LHaut);
        LHaut += LLigne->GetHeight() + LLigne->Margins().GetTop() + LLigne->Margins().GetBottom();
      } else if (LConception)
        LLigne->SetHeight(0);
    }
  } catch (...) {
    FEnMiseEnPage = false;
    throw;
  }
  FEnMiseEnPage = false;
}

TSize TVnTelephonesEdit::TailleVoulue() const
{
  // Call after MettreEnPage, whose heights and visibility it reads. Heights add up while the
  // widest line gives the width; the title's width serves only when no kind is chosen.
  int LHauteur = FTitre->GetHeight();
  int LLargeur = 0;
  bool LUneVisible = false;
  for (TPanelTelephoneEdition* LLigne : FLignes)
    if (FGenreTelephones.Contient(LLigne->GetGenre())) {
      LUneVisible = true;
      LHauteur += LLigne->GetHeight() + LLigne->Margins().GetTop() + LLigne->Margins().GetBottom();
      LLargeur = std::max(LLargeur, LLigne->LargeurVoulue());
    }
  if (!LUneVisible)
    LLargeur = FTitre->GetWidth();
  return {LLargeur, LHauteur};
}

void TVnTelephonesEdit::AppliquerMiseEnPage()
{
  if (!FMiseEnPageDemandee)
    return;
  // Lowered before the work, so that a request made during the layout or the resizing survives for
  // the next paint.
  FMiseEnPageDemandee = false;
  MettreEnPage();
  const TSize LTaille = TailleVoulue();
  // Sets just the dimension the alignment leaves free: with alTop the parent decides the width, so
  // only the height changes. With alClient neither is touched, though the lines have been laid
  // out.
  switch (GetAlign()) {
    case alNone: SetBounds(GetLeft(), GetTop(), LTaille.cx, LTaille.cy); break;
    case alTop:
    case alBottom: SetHeight(LTaille.cy); break;
    case alLeft:
    case alRight: SetWidth(LTaille.cx); break;
    default: break;
  }
}

void TVnTelephonesEdit::Paint()
{
  TVnSkinPanel::Paint();
  // Until this runs, the lines and the control's size still show the state before the last setter.
  AppliquerMiseEnPage();
}

void TVnTelephonesEdit::LigneNumeroChange(TPanelTelephoneEdition* ALigne)
{
  // Stored before the callback, so that one reading GetNumeroDuGenre gets the new value. No layout
  // is requested, as the line already shows it.
  FTelephones[ALigne->GetGenre()].SetNumero(ALigne->GetNumero());
  if (NumeroDuGenreChanged)
    NumeroDuGenreChanged(ALigne->GetGenre(), ALigne->GetNumero());
}

void TVnTelephonesEdit::LigneIndicatifChange(TPanelTelephoneEdition* ALigne)
{
  FTelephones[ALigne->GetGenre()].SetIndicatif(ALigne->GetIndicatif());
  if (IndicatifDuGenreChanged)
    IndicatifDuGenreChanged(ALigne->GetGenre(), ALigne->GetIndicatif());
}

void TVnTelephonesEdit::LigneSMSChange(TPanelTelephoneEdition* ALigne)
{
  // One acceptance serves the whole control, so this callback gets no kind, unlike the two above.
  FAccepteSMS = ALigne->GetAccepteSMS();
  if (AccepteSMSChanged)
    AccepteSMSChanged(FAccepteSMS);
}
