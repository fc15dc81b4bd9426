/*
 * Builds a modal form around one control supplied by the caller, with a bar of buttons along the
 * bottom. ConstruireFiche adopts the control, resets the slots and creates the bar; SetBoutons
 * then fills the bar, and CalculerDimensions sizes the form around both. FSlots has one slot per
 * button kind and keeps the action, caption and enabled state even while no button of that kind
 * exists. A click or Escape only records a kind in FBoutonEnfonce and closes; ShowModal turns that
 * kind into the result once the modal loop has ended.
 */
#include "CommunProduits/Affichage/Fiches/VnBoiteDeDialogue.h"

#include <algorithm>

#include "CommunProduits/Affichage/Dessin/AdaptationDPI.h"
#include "CommunProduits/Affichage/Dessin/CouleursSkin.h"
#include "CommunProduits/Affichage/Fiches/VnFrame.h"
#include "CommunProduits/Affichage/Fiches/VnOutilsFiches.h"
#include "CommunProduits/Affichage/Fiches/VnSkinPanel.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "Plateforme/Fenetres/Fenetres.h"
#include "Plateforme/Systeme/Exception.h"

namespace
{
constexpr int MargeGaucheControle = 5;
constexpr int MargeHautControle = 10;
constexpr int MargeHautBarre = 4;
// What a button of a form without skin data takes beside its caption.
constexpr int SupplementBoutonSansSkin = 15;

// Kinds without a case, VnBInfo among them, give nullptr, and ConstruireFiche then leaves their
// slot's caption empty.
const TChaineRessource* CaptionDuGenre(TVnBDBouton AGenre)
{
  switch (AGenre) {
    case VnBYes: return &VnBoiteDeDialogue_RS_Oui;
    case VnBYesToAll: return &VnBoiteDeDialogue_RS_OuiPourTous;
    case VnBNo: return &VnBoiteDeDialogue_RS_Non;
    case VnBNoToAll: return &VnBoiteDeDialogue_RS_NonPourTous;
    case VnBCancel: return &VnBoiteDeDialogue_RS_Annuler;
    case VnBOK: return &VnBoiteDeDialogue_RS_Valider;
    case VnBRetry: return &VnBoiteDeDialogue_RS_Reessayer;
    case VnBVoirDonnees: return &VnBoiteDeDialogue_RS_VoirDonnees;
    case VnBExtraireDonnees: return &VnBoiteDeDialogue_RS_ExtraireDonnees;
    case VnBFermer: return &VnBoiteDeDialogue_RS_Fermer;
    case VnBCreer: return &VnBoiteDeDialogue_RS_Creer;
    case VnBInterrompre: return &VnBoiteDeDialogue_RS_Interrompre;
    case VnBExporter: return &VnBoiteDeDialogue_RS_Exporter;
    case VnBRappErr: return &VnBoiteDeDialogue_RS_RappErr;
    case VnBSuppression: return &VnBoiteDeDialogue_RS_Suppression;
    default: return nullptr;
  }
}

// True only for a toolkit frame or form that has children: CalculerDimensions measures the content
// of such a body and takes any other control at its current size. A true answer also proves that
// the control is a TWinControl, which the static_cast there relies on.
bool EstConteneurDuToolkit(TControl* AControle)
{
  auto* LConteneur = dynamic_cast<TWinControl*>(AControle);
  return LConteneur && LConteneur->ControlCount() > 0 &&
    (dynamic_cast<TVnCustomFrame*>(AControle) || dynamic_cast<TVnCustomForm*>(AControle));
}
}  // namespace

// Only stores the arguments; the control is not touched and no button is made until
// ConstruireFiche runs.
TVnCustomBoiteDeDialogue::TVnCustomBoiteDeDialogue(TComponent* AOwner, TVnBDBoutons ABoutons, const std::string& ACaption,
                                                   TControl* AControle)
    : TVnSkinForm(AOwner, 1), FControle(AControle), FBoutonsInitiaux(ABoutons), FCaptionInitiale(ACaption)
{}

TVnCustomBoiteDeDialogue::~TVnCustomBoiteDeDialogue() = default;

