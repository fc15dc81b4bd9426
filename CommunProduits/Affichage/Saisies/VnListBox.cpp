#include "CommunProduits/Affichage/Saisies/VnListBox.h"

#include <algorithm>

#include "CommunProduits/Affichage/Dessin/AdaptationDPI.h"
#include "CommunProduits/Affichage/Dessin/CouleursSkin.h"
#include "Plateforme/Fenetres/Fenetres.h"

// Posted to the list when the focus left it for good (the press that took it is done by then).
static constexpr UINT MessageFermerListe = 0x2400;

// The pop-up host: a window of its own, topmost, that never takes the activation; what the window
// layer tells it about the list goes to the list.
class TFenetreListeAutoFermante : public TForm
{
  VN_CLASSE(TFenetreListeAutoFermante, TForm)
public:
  TFenetreListeAutoFermante(TComponent* AOwner, TAutoCloseListBox* AListe) : TForm(AOwner), FListe(AListe)
  {
    SetTypeFenetre(tfPopup);
    SetBorderStyle(bsNone);
    SetFormStyle(fsStayOnTop);
  }
  void WndProc(TMessage& AMessage) override
  {
    if (FListe && (AMessage.Msg == MessageFermerListe || AMessage.Msg == WM_ACTIVATEAPP || AMessage.Msg == WM_CANCELMODE)) {
      FListe->WndProc(AMessage);
      return;
    }
    TForm::WndProc(AMessage);
  }
  void OublierListe() { FListe = nullptr; }

private:
  TAutoCloseListBox* FListe;  // weak: the list owns this window
};

// ---- TVnListBox -------------------------------------------------------------------------

TVnListBox::TVnListBox(TComponent* AOwner) : TCustomListBox(AOwner)
{
  TFont LPolice = GetFont();
  InitialiserPoliceGras(&LPolice, CouleurPolice(true));
  SetFont(LPolice);
  SetColor(CouleurFondSaisie(false));
}

void TVnListBox::PrendreFocus()
{
  if (CanFocus() && !Focused())
    SetFocus();
}

// ---- TAutoCloseListBox ------------------------------------------------------------------

TAutoCloseListBox::TAutoCloseListBox(TComponent* AOwner, TWinControl* AFenetre) : TVnListBox(AOwner), FSource(AFenetre)
{
  SetStyle(lbOwnerDrawFixed);
  FFenetre = Creer<TFenetreListeAutoFermante>(this, this);
  SetAlign(alClient);
  SetParent(FFenetre);
  if (FSource) {
    FSource->FreeNotification(this);
    if (TCustomForm* LFiche = FSource->ParentForm())
      FFenetre->SetPopupParent(LFiche);
  }
}

TAutoCloseListBox::~TAutoCloseListBox() = default;

void TAutoCloseListBox::BeforeDestruction()
{
  RetirerFiltreSouris();
  if (auto* f = dynamic_cast<TFenetreListeAutoFermante*>(FFenetre))
    f->OublierListe();
  if (FSource)
    FSource->RemoveFreeNotification(this);
  SetParent(nullptr);
  TVnListBox::BeforeDestruction();
}

void TAutoCloseListBox::Notification(TComponent* AComponent, TOperation AOperation)
{
  TVnListBox::Notification(AComponent, AOperation);
  if (AOperation == TOperation::opRemove && AComponent == FSource) {
    FSource = nullptr;
    RetirerFiltreSouris();
  }
}

bool TAutoCloseListBox::Deplie() const { return FFenetre && FFenetre->GetVisible(); }

int TAutoCloseListBox::LargeurContenu()
{
  TCanvas& c = Canvas();
  c.Font() = GetFont();
  const int LHauteurZero = c.TextHeight("0");
  if (Count() == 0)
    return 5 * LHauteurZero;
  int LLargeur = 0;
  for (const std::string& s : GetItems())
    LLargeur = std::max(LLargeur, c.TextWidth(s));
  if (Count() > FDropDownCount)
    LLargeur += GetSystemMetricsForDpi(SM_CXVSCROLL, FSource ? FSource->GetCurrentPPI() : GetCurrentPPI());
  return LLargeur + LHauteurZero;
}

