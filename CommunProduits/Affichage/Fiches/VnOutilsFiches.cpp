/*
 * Chooses the form that should own a new window, gives focus and scrolls on request, measures the
 * least size a container needs and restacks controls aligned on one side. The two size functions
 * call each other to go down through nested containers: one measures the children, the other adds
 * margins and padding to that. Measuring and restacking both ask the container for
 * IClientRectAtypique, so an offset client area is taken into account. Nothing is kept between
 * calls; the state is read from the controls, Application and Screen each time.
 */
#include "CommunProduits/Affichage/Fiches/VnOutilsFiches.h"

#include <algorithm>
#include <limits>

#include "CommunProduits/Affichage/Fiches/VnForm.h"
#include "Plateforme/Fenetres/Fenetres.h"

namespace
{
bool VisibleEtModale(TCustomForm* AFiche, TCustomForm* AExclue)
{
  // Null is accepted because the callers pass on the result of a window or active-form lookup
  // unchecked.
  if (!AFiche || AFiche == AExclue || !AFiche->GetVisible())
    return false;
  // A toolkit form answers for itself (wait forms and message boxes count as modal).
  if (auto* LVn = dynamic_cast<IVnForm*>(AFiche))
    return LVn->EstModaleFiche();
  return AFiche->EstModale();
}

// Places the visible controls one after the other from APosition; the position after the last.
int Empiler(const std::vector<TControl*>& AControles, TAlign AAlign, int APosition)
{
  for (TControl* c : AControles) {
    if (!c->GetVisible())
      continue;
    const bool m = c->GetAlignWithMargins();
    TMarges& g = c->Margins();
    // APosition is the edge reached so far. For alTop from 10, with height 20 and margins of 3
    // above and 4 below, Top is 13 and the next position 37. For alBottom from 100 the same
    // control gets Top 76 and the next position is 73, because the stack grows upwards.
    switch (AAlign) {
      case alTop:
        c->SetTop(APosition + (m ? g.GetTop() : 0));
        APosition = c->GetTop() + c->GetHeight() + (m ? g.GetBottom() : 0);
        break;
      case alBottom:
        c->SetTop(APosition - c->GetHeight() - (m ? g.GetBottom() : 0));
        APosition = c->GetTop() - (m ? g.GetTop() : 0);
        break;
      case alLeft:
        c->SetLeft(APosition + (m ? g.GetLeft() : 0));
        APosition = c->GetLeft() + c->GetWidth() + (m ? g.GetRight() : 0);
        break;
      // Only alRight arrives here: OrdonnerControlesAlignes turns away the alignments that are not
      // one of the four sides.
      default:
        c->SetLeft(APosition - c->GetWidth() - (m ? g.GetRight() : 0));
        APosition = c->GetLeft() - (m ? g.GetLeft() : 0);
        break;
    }
  }
  return APosition;
}

IClientRectAtypique* ClientAtypique(TControl* AControl) { return dynamic_cast<IClientRectAtypique*>(AControl); }

// Size of a child with its outer margins when it aligns with them.
int LargeurAvecMarges(TControl* c)
{
  return c->GetWidth() + (c->GetAlignWithMargins() ? c->Margins().GetLeft() + c->Margins().GetRight() : 0);
}
int HauteurAvecMarges(TControl* c)
{
  return c->GetHeight() + (c->GetAlignWithMargins() ? c->Margins().GetTop() + c->Margins().GetBottom() : 0);
}
}  // namespace

TCustomForm* FichePremierPlan(TCustomForm* AExclue)
{
  if (!Application || !Screen)
    return nullptr;
  TCustomForm* LPrincipale = Application->GetMainForm();
  if (LPrincipale && LPrincipale->HandleAllocated()) {
    TCustomForm* LResultat = LPrincipale;
    // Topmost first: the windows above the main form come before it.
    std::vector<HWND> LFenetres = EnumererFenetres();
    auto LPos = std::find(LFenetres.begin(), LFenetres.end(), LPrincipale->Handle());
    // The walk goes from the main form towards the front of the list and the last match wins, so
    // the result is the topmost one. With the order A, B, main form, B is tested first and A
    // replaces it if both qualify. If the main form is not in the list, the walk covers the whole
    // list.
    for (auto i = LPos; i != LFenetres.begin();) {
      --i;
      TCustomForm* f = FicheDeFenetre(*i);
      if (VisibleEtModale(f, AExclue))
        LResultat = f;
    }
    return LResultat;
  }
  // Without a main window there is no reference point in the window order, so the active form is
  // tried instead.
  if (TCustomForm* a = Screen->GetActiveForm(); VisibleEtModale(a, AExclue))
    return a;
  if (LPrincipale && LPrincipale->GetVisible())
    return LPrincipale;
  return nullptr;
}