void TVnCustomBoiteDeDialogue::ConstruireFiche()
{
  if (!FControle)
    throw EArgumentException("TVnCustomBoiteDeDialogue : contrôle nil");
  SetDefaultMonitor(dmDesktop);
  SetKeyPreview(true);
  OnKeyDown = TKeyEvent(this, &TVnCustomBoiteDeDialogue::SurTouche);

  // Alignment is dropped before parenting: an aligned control would be stretched by the form, and
  // its own size, read a few lines below, would be lost.
  FControle->SetAlign(alNone);
  FControle->SetParent(this);
  FEpaisseurBordure = EpaisseurBordureDialogue;
  FTailleAutomatique = true;
  FTailleCorps = {FControle->GetWidth(), FControle->GetHeight()};
  // Scaled with the control's DPI: at 192 DPI the 5 and 10 become 10 and 20. The left value also
  // serves for the right and bottom margins.
  const int LGauche = ::AdapterAuDPI(MargeGaucheControle, FControle->GetCurrentPPI());
  const int LHaut = ::AdapterAuDPI(MargeHautControle, FControle->GetCurrentPPI());
  FControle->Margins().Definir(LGauche, LHaut, LGauche, LGauche);

  FBoutons = {};
  FBoutonEnfonce = VnBAucun;
  // Each slot is wiped, action included, so actions and enabled states must be set after
  // construction. Every kind starts enabled except VnBAucun.
  for (int i = 0; i < NombreGenresBoutons; ++i) {
    TSlotBouton& s = FSlots[static_cast<size_t>(i)];
    s = {};
    s.Actif = i != VnBAucun;
    if (const TChaineRessource* LCaption = CaptionDuGenre(static_cast<TVnBDBouton>(i)))
      s.Caption = LCaption->Texte();
  }

  FPanneauBoutons = Creer<TVnSkinPanel>(this);
  FPanneauBoutons->Margins().Definir(0, MargeHautBarre, 0, 0);
  FPanneauBoutons->SetHeight(HauteurBarreBoutonsDialogue);
  FPanneauBoutons->SetParent(this);
  FPanneauBoutons->SetParentBackground(false);
  FPanneauBoutons->SetParentColor(false);
  FPanneauBoutons->SetBorderWidth(0);
  FPanneauBoutons->SetBevelOuter(bvNone);
  FPanneauBoutons->SetBevelInner(bvNone);
  FPanneauBoutons->SetAlignWithMargins(true);
  FPanneauBoutons->SetAlign(alBottom);
  SetColor(CouleurFondPanneau());
  FPanneauBoutons->SetColor(CouleurFondPanneau());

  // The header hook runs before the title is set, so that an override of SetTitre finds what its
  // CreerEntete made.
  CreerEntete();
  SetTitre(FCaptionInitiale);
  // An empty set hides the bar, and CalculerDimensions then reserves no height for it.
  if (!FBoutonsInitiaux.EstVide())
    SetBoutons(FBoutonsInitiaux);
  else
    FPanneauBoutons->Hide();
}

void TVnCustomBoiteDeDialogue::ApresCreation()
{
  TVnSkinForm::ApresCreation();
  SetPosition(poOwnerFormCenter);
  CalculerDimensions(false);
}

// The minimum width depends on the skin data as well as on the buttons, so it is worked out again
// just before showing.
void TVnCustomBoiteDeDialogue::AvantAffichage()
{
  TVnSkinForm::AvantAffichage();
  CalculerLargeurMinimale();
}

// Several kinds share a result: VnBFermer and VnBExporter both answer mrOk like VnBOK, and
// VnBSuppression answers mrYes. Kinds without a case, such as VnBAucun and VnBInfo, answer mrNone.
// A caller that must tell the kinds apart reads BoutonEnfonce instead.
int TVnCustomBoiteDeDialogue::ResultatDuBouton(TVnBDBouton ABouton)
{
  switch (ABouton) {
    case VnBYes: return mrYes;
    case VnBYesToAll: return mrYesToAll;
    case VnBNo: return mrNo;
    case VnBNoToAll: return mrNoToAll;
    case VnBCancel: return mrCancel;
    case VnBOK: return mrOk;
    case VnBRetry: return mrRetry;
    case VnBVoirDonnees:
    case VnBExtraireDonnees:
    case VnBFermer:
    case VnBExporter:
    case VnBRappErr: return mrOk;
    case VnBSuppression: return mrYes;
    default: return mrNone;
  }
}

TVnCustomBoiteDeDialogue* TVnCustomBoiteDeDialogue::BoiteDeDialogueParente(TControl* AControle)
{
  // The search starts at the parent, so a dialog passed as AControle never finds itself.
  for (TWinControl* p = AControle ? AControle->GetParent() : nullptr; p; p = p->GetParent())
    if (auto* LBoite = dynamic_cast<TVnCustomBoiteDeDialogue*>(p))
      return LBoite;
  return nullptr;
}

