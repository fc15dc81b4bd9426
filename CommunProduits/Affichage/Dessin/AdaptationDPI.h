#pragma once
// Every length of the skinned interface is designed at 96 DPI and scaled at run time to the
// current DPI: the main form's, else the screen's. Scaling truncates toward zero, so
// AdapterAuDPI(13, 120) is 16 and AdapterAuDPI(20, 110) is 22. The module also holds the
// target size that check boxes keep across DPI changes and the small initialisers with which
// skinned forms and controls start (style elements, no double buffering, default sizes and
// font).
//
//   int LHauteur = AdapterAuDPICourant(20);
//   InitialiserBouton(&LBouton);   // 69 × 22 at its position, client and border styled
//
// Controls are reached through the two small interfaces below, which the class library's
// controls offer (through an adapter: the library lies below this layer).

#include <cstdint>

#include "Plateforme/Dessin/Couleurs.h"
#include "Plateforme/Dessin/Polices.h"
#include "Plateforme/Rtti/Rtti.h"
#include "Plateforme/Systeme/Ensemble.h"
#include "Plateforme/Systeme/ServiceInscrit.h"

// The parts of a control that the platform's style may paint.
VN_ENUMERATION(TStyleElement, seFont, seClient, seBorder);
using TStyleElements = TEnsemble<TStyleElement>;

// What scaling asks of a control. Held as a weak pointer: controls belong to their owner.
class IControleDPI
{
public:
  virtual ~IControleDPI() = default;
  // The DPI the control is shown at now.
  virtual int GetCurrentPPI() const = 0;
  // The control is being designed (its component state holds csDesigning).
  virtual bool EnConception() const = 0;
};

// What the initialisers change on a control or a form.
class IControleInitialisable : public IControleDPI
{
public:
  // Takes csParentBackground out of the control style.
  virtual void RetirerFondParent() = 0;
  virtual void SetParentDoubleBuffered(bool AValeur) = 0;
  virtual void SetDoubleBuffered(bool AValeur) = 0;
  virtual TStyleElements GetStyleElements() const = 0;
  virtual void SetStyleElements(TStyleElements AElements) = 0;
  virtual int GetLeft() const = 0;
  virtual int GetTop() const = 0;
  virtual void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) = 0;
  virtual void SetColor(TColor ACouleur) = 0;
  virtual TFont& Font() = 0;
  // The DPI the control's lengths are designed at.
  virtual void SetPixelsPerInch(int ADPI) = 0;
  // Destroys the control's window and creates it again (its style changed).
  virtual void RecreateWnd() = 0;
};

// The application's main form. The application layer registers it at start-up
// (TInscriptionService<IFichePrincipaleDPI>); without it, or while it answers nil, the current
// DPI is the screen's.
struct IFichePrincipaleDPI : IInterface
{
  VN_IID(IFichePrincipaleDPI, "{41D2184A-87EB-4614-B30E-7FE087FC8DB7}");
  // Nil while there is no main form.
  virtual const IControleDPI* GetFichePrincipale() = 0;
};

inline constexpr int DPIConception = 96;

// The screen's pixels per inch: the primary monitor's.
int PixelsPerInchEcran();
int DPICourant();
bool EstAuDessusDe96DPI();
int AdapterAuDPI(int AValeur, int ADPI);
int AdapterAuDPICourant(int AValeur);
// Scaled by the real height of the default font at the current DPI (its "0" is 14 pixels high
// at 96 DPI); the value itself at 96 DPI or below.
int AdapterALaPolice(int AValeur);
// The height of a one-line entry.
int HauteurSaisieStandard();
// The height of a menu check mark at the main form's DPI.
int HauteurCocheMenu();

// A target width and height with the DPI each was given at, read back at the control's current
// DPI. A size given while the control is designed (DPI 0) holds at 96 DPI.
struct TTailleCibleDPI
{
  int32_t DPILargeur = 0;
  int32_t DPIHauteur = 0;
  int32_t Largeur = 0;
  int32_t Hauteur = 0;
  const IControleDPI* Controle = nullptr;  // weak: the check box or radio button

  static TTailleCibleDPI Create(const IControleDPI* AControle);
  void SetLargeur(int32_t AValeur);
  void SetHauteur(int32_t AValeur);
  int32_t GetLargeur() const;
  int32_t GetHauteur() const;
};

// A nil control is ignored by these four.
void AppliquerStyleElements(IControleInitialisable* AControle, TStyleElements AElements);
// Styled as asked, 60 × 20 at its position.
void InitialiserControleSaisie(IControleInitialisable* AControle, TStyleElements AElements);
// Client and border styled, 69 × 22 at its position.
void InitialiserBouton(IControleInitialisable* AControle);
// A skinned form or window: panel background, style elements by theme (border only when the
// system themes windows' frames, else none and the window recreated), lengths designed at
// 96 DPI, the default font at 11 pixels.
void InitialiserSkinFiche(IControleInitialisable* AControle);
