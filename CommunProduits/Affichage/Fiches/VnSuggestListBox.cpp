/*
 * Hosts a list in a pop-up form that it owns and that is also its parent. Choosing an entry posts
 * a message to that form, whose window procedure hands it back to the list, which then calls the
 * derived class. Showing, hiding and cancelling act on the form, not on the list.
 */
#include "CommunProduits/Affichage/Fiches/VnSuggestListBox.h"

#include "Plateforme/Fenetres/Fenetres.h"

namespace
{
// The pop-up host: what the window layer sends it for the list goes to the list.
class TFenetreSuggestions : public TForm
{
  VN_CLASSE(TFenetreSuggestions, TForm)
public:
  TFenetreSuggestions(TComponent* AOwner, TSuggestListBox* AListe) : TForm(AOwner), FListe(AListe)
  {
    SetTypeFenetre(tfPopup);
    SetBorderStyle(bsToolWindow);
    if (auto* LProprietaire = dynamic_cast<TControl*>(AListe->GetOwner()))
      SetPopupParent(LProprietaire->ParentForm());
  }
  void WndProc(TMessage& AMessage) override
  {
    // These two messages stop at the list; the form's own handling is skipped.
    if (FListe && (AMessage.Msg == MessageValiderSuggestion || AMessage.Msg == WM_CANCELMODE)) {
      FListe->WndProc(AMessage);
      return;
    }
    TForm::WndProc(AMessage);
  }
  void OublierListe() { FListe = nullptr; }

private:
  TSuggestListBox* FListe;  // weak: the list owns this window
};
}  // namespace

void MasquerSiVisible(TWinControl* AControle)
{
  if (!AControle || !AControle->GetVisible())
    return;
  if (auto* LFiche = dynamic_cast<TCustomForm*>(AControle))
    LFiche->Hide();
  else
    AControle->SetVisible(false);
}

void AfficherSansActiver(TWinControl* AControle)
{
  if (!AControle)
    return;
  auto* LFiche = dynamic_cast<TCustomForm*>(AControle);
  // The window type is changed only while no handle exists yet.
  if (LFiche && LFiche->GetTypeFenetre() != tfPopup && !LFiche->HandleAllocated())
    LFiche->SetTypeFenetre(tfPopup);
  if (LFiche)
    LFiche->Show();
  else
    AControle->SetVisible(true);
}

TSuggestListBox::TSuggestListBox(TComponent* AOwner) : TCustomListBox(AOwner)
{
  FFenetre = Creer<TFenetreSuggestions>(this, this);
  SetAlign(alClient);
  SetParent(FFenetre);
}

TSuggestListBox::~TSuggestListBox() = default;

void TSuggestListBox::BeforeDestruction()
{
  // List and window point at each other: the window forgets the list first, then the list leaves
  // it, so no late message reaches a list being destroyed.
  if (auto* f = dynamic_cast<TFenetreSuggestions*>(FFenetre))
    f->OublierListe();
  SetParent(nullptr);
  TCustomListBox::BeforeDestruction();
}

void TSuggestListBox::AfficherDansRect(const TRect& AEcran)
{
  FFenetre->SetBoundsRect(AEcran);
  AfficherSansActiver(FFenetre);
}

void TSuggestListBox::WndProc(TMessage& AMessage)
{
  TCustomListBox::WndProc(AMessage);
  if (AMessage.Msg == WM_CANCELMODE)
    Masquer();
  else if (AMessage.Msg == MessageValiderSuggestion)
    ValiderSuggestion();
}

void TSuggestListBox::PosterValidation()
{
  // Asking for Handle() would create the window, so nothing is posted when there is none.
  if (FFenetre->HandleAllocated())
    PostMessage(FFenetre->Handle(), MessageValiderSuggestion, 0, 0);
}

void TSuggestListBox::KeyDown(WPARAM& AKey, TShiftState AShift)
{
  // Read before the inherited call, which receives the key by reference and may clear it.
  const bool LEntree = AKey == VK_RETURN;
  TCustomListBox::KeyDown(AKey, AShift);
  if (LEntree)
    PosterValidation();
}

void TSuggestListBox::DblClick()
{
  TCustomListBox::DblClick();
  PosterValidation();
}