// ---- Buttons --------------------------------------------------------------------------------------

void TVnCustomBoiteDeDialogue::LibererBoutons()
{
  // Frees the buttons but keeps each slot's action, caption and enabled state for the next
  // CreerBoutons. The pointer is cleared before Free, so nothing that runs during the destruction
  // can reach the button through its slot.
  for (TSlotBouton& s : FSlots) {
    s.Largeur = 0;
    if (s.Bouton) {
      TVnButton* LBouton = s.Bouton;
      s.Bouton = nullptr;
      LBouton->Free();
    }
  }
}

// Replaces the whole bar: the old buttons are freed and new ones made, so pointers obtained
// earlier from Bouton are no longer valid. Actions and enabled states carry over, since they live
// in the slots.
void TVnCustomBoiteDeDialogue::SetBoutons(TVnBDBoutons ABoutons)
{
  FBoutons = {};
  LibererBoutons();
  for (int i = VnBYes; i < NombreGenresBoutons; ++i)
    if (ABoutons.Contient(static_cast<TVnBDBouton>(i)))
      FBoutons.Inclure(static_cast<TVnBDBouton>(i));
  if (!FPanneauBoutons)
    return;
  // CalculerDimensions reads this visibility to decide whether the bar takes height; this method
  // itself adjusts only the minimum width.
  FPanneauBoutons->SetVisible(!FBoutons.EstVide());
  if (FBoutons.EstVide()) {
    CalculerLargeurMinimale();
    return;
  }
  CreerBoutons();
  DisposerBoutons();
  CalculerLargeurMinimale();
}

// Makes one button per kind in FBoutons from its slot, so a caption or enabled state set while the
// kind had no button takes effect here. LibererBoutons must have run first, as the slot's pointer
// is overwritten.
void TVnCustomBoiteDeDialogue::CreerBoutons()
{
  for (int i = NombreGenresBoutons - 1; i >= VnBYes; --i) {
    const auto LGenre = static_cast<TVnBDBouton>(i);
    if (!FBoutons.Contient(LGenre))
      continue;
    TSlotBouton& s = FSlots[LGenre];
    auto* LBouton = Creer<TVnButton>(FPanneauBoutons);
    LBouton->SetParent(FPanneauBoutons);
    LBouton->SetAnchors({akTop, akRight});
    LBouton->SetCaption(s.Caption);
    LBouton->OnClick = TNotifyEvent(this, &TVnCustomBoiteDeDialogue::SurClicBouton);
    LBouton->SetEnabled(s.Actif);
    s.Bouton = LBouton;
    s.Largeur = LBouton->GetWidth();
  }
  // Tab orders rise with the kind, matching the left-to-right order that DisposerBoutons gives the
  // buttons.
  for (int i = VnBYes; i < NombreGenresBoutons; ++i)
    if (TVnButton* LBouton = FSlots[static_cast<size_t>(i)].Bouton)
      LBouton->SetTabOrder(i);
}

void TVnCustomBoiteDeDialogue::DisposerBoutons()
{
  // Right-aligned, the highest kind rightmost (Valider right of Annuler, Non right of Oui).
  int x = FPanneauBoutons->GetWidth() - EcartBoutonsDialogue;
  // With a bar 300 wide and two buttons of 80, x starts at 294: the higher kind takes 214 to 294,
  // x becomes 208, and the lower kind takes 128 to 208.
  for (int i = NombreGenresBoutons - 1; i >= VnBYes; --i) {
    TVnButton* LBouton = FSlots[static_cast<size_t>(i)].Bouton;
    if (!LBouton)
      continue;
    const int LGauche = x - LBouton->GetWidth();
    LBouton->SetBounds(LGauche, (FPanneauBoutons->GetHeight() - LBouton->GetHeight()) / 2, LBouton->GetWidth(), LBouton->GetHeight());
    x = LGauche - EcartBoutonsDialogue;
  }
}

// Keeps the form from being narrowed below its buttons. Two buttons of 80 without skin data give 1
// + 95 + 95 = 191, plus the form's side margins. The existing constraints are read first so that
// only MinWidth changes.
void TVnCustomBoiteDeDialogue::CalculerLargeurMinimale()
{
  TSizeConstraints LContraintes = GetConstraints();
  if (FBoutons.EstVide()) {
    LContraintes.MinWidth = 0;
  } else {
    int LLargeur = 1;
    for (const TSlotBouton& s : FSlots)
      if (s.Bouton)
        LLargeur += s.Largeur + (GetVnSkinData() ? 0 : SupplementBoutonSansSkin);
    LContraintes.MinWidth = LLargeur + Margins().GetLeft() + Margins().GetRight();
  }
  SetConstraints(LContraintes);
}