TComponent* FicheProprietaireParDefaut()
{
  if (TCustomForm* f = FichePremierPlan(nullptr))
    return f;
  return Application;
}

bool DonnerFocusSiPossible(TWinControl* AControl)
{
  if (!AControl)
    return false;
  if (AControl->Focused())
    return true;
  const TComponentState e = AControl->GetComponentState();
  if (e.Contient(csDestroying) || e.Contient(csDesigning) || !AControl->HandleAllocated())
    return false;
  if (!AControl->Showing() || !AControl->EnabledEffectif())
    return false;
  try {
    if (AControl->CanFocus())
      AControl->SetFocus();
  } catch (const EInvalidOperation&) {
    // The platform refuses a focus it cannot give at this moment; the caller only asked.
  }
  // The state is read back instead of assuming success, since SetFocus may have been refused or
  // skipped.
  return AControl->Focused();
}

void RendreVisibleDansParents(TControl* AControl)
{
  TControl* LCourant = AControl;
  // The climb ends at the first hidden parent, and scrolling parents beyond it keep their
  // position. A null control simply skips the loop.
  for (TWinControl* p = AControl ? AControl->GetParent() : nullptr; p && p->GetVisible(); p = p->GetParent()) {
    // The control itself inside the nearest scrolling parent, then that parent in the next one.
    if (auto* s = dynamic_cast<TScrollingWinControl*>(p)) {
      s->ScrollInView(LCourant);
      LCourant = p;
    }
  }
}

TTailleMinimale TailleMinimaleAvecMarges(TWinControl* AControl, bool ARecursif)
{
  TTailleMinimale t = CalculerTailleMinimale(AControl, ARecursif);
  if (AControl->GetAlignWithMargins()) {
    t.Largeur += AControl->Margins().GetLeft() + AControl->Margins().GetRight();
    t.Hauteur += AControl->Margins().GetTop() + AControl->Margins().GetBottom();
  }
  t.Largeur += AControl->Padding().GetLeft() + AControl->Padding().GetRight();
  t.Hauteur += AControl->Padding().GetTop() + AControl->Padding().GetBottom();
  return t;
}

TTailleMinimale CalculerTailleMinimale(TWinControl* AConteneur, bool ARecursif)
{
  // T, B, L and R add up the thickness stacked on each side. W1 and H1 concern the other dimension
  // of those stacks, CW and CH the client control, and MR and MB the furthest right and bottom
  // edges of controls without a side.
  int T = 0, B = 0, L = 0, R = 0, W1 = 0, H1 = 0, CW = 0, CH = 0, MR = 0, MB = 0;
  for (int i = 0; i < AConteneur->ControlCount(); ++i) {
    TControl* c = AConteneur->Controls(i);
    if (!c->GetVisible())
      continue;
    const int w = LargeurAvecMarges(c), h = HauteurAvecMarges(c);
    switch (c->GetAlign()) {
      case alTop:
        T += h;
        W1 = w;
        break;
      case alBottom:
        B += h;
        W1 = w;
        break;
      case alLeft:
        L += w;
        H1 = h;
        break;
      case alRight:
        R += w;
        H1 = h;
        break;
      case alClient:
        CW = w;
        CH = h;
        break;
      default:
        MR = std::max(MR, c->GetLeft() + c->GetWidth());
        MB = std::max(MB, c->GetTop() + c->GetHeight());
        break;
    }
  }
  // A control aligned on a side is stretched across its parent, so its present size in that
  // direction does not tell what its content needs. This pass raises only that dimension, or both
  // for alClient; the thickness summed above stays as it is.
  if (ARecursif)
    for (int i = 0; i < AConteneur->ControlCount(); ++i) {
      auto* c = dynamic_cast<TWinControl*>(AConteneur->Controls(i));
      if (!c || !c->GetVisible() || c->ControlCount() == 0)
        continue;
      const TTailleMinimale t = TailleMinimaleAvecMarges(c, true);
      switch (c->GetAlign()) {
        case alTop:
        case alBottom: W1 = std::max(W1, t.Largeur); break;
        case alLeft:
        case alRight: H1 = std::max(H1, t.Hauteur); break;
        case alClient:
          CW = std::max(CW, t.Largeur);
          CH = std::max(CH, t.Hauteur);
          break;
        default: break;
      }
    }
  TTailleMinimale LRes;
  LRes.Largeur = std::max(W1, L + CW + R);
  // Side controls lie between the top and bottom ones, so when both directions are used the middle
  // band takes the taller of sides and client. With T 30, B 20, H1 80 and CH 50 the height is 30 +
  // 80 + 20 = 130.
  if ((L <= 0 && R <= 0) || (T <= 0 && B <= 0))
    LRes.Hauteur = std::max(H1, T + CH + B);
  else
    LRes.Hauteur = T + std::max(H1, CH) + B;
  if (MR != 0 || MB != 0) {
    // MR and MB are positions, not lengths, so the origin of an offset client area is taken off: a
    // right edge at 110 with Left 10 needs a width of 100.
    if (IClientRectAtypique* a = ClientAtypique(AConteneur)) {
      const TRect c = a->GetClientRectAtypique();
      MR -= c.Left;
      MB -= c.Top;
    }
    LRes.Largeur = std::max({LRes.Largeur, W1, MR});
    LRes.Hauteur = std::max({LRes.Hauteur, H1, MB});
  }
  return LRes;
}

