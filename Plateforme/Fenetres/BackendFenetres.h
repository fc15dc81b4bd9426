#pragma once
// What the window layer asks of a native back end. The headless back end needs none of it:
// its windows live in memory only and its thread waits on its queue.

#include <cairo.h>
#include <poll.h>

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "Plateforme/Fenetres/Fenetres.h"

class TBackendNatif
{
public:
  virtual ~TBackendNatif() = default;

  virtual void Creer(HWND AFenetre, const TCreationFenetre& ACreation) = 0;
  virtual void Detruire(HWND AFenetre) = 0;
  virtual void Montrer(HWND AFenetre, bool AVisible, bool AActiver) = 0;
  virtual void Placer(HWND AFenetre, const TRect& ALimites) = 0;
  // The sizes the user may give the window by its frame (0: no limit that way).
  virtual void Limiter(HWND AFenetre, TSize AMin, TSize AMax) = 0;
  virtual void Titrer(HWND AFenetre, const std::string& ATitre) = 0;
  virtual void DefinirOpacite(HWND AFenetre, uint8_t AOpacite) = 0;
  // Shows the painted area of the back buffer.
  virtual void Presenter(HWND AFenetre, cairo_surface_t* ATampon, const TRect& AZone) = 0;
  // Waits at most ADelai ms (negative: no limit) for a native event or a wake-up, and turns
  // the native events into injected input. Main thread only. With descriptors (the watched
  // ones and the layer's wake-up), waits on them too and fills in their revents, as poll does.
  virtual void AttendreEvenements(int64_t ADelai, std::span<pollfd> ADescripteurs) = 0;
  // Makes AttendreEvenements return; safe from any thread.
  virtual void Reveiller() = 0;
  virtual void DefinirCurseur(HCURSOR ACurseur, TypeCurseurStandard AStandard, const std::vector<uint32_t>* APixels, int ALargeur,
                              int AHauteur, int AXChaud, int AYChaud) = 0;
  [[nodiscard]] virtual bool EcrirePressePapiers(const std::string& ATexte) = 0;
  virtual std::string LirePressePapiers() = 0;
  virtual std::vector<TMoniteur> Moniteurs() = 0;
};

// The SDL2 back end; nil when no display can be opened.
TBackendNatif* CreerBackendSDL();