void TVnCustomBoiteDeDialogue::SetActionBouton(TVnBDBouton ABouton, TNotifyEvent AAction)
{
  if (ABouton != VnBAucun)
    FSlots[ABouton].Action = AAction;
}

// The state is stored even when the kind has no button yet. It is then applied again to every
// existing button, which also undoes an Enabled changed directly on one of them.
void TVnCustomBoiteDeDialogue::SetBoutonActif(TVnBDBouton ABouton, bool AActif)
{
  if (ABouton == VnBAucun)
    return;
  FSlots[ABouton].Actif = AActif;
  for (TSlotBouton& s : FSlots)
    if (s.Bouton)
      s.Bouton->SetEnabled(s.Actif);
}

void TVnCustomBoiteDeDialogue::FocaliserBouton(TVnBDBouton ABouton)
{
  try {
    TWinControl* LCible = FSlots[ABouton].Bouton;
    if (!LCible)
      LCible = FPanneauBoutons;
    if (LCible && LCible->CanFocus())
      LCible->SetFocus();
  } catch (...) {
    // A focus refused (the window not shown yet) leaves the focus where it is.
  }
}

void TVnCustomBoiteDeDialogue::SurClicBouton(TObject* ASender)
{
  // The sender is matched against the slots to find its kind; a sender that is no button of the
  // bar is ignored.
  int LGenre = -1;
  for (int i = VnBYes; i < NombreGenresBoutons && LGenre < 0; ++i)
    if (FSlots[static_cast<size_t>(i)].Bouton && FSlots[static_cast<size_t>(i)].Bouton == ASender)
      LGenre = i;
  if (LGenre < 0)
    return;
  const auto LBouton = static_cast<TVnBDBouton>(LGenre);
  // Recorded before the action runs, so an action can still change the answer through
  // SetBoutonEnfonce. VnBInfo runs its action but neither becomes the answer nor closes the
  // dialog.
  if (LBouton != VnBInfo)
    FBoutonEnfonce = LBouton;
  // An error of the handler leaves the dialog open.
  if (FBoutons.Contient(LBouton) && FSlots[LBouton].Action)
    FSlots[LBouton].Action(ASender);
  if (LBouton != VnBInfo)
    Close();
}

// Records the kind Escape stands for without running that kind's action. When the set has no
// cancelling kind, VnBFermer is recorded even if it is not in the set, so ShowModal answers mrOk.
void TVnCustomBoiteDeDialogue::SurTouche(TObject*, WPARAM& AKey, TShiftState)
{
  if (AKey != VK_ESCAPE)
    return;
  if (FBoutons.Contient(VnBCancel))
    FBoutonEnfonce = VnBCancel;
  else if (FBoutons.Contient(VnBNoToAll))
    FBoutonEnfonce = VnBNoToAll;
  else if (FBoutons.Contient(VnBNo))
    FBoutonEnfonce = VnBNo;
  else
    FBoutonEnfonce = VnBFermer;
  // A zero key marks Escape as handled; KeyDown checks for it and then skips the base form's own
  // handling.
  AKey = 0;
  // With a window, the close goes through the same system command as the window menu's Close.
  if (HandleAllocated())
    SendMessage(Handle(), WM_SYSCOMMAND, SC_CLOSE, 0);
  else
    Close();
}

void TVnCustomBoiteDeDialogue::KeyDown(WPARAM& AKey, TShiftState AShift)
{
  // The base form closes on Escape before the form's own handler runs: the handler goes first,
  // so that Escape presses its button.
  if (AKey == VK_ESCAPE && OnKeyDown) {
    OnKeyDown(this, AKey, AShift);
    if (AKey == 0)
      return;
  }
  TVnSkinForm::KeyDown(AKey, AShift);
}

// ---- Size -----------------------------------------------------------------------------------------

void TVnCustomBoiteDeDialogue::FixerTaille(int ALargeur, int AHauteur)
{
  if (!FControle)
    return;
  // The bounds come first because CalculerDimensions reads the body size back from the control.
  // The automatic size must be off before that call, or the measured content and the caption width
  // could override the requested size.
  FControle->SetBounds(FControle->GetLeft(), FControle->GetTop(), ALargeur, AHauteur);
  FTailleCorps = {ALargeur, AHauteur};
  FTailleAutomatique = false;
  CalculerDimensions(false);
}

