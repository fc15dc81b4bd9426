/*
 * Answers the inspector's questions about a control from window state, the parent chain and screen
 * rectangles. FicheAvecFenetre splits the cases: a form without a parent is judged by its real
 * window, other controls by their properties and those of their parents. The visibility test feeds
 * RectanglePeint, which in turn gives EstMasqueParParent the area to compare with. Results are
 * computed afresh at each call, with no state kept.
 */
#include "CommunProduits/Affichage/Debogage/InspectionControles.h"

#include <algorithm>

#include "Plateforme/Fenetres/Fenetres.h"
#include "Plateforme/Vcl/Forms.h"

namespace
{
// The form with a window of its own; a form docked inside another control has none.
const TCustomForm* FicheAvecFenetre(const TWinControl* AControle)
{
  auto* LFiche = dynamic_cast<const TCustomForm*>(AControle);
  return LFiche && !LFiche->GetParent() ? LFiche : nullptr;
}

TRect RectangleClientEcran(const TControl* AControle)
{
  TRect R = AControle->GetClientRect();
  const TPoint O = AControle->ClientOrigin();
  R.Offset(O.X, O.Y);
  return R;
}

// Shared edges count as inside, so a child that exactly fills its parent is not reported as
// clipped.
bool Contient(const TRect& AExterieur, const TRect& AInterieur)
{
  return AInterieur.Left >= AExterieur.Left && AInterieur.Top >= AExterieur.Top && AInterieur.Right <= AExterieur.Right &&
    AInterieur.Bottom <= AExterieur.Bottom;
}
}  // namespace

std::string ChaineHeritage(const TObject* AObjet, const std::string& AClasseArret)
{
  const TClasse* LClasse = AObjet->ClassType();
  std::string LChaine = LClasse->ClassName();
  // Tested before the walk, which starts at the parent class and would otherwise pass the stop
  // class and run to the root.
  if (LChaine == AClasseArret)
    return LChaine;
  for (LClasse = LClasse->ClassParent(); LClasse && LClasse->ClassName() != AClasseArret; LClasse = LClasse->ClassParent())
    LChaine += " > " + LClasse->ClassName();
  return LChaine;
}

bool FenetreControleVisible(const TWinControl* AControle)
{
  if (const TCustomForm* LFiche = FicheAvecFenetre(AControle))
    return LFiche->HandleAllocated() && IsWindowVisible(LFiche->Handle());
  if (!AControle->HandleAllocated() || !IsWindowVisible(AControle->Handle()))
    return false;
  // One hidden ancestor is enough to hide the control. The walk stops before the form, whose
  // window was already tested above.
  for (const TControl* c = AControle; c && c != AControle->ParentForm(); c = c->GetParent())
    if (!c->GetVisible())
      return false;
  return true;
}

bool FenetreControleActivee(const TWinControl* AControle)
{
  if (const TCustomForm* LFiche = FicheAvecFenetre(AControle))
    return LFiche->HandleAllocated() && IsWindowEnabled(LFiche->Handle());
  return AControle->GetEnabled();
}

bool RectangleFenetreControle(const TWinControl* AControle, TRect& ARect)
{
  if (!AControle->HandleAllocated())
    return false;
  if (const TCustomForm* LFiche = FicheAvecFenetre(AControle))
    return GetWindowRect(LFiche->Handle(), ARect);
  // A control inside a form has no window rectangle to ask for, so its full width and height are
  // placed at its client origin.
  const TPoint O = AControle->ClientOrigin();
  ARect = Bounds(O.X, O.Y, AControle->GetWidth(), AControle->GetHeight());
  return true;
}

bool EstReellementVisible(const TControl* AControle)
{
  if (auto* LFenetre = dynamic_cast<const TWinControl*>(AControle))
    return LFenetre->HandleAllocated() && FenetreControleVisible(LFenetre);
  const TWinControl* LParent = AControle->GetParent();
  return LParent && LParent->HandleAllocated() && FenetreControleVisible(LParent);
}

bool EstDesynchroniseEnabledVisible(const TWinControl* AControle)
{
  if (!AControle->HandleAllocated())
    return false;
  if (!dynamic_cast<const TCustomForm*>(AControle) && FenetreControleActivee(AControle) != AControle->GetEnabled())
    return true;
  return FenetreControleVisible(AControle) != AControle->GetVisible();
}

bool RectanglePeint(const TWinControl* AControle, TRect& ARect)
{
  if (!AControle->HandleAllocated() || !FenetreControleVisible(AControle)) {
    ARect = TRect();
    return false;
  }
  ARect = RectangleClientEcran(AControle);
  if (auto* LDefilant = dynamic_cast<const TScrollingWinControl*>(AControle)) {
    // The larger of client size and range wins: a client height of 200 with a range of 500 gives
    // 500, while a range of 0 keeps 200.
    if (LDefilant->VertScrollBar().Visible)
      ARect.Bottom = ARect.Top + std::max(ARect.Height(), LDefilant->VertScrollBar().Range);
    if (LDefilant->HorzScrollBar().Visible)
      ARect.Right = ARect.Left + std::max(ARect.Width(), LDefilant->HorzScrollBar().Range);
  }
  return true;
}

// False also covers the cases with nothing to compare: a control that is not Visible, has no
// parent, or whose parent is not drawn. The parent's area includes its scroll range, so a child
// merely scrolled out of sight within that range does not count.
bool EstMasqueParParent(const TControl* AControle)
{
  TRect LZoneParent;
  if (!AControle->GetVisible() || !AControle->GetParent() || !RectanglePeint(AControle->GetParent(), LZoneParent))
    return false;
  return !Contient(LZoneParent, RectangleClientEcran(AControle));
}

bool EstSeulFilsAlClient(const TWinControl* AControle)
{
  // The count is tested first, so Controls(0) is not read on an empty container.
  return AControle->ControlCount() == 1 && AControle->Controls(0)->GetAlign() == alClient;
}
