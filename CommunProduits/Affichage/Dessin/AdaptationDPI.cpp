/*
 * Scales lengths designed at 96 DPI to the DPI of a control or of the main form, with the primary
 * monitor as fallback. Plain scaling ends in Adapter; the menu check mark rounds instead, and the
 * font-based variant measures text. A target size keeps the DPI it was given at, so reading it
 * converts from that DPI to the control's present one. The initialisers write unscaled design
 * sizes and styles straight into the control.
 */
#include "CommunProduits/Affichage/Dessin/AdaptationDPI.h"

#include <atomic>

#include "CommunProduits/Affichage/Dessin/CouleursSkin.h"
#include "CommunProduits/Affichage/Dessin/DessinTexte.h"
#include "CommunProduits/Fondation/UtilitairesSysteme.h"
#include "Plateforme/Dessin/Arrondi.h"
#include "Plateforme/Fenetres/Fenetres.h"

namespace
{
const IControleDPI* FichePrincipale()
{
  // Nil both when no service is registered and when the service has no form yet, so callers need a
  // single test before falling back to the screen.
  IPtr<IFichePrincipaleDPI> LSource = TServiceInscrit<IFichePrincipaleDPI>::Courant();
  return LSource ? LSource->GetFichePrincipale() : nullptr;
}

// The product is taken in 32 bits, as the system computes it, then divided as a double.
int Adapter(int32_t AValeur, int32_t ADPI, int32_t ADPIReference)
{
  // Products beyond 32 bits wrap round. Within range the quotient truncates toward zero: -13 at
  // 120 DPI gives -1560 / 96 = -16.25, hence -16.
  int32_t LProduit = static_cast<int32_t>(static_cast<int64_t>(AValeur) * ADPI);
  return Trunc(static_cast<double>(LProduit) / ADPIReference);
}

int DPIControle(const IControleDPI* AControle) { return AControle ? AControle->GetCurrentPPI() : PixelsPerInchEcran(); }

bool EnConception(const IControleDPI* AControle) { return AControle && AControle->EnConception(); }

// ADPI is the DPI the size was given at, 0 meaning 96. A size of 20 given at 120 reads 24 on a
// control at 144; 13 given at DPI 0 reads 19 there.
int32_t TailleAuDPI(const IControleDPI* AControle, int32_t ATaille, int32_t ADPI)
{
  if (EnConception(AControle))
    return ATaille;
  return Adapter(ATaille, DPIControle(AControle), ADPI == 0 ? DPIConception : ADPI);
}

// The height of the "0" of the default font that the skin's lengths were designed with.
constexpr double HauteurZeroConception = 14.0;
// The menu check mark of the system at 96 DPI.
constexpr int HauteurCocheMenuConception = 15;

constexpr int LargeurSaisie = 60, HauteurSaisie = 20;
constexpr int LargeurBouton = 69, HauteurBouton = 22;
constexpr int HauteurPoliceFiche = -11;
}  // namespace

int PixelsPerInchEcran()
{
  for (const TMoniteur& LMoniteur : Moniteurs())
    if (LMoniteur.Principal)
      return LMoniteur.DPI;
  return DPIConception;
}

int DPICourant()
{
  const IControleDPI* LFiche = FichePrincipale();
  return LFiche ? LFiche->GetCurrentPPI() : PixelsPerInchEcran();
}

bool EstAuDessusDe96DPI() { return DPICourant() > DPIConception; }

int AdapterAuDPI(int AValeur, int ADPI) { return Adapter(AValeur, ADPI, DPIConception); }

int AdapterAuDPICourant(int AValeur) { return AdapterAuDPI(AValeur, DPICourant()); }

int AdapterALaPolice(int AValeur)
{
  if (!EstAuDessusDe96DPI())
    return AValeur;
  TFont LPolice;
  InitialiserPoliceParDefaut(&LPolice);
  // A "0" measured 17 pixels high turns 20 into 24 (24.28 truncated). The divisor is a double; an
  // integer division would give a factor of 1.
  int LHauteur = TailleTexteDPI(&LPolice, "0", DPICourant()).cy;
  return Trunc(AValeur * (LHauteur / HauteurZeroConception));
}

int HauteurSaisieStandard() { return AdapterAuDPICourant(HauteurSaisie); }

// MulDiv rounds to the nearest: at 120 DPI 15 becomes 19 (18.75), where AdapterAuDPI would give
// 18.
int HauteurCocheMenu() { return MulDiv(HauteurCocheMenuConception, DPICourant(), DPIConception); }

TTailleCibleDPI TTailleCibleDPI::Create(const IControleDPI* AControle)
{
  TTailleCibleDPI LRes;
  LRes.Controle = AControle;
  LRes.DPILargeur = LRes.DPIHauteur = DPIControle(AControle);
  return LRes;
}

void TTailleCibleDPI::SetLargeur(int32_t AValeur)
{
  Largeur = AValeur;
  // The DPI is recorded per dimension, since width and height may be set at different moments.
  DPILargeur = EnConception(Controle) ? 0 : DPIControle(Controle);
}

void TTailleCibleDPI::SetHauteur(int32_t AValeur)
{
  Hauteur = AValeur;
  DPIHauteur = EnConception(Controle) ? 0 : DPIControle(Controle);
}

int32_t TTailleCibleDPI::GetLargeur() const { return TailleAuDPI(Controle, Largeur, DPILargeur); }

int32_t TTailleCibleDPI::GetHauteur() const { return TailleAuDPI(Controle, Hauteur, DPIHauteur); }

void AppliquerStyleElements(IControleInitialisable* AControle, TStyleElements AElements)
{
  if (!AControle)
    return;
  AControle->RetirerFondParent();
  AControle->SetParentDoubleBuffered(false);
  AControle->SetDoubleBuffered(false);
  AControle->SetStyleElements(AElements);
}

void InitialiserControleSaisie(IControleInitialisable* AControle, TStyleElements AElements)
{
  if (!AControle)
    return;
  AppliquerStyleElements(AControle, AElements);
  AControle->SetBounds(AControle->GetLeft(), AControle->GetTop(), LargeurSaisie, HauteurSaisie);
}

void InitialiserBouton(IControleInitialisable* AControle)
{
  if (!AControle)
    return;
  AppliquerStyleElements(AControle, {seClient, seBorder});
  AControle->SetBounds(AControle->GetLeft(), AControle->GetTop(), LargeurBouton, HauteurBouton);
}

void InitialiserSkinFiche(IControleInitialisable* AControle)
{
  if (!AControle)
    return;
  AControle->SetColor(CouleurFondPanneau());
  // The desktop always themes what the console draws; only a frame the system leaves unthemed
  // (the restriction probed at start) keeps the platform's style off the border.
  TStyleElements LElements{seBorder};
  bool LRecreer = false;
  if (RestrictionsApiWindows().SansThemeZoneNCFenetres) {
    LElements = {};
    // Read before the new elements overwrite the old ones: the window is recreated only if it had
    // some to lose.
    LRecreer = !AControle->GetStyleElements().EstVide();
  }
  AppliquerStyleElements(AControle, LElements);
  if (LRecreer)
    AControle->RecreateWnd();
  AControle->SetPixelsPerInch(DPIConception);
  // Sets a size in points, which the fixed height then replaces; in the opposite order the size
  // would win.
  InitialiserPoliceParDefaut(&AControle->Font());
  AControle->Font().SetHeight(HauteurPoliceFiche);
}
