// What the window layer keeps of the desktop: cursors, the clipboard, the monitors; the back
// end's when there is one, else in memory.
#include "Plateforme/Fenetres/Fenetres.h"

#include "Plateforme/Fenetres/EtatFenetres.h"
#include "Plateforme/Fenetres/FenetresEssais.h"

using namespace FenetresInternes;

// ---- Cursors, clipboard, monitors --------------------------------------------------------

HCURSOR CurseurStandard(TypeCurseurStandard ACurseur) { return static_cast<HCURSOR>(ACurseur) + 1; }

// The pixels are copied, so the caller can free its array on return; it must hold ALargeur ×
// AHauteur values. The shape (size and hot spot) goes into a second table under the same handle,
// and SetCursor reads both.
HCURSOR CreerCurseur(const uint32_t* APixels, int ALargeur, int AHauteur, int AXChaud, int AYChaud)
{
  TEtat& E = Etat();
  std::lock_guard LVerrou(E.M);
  HCURSOR LCurseur = E.ProchainCurseur++;
  E.CurseursPerso[LCurseur].assign(APixels, APixels + static_cast<size_t>(ALargeur) * static_cast<size_t>(AHauteur));
  E.FormesCurseurs[LCurseur] = {ALargeur, AHauteur, AXChaud, AYChaud};
  return LCurseur;
}

// Returns the cursor that was set before. Setting the current one again stops early and never
// reaches the back end.
HCURSOR SetCursor(HCURSOR ACurseur)
{
  TEtat& E = Etat();
  HCURSOR LAncien;
  const std::vector<uint32_t>* LPixels = nullptr;
  std::tuple<int, int, int, int> LForme{};
  {
    std::lock_guard LVerrou(E.M);
    LAncien = E.Curseur;
    if (LAncien == ACurseur)
      return LAncien;
    E.Curseur = ACurseur;
    // Only handles made by CreerCurseur are found here; for the others the pixels stay null and
    // the shape all zeros.
    auto LIt = E.CurseursPerso.find(ACurseur);
    if (LIt != E.CurseursPerso.end()) {
      LPixels = &LIt->second;
      LForme = E.FormesCurseurs[ACurseur];
    }
  }
  // The back end is called once the lock on M is released. Handles 1 to 255 turn back into the
  // standard cursor, undoing the + 1 of CurseurStandard: handle 3 gives value 2. Any other handle
  // passes 0 there.
  if (TBackendNatif* n = Natif())
    n->DefinirCurseur(ACurseur, static_cast<TypeCurseurStandard>(ACurseur > 0 && ACurseur < 0x100 ? ACurseur - 1 : 0), LPixels,
                      std::get<0>(LForme), std::get<1>(LForme), std::get<2>(LForme), std::get<3>(LForme));
  return LAncien;
}

HCURSOR GetCursor()
{
  std::lock_guard LVerrou(Etat().M);
  return Etat().Curseur;
}

bool EcrireTextePressePapiers(const std::string& ATexte)
{
  TEtat& E = Etat();
  // With a back end, the text goes to it alone and the copy in memory stays as it was;
  // LireTextePressePapiers makes the same choice, so both use the same clipboard.
  if (TBackendNatif* n = Natif())
    return n->EcrirePressePapiers(ATexte);
  std::lock_guard LVerrou(E.M);
  E.PressePapiers = ATexte;
  return true;
}

std::string LireTextePressePapiers()
{
  TEtat& E = Etat();
  if (TBackendNatif* n = Natif())
    return n->LirePressePapiers();
  std::lock_guard LVerrou(E.M);
  return E.PressePapiers;
}

std::vector<TMoniteur> Moniteurs()
{
  TEtat& E = Etat();
  if (TBackendNatif* n = Natif()) {
    auto LMoniteurs = n->Moniteurs();
    // A back end that reports no monitor falls through to the list in memory.
    if (!LMoniteurs.empty())
      return LMoniteurs;
  }
  std::lock_guard LVerrou(E.M);
  return E.MoniteursHeadless;
}

// Picks the monitor that shares the largest area with the rectangle. On a tie the first in the
// list stays, because the comparison is strict.
TMoniteur MoniteurDeRect(const TRect& ARect)
{
  std::vector<TMoniteur> LMoniteurs = Moniteurs();
  const TMoniteur* LMeilleur = nullptr;
  long LSurface = 0;
  for (const TMoniteur& m : LMoniteurs) {
    TRect i = IntersectionRect(m.Limites, ARect);
    long s = static_cast<long>(i.Width()) * i.Height();
    if (s > LSurface) {
      LSurface = s;
      LMeilleur = &m;
    }
  }
  // No overlap at all, as for a window off every screen or an empty rectangle: take the main
  // monitor, else the first, else a default TMoniteur when the list is empty.
  if (!LMeilleur)
    for (const TMoniteur& m : LMoniteurs)
      if (m.Principal)
        LMeilleur = &m;
  return LMeilleur ? *LMeilleur : (LMoniteurs.empty() ? TMoniteur{} : LMoniteurs.front());
}

void DefinirMoniteursHeadless(std::vector<TMoniteur> AMoniteurs)
{
  std::lock_guard LVerrou(Etat().M);
  Etat().MoniteursHeadless = std::move(AMoniteurs);
}

// Sizes are kept for 96 DPI and scaled in whole numbers, rounding down: a scroll bar of 17 at 144
// DPI gives 17 × 144 / 96 = 25. An index not listed gives 0.
int GetSystemMetricsForDpi(int AIndex, int ADpi)
{
  int LA96 = 0;
  switch (AIndex) {
    case SM_CXVSCROLL:
    case SM_CYHSCROLL:
    case SM_CYVTHUMB:
    case SM_CXHTHUMB: LA96 = 17; break;
    case SM_CXDOUBLECLK:
    case SM_CYDOUBLECLK: LA96 = 4; break;
    // The width of a minimised window.
    case SM_CXMINIMIZED: LA96 = 160; break;
    case SM_CXMENUCHECK:
    case SM_CYMENUCHECK: LA96 = 15; break;
    default: return 0;
  }
  return LA96 * ADpi / 96;
}

int GetSystemMetrics(int AIndex)
{
  // Stays at 96 when no monitor is marked as the main one.
  int LDpi = 96;
  for (const TMoniteur& m : Moniteurs())
    if (m.Principal)
      LDpi = m.DPI;
  return GetSystemMetricsForDpi(AIndex, LDpi);
}