int OrdonnerControlesAlignes(const std::vector<TControl*>& AControls)
{
  std::vector<TControl*> LControles;
  for (TControl* c : AControls)
    if (c && c->GetParent())
      LControles.push_back(c);
  if (LControles.empty())
    return 0;
  TWinControl* LParent = LControles.front()->GetParent();
  const TAlign LAlign = LControles.front()->GetAlign();
  if (LAlign != alTop && LAlign != alBottom && LAlign != alLeft && LAlign != alRight)
    return 0;
  // The whole list is checked before the first change, so a mixed list leaves both layout and tab
  // orders untouched.
  for (TControl* c : LControles)
    if (c->GetParent() != LParent || c->GetAlign() != LAlign)
      return 0;

  int LPosition = 0;
  // The start is the edge the stack grows from, hence Bottom for alBottom and Right for alRight.
  // The parent's padding is added only in the other branch.
  if (IClientRectAtypique* a = ClientAtypique(LParent)) {
    const TRect r = a->GetClientRectAtypique();
    LPosition = LAlign == alTop ? r.Top : LAlign == alBottom ? r.Bottom : LAlign == alLeft ? r.Left : r.Right;
  } else {
    switch (LAlign) {
      case alTop: LPosition = LParent->Padding().GetTop(); break;
      case alBottom: LPosition = LParent->ClientHeight() - LParent->Padding().GetBottom(); break;
      case alLeft: LPosition = LParent->Padding().GetLeft(); break;
      default: LPosition = LParent->ClientWidth() - LParent->Padding().GetRight(); break;
    }
  }

  std::vector<TWinControl*> LFenetres;
  int LOrdreMin = std::numeric_limits<int>::max();
  for (TControl* c : LControles)
    if (auto* w = dynamic_cast<TWinControl*>(c); w && w->GetVisible()) {
      LFenetres.push_back(w);
      LOrdreMin = std::min(LOrdreMin, w->GetTabOrder());
    }
  // The lowest order is found before the first write, as setting one tab order can shift those of
  // the siblings. Orders 5, 2 and 7 become 2, 3 and 4 in list order.
  for (size_t i = 0; i < LFenetres.size(); ++i)
    LFenetres[i]->SetTabOrder(LOrdreMin + static_cast<int>(i));

  // The parent aligns once, after every control has its place (it keeps their order).
  LParent->DisableAlign();
  try {
    LPosition = Empiler(LControles, LAlign, LPosition);
  } catch (...) {
    // Each DisableAlign needs its EnableAlign, on failure too; otherwise the parent would stop
    // aligning its children.
    LParent->EnableAlign();
    throw;
  }
  LParent->EnableAlign();
  // For alBottom and alRight this is the upper or left limit of the last visible control, its
  // margin included. If all the controls are hidden it is the starting edge.
  return LPosition;
}