void TAutoCloseListBox::Deplier(TPoint APos, const std::vector<std::string>& AItems, int ARefWidth, int ARefHeight, int AItemIndex)
{
  TCanvas& c = Canvas();
  c.Font() = GetFont();
  const int LDPI = FSource ? FSource->GetCurrentPPI() : GetCurrentPPI();
  const int d = ::AdapterAuDPI(4, LDPI);
  const int h = c.TextHeight("0");
  SetItems(AItems);

  const TPoint LCoin = FSource ? FSource->ClientToScreen(APos) : APos;
  const int LLargeur = std::max(LargeurContenu(), ARefWidth);
  const int n = std::min(Count(), FDropDownCount);
  int m = d + (d + h) * n;
  int t = LCoin.Y + ARefHeight + 1;
  // Room is looked for on the monitor of the window the list drops from.
  TRect LReference = FSource ? TRect{LCoin.X, LCoin.Y, LCoin.X + std::max(1, ARefWidth), LCoin.Y + std::max(1, ARefHeight)}
                             : TRect{LCoin.X, LCoin.Y, LCoin.X + 1, LCoin.Y + 1};
  if (TCustomForm* LFiche = FSource ? FSource->ParentForm() : nullptr)
    LReference = LFiche->BoundsRect();
  const TRect LZone = MoniteurDeRect(LReference).ZoneTravail;
  if (!LZone.IsEmpty() && t + m > LZone.Bottom) {
    const int LDessous = LZone.Bottom - t, LDessus = t - LZone.Top;
    m = std::min(m, std::max(LDessus, LDessous));
    if (LDessous < LDessus)
      t = LCoin.Y - m;
  }
  FBoundsEcran = Rect(LCoin.X, t, LCoin.X + LLargeur, t + m);
  SetItemHeight(d + h);
  FIndexSurvole = -1;
  FPressionNonClient = false;
  FFenetre->SetBoundsRect(FBoundsEcran);
  if (!FFenetre->GetVisible())
    FFenetre->Show();
  if (FFenetre->HandleAllocated())
    SetWindowPos(FFenetre->Handle(), HWND_TOPMOST, FBoundsEcran.Left, FBoundsEcran.Top, FBoundsEcran.Width(), FBoundsEcran.Height(),
                 SWP_SHOWWINDOW | SWP_NOACTIVATE);
  SetTopIndex(0);
  SetItemIndex(AItemIndex);
  if (FFiltreSouris == 0)
    FFiltreSouris = AjouterFiltre(tfSouris, [this](TMsg& AMsg) { return PressionAilleurs(AMsg); });
  PrendreFocus();
}

void TAutoCloseListBox::RetirerFiltreSouris()
{
  if (FFiltreSouris != 0)
    RetirerFiltre(std::exchange(FFiltreSouris, 0));
}

bool TAutoCloseListBox::PressionAilleurs(const TMsg& AMsg)
{
  const bool LPression =
    AMsg.message == WM_LBUTTONDOWN || AMsg.message == WM_RBUTTONDOWN || AMsg.message == WM_MBUTTONDOWN || AMsg.message == WM_NCLBUTTONDOWN;
  if (!LPression || !Deplie())
    return false;
  if (FFenetre->HandleAllocated() && AMsg.hwnd == FFenetre->Handle())
    return false;
  // A press on the control that opened the list leaves it to that control (it toggles the list).
  if (FSource && !FComboRect.IsEmpty() && FComboRect.Contains(FSource->ScreenToClient(AMsg.pt)))
    return false;
  Fermer();
  return false;
}

void TAutoCloseListBox::Fermer()
{
  FComboRect = TRect();
  RetirerFiltreSouris();
  const bool LVisible = Deplie();
  if (LVisible && FSource && FSource->CanFocus())
    FSource->SetFocus();
  if (LVisible)
    FFenetre->Hide();
  FIndexSurvole = -1;
  if (OnHide)
    OnHide(this);
}

void TAutoCloseListBox::Accepter()
{
  Fermer();
  if (OnCloseAccept)
    OnCloseAccept(this);
}

void TAutoCloseListBox::DeplacerSelection(bool ADown) { SetItemIndex(GetItemIndex() + (ADown ? 1 : -1)); }