// Settles the body size in steps, each able to override the one before: current size, measured
// content and caption width when automatic, the minimum when asked, then the control's maximum
// height. The body is then placed and the form's client area fitted around it.
void TVnCustomBoiteDeDialogue::CalculerDimensions(bool AMinimum)
{
  if (!FControle)
    return;
  FControle->SetVisible(true);
  FTailleCorps = {FControle->GetWidth(), FControle->GetHeight()};
  if (FTailleAutomatique) {
    if (EstConteneurDuToolkit(FControle)) {
      const TTailleMinimale LMin = CalculerTailleMinimale(static_cast<TWinControl*>(FControle), true);
      FTailleCorps = {LMin.Largeur, LMin.Hauteur};
    }
    // The body is at least as wide as the caption plus an allowance, so that a long title is not
    // cut by a narrow body.
    const int LCaption = Canvas().TextWidth(GetCaption()) + GetSystemMetricsForDpi(SM_CXMINIMIZED, GetCurrentPPI());
    FTailleCorps.cx = std::max(FTailleCorps.cx, LCaption);
  }
  if (AMinimum) {
    FTailleCorps.cx = std::max(FTailleCorps.cx, ::AdapterAuDPI(LargeurMinimaleCorpsDialogue, GetCurrentPPI()));
    FTailleCorps.cy = std::max(FTailleCorps.cy, ::AdapterAuDPI(HauteurMinimaleCorpsDialogue, GetCurrentPPI()));
  }
  // Applied last, so it wins over the minimum: a control limited to 60 stays at 60 even when 80
  // was asked for. Zero means no limit.
  if (const int LMax = FControle->GetConstraints().MaxHeight; LMax != 0)
    FTailleCorps.cy = std::min(FTailleCorps.cy, LMax);
  const int LEntete = HauteurEntete();
  TMarges& m = FControle->Margins();
  FControle->SetBounds(m.GetLeft(), FEpaisseurBordure + m.GetTop() + LEntete, FTailleCorps.cx, FTailleCorps.cy);
  const int LBarre =
    FPanneauBoutons && FPanneauBoutons->GetVisible() ? FPanneauBoutons->GetHeight() + FPanneauBoutons->Margins().GetTop() : 0;
  // For a 400 × 200 body with border 3, margins 5, 10, 5, 5, no header and a bar of 32 under a 4
  // margin, the client area is 6 + 400 + 10 = 416 wide and 6 + 200 + 15 + 36 = 257 high.
  SetClientSize(2 * FEpaisseurBordure + FTailleCorps.cx + m.GetLeft() + m.GetRight(),
                2 * FEpaisseurBordure + FTailleCorps.cy + m.GetTop() + m.GetBottom() + LEntete + LBarre);
  // Laid out after the form is resized, since the buttons are placed from the bar's right edge.
  if (FPanneauBoutons && FPanneauBoutons->GetVisible())
    DisposerBoutons();
}

// ---- Showing --------------------------------------------------------------------------------------

void TVnCustomBoiteDeDialogue::Afficher(bool) { ShowModal(); }

TModalResult TVnCustomBoiteDeDialogue::ShowModal()
{
  // The popup parent keeps the dialog above the form that owns it.
  if (auto* LFiche = dynamic_cast<TCustomForm*>(GetOwner()))
    SetPopupParent(LFiche);
  // The base's own result is dropped: the answer depends only on FBoutonEnfonce.
  TVnSkinForm::ShowModal();
  return ResultatDuBouton(FBoutonEnfonce);
}

void TVnCustomBoiteDeDialogue::ChangeScale(int M, int D)
{
  TVnSkinForm::ChangeScale(M, D);
  // Integer division rounds down: from 96 to 144 DPI a border of 3 becomes 432 / 96 = 4. A zero
  // divisor leaves it unchanged.
  if (D != 0)
    FEpaisseurBordure = FEpaisseurBordure * M / D;
}

// ---- The plain dialog -----------------------------------------------------------------------------

void TVnBoiteDeDialogueGenerale::ConstruireFiche()
{
  TVnCustomBoiteDeDialogue::ConstruireFiche();
  SetBorderStyle(bsSingle);
}

void TVnBoiteDeDialogueGenerale::Paint()
{
  TVnCustomBoiteDeDialogue::Paint();
  // A window without a border gets a one-colour frame drawn over the finished content; with any
  // other style the window draws its own border.
  if (GetBorderStyle() == bsNone) {
    TCanvas& c = Canvas();
    c.Brush().SetColor(CouleurSeparateur());
    c.FrameRect(GetClientRect());
  }
}