bool TAutoCloseListBox::DansBarreDefilement(int X) const
{
  const int LRangees = std::max(1, GetHeight() / std::max(1, GetItemHeight()));
  return Count() > LRangees && X >= GetWidth() - GetSystemMetricsForDpi(SM_CXVSCROLL, GetCurrentPPI());
}

void TAutoCloseListBox::MouseDown(TMouseButton AButton, TShiftState AShift, int X, int Y)
{
  // The scroll bar is the non-client part of the list: a press there scrolls and keeps it open.
  FPressionNonClient = DansBarreDefilement(X);
  if (FPressionNonClient)
    return;
  TVnListBox::MouseDown(AButton, AShift, X, Y);
}

void TAutoCloseListBox::MouseUp(TMouseButton AButton, TShiftState AShift, int X, int Y)
{
  TVnListBox::MouseUp(AButton, AShift, X, Y);
  if (!Deplie())
    return;
  if (std::exchange(FPressionNonClient, false))
    return;
  Accepter();
  Fermer();
}

void TAutoCloseListBox::MouseMove(TShiftState AShift, int X, int Y)
{
  TVnListBox::MouseMove(AShift, X, Y);
  if (!Deplie())
    return;
  const int LIndex = X >= 0 && X < GetWidth() ? ItemAtPos({X, Y}, true) : -1;
  if (LIndex != FIndexSurvole) {
    FIndexSurvole = LIndex;
    Invalidate();
  }
}

bool TAutoCloseListBox::VeutTouche(WPARAM AKey, TShiftState AShift) const
{
  return AKey == VK_RETURN || AKey == VK_ESCAPE || TVnListBox::VeutTouche(AKey, AShift);
}

void TAutoCloseListBox::KeyUp(WPARAM& AKey, TShiftState AShift)
{
  TVnListBox::KeyUp(AKey, AShift);
  if (!Deplie())
    return;
  if (AKey == VK_RETURN) {
    AKey = 0;
    Accepter();
  } else if (AKey == VK_ESCAPE) {
    AKey = 0;
    Fermer();
  }
}

void TAutoCloseListBox::WndProc(TMessage& AMessage)
{
  TVnListBox::WndProc(AMessage);
  if (!Deplie())
    return;
  switch (AMessage.Msg) {
    case MessageFermerListe:
    case WM_ACTIVATEAPP:
    case WM_CANCELMODE: Fermer(); break;
    default: break;
  }
}

void TAutoCloseListBox::DoExit()
{
  TVnListBox::DoExit();
  if (!Deplie() || Focused())
    return;
  // The focus went to the control that opened the list: it gets it and the list stays open.
  if (FSource && !FComboRect.IsEmpty() && FComboRect.Contains(FSource->ScreenToClient(GetCursorPos()))) {
    if (FSource->CanFocus())
      FSource->SetFocus();
    return;
  }
  if (FFenetre->HandleAllocated())
    PostMessage(FFenetre->Handle(), MessageFermerListe, 0, 0);
}

void TAutoCloseListBox::DrawItem(int AIndex, TRect ARect, uint32_t AEtat)
{
  if (OnDrawItemListe)
    OnDrawItemListe(this, AIndex, ARect, AEtat);
  else
    TVnListBox::DrawItem(AIndex, ARect, AEtat);
  TCanvas& c = Canvas();
  c.Brush().SetStyle(bsSolid);
  c.Brush().SetColor(AIndex == FIndexSurvole ? CouleurFocus() : CouleurFondSaisie(false));
  c.FrameRect(ARect);
}

// ---- TAutoCloseListBoxAbstractLinker ----------------------------------------------------

TAutoCloseListBoxAbstractLinker::TAutoCloseListBoxAbstractLinker(TWinControl* AOwner) : FListBox(Creer<TAutoCloseListBox>(nullptr, AOwner))
{}

TAutoCloseListBoxAbstractLinker::~TAutoCloseListBoxAbstractLinker() { FListBox->Free(); }

// The list reads its font at each paint: a change made through this reference shows at the next.
TFont& TAutoCloseListBoxAbstractLinker::GetFont() { return const_cast<TFont&>(FListBox->GetFont()); }
